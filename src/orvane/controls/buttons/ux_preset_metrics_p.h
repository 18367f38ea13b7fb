#pragma once

#include <QFont>
#include <QSize>

namespace orvane {

// What the check and radio presets share: a 16 x 16 icon beside a 14 px text, 6 pixels
// apart.
inline const QSize kChoiceIconSize(16, 16);
constexpr int kChoiceSpacing = 6;
constexpr int kChoicePixelSize = 14;

// A default font at `pixel_size`, for the labels' pixel-sized text mode.
inline QFont PixelFont(int pixel_size)
{
    QFont font;
    font.setPixelSize(pixel_size);
    return font;
}

}  // namespace orvane
