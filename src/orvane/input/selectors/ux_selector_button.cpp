/*
 * Builds a drop-down selector from a checkable button and a popup list, with the checked state
 * deciding whether the list is open. The toggled signal leads to OnToggled, which sizes, places
 * and shows the popup or hides it, while eventFilter unchecks the button when the popup goes away
 * by itself. Clicks arrive from the delegate and Return or Enter from the view's key events, and
 * both end in OnItemSelected, which records the choice, closes the list and announces the id one
 * turn later. The row data lives in the popup's model: SetItemList writes ids, texts and marks,
 * then two passes add fonts and heights, and colours, which run again when the style changes.
 */
#include "ux_selector_button.h"

#include "drop_down_p.h"

#include <orvane/look/style_manager.h>
#include <orvane/utils/font_size_follower_p.h>
#include <orvane/utils/image_params.h>
#include <orvane/utils/pixel_font_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/text_functions.h>
#include <orvane/views/lists/ux_list_view.h>
#include <orvane/views/lists/ux_list_view_item_delegate.h>
#include <orvane/views/popups/ux_list_view_popup.h>
#include <orvane/windows/popups/popup_owner_p.h>

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QPointer>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTimer>

namespace orvane {
namespace {

using Roles = UxListViewItemDelegate;

constexpr int kHorizontalMargin = 12;
constexpr int kLargeVerticalMargin = 8;
constexpr int kMediumVerticalMargin = 6;
constexpr int kSmallVerticalMargin = 4;
constexpr int kSpacing = 8;
const QSize kIconSize(16, 16);
constexpr int kFontPixelSize = 14;
// Between the button's edge and the list's visible frame.
constexpr int kPopupGap = 8;
// This spacing and the mark size below are base values that OnFontSizeTypeChanged scales to the
// current font size type, whereas the margins above are used unscaled.
constexpr int kTextMarkSpacing = 8;
const QSize kMarkSize(20, 20);
constexpr char kMarkPath[] = ":/components_images/check.svg";
constexpr int kMarkColorShade = 6;
constexpr int kTextColorLevel = 1;
// Out of 255, so the hover tint is about 4 percent opaque.
constexpr int kHoverAlpha = 10;

QMargins HeightTypeMargins(UxSelectorButton::SelectorButtonHeightType height_type)
{
    switch (height_type) {
        case UxSelectorButton::SelectorHeightLarge:
            return QMargins(kHorizontalMargin, kLargeVerticalMargin, kHorizontalMargin, kLargeVerticalMargin);
        case UxSelectorButton::SelectorHeightMedium:
            return QMargins(kHorizontalMargin, kMediumVerticalMargin, kHorizontalMargin,
                            kMediumVerticalMargin);
        default:
            return QMargins(kHorizontalMargin, kSmallVerticalMargin, kHorizontalMargin, kSmallVerticalMargin);
    }
}

// The mark's record: invisible in the normal role, so that every row keeps its place.
IconParams MarkParams(double opacity)
{
    // Size and colour are left unset here: OnFontSizeTypeChanged writes the size into the
    // normal-role record, and OnColorTypesChanged writes the replacement colour into the
    // selected-role record.
    IconParams params;
    params.path = QString::fromLatin1(kMarkPath);
    params.opacity = opacity;
    return params;
}

}  // namespace

UxSelectorButton::UxSelectorButton(QWidget* parent)
    : UxIconTextButton(parent), popup_(new UxListViewPopup(this))
{
    setCheckable(true);
    SetLayoutSizeConstraintFixedSize(false);
    SetMargins(HeightTypeMargins(SelectorHeightMedium));
    SetSpacing(kSpacing);
    SetIconSize(kIconSize);
    SetIconVisible(true);
    SetFont(PixelFont(kFontPixelSize));
    // Right-to-left order puts the icon on the right of the text.
    SetLayoutDirection(Qt::RightToLeft);

    popup_->setObjectName(QStringLiteral("popup_panel_"));
    popup_->SetModel(new QStandardItemModel(this));
    delegate_ = new UxListViewItemDelegate(this);
    popup_->SetDelegate(delegate_);
    // The button's own toggle closes the list; the outside-press rule must not as well.
    popup_->SetExcludedPressedWidgetListForPopup({QPointer<QWidget>(this)});

    connect(this, &UxSelectorButton::toggled, this, &UxSelectorButton::OnToggled);
    connect(delegate_, &UxListViewItemDelegate::SignalMouseButtonRelease, this,
            &UxSelectorButton::OnItemSelected);
    connect(StyleManager::GetInstance(), &StyleManager::SignalColorTypesChanged, this,
            &UxSelectorButton::OnColorTypesChanged);
    // Two objects are watched for different events: the popup for Hide and Close, its view for key
    // presses. eventFilter tells them apart by the watched pointer.
    popup_->installEventFilter(this);
    popup_->GetView()->installEventFilter(this);
    ClosePopupWithOwner(popup_, this);
    PassListKeysToView(popup_, this, popup_->GetView());
    ReturnKeyboardToOwner(popup_, this);
}

void UxSelectorButton::SetItemList(const QList<QPair<int, QString>>& items)
{
    // The host can reach the popup through GetListViewPopup, so its model may be of another kind;
    // the cast then gives null and the call does nothing.
    auto* model = qobject_cast<QStandardItemModel*>(popup_->GetModel());
    if (!model) return;
    // Clearing also invalidates chosen_, so GetSelectedItemData returns an invalid QVariant until
    // the next choice.
    model->clear();
    for (const auto& item : items) {
        auto* row = new QStandardItem;
        row->setData(item.first, kItemIdRole);
        row->setData(item.second, Roles::kTextRole);
        row->setData(QVariant::fromValue(MarkParams(0.0)), Roles::kIcon2ParamsRole);
        row->setData(QVariant::fromValue(MarkParams(1.0)), Roles::kIcon2ParamsSelectedRole);
        model->appendRow(row);
    }
    // Both passes walk the existing rows, so they must come after the loop. Without them the new
    // rows would have no font, size hint or text and hover colours.
    OnFontSizeTypeChanged();
    OnColorTypesChanged();
}

// Scans from the top and stops at the first match, without emitting SignalItemSelected, so the
// host can call it from code without hearing its own change back.
void UxSelectorButton::SetItemSelected(int id)
{
    const QAbstractItemModel* model = popup_->GetModel();
    if (!model) return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(kItemIdRole).toInt() != id) continue;
        // Held as a persistent index, the choice follows its row: chosen at row 2, it is at row 3
        // after one row is inserted at the top.
        chosen_ = index;
        popup_->GetView()->setCurrentIndex(index);
        SetText(index.data(Roles::kTextRole).toString());
        return;
    }
}

QVariant UxSelectorButton::GetSelectedItemData(int role) const
{
    return chosen_.data(role);
}

void UxSelectorButton::SetDirection(PopupDirection direction)
{
    direction_ = direction;
}

void UxSelectorButton::SetSelectorButtonHeightType(SelectorButtonHeightType height_type)
{
    SetMargins(HeightTypeMargins(height_type));
}

void UxSelectorButton::SetMaxRowCount(int count)
{
    popup_->SetMaxRowCount(count);
}

void UxSelectorButton::SetPopupWidthEqualToSelector(bool equal)
{
    popup_width_equal_to_selector_ = equal;
}

void UxSelectorButton::SetItemTextColor(const QColor& color)
{
    item_text_color_ = color;
    OnColorTypesChanged();
}

void UxSelectorButton::SetItemSelectedTextColor(const QColor& color)
{
    item_selected_text_color_ = color;
}

// The flag governs only later changes of the font size type. Even when it is off, SetItemList
// gives the new rows the size current at that moment.
void UxSelectorButton::SetFontSizeTypeChangeAware(bool aware)
{
    font_size_type_change_aware_ = aware;
    UxIconTextButton::SetFontSizeTypeChangeAware(aware);
    FollowFontSizeType(this, &UxSelectorButton::OnFontSizeTypeChanged, aware);
}

UxListViewPopup* UxSelectorButton::GetListViewPopup() const
{
    return popup_;
}

bool UxSelectorButton::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Hide:
        case QEvent::Close:
            // Unchecking runs OnToggled, which hides the popup again; the Hide event that may
            // follow finds the button already unchecked, so the cycle ends there.
            if (watched == popup_) setChecked(false);
            break;
        case QEvent::KeyPress:
            // The key is consumed even when no row is current, in which case the delayed step
            // chooses nothing.
            if (watched == popup_->GetView() && IsChoiceKey(static_cast<QKeyEvent*>(event))) {
                ChooseCurrentRowSoon();
                return true;
            }
            break;
        default:
            break;
    }
    return UxIconTextButton::eventFilter(watched, event);
}

void UxSelectorButton::OnToggled()
{
    if (!isChecked()) {
        popup_->hide();
        return;
    }
    // Unchecking here re-enters this slot through toggled, and that inner call takes the hide
    // branch; the return keeps the outer one from going on to show the list.
    if (!CanOwnerShowPopup(this)) {
        setChecked(false);
        return;
    }
    // Browsing a list closed without a choice moved its current row: it opens on the
    // choice again.
    UxListView* view = popup_->GetView();
    // An index must belong to the view's own model. If the model was replaced, or nothing is
    // chosen, an invalid index clears the current row instead.
    view->setCurrentIndex(chosen_.model() == view->model() ? QModelIndex(chosen_) : QModelIndex());
    if (popup_width_equal_to_selector_) popup_->SetContentFixedWidth(width());
    // The window at the size the popup gives it for the current rows, cut to the screen
    // beside the button (the view scrolls the rest), to place it by. The popup's Show()
    // would size it to the rows again.
    popup_->AdjustHeight();
    // The popup's height is read just below, so the adjusted size must have taken effect by then.
    SettleLayouts(popup_);
    const QMargins shadow = popup_->GetShadowMargins();
    const int body = popup_->height() - shadow.top() - shadow.bottom();
    const int fit = DropDownBodyHeight(this, body, kPopupGap);
    if (fit < body) {
        // The height AdjustHeight() fixed.
        const int content = popup_->UxShadowFrame::GetContentFrame()->minimumHeight();
        // The cut is taken from the content, leaving the frame around it intact. With a popup 420
        // high and shadows of 10 above and below, body is 400; if fit is 300 and content is 390,
        // the content becomes 290.
        popup_->SetContentFixedHeight(content - (body - fit));
        SettleLayouts(popup_);
    }
    // Reads the size after any cut, since an upward opening depends on the final height. The
    // shadow margins go along because the gap is measured to the visible frame, not to the
    // window's edge.
    popup_->move(PlaceDropDown(this, popup_->size(), shadow, kPopupGap, direction_ == PopupUp));
    // As the popup's Show(): nothing for a model without rows.
    const QAbstractItemModel* model = popup_->GetModel();
    if (!model || model->rowCount() > 0) popup_->UxWindow::Show();
}

void UxSelectorButton::ChooseCurrentRowSoon()
{
    // Rows may be removed or moved before the timer fires; a persistent index follows a move and
    // turns invalid on removal.
    const QPersistentModelIndex row(popup_->GetView()->currentIndex());
    // As the view's own release handling, the key's must be over before the list closes
    // and the host's slots run, which may delete the selector and the view with it.
    QTimer::singleShot(0, this, [this, row] {
        // The list may have closed in the meantime, and a choice must not be made from a closed
        // list. With the selector as the timer's context, the call is dropped if the selector is
        // destroyed first.
        if (isChecked() && row.isValid()) OnItemSelected(row, ItemControlContent);
    });
}

void UxSelectorButton::OnItemSelected(QModelIndex index, int /*control_type*/)
{
    if (!index.isValid()) return;
    const int id = index.data(kItemIdRole).toInt();
    // Goes by id, not by the given row: with ids 5, 7, 5, a click on the third row makes the first
    // one chosen and current.
    SetItemSelected(id);
    // The list is open, so this closes it; unchecking rather than inverting also keeps a
    // list the host showed by hand from being reopened by its own choice.
    setChecked(false);
    // We are inside the view's release handling: a slot of SignalItemSelected may delete
    // the selector, and with it the view, so the signal waits for the next turn.
    QTimer::singleShot(0, this, [this, id] { emit SignalItemSelected(id); });
}

void UxSelectorButton::OnFontSizeTypeChanged()
{
    auto* model = qobject_cast<QStandardItemModel*>(popup_->GetModel());
    if (!model) return;
    const StyleManager* style = StyleManager::GetInstance();

    UxListViewItemDelegate::UiParams params = delegate_->GetUiParams();
    params.text_icon2_spacing =
        style->GetElementAdjustedValue(kTextMarkSpacing, StyleManager::FontSizeCurrent);
    delegate_->SetUiParams(params);

    const QFont font = style->GetAdjustedFont(PixelFont(kFontPixelSize), true);
    const QSize mark_size = style->GetElementAdjustedValue(kMarkSize, StyleManager::FontSizeCurrent);
    // Uses the adjusted font's pixel size, so the row height grows with the text while the
    // paddings come from the delegate's parameters.
    const int row_height =
        style->GetLineHeight(font.pixelSize(), false) + params.bottom_padding + params.top_padding;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row);
        item->setData(font, Qt::FontRole);
        // Reads the record back and changes the size alone, so the path and the opacity of 0 set
        // by SetItemList survive.
        auto mark = item->data(Roles::kIcon2ParamsRole).value<IconParams>();
        mark.size = mark_size;
        item->setData(QVariant::fromValue(mark), Roles::kIcon2ParamsRole);
        item->setData(QSize(0, row_height), Qt::SizeHintRole);
    }
}

void UxSelectorButton::OnColorTypesChanged()
{
    auto* model = qobject_cast<QStandardItemModel*>(popup_->GetModel());
    if (!model) return;
    const StyleManager* style = StyleManager::GetInstance();
    const auto types = style->GetColorTypes();

    // A valid colour from SetItemTextColor takes precedence over the skin's, also after later
    // colour-type changes.
    const QColor text_color =
        item_text_color_.isValid()
            ? item_text_color_
            : GetRgbaColor(style->GetTagColor(StyleManager::TagColorTI, kTextColorLevel, types.second));
    const QColor hover_color = types.second == StyleManager::NeutralColorLight
                                   ? QColor(0, 0, 0, kHoverAlpha)
                                   : QColor(255, 255, 255, kHoverAlpha);
    const QColor mark_color = GetRgbaColor(style->GetBaseColor(types.first, kMarkColorShade));

    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row);
        item->setData(text_color, Roles::kTextColorRole);
        item->setData(hover_color, Roles::kBackgroundHoverRole);
        // Only the selected-role mark is recoloured, because the normal-role one is drawn at
        // opacity 0.
        auto mark = item->data(Roles::kIcon2ParamsSelectedRole).value<IconParams>();
        mark.replaced_color1 = mark_color;
        item->setData(QVariant::fromValue(mark), Roles::kIcon2ParamsSelectedRole);
        if (item_selected_text_color_.isValid())
            item->setData(item_selected_text_color_, Roles::kTextColorSelectedRole);
    }
}

}  // namespace orvane
