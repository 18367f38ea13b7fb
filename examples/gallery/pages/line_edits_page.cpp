#include "line_edits_page.h"

namespace gallery {

LineEditsPage::LineEditsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent) {}

}  // namespace gallery
