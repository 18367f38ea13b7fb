#pragma once

#include "../gallery_page.h"

namespace gallery {

// The themed selector button and the fixed-colour select.
class SelectorsPage : public GalleryPage {
    Q_OBJECT
public:
    SelectorsPage(const QString& title, QWidget* parent);
};

}  // namespace gallery
