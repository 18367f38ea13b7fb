#include "ux_list_view_item_delegate.h"

#include "emission_hold_p.h"

#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/image_params.h>

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace orvane {

namespace {

// The content rect lies this far in from both sides of the row.
constexpr int kContentInset = 8;
// The text rect ends this far above the content's bottom.
constexpr int kTextBottomInset = 2;
// DrawIcon's raster scale: the records carry their own size.
constexpr double kIconScale = 1.0;

enum class RowState { Normal, Disabled, Selected, Hovered };

RowState StateOf(const QStyleOptionViewItem& option)
{
    if (!option.state.testFlag(QStyle::State_Enabled)) return RowState::Disabled;
    if (option.state.testFlag(QStyle::State_Selected)) return RowState::Selected;
    if (option.state.testFlag(QStyle::State_MouseOver)) return RowState::Hovered;
    return RowState::Normal;
}

// The roles an element reads for each state.
struct StateRoles {
    int normal;
    int disabled;
    int selected;
    int hovered;
};

// The normal value, replaced by the state's value when that one is set.
QVariant ValueFor(const QModelIndex& index, RowState state, const StateRoles& roles)
{
    int role = roles.normal;
    switch (state) {
        case RowState::Disabled:
            role = roles.disabled;
            break;
        case RowState::Selected:
            role = roles.selected;
            break;
        case RowState::Hovered:
            role = roles.hovered;
            break;
        case RowState::Normal:
            break;
    }
    const QVariant value = index.data(role);
    return value.isValid() ? value : index.data(roles.normal);
}

bool IsSet(const QModelIndex& index, int role)
{
    return index.data(role).isValid();
}

// A rect of the record's size with its left (or right) edge at `x`, centred on `content`.
QRect IconRect(const QModelIndex& index, int params_role, const QRect& content, int x, bool x_is_right)
{
    if (!IsSet(index, params_role)) return QRect();
    const QSize size = index.data(params_role).value<IconParams>().size;
    QRect rect(QPoint(0, content.center().y() - size.height() / 2), size);
    if (x_is_right)
        rect.moveRight(x);
    else
        rect.moveLeft(x);
    return rect;
}

void DrawPicture(QPainter* painter, const QImage& picture, const QVariant& opacity, const QRect& rect)
{
    if (opacity.isValid()) painter->setOpacity(opacity.toDouble());
    painter->drawImage(rect, GetImage(picture, rect.size()));
}

}  // namespace

UxListViewItemDelegate::UxListViewItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

UxListViewItemDelegate::UiParams UxListViewItemDelegate::GetUiParams() const
{
    return ui_params_;
}

void UxListViewItemDelegate::SetUiParams(const UiParams& params)
{
    ui_params_ = params;
}

void UxListViewItemDelegate::SetView(QPointer<QTreeView> view)
{
    view_ = view;
}

void UxListViewItemDelegate::SetControlCursorHash(const QHash<int, int>& hash)
{
    control_cursors_ = hash;
}

QRect UxListViewItemDelegate::GetControlRect(ItemControlType type, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const QRect content = option.rect.adjusted(kContentInset, 0, -kContentInset, 0);
    const QRect icon1 =
        IconRect(index, kIcon1ParamsRole, content, content.left() + ui_params_.icon1_left_margin, false);
    const QRect icon2 =
        IconRect(index, kIcon2ParamsRole, content, content.right() - ui_params_.icon2_right_margin, true);
    switch (type) {
        case ItemControlIcon1:
            return icon1;
        case ItemControlIcon2:
            return icon2;
        case ItemControlText: {
            QRect text = content.adjusted(ui_params_.icon1_left_margin, 0, -ui_params_.icon2_right_margin,
                                          -kTextBottomInset);
            if (!icon1.isNull()) text.setLeft(icon1.right() + ui_params_.icon1_text_spacing);
            if (!icon2.isNull()) text.setRight(icon2.left() - ui_params_.text_icon2_spacing);
            return text;
        }
        case ItemControlContent:
            break;
    }
    return content;
}

int UxListViewItemDelegate::GetControlType(const QPoint& pos, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    for (ItemControlType type : {ItemControlIcon1, ItemControlText, ItemControlIcon2}) {
        if (GetControlRect(type, option, index).contains(pos)) return type;
    }
    return ItemControlContent;
}

void UxListViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    for (auto draw : {&UxListViewItemDelegate::DrawBackground, &UxListViewItemDelegate::DrawIcon1,
                      &UxListViewItemDelegate::DrawText, &UxListViewItemDelegate::DrawIcon2}) {
        painter->save();
        (this->*draw)(painter, option, index);
        painter->restore();
    }
}

void UxListViewItemDelegate::DrawBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const QVariant colour =
        ValueFor(index, StateOf(option),
                 {kBackgroundRole, kBackgroundDisabledRole, kBackgroundSelectedRole, kBackgroundHoverRole});
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour.isValid() ? colour.value<QColor>() : QColor(Qt::transparent));
    painter->drawRoundedRect(GetControlRect(ItemControlContent, option, index), ui_params_.radius,
                             ui_params_.radius, Qt::AbsoluteSize);
}

void UxListViewItemDelegate::DrawIcon1(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const QRect rect = GetControlRect(ItemControlIcon1, option, index);
    const RowState state = StateOf(option);
    if (IsSet(index, kIcon1ImageRole)) {
        const QVariant picture = ValueFor(
            index, state,
            {kIcon1ImageRole, kIcon1ImageDisabledRole, kIcon1ImageSelectedRole, kIcon1ImageHoverRole});
        DrawPicture(painter, picture.value<QImage>(), index.data(kIcon1OpacityRole), rect);
    } else if (IsSet(index, kIcon1ParamsRole)) {
        const QVariant record = ValueFor(
            index, state,
            {kIcon1ParamsRole, kIcon1ParamsDisabledRole, kIcon1ParamsSelectedRole, kIcon1ParamsHoverRole});
        DrawIcon(painter, record.value<IconParams>(), rect, kIconScale);
    }
}

void UxListViewItemDelegate::DrawText(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const QRect rect = GetControlRect(ItemControlText, option, index);
    const QFont font = index.data(Qt::FontRole).value<QFont>();
    const QVariant colour =
        ValueFor(index, StateOf(option),
                 {kTextColorRole, kTextColorDisabledRole, kTextColorSelectedRole, kTextColorHoverRole});
    painter->setFont(font);
    painter->setPen(colour.isValid() ? colour.value<QColor>() : QColor(Qt::black));
    const QString text =
        QFontMetrics(font).elidedText(index.data(kTextRole).toString(), Qt::ElideRight, rect.width());
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void UxListViewItemDelegate::DrawIcon2(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const QRect rect = GetControlRect(ItemControlIcon2, option, index);
    const RowState state = StateOf(option);
    const bool on_icon2 = hovered_control_ == ItemControlIcon2;
    const bool icon2_pressed = pressed_control_ == ItemControlIcon2;
    // The first role of `roles` that is set, else `normal_role`.
    auto first_set = [&index](std::initializer_list<int> roles, int normal_role) {
        for (int role : roles) {
            if (role != 0 && IsSet(index, role)) return index.data(role);
        }
        return index.data(normal_role);
    };

    if (IsSet(index, kIcon2ImageRole)) {
        int state_role = 0;
        if (state == RowState::Disabled) state_role = kIcon2ImageDisabledRole;
        if (state == RowState::Selected) state_role = kIcon2ImageSelectedRole;
        if (state == RowState::Hovered && on_icon2) state_role = kIcon2ImageHoverRole;
        const QVariant picture = first_set({state_role}, kIcon2ImageRole);
        DrawPicture(painter, picture.value<QImage>(), index.data(kIcon2OpacityRole), rect);
        return;
    }
    if (!IsSet(index, kIcon2ParamsRole)) return;

    const int pressed_role = icon2_pressed ? kIcon2ParamsPressedRole : 0;
    const int hover_role = on_icon2 ? kIcon2ParamsHoverRole : 0;
    QVariant record;
    switch (state) {
        case RowState::Disabled:
            record = first_set({kIcon2ParamsDisabledRole}, kIcon2ParamsRole);
            break;
        case RowState::Selected:
            record = first_set({kIcon2ParamsSelectedRole, pressed_role, hover_role}, kIcon2ParamsRole);
            break;
        case RowState::Hovered:
            record = first_set({pressed_role, hover_role}, kIcon2ParamsRole);
            break;
        case RowState::Normal:
            record = index.data(kIcon2ParamsRole);
            break;
    }
    DrawIcon(painter, record.value<IconParams>(), rect, kIconScale);
}

void UxListViewItemDelegate::ApplyCursor(int control_type)
{
    if (control_cursors_.contains(control_type))
        view_->setCursor(static_cast<Qt::CursorShape>(control_cursors_.value(control_type)));
    else if (control_cursors_.contains(kFallbackCursorKey))
        view_->setCursor(static_cast<Qt::CursorShape>(control_cursors_.value(kFallbackCursorKey)));
    else
        view_->unsetCursor();
}

bool UxListViewItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                         const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // A slot may delete the view, and this delegate with it: the signals wait until the
    // view is done with the event.
    const QPersistentModelIndex row(index);
    switch (event->type()) {
        case QEvent::MouseMove: {
            const int type = GetControlType(static_cast<QMouseEvent*>(event)->pos(), option, index);
            if (view_) {
                if (type != hovered_control_) {
                    hovered_control_ = type;
                    ApplyCursor(type);
                }
                view_->update(index);
            }
            EmissionHold::Emit(option.widget, this, [this, row, type] { emit SignalMouseMove(row, type); });
            break;
        }
        case QEvent::MouseButtonPress:
            if (view_ && pressed_control_ != hovered_control_) {
                pressed_control_ = hovered_control_;
                view_->update(index);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (view_) {
                pressed_control_ = kNoControl;
                view_->update(index);
            }
            EmissionHold::Emit(option.widget, this, [this, row, control = hovered_control_] {
                emit SignalMouseButtonRelease(row, control);
            });
            break;
        default:
            break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

}  // namespace orvane
