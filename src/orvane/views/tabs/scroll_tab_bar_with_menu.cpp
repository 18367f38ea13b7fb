#include "scroll_tab_bar_with_menu.h"

#include "scroll_tab_bar_p.h"
#include "tab_bar_ext_menu_p.h"
#include "tab_bar_frame.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/windows/frames/border_button_frame.h>
#include <orvane/windows/popups/popup_owner_p.h>

#include <QAbstractButton>
#include <QCursor>
#include <QHBoxLayout>
#include <QSpacerItem>

#include <algorithm>

namespace orvane {
namespace {

const QSize kFormSize(400, 23);
constexpr int kSlotWidth = 52;  // the more-button's slot at the right end
const QSize kSpacerSize(0, 20);
constexpr int kWheelBaseStep = 1;  // 5 pixels a wheel notch
const QSize kMoreIconSize(18, 4);
constexpr int kMoreButtonRise = 2;  // the more-button stands this much above the slot

}  // namespace

ScrollTabBarWithMenu::ScrollTabBarWithMenu(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Form>())
{
    SetUpForm();
    setFrameShape(QFrame::NoFrame);
    connect(ui_->tab_bar->GetTabBarFrame(), &TabBarFrame::SignalTabClicked, this,
            &ScrollTabBarWithMenu::OnFocusTabChanged);
    ui_->tab_bar->SetBaseScrollStep(kWheelBaseStep);

    ext_menu_ = new TabBarExtMenu(this);
    ext_menu_->hide();
    // A menu of tabs the user can no longer see or reach goes with them.
    ClosePopupWithOwner(ext_menu_, this);
    connect(ext_menu_, &TabBarExtMenu::sgnMenuClicked, this, &ScrollTabBarWithMenu::OnMenuClicked);

    more_button_frame_ = new BorderButtonFrame(this);
    more_button_frame_->setFixedSize(ui_->wgt_space->size());
    more_button_frame_->raise();
    more_button_frame_->hide();
    more_button_frame_->GetButton()->SetIconSize(kMoreIconSize);
    connect(more_button_frame_->GetButton(), &QAbstractButton::clicked, this,
            &ScrollTabBarWithMenu::OnShowMenu);
}

ScrollTabBarWithMenu::~ScrollTabBarWithMenu() = default;

void ScrollTabBarWithMenu::SetUpForm()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ScrollTabBarWithMenu"));
    resize(kFormSize);
    ui_->layout = new QHBoxLayout(this);
    ui_->layout->setObjectName(QStringLiteral("layout_"));
    ui_->layout->setSpacing(0);
    ui_->layout->setContentsMargins(0, 0, 0, 0);

    ui_->tab_bar = new ScrollTabBar(this);
    ui_->tab_bar->setObjectName(QStringLiteral("tab_bar_"));
    ui_->tab_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui_->layout->addWidget(ui_->tab_bar);

    ui_->spacer = new QSpacerItem(kSpacerSize.width(), kSpacerSize.height(), QSizePolicy::Preferred,
                                  QSizePolicy::Minimum);
    ui_->layout->addItem(ui_->spacer);

    ui_->wgt_space = new QWidget(this);
    ui_->wgt_space->setObjectName(QStringLiteral("wgt_space_"));
    ui_->wgt_space->setMinimumSize(kSlotWidth, 0);
    ui_->wgt_space->setMaximumSize(kSlotWidth, QWIDGETSIZE_MAX);
    ui_->layout->addWidget(ui_->wgt_space);

    setWindowTitle(tr("Frame"));
}

void ScrollTabBarWithMenu::AddTab(const QString& text)
{
    ui_->tab_bar->GetTabBarFrame()->AddTab(text);
}

int ScrollTabBarWithMenu::GetCurrentTabIndex()
{
    return ui_->tab_bar->GetTabBarFrame()->GetCurrentTabIndex();
}

QAbstractButton* ScrollTabBarWithMenu::GetTab(int index)
{
    return ui_->tab_bar->GetTabBarFrame()->GetTab(index);
}

void ScrollTabBarWithMenu::SetCurrentTab(int index)
{
    ui_->tab_bar->GetTabBarFrame()->SetCurrentTab(index);
}

void ScrollTabBarWithMenu::UpdateTabLayout()
{
    const bool overflow = width() < ui_->tab_bar->GetTabBarFrame()->sizeHint().width();
    ui_->wgt_space->setVisible(overflow);
    // A limit, not a fixed width: the strip's minimum stays the scrolling part's own, so
    // a window that narrows afterwards narrows the strip too.
    ui_->tab_bar->setMaximumWidth(overflow ? width() - ui_->wgt_space->width() : width());
    // The slot's place is read after the layout has taken the new widths.
    ui_->layout->activate();
    const QRect slot = ui_->wgt_space->geometry();
    // The button's shadow falls on the tabs' side: to its left, and right to left (the
    // slot then at the left end) to its right, where the tabs are.
    const QMargins shadow = more_button_frame_->GetShadowWidths();
    const int shadow_width = std::max(shadow.left(), shadow.right());
    const bool mirrored = isRightToLeft();
    more_button_frame_->SetBorderMargin(
        QMargins(mirrored ? 0 : shadow_width, shadow.top(), mirrored ? shadow_width : 0, shadow.bottom()));
    const int body_width = more_button_frame_->width() - shadow_width;
    more_button_frame_->move(mirrored ? slot.right() + 1 - body_width : slot.x() - shadow_width,
                             slot.y() - kMoreButtonRise);
    more_button_frame_->setVisible(overflow);
}

void ScrollTabBarWithMenu::SetLayoutMargins(const QMargins& margins)
{
    ui_->tab_bar->GetTabBarFrame()->SetLayoutMargins(margins);
}

void ScrollTabBarWithMenu::SetLayoutSpacing(int spacing)
{
    ui_->tab_bar->GetTabBarFrame()->SetLayoutSpacing(spacing);
}

void ScrollTabBarWithMenu::OnFocusTabChanged(int tab_index)
{
    ui_->tab_bar->ScrollToTab(tab_index);
    emit SignalTabClicked(tab_index);
}

void ScrollTabBarWithMenu::OnShowMenu()
{
    TabBarFrame* frame = ui_->tab_bar->GetTabBarFrame();
    const int visible_width = ui_->tab_bar->width();
    const QList<QAbstractButton*> tabs = frame->GetButtons();
    ext_menu_->KeepRowsFor(tabs.size());
    for (QAbstractButton* tab : tabs) {
        const int left = tab->mapTo(ui_->tab_bar, QPoint(0, 0)).x();
        const int right = tab->mapTo(ui_->tab_bar, QPoint(tab->width(), 0)).x();
        const bool cut_off = left < 0 || right < 0 || left > visible_width || right > visible_width;
        // A tab the owner has hidden is not a choice.
        ext_menu_->ShowRow(frame->ButtonId(tab), tab->text(), cut_off && !tab->isHidden());
    }
    ext_menu_->move(QCursor::pos());
    ext_menu_->show();
}

void ScrollTabBarWithMenu::OnMenuClicked(int id)
{
    SetCurrentTab(id);
}

}  // namespace orvane
