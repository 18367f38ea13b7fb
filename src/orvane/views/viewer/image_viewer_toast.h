#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QString>

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QPropertyAnimation;
class QTimer;

namespace orvane {

// The short message of the image viewer (the zoom percentage, the copy notice): a frame
// with one label that stays fully visible for 1000 ms after each SetText() and then
// fades out, linearly, over 1000 ms. A new text during the fade stops it and shows the
// new text at full opacity.
//
// The frame always takes its label's size plus 42 pixels left and right and 12 above and
// below, so its size changes with the text; whoever places it must follow its resizes.
//
// Object names for style sheets: "ImageViewerToast" (the frame, unless it has a name
// already), "label".
class ORVANE_EXPORT ImageViewerToast : public QFrame {
    Q_OBJECT
    Q_PROPERTY(double opacity READ Opacity WRITE SetOpacity)
public:
    explicit ImageViewerToast(QWidget* parent = nullptr);
    ~ImageViewerToast() override;

    void SetText(QString text);

    double Opacity() const;
    void SetOpacity(double o);

private slots:
    void OnDisplayTimeout();

private:
    struct Form {
        QHBoxLayout* horizontal_layout = nullptr;
        QLabel* label = nullptr;
    };

    void SetupUi();

    Form ui_;
    QGraphicsOpacityEffect* opacity_effect_ = nullptr;
    QPropertyAnimation* fade_animation_ = nullptr;
    QTimer* display_timer_ = nullptr;
    double opacity_ = 1.0;
};

}  // namespace orvane
