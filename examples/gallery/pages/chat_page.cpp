#include "chat_page.h"

namespace gallery {

ChatPage::ChatPage(const QString& title, QWidget* parent) : GalleryPage(title, parent) {}

}  // namespace gallery
