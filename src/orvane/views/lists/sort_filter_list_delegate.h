#pragma once

#include <orvane/look/skin_manager.h>
#include <orvane/orvane_export.h>
#include <orvane/utils/image_params.h>

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QSize>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace orvane {

// Paints the rows of a SortFilterListView from item data: two leading icons (A and B),
// the row text elided at the right, and a trailing icon chosen by the row's state, on a
// rounded background chosen by state. It also tells which part of the row the mouse is
// over, and can give each part its own cursor on the view.
//
// Roles (ItemDataRole): a role counts as set when its value is a valid QVariant. The
// pictures are ImageParams records: type ImageParams::kRasterImage draws the file (its
// round crop when is_round is set), any other type the recoloured SVG.
// - Qt::DisplayRole, the text.
// - kIconARole, kIconBRole: the leading icons, always in their one picture.
// - kRightIconRole, kRightIconHoverRole, kRightIconSelectedRole: the trailing icon of a
//   row in its normal state, under the mouse, and selected. A state's picture replaces
//   the normal one only when its role is set; selected wins over hover.
// - kIconAHoverRole, kIconBHoverRole, kIconASelectedRole, kIconBSelectedRole: never
//   drawn, but a set value keeps the place of its icon in the layout.
// An icon is present, and takes its size and margins in the layout, when any of its
// three roles is set; an absent icon takes no room. A row with only
// kRightIconSelectedRole set, not selected, so shows no right icon yet keeps its room
// free, which lets a row's text stay in place when it is selected.
//
// Geometry (UiParams): the item rect is the row less left_inset and right_inset; icon A
// sits icon_a_left_margin inside it, one pixel below centre; icon B follows after
// icon_a_icon_b_spacing; the right icon sits right_icon_right_margin inside the right
// edge, centred; the text runs between them, from icon_b_text_spacing after icon B to
// text_right_icon_spacing before the right icon, and leaves the bottom two pixels of the
// row free. With no icons at all the text runs from the item's left + 6 to its
// right - 8, as the empty icon places end one pixel before their positions.
//
// Mouse: every mouse event on a row emits SignalMouseMove (press, double-click and move)
// or SignalMouseButtonRelease with the part under the pointer (ControlType). When the
// part changes and a view has been given, the view's cursor becomes the shape that
// SetControlCursorHash gives for the part, or is unset when the table has none. Other
// events (keys) change nothing and emit nothing. The delegate requests no repaint: the
// view repaints the rows it hovers.
//
// Colours: the neutral colours of UiParams are read from the current skin when the
// record is made, so once for the delegate's own record; they do not follow later skin
// changes (set new UiParams for that).
class ORVANE_EXPORT SortFilterListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Role numbers are Qt::UserRole + 10 to + 18.
    enum ItemDataRole {
        kIconARole = Qt::UserRole + 10,
        kIconBRole = Qt::UserRole + 11,
        kRightIconRole = Qt::UserRole + 12,
        kIconAHoverRole = Qt::UserRole + 13,
        kIconBHoverRole = Qt::UserRole + 14,
        kRightIconHoverRole = Qt::UserRole + 15,
        kIconASelectedRole = Qt::UserRole + 16,
        kIconBSelectedRole = Qt::UserRole + 17,
        kRightIconSelectedRole = Qt::UserRole + 18,
    };

    // The parts of a row, as the signals' control_type and the cursor table's keys.
    enum ControlType {
        kNoControl = -1,   // no mouse event seen yet
        kItemControl = 1,  // anywhere in the row outside the parts below
        kIconAControl = 2,
        kIconBControl = 3,
        kTextControl = 4,
        kRightIconControl = 5,
    };

    struct UiParams {
        int row_height = 32;  // height of the size hint
        int font_size = 14;   // pixel size of the text font
        int radius = 0;       // corner radius of the row background
        int icon_a_left_margin = 8;
        int right_icon_right_margin = 8;
        int icon_a_icon_b_spacing = 8;
        int icon_b_text_spacing = 8;
        int text_right_icon_spacing = 12;
        int left_inset = 0;   // taken off the row's left side to give the item rect
        int right_inset = 0;  // taken off the row's right side
        QSize icon_a_size = QSize(16, 16);
        QSize icon_b_size = QSize(16, 16);
        QSize right_icon_size = QSize(16, 16);
        QColor text_color = NeutralColor(SkinManager::ColorNumber800);
        QColor selected_text_color = NeutralColor(SkinManager::ColorNumber800);
        QColor background_color = QColor(Qt::transparent);
        QColor hover_background_color = NeutralColor(SkinManager::ColorNumber100);
        QColor selected_background_color = NeutralColor(SkinManager::ColorNumber200);
    };

    explicit SortFilterListDelegate(QObject* parent = nullptr);

    UiParams GetUiParams() const;
    // Takes effect at the next repaint, which this does not request.
    void SetUiParams(const UiParams& params);

    // The view whose cursor follows the part under the mouse; not owned, and forgotten
    // when it is destroyed. Without a view the cursor is left alone.
    void SetView(QPointer<QTreeView> view);
    // Part (ControlType) to Qt::CursorShape.
    void SetControlCursorHash(const QHash<int, int>& cursors);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The option's width and row_height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    // In the library's views (SortFilterListView and the other list views) these go out once the view is done
    // with the event, so a slot may delete the view or its window; in another view they go out from inside
    // Qt's handling, and a slot must delete with deleteLater.
    void SignalMouseMove(QModelIndex index, int control_type);
    void SignalMouseButtonRelease(QModelIndex index, int control_type);

private:
    // The colour `color_number` of the current skin's neutral scale.
    static QColor NeutralColor(int color_number);

    QRect GetControlRect(int type, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    int GetControlType(const QPoint& pos, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void DrawImage(QPainter* painter, const ImageParams& params, const QRect& rect) const;

    QPointer<QTreeView> view_;
    UiParams ui_params_;
    int hovered_control_ = kNoControl;
    QHash<int, int> control_cursors_;
};

}  // namespace orvane
