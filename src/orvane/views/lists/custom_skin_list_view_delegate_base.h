#pragma once

#include <orvane/orvane_export.h>

#include <QColor>
#include <QModelIndex>
#include <QStyledItemDelegate>

namespace orvane {

// The look values of a skinned list view, held for the delegates derived from this one
// (ListDelegate paints with them). Its setters, which CustomSkinListViewBase calls,
// store without repainting; there are no getters, a derived delegate reads the
// protected member skin_. An invalid replacement colour means "no recolouring".
//
// Every row gets the same size: the width of the option's rect and the row height.
//
// Note that the delegate's defaults differ from the view's mirror in three values:
// colorHover and colorSelected are black here (blue in the view) and textAlignment is
// Qt::AlignVCenter here (0 in the view). A view reports its own values until the
// setter is called, so a fresh view paints black, vertically centred text.
class ORVANE_EXPORT CustomSkinListViewDelegateBase : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The values, with the delegate's defaults.
    struct Skin {
        QColor background = QColor(Qt::red);
        QColor backgroundHover = QColor(Qt::green);
        QColor backgroundSelected = QColor(Qt::green);
        QColor color = QColor(Qt::black);
        QColor colorHover = QColor(Qt::black);
        QColor colorSelected = QColor(Qt::black);
        QColor checkboxReplacedColor;
        QColor checkboxReplacedColorHover;
        QColor checkboxReplacedColorChecked;
        QColor checkboxReplacedColorDisabled;
        QColor leftIcon1ReplacedColor;
        QColor leftIcon1ReplacedColorHover;
        QColor rightIcon1ReplacedColor;
        QColor rightIcon1ReplacedColorHover;
        QColor tagColor;
        QColor tagBackgroundColor;
        int rowHeight = 32;
        int checkboxLeftMargin = 8;
        int leftMargin = 10;
        int rightMargin = 10;
        int fontSize = 14;
        int leftIcon1Size = 30;
        int checkboxSize = 24;
        int textLeftMargin = 0;
        int externTagRightMargin = 0;
        int rightIcon1LeftMargin = 10;
        int rightIcon1Size = 20;
        int backgroundradius = 0;  // 0 fills a plain rect
        Qt::Alignment textAlignment = Qt::AlignVCenter;
    };

    explicit CustomSkinListViewDelegateBase(QObject* parent = nullptr);

    void SetBackground(const QColor& color);
    void SetBackgroundHover(const QColor& color);
    void SetBackgroundSelected(const QColor& color);
    void SetColor(const QColor& color);
    void SetColorHover(const QColor& color);
    void SetColorSelected(const QColor& color);
    void SetCheckboxReplacedColor(const QColor& color);
    void SetCheckboxReplacedColorHover(const QColor& color);
    void SetCheckboxReplacedColorChecked(const QColor& color);
    void SetCheckboxReplacedColorDisabled(const QColor& color);
    void SetLeftIcon1ReplacedColor(const QColor& color);
    void SetLeftIcon1ReplacedColorHover(const QColor& color);
    void SetRightIcon1ReplacedColor(const QColor& color);
    void SetRightIcon1ReplacedColorHover(const QColor& color);
    void SetTagColor(const QColor& color);
    void SetTagBackgroundColor(const QColor& color);
    void SetRowHeight(int height);
    void SetCheckboxLeftMargin(int margin);
    void SetLeftMargin(int margin);
    void SetRightMargin(int margin);
    void SetFontSize(int size);
    void SetLeftIcon1Size(int size);
    void SetCheckboxSize(int size);
    void SetTextLeftMargin(int margin);
    void SetExternTagRightMargin(int margin);
    void SetRightIcon1LeftMargin(int margin);
    void SetRightIcon1Size(int size);
    void SetBackgroundradius(int radius);
    void SetTextAlignment(Qt::Alignment alignment);

    // (width of option.rect, row height).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    // A mouse button released over a row; `control_type` is the part of the row under
    // the release position (the derived delegate's numbering). In the library's views
    // (ListView and the other list views) it goes out once the view is done with the
    // release, so a slot may delete the view or its window; in another view it goes out
    // from inside Qt's handling, and a slot must delete with deleteLater.
    void ItemMouseButtonRelease(QModelIndex index, int control_type);

protected:
    Skin skin_;
};

}  // namespace orvane
