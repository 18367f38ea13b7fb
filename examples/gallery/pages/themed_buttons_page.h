#pragma once

#include "../gallery_page.h"

class QGridLayout;
class QWidget;

namespace gallery {

// The themed buttons: each kind in its states, the two height types, the check box,
// radio button and switch in each of their states, icon buttons, the drop-down button,
// and a button with a delayed tooltip.
class ThemedButtonsPage : public GalleryPage {
    Q_OBJECT
public:
    ThemedButtonsPage(const QString& title, QWidget* parent);

private:
    void AddKinds();
    void AddHeights();
    void AddChoices();
    void AddIconButtons();
    void AddDropDowns();
    void AddTooltip();
};

}  // namespace gallery
