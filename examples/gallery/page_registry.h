#pragma once

#include <QString>
#include <QVector>

class QWidget;

namespace gallery {

class GalleryPage;

// The gallery's pages, in the order of the sidebar. A new page is one source file under
// pages/ and one line in page_registry.cpp.
struct PageEntry {
    // Names the page's screenshots: "<id>-light.png", "<id>-dark.png".
    const char* id;
    // Translation key of the page's title.
    const char* title_key;
    GalleryPage* (*create)(const QString& title, QWidget* parent);
};

const QVector<PageEntry>& Pages();

}  // namespace gallery
