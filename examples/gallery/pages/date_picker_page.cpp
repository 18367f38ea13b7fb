#include "date_picker_page.h"

namespace gallery {

DatePickerPage::DatePickerPage(const QString& title, QWidget* parent) : GalleryPage(title, parent) {}

}  // namespace gallery
