#pragma once

#include <orvane/orvane_export.h>

#include <QList>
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
// height (a row).
//
// The wheel over this widget moves the content by 5 x the base step (62 pixels unless
// SetBaseScrollStep() sets another) per notch. Wheel events that the scroll area
// itself can use scroll it by its native steps instead.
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
    // given margins. A null widget is ignored.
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

private:
    void SetUpScrollArea(QSizePolicy::Policy vertical_policy);
    void OnWidgetDestroyed(QObject* object);

    ScrollBar* scroll_bar_ = nullptr;
    QScrollArea* scroll_area_ = nullptr;
    QWidget* background_ = nullptr;
    LayoutDirection direction_ = LayoutVertical;
    int next_index_ = 0;
    QList<QWidget*> widgets_;
    int base_scroll_step_ = 62;
};

}  // namespace orvane
