#pragma once

#include <orvane/input/chat/rich_edit_format.h>
#include <orvane/orvane_export.h>

#include <QFont>
#include <QObject>
#include <QTextObjectInterface>

namespace orvane {

// Draws RichEdit's reply block: the character of object type 4097 whose property 3
// holds the quoted rows. Each row is `line_height` (20) pixels high and as wide as the
// editor; it shows the first line of the quoted text, elided at the right, inset by the
// document margin. The hovered row is filled with neutral colour 300 and written in
// neutral 600, the others are transparent with neutral 500 text.
//
// Surprise: the rows are drawn from the document's top-left corner, whatever rectangle
// the layout passes, since the block always stands at the document start.
class ORVANE_EXPORT ReplyTextObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int kLineHeight = 20;
    static constexpr int kNoHoverLine = -1;

    explicit ReplyTextObject(QObject* parent = nullptr);

    // The rows of a reply character's format; empty when it carries none.
    static QList<pair_string_string_type> GetRows(const QTextFormat& format);

    QSizeF intrinsicSize(QTextDocument* doc, int pos_in_document, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos_in_document,
                    const QTextFormat& format) override;

    int GetLineHeight() const { return line_height_; }
    int GetWidth() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    // kNoHoverLine for none.
    int GetHoverLine() const { return hover_line_; }
    void SetHoverLine(int line) { hover_line_ = line; }
    QFont GetFont() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }

private:
    int line_height_ = kLineHeight;
    int width_ = 0;
    int hover_line_ = kNoHoverLine;
    QFont font_;
};

}  // namespace orvane
