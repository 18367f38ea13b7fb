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
    // Themed components take the component sheet from their window; this page applies
    // it to one frame per section instead, again on every change of colour types. The
    // result is the grid of the frame's rows.
    QGridLayout* AddThemedSection(const QString& title);
    void AddKinds();
    void AddHeights();
    void AddChoices();
    void AddIconButtons();
    void AddDropDowns();
    void AddTooltip();
};

}  // namespace gallery
