#pragma once

#include <QFont>

namespace orvane {

// A default font at `pixel_size`: the source font that the themed widgets hand their
// labels and edits, which the style manager then adjusts to the font-size type.
inline QFont PixelFont(int pixel_size)
{
    QFont font;
    font.setPixelSize(pixel_size);
    return font;
}

}  // namespace orvane
