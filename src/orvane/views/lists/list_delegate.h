#pragma once

#include <orvane/orvane_export.h>
#include <orvane/views/lists/custom_skin_list_view_delegate_base.h>

#include <QRect>

namespace orvane {

// Paints a row of a skinned list from the look values and a few item-data roles: a
// background chosen by state, a left icon, the elided text and a right icon.
//
// The row is "current" when the delegate's parent is a QListView whose currentIndex()
// is the row; the option's selection state is not used, and a delegate whose parent is
// no QListView treats no row as current. With a non-zero backgroundradius the current
// row is filled as an ellipse over the row rect (radii half its width and height),
// other rows as rounded rects with that radius.
//
// The left icon sits at x = left margin in viewport coordinates (not relative to the
// row), so it suits lists whose rows start at x 0.
//
// The delegate writes back into the model: at every mouse move over a row it stores in
// kLeftIconHoverRole and kRightIconHoverRole kIconHovered when the pointer is on that
// icon, kIconNotHovered otherwise. The model must accept setData for these roles.
class ORVANE_EXPORT ListDelegate : public CustomSkinListViewDelegateBase {
    Q_OBJECT
public:
    enum ItemDataRole {
        kLeftIconPathRole = Qt::UserRole + 1,    // QString: raster left icon file
        kLeftIconSvgRole = Qt::UserRole + 2,     // SvgParams: SVG left icon
        kLeftIconHoverRole = Qt::UserRole + 3,   // int, written by the delegate
        kRightIconPathRole = Qt::UserRole + 6,   // QString: raster right icon file
        kRightIconSvgRole = Qt::UserRole + 7,    // SvgParams: SVG right icon
        kRightIconHoverRole = Qt::UserRole + 8,  // int, written by the delegate
    };
    Q_ENUM(ItemDataRole)

    // The values written into the hover roles.
    static constexpr int kIconHovered = 10;
    static constexpr int kIconNotHovered = 11;

    // The parts of a row, as ItemMouseButtonRelease reports them.
    enum RowPart {
        kRowPartOther = 1,
        kRowPartLeftIcon = 2,
        kRowPartText = 4,
        kRowPartRightIcon = 5,
    };

    explicit ListDelegate(QObject* parent = nullptr);

    // When true, the left SVG icon keeps the replacement colour of its own SvgParams.
    void SetLeftIconColorFixed(bool fixed);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The rect of a row part (a RowPart value) in viewport coordinates; the left icon
    // without an icon is empty with right() at the left margin, a missing right icon
    // or an unknown part gives a null rect.
    QRect GetControlRect(int type, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The part under `pos`: left icon, text, right icon, else kRowPartOther.
    int GetControlType(const QPoint& pos, const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    bool IsCurrent(const QModelIndex& index) const;

    bool left_icon_color_fixed_ = false;
};

}  // namespace orvane
