/*
 * Lays out a row of tabs above a separate strip that holds the indicator line. An exclusive button
 * group decides which tab is checked and reports changes to OnTabToggled, which slides the line
 * and then passes the signal to EmissionHold. When the checked tab moves or is resized,
 * eventFilter places the line again at once. The bar never fixes its own width, and
 * SetFontSizeTypeChangeAware has to be called before the tabs it is meant for are added.
 */
#include "ux_tab_bar.h"

#include "held_tab_p.h"
#include "tab_line_animation_p.h"

#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/utils/font_size_follower_p.h>

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane {
namespace {

const QSize kFormSize(405, 37);
constexpr int kLineHeight = 3;
// A stretch factor, not pixels: the row has none, so spare height goes to the strip and the tabs
// keep their own height.
constexpr int kLineStripStretch = 3;
constexpr int kTopMargin = 9;
constexpr int kDefaultSpacing = 6;  // between the tabs, and between the row and the line
constexpr int kTabSpacing = 6;      // between a tab's icon and text

}  // namespace

UxTabBar::UxTabBar(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Form>())
{
    SetUpForm();
    // These values replace the zeros that SetUpForm has just set, so they must come after it.
    ui_->layout->setContentsMargins(0, kTopMargin, 0, 0);
    ui_->tab_container_layout->setSpacing(kDefaultSpacing);
    ui_->layout->setSpacing(kDefaultSpacing);

    button_group_ = new QButtonGroup(this);
    button_group_->setExclusive(true);

    // A child of the strip but in no layout: UpdateLineGeometry alone sets its position and width,
    // and the fixed height is read back there.
    line_ = new QFrame(ui_->line_container);
    line_->setObjectName(QStringLiteral("line_"));
    line_->setFixedHeight(kLineHeight);
    line_->show();
    line_animation_ = NewTabLineAnimation(line_);

    connect(button_group_, &QButtonGroup::idToggled, this, &UxTabBar::OnTabToggled);
}

UxTabBar::~UxTabBar() = default;

void UxTabBar::SetUpForm()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("UxTabBar"));
    resize(kFormSize);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setStyleSheet(QString());
    ui_->layout = new QVBoxLayout(this);
    ui_->layout->setObjectName(QStringLiteral("layout_"));
    ui_->layout->setSpacing(0);
    ui_->layout->setContentsMargins(0, 0, 0, 0);

    ui_->tab_container = new QFrame(this);
    ui_->tab_container->setObjectName(QStringLiteral("tab_container_"));
    ui_->tab_container->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui_->tab_container_layout = new QHBoxLayout(ui_->tab_container);
    ui_->tab_container_layout->setObjectName(QStringLiteral("tab_container_layout_"));
    ui_->tab_container_layout->setSpacing(0);
    ui_->tab_container_layout->setContentsMargins(0, 0, 0, 0);
    ui_->layout->addWidget(ui_->tab_container);

    ui_->line_container = new QFrame(this);
    ui_->line_container->setObjectName(QStringLiteral("line_container_"));
    QSizePolicy strip_policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    strip_policy.setVerticalStretch(kLineStripStretch);
    ui_->line_container->setSizePolicy(strip_policy);
    // The strip has no layout to give it a size, so without this minimum it could be squeezed to
    // nothing and hide the line.
    ui_->line_container->setMinimumSize(0, kLineHeight);
    ui_->line_container->setFrameShape(QFrame::NoFrame);
    ui_->line_container->setFrameShadow(QFrame::Raised);
    ui_->layout->addWidget(ui_->line_container);

    setWindowTitle(tr("Frame"));
}

void UxTabBar::AddTab(const TabInfo& info)
{
    auto* tab = new HeldTab<UxIconTextButton>(this, this);
    tab->setCheckable(true);
    tab->SetFontSizeTypeChangeAware(font_size_aware_);
    tab->SetFont(info.font);
    tab->SetText(info.text);
    // Without a path, info.icon_size is ignored.
    if (!info.icon_path.isEmpty()) {
        tab->SetIconVisible(true);
        tab->SetIconSize(info.icon_size);
        tab->SetIconPath(info.icon_path);
    } else {
        tab->SetIconVisible(false);
    }
    tab->SetMargins(QMargins(0, 0, 0, 0));
    tab->SetSpacing(kTabSpacing);
    // Checked before it joins the group, so the first tab brings no signal.
    if (tab_count_ == 0) tab->setChecked(true);
    // The id is the count before the increment below, so ids run 0, 1, 2. A first tab that is
    // already checked becomes the group's checked button here.
    button_group_->addButton(tab, tab_count_);
    ui_->tab_container_layout->addWidget(tab);
    // The layout places the tab later, not inside addWidget(), so even its first placement passes
    // through eventFilter and brings the line along.
    tab->installEventFilter(this);
    ++tab_count_;
}

void UxTabBar::SetCurrentTabIndex(int index)
{
    // SignalCurrentTabIndexChanged goes out once setChecked() is done with the tab.
    const EmissionHold hold(this);
    if (QAbstractButton* tab = button_group_->button(index)) tab->setChecked(true);
}

void UxTabBar::SetSpacingBetweenTabs(int spacing)
{
    // The line needs no update here: if the relayout moves the checked tab, eventFilter follows.
    ui_->tab_container_layout->setSpacing(spacing);
}

void UxTabBar::SetSpacingBetweenTabsAndLine(int spacing)
{
    // Only the strip shifts, and the line goes with it as its child.
    ui_->layout->setSpacing(spacing);
}

// Has two separate effects: the flag is stored for AddTab to copy into new tabs, while the call
// registers the bar's own slot, whose body is empty.
void UxTabBar::SetFontSizeTypeChangeAware(bool aware)
{
    font_size_aware_ = aware;
    FollowFontSizeType(this, &UxTabBar::OnFontSizeTypeChanged, aware);
}

int UxTabBar::GetCurrentTabIndex() const
{
    return button_group_->checkedId();
}

void UxTabBar::OnTabToggled(int tab_index, bool checked)
{
    // The tab losing its check is reported as well and stops here, so a change from 0 to 2 signals
    // only 2.
    if (!checked) return;
    UpdateLineGeometry(true);
    EmissionHold::Emit(this, this, [this, tab_index] { emit SignalCurrentTabIndexChanged(tab_index); });
}

void UxTabBar::OnFontSizeTypeChanged() {}

// Takes x in the bar's coordinates and uses it in the strip's; the two agree because the outer
// layout has no left margin. A checked tab at x 70, 50 wide, gives the line (70, 0, 50, 3). A left
// margin would shift the line by its width.
void UxTabBar::UpdateLineGeometry(bool animated)
{
    QAbstractButton* checked = button_group_->checkedButton();
    if (!checked) return;
    const int x = checked->mapTo(this, QPoint(0, 0)).x();
    MoveTabLine(line_, line_animation_, QRect(x, 0, checked->width(), line_->height()), animated);
}

bool UxTabBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // The row itself need not be watched: without side margins it stays at x 0 in the bar,
            // so only the tab's own moves count.
            if (watched == button_group_->checkedButton()) UpdateLineGeometry(false);
            break;
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}

// The zero timer fires from the event loop after the show has been handled. With the bar as its
// context, it is dropped if the bar is deleted first.
void UxTabBar::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Once the layout has placed the tabs.
    QTimer::singleShot(0, this, [this] { UpdateLineGeometry(false); });
}

}  // namespace orvane
