#pragma once

#include <QByteArray>
#include <QString>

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

}  // namespace orvane
