#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

class QHBoxLayout;

namespace orvane {

class Button;

// A RoundShadowFrame holding one Button that fills the container. The container starts
// at 34 x 22; the shadow margins are (8, 0, 0, 0), so GetShadowWidth() is 8 and the ring
// is painted 8 outlines wide.
//
// Object names: the layout "layout_", the button "btn_" (the container stays
// "container_").
class ORVANE_EXPORT BorderButtonFrame : public RoundShadowFrame {
    Q_OBJECT
public:
    explicit BorderButtonFrame(QWidget* parent = nullptr);

    Button* GetButton();
    // The shadow margins around the button.
    void SetBorderMargin(const QMargins& margins);

private:
    struct Form {
        QHBoxLayout* layout = nullptr;
        Button* button = nullptr;
    };

    Form ui_;
};

}  // namespace orvane
