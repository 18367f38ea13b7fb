#pragma once

#include <orvane/orvane_export.h>

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QScrollArea;

namespace orvane {

class ScrollBar;

// A scroll area whose content is one row or one column of added widgets, scrolled by
// the wheel in fixed steps, with an overlay ScrollBar in place of the native bars.
//
// Object names for style sheets: "ScrollContentWidget" (this widget) and
// "scroll_content_bg" (the content widget that holds the added widgets). Both the
// content widget and the scroll area are filled with a fully transparent colour until
// SetBgColor() gives another.
//
// On every resize the scroll area takes this widget's size, and the content widget and
// every added widget take the scroll area's inner width less 2 (a column) or its inner
// height (a row). Nothing of this raises the widget's minimum size: in a layout it
// narrows and shrinks with its window.
//
// The wheel anywhere over this widget, its content included, moves the content by
// 5 x the base step (62 pixels unless SetBaseScrollStep() sets another) per notch; the
// scroll area's native steps never apply. A turn that moved the content is accepted
// and goes no further; one that moved nothing (the content at its end, or nothing to
// scroll) goes on to the widgets around, as a host's enclosing scroll area expects.
// Added widgets that use the wheel themselves get it first. Disabled, or in a disabled
// window, the widget does not scroll: the turn goes on to the enabled widgets around.
//
// Added widgets are owned through Qt parenthood by the content widget; a destroyed one
// is dropped from the list.
class ORVANE_EXPORT ScrollContentWidget : public QWidget {
    Q_OBJECT
public:
    enum LayoutDirection {
        LayoutHorizontal = 0,  // one row
        LayoutVertical = 1,    // one column
    };
    Q_ENUM(LayoutDirection)

    // A column without a layout on this widget: the scroll area simply takes this
    // widget's size. The overlay bar has the "Fusion" style and mirrors the vertical bar.
    explicit ScrollContentWidget(QWidget* parent = nullptr);
    // A row or a column, set up by SetDirectrion(). The overlay bar has the
    // application's style.
    ScrollContentWidget(LayoutDirection direction, QWidget* parent);
    ~ScrollContentWidget() override;

    // Appends `widget`, centred with stretch 1, to the row or column of the content
    // widget (which becomes its parent) and shows it.
    void AddWidget(QWidget* widget);
    // Takes `widget` out of the row or column and the list, without deleting it. It stays
    // a child of the content widget, hidden, until the caller gives it a new parent or
    // deletes it.
    void RemoveWidget(QWidget* widget);
    // Scrolls so that `widget`, a descendant of the content widget, is visible with the
    // given margins (the same rule left to right and right to left); a widget already
    // wholly visible scrolls nothing. A null widget, or one outside the content, is
    // ignored.
    //
    // The widget is kept in view from then on: asked before this widget is shown, it is
    // brought into view once the scroll area is shown and laid out, and again after each
    // resize of the scroll area, until the user scrolls (the wheel, the overlay bar, the
    // keys).
    void ScrollToWidget(QWidget* widget, int xmargin, int ymargin);
    void SetBgColor(const QColor& color);
    // Lays the scroll area into this widget and makes the overlay bar follow the native
    // vertical bar (LayoutVertical) or the horizontal one (any other value). Takes effect
    // for the content widget's layout from the next AddWidget().
    void SetDirectrion(LayoutDirection direction);
    // false keeps the overlay bar hidden whatever the range.
    void SetScrollVisible(bool visible);
    // Pixels per wheel step unit.
    void SetBaseScrollStep(int step);
    QScrollArea* GetScrollArea();

public slots:
    void AdjustBgSize();

protected:
    // Moves the overlay bar, and through it the content, by steps x the base step.
    void doScroll(bool forward, int steps);

    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BringKeptWidgetIntoView();
    void ForgetKeptWidgetOnUserScroll();
    // After the current layout pass; one call however many resizes come in it.
    void ScheduleKeepInView();
    // One notch's scroll; true when the content moved.
    bool ScrollByWheel(const QWheelEvent* event);
    void SetUpScrollArea(QSizePolicy::Policy vertical_policy);
    void OnWidgetDestroyed(QObject* object);

    ScrollBar* scroll_bar_ = nullptr;
    QScrollArea* scroll_area_ = nullptr;
    QWidget* background_ = nullptr;
    LayoutDirection direction_ = LayoutVertical;
    int next_index_ = 0;
    QList<QWidget*> widgets_;
    int base_scroll_step_ = 62;
    QPointer<QWidget> kept_in_view_;
    QSize kept_in_view_margins_;
    bool keep_in_view_scheduled_ = false;
};

}  // namespace orvane
