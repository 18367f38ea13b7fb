#pragma once

#include "../gallery_page.h"

#include <QPointer>

namespace orvane {
class ScrollTabBarWithMenu;
class TabFrame;
}  // namespace orvane

namespace gallery {

// Tab bars: the themed bar with and without icons, the fixed-colour bar left-aligned and
// centred with a disabled tab, the scrolling strip with its more-button, the tab frame
// with pages, and the plain tab widget.
//
// The scrolling strips lay themselves out only when asked: the page asks each time one
// is shown, when its layout has given it its final width.
class TabsPage : public GalleryPage {
    Q_OBJECT
public:
    TabsPage(const QString& title, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddThemedBars();
    void AddFixedColourBars();
    void AddScrollingStrips();

    QPointer<orvane::ScrollTabBarWithMenu> strip_;
    QPointer<orvane::TabFrame> frame_;
};

}  // namespace gallery
