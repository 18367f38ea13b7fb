#pragma once

#include "../gallery_page.h"

namespace gallery {

// The themed line edit frame in its heights and states.
class UxLineEditPage : public GalleryPage {
    Q_OBJECT
public:
    UxLineEditPage(const QString& title, QWidget* parent);
};

}  // namespace gallery
