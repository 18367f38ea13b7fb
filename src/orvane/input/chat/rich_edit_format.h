#pragma once

#include <orvane/orvane_export.h>

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QTextFormat>

// The vocabulary of RichEdit's content list: the editor's own format property ids, the
// object types of its entries, the reply rows and the emoticon record.
namespace orvane {

// The editor's own QTextFormat property ids: small integers that Qt does not use. Two
// names share 4: a text entry's link flag and an emoticon's file path.
enum RichEditProperty : int {
    // Text and break entries: the run's characters (QString). Reply entry: the rows
    // (QList<pair_string_string_type>).
    RichEditPropertyContent = 3,
    // Text entry: bool, write the run as a link to itself (lists that the host builds).
    RichEditPropertyLinkFlag = 4,
    // Emoticon: its absolute file path.
    RichEditPropertyEmoticonPath = 4,
    // Image: int 1 marks an emoticon.
    RichEditPropertyEmoticon = 7,
    RichEditPropertyEmoticonWidth = 8,
    RichEditPropertyEmoticonHeight = 9,
    RichEditPropertyEmoticonData1 = 10,
    RichEditPropertyEmoticonData4 = 11,
    RichEditPropertyEmoticonData3 = 12,
    RichEditPropertyEmoticonUseNaturalSize = 13,
};

// Object types of the entries (QTextFormat::ObjectType).
enum RichEditObjectType : int {
    RichEditTextObject = QTextFormat::NoObject,         // 0: text and break entries
    RichEditImageObject = QTextFormat::ImageObject,     // 1: images and emoticons
    RichEditReplyObject = QTextFormat::UserObject + 1,  // 4097: the reply block
};

// A reply row: `first` the quoted message's uuid, `second` its text.
using pair_string_string_type = QPair<QString, QString>;

// The meta-type name under which the reply rows travel in property 3. Registered by the
// first RichEdit; call it yourself to build reply entries before that.
ORVANE_EXPORT void RegisterRichEditMetaTypes();

// An emoticon for RichEdit::InsertSysEmot. The three data strings are carried through
// untouched into the content list (properties 10, 11, 12).
struct ORVANE_EXPORT SysEmotParam {
    QString data1;
    QString path;  // the picture file
    QString data3;
    QString data4;
    bool use_natural_size = false;  // 0.8 x the file's own size instead of 26 x 26
};

}  // namespace orvane
