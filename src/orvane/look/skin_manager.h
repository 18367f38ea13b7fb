#pragma once

#include <orvane/orvane_export.h>

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>

namespace orvane {

// The fixed-palette source of colours: built-in colour scales, a current skin type (a
// base colour family and a light or dark neutral scale), and the host style sheet.
//
// It is also the QML singleton "SkinManager": QML sees its invokable getters, its
// enumerations and signalUpdateStyle.
//
// Until InitComponents sets the skin type to (BaseColorPG, NeutralColorLight) the type
// is (0, 0), for which every getter returns an empty string. Only BaseColorPB,
// BaseColorPR, BaseColorPG and BaseColorR have scales. While the dark neutral scale is
// current, colour numbers 0 and 6 are exchanged on lookup.
//
// Resources read, afresh on every GetSkin(): the folders ":/qss/ui_components/",
// ":/qss/business/", ":/qss/orvane_display/" and ":/qss/old_win/". Their tokens "kBCN5"
// .. "kBCN100" and "kNCN0" .. "kNCN900" are replaced only where a ";" follows directly.
class ORVANE_EXPORT SkinManager : public QObject {
    Q_OBJECT
public:
    enum BaseColorType : int {
        BaseColorInvalidType = 0,
        BaseColorPB = 1,
        BaseColorPR = 2,
        BaseColorB = 3,
        BaseColorC = 4,
        BaseColorG = 5,
        BaseColorPG = 6,
        BaseColorL = 7,
        BaseColorY = 8,
        BaseColorO = 9,
        BaseColorR = 10,
        BaseColorM = 11,
        BaseColorV = 12,
        BaseColorP = 13,
        BaseColorU = 14,
        BaseColorEnd = 15,
    };
    Q_ENUM(BaseColorType)

    enum ColorNumber : int {
        ColorNumber0 = 0,
        ColorNumber5 = 1,
        ColorNumber10 = 2,
        ColorNumber20 = 3,
        ColorNumber30 = 4,
        ColorNumber40 = 5,
        ColorNumber50 = 6,
        ColorNumber60 = 7,
        ColorNumber70 = 8,
        ColorNumber80 = 9,
        ColorNumber90 = 10,
        ColorNumber100 = 11,
        ColorNumber200 = 12,
        ColorNumber300 = 13,
        ColorNumber400 = 14,
        ColorNumber500 = 15,
        ColorNumber600 = 16,
        ColorNumber700 = 17,
        ColorNumber800 = 18,
        ColorNumber900 = 19,
    };
    Q_ENUM(ColorNumber)

    enum NeutralColorType : int {
        NeutralColorLight = 16,
        NeutralColorDark = 17,
    };

    // Any value other than ColorLibBase means the neutral scale.
    enum ColorLibType : int {
        ColorLibBase = 0,
        ColorLibNeutral = 1,
    };
    // Registered so that QML can call getColorString.
    Q_ENUM(ColorLibType)

    static SkinManager* GetInstance();

    Q_INVOKABLE QString getBaseColorString(int color_number) const;
    Q_INVOKABLE QString getBaseColorString(int base_color_type, int color_number) const;
    Q_INVOKABLE QString getNeutralColorString(int color_number) const;
    Q_INVOKABLE QString getColorString(ColorLibType color_lib_type, int color_number) const;

    // Emits signalUpdateStyle only when the pair changes.
    void SetSkinType(BaseColorType base_color_type, NeutralColorType neutral_color_type);
    QPair<int, int> GetSkinType() const;

    QString GetFontFamily() const;
    // "kBaseColorPB", "kBaseColorPR" or "kBaseColorPG"; empty for every other type.
    QString GetBaseColorTypeString(BaseColorType base_color_type) const;
    // The host style sheet with its tokens replaced by the colours of this moment.
    QString GetSkin() const;

signals:
    void signalUpdateStyle();

private:
    SkinManager();

    QString GetNeutralColorString(int neutral_color_type, int color_number) const;
    void ReplaceStyleString(QString& text) const;
    void BuildColorHash();

    QHash<int, QHash<int, QString>> base_color_hash_;
    QHash<int, QHash<int, QString>> neutral_color_hash_;
    int base_color_type_ = BaseColorInvalidType;
    int neutral_color_type_ = 0;
};

}  // namespace orvane
