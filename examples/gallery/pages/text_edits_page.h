#pragma once

#include "../gallery_page.h"

namespace gallery {

// The multi-line text edits, fixed-colour and themed.
class TextEditsPage : public GalleryPage {
    Q_OBJECT
public:
    TextEditsPage(const QString& title, QWidget* parent);

private:
    void AddTextEdits();
    void AddThemedEdits();
    void AddFrames();
};

}  // namespace gallery
