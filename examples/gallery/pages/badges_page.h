#pragma once

#include "../gallery_page.h"

namespace gallery {

// Badges and the switch tab bar: the fixed-colour badge in each of its looks and
// placements, the themed badge as a dot, a count and a picture, with and without a
// border, at both corners, badges painted straight onto a tile, and switch bars with
// different tabs current.
class BadgesPage : public GalleryPage {
    Q_OBJECT
public:
    BadgesPage(const QString& title, QWidget* parent);

private:
    void AddFixedColourBadges();
    void AddThemedBadges();
    void AddPaintedBadges();
    void AddSwitchTabBars();
};

}  // namespace gallery
