#pragma once

#include "../gallery_page.h"

namespace gallery {

// The combo line edits and their popups.
class CombosPage : public GalleryPage {
    Q_OBJECT
public:
    CombosPage(const QString& title, QWidget* parent);
};

}  // namespace gallery
