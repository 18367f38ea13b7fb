#pragma once

#include "../gallery_page.h"

class QPushButton;

namespace orvane {
class DatePicker;
class Label;
}  // namespace orvane

namespace gallery {

// The date field in each of its states, a calendar shown inline, and a date picker
// opened below a button, whose choice is written beside it. A screenshot opens that
// picker as a window.
class DatePickerPage : public GalleryPage {
    Q_OBJECT
public:
    DatePickerPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void AddFieldStates();
    void AddCalendar();
    void AddPicker();
    void OpenPicker();

    orvane::DatePicker* picker_ = nullptr;
    QPushButton* open_button_ = nullptr;
    orvane::Label* chosen_label_ = nullptr;
};

}  // namespace gallery
