#include "ux_menu.h"

#include "click_route_p.h"
#include "menu_escape_p.h"
#include "menu_tree_p.h"
#include "ux_menu_item.h"
#include "ux_menu_separator.h"

#include <orvane/controls/scroll/ux_scroll_bar.h>
#include <orvane/utils/screen_placement_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/window_press_p.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane {
namespace {

constexpr QMargins kRowsMargins(8, 0, 8, 0);
constexpr QMargins kBodyMargins(0, 8, 0, 8);

QLayout* RowsLayout(QScrollArea* area)
{
    return area->widget()->layout();
}

}  // namespace

UxMenu::UxMenu(QWidget* parent) : UxWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setMouseTracking(true);
    SetSizeAdaptive(true);
    SetTitleVisible(false);

    scroll_area_ = new QScrollArea();
    scroll_area_->setFrameShape(QFrame::NoFrame);
    scroll_area_->setObjectName(QStringLiteral("scroll_area_"));
    scroll_area_->setStyleSheet(QStringLiteral("#scroll_area_{background: transparent;}"));
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* content = new QFrame();
    content->setObjectName(QStringLiteral("scroll_area_content"));
    content->setStyleSheet(QStringLiteral("#scroll_area_content{background: transparent;}"));
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(kRowsMargins);
    rows->setSpacing(0);
    rows->setSizeConstraint(QLayout::SetFixedSize);
    scroll_area_->setWidget(content);

    scroll_bar_ = new UxScrollBar(Qt::Vertical, scroll_area_);
    scroll_bar_->SetOriginalScrollBar(scroll_area_->verticalScrollBar());

    QFrame* body = GetContentFrame();
    body->setObjectName(QStringLiteral("content_frame_"));
    auto* body_layout = new QVBoxLayout(body);
    body_layout->setContentsMargins(kBodyMargins);
    body_layout->addWidget(scroll_area_);

    qApp->installEventFilter(this);
}

void UxMenu::AddItem(UxMenuItem* item)
{
    if (!item) return;
    RowsLayout(scroll_area_)->addWidget(item);
    ConnectRow(item);
    if (item->GetAttachedMenu()) {
        // The submenu's rows, as they are now, report here too.
        for (UxMenuItem* row : MenuParts<UxMenuItem>(item)) ConnectRow(row);
    }
    FitToContentWidth(item);
}

void UxMenu::AddSeparator(UxMenuSeparator* separator)
{
    if (!separator) return;
    RowsLayout(scroll_area_)->addWidget(separator);
    FitToContentWidth(separator);
}

void UxMenu::Show(const QPoint& p)
{
    // Shown first, so that it has its size, and placed once it is laid out.
    setUpdatesEnabled(false);
    show();
    QTimer::singleShot(0, this, [this, p] { PlaceAt(p); });
}

void UxMenu::SetContentWidth(int width)
{
    content_width_ = width;
    row_widths_stale_ = false;
    UpdateItemsWidth();
}

void UxMenu::SetContentMaxHeight(int height)
{
    content_max_height_ = height;
}

void UxMenu::SetContentMargins(const QMargins& margins)
{
    RowsLayout(scroll_area_)->setContentsMargins(margins.left(), 0, margins.right(), 0);
    row_widths_stale_ = true;
    if (QLayout* body_layout = GetContentFrame()->layout())
        body_layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
}

void UxMenu::SetItemSpacing(int spacing)
{
    RowsLayout(scroll_area_)->setSpacing(spacing);
}

void UxMenu::SetItemEnabled(int id, bool enabled)
{
    auto matches = [id](UxMenuItem* row) { return row->GetId() == id; };
    if (UxMenuItem* row = FirstMenuPart<UxMenuItem>(this, matches)) row->setEnabled(enabled);
}

void UxMenu::SetItemSelected(int id, bool selected)
{
    auto matches = [id](UxMenuItem* row) { return row->GetId() == id; };
    if (UxMenuItem* row = FirstMenuPart<UxMenuItem>(this, matches)) row->SetSelected(selected);
}

void UxMenu::SetItemText(int id, const QString& text)
{
    auto matches = [id](UxMenuItem* row) { return row->GetId() == id; };
    if (UxMenuItem* row = FirstMenuPart<UxMenuItem>(this, matches)) row->SetText(text);
}

void UxMenu::SetItemVisible(int id, bool visible)
{
    auto matches = [id](UxMenuItem* row) { return row->GetId() == id; };
    if (UxMenuItem* row = FirstMenuPart<UxMenuItem>(this, matches)) row->setVisible(visible);
}

void UxMenu::SetSeparatorVisible(int id, bool visible)
{
    auto matches = [id](UxMenuSeparator* separator) { return separator->GetId() == id; };
    if (UxMenuSeparator* separator = FirstMenuPart<UxMenuSeparator>(this, matches))
        separator->setVisible(visible);
}

bool UxMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (IsPressOnAnyWindow(watched, event) && isVisible() &&
                !IsParentItemOrThisOrAttachedMenusUnderMouse())
                hide();
            break;
        case QEvent::ApplicationDeactivate:
            hide();
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            // Escape counts wherever it goes, and is taken so that the window under the
            // menu does not act on it too.
            if (IsEscapeForVisibleMenu(this, event)) {
                if (event->type() == QEvent::KeyPress) HideMenuTree();
                return true;
            }
            break;
        case QEvent::Resize:
            // The filter runs from the window's constructor on, before the area exists.
            if (scroll_area_ && watched == scroll_area_->widget()) UpdateContentSize();
            break;
        case QEvent::Show:
            if (scroll_area_ && watched == this) UpdateContentSize();
            break;
        default:
            break;
    }
    return false;
}

void UxMenu::HideMenuTree()
{
    // The whole menu hides, from the one the user opened down to its open submenus, as
    // on an outside press: nothing is reported.
    UxMenu* root = RootMenuOf<UxMenuItem>(this);
    for (UxMenu* submenu : MenuParts<UxMenu>(root)) submenu->hide();
    root->hide();
}

void UxMenu::OnMenuItemClickedInternal()
{
    auto* row = qobject_cast<UxMenuItem*>(sender());
    if (!row) return;
    row->click_route_->TakeTurn(this);
    ReactToClick(row->GetId(), row);
}

void UxMenu::ConnectRow(UxMenuItem* row)
{
    connect(row, &UxMenuItem::SignalItemClicked, this, &UxMenu::OnMenuItemClickedInternal);
    // Reached only once a slot has deleted the row: there is no row left to name.
    row->click_route_->Join(this, [this](int id) { ReactToClick(id, nullptr); });
}

void UxMenu::ReactToClick(int id, UxMenuItem* item)
{
    const QPointer<UxMenuItem> row(item);
    QPointer<UxMenu> self(this);
    hide();
    emit SignalItemClicked(id);
    if (self && row) emit SignalItemChanged(row);
}

void UxMenu::UpdateContentSize()
{
    QSize size = scroll_area_->widget()->size();
    if (content_max_height_ > 0 && content_max_height_ < size.height()) size.setHeight(content_max_height_);
    if (screen_max_height_ > 0 && screen_max_height_ < size.height()) size.setHeight(screen_max_height_);
    scroll_area_->setFixedSize(size);
}

void UxMenu::FitHeightToScreen(const QPoint& anchor)
{
    screen_max_height_ = 0;
    UpdateContentSize();
    SettleLayouts(this);
    const QRect available = AvailableGeometryAt(anchor);
    const QMargins shadow = GetShadowMargins();
    const int excess = height() - shadow.top() - shadow.bottom() - available.height();
    if (available.isEmpty() || excess <= 0) return;
    screen_max_height_ = scroll_area_->height() - excess;
    UpdateContentSize();
    SettleLayouts(this);
}

int UxMenu::RowWidth() const
{
    const QMargins margins = RowsLayout(scroll_area_)->contentsMargins();
    return content_width_ - margins.left() - margins.right();
}

void UxMenu::UpdateItemsWidth()
{
    const int width = RowWidth();
    if (width < 0) return;
    QLayout* rows = RowsLayout(scroll_area_);
    for (int i = 0; i < rows->count(); ++i) {
        if (QWidget* widget = rows->itemAt(i)->widget()) widget->setFixedWidth(width);
    }
}

void UxMenu::FitToContentWidth(QWidget* widget)
{
    // The others have their width already, unless the margins changed since.
    if (row_widths_stale_) {
        row_widths_stale_ = false;
        UpdateItemsWidth();
        return;
    }
    const int width = RowWidth();
    if (width >= 0) widget->setFixedWidth(width);
}

bool UxMenu::IsParentItemOrThisOrAttachedMenusUnderMouse()
{
    auto* row = qobject_cast<UxMenuItem*>(parentWidget());
    if (row && row->testAttribute(Qt::WA_UnderMouse)) return true;
    if (testAttribute(Qt::WA_UnderMouse)) return true;
    for (UxMenu* submenu : MenuParts<UxMenu>(this)) {
        if (submenu->testAttribute(Qt::WA_UnderMouse)) return true;
    }
    return false;
}

void UxMenu::PlaceAt(const QPoint& p)
{
    FitHeightToScreen(p);
    const QMargins shadow = GetShadowMargins();
    const QSize size = this->size();
    // The body's top-left corner on p; flipped, its bottom or right edge.
    const QPoint start(p.x() - shadow.left(), p.y() - shadow.top());
    const QPoint flipped(p.x() + shadow.right() - size.width(), p.y() + shadow.bottom() - size.height());
    move(PlaceOnScreen(p, start, flipped, size, shadow).pos);
    setUpdatesEnabled(true);
}

}  // namespace orvane
