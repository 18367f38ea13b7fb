#pragma once

#include "../gallery_page.h"

namespace gallery {

// The fixed-colour buttons: text buttons by look and base colour, icon buttons, icon
// and text buttons with their check-box and switch presets, two-line choices, and the
// painted round buttons and avatars, each in its states.
class FixedColourButtonsPage : public GalleryPage {
    Q_OBJECT
public:
    FixedColourButtonsPage(const QString& title, QWidget* parent);

private:
    void AddTextButtons();
    void AddBaseColours();
    void AddIconButtons();
    void AddIconTextButtons();
    void AddCheckBoxesAndSwitches();
    void AddDoubleLineButtons();
    void AddCircleButtons();
};

}  // namespace gallery
