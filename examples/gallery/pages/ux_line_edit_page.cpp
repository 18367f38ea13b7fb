#include "ux_line_edit_page.h"

namespace gallery {

UxLineEditPage::UxLineEditPage(const QString& title, QWidget* parent) : GalleryPage(title, parent) {}

}  // namespace gallery
