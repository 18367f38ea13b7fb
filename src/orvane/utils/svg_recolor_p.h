#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <functional>

namespace orvane {

// The two colour pairs that every record carries under the same names.
struct SvgColorPairs {
    QColor be_replaced_color1;
    QColor replaced_color1;
    QColor be_replaced_color2;
    QColor replaced_color2;

    template <typename Params>
    static SvgColorPairs Of(const Params& params)
    {
        return {params.be_replaced_color1, params.replaced_color1, params.be_replaced_color2,
                params.replaced_color2};
    }
};

// Reads the file at `path` whole and recolours it. `finish`, when given, edits the
// recoloured text before it is encoded back as UTF-8; it does not run when
// replaced_color1 is invalid, for then the bytes are returned as read.
QByteArray RecolorSvgFile(const QString& path, const SvgColorPairs& colors,
                          const std::function<void(QString& text)>& finish = {});

}  // namespace orvane
