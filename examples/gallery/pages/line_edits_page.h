#pragma once

#include "../gallery_page.h"

namespace orvane {
class SearchBlockLineEdit;
}

namespace gallery {

// The fixed-colour line edits and search fields, each in its states, the block search
// field with two chips.
class LineEditsPage : public GalleryPage {
    Q_OBJECT
public:
    LineEditsPage(const QString& title, QWidget* parent);

    // Ready once the chips' pictures have loaded.
    bool IsReadyForScreenshot() const override;

private:
    void AddLineEditRows();
    void AddSearchRows();
    void AddPresetRows();
    void AddWithButtonRows();

    orvane::SearchBlockLineEdit* chips_field_ = nullptr;
};

}  // namespace gallery
