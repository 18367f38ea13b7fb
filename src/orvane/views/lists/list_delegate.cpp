#include "list_delegate.h"

#include "emission_hold_p.h"

#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/image_params.h>

#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPersistentModelIndex>
#include <QPixmap>

namespace orvane {

namespace {

bool IsSet(const QModelIndex& index, int role)
{
    return index.data(role).isValid();
}

QString IconPath(const QModelIndex& index, int role)
{
    return index.data(role).toString();
}

// The SVG record of `role`, or one with an empty path when the role holds none.
SvgParams SvgIcon(const QModelIndex& index, int role)
{
    return index.data(role).value<SvgParams>();
}

// A square of `side`, at `x`, centred vertically on `row`.
QRect CentredSquare(int x, int side, const QRect& row)
{
    return QRect(x, row.top() + (row.height() - side) / 2, side, side);
}

void FillBackground(QPainter* painter, const QRect& rect, const QColor& colour, qreal x_radius,
                    qreal y_radius)
{
    if (x_radius == 0 && y_radius == 0) {
        painter->fillRect(rect, colour);
        return;
    }
    QPainterPath path;
    path.addRoundedRect(rect, x_radius, y_radius, Qt::AbsoluteSize);
    painter->fillPath(path, colour);
}

void DrawSvgIcon(QPainter* painter, SvgParams svg, const QColor& replaced_color, bool keep_own_colour,
                 const QRect& rect)
{
    if (!keep_own_colour) svg.replaced_color1 = replaced_color;
    svg.size = rect.size();
    painter->drawImage(rect, GetImageFromSvg(svg));
}

}  // namespace

ListDelegate::ListDelegate(QObject* parent) : CustomSkinListViewDelegateBase(parent) {}

void ListDelegate::SetLeftIconColorFixed(bool fixed)
{
    left_icon_color_fixed_ = fixed;
}

bool ListDelegate::IsCurrent(const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QListView*>(parent());
    return view && view->currentIndex() == index;
}

QRect ListDelegate::GetControlRect(int type, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const QRect row = option.rect;
    const bool has_left = IsSet(index, kLeftIconPathRole) || IsSet(index, kLeftIconSvgRole);
    const bool has_right = IsSet(index, kRightIconPathRole) || IsSet(index, kRightIconSvgRole);

    const QRect left = has_left ? CentredSquare(skin_.leftMargin, skin_.leftIcon1Size, row)
                                : QRect(skin_.leftMargin + 1, row.top(), 0, row.height());
    if (type == kRowPartLeftIcon) return left;

    QRect text(QPoint(left.right() + skin_.textLeftMargin, row.top()),
               QPoint(row.right() - skin_.rightMargin, row.bottom()));
    if (has_right) text.setRight(text.right() - (skin_.rightIcon1Size + skin_.rightIcon1LeftMargin));
    if (type == kRowPartText) return text;

    if (type == kRowPartRightIcon && has_right)
        return CentredSquare(text.right() + skin_.rightIcon1LeftMargin, skin_.rightIcon1Size, row);
    return QRect();
}

int ListDelegate::GetControlType(const QPoint& pos, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    for (int part : {kRowPartLeftIcon, kRowPartText, kRowPartRightIcon}) {
        if (GetControlRect(part, option, index).contains(pos)) return part;
    }
    return kRowPartOther;
}

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    const bool current = IsCurrent(index);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);

    if (current) {
        // The current row's rounded background spans the whole row: an ellipse.
        const bool plain = skin_.backgroundradius == 0;
        FillBackground(painter, row, skin_.backgroundSelected, plain ? 0 : qAbs(row.width() / 2),
                       plain ? 0 : qAbs(row.height() / 2));
    } else {
        FillBackground(painter, row, hovered ? skin_.backgroundHover : skin_.background,
                       skin_.backgroundradius, skin_.backgroundradius);
    }
    painter->setPen(Qt::transparent);

    const QRect left = GetControlRect(kRowPartLeftIcon, option, index);
    const QString left_path = IconPath(index, kLeftIconPathRole);
    if (!left_path.isEmpty()) {
        const QPixmap pixmap = QPixmap(left_path).scaled(skin_.leftIcon1Size, skin_.leftIcon1Size,
                                                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter->drawPixmap(left, pixmap);
    }
    const SvgParams left_svg = SvgIcon(index, kLeftIconSvgRole);
    if (!left_svg.path.isEmpty()) {
        const bool on_icon = hovered && index.data(kLeftIconHoverRole).toInt() == kIconHovered;
        DrawSvgIcon(painter, left_svg,
                    on_icon ? skin_.leftIcon1ReplacedColorHover : skin_.leftIcon1ReplacedColor,
                    left_icon_color_fixed_, left);
    }

    const QRect text_rect = GetControlRect(kRowPartText, option, index);
    QFont font = painter->font();
    font.setPixelSize(skin_.fontSize);
    painter->setFont(font);
    const QString text = QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                       text_rect.width());
    painter->setPen(current ? skin_.colorSelected : hovered ? skin_.colorHover : skin_.color);
    painter->drawText(text_rect, static_cast<int>(skin_.textAlignment), text);

    const QRect right = GetControlRect(kRowPartRightIcon, option, index);
    const QString right_path = IconPath(index, kRightIconPathRole);
    if (!right_path.isEmpty()) {
        const QPixmap pixmap = QPixmap(right_path)
                                   .scaled(skin_.rightIcon1Size, skin_.rightIcon1Size, Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
        painter->drawPixmap(right, pixmap);
    }
    const SvgParams right_svg = SvgIcon(index, kRightIconSvgRole);
    if (!right_svg.path.isEmpty()) {
        const bool on_icon = hovered && index.data(kRightIconHoverRole).toInt() == kIconHovered;
        DrawSvgIcon(painter, right_svg,
                    on_icon ? skin_.rightIcon1ReplacedColorHover : skin_.rightIcon1ReplacedColor, false,
                    right);
    }
    painter->restore();
}

bool ListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    switch (event->type()) {
        case QEvent::MouseMove: {
            const int part = GetControlType(static_cast<QMouseEvent*>(event)->pos(), option, index);
            if (model) {
                model->setData(index, part == kRowPartLeftIcon ? kIconHovered : kIconNotHovered,
                               kLeftIconHoverRole);
                model->setData(index, part == kRowPartRightIcon ? kIconHovered : kIconNotHovered,
                               kRightIconHoverRole);
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            // A slot may delete the view, and this delegate with it: the signal waits
            // until the view is done with the release.
            const QPersistentModelIndex released(index);
            const int part = GetControlType(static_cast<QMouseEvent*>(event)->pos(), option, index);
            EmissionHold::Emit(option.widget, this,
                               [this, released, part] { emit ItemMouseButtonRelease(released, part); });
            break;
        }
        default:
            break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

}  // namespace orvane
