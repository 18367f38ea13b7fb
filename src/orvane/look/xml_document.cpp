#include "xml_document_p.h"

#include <QDomDocument>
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

bool SetDocumentContent(QDomDocument& document, const QByteArray& xml)
{
    return !NestsTooDeeply(xml) && document.setContent(xml);
}

bool SetDocumentContent(QDomDocument& document, const QString& xml)
{
    return !NestsTooDeeply(xml) && document.setContent(xml);
}

}  // namespace orvane
