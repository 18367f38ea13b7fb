#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <QPoint>
#include <QSize>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace orvane {

class Button;

// A frameless dialog window of the fixed-colour set: a RoundShadowFrame whose container
// holds a title bar (title label and close button) above an empty content frame for the
// caller's widgets. Pressing the title bar and moving the pointer with the button held
// drags the dialog.
//
// The dialog takes the size its content asks for and keeps it fixed; the container's
// layout "layout_" has spacing 8 and margins (0, 8, 0, 8), the title bar is 40 high.
//
// Object names for style sheets: "title_frame_", "title_label_" (a QLabel),
// "close_button_" (a Button, 20 x 20, icon from the style sheet), "content_frame_"; the
// container stays "container_". The title text starts empty.
//
// Closing and hiding never delete the dialog. The close button closes it (so
// SignalWillClose comes first) and then emits SignalCloseButtonClicked; a slot of either
// may delete the dialog.
class ORVANE_EXPORT Dialog : public RoundShadowFrame {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);

    // Where the caller puts its widgets.
    QFrame* GetContentFrame();
    // An empty text leaves the title as it is.
    void SetTitle(const QString& text);
    // Fixes the container's size; the frame adds its shadow margins around it.
    void SetContainerSizeWithoutShadow(int w, int h);
    void SetContainerSizeWithoutShadow(QSize size);

signals:
    // After the dialog has closed.
    void SignalCloseButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Form {
        QVBoxLayout* layout = nullptr;
        QFrame* title_frame = nullptr;
        QHBoxLayout* title_layout = nullptr;
        QLabel* title_label = nullptr;
        Button* close_button = nullptr;
        QFrame* content_frame = nullptr;
    };

    void SetupUi();

    Form ui_;
    // Where, inside the dialog, the title bar was pressed.
    QPoint press_pos_;
};

}  // namespace orvane
