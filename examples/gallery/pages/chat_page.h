#pragma once

#include "../gallery_page.h"

namespace gallery {

// The chat editor: a conversation of read-only bubbles above an editable input.
class ChatPage : public GalleryPage {
    Q_OBJECT
public:
    ChatPage(const QString& title, QWidget* parent);
};

}  // namespace gallery
