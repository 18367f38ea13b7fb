#pragma once

#include <orvane/orvane_export.h>

#include <QHash>
#include <QModelIndex>
#include <QPointer>
#include <QRect>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace orvane {

// The parts of a UxListViewItemDelegate row.
enum ItemControlType {
    ItemControlIcon1 = 1,    // leading icon
    ItemControlText = 2,     // text
    ItemControlIcon2 = 3,    // trailing icon
    ItemControlContent = 4,  // anywhere else in the row
};

// Paints the rows of a UxListView entirely from item-data roles: a rounded background,
// a leading icon (icon1), the elided text and a trailing icon (icon2), each chosen by
// the row's state. It also finds the part of a row under the mouse, reports it through
// SignalMouseMove and SignalMouseButtonRelease, and can give each part its own cursor.
//
// State: disabled (no State_Enabled), else selected (State_Selected), else under the
// mouse (State_MouseOver). A state's role replaces the normal value only when it is
// set; a selected row without a selected role keeps the normal value. Icon2 is the
// exception: its hover and pressed forms follow the part under the mouse (icon2 only)
// and apply to selected rows too.
//
// Geometry: the content rect is the row 8 px in from both sides. An icon exists only
// when its kIcon?ParamsRole is set: that record's size sizes the icon rect, for
// pictures too, so a picture without its record is not drawn. The text is drawn left
// aligned and vertically centred in a rect that ends 2 px above the content's bottom.
//
// Size: the base class's, i.e. Qt::SizeHintRole when set. The delegate reads no role
// but those listed; Qt::DisplayRole, U+1 and roles above kIcon2ParamsDisabledRole are
// free for the caller.
//
// The cursor and the hovered/pressed parts are driven only through the view given to
// SetView; without one (or once it is destroyed) they stay -1 and the signals still
// come. The delegate sees no leave event: the last hovered part and its cursor stay
// until the next move over a row.
class ORVANE_EXPORT UxListViewItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The geometry of a row.
    struct UiParams {
        int radius = 4;              // corner radius of the background
        int icon1_left_margin = 8;   // content left edge to icon1, and the text's left inset
        int icon2_right_margin = 8;  // content right edge to icon2, and the text's right inset
        int top_padding = 8;         // not read here; for callers sizing their rows
        int bottom_padding = 8;      // as top_padding
        int icon1_text_spacing = 8;
        int text_icon2_spacing = 8;
    };

    enum ItemDataRole {
        kBackgroundRole = Qt::UserRole + 2,            // QColor; transparent when not set
        kBackgroundHoverRole = Qt::UserRole + 3,       // QColor
        kBackgroundSelectedRole = Qt::UserRole + 4,    // QColor
        kBackgroundDisabledRole = Qt::UserRole + 5,    // QColor
        kIcon1ImageRole = Qt::UserRole + 6,            // QImage; used instead of the records when set
        kIcon1ImageHoverRole = Qt::UserRole + 7,       // QImage
        kIcon1ImageSelectedRole = Qt::UserRole + 8,    // QImage
        kIcon1ImageDisabledRole = Qt::UserRole + 9,    // QImage
        kIcon1OpacityRole = Qt::UserRole + 10,         // double, for the icon1 picture
        kIcon1ParamsRole = Qt::UserRole + 11,          // IconParams; its size sizes icon1
        kIcon1ParamsHoverRole = Qt::UserRole + 12,     // IconParams
        kIcon1ParamsSelectedRole = Qt::UserRole + 13,  // IconParams
        kIcon1ParamsDisabledRole = Qt::UserRole + 14,  // IconParams
        kTextRole = Qt::UserRole + 15,                 // QString
        kTextColorRole = Qt::UserRole + 16,            // QColor; black when not set
        kTextColorHoverRole = Qt::UserRole + 17,       // QColor
        kTextColorSelectedRole = Qt::UserRole + 18,    // QColor
        kTextColorDisabledRole = Qt::UserRole + 19,    // QColor
        kIcon2ImageRole = Qt::UserRole + 20,           // QImage; used instead of the records when set
        kIcon2ImageHoverRole = Qt::UserRole + 21,      // QImage, while the mouse is on icon2
        kIcon2ImageSelectedRole = Qt::UserRole + 22,   // QImage
        kIcon2ImageDisabledRole = Qt::UserRole + 23,   // QImage
        kIcon2OpacityRole = Qt::UserRole + 24,         // double, for the icon2 picture
        kIcon2ParamsRole = Qt::UserRole + 25,          // IconParams; its size sizes icon2
        kIcon2ParamsHoverRole = Qt::UserRole + 26,     // IconParams, while the mouse is on icon2
        kIcon2ParamsPressedRole = Qt::UserRole + 27,   // IconParams, while icon2 is pressed
        kIcon2ParamsSelectedRole = Qt::UserRole + 28,  // IconParams
        kIcon2ParamsDisabledRole = Qt::UserRole + 29,  // IconParams
    };
    Q_ENUM(ItemDataRole)

    // The value of the hovered and pressed parts when there is none.
    static constexpr int kNoControl = -1;
    // The cursor-table key used for every part that has no entry of its own.
    static constexpr int kFallbackCursorKey = 0;

    explicit UxListViewItemDelegate(QObject* parent = nullptr);

    UiParams GetUiParams() const;
    // Used from the next paint on; nothing is repainted.
    void SetUiParams(const UiParams& params);

    // The view whose cursor and row repaints the delegate drives; not owned.
    void SetView(QPointer<QTreeView> view);
    // ItemControlType value (or kFallbackCursorKey) to Qt::CursorShape.
    void SetControlCursorHash(const QHash<int, int>& hash);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The rect of a part in viewport coordinates; an unknown type gives the content rect.
    QRect GetControlRect(ItemControlType type, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const;
    // The part under `pos` (viewport coordinates).
    int GetControlType(const QPoint& pos, const QStyleOptionViewItem& option, const QModelIndex& index) const;

signals:
    // In the library's views (UxListView and the other list views) these go out once the view is done with
    // the event, so a slot may delete the view or its window; in another view they go out from inside Qt's
    // handling, and a slot must delete with deleteLater.
    void SignalMouseMove(QModelIndex index, int control_type);
    // `control_type` is the part found at the last move, not at the release position.
    void SignalMouseButtonRelease(QModelIndex index, int control_type);

private:
    void DrawBackground(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const;
    void DrawIcon1(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void DrawText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void DrawIcon2(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void ApplyCursor(int control_type);

    UiParams ui_params_;
    QPointer<QTreeView> view_;
    int hovered_control_ = kNoControl;
    int pressed_control_ = kNoControl;
    QHash<int, int> control_cursors_;
};

}  // namespace orvane
