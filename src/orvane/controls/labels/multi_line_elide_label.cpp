#include "multi_line_elide_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <climits>

namespace orvane {
namespace {

// The two characters backslash and "r", left in some texts by hand-made escaping.
const QLatin1String kEscapedReturn("\\r");
const QChar kEllipsis(0x2026);

// What fits on one line of `width` pixels: the text up to its first line break, cut on
// the right with "…" when it is too wide, and always ending with "…" when more lines
// follow the break.
QString ElideToOneLine(const QFontMetrics& metrics, const QString& text, int width)
{
    const int line_break = text.indexOf(QChar::LineSeparator);
    if (line_break < 0) return metrics.elidedText(text, Qt::ElideRight, width);
    // The added "…" either fits, or makes the cut happen earlier: both end with one "…".
    return metrics.elidedText(text.left(line_break) + kEllipsis, Qt::ElideRight, width);
}

}  // namespace

MultiLineElideLabel::MultiLineElideLabel(QWidget* parent) : QLabel(parent)
{
    QTextOption option = text_layout_.textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_layout_.setTextOption(option);
    text_layout_.setFont(font());
}

void MultiLineElideLabel::SetText(const QString& text)
{
    setText(QString());
    QString shown = text;
    shown.remove(kEscapedReturn, Qt::CaseSensitive);
    // The layout breaks lines at a line separator only, not at "\n".
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text_layout_.setText(shown);
    AdjustHeight();
}

QString MultiLineElideLabel::Text() const
{
    QString text = text_layout_.text();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void MultiLineElideLabel::SetMaxLineCount(int count)
{
    max_line_count_ = count;
}

bool MultiLineElideLabel::event(QEvent* event)
{
    switch (event->type()) {
        case QEvent::FontChange:
            text_layout_.setFont(font());
            AdjustHeight();
            break;
        case QEvent::Show:
            AdjustHeight();
            break;
        default:
            break;
    }
    return QLabel::event(event);
}

void MultiLineElideLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (max_line_count_ < 1) return;

    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int content_width = ContentWidth();
    // An elided line already fits; a fallback font measuring a little wider must not wrap
    // its end, with the "…", out of sight.
    QTextOption one_line;
    one_line.setWrapMode(QTextOption::NoWrap);
    if (max_line_count_ == 1) {
        painter.drawText(QRectF(contentsRect()), ElideToOneLine(metrics, text_layout_.text(), content_width),
                         one_line);
        return;
    }

    // All lines when they fit, else all but the last shown one, which gets the rest cut.
    const bool all_fit = line_count_ <= max_line_count_;
    const int full_lines = all_fit ? INT_MAX : max_line_count_ - 1;
    const QMargins margins = contentsMargins();
    int y = margins.top();
    int rest_start = 0;
    text_layout_.beginLayout();
    for (int placed = 0; placed < full_lines; ++placed) {
        QTextLine line = text_layout_.createLine();
        if (!line.isValid()) break;
        line.setLeadingIncluded(true);
        line.setLineWidth(content_width);
        line.setPosition(QPointF(margins.left(), y));
        // Lines advance by the font's line spacing, the figure the height is made of, so
        // a line drawn taller by a fallback font (CJK under a Latin font) is not cut off
        // at the bottom.
        y += metrics.lineSpacing();
        rest_start = line.textStart() + line.textLength();
    }
    text_layout_.endLayout();
    text_layout_.draw(&painter, QPointF(0, 0));
    if (all_fit) return;

    const QString rest = text_layout_.text().mid(rest_start);
    painter.drawText(QRectF(margins.left(), y, width(), metrics.lineSpacing()),
                     ElideToOneLine(metrics, rest, content_width), one_line);
}

void MultiLineElideLabel::AdjustHeight()
{
    const int line_width = ContentWidth();
    text_layout_.clearLayout();
    text_layout_.beginLayout();
    for (QTextLine line = text_layout_.createLine(); line.isValid(); line = text_layout_.createLine())
        line.setLineWidth(line_width);
    text_layout_.endLayout();
    line_count_ = text_layout_.lineCount();

    const QMargins margins = contentsMargins();
    setFixedHeight(margins.top() + margins.bottom() + QFontMetrics(font()).lineSpacing() * ShownLineCount());
    update();
}

int MultiLineElideLabel::ContentWidth() const
{
    const QMargins margins = contentsMargins();
    return std::max(0, width() - margins.left() - margins.right());
}

int MultiLineElideLabel::ShownLineCount() const
{
    return std::max(0, std::min(line_count_, max_line_count_));
}

}  // namespace orvane
