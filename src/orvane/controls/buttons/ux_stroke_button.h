#pragma once

#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/orvane_export.h>

namespace orvane {

// An outlined UxIconTextButton. Style sheets pick the outline colour by
// "uBorderColorType", "base" from construction on, or "neutral".
class ORVANE_EXPORT UxStrokeButton : public UxIconTextButton {
    Q_OBJECT
public:
    enum BorderColorType {
        BorderColorNeutral = 0,  // "neutral"
        BorderColorBase = 1,     // "base"
    };
    Q_ENUM(BorderColorType)

    explicit UxStrokeButton(QWidget* parent = nullptr);

    // A value outside the enumeration leaves the property as it is; the button is
    // re-polished in every case.
    void SetBorderColorType(BorderColorType border_color_type);
};

}  // namespace orvane
