/*
 * Measures and paints the reply block for Qt's text layout. Both callbacks read the rows afresh
 * from the character format, while width, font and hovered row are state set on the object
 * beforehand; the setters only store it and trigger neither a layout nor a repaint.
 */
#include <orvane/input/chat/reply_text_object.h>

#include <orvane/look/skin_manager.h>

#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>

namespace orvane {

ReplyTextObject::ReplyTextObject(QObject* parent) : QObject(parent) {}

QList<pair_string_string_type> ReplyTextObject::GetRows(const QTextFormat& format)
{
    // A missing property, or one of another type, yields an empty list: the block then has height
    // 0 and draws nothing.
    return format.property(RichEditPropertyContent).value<QList<pair_string_string_type>>();
}

// Three rows of 20 pixels give a height of 60.
QSizeF ReplyTextObject::intrinsicSize(QTextDocument* doc, int pos_in_document, const QTextFormat& format)
{
    Q_UNUSED(doc)
    Q_UNUSED(pos_in_document)
    return QSizeF(width_, GetRows(format).size() * line_height_);
}

void ReplyTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc,
                                 int pos_in_document, const QTextFormat& format)
{
    Q_UNUSED(pos_in_document)
    const QList<pair_string_string_type> rows = GetRows(format);
    const SkinManager* skin = SkinManager::GetInstance();
    const int row_width = int(rect.width());
    const int inset = int(doc->documentMargin());
    const QFontMetrics metrics(font_);

    painter->save();
    painter->setFont(font_);
    for (int i = 0; i < rows.size(); ++i) {
        // Without a hover the index is -1, which no row matches.
        const bool hovered = i == hover_line_;
        // The block stands at the document start: rows count from the top-left corner.
        const QRect row(0, i * line_height_, row_width, line_height_);
        painter->setPen(Qt::NoPen);
        painter->setBrush(hovered ? QColor(skin->getNeutralColorString(SkinManager::ColorNumber300))
                                  : QColor(Qt::transparent));
        painter->drawRect(row);

        // A margin of 4 in a 300-pixel row leaves 292 pixels, the width the text is elided to.
        const QRect text_rect = row.adjusted(inset, 0, -inset, 0);
        const QString first_line = rows.at(i).second.section(QLatin1Char('\n'), 0, 0);
        const QString shown = metrics.elidedText(first_line, Qt::ElideRight, text_rect.width());
        painter->setPen(QColor(skin->getNeutralColorString(hovered ? SkinManager::ColorNumber600
                                                                   : SkinManager::ColorNumber500)));
        painter->drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    painter->restore();
}

}  // namespace orvane
