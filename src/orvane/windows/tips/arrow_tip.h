#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QPointer>
#include <QRect>
#include <QString>

class QSvgWidget;
class QVBoxLayout;

namespace orvane {

class MultiLineElideLabel;

// A hover tip of the fixed-colour set: a black rounded label with white text and a
// small caret on the side that faces the target, shown beside a widget or a rectangle.
//
// Direction (Params::direction), the side of the target the tip is put on:
//   0 left of it (right caret), 1 above (down caret), 2 right of it (left caret),
//   3 below (up caret, the default). Any other value leaves the tip where it is and its
//   carets as they were.
// The gap between target and tip is 8 pixels. The tip stays on the screen of its
// target: where its side has no room for its body it opens on the other side (below
// instead of above, left instead of right) with the caret flipped to face the target,
// and where neither side has room it is moved inside the screen's available area. The
// label shows at most 5 lines; a "\n" in the text starts a new one, and such a text
// takes the whole width budget. The budget (Params::max_width) is cut to the available
// width of the target's screen: a text longer than that wraps within it, and the tip
// grows in height.
//
// One shared tip: Init() makes it a child of the given widget and installs it as a
// filter on the whole application. From then on, entering a widget registered with
// RegisterWidget() shows that widget's tip below it (or where its record says); the tip
// hides on entering any other widget, on a window mouse move off the target, when the
// application is deactivated, and when the pointer leaves the Init() widget. The filter
// consumes no event. A registration ends with UnRegisterWidget() or with its widget.
// The shared tip ends with its parent (GetTip() then reads null and Init() may make a
// new one); made without a parent, it is deleted with the application object.
//
// A tip made with the constructor watches nothing until the host installs it as an
// event filter itself. Given Qt::Widget flags, it becomes a child widget placed by a
// rectangle in its parent's coordinates, where the screen's edges do not apply: it keeps
// its side of the target.
//
// Object names: the tip "ArrowTip" (unless it has one), the layout "verticalLayout",
// the label "multi_line_label_".
//
// Resources: the carets ":/images/caret_left_solid.svg", ":/images/caret_up_solid.svg",
// ":/images/caret_right_solid.svg", ":/images/caret_down_solid.svg" (left and right
// 9 x 16, up and down 16 x 9), in the tip's 6-pixel margin. A missing file leaves its
// caret empty.
class ORVANE_EXPORT ArrowTip : public QFrame {
    Q_OBJECT
public:
    struct Params {
        QString text;
        QRect rect;  // target in global coordinates, used when there is no anchor
        int max_width = 500;
        int direction = 3;
    };

    explicit ArrowTip(QWidget* parent = nullptr);

    // Makes the shared tip once; later calls do nothing while it lives.
    static void Init(QWidget* parent);
    static ArrowTip* GetTip();
    // Show() on the shared tip, placed by params.rect; nothing before Init().
    static void ShowTip(const Params& params);
    static void HideTip();
    // Inserts or replaces the record of `widget`.
    static void RegisterWidget(QWidget* widget, const Params& params);
    // RegisterWidget() with `text`, no rectangle, width 500 and direction 3.
    static void RegisterWidgetDefault(QWidget* widget, const QString& text);
    static void UnRegisterWidget(QWidget* widget);

    // Shows this tip beside `anchor`, or beside params.rect when `anchor` is null.
    void Show(const Params& params, QWidget* anchor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Form {
        QVBoxLayout* vertical_layout = nullptr;
        MultiLineElideLabel* multi_line_label = nullptr;
    };

    void SetupUi();
    void AdjustWidth();
    void AdjustPos();
    void HideIfPointerLeftTarget();
    void OnEnter(QObject* watched);

    Form ui_;
    QSvgWidget* left_arrow_ = nullptr;
    QSvgWidget* up_arrow_ = nullptr;
    QSvgWidget* right_arrow_ = nullptr;
    QSvgWidget* down_arrow_ = nullptr;
    QPointer<QWidget> anchor_;
    QString text_;
    QRect rect_;
    int max_width_ = 500;
    int direction_ = 3;
};

}  // namespace orvane
