#pragma once

#include <orvane/windows/windows/ux_window.h>

#include <QVector>

class QListWidget;
class QStackedWidget;

namespace gallery {

class GalleryPage;
class LookBar;

// The gallery's main window, a themed title-bar window: the gallery's title and the
// look switches in the title bar, the list of pages on the left of the content and the
// current page beside it.
//
// The pages are made again, in the same place, whenever the language or the font-size
// type changes, so that all their texts and sizes follow. The window keeps the
// application font at the body text size of the current font-size type. Object names
// for the host sheets: "side_bar_" (the panel round the page list, whose lower left
// corner follows the window's rounded body), "page_list_", "page_stack_".
class GalleryWindow : public orvane::UxWindow {
    Q_OBJECT
public:
    GalleryWindow();

    // Sizes the window to fit inside the available geometry of its screen, shadow
    // included, keeping at most its initial size, and centres it there.
    void FitToScreen();

    LookBar* GetLookBar() const { return look_bar_; }
    int PageCount() const;
    // Shows the page at `index` and returns it.
    GalleryPage* ShowPage(int index);
    // Resizes the window to show the whole of the current page without scrolling, but
    // never below its initial size.
    void FitCurrentPage();
    // The area of the pages, in the window's coordinates.
    QRect PageArea() const;

private:
    void ApplyFontSize();
    void BuildPages();
    void RebuildTexts();

    LookBar* look_bar_ = nullptr;
    QListWidget* page_list_ = nullptr;
    QStackedWidget* page_stack_ = nullptr;
    QVector<GalleryPage*> pages_;
};

}  // namespace gallery
