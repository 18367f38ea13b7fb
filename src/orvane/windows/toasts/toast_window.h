#pragma once

#include <orvane/orvane_export.h>

#include <QMainWindow>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace orvane {

// A bare toast: a translucent, always-on-top, frameless tool window (window opacity
// 0.82) that the window manager leaves alone, holding one label sized to its text. The
// host places, shows and hides it.
//
// Sizes: a text up to 195 pixels wide gives a window 16 pixels wider than the text and
// 28 high; a longer one a window of 211 x 48 with the text on two lines as word wrap
// breaks them, the second cut on the right with "…" where the text needs more. The
// label sits 8 pixels in from the sides and 4 from the top and bottom.
//
// Object names: "toast_window" (the window), "central_widget_", "toast_frame_" and
// "toast_label_"; their look comes from the style sheets.
//
// One shared instance, made by the first GetInstance() on the GUI thread and deleted
// with the application object; a later application gets a new one.
class ORVANE_EXPORT ToastWindow : public QMainWindow {
    Q_OBJECT
public:
    static ToastWindow* GetInstance();

    // Sizes the window to `text` and shows it in the label; an empty text changes
    // nothing.
    void setToastText(const QString& text);

private:
    struct Form {
        QWidget* central_widget = nullptr;
        QFrame* toast_frame = nullptr;
        QLabel* toast_label = nullptr;
    };

    explicit ToastWindow(QWidget* parent);

    void SetupUi();

    Form ui_;
};

}  // namespace orvane
