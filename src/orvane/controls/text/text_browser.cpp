#include "text_browser.h"

#include "read_only_undo_p.h"

#include <orvane/controls/scroll/scroll_bar.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/text_limit_p.h>
#include <orvane/utils/window_press_p.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <limits>
#include <memory>

namespace orvane {
namespace {

const char kHasBorder[] = "has_border";
const char kNoBorder[] = "no_border";

// Web addresses: a scheme or "www" and any one character, a dotted host ending in 2 to 4
// letters, an optional port and an optional path. "." outside brackets matches any
// character, line breaks included.
const QRegularExpression& UrlPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("((http[s]{0,1}|ftp)://[a-zA-Z0-9\\.\\-]+\\.([a-zA-Z]{2,4})(:\\d+)?"
                       "(/[a-zA-Z0-9\\.\\-~!@#$%^&*+?:_/=<>]*)?)|"
                       "(www.[a-zA-Z0-9\\.\\-]+\\.([a-zA-Z]{2,4})(:\\d+)?"
                       "(/[a-zA-Z0-9\\.\\-~!@#$%^&*+?:_/=<>]*)?)"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// `text` as HTML that shows every character of it: markup characters escaped, and
// white space (an address may hold one after "www") kept as it is.
QString AsHtml(const QString& text)
{
    return QStringLiteral("<span style=\"white-space: pre-wrap;\">%1</span>").arg(text.toHtmlEscaped());
}

bool ReadsTrue(const QWidget* widget, const char* name)
{
    return widget->property(name).toBool();
}

// The width the document's text takes when no line is wrapped, measured on a copy so that
// the document shown keeps its layout.
qreal UnwrappedIdealWidth(const QTextDocument* document)
{
    const std::unique_ptr<QTextDocument> copy(document->clone());
    copy->setTextWidth(-1);
    return copy->idealWidth();
}

}  // namespace

TextBrowser::TextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    scroll_bar_ = new ScrollBar(this);
    setFrameShape(QFrame::NoFrame);
    setOpenExternalLinks(false);
    setOpenLinks(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_bar_->SetOriginalScrollBar(verticalScrollBar());
    connect(this, &QTextEdit::textChanged, this, &TextBrowser::OnTextChanged);
    qApp->installEventFilter(this);
}

void TextBrowser::keyPressEvent(QKeyEvent* event)
{
    // A paste is weighed against the limit where its data goes in, insertFromMimeData(),
    // which may take it otherwise than as text (files handed to the host).
    const LimitFit fit = event->matches(QKeySequence::Paste)
                             ? LimitFit::Fits
                             : FitUnderLimit(this, qMax(0, max_length_), event);
    DeliverUnderLimit(this, fit, event,
                      [this](QEvent* key) { QTextBrowser::keyPressEvent(static_cast<QKeyEvent*>(key)); });
}

void TextBrowser::inputMethodEvent(QInputMethodEvent* event)
{
    DeliverUnderLimit(this, FitUnderLimit(this, qMax(0, max_length_), event), event, [this](QEvent* input) {
        QTextBrowser::inputMethodEvent(static_cast<QInputMethodEvent*>(input));
    });
}

void TextBrowser::insertFromMimeData(const QMimeData* source)
{
    switch (FitUnderLimit(this, qMax(0, max_length_), std::numeric_limits<int>::max())) {
        case LimitFit::NothingFits:
            return;
        default:
            InOneEdit(this, [this, source]() { QTextBrowser::insertFromMimeData(source); });
            return;
    }
}

void TextBrowser::SetText(const QString& text)
{
    clear();
    // All pieces go in as one edit, so the paragraph is laid out once and the text changes
    // once. Only what fits under the limit is inserted, and nothing after a plain piece
    // that did not fit whole; an address is inserted whole and cut at the end with the
    // rest, as the length limit cuts any text.
    const int limit = qMax(0, max_length_);
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    const QList<QPair<QString, bool>> pieces = GetSplitTextLinkList(text);
    for (const QPair<QString, bool>& piece : pieces) {
        const int room = limit - cursor.position();
        if (room <= 0) break;
        if (piece.second) {
            cursor.insertHtml(AsHtml(piece.first));
            continue;
        }
        const int fitting = CharactersWithin(piece.first, room);
        cursor.insertText(piece.first.left(fitting));
        if (fitting < piece.first.size()) break;
    }
    CutTextToLength(document(), limit);
    cursor.endEditBlock();
}

QList<QPair<QString, bool>> TextBrowser::GetSplitTextLinkList(const QString& text)
{
    QList<QPair<QString, bool>> pieces;
    int rest = 0;  // start of the text not yet split
    QRegularExpressionMatchIterator matches = UrlPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const int start = match.capturedStart();
        if (start > rest) pieces.append({text.mid(rest, start - rest), false});
        pieces.append({match.captured(), true});
        rest = match.capturedEnd();
    }
    pieces.append({text.mid(rest), false});
    return pieces;
}

void TextBrowser::SetMaxLength(int max_length)
{
    max_length_ = max_length;
}

void TextBrowser::SetBorderStyle(BorderStyle border_style)
{
    border_style_ = border_style;
    SetStateProperty(this, "uType", QString::fromLatin1(border_style_ == HasBorder ? kHasBorder : kNoBorder));
}

void TextBrowser::SetAutoAdjustHeight(bool on)
{
    auto_height_ = on;
    FollowDocumentSize(&TextBrowser::OnAdjustHeight, on);
    if (on) OnAdjustHeight();
}

void TextBrowser::SetAutoAdjustWidth(bool on)
{
    auto_width_ = on;
    FollowDocumentSize(&TextBrowser::OnAdjustWidth, on);
    if (on) OnAdjustWidth();
}

void TextBrowser::FollowDocumentSize(void (TextBrowser::*adjust)(), bool on)
{
    // The size alone misses a text that keeps it (one line after an empty document), so
    // every text change adjusts too; the size still brings new widths and fonts.
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    if (on)
        connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, adjust,
                Qt::UniqueConnection);
    else
        disconnect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, adjust);
}

void TextBrowser::OnAdjustHeight()
{
    setFixedHeight(int(document()->size().height()));
    emit SignalAdjustHeightFinished();
}

void TextBrowser::OnAdjustWidth()
{
    // Measured at the browser's own width, the text would wrap to it, and each adjustment
    // would narrow the next one. Rounded up: a pixel less wraps the widest line.
    setFixedWidth(qCeil(UnwrappedIdealWidth(document())));
}

void TextBrowser::SetFixedLineHeight(int height)
{
    QTextBlockFormat format;
    format.setLineHeight(height, QTextBlockFormat::FixedHeight);
    textCursor().setBlockFormat(format);
}

void TextBrowser::SetScrollBarHorizontalOffset(int offset)
{
    scroll_bar_->SetHorizontalOffset(offset);
}

ScrollBar* TextBrowser::GetVerticalScrollBar()
{
    return scroll_bar_;
}

bool TextBrowser::IsEmpty()
{
    return EndPosition(document()) == 0;
}

void TextBrowser::OnTextChanged()
{
    // A limit below 0 leaves no room at all, as 0 does. The cut changes the text once
    // more; that nested call finds nothing left to cut. It belongs to the edit that went
    // past the limit, so that one undo gives back the text from before that edit.
    CutTextToLength(document(), qMax(0, max_length_),
                    isUndoRedoEnabled() ? CutUndo::JoinLastEdit : CutUndo::OwnStep);
    SetStateProperty(this, "uIsEmpty", IsEmpty(), StateWrite::WhenChanged);
    // The width first: the height depends on it.
    if (auto_width_) OnAdjustWidth();
    if (auto_height_) OnAdjustHeight();
}

void TextBrowser::SetFocus(bool on)
{
    if (ReadsTrue(this, "uFocus") == on) return;
    QPointer<TextBrowser> alive(this);
    if (on) {
        setFocus(Qt::OtherFocusReason);
        emit SignalFocusIn();
    } else {
        clearFocus();
        QTextCursor cursor = textCursor();
        cursor.setPosition(0);
        setTextCursor(cursor);
        emit SignalFocusOut();
    }
    // A slot may have deleted the browser.
    if (!alive) return;
    SetStateProperty(this, "uFocus", on);
}

void TextBrowser::SetHover(bool on)
{
    if (ReadsTrue(this, "uHover") == on || ReadsTrue(this, "uFocus")) return;
    SetStateProperty(this, "uHover", on);
}

bool TextBrowser::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (IsPressOnAnyWindow(watched, event) && isVisible()) {
                QPointer<TextBrowser> alive(this);
                QPointer<QObject> receiver(watched);
                SetFocus(testAttribute(Qt::WA_UnderMouse));
                // A slot of the focus signals deleted the window that got this press: Qt
                // would deliver it there next.
                if (!receiver) return true;
                // A slot of the focus signals may have deleted the browser.
                if (!alive) return false;
            }
            break;
        default:
            break;
    }
    return QTextBrowser::eventFilter(watched, event);
}

void TextBrowser::enterEvent(QEvent* event)
{
    SetHover(ShownHover(this, true));
    QTextBrowser::enterEvent(event);
}

void TextBrowser::leaveEvent(QEvent* event)
{
    SetHover(false);
    QTextBrowser::leaveEvent(event);
}

void TextBrowser::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        SetStateProperty(this, "uEnabled", isEnabled(), StateWrite::WhenChanged);
        // Disabled, it is hovered by nobody, focused or not.
        if (isEnabled())
            SetHover(underMouse());
        else
            SetStateProperty(this, "uHover", false, StateWrite::WhenChanged);
    }
    if (event->type() == QEvent::ReadOnlyChange) FollowReadOnly(this);
    QTextBrowser::changeEvent(event);
}

}  // namespace orvane
