#include "xml_document_p.h"

#include <QDomDocument>
#include <QVector>
#include <QXmlStreamReader>

namespace orvane {
namespace {

// A quick pass of the streaming reader, which keeps no stack of its own. It stops at the
// first error too: the document parser then reports that error itself.
template <typename Text>
bool NestsTooDeeply(const Text& xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > kMaxXmlNesting) return true;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

// Read in one streaming pass: every character token goes to each collected element
// still open around it, so an element holds its descendants' text as well.
QHash<QString, QStringList> ElementTexts(const QByteArray& xml, const QStringList& tags)
{
    QHash<QString, QStringList> texts;
    for (const QString& tag : tags) texts.insert(tag, QStringList());
    // An open collected element: its list (the hash gets no more entries, so the list
    // stays where it is), its index in it and its depth.
    struct Open {
        QStringList* texts;
        int index;
        int depth;
    };
    QVector<Open> open;
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                if (++depth > kMaxXmlNesting) return {};
                const auto found = texts.find(reader.qualifiedName().toString());
                if (found == texts.end()) break;
                open.append({&found.value(), int(found->size()), depth});
                found->append(QString());
                break;
            }
            case QXmlStreamReader::EndElement:
                if (!open.isEmpty() && open.last().depth == depth) open.removeLast();
                --depth;
                break;
            case QXmlStreamReader::Characters:
                for (const Open& element : open) (*element.texts)[element.index].append(reader.text());
                break;
            default:
                break;
        }
    }
    if (reader.hasError()) return {};
    return texts;
}

bool SetDocumentContent(QDomDocument& document, const QByteArray& xml)
{
    return !NestsTooDeeply(xml) && document.setContent(xml);
}

bool SetDocumentContent(QDomDocument& document, const QString& xml)
{
    return !NestsTooDeeply(xml) && document.setContent(xml);
}

}  // namespace orvane
