// Press, release, double-click and move; the reply row under a point, links and menu.
#include <orvane/input/chat/rich_edit.h>

#include "rich_edit_editing_p.h"
#include "rich_edit_p.h"

#include <orvane/controls/scroll/scroll_bar.h>
#include <orvane/input/chat/reply_text_object.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/views/viewer/image_viewer.h>
#include <orvane/windows/menus/menu.h>

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>

namespace orvane {
namespace rich_edit {

ImageHit FindImageAt(const QTextEdit* edit, const QPoint& point)
{
    ImageHit hit;
    hit.cursor = edit->cursorForPosition(point);
    if (edit->cursorRect(hit.cursor).x() < point.x() && !hit.cursor.atBlockEnd()) {
        hit.cursor.movePosition(QTextCursor::Right);
        hit.moved = true;
    }
    const int position = hit.cursor.position();
    if (position <= 0) return hit;
    const QTextCharFormat before = CharacterFormat(edit->document(), position - 1);
    if (!before.isImageFormat()) return hit;
    // The picture stands left of the cursor, on the line's bottom.
    const QTextImageFormat image = before.toImageFormat();
    const QRect caret = edit->cursorRect(hit.cursor);
    const int width = int(image.width());
    const int height = int(image.height());
    const QRect box(caret.left() - width, caret.bottom() + 1 - height, width, height);
    hit.hit = box.contains(point);
    if (hit.hit) hit.image = image;
    return hit;
}

}  // namespace rich_edit

namespace {

const QString kWebPrefix = QStringLiteral("www.");
const QString kWebScheme = QStringLiteral("http://");

// Links come from message content that a peer wrote: only these schemes reach the
// desktop's handler. Any other (local files, shares, handlers that other programs
// registered, mentions without scheme) is the host's to open, from anchorClicked().
bool IsOpenableScheme(const QString& scheme)
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("ftp"), QStringLiteral("mailto")};
    return schemes.contains(scheme, Qt::CaseInsensitive);
}

// What a clicked link opens in the desktop's handler: a link of an openable scheme as it
// is, a "www." address as http; nothing for any other.
QUrl GetOpenableUrl(const QUrl& link)
{
    // "www.host:8080" would read as scheme "www.host", so the prefix is tested on the text.
    const QString text = link.toString();
    if (text.startsWith(kWebPrefix, Qt::CaseInsensitive)) {
        const QUrl web(kWebScheme + text);
        return web.isValid() && !web.host().isEmpty() ? web : QUrl();
    }
    return IsOpenableScheme(link.scheme()) ? link : QUrl();
}

}  // namespace

void RichEdit::mousePressEvent(QMouseEvent* event)
{
    if (!isReadOnly()) {
        rich_edit::ImageHit hit = rich_edit::FindImageAt(this, event->pos());
        if (hit.hit) {
            // Selected, the picture can be dragged: the press lies inside the selection.
            hit.cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
            setTextCursor(hit.cursor);
        }
    }
    TextBrowser::mousePressEvent(event);
}

void RichEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    const rich_edit::ImageHit hit = rich_edit::FindImageAt(this, event->pos());
    if (hit.moved) setTextCursor(hit.cursor);
    // A pipe or device named like a picture would block the viewer that reads it.
    if (hit.hit && !rich_edit::IsSpecialFile(hit.image.name())) {
        ImageViewer* viewer = GetImageViewer();
        viewer->SetImagePath(hit.image.name());
        viewer->show();
    }
    TextBrowser::mouseDoubleClickEvent(event);
}

void RichEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!simplify_functions_ && (!isReadOnly() || replay_can_jumped_)) {
        const QTextCharFormat format = cursorForPosition(event->pos()).charFormat();
        const int line = format.objectType() == RichEditReplyObject
                             ? GetReplyHoverLineNumber(event->pos(), format)
                             : ReplyTextObject::kNoHoverLine;
        // Re-polishing per move would cost a style pass for nothing.
        if (line != reply_object_->GetHoverLine()) {
            reply_object_->SetHoverLine(line);
            Polish(this, true);
            viewport()->update();
        }
    }
    TextBrowser::mouseMoveEvent(event);
}

void RichEdit::mouseReleaseEvent(QMouseEvent* event)
{
    const QTextCharFormat format = cursorForPosition(event->pos()).charFormat();
    if (format.objectType() == RichEditReplyObject) {
        const int line = GetReplyHoverLineNumber(event->pos(), format);
        if (line != ReplyTextObject::kNoHoverLine) {
            QPointer<RichEdit> alive(this);
            emit SignalReplyClicked(ReplyTextObject::GetRows(format).at(line).first);
            // A slot may have deleted the editor.
            if (!alive) return;
        }
    }
    TextBrowser::mouseReleaseEvent(event);
}

int RichEdit::GetReplyHoverLineNumber(const QPoint& pos, const QTextCharFormat& format)
{
    double offset = 0;
    if (!isReadOnly()) {
        const ScrollBar* bar = GetVerticalScrollBar();
        if (bar->pageStep() == 0) return ReplyTextObject::kNoHoverLine;
        offset = (bar->value() * height()) / double(bar->pageStep());
    }
    if (pos.x() < 0 || pos.x() >= width() || pos.y() < 0) return ReplyTextObject::kNoHoverLine;
    const int line = int((pos.y() + offset) / reply_object_->GetLineHeight());
    return line < ReplyTextObject::GetRows(format).size() ? line : ReplyTextObject::kNoHoverLine;
}

void RichEdit::OnAnchorClicked(QUrl link)
{
    // The host hears of every clicked anchor through anchorClicked() itself.
    const QUrl url = GetOpenableUrl(link);
    if (url.isValid()) QDesktopServices::openUrl(url);
}

void RichEdit::OnCustomContextMenuRequested(QPoint pos)
{
    Q_UNUSED(pos)  // the menu opens at the pointer
    if (toPlainText().isEmpty()) return;
    // A press on the menu takes the focus away, and with it the editor's selection.
    menu_selection_ = textCursor();
    Menu* menu = GetMenu();
    menu->move(QCursor::pos());
    menu->show();
}

void RichEdit::OnMenuItemClicked(int item_enum)
{
    if (item_enum != rich_edit::kMenuItemCopy || !menu_selection_.hasSelection()) return;
    QGuiApplication::clipboard()->setMimeData(rich_edit::CreateCopyMimeData(menu_selection_));
}

}  // namespace orvane
