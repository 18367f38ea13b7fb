#pragma once

#include <orvane/orvane_export.h>

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStyle>

namespace orvane {

// A layout that places its items left to right, each at its size hint, and starts a
// new row when the next item would pass the right edge; its height thus depends on its
// width. An item wider than the room stands alone on its row, at the left edge.
//
// A spacing below 0 comes from the environment: the parent widget's style metric for
// layout spacing, or the parent layout's spacing. When that gives none either, the
// style of each item's widget decides (the spacing between two push buttons); an item
// without a widget (a spacer, a nested layout) takes the style of the layout's widget
// or, without one, the application style.
//
// Unlike most layouts it asks for all the width it can get (horizontal expanding
// direction), its size hint is its minimum size (the largest minimum width and height
// of its items, plus the contents margins), and the spacing setters do not invalidate
// it: a new spacing applies at the next layout pass.
//
// The layout owns its items and deletes them with itself.
class ORVANE_EXPORT UXFlowLayout : public QLayout {
public:
    // A margin of 0 or more sets all four contents margins; -1 leaves them to the style.
    explicit UXFlowLayout(QWidget* parent, int margin = -1, int h_spacing = -1, int v_spacing = -1);
    explicit UXFlowLayout(int margin = -1, int h_spacing = -1, int v_spacing = -1);
    ~UXFlowLayout() override;

    // The spacings in effect, as described above; -1 when they are left to the items.
    int GetHorizontalSpacing() const;
    int GetVerticalSpacing() const;
    void SetHorizontalSpacing(int spacing);
    void SetVerticalSpacing(int spacing);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (or only measures, with `test_only`) and returns the
    // height used, bottom margin included.
    int doLayout(const QRect& rect, bool test_only) const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> item_list_;
    int h_space_;
    int v_space_;
};

}  // namespace orvane
