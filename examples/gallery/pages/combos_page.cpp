#include "combos_page.h"

namespace gallery {

CombosPage::CombosPage(const QString& title, QWidget* parent) : GalleryPage(title, parent) {}

}  // namespace gallery
