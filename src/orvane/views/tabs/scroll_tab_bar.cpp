#include "scroll_tab_bar_p.h"

#include "tab_bar_frame.h"

#include <QAbstractButton>

namespace orvane {
namespace {

constexpr int kScrollXMargin = 20;
constexpr int kScrollYMargin = 0;

}  // namespace

ScrollTabBar::ScrollTabBar(QWidget* parent)
    : ScrollContentWidget(LayoutHorizontal, parent), tab_bar_frame_(std::make_shared<TabBarFrame>(this))
{
    AddWidget(tab_bar_frame_.get());
    connect(tab_bar_frame_.get(), &TabBarFrame::sgnContentResize, this, &ScrollContentWidget::AdjustBgSize);
    SetScrollVisible(false);
}

ScrollTabBar::~ScrollTabBar()
{
    // Before the base class destroys the children, which would delete it a second time.
    tab_bar_frame_.reset();
}

TabBarFrame* ScrollTabBar::GetTabBarFrame()
{
    return tab_bar_frame_.get();
}

void ScrollTabBar::ScrollToTab(int index)
{
    ScrollToWidget(tab_bar_frame_->GetTab(index), kScrollXMargin, kScrollYMargin);
}

}  // namespace orvane
