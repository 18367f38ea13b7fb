#pragma once

#include "../gallery_page.h"

class QGridLayout;

namespace gallery {

// The themed line edit frame: its four heights, with and without the left icon and the
// word counter, and its states (empty, filled, hover, focus, disabled).
class UxLineEditPage : public GalleryPage {
    Q_OBJECT
public:
    UxLineEditPage(const QString& title, QWidget* parent);

private:
    // The frames take the component sheet from their window; this page applies it to
    // one frame per section instead, again on every change of colour types. The result
    // is the grid of the frame's rows.
    QGridLayout* AddThemedSection(const QString& title);
    void AddHeights();
    void AddParts();
    void AddStates();
};

}  // namespace gallery
