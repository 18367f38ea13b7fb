#include "style_manager.h"

#include "color_file_p.h"
#include "style_sheet_folder_p.h"

#include <QFrame>

#include <array>

namespace orvane {
namespace {

const char* const kColorsFile = ":/colors.ini";
const char* const kComponentSheetFolder = ":/components_qss/";

// Key suffix of each shade number. Base scales use shades 1 .. 10, neutral ones 0 .. 10.
constexpr int kShadeCount = 11;
constexpr int kFirstBaseShade = 1;
const std::array<const char*, kShadeCount> kShadeSuffixes = {"0",   "50",  "100", "200", "300", "400",
                                                             "500", "600", "700", "800", "900"};

// Group names in enumeration order.
const std::array<const char*, StyleManager::BaseColorIN + 1> kBaseGroups = {
    "BCNB", "BCNW", "BCNM", "BL", "GR", "OR", "RE", "YE", "CY", "MA", "PU", "LI", "VI", "IN"};
const std::array<const char*, StyleManager::NeutralColorDark + 1> kNeutralGroups = {"NCNL", "NCND"};
const std::array<const char*, StyleManager::TagColorTIB + 1> kTagGroups = {"BG",  "FTB", "IC", "BO",
                                                                           "BOB", "LC",  "TI", "TIB"};

constexpr int kTagLevels = 5;
const char* const kTagLightPrefix = "L";
const char* const kTagDarkPrefix = "D";
// How many levels of each tag group the style sheets can name; the rest are reachable
// through GetTagColor only.
const std::array<int, StyleManager::TagColorTIB + 1> kTagTokenLevels = {5, 0, 4, 4, 4, 4, 4, 4};

const char* const kBaseTokenPrefix = "BCN";
const char* const kNeutralTokenPrefix = "NCN";

// What a font-size type does: element sizes are scaled by numerator / kElementDivisor,
// font pixel sizes are shifted by pixel_delta.
struct FontSizeStep {
    int element_numerator;
    int pixel_delta;
};
constexpr double kElementDivisor = 14.0;
const std::array<FontSizeStep, StyleManager::FontSizeLargest> kFontSizeSteps = {
    {{13, -1}, {14, 0}, {15, 1}, {16, 2}, {17, 3}}};

const FontSizeStep* FindFontSizeStep(int font_size_type)
{
    if (font_size_type < StyleManager::FontSizeSmall || font_size_type > StyleManager::FontSizeLargest)
        return nullptr;
    return &kFontSizeSteps[font_size_type - StyleManager::FontSizeSmall];
}

const char* const kPrimaryFontFamily = "Segoe UI";
const char* const kFallbackFontFamily = "Microsoft YaHei";

constexpr double kLineHeightFactor = 1.4;
constexpr double kTallLineHeightFactor = 1.7;

const char* const kLightNormalLineColor = "rgba(206, 211, 219, 0.5)";
const char* const kLightSubtleLineColor = "#EDEFF2";
const char* const kDarkNormalLineColor = "rgba(60, 60, 60, 0.5)";
const char* const kDarkSubtleLineColor = "rgba(255, 255, 255, 0.08)";
const char* const kHLineRule = "border: none; background: %1; max-height: 1px;";
const char* const kVLineRule = "border: none; background: %1; max-width: 1px;";

// An absent key is an empty colour, stored like any other.
QString ReadColor(const QHash<QString, QString>& colors, const QString& key)
{
    return colors.value(LookupKey(key));
}

}  // namespace

StyleManager* StyleManager::GetInstance()
{
    static StyleManager instance;
    return &instance;
}

StyleManager::StyleManager()
{
    ReadColors();
    LoadBusinessQss(QString::fromLatin1(kComponentSheetFolder));
}

void StyleManager::ReadColors()
{
    const QHash<QString, QString> scheme = ReadColorFile(QString::fromLatin1(kColorsFile));

    for (int type = 0; type < int(kBaseGroups.size()); ++type) {
        QHash<int, QString> colors;
        for (int shade = kFirstBaseShade; shade < kShadeCount; ++shade)
            colors.insert(shade, ReadColor(scheme, QString::fromLatin1(kBaseGroups[type]) +
                                                       QLatin1String(kShadeSuffixes[shade])));
        base_color_hash_.insert(BaseColorType(type), colors);
    }

    for (int type = 0; type < int(kNeutralGroups.size()); ++type) {
        QHash<int, QString> colors;
        for (int shade = 0; shade < kShadeCount; ++shade)
            colors.insert(shade, ReadColor(scheme, QString::fromLatin1(kNeutralGroups[type]) +
                                                       QLatin1String(kShadeSuffixes[shade])));
        neutral_color_hash_.insert(NeutralColorType(type), colors);
    }

    for (int type = 0; type < int(kTagGroups.size()); ++type) {
        const QString group = QString::fromLatin1(kTagGroups[type]);
        QHash<int, QHash<NeutralColorType, QString>> levels;
        for (int level = 1; level <= kTagLevels; ++level) {
            const QString number = QString::number(level);
            QHash<NeutralColorType, QString>& colors = levels[level];
            colors.insert(NeutralColorLight,
                          ReadColor(scheme, group + QLatin1String(kTagLightPrefix) + number));
            colors.insert(NeutralColorDark,
                          ReadColor(scheme, group + QLatin1String(kTagDarkPrefix) + number));
        }
        tag_color_hash_.insert(TagColorType(type), levels);
    }
}

void StyleManager::SetColorTypes(BaseColorType base_color_type, NeutralColorType neutral_color_type)
{
    if (base_color_type_ == base_color_type && neutral_color_type_ == neutral_color_type) return;
    base_color_type_ = base_color_type;
    neutral_color_type_ = neutral_color_type;
    emit SignalColorTypesChanged();
}

QPair<StyleManager::BaseColorType, StyleManager::NeutralColorType> StyleManager::GetColorTypes() const
{
    return {base_color_type_, neutral_color_type_};
}

void StyleManager::SetFontSizeType(FontSizeType font_size_type)
{
    if (font_size_type_ == font_size_type) return;
    font_size_type_ = font_size_type;
    emit SignalFontSizeTypeChanged();
}

StyleManager::FontSizeType StyleManager::GetFontSizeType() const
{
    return font_size_type_;
}

QString StyleManager::GetBaseColor(BaseColorType base_color_type, int number) const
{
    return base_color_hash_.value(base_color_type).value(number);
}

QString StyleManager::GetNeutralColor(NeutralColorType neutral_color_type, int number) const
{
    return neutral_color_hash_.value(neutral_color_type).value(number);
}

QString StyleManager::GetTagColor(TagColorType tag_color_type, int level,
                                  NeutralColorType neutral_color_type) const
{
    return tag_color_hash_.value(tag_color_type).value(level).value(neutral_color_type);
}

QString StyleManager::GetStyleSheet() const
{
    QString sheet = style_sheet_;
    // Highest shade first within each family, so a token never eats the start of a longer one.
    for (int shade = kShadeCount - 1; shade >= kFirstBaseShade; --shade)
        sheet.replace(QString::fromLatin1(kBaseTokenPrefix) + QLatin1String(kShadeSuffixes[shade]),
                      GetBaseColor(base_color_type_, shade));
    for (int shade = kShadeCount - 1; shade >= 0; --shade)
        sheet.replace(QString::fromLatin1(kNeutralTokenPrefix) + QLatin1String(kShadeSuffixes[shade]),
                      GetNeutralColor(neutral_color_type_, shade));
    for (int type = 0; type < int(kTagGroups.size()); ++type) {
        for (int level = 1; level <= kTagTokenLevels[type]; ++level)
            sheet.replace(QString::fromLatin1(kTagGroups[type]) + QString::number(level),
                          GetTagColor(TagColorType(type), level, neutral_color_type_));
    }
    return sheet;
}

void StyleManager::LoadBusinessQss(const QString& folder)
{
    for (const QString& path : StyleSheetFolderEntries(folder)) LoadQss(path);
}

void StyleManager::LoadQss(const QString& file_path)
{
    style_sheet_ += ReadStyleSheetFile(file_path);
}

int StyleManager::GetElementAdjustedValue(int value, FontSizeType font_size_type) const
{
    const FontSizeStep* step =
        FindFontSizeStep(font_size_type == FontSizeCurrent ? font_size_type_ : font_size_type);
    if (!step) return value;
    // Multiplied before dividing, so that an exact half such as 21 x 17 / 14 = 25.5 stays
    // exact and rounds up.
    return qRound(value * double(step->element_numerator) / kElementDivisor);
}

QSize StyleManager::GetElementAdjustedValue(const QSize& size, FontSizeType font_size_type) const
{
    return {GetElementAdjustedValue(size.width(), font_size_type),
            GetElementAdjustedValue(size.height(), font_size_type)};
}

QFont StyleManager::GetAdjustedFont(const QFont& font, bool adjust_size) const
{
    QFont adjusted = font;
    adjusted.setFamilies(GetFontFamilies());
    // A font sized in points has no pixel size (-1) to shift; it keeps its point size.
    if (font.pixelSize() > 0) adjusted.setPixelSize(GetFontAdjustedPixelSize(font.pixelSize(), adjust_size));
    return adjusted;
}

int StyleManager::GetFontAdjustedPixelSize(int pixel_size, bool adjust_size) const
{
    if (!adjust_size) return pixel_size;
    const FontSizeStep* step = FindFontSizeStep(font_size_type_);
    return step ? pixel_size + step->pixel_delta : pixel_size;
}

QStringList StyleManager::GetFontFamilies() const
{
    return {QString::fromLatin1(kPrimaryFontFamily), QString::fromLatin1(kFallbackFontFamily)};
}

int StyleManager::GetLineHeight(int pixel_size, bool taller) const
{
    return qRound(pixel_size * (taller ? kTallLineHeightFactor : kLineHeightFactor));
}

void StyleManager::AdjustLineStylesheet(QFrame* line, LineStyleType line_style_type) const
{
    if (!line) return;
    const char* rule = nullptr;
    switch (line->frameShape()) {
        case QFrame::HLine:
            rule = kHLineRule;
            break;
        case QFrame::VLine:
            rule = kVLineRule;
            break;
        default:
            return;
    }
    const bool normal = line_style_type == LineStyleNormal;
    const char* color = neutral_color_type_ == NeutralColorLight
                            ? (normal ? kLightNormalLineColor : kLightSubtleLineColor)
                            : (normal ? kDarkNormalLineColor : kDarkSubtleLineColor);
    line->setStyleSheet(QString::fromLatin1(rule).arg(QLatin1String(color)));
}

}  // namespace orvane
