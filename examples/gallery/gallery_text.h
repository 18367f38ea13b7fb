#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// Texts, fonts and sizes that follow the current language and font-size type, for the
// gallery's screens.
namespace gallery {

// The text of a translation key in the current language.
QString Text(const char* key);

// A font of `pixel_size` at the normal font size, adjusted to the current font-size type,
// in the families of the themed components.
QFont AdjustedFont(int pixel_size);

// An element size at the normal font size, scaled to the current font-size type.
QSize AdjustedSize(const QSize& size);
int AdjustedValue(int value);

// Pixel sizes of the gallery's three kinds of text, before adjustment.
constexpr int kBodyPixelSize = 14;
constexpr int kSectionPixelSize = 16;
constexpr int kPageTitlePixelSize = 22;

}  // namespace gallery
