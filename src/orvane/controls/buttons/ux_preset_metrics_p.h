#pragma once

#include <orvane/utils/pixel_font_p.h>

#include <QSize>

namespace orvane {

// What the check and radio presets share: a 16 x 16 icon beside a 14 px text, 6 pixels
// apart.
inline const QSize kChoiceIconSize(16, 16);
constexpr int kChoiceSpacing = 6;
constexpr int kChoicePixelSize = 14;

}  // namespace orvane
