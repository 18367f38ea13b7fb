/*
 * Asks the translation and style managers anew at each call and keeps no result, so callers must
 * fetch again after a change of language or font size.
 */
#include "gallery_text.h"

#include <orvane/look/style_manager.h>
#include <orvane/look/translation_manager.h>

namespace gallery {

QString Text(const char* key)
{
    return orvane::TranslationManager::GetInstance()->GetTranslatedString(QString::fromUtf8(key));
}

QFont AdjustedFont(int pixel_size)
{
    // Starts as the application's font; only the size is replaced before the adjustment.
    QFont font;
    font.setPixelSize(pixel_size);
    return orvane::StyleManager::GetInstance()->GetAdjustedFont(font, true);
}

QSize AdjustedSize(const QSize& size)
{
    return orvane::StyleManager::GetInstance()->GetElementAdjustedValue(
        size, orvane::StyleManager::FontSizeCurrent);
}

int AdjustedValue(int value)
{
    return orvane::StyleManager::GetInstance()->GetElementAdjustedValue(
        value, orvane::StyleManager::FontSizeCurrent);
}

}  // namespace gallery
