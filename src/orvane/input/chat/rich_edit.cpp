// Construction, destruction, the parts made on first use, and the editor's own events.
#include <orvane/input/chat/rich_edit.h>

#include "rich_edit_p.h"

#include <orvane/input/chat/reply_text_object.h>
#include <orvane/views/viewer/image_viewer.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QTextOption>

namespace orvane {
namespace {

const char kStartMarker[] = "start";
const char kCopyText[] = "Copy";
const char kItemEnumProperty[] = "uItemEnum";

}  // namespace

void RegisterRichEditMetaTypes()
{
    static const int id =
        qRegisterMetaType<QList<pair_string_string_type>>("QList<orvane::pair_string_string_type>");
    Q_UNUSED(id)
}

RichEdit::RichEdit(QWidget* parent)
    : TextBrowser(parent), reply_object_(new ReplyTextObject(this)), start_marker_(kStartMarker)
{
    RegisterRichEditMetaTypes();
    setReadOnly(false);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    SetBorderStyle(NoBorder);
    SetScrollBarHorizontalOffset(0);
    document()->documentLayout()->registerHandler(RichEditReplyObject, reply_object_);

    // The menu and the image viewer are made on first use (GetMenu, GetImageViewer).
    connect(this, &QTextBrowser::anchorClicked, this, &RichEdit::OnAnchorClicked);
    connect(this, &QTextEdit::textChanged, this, &RichEdit::OnTextChanged);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichEdit::OnCursorPositionChanged);
    connect(this, &QTextEdit::selectionChanged, this, &RichEdit::OnSelectionChanged);
    connect(this, &QWidget::customContextMenuRequested, this, &RichEdit::OnCustomContextMenuRequested);
}

RichEdit::~RichEdit()
{
    // The viewer may be the source of the event being handled (a nested loop in it).
    if (image_viewer_) image_viewer_->deleteLater();
}

ImageViewer* RichEdit::GetImageViewer()
{
    if (!image_viewer_) {
        image_viewer_ = new ImageViewer(nullptr);
        // A window without parent must not outlive the application object: past the
        // event loop no later deletion would run.
        connect(qApp, &QCoreApplication::aboutToQuit, image_viewer_.data(), &QObject::deleteLater);
    }
    return image_viewer_;
}

Menu* RichEdit::GetMenu()
{
    if (!menu_) {
        menu_ = new Menu(this);
        auto* item = new MenuItem(menu_);
        item->setProperty(kItemEnumProperty, rich_edit::kMenuItemCopy);
        item->SetText(QString::fromLatin1(kCopyText));
        menu_->AddItem(item);
        connect(menu_, &Menu::MenuItemClicked, this, &RichEdit::OnMenuItemClicked);
    }
    return menu_;
}

void RichEdit::SetMaxWidth(int max_width)
{
    max_width_ = max_width;
}

void RichEdit::SetReplayCanJumped(bool can_jump)
{
    replay_can_jumped_ = can_jump;
}

void RichEdit::SetSimplifyFunctions(bool simplify)
{
    simplify_functions_ = simplify;
}

void RichEdit::resizeEvent(QResizeEvent* event)
{
    // Before the layout runs again, so that the reply rows span the new width.
    if (event->size().width() != event->oldSize().width()) reply_object_->SetWidth(event->size().width());
    TextBrowser::resizeEvent(event);
}

void RichEdit::changeEvent(QEvent* event)
{
    TextBrowser::changeEvent(event);
    if (event->type() == QEvent::FontChange && isReadOnly()) {
        reply_object_->SetFont(font());
        UpdateEditWidth();
    }
}

}  // namespace orvane
