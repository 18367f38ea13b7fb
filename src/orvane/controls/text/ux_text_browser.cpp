#include "ux_text_browser.h"

#include "read_only_undo_p.h"

#include <orvane/controls/scroll/ux_scroll_bar.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/font_size_follower_p.h>

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontInfo>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace orvane {
namespace {

constexpr int kSourcePixelSize = 14;
// Added to the document height when the height follows the document.
constexpr int kHeightAllowance = 2;

}  // namespace

UxTextBrowser::UxTextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    scroll_bar_ = new UxScrollBar(Qt::Vertical, this);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_bar_->SetOriginalScrollBar(verticalScrollBar());
    document()->setDocumentMargin(0);
    source_font_.setPixelSize(kSourcePixelSize);
    ApplyAdjustedFont();
    AdjustLineHeight();
}

void UxTextBrowser::SetFont(const QFont& font)
{
    source_font_ = font;
    ApplyAdjustedFont();
    AdjustLineHeight();
}

void UxTextBrowser::SetFontSizeTypeChangeAware(bool aware)
{
    font_size_aware_ = aware;
    ApplyAdjustedFont();
    AdjustLineHeight();
    FollowFontSizeType(this, &UxTextBrowser::OnFontSizeTypeChanged, aware);
}

void UxTextBrowser::OnFontSizeTypeChanged()
{
    ApplyAdjustedFont();
    AdjustLineHeight();
}

void UxTextBrowser::SetIsParagragh(bool is_paragraph)
{
    is_paragraph_ = is_paragraph;
}

void UxTextBrowser::SetHeightAdaptive(bool on)
{
    // The size alone misses a text that keeps it (one line after an empty document), so
    // every text change adjusts too.
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    disconnect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this,
               &UxTextBrowser::OnAdjustHeight);
    disconnect(this, &QTextEdit::textChanged, this, &UxTextBrowser::OnAdjustHeight);
    if (!on) return;
    connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, &UxTextBrowser::OnAdjustHeight);
    connect(this, &QTextEdit::textChanged, this, &UxTextBrowser::OnAdjustHeight);
    OnAdjustHeight();
}

void UxTextBrowser::OnAdjustHeight()
{
    setFixedHeight(int(document()->size().height() + kHeightAllowance));
}

void UxTextBrowser::ApplyAdjustedFont()
{
    setFont(StyleManager::GetInstance()->GetAdjustedFont(source_font_, font_size_aware_));
}

void UxTextBrowser::AdjustLineHeight()
{
    // A font sized in points has no pixel size of its own: take the one it is shown at.
    int pixel_size = font().pixelSize();
    if (pixel_size <= 0) pixel_size = QFontInfo(font()).pixelSize();
    QTextCursor cursor = textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    format.setLineHeight(StyleManager::GetInstance()->GetLineHeight(pixel_size, is_paragraph_),
                         QTextBlockFormat::MinimumHeight);
    // Not something the user undoes: before any edit (a new edit's font), it is kept out
    // of the history.
    const bool unrecorded =
        isUndoRedoEnabled() && document()->availableUndoSteps() == 0 && document()->availableRedoSteps() == 0;
    if (unrecorded) setUndoRedoEnabled(false);
    cursor.setBlockFormat(format);
    if (unrecorded) setUndoRedoEnabled(true);
    setTextCursor(cursor);
}

void UxTextBrowser::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange) FollowReadOnly(this);
    QTextBrowser::changeEvent(event);
}

}  // namespace orvane
