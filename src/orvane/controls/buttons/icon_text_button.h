#pragma once

#include <orvane/controls/buttons/button.h>
#include <orvane/orvane_export.h>

#include <QMargins>
#include <QSize>
#include <QString>

class QHBoxLayout;

namespace orvane {

class Label;

// A Button showing an icon label and a text label side by side.
//
// The labels are Labels (see label.h) named "icon_label_" and "text_label_", for style
// sheets; the icon label usually takes its picture from "qproperty-iconPath" rules per
// the button's "uChecked" or "uHover" state. Both let every mouse event through to the
// button. The layout fixes the button to the size its content asks for, so change the
// size through SetUiParams or the text, not by resizing.
//
// The text lives in the text label only: SetText gives it the full text, also as its
// tooltip, and text() of the button stays empty. SetText and UpdateDisplayText hide the
// Button functions of the same name; they are not virtual, so call them on this class.
// Auto elide of the Button does not reach the text label; use the label's own
// (GetTextLabel()->SetAutoElide) or UpdateDisplayText.
class ORVANE_EXPORT IconTextButton : public Button {
    Q_OBJECT
public:
    struct UiParams {
        QMargins margins = QMargins(12, 6, 12, 6);
        int spacing = 4;
        QSize icon_size = QSize(16, 16);  // the icon label's fixed size
        int direction = 0;                // a QBoxLayout::Direction; 0 is left to right
    };

    explicit IconTextButton(QWidget* parent = nullptr);

    // Gives the text label the full text and its tooltip.
    void SetText(const QString& text);
    Label* GetIconLabel() const;
    Label* GetTextLabel() const;

    UiParams GetUiParams() const;
    // Stores and applies all four fields.
    void SetUiParams(const UiParams& params);

    // Has the text label cut its text to `w` minus the label's x position minus 2, which
    // the label narrows by its own 2 pixels; pass the width the whole button may take.
    void UpdateDisplayText(int w);

private:
    Label* icon_label_ = nullptr;
    Label* text_label_ = nullptr;
    QHBoxLayout* layout_ = nullptr;
    UiParams ui_params_;
};

}  // namespace orvane
