#pragma once

#include <orvane/controls/scroll/scroll_content_widget.h>

#include <memory>

namespace orvane {

class TabBarFrame;

// The scrolling part of ScrollTabBarWithMenu: one TabBarFrame in a horizontal scroll
// container whose content follows the frame's width. No scroll bar is ever shown; the
// strip scrolls by the wheel and by ScrollToTab.
class ScrollTabBar : public ScrollContentWidget {
    Q_OBJECT
public:
    explicit ScrollTabBar(QWidget* parent);
    ~ScrollTabBar() override;

    TabBarFrame* GetTabBarFrame();
    // Scrolls the tab of that index into view with 20 pixels to spare at the sides.
    void ScrollToTab(int index);

private:
    std::shared_ptr<TabBarFrame> tab_bar_frame_;
};

}  // namespace orvane
