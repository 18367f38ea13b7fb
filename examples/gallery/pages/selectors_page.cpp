#include "selectors_page.h"

namespace gallery {

SelectorsPage::SelectorsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent) {}

}  // namespace gallery
