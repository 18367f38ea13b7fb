#pragma once

#include <orvane/input/chat/rich_edit_format.h>

#include <QBrush>
#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QTextCharFormat>
#include <QTextImageFormat>

// Helpers shared by the files of RichEdit.
namespace orvane {
namespace rich_edit {

// The look of mentions and of links written by the editor itself.
inline const QColor kLinkColor{0x4b, 0xc4, 0xfc};

// The context menu's one row.
constexpr int kMenuItemCopy = 1;

// Emoticons: a fixed square, or their file's size by this factor.
constexpr int kEmoticonSide = 26;
constexpr double kEmoticonNaturalScale = 0.8;

// Pictures are never shown smaller than this, on either side.
constexpr int kMinimumImageSide = 40;
// Height of the read-only picture box: in effect unbounded.
constexpr int kReadOnlyImageBoxHeight = 10000;

// The largest size at which the editor ever shows the picture at `path`: its own size,
// raised to the minimum on either side; the minimum when it is no regular picture file.
QSize LargestShownSize(const QString& path);

// A name on the disk that is no regular file (a folder, a named pipe, a device, a
// socket), behind a link or not. Nothing of such an entry is ever read: a pipe or a
// device named like a picture would block the editor, or never end.
inline bool IsSpecialFile(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && !file.isFile();
}

// A mention's anchor is its id behind this character.
inline const QChar kMentionMark{'@'};

// The format of a run shown as a link in the editor's colour, without underline: how
// mentions and pasted links are written. Setting the format instead of inserting
// markup keeps every character of `href` and of the shown text as it is.
inline QTextCharFormat AnchorCharFormat(const QString& href)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(href);
    format.setForeground(kLinkColor);
    format.setFontUnderline(false);
    return format;
}

// The same with the document's default link look (the palette's link colour,
// underlined): how the host's link entries are written.
inline QTextCharFormat DefaultLinkCharFormat(const QString& href)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(href);
    format.setForeground(QGuiApplication::palette().link());
    format.setFontUnderline(true);
    return format;
}

// A paragraph break in the content list.
inline const QChar kNewLine{'\n'};

inline QTextCharFormat BreakEntry()
{
    QTextCharFormat format;
    format.setObjectType(RichEditTextObject);
    format.setProperty(RichEditPropertyContent, QString(kNewLine));
    return format;
}

inline bool IsMentionHref(const QString& href)
{
    return href.startsWith(kMentionMark);
}

inline bool IsEmoticon(const QTextFormat& format)
{
    return format.intProperty(RichEditPropertyEmoticon) == 1;
}

// The format of an emoticon shown at `size`: the picture `name`, and the record's path,
// data strings and natural-size flag carried along.
inline QTextImageFormat EmoticonFormat(const QString& name, const SysEmotParam& param, const QSize& size)
{
    QTextImageFormat format;
    format.setName(name);
    format.setProperty(RichEditPropertyEmoticonPath, param.path);
    format.setProperty(RichEditPropertyEmoticon, 1);
    format.setProperty(RichEditPropertyEmoticonData1, param.data1);
    format.setProperty(RichEditPropertyEmoticonData4, param.data4);
    format.setProperty(RichEditPropertyEmoticonData3, param.data3);
    format.setProperty(RichEditPropertyEmoticonUseNaturalSize, param.use_natural_size);
    format.setWidth(size.width());
    format.setHeight(size.height());
    format.setProperty(RichEditPropertyEmoticonWidth, size.width());
    format.setProperty(RichEditPropertyEmoticonHeight, size.height());
    return format;
}

// The record an emoticon's format carries.
inline SysEmotParam EmoticonParam(const QTextFormat& format)
{
    SysEmotParam param;
    param.data1 = format.stringProperty(RichEditPropertyEmoticonData1);
    param.path = format.stringProperty(RichEditPropertyEmoticonPath);
    param.data3 = format.stringProperty(RichEditPropertyEmoticonData3);
    param.data4 = format.stringProperty(RichEditPropertyEmoticonData4);
    param.use_natural_size = format.boolProperty(RichEditPropertyEmoticonUseNaturalSize);
    return param;
}

}  // namespace rich_edit
}  // namespace orvane
