#pragma once

#include <orvane/orvane_export.h>
#include <orvane/utils/image_params.h>

#include <QByteArray>

// The SVG text of an icon after recolouring, as DrawIcon and DrawSvg render it.
//
// The file is read afresh on every call (no cache); a missing file gives empty data.
// With an invalid replaced_color1 the bytes come back exactly as read. Otherwise the
// text is recoloured as image_params.h describes, then the opacity step of the record
// runs, and the text is returned as UTF-8.
//
// Note that the default pattern "#" plus six letters or digits also matches inside
// fragment references: `url(#gradient1)` becomes `url(#RRGGBBnt1)`. Icons meant for
// recolouring are single-colour and carry no such references.
namespace orvane {

// Opacity step: when replaced_color1's alpha is between 1 and 254, every "fill-opacity"
// attribute already present on a "path" element directly below the root is set to
// alpha / 255 ("0.501961" for 128); nothing is added and nested elements are left as
// they are, and the text is then written back as the parsed document with an indent of
// one space; text that does not parse, or nests elements more than 256 deep, becomes
// empty. A file without "fill-opacity" is left as it is and a debug line names it.
ORVANE_EXPORT QByteArray GetSvgData(const IconParams& params);

// Opacity step: every fill-opacity="1" becomes opacity="<opacity>" ("0.5", "1"); other
// fill-opacity values stay.
ORVANE_EXPORT QByteArray GetSvgData(const ImageParams& params);

}  // namespace orvane
