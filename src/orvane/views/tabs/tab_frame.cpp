/*
 * Ties a strip of tabs to a stack of pages purely by index: AddTab adds one to each, and no other
 * link is kept. A newly checked tab comes from the strip to OnButtonClicked, which switches the
 * page and then emits TabButtonClick. The first tab sends no signal, but the stack makes its first
 * page current by itself, so both start at 0. The stack has no member of its own; Pages() reads it
 * back from the content frame.
 */
#include "tab_frame.h"

#include "scroll_tab_bar_with_menu.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orvane {
namespace {

const QSize kFormSize(400, 300);
constexpr int kLayoutSpacing = 9;
constexpr int kTabBarLeftMargin = 12;
constexpr int kTabBarHeight = 32;

// The cast is unchecked: it relies on the constructor having given this frame a QStackedLayout, so
// no other layout may be installed on it.
QStackedLayout* Pages(QFrame* content_frame)
{
    return static_cast<QStackedLayout*>(content_frame->layout());
}

}  // namespace

TabFrame::TabFrame(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Form>())
{
    SetUpForm();
    // Passing the frame as parent installs the stack as its layout, which Pages() needs, and makes
    // the frame its owner.
    auto* pages = new QStackedLayout(ui_->tab_content_frame);
    pages->setContentsMargins(0, 0, 0, 0);
    connect(ui_->menu_tab_bar, &ScrollTabBarWithMenu::SignalTabClicked, this, &TabFrame::OnButtonClicked);
}

TabFrame::~TabFrame() = default;

void TabFrame::SetUpForm()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("TabFrame"));
    resize(kFormSize);
    ui_->vertical_layout = new QVBoxLayout(this);
    ui_->vertical_layout->setObjectName(QStringLiteral("verticalLayout"));
    ui_->vertical_layout->setSpacing(kLayoutSpacing);
    ui_->vertical_layout->setContentsMargins(0, 0, 0, 0);

    ui_->horizontal_layout_3 = new QHBoxLayout();
    ui_->horizontal_layout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    ui_->horizontal_layout_3->setContentsMargins(kTabBarLeftMargin, 0, 0, 0);
    ui_->menu_tab_bar = new ScrollTabBarWithMenu(this);
    ui_->menu_tab_bar->setObjectName(QStringLiteral("menu_tab_bar_"));
    ui_->menu_tab_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Equal minimum and maximum heights pin the height and leave the width free. SetTabHeight
    // later replaces both.
    ui_->menu_tab_bar->setMinimumSize(0, kTabBarHeight);
    ui_->menu_tab_bar->setMaximumSize(QWIDGETSIZE_MAX, kTabBarHeight);
    ui_->menu_tab_bar->setFrameShape(QFrame::NoFrame);
    ui_->menu_tab_bar->setFrameShadow(QFrame::Raised);
    ui_->horizontal_layout_3->addWidget(ui_->menu_tab_bar);
    ui_->vertical_layout->addLayout(ui_->horizontal_layout_3);

    ui_->tab_content_frame = new QFrame(this);
    ui_->tab_content_frame->setObjectName(QStringLiteral("tab_content_frame_"));
    ui_->tab_content_frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    ui_->tab_content_frame->setFrameShape(QFrame::NoFrame);
    ui_->tab_content_frame->setFrameShadow(QFrame::Raised);
    ui_->vertical_layout->addWidget(ui_->tab_content_frame);

    setWindowTitle(tr("Frame"));
}

void TabFrame::AddTab(QWidget* page, const QString& unused, const QString& text)
{
    Q_UNUSED(unused)
    ui_->menu_tab_bar->AddTab(text);
    // The stack reparents the page to the content frame, which from then on deletes it along with
    // itself.
    Pages(ui_->tab_content_frame)->addWidget(page);
}

void TabFrame::AddTab(const QString& text, QWidget* page)
{
    AddTab(page, QString(), text);
}

int TabFrame::GetCurrentTabId()
{
    // Asks the stack, not the strip, so after RemoveAllTab this is -1 even though a tab is still
    // checked.
    return Pages(ui_->tab_content_frame)->currentIndex();
}

int TabFrame::TabCount()
{
    return Pages(ui_->tab_content_frame)->count();
}

void TabFrame::SetCurrentTab(int index)
{
    // Goes through the strip so that tab and page change together: the page follows by the same
    // signal as for a click, and TabButtonClick is emitted too.
    ui_->menu_tab_bar->SetCurrentTab(index);
}

void TabFrame::RemoveAllTab()
{
    QStackedLayout* pages = Pages(ui_->tab_content_frame);
    // Takes index 0 each time, since a removal moves the remaining pages down by one.
    while (pages->count() > 0) {
        QWidget* page = pages->widget(0);
        pages->removeWidget(page);
        // Out of the stack, but still the frame's child: keep it out of sight.
        page->hide();
    }
}

void TabFrame::UpdateTabLayout()
{
    ui_->menu_tab_bar->UpdateTabLayout();
}

void TabFrame::SetTabBarMargin(int left, int top, int right, int bottom)
{
    ui_->horizontal_layout_3->setContentsMargins(left, top, right, bottom);
}

void TabFrame::SetTabHeight(int height)
{
    ui_->menu_tab_bar->setFixedHeight(height);
}

void TabFrame::OnButtonClicked(int button_id)
{
    // The page is switched before the signal, so a slot already finds the new page current. An
    // index without a page leaves the stack as it is. The emission comes last because a slot may
    // delete the frame.
    Pages(ui_->tab_content_frame)->setCurrentIndex(button_id);
    emit TabButtonClick(button_id);
}

}  // namespace orvane
