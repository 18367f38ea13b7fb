/*
 * Builds a menu row out of four labels in one horizontal layout and turns pointer events into a
 * hover style, an opened submenu or a click signal. Hover is read in the event filter and drives
 * both the style property and the opening of the submenu. Opening takes two steps: the submenu is
 * shown with painting off, then placed from a zero timer once the event loop runs again. A release
 * goes through the click route only while no submenu is attached. Selection and attachment share
 * the right icon, which a single method shows or hides.
 */
#include "ux_menu_item.h"

#include "click_route_p.h"
#include "submenu_row_p.h"
#include "ux_menu.h"

#include <orvane/controls/labels/ux_label.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/font_size_follower_p.h>
#include <orvane/utils/pixel_font_p.h>
#include <orvane/utils/screen_placement_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/widget_functions.h>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTimer>

namespace orvane {
namespace {

constexpr QSize kFormSize(400, 45);
constexpr QMargins kRowMargins(8, 8, 8, 8);
constexpr int kBaseSpacing = 8;
constexpr QSize kNormalIconSize(16, 16);
constexpr QSize kSmallIconSize(14, 14);
constexpr int kNormalTextPixelSize = 14;
constexpr int kSmallTextPixelSize = 13;
constexpr int kShortcutPixelSize = 12;
constexpr QSize kRightIconSize(12, 12);

// Scales the base value afresh on each call instead of the layout's present spacing, so that
// repeated font-size changes do not add up.
int AdjustedSpacing()
{
    return StyleManager::GetInstance()->GetElementAdjustedValue(kBaseSpacing, StyleManager::FontSizeCurrent);
}

}  // namespace

// Holds plain pointers: the row owns the layout and labels as their Qt parent, and destroying the
// form deletes none of them.
struct UxMenuItem::Form {
    QHBoxLayout* horizontal_layout = nullptr;
    UxLabel* left_icon_label = nullptr;
    UxLabel* text_label = nullptr;
    UxLabel* shotcut_label = nullptr;
    UxLabel* right_icon_label = nullptr;

    void Build(QFrame* row)
    {
        if (row->objectName().isEmpty()) row->setObjectName(QStringLiteral("UxMenuItem"));
        row->resize(kFormSize);
        horizontal_layout = new QHBoxLayout(row);
        horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
        left_icon_label = AddLabel(row, QStringLiteral("left_icon_label_"));
        text_label = AddLabel(row, QStringLiteral("text_label_"));
        // The text takes the spare width, which keeps the shortcut and the right icon at the row's
        // right end.
        text_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        text_label->setText(QStringLiteral("menu text"));
        shotcut_label = AddLabel(row, QStringLiteral("shotcut_label_"));
        shotcut_label->setText(QStringLiteral("ctrl+c"));
        right_icon_label = AddLabel(row, QStringLiteral("right_icon_label_"));
    }

    // Appends to the layout, so the order of the calls in Build() is the order of the labels from
    // left to right. The layout must exist before the first call.
    UxLabel* AddLabel(QFrame* row, const QString& name)
    {
        auto* label = new UxLabel(row);
        label->setObjectName(name);
        horizontal_layout->addWidget(label);
        return label;
    }
};

UxMenuItem::UxMenuItem(QWidget* parent)
    : QFrame(parent), form_(std::make_unique<Form>()), click_route_(std::make_unique<ClickRoute>())
{
    // Comes first, as all the later steps use the layout and labels it creates.
    form_->Build(this);
    form_->horizontal_layout->setContentsMargins(kRowMargins);
    form_->left_icon_label->SetIconSize(kNormalIconSize);
    form_->text_label->SetFont(PixelFont(kNormalTextPixelSize));
    form_->left_icon_label->hide();
    form_->shotcut_label->hide();
    form_->right_icon_label->hide();
    form_->right_icon_label->SetIconSize(kRightIconSize);
    form_->shotcut_label->SetFont(PixelFont(kShortcutPixelSize));
    for (UxLabel* label :
         {form_->left_icon_label, form_->text_label, form_->shotcut_label, form_->right_icon_label})
        label->SetFontSizeTypeChangeAware(true);
    form_->horizontal_layout->setSpacing(AdjustedSpacing());
    FollowFontSizeType(this, &UxMenuItem::OnFontSizeTypeChanged, true);
    // Sets the colour property at once; the connection below only reports later changes, and being
    // queued it does so from the event loop.
    OnColorTypesChanged();
    connect(StyleManager::GetInstance(), &StyleManager::SignalColorTypesChanged, this,
            &UxMenuItem::OnColorTypesChanged, Qt::QueuedConnection);
}

// Defined here, where Form is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
UxMenuItem::~UxMenuItem() = default;

void UxMenuItem::SetId(int id)
{
    id_ = id;
}

int UxMenuItem::GetId() const
{
    return id_;
}

void UxMenuItem::SetText(const QString& text)
{
    // Brings the label back if a caller has hidden it through GetTextLabel().
    form_->text_label->show();
    form_->text_label->setText(text);
}

void UxMenuItem::SetShotcut(const QString& text)
{
    // A hidden label takes no room in the layout, so a row without a shortcut leaves no gap.
    form_->shotcut_label->setVisible(!text.isEmpty());
    form_->shotcut_label->setText(text);
}

void UxMenuItem::SetLeftIconPath(const QString& path)
{
    form_->left_icon_label->setVisible(!path.isEmpty());
    form_->left_icon_label->SetIconPath(path);
}

void UxMenuItem::SetSizeType(SizeType size_type)
{
    size_type_ = size_type;
    // Only the left icon and the text change: SizeSmall gives a 14 x 14 icon and 13-pixel text,
    // while the shortcut stays at 12 pixels and the right icon at 12 x 12.
    switch (size_type) {
        case SizeNormal:
            form_->left_icon_label->SetIconSize(kNormalIconSize);
            form_->text_label->SetFont(PixelFont(kNormalTextPixelSize));
            break;
        case SizeSmall:
            form_->left_icon_label->SetIconSize(kSmallIconSize);
            form_->text_label->SetFont(PixelFont(kSmallTextPixelSize));
            break;
    }
}

void UxMenuItem::SetSelected(bool selected)
{
    selected_ = selected;
    UpdateRightIconVisible();
    SetStateProperty(this, "uType", QStringLiteral("selected"));
}

void UxMenuItem::SetAttachedMenu(UxMenu* menu)
{
    // Held in a QPointer, which turns null when the menu is destroyed. Passing null detaches the
    // menu: releases are reported as clicks again, and the right icon stays only if the row is
    // selected.
    attached_menu_ = menu;
    UpdateRightIconVisible();
    SetStateProperty(this, "uType", QStringLiteral("attached_menu"));
}

UxMenu* UxMenuItem::GetAttachedMenu() const
{
    return attached_menu_;
}

UxLabel* UxMenuItem::GetLeftIconLabel() const
{
    return form_->left_icon_label;
}

UxLabel* UxMenuItem::GetTextLabel() const
{
    return form_->text_label;
}

UxLabel* UxMenuItem::GetRightIconLabel() const
{
    return form_->right_icon_label;
}

bool UxMenuItem::eventFilter(QObject* watched, QEvent* event)
{
    switch (ReadRowHover(this, attached_menu_, watched, event, isEnabled())) {
        case RowHover::Entered:
            UpdateHoverStyle(true);
            ShowAttachedMenu();
            break;
        // The row keeps its hover style while the pointer is in the submenu. Showing the menu
        // again here would only start another placement.
        case RowHover::EnteredSubmenu:
            UpdateHoverStyle(true);
            break;
        case RowHover::Left:
            UpdateHoverStyle(false);
            break;
        case RowHover::Unchanged:
            break;
    }
    // The filter only observes: every event goes on to its receiver.
    return false;
}

void UxMenuItem::enterEvent(QEvent* event)
{
    WatchFromFirstEnter(this, &watching_, event);
    QFrame::enterEvent(event);
}

void UxMenuItem::mouseReleaseEvent(QMouseEvent* event)
{
    // A slot of SignalItemClicked() may delete this row, so the base class is called only if the
    // row is still there.
    QPointer<UxMenuItem> self(this);
    if (!attached_menu_)
        ClickRoute::Deliver(click_route_.get(), this, id_, [this] { emit SignalItemClicked(); });
    if (self) QFrame::mouseReleaseEvent(event);
}

void UxMenuItem::changeEvent(QEvent* event)
{
    // Qt also sends this event when an ancestor is enabled or disabled, so the property follows
    // the effective state.
    if (event->type() == QEvent::EnabledChange) SetStateProperty(this, "uEnabled", isEnabled());
    QFrame::changeEvent(event);
}

void UxMenuItem::OnFontSizeTypeChanged()
{
    form_->horizontal_layout->setSpacing(AdjustedSpacing());
}

void UxMenuItem::OnColorTypesChanged()
{
    SetNeutralColorTypeProperty(this);
}

void UxMenuItem::UpdateHoverStyle(bool hover)
{
    // The row alone: its submenu, a child of the row, keeps its own state.
    setProperty("uHover", BoolToString(hover));
    // A changed property does not by itself make Qt evaluate the style sheet's property selectors
    // again.
    Polish(this, false);
}

void UxMenuItem::UpdateRightIconVisible()
{
    // Either reason is enough: deselecting a row that has a submenu leaves the icon visible.
    form_->right_icon_label->setVisible(selected_ || attached_menu_);
}

void UxMenuItem::ShowAttachedMenu()
{
    UxMenu* menu = attached_menu_;
    if (!menu) return;
    // Shown first, so that it has its size, and placed once it is laid out.
    menu->setUpdatesEnabled(false);
    // Painting is off by now, so the menu is not drawn at its old position. PlaceAttachedMenu()
    // has to turn it on again.
    menu->show();
    // With the row as context, the call is dropped if the row is destroyed before the timer fires.
    QTimer::singleShot(0, this, &UxMenuItem::PlaceAttachedMenu);
}

void UxMenuItem::PlaceAttachedMenu()
{
    // Read again, since the menu may have been destroyed or detached between the timer's start and
    // this call.
    UxMenu* menu = attached_menu_;
    if (!menu) return;
    // Must precede the reading of size() below, which has to fit the menu's present content.
    SettleLayouts(menu);
    const QPoint corner = mapToGlobal(QPoint(width(), 0));
    const QMargins shadow = menu->GetShadowMargins();
    const QSize size = menu->size();
    // To the right with the body's top level with the row's top; else to the left, and
    // upwards with the body's bottom level with the row's bottom.
    const QPoint start(corner.x(), corner.y() - shadow.top());
    // For a row of 200 x 30 at global (500, 300) and a menu of 220 x 320 with a shadow of 10 on
    // each side, the corner is (700, 300) and the start (700, 290), which puts the body's top at
    // 300. The flipped position is (280, 20): the menu's right edge meets the row's left edge at
    // 500, and the body's bottom is at 20 + 320 - 10 = 330, the row's bottom.
    const QPoint flipped(corner.x() - width() - size.width(),
                         corner.y() + shadow.bottom() + height() - size.height());
    menu->move(PlaceOnScreen(corner, start, flipped, size, shadow).pos);
    menu->setUpdatesEnabled(true);
}

}  // namespace orvane
