#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>

class QHBoxLayout;

namespace orvane {

class Button;

// The image viewer's floating tool bar: a frame of fixed size 424 x 40 holding eight
// 17 x 17 Buttons in a row, without icons or texts; style sheets give them their looks.
// Buttons 4 and 5 are checkable. The viewer gives them their meanings: 1 zoom in, 2 zoom
// out, 3 rotate, 4 actual size / fit, 5 full screen, 6 save, 7 copy; 8 does nothing.
//
// Object names for style sheets: "ImageViewerToolBar" (the frame, unless it has a name
// already), "button_1_" .. "button_8_".
class ORVANE_EXPORT ImageViewerToolBar : public QFrame {
    Q_OBJECT
public:
    explicit ImageViewerToolBar(QWidget* parent = nullptr);
    ~ImageViewerToolBar() override;

    Button* GetButton1();
    Button* GetButton2();
    Button* GetButton3();
    Button* GetButton4();
    Button* GetButton5();
    Button* GetButton6();
    Button* GetButton7();
    Button* GetButton8();

private:
    static constexpr int kButtonCount = 8;

    struct Form {
        QHBoxLayout* horizontal_layout = nullptr;
        Button* buttons[kButtonCount] = {};
    };

    void SetupUi();

    Form ui_;
};

}  // namespace orvane
