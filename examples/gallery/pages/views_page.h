#pragma once

#include "../gallery_page.h"

namespace gallery {

// Item views and the QR code, each shown through a small host subclass as an
// application would write one: a task list with a widget per row, icon tiles and tags
// in the three layouts of the scan view (one tile hovered), a QR code of a web address
// and one of a Chinese text, and a skinned tree whose delegate paints with the colours
// the host sheet gives the view (one row hovered, one selected).
class ViewsPage : public GalleryPage {
    Q_OBJECT
public:
    ViewsPage(const QString& title, QWidget* parent);

private:
    void AddWidgetList();
    void AddScanViews();
    void AddQrCodes();
    void AddTree();
};

}  // namespace gallery
