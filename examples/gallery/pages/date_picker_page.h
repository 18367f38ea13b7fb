#pragma once

#include "../gallery_page.h"

namespace gallery {

// The date field, its picker and the calendar.
class DatePickerPage : public GalleryPage {
    Q_OBJECT
public:
    DatePickerPage(const QString& title, QWidget* parent);
};

}  // namespace gallery
