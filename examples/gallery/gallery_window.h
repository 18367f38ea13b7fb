#pragma once

#include <orvane/windows/windows/ux_window.h>

#include <QPointer>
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
// A page is made when it is first shown, so that a change of look restyles only the
// pages a user has visited, not every widget of every page. When the language or the
// font-size type changes, the pages made so far are dropped and the one on show is made
// again, in the same place, so that all its texts and sizes follow; the others are made
// again when next shown. The window keeps the application font at the body text size of
// the current font-size type. Object names for the host sheets: "side_bar_" (the panel
// round the page list, whose lower left corner follows the window's rounded body),
// "page_list_", "page_stack_".
class GalleryWindow : public orvane::UxWindow {
    Q_OBJECT
public:
    GalleryWindow();

    // Sizes the window to fit inside the available geometry of its screen, shadow
    // included, keeping at most its initial size, and centres it there.
    void FitToScreen();

    LookBar* GetLookBar() const { return look_bar_; }
    int PageCount() const;
    // Shows the page at `index`, making it if it is not made yet, and returns it.
    GalleryPage* ShowPage(int index);
    // Resizes the window to show the whole of the current page and the whole page list
    // without scrolling, but never below its initial size.
    void FitCurrentPage();
    // The area of the pages, in the window's coordinates.
    QRect PageArea() const;

private:
    void ApplyFontSize();
    // Shows the page of the list's row `index`, making it first if need be.
    void ShowRow(int index);
    // Drops every page made so far and makes the one on show again.
    void RebuildPages();
    void RebuildTexts();

    LookBar* look_bar_ = nullptr;
    QListWidget* page_list_ = nullptr;
    QStackedWidget* page_stack_ = nullptr;
    // One entry a page, in the order of the list; null until the page is first shown.
    QVector<QPointer<GalleryPage>> pages_;
};

}  // namespace gallery
