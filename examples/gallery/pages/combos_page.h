#pragma once

#include "../gallery_page.h"

namespace orvane {
class ComboLineEdit;
class DoubleLineItemComboLineEdit;
}  // namespace orvane

namespace gallery {

// The combo line edits and their popups: each field closed in the states empty, hover,
// focus, error and disabled, then a pair that opens its list when clicked. A screenshot
// opens both lists, side by side below their fields.
class CombosPage : public GalleryPage {
    Q_OBJECT
public:
    CombosPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void AddStateRows(QGridLayout* section, bool two_lines);

    orvane::ComboLineEdit* open_combo_ = nullptr;
    orvane::DoubleLineItemComboLineEdit* open_double_combo_ = nullptr;
};

}  // namespace gallery
