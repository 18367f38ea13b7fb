#pragma once

#include <orvane/orvane_export.h>

#include <QColor>
#include <QMetaType>
#include <QSize>
#include <QString>

// The records that say what the drawing functions paint (see icon_drawing.h,
// round_image.h and svg_recolor.h). They are plain values, copied member-wise, and are
// known to the meta-type system as "orvane::IconParams", "orvane::ImageParams" and
// "orvane::SvgParams", so item views carry them in QVariant item data.
//
// The colour pairs work alike in all three:
// - replaced_color1 invalid: no recolouring at all, the file is used as it is;
// - be_replaced_color1 invalid: every colour written "#" and six letters or digits is
//   replaced by replaced_color1;
// - the second pair applies only when both of its colours are valid.
// An explicit colour to be replaced matches only its upper-case "#RRGGBB" form in the
// file; "black" and "white" are always rewritten as "#000000" and "#FFFFFF" first.
namespace orvane {

// An icon to paint: an SVG when IsSvg() holds for the path, otherwise a raster image.
struct ORVANE_EXPORT IconParams {
    QString path;
    QColor be_replaced_color1;
    QColor replaced_color1;  // its alpha also rewrites the file's fill-opacity
    QColor be_replaced_color2;
    QColor replaced_color2;
    bool is_round = false;  // crop to a circle
    QSize size;             // size of the image made from the icon
    double opacity = 1.0;   // painter opacity set by DrawIcon
};

// A picture for DrawSvg. DrawSvg itself ignores `type` and `is_round`; views read them
// to choose between DrawSvg and a round raster image.
struct ORVANE_EXPORT ImageParams {
    static constexpr int kRasterImage = 1;  // any other type means an SVG

    int type = kRasterImage;
    bool is_round = false;
    QString path;
    QColor be_replaced_color1;
    QColor replaced_color1;
    QColor be_replaced_color2;
    QColor replaced_color2;
    double opacity = 1.0;  // written over every fill-opacity="1" of the file
};

// An SVG rendered to an image of exactly `size`.
struct ORVANE_EXPORT SvgParams {
    QString path;
    QColor be_replaced_color1;
    QColor replaced_color1;
    QColor be_replaced_color2;
    QColor replaced_color2;
    QSize size;
};

// Taken by one GetRoundImage overload, which does not use the value.
enum HeadPortritStatus {
    HeadPortritStatusNormal = 0,
};

}  // namespace orvane

Q_DECLARE_METATYPE(orvane::IconParams)
Q_DECLARE_METATYPE(orvane::ImageParams)
Q_DECLARE_METATYPE(orvane::SvgParams)
