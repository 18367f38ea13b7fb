#include "skin_manager.h"

#include "style_sheet_folder_p.h"

#include <array>

namespace orvane {
namespace {

constexpr int kBaseShades = 11;  // colour numbers 1 to 11
constexpr int kNeutralShades = 12;

struct BaseScale {
    SkinManager::BaseColorType type;
    std::array<const char*, kBaseShades> colors;
};

// Colour numbers 1 to 11 (shades 5 to 100) of the four families that have a scale.
const std::array<BaseScale, 4> kBaseScales = {{
    {SkinManager::BaseColorPB,
     {"#F0FAFF", "#D6F1FF", "#C2EBFF", "#ADE4FF", "#85D6FF", "#66CCFF", "#4CC3FF", "#00A3F5", "#007AB8",
      "#00527A", "#003652"}},
    {SkinManager::BaseColorPR,
     {"#FEF3F1", "#FFE6E0", "#FFD5CC", "#FFB0A3", "#F78578", "#EE594E", "#D83B2F", "#BB2425", "#921116",
      "#6B080F", "#43050A"}},
    {SkinManager::BaseColorPG,
     {"#DBFFF6", "#BAFCEC", "#92FAE1", "#5BEDD0", "#00E0C3", "#00D4B6", "#00C8AC", "#01A191", "#017A73",
      "#005452", "#002E2E"}},
    {SkinManager::BaseColorR,
     {"#FFF1F0", "#FFE0E0", "#FFCCC7", "#FEA3A0", "#FF7877", "#FF4F54", "#FE2F41", "#DA273D", "#B31732",
      "#8B0B24", "#63081A"}},
}};

// The colour numbers a neutral scale fills, and the two scales in that order.
const std::array<int, kNeutralShades> kNeutralNumbers = {
    SkinManager::ColorNumber0,   SkinManager::ColorNumber20,  SkinManager::ColorNumber50,
    SkinManager::ColorNumber100, SkinManager::ColorNumber200, SkinManager::ColorNumber300,
    SkinManager::ColorNumber400, SkinManager::ColorNumber500, SkinManager::ColorNumber600,
    SkinManager::ColorNumber700, SkinManager::ColorNumber800, SkinManager::ColorNumber900};

struct NeutralScale {
    SkinManager::NeutralColorType type;
    std::array<const char*, kNeutralShades> colors;
};

const std::array<NeutralScale, 2> kNeutralScales = {{
    {SkinManager::NeutralColorLight,
     {"#FFFFFF", "#FDFEFF", "#FAFBFC", "#F5F6F7", "#E5E7EB", "#D1D5DB", "#B6BBC3", "#9097A2", "#636974",
      "#42464D", "#2A2D32", "#18191B"}},
    {SkinManager::NeutralColorDark,
     {"#141414", "#191919", "#1F1F1F", "#2E2E2E", "#424242", "#5C5C5C", "#8A8A8A", "#B2B2B2", "#D6D6D6",
      "#EBEBEB", "#F5F5F5", "#FFFFFF"}},
}};

struct Token {
    const char* text;
    int color_number;
};

// In replacement order. Each matches only with a ";" right after it, so "kBCN5;" can
// never eat the start of "kBCN50;".
const std::array<Token, kBaseShades> kBaseTokens = {{{"kBCN5", 1},
                                                     {"kBCN10", 2},
                                                     {"kBCN20", 3},
                                                     {"kBCN30", 4},
                                                     {"kBCN40", 5},
                                                     {"kBCN50", 6},
                                                     {"kBCN60", 7},
                                                     {"kBCN70", 8},
                                                     {"kBCN80", 9},
                                                     {"kBCN90", 10},
                                                     {"kBCN100", 11}}};
const std::array<Token, kNeutralShades> kNeutralTokens = {{{"kNCN0", 0},
                                                           {"kNCN20", 3},
                                                           {"kNCN50", 6},
                                                           {"kNCN100", 11},
                                                           {"kNCN200", 12},
                                                           {"kNCN300", 13},
                                                           {"kNCN400", 14},
                                                           {"kNCN500", 15},
                                                           {"kNCN600", 16},
                                                           {"kNCN700", 17},
                                                           {"kNCN800", 18},
                                                           {"kNCN900", 19}}};

const char* const kFontFamily = "Microsoft YaHei";
const char* const kFontRule = "QWidget { font-family: \"%1\"; }";

}  // namespace

SkinManager* SkinManager::GetInstance()
{
    static SkinManager instance;
    return &instance;
}

SkinManager::SkinManager()
{
    BuildColorHash();
}

void SkinManager::BuildColorHash()
{
    for (const BaseScale& scale : kBaseScales) {
        QHash<int, QString>& colors = base_color_hash_[scale.type];
        for (int i = 0; i < kBaseShades; ++i)
            colors.insert(ColorNumber5 + i, QString::fromLatin1(scale.colors[i]));
    }
    for (const NeutralScale& scale : kNeutralScales) {
        QHash<int, QString>& colors = neutral_color_hash_[scale.type];
        for (int i = 0; i < kNeutralShades; ++i)
            colors.insert(kNeutralNumbers[i], QString::fromLatin1(scale.colors[i]));
    }
}

QString SkinManager::getBaseColorString(int color_number) const
{
    return getBaseColorString(base_color_type_, color_number);
}

QString SkinManager::getBaseColorString(int base_color_type, int color_number) const
{
    return base_color_hash_.value(base_color_type).value(color_number);
}

QString SkinManager::getNeutralColorString(int color_number) const
{
    return GetNeutralColorString(neutral_color_type_, color_number);
}

QString SkinManager::getColorString(ColorLibType color_lib_type, int color_number) const
{
    return color_lib_type == ColorLibBase ? getBaseColorString(color_number)
                                          : getNeutralColorString(color_number);
}

QString SkinManager::GetNeutralColorString(int neutral_color_type, int color_number) const
{
    // The dark scale's darkest shade serves as shade 50 and the reverse, so that "0"
    // stays the usual background colour in both scales.
    if (neutral_color_type_ == NeutralColorDark) {
        if (color_number == ColorNumber0)
            color_number = ColorNumber50;
        else if (color_number == ColorNumber50)
            color_number = ColorNumber0;
    }
    return neutral_color_hash_.value(neutral_color_type).value(color_number);
}

void SkinManager::SetSkinType(BaseColorType base_color_type, NeutralColorType neutral_color_type)
{
    if (base_color_type_ == base_color_type && neutral_color_type_ == neutral_color_type) return;
    base_color_type_ = base_color_type;
    neutral_color_type_ = neutral_color_type;
    emit signalUpdateStyle();
}

QPair<int, int> SkinManager::GetSkinType() const
{
    return {base_color_type_, neutral_color_type_};
}

QString SkinManager::GetFontFamily() const
{
    return QString::fromLatin1(kFontFamily);
}

QString SkinManager::GetBaseColorTypeString(BaseColorType base_color_type) const
{
    switch (base_color_type) {
        case BaseColorPB:
            return QStringLiteral("kBaseColorPB");
        case BaseColorPR:
            return QStringLiteral("kBaseColorPR");
        case BaseColorPG:
            return QStringLiteral("kBaseColorPG");
        default:
            return {};
    }
}

QString SkinManager::GetSkin() const
{
    QString sheet = ReadStyleSheetFolder(QStringLiteral(":/qss/ui_components/"));
    sheet += QString::fromLatin1(kFontRule).arg(GetFontFamily());
    sheet += ReadStyleSheetFolder(QStringLiteral(":/qss/business/"));
    sheet += ReadStyleSheetFolder(QStringLiteral(":/qss/orvane_display/"));
    sheet += ReadStyleSheetFolder(QStringLiteral(":/qss/old_win/"));
    ReplaceStyleString(sheet);
    return sheet;
}

void SkinManager::ReplaceStyleString(QString& text) const
{
    const QString semicolon = QStringLiteral(";");
    for (const Token& token : kBaseTokens)
        text.replace(QLatin1String(token.text) + semicolon,
                     getBaseColorString(token.color_number) + semicolon);
    for (const Token& token : kNeutralTokens)
        text.replace(QLatin1String(token.text) + semicolon,
                     getNeutralColorString(token.color_number) + semicolon);
}

}  // namespace orvane
