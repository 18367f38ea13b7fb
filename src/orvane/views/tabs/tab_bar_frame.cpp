/*
 * Builds a row of checkable tabs in an exclusive button group and keeps an indicator line under
 * the checked one. A toggle runs from the group to OnTabToggled, which slides the line and then
 * hands the signal to EmissionHold. Layout changes take another path: event() refits the frame's
 * width, and eventFilter puts the line back under the checked tab. Group ids double as tab
 * indexes, so index lookups go straight to the group.
 */
#include "tab_bar_frame.h"

#include "held_tab_p.h"
#include "tab_line_animation_p.h"

#include <orvane/controls/buttons/button.h>

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace orvane {
namespace {

const QSize kFormSize(405, 37);
constexpr int kDefaultTabSpacing = 24;
constexpr int kLineHeight = 2;
constexpr int kLineGap = 6;  // between a tab's bottom and the line
const QSize kBottomSpace(20, 8);
const QSize kTrailingSpace(20, 20);
// Holds only during construction: SetTabHCenterAlignment(false) then shrinks the spacer to 0 by 0.
const QSize kLeadingSpaceAsBuilt(0, 20);

}  // namespace

TabBarFrame::TabBarFrame(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Form>())
{
    SetUpForm();
    setFrameShape(QFrame::NoFrame);
    SetTabHCenterAlignment(false);

    button_group_ = new QButtonGroup(this);
    button_group_->setExclusive(true);

    // The line belongs to no layout, so only UpdateLineGeometry places it. It is raised because it
    // must be drawn over the row.
    line_frame_ = new QFrame(this);
    line_frame_->setObjectName(QStringLiteral("line_frame_"));
    line_frame_->raise();
    line_frame_->show();
    line_animation_ = NewTabLineAnimation(line_frame_);

    connect(button_group_, &QButtonGroup::idToggled, this, &TabBarFrame::OnTabToggled);
}

TabBarFrame::~TabBarFrame() = default;

void TabBarFrame::SetUpForm()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("TabBarFrame"));
    resize(kFormSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui_->layout = new QVBoxLayout(this);
    ui_->layout->setObjectName(QStringLiteral("layout_"));
    ui_->layout->setSpacing(0);
    ui_->layout->setContentsMargins(0, 0, 0, 0);

    ui_->horizontal_layout = new QHBoxLayout();
    ui_->horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_->horizontal_layout->setSpacing(0);
    ui_->leading_spacer = new QSpacerItem(kLeadingSpaceAsBuilt.width(), kLeadingSpaceAsBuilt.height(),
                                          QSizePolicy::Preferred, QSizePolicy::Minimum);
    ui_->horizontal_layout->addItem(ui_->leading_spacer);

    ui_->widget = new QWidget(this);
    ui_->widget->setObjectName(QStringLiteral("widget"));
    ui_->widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui_->tab_bar_content_layout = new QHBoxLayout(ui_->widget);
    ui_->tab_bar_content_layout->setObjectName(QStringLiteral("tab_bar_content_layout_"));
    ui_->tab_bar_content_layout->setSpacing(kDefaultTabSpacing);
    ui_->tab_bar_content_layout->setContentsMargins(0, 0, 0, 0);
    ui_->horizontal_layout->addWidget(ui_->widget);
    // The tabs move with the row: the line follows either.
    ui_->widget->installEventFilter(this);

    ui_->trailing_spacer = new QSpacerItem(kTrailingSpace.width(), kTrailingSpace.height(),
                                           QSizePolicy::Fixed, QSizePolicy::Minimum);
    ui_->horizontal_layout->addItem(ui_->trailing_spacer);
    ui_->layout->addLayout(ui_->horizontal_layout);

    ui_->bottom_spacer = new QSpacerItem(kBottomSpace.width(), kBottomSpace.height(), QSizePolicy::Minimum,
                                         QSizePolicy::Fixed);
    ui_->layout->addItem(ui_->bottom_spacer);

    setWindowTitle(tr("Frame"));
}

void TabBarFrame::AddTab(const QString& text)
{
    auto* tab = new HeldTab<Button>(this, this);
    tab->setCheckable(true);
    // Checked before it joins the group, so the first tab brings no signal.
    if (tab_count_ == 0) tab->setChecked(true);
    tab->SetText(text);
    // The id is the count before the increment, which gives 0, 1, 2 in the order of adding. The
    // group takes over an already checked tab as its checked button, so the line has a target from
    // the first tab on.
    button_group_->addButton(tab, tab_count_++);
    ui_->tab_bar_content_layout->addWidget(tab, 0);
    tab->installEventFilter(this);
    FitWidthToContent();
}

// Takes the width from sizeHint(), not width(), because adjustSize() cannot get past a width fixed
// earlier. With no margins, tabs 60 and 80 wide and a spacing of 24, the row is 164 and the frame
// 184 with the trailing space.
void TabBarFrame::FitWidthToContent()
{
    ui_->widget->adjustSize();
    adjustSize();
    fitted_width_ = sizeHint().width();
    setFixedWidth(fitted_width_);
}

void TabBarFrame::SetCurrentTab(int index)
{
    // SignalTabClicked goes out once setChecked() is done with the tab.
    const EmissionHold hold(this);
    // Checking the tab that is already checked toggles nothing, so neither a slide nor a signal
    // follows.
    if (QAbstractButton* tab = button_group_->button(index)) tab->setChecked(true);
}

int TabBarFrame::GetCurrentTabIndex()
{
    return button_group_->checkedId();
}

QAbstractButton* TabBarFrame::GetTab(int index) const
{
    return button_group_->button(index);
}

int TabBarFrame::ButtonId(QAbstractButton* button) const
{
    return button ? button_group_->id(button) : -1;
}

QList<QAbstractButton*> TabBarFrame::GetButtons()
{
    return button_group_->buttons();
}

void TabBarFrame::SetTabVisible(int index, bool visible)
{
    // The width is not yet fitted on return: the layout request this causes reaches event() later.
    // Hiding the checked tab does not check another.
    if (QAbstractButton* tab = button_group_->button(index)) tab->setVisible(visible);
}

void TabBarFrame::SetTabHCenterAlignment(bool center)
{
    ui_->leading_spacer->changeSize(0, 0, center ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                                    QSizePolicy::Fixed);
    // A spacer does not tell its layout about changeSize(); without this the layout would go on
    // using the cached sizes.
    ui_->horizontal_layout->invalidate();
}

void TabBarFrame::SetLayoutMargins(const QMargins& margins)
{
    ui_->tab_bar_content_layout->setContentsMargins(margins);
    // Keeps the frame exactly as wide as its content.
    if (tab_count_ > 0) FitWidthToContent();
}

void TabBarFrame::SetLayoutSpacing(int spacing)
{
    ui_->tab_bar_content_layout->setSpacing(spacing);
    // Before the first tab there is nothing to fit; AddTab will then measure with this spacing.
    if (tab_count_ > 0) FitWidthToContent();
}

void TabBarFrame::OnTabToggled(int tab_index, bool checked)
{
    // A change from tab 0 to tab 2 arrives twice, as (0, false) and (2, true); only the second
    // goes on.
    if (!checked) return;
    UpdateLineGeometry(true);
    // Kept last, because a slot may delete the frame and no member may be touched after that.
    EmissionHold::Emit(this, this, [this, tab_index] { emit SignalTabClicked(tab_index); });
}

// Maps the tab's corner from the row into the frame, whose child the line is. A checked tab at
// (84, 0), 80 wide and 27 high, gives a line at (84, 33) of 80 by 2, which ends flush with the
// 8-pixel bottom strip (27 to 34). Without a checked tab the line stays where it is.
void TabBarFrame::UpdateLineGeometry(bool animated)
{
    QAbstractButton* checked = button_group_->checkedButton();
    if (!checked) return;
    const QPoint origin = checked->mapTo(this, QPoint(0, 0));
    const QRect target(origin.x(), origin.y() + checked->height() + kLineGap, checked->width(), kLineHeight);
    MoveTabLine(line_frame_, line_animation_, target, animated);
}

// Comparing with the last fit, not with the current width, is what spares the host's width: fitted
// at 184 and set to 300 by the host, the frame stays at 300 until the hint becomes, say, 200. It
// also keeps a refit from setting off another one.
bool TabBarFrame::event(QEvent* event)
{
    const bool handled = QFrame::event(event);
    // The layout has taken the tabs' new sizes (a font, a text, a tab shown or hidden):
    // the frame stays exactly as wide as they are. A width the host gave the frame since
    // stands as long as the tabs keep theirs.
    if (event->type() == QEvent::LayoutRequest && tab_count_ > 0 && sizeHint().width() != fitted_width_)
        FitWidthToContent();
    return handled;
}

// A tab's position is relative to the row, so a shift of the row sends the tab no Move event;
// hence both are watched. Placing the line without animation also ends a slide under way, whose
// target would be out of date.
bool TabBarFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == ui_->widget || watched == button_group_->checkedButton())
                UpdateLineGeometry(false);
            break;
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}

void TabBarFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    emit sgnContentResize();
}

void TabBarFrame::showEvent(QShowEvent* event)
{
    // Not animated, so that the frame does not appear with its line in motion.
    UpdateLineGeometry(false);
    QFrame::showEvent(event);
}

}  // namespace orvane
