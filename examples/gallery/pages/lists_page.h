#pragma once

#include "../gallery_page.h"

namespace gallery {

// The painted lists: a skinned list with SVG icons on both sides, coloured by the host
// sheet (one row current, one shown hovered), a disabled copy, and a themed list whose
// rows carry their colours and icons in item data (normal, hovered, selected and
// disabled rows).
class ListsPage : public GalleryPage {
    Q_OBJECT
public:
    ListsPage(const QString& title, QWidget* parent);

private:
    void AddSkinnedLists();
    void AddThemedList();
};

}  // namespace gallery
