#include "sort_filter_list_delegate.h"

#include "emission_hold_p.h"

#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/round_image.h>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace orvane {

namespace {

// The pixel that puts icon A just below the row's centre line.
constexpr int kIconADrop = 1;
// The bottom rows of the item that the text leaves free.
constexpr int kTextBottomGap = 2;

bool IsSet(const QModelIndex& index, int role)
{
    return index.data(role).isValid();
}

bool AnySet(const QModelIndex& index, std::initializer_list<int> roles)
{
    for (int role : roles) {
        if (IsSet(index, role)) return true;
    }
    return false;
}

// The picture of `role`, when the role is set.
bool ImageOf(const QModelIndex& index, int role, ImageParams* params)
{
    const QVariant value = index.data(role);
    if (!value.isValid()) return false;
    *params = value.value<ImageParams>();
    return true;
}

// A rect of width 0 at (x, y) and `height` high: it contains no point, and its right()
// is x - 1.
QRect EmptyAt(int x, int y, int height)
{
    return QRect(x, y, 0, height);
}

}  // namespace

QColor SortFilterListDelegate::NeutralColor(int color_number)
{
    return QColor(SkinManager::GetInstance()->getNeutralColorString(color_number));
}

SortFilterListDelegate::SortFilterListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

SortFilterListDelegate::UiParams SortFilterListDelegate::GetUiParams() const
{
    return ui_params_;
}

void SortFilterListDelegate::SetUiParams(const UiParams& params)
{
    ui_params_ = params;
}

void SortFilterListDelegate::SetView(QPointer<QTreeView> view)
{
    view_ = view;
}

void SortFilterListDelegate::SetControlCursorHash(const QHash<int, int>& cursors)
{
    control_cursors_ = cursors;
}

void SortFilterListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::transparent);
    if (selected) {
        painter->setBrush(ui_params_.selected_background_color);
    } else if (hovered) {
        painter->setBrush(ui_params_.hover_background_color);
    } else {
        painter->setBrush(ui_params_.background_color);
    }
    painter->drawRoundedRect(GetControlRect(kItemControl, option, index), ui_params_.radius,
                             ui_params_.radius);

    ImageParams image;
    if (ImageOf(index, kIconARole, &image))
        DrawImage(painter, image, GetControlRect(kIconAControl, option, index));
    if (ImageOf(index, kIconBRole, &image))
        DrawImage(painter, image, GetControlRect(kIconBControl, option, index));

    const QRect text_rect = GetControlRect(kTextControl, option, index);
    if (text_rect.left() <= text_rect.right()) {
        QFont font = painter->font();
        if (ui_params_.font_size > 0) font.setPixelSize(ui_params_.font_size);
        painter->setFont(font);
        const QString text = painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(),
                                                               Qt::ElideRight, text_rect.width());
        painter->setPen(selected ? ui_params_.selected_text_color : ui_params_.text_color);
        painter->drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    const bool right_icon = (selected && ImageOf(index, kRightIconSelectedRole, &image)) ||
                            (hovered && ImageOf(index, kRightIconHoverRole, &image)) ||
                            ImageOf(index, kRightIconRole, &image);
    if (right_icon) DrawImage(painter, image, GetControlRect(kRightIconControl, option, index));
    painter->restore();
}

QSize SortFilterListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), ui_params_.row_height);
}

bool SortFilterListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                         const QStyleOptionViewItem& option, const QModelIndex& index)
{
    switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            // A slot may delete the view, and this delegate with it: the signals wait
            // until the view is done with the event.
            const QPersistentModelIndex row(index);
            const int type = GetControlType(static_cast<QMouseEvent*>(event)->pos(), option, index);
            EmissionHold::Emit(option.widget, this,
                               [this, row, type] { emit SignalMouseButtonRelease(row, type); });
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const int type = GetControlType(static_cast<QMouseEvent*>(event)->pos(), option, index);
            if (type != hovered_control_ && view_) {
                hovered_control_ = type;
                const auto cursor = control_cursors_.constFind(type);
                if (cursor != control_cursors_.constEnd()) {
                    view_->setCursor(static_cast<Qt::CursorShape>(cursor.value()));
                } else {
                    view_->unsetCursor();
                }
            }
            const QPersistentModelIndex row(index);
            EmissionHold::Emit(option.widget, this, [this, row, type] { emit SignalMouseMove(row, type); });
            break;
        }
        default:
            break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QRect SortFilterListDelegate::GetControlRect(int type, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const UiParams& ui = ui_params_;
    const QRect item = option.rect.adjusted(ui.left_inset, 0, -ui.right_inset, 0);
    if (type == kItemControl) return item;

    const int cy = item.center().y();
    const bool has_a = AnySet(index, {kIconARole, kIconAHoverRole, kIconASelectedRole});
    const bool has_b = AnySet(index, {kIconBRole, kIconBHoverRole, kIconBSelectedRole});
    const bool has_right = AnySet(index, {kRightIconRole, kRightIconHoverRole, kRightIconSelectedRole});

    const QSize a_size = ui.icon_a_size;
    const int a_x = item.left() + ui.icon_a_left_margin;
    const QRect a = has_a ? QRect(a_x, cy - a_size.height() / 2 + kIconADrop, a_size.width(), a_size.height())
                          : EmptyAt(a_x, cy - a_size.height() / 2, a_size.height());
    if (type == kIconAControl) return a;

    const QSize b_size = ui.icon_b_size;
    const int b_y = cy - b_size.height() / 2;
    const QRect b =
        has_b ? QRect(a.right() + ui.icon_a_icon_b_spacing, b_y, b_size.width(), b_size.height())
              : EmptyAt(has_a ? a.right() + ui.icon_a_icon_b_spacing : a.right(), b_y, b_size.height());
    if (type == kIconBControl) return b;

    const QSize r_size = ui.right_icon_size;
    const int r_y = item.top() + (item.height() - r_size.height()) / 2;
    const QRect right = has_right ? QRect(item.right() - ui.right_icon_right_margin - r_size.width(), r_y,
                                          r_size.width(), r_size.height())
                                  : EmptyAt(item.right() - ui.right_icon_right_margin, r_y, r_size.height());
    if (type == kRightIconControl) return right;

    if (type == kTextControl) {
        QRect text;
        text.setTop(item.top());
        text.setBottom(item.bottom() - kTextBottomGap);
        text.setLeft(has_b ? b.right() + ui.icon_b_text_spacing : b.right());
        text.setRight(has_right ? right.left() - ui.text_right_icon_spacing : right.left());
        return text;
    }
    return QRect();
}

int SortFilterListDelegate::GetControlType(const QPoint& pos, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    for (int type : {kIconAControl, kIconBControl, kTextControl, kRightIconControl}) {
        if (GetControlRect(type, option, index).contains(pos)) return type;
    }
    return kItemControl;
}

void SortFilterListDelegate::DrawImage(QPainter* painter, const ImageParams& params, const QRect& rect) const
{
    if (params.type != ImageParams::kRasterImage) {
        DrawSvg(painter, params, rect);
    } else if (params.is_round) {
        painter->drawImage(rect, GetRoundImage(params.path, rect.size(), HeadPortritStatusNormal));
    } else {
        const QImage image(params.path);
        if (image.isNull() || rect.isEmpty()) return;
        painter->drawImage(rect, image.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

}  // namespace orvane
