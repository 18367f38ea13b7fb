#pragma once

#include "../gallery_page.h"

namespace gallery {

// The sort-filter list: a sorted list of people with avatars, status icons and a
// trailing action icon that changes under the mouse and on the selected row (one row
// shown hovered, one selected), and the same rows behind a filter.
class SortFilterListPage : public GalleryPage {
    Q_OBJECT
public:
    SortFilterListPage(const QString& title, QWidget* parent);

private:
    void AddSortedList();
    void AddFilteredList();
};

}  // namespace gallery
