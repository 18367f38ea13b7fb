#include "menu_item.h"

#include "click_route_p.h"
#include "menu.h"
#include "menu_tree_p.h"
#include "submenu_row_p.h"

#include <orvane/controls/labels/label.h>
#include <orvane/utils/widget_functions.h>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>

namespace orvane {
namespace {

constexpr QSize kFormSize(400, 45);
constexpr QSize kFormSpacerSize(191, 20);
constexpr int kRowHeight = 31;
constexpr QSize kLeftIconSize(16, 16);
constexpr QSize kRightIconSize(12, 12);

constexpr int kLeftMarginWithIcon = 12;
constexpr int kLeftMarginWithoutIcon = 16;
constexpr int kRightMarginWithShortcutOrIndicator = 12;
constexpr int kRightMarginBare = 24;
constexpr int kIconTextSpacing = 8;
constexpr int kTextShortcutSpacing = 20;

}  // namespace

struct MenuItem::Form {
    QHBoxLayout* horizontal_layout = nullptr;
    Label* left_icon_label = nullptr;
    QSpacerItem* icon_text_spacer = nullptr;
    Label* text_label = nullptr;
    QSpacerItem* text_shortcut_spacer = nullptr;
    QLabel* shotcut_label = nullptr;
    Label* right_icon_label = nullptr;

    void Build(QFrame* row)
    {
        if (row->objectName().isEmpty()) row->setObjectName(QStringLiteral("MenuItem"));
        row->resize(kFormSize);
        horizontal_layout = new QHBoxLayout(row);
        horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontal_layout->setSpacing(0);
        horizontal_layout->setContentsMargins(QMargins());

        left_icon_label = new Label(row);
        left_icon_label->setObjectName(QStringLiteral("left_icon_label_"));
        horizontal_layout->addWidget(left_icon_label);
        icon_text_spacer = new QSpacerItem(kFormSpacerSize.width(), kFormSpacerSize.height(),
                                           QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontal_layout->addItem(icon_text_spacer);
        text_label = new Label(row);
        text_label->setObjectName(QStringLiteral("text_label_"));
        horizontal_layout->addWidget(text_label);
        text_shortcut_spacer = new QSpacerItem(kFormSpacerSize.width(), kFormSpacerSize.height(),
                                               QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontal_layout->addItem(text_shortcut_spacer);
        shotcut_label = new QLabel(row);
        shotcut_label->setObjectName(QStringLiteral("shotcut_label_"));
        horizontal_layout->addWidget(shotcut_label);
        right_icon_label = new Label(row);
        right_icon_label->setObjectName(QStringLiteral("right_icon_label_"));
        horizontal_layout->addWidget(right_icon_label);
    }
};

MenuItem::MenuItem(QWidget* parent)
    : QFrame(parent), form_(std::make_unique<Form>()), click_route_(std::make_unique<ClickRoute>())
{
    form_->Build(this);
    setFixedHeight(kRowHeight);
    setContentsMargins(QMargins());
    SetLeftIconVisible(false);
    SetLeftIconSize(kLeftIconSize);
    SetRightIconVisible(false);
    SetRightIconSize(kRightIconSize);
    form_->text_label->SetText(QString());
    SetShotcut(QString());
}

MenuItem::~MenuItem() = default;

void MenuItem::SetText(const QString& text)
{
    form_->text_label->SetText(text);
}

void MenuItem::SetShotcut(const QString& text)
{
    form_->shotcut_label->setText(text);
    form_->shotcut_label->setVisible(!text.isEmpty());
    AdjustMarginsAndSpacings();
}

Label* MenuItem::GetLeftIcon()
{
    return form_->left_icon_label;
}

void MenuItem::SetLeftIconVisible(bool visible)
{
    form_->left_icon_label->setVisible(visible);
    AdjustMarginsAndSpacings();
}

void MenuItem::SetAttachedMenu(Menu* menu)
{
    attached_menu_ = menu;
    if (menu) {
        // Re-parenting drops the window type; the submenu must stay a tool window.
        menu->setParent(this);
        menu->setWindowFlags(menu->windowFlags() | Qt::Tool);
    }
    SetRightIconVisible(menu != nullptr);
}

Menu* MenuItem::GetAttachedMenu()
{
    return attached_menu_;
}

void MenuItem::SetCustomMarginsAndSpacings(bool custom)
{
    custom_margins_flag_ = custom;
}

bool MenuItem::eventFilter(QObject* watched, QEvent* event)
{
    switch (ReadRowHover(this, attached_menu_, watched, event, true)) {
        case RowHover::Entered:
            SetHover(true);
            ShowAttachedMenu();
            break;
        case RowHover::EnteredSubmenu:
            SetHover(true);
            break;
        case RowHover::Left:
            SetHover(false);
            break;
        case RowHover::Unchanged:
            break;
    }
    return false;
}

void MenuItem::enterEvent(QEvent* event)
{
    WatchFromFirstEnter(this, &watching_, event);
    QFrame::enterEvent(event);
}

void MenuItem::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<MenuItem> self(this);
    if (!attached_menu_)
        ClickRoute::Deliver(click_route_.get(), this, ItemEnumOf(this), [this] { emit clicked(); });
    if (self) QFrame::mouseReleaseEvent(event);
}

void MenuItem::AdjustMarginsAndSpacings()
{
    form_->horizontal_layout->invalidate();
    QMargins margins = contentsMargins();
    if (custom_margins_flag_) {
        margins = custom_margins_;
        form_->icon_text_spacer->changeSize(custom_spacing_, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    }
    margins.setLeft(form_->left_icon_label->isHidden() ? kLeftMarginWithoutIcon : kLeftMarginWithIcon);
    form_->icon_text_spacer->changeSize(kIconTextSpacing, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (!form_->shotcut_label->isHidden()) {
        margins.setRight(kRightMarginWithShortcutOrIndicator);
        form_->text_shortcut_spacer->changeSize(kTextShortcutSpacing, 0, QSizePolicy::Expanding,
                                                QSizePolicy::Minimum);
    } else {
        margins.setRight(form_->right_icon_label->isHidden() ? kRightMarginBare
                                                             : kRightMarginWithShortcutOrIndicator);
        form_->text_shortcut_spacer->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    }
    setContentsMargins(margins);
}

void MenuItem::SetHover(bool hover)
{
    setProperty("uHover", BoolToString(hover));
    Polish(this, false);
}

void MenuItem::SetLeftIconSize(const QSize& size)
{
    form_->left_icon_label->setFixedSize(size);
}

void MenuItem::SetRightIconSize(const QSize& size)
{
    form_->right_icon_label->setFixedSize(size);
}

void MenuItem::SetRightIconVisible(bool visible)
{
    form_->right_icon_label->setVisible(visible);
    AdjustMarginsAndSpacings();
}

void MenuItem::ShowAttachedMenu()
{
    Menu* menu = attached_menu_;
    if (!menu) return;
    // Right of the row, or left of it and upwards where the screen has no room.
    menu->PlaceBesideRow(QRect(mapToGlobal(QPoint()), size()));
    menu->show();
}

}  // namespace orvane
