#pragma once

#include "../gallery_page.h"

namespace gallery {

// The themed line edit frame: its four heights, with and without the left icon and the
// word counter, and its states (empty, filled, hover, focus, disabled).
class UxLineEditPage : public GalleryPage {
    Q_OBJECT
public:
    UxLineEditPage(const QString& title, QWidget* parent);

private:
    void AddHeights();
    void AddParts();
    void AddStates();
};

}  // namespace gallery
