#include "text_edits_page.h"

namespace gallery {

TextEditsPage::TextEditsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent) {}

}  // namespace gallery
