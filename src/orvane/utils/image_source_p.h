#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace orvane {

// How the library reads the pictures it is given from outside: files that callers
// name and bodies that peers send. Nothing blocks and nothing outside the picture is
// followed:
// - only regular files are opened (OpenRegularFile), never a named pipe, a socket, a
//   device or a folder, whether named directly or through a link;
// - an SVG is drawn only after WithoutOutsideReferences, since Qt's SVG reader opens
//   any file that an <image> names, a pipe included, and waits on it.

// The bytes of the regular file at `path`, when it holds no more than a download may
// (UrlImageLoader::kMaxBodyBytes); false, and `bytes` empty, otherwise.
bool ReadRegularFile(const QString& path, QByteArray* bytes);

// SVG text that names nothing outside itself: every <image> whose reference is not a
// "data:" image is left out, and an SVG inside a "data:" image is cleaned the same way
// (a few levels deep; deeper ones are left out). Everything else stays, entities
// expanded. Compressed SVG (svgz) cannot be looked into without unpacking it and gives
// empty text, which draws nothing. UTF-8 text that neither spells "image" nor holds
// an entity or character reference comes back unchanged.
QByteArray WithoutOutsideReferences(const QByteArray& svg);

// A picture from bytes, its format found from its content; an SVG is cleaned first.
QImage DecodeImage(const QByteArray& bytes);

// The picture in the regular file at `path` (raster or SVG, the suffix taken as a
// hint as QImage takes it; an SVG file no larger than a download may be); a null image
// for anything else, and without a warning for
// the empty path that stands for "no picture".
QImage ReadImageFile(const QString& path);

}  // namespace orvane
