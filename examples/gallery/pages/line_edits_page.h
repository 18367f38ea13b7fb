#pragma once

#include "../gallery_page.h"

namespace gallery {

// The fixed-colour line edits and search fields.
class LineEditsPage : public GalleryPage {
    Q_OBJECT
public:
    LineEditsPage(const QString& title, QWidget* parent);
};

}  // namespace gallery
