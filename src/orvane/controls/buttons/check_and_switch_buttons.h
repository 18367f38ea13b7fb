#pragma once

#include <orvane/controls/buttons/icon_text_button.h>
#include <orvane/orvane_export.h>

namespace orvane {

// Presets of IconTextButton: checkable, without margins, with the icon size of a check
// box or of a switch. Their checked and unchecked pictures come from the host's style
// sheets, as "qproperty-iconPath" rules on "icon_label_" per the button's "uChecked".

// A check box: icon 20 x 20, spacing 8.
class ORVANE_EXPORT CheckBoxButton : public IconTextButton {
    Q_OBJECT
public:
    explicit CheckBoxButton(QWidget* parent = nullptr);
};

// A switch: icon 27 x 14, spacing 9.
//
// In icon-only mode the icon takes the whole button: margins 0, icon size = the button's
// size, text label hidden; it follows each later resize of the button (which, with the
// layout fixing the button to its content, means setFixedSize). Switching the mode off
// only stops that following: margins, icon size and the hidden text label stay as they
// are, since a caller may have tuned them meanwhile; restore them with SetUiParams and
// GetTextLabel()->show().
class ORVANE_EXPORT SwitchButton : public IconTextButton {
    Q_OBJECT
public:
    explicit SwitchButton(QWidget* parent = nullptr);

    void SetOnlyIcon(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillWithIcon();

    bool only_icon_ = false;
};

}  // namespace orvane
