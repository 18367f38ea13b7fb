#pragma once

#include "../gallery_page.h"

namespace gallery {

// Tab bars: the themed bar with and without icons, the fixed-colour bar left-aligned and
// centred with a disabled tab, the scrolling strip with its more-button, the tab frame
// with pages, and the plain tab widget.
class TabsPage : public GalleryPage {
    Q_OBJECT
public:
    TabsPage(const QString& title, QWidget* parent);

private:
    void AddThemedBars();
    void AddFixedColourBars();
    void AddScrollingStrips();
};

}  // namespace gallery
