/*
 * Keeps the choice of outline colour as a property that style sheets can match: the constructor
 * gives it a first value, and the setter rewrites it and has the style applied again.
 */
#include "ux_stroke_button.h"

#include <orvane/utils/style_state_p.h>
#include <orvane/utils/widget_functions.h>

#include <QVariant>

namespace orvane {
namespace {

constexpr char kBorderColorTypeProperty[] = "uBorderColorType";

}  // namespace

UxStrokeButton::UxStrokeButton(QWidget* parent) : UxIconTextButton(parent)
{
    SetStateProperty(this, kBorderColorTypeProperty, QStringLiteral("base"));
}

void UxStrokeButton::SetBorderColorType(BorderColorType border_color_type)
{
    switch (border_color_type) {
        case BorderColorNeutral:
            setProperty(kBorderColorTypeProperty, QStringLiteral("neutral"));
            break;
        case BorderColorBase:
            setProperty(kBorderColorTypeProperty, QStringLiteral("base"));
            break;
    }
    // Style rules matching a property are not evaluated again when it changes, so the re-polish
    // must follow the write.
    Polish(this, true);
}

}  // namespace orvane
