#pragma once

#include "../gallery_page.h"

class QWidget;

namespace gallery {

// Labels and the flow layout: the fixed-colour and themed labels in their modes and
// states, the multi-line label with its cut last line, avatars, and a flow of tags.
class LabelsPage : public GalleryPage {
    Q_OBJECT
public:
    LabelsPage(const QString& title, QWidget* parent);

private:
    void AddFixedColourLabels();
    void AddThemedLabels();
    void AddMultiLineLabels();
    void AddAvatars();
    void AddFlowLayout();

    // Themed components take the component sheet from their window; the themed section
    // applies it to this frame instead, again on every change of colour types.
    QWidget* themed_frame_ = nullptr;
};

}  // namespace gallery
