#pragma once

#include <orvane/orvane_export.h>

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

class QFrame;

namespace orvane {

// The source of the look of the Ux components: the colour scheme, the current colour
// types (a base scale and a light or dark neutral scale), the current font-size type and
// the component style sheet.
//
// Resources read once, by the first GetInstance() (register them before; there is no
// reload):
// - ":/colors.ini", INI format, top-level keys made of a group name and a suffix:
//   base groups "BCNB", "BCNW", "BCNM", "BL", "GR", "OR", "RE", "YE", "CY", "MA", "PU",
//   "LI", "VI", "IN" with suffixes "50" .. "900" (shades 1 .. 10); neutral groups "NCNL"
//   and "NCND" with suffixes "0", "50" .. "900" (shades 0 .. 10); tag groups "BG",
//   "FTB", "IC", "BO", "BOB", "LC", "TI", "TIB" with suffixes "L1" .. "L5" (light) and
//   "D1" .. "D5" (dark). Values are kept as written; an unquoted rgba(...) value, which
//   the INI format splits at its commas, is joined back with ", ". A missing file or key
//   gives empty colours. The file is read line by line, so one bad line costs only
//   itself: a value with an open quote or a line without "=" is dropped with a warning
//   naming its line, where an INI reader would lose every key after an open quote. A
//   UTF-8 byte-order mark is skipped and CRLF or CR line ends are fine; a key given
//   twice keeps its later value, with a warning.
// - every entry of ":/components_qss/", in name order ignoring case, joined with nothing
//   between them.
//
// GetStyleSheet() replaces these case-sensitive tokens, in this order, by the current
// colours: "BCN900" .. "BCN50", "NCN900" .. "NCN0", "BG1" .. "BG5", and levels 1 .. 4 of
// "IC", "BO", "BOB", "LC", "TI", "TIB". Higher shades go first, so "BCN500" is never
// taken for "BCN50" followed by "0". The "FTB" group and level 5 of "IC" .. "TIB" have
// no token. A token whose colour is missing disappears.
//
// The setters emit their signal only on a real change, synchronously, after storing.
// None of this is read or called by the library on its own: the colour types, the
// font-size type and the extra style-sheet folders are the host's to choose.
class ORVANE_EXPORT StyleManager : public QObject {
    Q_OBJECT
public:
    enum BaseColorType : int {
        BaseColorBCNB = 0,
        BaseColorBCNW = 1,
        BaseColorBCNM = 2,
        BaseColorBL = 3,
        BaseColorGR = 4,
        BaseColorOR = 5,
        BaseColorRE = 6,
        BaseColorYE = 7,
        BaseColorCY = 8,
        BaseColorMA = 9,
        BaseColorPU = 10,
        BaseColorLI = 11,
        BaseColorVI = 12,
        BaseColorIN = 13,
    };
    Q_ENUM(BaseColorType)

    // The value form in the "uNeutralColorType" property is "light" or "dark".
    enum NeutralColorType : int {
        NeutralColorLight = 0,
        NeutralColorDark = 1,
    };
    Q_ENUM(NeutralColorType)

    enum TagColorType : int {
        TagColorBG = 0,
        TagColorFTB = 1,
        TagColorIC = 2,
        TagColorBO = 3,
        TagColorBOB = 4,
        TagColorLC = 5,
        TagColorTI = 6,
        TagColorTIB = 7,
    };
    Q_ENUM(TagColorType)

    // Types 1 .. 5 scale element sizes by 13 .. 17 over 14 and shift font pixel sizes by
    // -1 .. +3. FontSizeCurrent is for arguments only: it stands for the current type.
    enum FontSizeType : int {
        FontSizeCurrent = 0,
        FontSizeSmall = 1,
        FontSizeNormal = 2,
        FontSizeLarge = 3,
        FontSizeLarger = 4,
        FontSizeLargest = 5,
    };
    Q_ENUM(FontSizeType)

    // The two colour sets of separator lines; every non-zero value acts as LineStyleSubtle.
    enum LineStyleType : int {
        LineStyleNormal = 0,
        LineStyleSubtle = 1,
    };
    Q_ENUM(LineStyleType)

    static StyleManager* GetInstance();

    // Both types are stored as given, unchecked.
    void SetColorTypes(BaseColorType base_color_type, NeutralColorType neutral_color_type);
    QPair<BaseColorType, NeutralColorType> GetColorTypes() const;

    // Stored as given, unchecked; a type outside 1 .. 5 leaves sizes unchanged.
    void SetFontSizeType(FontSizeType font_size_type);
    FontSizeType GetFontSizeType() const;

    // Empty for an unknown type, shade or level.
    QString GetBaseColor(BaseColorType base_color_type, int number) const;
    QString GetNeutralColor(NeutralColorType neutral_color_type, int number) const;
    QString GetTagColor(TagColorType tag_color_type, int level, NeutralColorType neutral_color_type) const;

    // The component style sheet with its tokens replaced by the colours of this moment,
    // worked out afresh on every call.
    QString GetStyleSheet() const;

    // Appends every entry of `folder`, in name order ignoring case. The path of an entry
    // is `folder` followed directly by its name, so `folder` must end with "/": without
    // it nothing is read. Emits nothing; windows see the addition the next time they ask
    // for the style sheet.
    void LoadBusinessQss(const QString& folder);

    // qRound(value x factor of the type); FontSizeCurrent means the current type.
    int GetElementAdjustedValue(int value, FontSizeType font_size_type) const;
    QSize GetElementAdjustedValue(const QSize& size, FontSizeType font_size_type) const;

    // A copy of `font` with the families "Segoe UI", "Microsoft YaHei" and, when
    // `adjust_size` is set, its pixel size shifted by the current font-size type. A font
    // sized in points keeps its size and gets only the families.
    QFont GetAdjustedFont(const QFont& font, bool adjust_size) const;

    // 1.7 times the pixel size for a taller line, else 1.4 times, rounded; independent of
    // the font-size type.
    int GetLineHeight(int pixel_size, bool taller) const;

    // Styles a QFrame::HLine or QFrame::VLine as a one-pixel line in the separator colour
    // of the current neutral type and `line_style_type`. Other shapes are left alone.
    // Callers run it again when the colour types change.
    void AdjustLineStylesheet(QFrame* line, LineStyleType line_style_type) const;

signals:
    void SignalColorTypesChanged();
    void SignalFontSizeTypeChanged();

private:
    StyleManager();

    void ReadColors();
    // Appends one file, read as UTF-8; a file that cannot be opened adds nothing.
    void LoadQss(const QString& file_path);
    int GetFontAdjustedPixelSize(int pixel_size, bool adjust_size) const;
    QStringList GetFontFamilies() const;

    QHash<BaseColorType, QHash<int, QString>> base_color_hash_;
    QHash<NeutralColorType, QHash<int, QString>> neutral_color_hash_;
    QHash<TagColorType, QHash<int, QHash<NeutralColorType, QString>>> tag_color_hash_;
    BaseColorType base_color_type_ = BaseColorBCNB;
    NeutralColorType neutral_color_type_ = NeutralColorLight;
    QString style_sheet_;
    FontSizeType font_size_type_ = FontSizeNormal;
};

}  // namespace orvane
