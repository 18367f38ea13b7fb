#pragma once

#include "../gallery_page.h"

#include <QList>
#include <QTextCharFormat>

class QVBoxLayout;

namespace orvane {
class RichEdit;
}

namespace gallery {

// The chat editor: a conversation of read-only bubbles above an editable input. Return
// in the input sends its content into a new bubble; "@" offers a mention.
class ChatPage : public GalleryPage {
    Q_OBJECT
public:
    ChatPage(const QString& title, QWidget* parent);

private:
    void AddConversation();
    void AddInputStates();
    void AddBubble(const QList<QTextCharFormat>& message, bool can_jump);
    void OnSend();

    QVBoxLayout* bubbles_ = nullptr;
    orvane::RichEdit* input_ = nullptr;
};

}  // namespace gallery
