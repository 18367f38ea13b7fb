#pragma once

#include <orvane/controls/buttons/circle_button.h>
#include <orvane/orvane_export.h>

namespace orvane {

// A CircleButton that shows its picture from the start (UiParams::draw_icon set): an
// avatar button. Give the picture with SetIconPath; leave icon_color invalid for a photo
// cropped round.
class ORVANE_EXPORT HeadPortraitButton : public CircleButton {
    Q_OBJECT
public:
    explicit HeadPortraitButton(QWidget* parent = nullptr);
};

}  // namespace orvane
