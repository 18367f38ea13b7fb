#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class QDomDocument;

namespace orvane {

// How deeply elements may nest in the XML files the library parses into a document.
// Translation tables nest three levels and icons a handful; the document parser
// recurses once per level and slows down with the square of the depth, so a garbage
// file of nested tags would take minutes or overflow the stack.
constexpr int kMaxXmlNesting = 256;

// QDomDocument::setContent, for text that nests no deeper than kMaxXmlNesting; deeper
// text counts as malformed and leaves the document empty.
bool SetDocumentContent(QDomDocument& document, const QByteArray& xml);
bool SetDocumentContent(QDomDocument& document, const QString& xml);

// The texts of the elements named in `tags`, each name's in document order (of their
// start tags) at any depth. An element's text is all the character data inside it,
// white space between and around child elements included: the document parser would
// drop text that is only white space. Text that is malformed or nests deeper than
// kMaxXmlNesting gives no texts at all.
QHash<QString, QStringList> ElementTexts(const QByteArray& xml, const QStringList& tags);

}  // namespace orvane
