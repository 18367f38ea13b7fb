#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <QList>

class QEvent;
class QObject;
class QPropertyAnimation;
class QResizeEvent;
class QWidget;

namespace orvane {

class Button;

// A side panel of the fixed-colour set: a child of another widget, usually a
// RoundShadowFrame, that slides in from the right edge of the parent's body and slides
// out again. The panel has a shadow only on its left (10 pixels) and a close button
// 24 pixels in from its top-right corner.
//
// The parent's body is its rectangle less its shadow widths when it is a
// RoundShadowFrame, else its whole rectangle. Show() puts the panel just outside the
// body's right edge, as tall as the body, and slides it left in 100 ms until its right
// edge meets the body's; the parent clips the part still outside. Hide(), the close
// button and a press outside slide it back out, then hide it. Show() always starts from
// outside, even on a panel already shown; a slide-out starts from wherever the panel is,
// so sliding out during a slide-in turns it back.
//
// SignalHide() comes twice for one slide-out: when it starts and when it has ended.
// Slots may delete the panel.
//
// Auto hide (on by default): a press in any window of the application with the cursor
// over neither the panel nor any of its descendants slides the panel out, unless the
// cursor is over one of the relative widgets (say, a dialog opened from the panel). The
// press itself goes on to its widget, unless a slot of SignalHide deleted its window.
//
// Object names for style sheets: "container_", "close_button_" (a Button, fixed at
// 24 x 24).
class ORVANE_EXPORT FloatingFrame : public RoundShadowFrame {
    Q_OBJECT
public:
    explicit FloatingFrame(QWidget* parent = nullptr);
    ~FloatingFrame() override;

    // Slides the panel in.
    void Show();
    // Slides the panel out, as the close button does.
    virtual void Hide();

    // Fixes the panel's width so that its body, right of the shadow, is `width` wide.
    void SetWidth(int width);
    void SetCloseButtonVisible(bool visible);
    void SetAudoHide(bool auto_hide);

    // A widget over which a press does not slide the panel out. It leaves the list by
    // itself when destroyed; registering it twice lists it twice.
    void AppendRelativeWidget(QWidget* widget);
    // Removes every occurrence of `widget`; nothing when it is not listed.
    void RemoveRelativeWidget(QWidget* widget);

signals:
    void SignalHide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnCloseButtonClicked();
    void OnAnimationFinished();

private:
    // The parent's shadow widths when it is a RoundShadowFrame, else none.
    QMargins ParentMargins() const;
    // Where the panel's top-left corner is when it has slid out.
    QPoint SlidOutPos();
    void SlideTo(const QPoint& end);
    // Whether any relative widget is visible; a visible one alone keeps nothing open.
    bool IsRelativeDialogVisible() const;
    // Whether the pointer is over a relative widget.
    bool UnderRelativeDialog() const;

    Button* close_button_ = nullptr;
    QPropertyAnimation* slide_animation_ = nullptr;
    bool auto_hide_ = true;
    QList<QWidget*> relative_widgets_;
};

}  // namespace orvane
