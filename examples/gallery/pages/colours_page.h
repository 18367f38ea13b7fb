#pragma once

#include "../gallery_page.h"

namespace gallery {

// Colours and icons: the skin's base and neutral scales, the component colours of the
// current colour types, icons recoloured by DrawIcon, and round and group avatars.
class ColoursPage : public GalleryPage {
    Q_OBJECT
public:
    ColoursPage(const QString& title, QWidget* parent);

private:
    void AddSkinScales();
    void AddComponentColours();
    void AddIcons();
    void AddAvatars();
};

}  // namespace gallery
