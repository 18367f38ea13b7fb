#pragma once

#include <orvane/orvane_export.h>

#include <QColor>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <cstdint>

class QVariantAnimation;

namespace orvane {

// A segmented switch painted by itself: a row of text tabs, one of them marked by a
// rounded highlight that slides over in 100 ms when another tab is pressed or chosen.
//
// The bar fixes its size to its texts (12-pixel text, the current tab in bold): each tab
// is its text's width plus 43 pixels wide (plus 45 from the second tab on) and the
// font's height plus 11 high, and the row stands 2 pixels in from every edge. Its two
// colours are shades 0 (highlight) and 900 (text) of the skin manager's neutral scale,
// read again when the skin changes; the bar does not repaint for that, so the new
// colours show at its next repaint. A style sheet may give it a background.
//
// A press with any button on a tab other than the current one selects it; a press on
// the current tab or outside every tab does nothing. SetSwitchIndex() selects even the
// current tab again, and emits indexChanged again.
class ORVANE_EXPORT SwitchTabBar : public QWidget {
    Q_OBJECT
public:
    struct TabItem {
        QRect rect;  // in widget coordinates
        QString text;
    };

    explicit SwitchTabBar(QWidget* parent);

    // Replaces the tabs with one per text, in order, and makes the first one current
    // without emitting indexChanged.
    void updateTabStringList(const QVector<QString>& texts);
    // Selects tab `index`; an index outside the tab list does nothing.
    void SetSwitchIndex(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void indexChanged(int32_t index);

protected:
    // The rectangle of the tab that `text` makes at `index`, placed after the tab before
    // it; adds the tab to the bar's total size. Index 0 also moves the highlight there.
    QRect calculatRects(QString text, int index);

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void animationValueChange(QVariant value);
    void animationFinished();

private:
    void ReadColors();
    void Select(int index);
    QFont TabFont(bool current) const;

    QVector<TabItem> tabs_;
    int font_pixel_size_ = 12;
    int current_index_ = 0;
    QRect highlight_rect_;
    int total_width_ = 4;
    int total_height_ = 4;
    QVariantAnimation* animation_ = nullptr;
    bool animating_ = false;
    QColor text_color_;
    QColor highlight_color_;
};

}  // namespace orvane
