#pragma once

#include <orvane/input/chat/rich_edit_format.h>

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QString>
#include <QTextCharFormat>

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

inline bool IsMentionHref(const QString& href)
{
    return href.startsWith(kMentionMark);
}

inline bool IsEmoticon(const QTextFormat& format)
{
    return format.intProperty(RichEditPropertyEmoticon) == 1;
}

}  // namespace rich_edit
}  // namespace orvane
