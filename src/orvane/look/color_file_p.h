#pragma once

#include <QHash>
#include <QString>

namespace orvane {

// The top-level keys of a colour-scheme file and their values, read line by line.
//
// The format is what hosts give QSettings in INI form: "key=value" lines; comments
// from ";" (anywhere outside quotes) or "#" (at the start of a line); values trimmed,
// quoted runs kept as they are, with "\"" and "\\" escapes, and a value that unquoted
// commas split joined back with ", "; keys before any section header or under
// "[General]" are top-level, those of other sections are not. Keys compare as
// QSettings compares them on the platform (without case on Windows), so the key of
// the result is LookupKey() of the key as written.
//
// Unlike QSettings, one bad line costs only itself: a value with an open quote, which
// QSettings would run to the end of the file, is dropped with a warning naming its line;
// so is a line without "=". A UTF-8 byte-order mark at the start is skipped; a line
// ends at LF, CRLF or a lone CR. A key given twice keeps its later value (QSettings'
// rule), with a warning naming both lines. A file that cannot be opened gives nothing.
QHash<QString, QString> ReadColorFile(const QString& path);

// The form in which ReadColorFile() stores `key`.
QString LookupKey(const QString& key);

}  // namespace orvane
