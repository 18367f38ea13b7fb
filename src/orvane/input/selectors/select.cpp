/*
 * Implements a button that opens a list popup and shows the chosen item's text. The button's
 * checked state is the open state: code that opens or closes the list changes it, and OnToggled()
 * shows or hides the popup. A click or a Return press in the list ends in OnSelected(), which
 * closes the list if so configured, records the choice and emits the signal a turn later. Items
 * are addressed by their enum value, looked up in the source model, while the view may show a
 * proxy of it, so rows are translated by ToViewIndex() before the view sees them.
 */
#include "select.h"

#include "drop_down_p.h"

#include <orvane/controls/labels/label.h>
#include <orvane/look/skin_manager.h>
#include <orvane/utils/image_params.h>
#include <orvane/utils/text_functions.h>
#include <orvane/views/lists/sort_filter_list_delegate.h>
#include <orvane/views/lists/sort_filter_list_view.h>
#include <orvane/views/popups/item_enum_role.h>
#include <orvane/views/popups/sort_filter_list_view_popup.h>
#include <orvane/windows/popups/popup_owner_p.h>

#include <QAbstractProxyModel>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTimer>

namespace orvane {
namespace {

constexpr char kSelfClass[] = "Select";
const QSize kIconLabelSize(16, 16);
constexpr int kHorizontalMargin = 12;
constexpr int kSpacing = 8;
// Between the Select's bottom edge and the list's visible frame.
constexpr int kPopupGap = 4;
constexpr int kRowSideMargin = 12;
constexpr char kMarkPath[] = ":/images/check.svg";
constexpr int kMarkImageType = 0;  // an SVG

QColor BaseColor()
{
    return GetRgbaColor(SkinManager::GetInstance()->getBaseColorString(SkinManager::ColorNumber60));
}

QColor NeutralColor(int color_number)
{
    return GetRgbaColor(SkinManager::GetInstance()->getNeutralColorString(color_number));
}

// The skin colour is copied into the record, so a mark does not follow a skin change by itself;
// OnUpdatePopupDelegateStyle() rewrites it.
ImageParams MarkParams()
{
    ImageParams params;
    params.type = kMarkImageType;
    params.path = QString::fromLatin1(kMarkPath);
    params.replaced_color1 = BaseColor();
    params.opacity = 1.0;
    return params;
}

}  // namespace

Select::Select(QWidget* parent)
    : Button(parent),
      text_label_(new Label(this)),
      icon_label_(new Label(this)),
      popup_(new SortFilterListViewPopup(this))
{
    // Checked means open, so a click on the button toggles the list through OnToggled().
    setCheckable(true);
    setProperty("uSelfClass", QString::fromLatin1(kSelfClass));
    text_label_->setObjectName(QStringLiteral("text_label_"));
    text_label_->setAlignment(Qt::AlignVCenter);
    icon_label_->setObjectName(QStringLiteral("icon_label_"));
    icon_label_->setFixedSize(kIconLabelSize);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kHorizontalMargin, 0, kHorizontalMargin, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(text_label_);
    layout->addWidget(icon_label_);

    SortFilterListView* view = popup_->GetView();
    view->setSelectionMode(QAbstractItemView::SingleSelection);

    OnUpdatePopupDelegateStyle();

    connect(this, &Select::toggled, this, &Select::OnToggled);
    connect(popup_, &SortFilterListViewPopup::SignalWillClose, this, &Select::OnPopupWillClose);
    connect(view, &SortFilterListView::clicked, this, &Select::OnSelected);
    // Queued, so the colours are read on a later turn of the event loop, after the code that
    // emitted the signal has gone on.
    connect(SkinManager::GetInstance(), &SkinManager::signalUpdateStyle, this,
            &Select::OnUpdatePopupDelegateStyle, Qt::QueuedConnection);
    view->installEventFilter(this);
    ClosePopupWithOwner(popup_, this);
    PassListKeysToView(popup_, this, view);
    ReturnKeyboardToOwner(popup_, this);
}

// Appends to the rows already there, so a second call extends the list. The pair (3, "Weekly")
// becomes a row that displays "Weekly" and holds 3 under kItemEnumRole, the key for later lookups.
// Whether a row gets a mark depends on the setting at the time of this call.
void Select::SetItemList(const QList<QPair<int, QString>>& items)
{
    QStandardItemModel* model = popup_->GetSourceModel();
    for (const auto& item : items) {
        auto* row = new QStandardItem(item.second);
        row->setData(item.first, kItemEnumRole);
        if (select_mark_visible_)
            row->setData(QVariant::fromValue(MarkParams()), SortFilterListDelegate::kRightIconSelectedRole);
        model->appendRow(row);
    }
}

// Selects without emitting SignalItemSelected or closing the list. An unknown enum leaves the
// previous choice in place.
void Select::SetItemSelected(int item_enum)
{
    const int row = FindSourceRow(item_enum);
    if (row < 0) return;
    // The choice is kept as a source index, so it stays known when a proxy filters its row out;
    // the view's current index is then invalid.
    chosen_ = popup_->GetSourceModel()->index(row, 0);
    popup_->GetView()->setCurrentIndex(ToViewIndex(row));
    text_label_->SetText(popup_->GetSourceModel()->item(row)->text());
}

void Select::SetItemText(int item_enum, const QString& text)
{
    SetItemDate(item_enum, text, Qt::DisplayRole);
}

void Select::SetItemDate(int item_enum, const QVariant& value, int role)
{
    const int row = FindSourceRow(item_enum);
    if (row >= 0) popup_->GetSourceModel()->item(row)->setData(value, role);
}

// Hiding belongs to the view, not the model, so the source row is first mapped to the view's row.
// A row that the proxy currently filters out has no view index and is left alone.
void Select::SetItemHidden(int item_enum, bool hidden)
{
    const int row = FindSourceRow(item_enum);
    if (row < 0) return;
    const QModelIndex index = ToViewIndex(row);
    if (index.isValid()) popup_->GetView()->setRowHidden(index.row(), index.parent(), hidden);
}

QString Select::GetItemText(int item_enum) const
{
    const int row = FindSourceRow(item_enum);
    return row < 0 ? QString() : popup_->GetSourceModel()->item(row)->text();
}

// With nothing chosen the index yields an empty variant and the result is 0, the same as for an
// item whose enum is 0.
int Select::GetSelectedItemEnum() const
{
    return chosen_.data(kItemEnumRole).toInt();
}

QString Select::GetSelectedText() const
{
    return chosen_.data(Qt::DisplayRole).toString();
}

QVariant Select::GetSelectedItemData(int role) const
{
    return chosen_.data(role);
}

// The width at which the chosen text fits uncut: a text 50 px wide gives 50 + 16 for the icon + 12
// + 12 for the margins + 8 for the spacing = 98.
int Select::GetSelectRealWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    const int advance = QFontMetrics(text_label_->font()).horizontalAdvance(GetSelectedText());
    return advance + icon_label_->width() + margins.left() + margins.right() + layout()->spacing();
}

void Select::SetMaxRowCount(int count)
{
    popup_->SetMaxRowCount(count);
}

// Only stored: existing rows are not touched here. Set it before SetItemList() for the rows to get
// their marks.
void Select::SetSelectMarkVisible(bool visible)
{
    select_mark_visible_ = visible;
}

void Select::SetSelectedAutoHidePopup(bool auto_hide)
{
    selected_auto_hide_popup_ = auto_hide;
}

void Select::SetTextAlignment(Qt::Alignment alignment)
{
    text_label_->setAlignment(alignment);
}

SortFilterListViewPopup* Select::GetPopup() const
{
    return popup_;
}

SortFilterListDelegate* Select::GetDelegate() const
{
    return popup_->GetDelegate();
}

bool Select::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == popup_->GetView() && IsChoiceKey(static_cast<QKeyEvent*>(event))) {
                // The key is consumed here, so the view does not handle it as well, and the choice
                // itself waits until this event is over.
                ChooseCurrentRowSoon();
                return true;
            }
            break;
        default:
            break;
    }
    return Button::eventFilter(watched, event);
}

void Select::resizeEvent(QResizeEvent* event)
{
    if (event->size().width() != event->oldSize().width()) {
        const QMargins shadow = popup_->GetShadowWidths();
        // The popup window includes its shadow, so it must be wider than the Select for the
        // visible body to match: a width of 200 with 8 px shadows on both sides gives 216.
        popup_->setFixedWidth(width() + shadow.left() + shadow.right());
    }
    Button::resizeEvent(event);
}

void Select::OnToggled()
{
    if (!isChecked()) {
        popup_->hide();
        return;
    }
    if (!CanOwnerShowPopup(this)) {
        // This re-enters OnToggled() with the button unchecked, which takes the hiding branch
        // above.
        setChecked(false);
        return;
    }
    // Browsing a list closed without a choice moved its current row: it opens on the
    // choice again.
    SortFilterListView* view = popup_->GetView();
    const QModelIndex chosen = chosen_.isValid() ? ToViewIndex(chosen_.row()) : QModelIndex();
    // A chosen row that is hidden or filtered out leaves the list with no current row, so Return
    // then chooses nothing.
    view->setCurrentIndex(
        chosen.isValid() && !view->isRowHidden(chosen.row(), chosen.parent()) ? chosen : QModelIndex());
    // The rows asked for, cut to the screen beside the Select; the view scrolls the rest.
    // Show() would size it to the rows again.
    popup_->AdjustHeight();
    const QMargins shadow = popup_->GetShadowWidths();
    const int body = popup_->height() - shadow.top() - shadow.bottom();
    const int fit = DropDownBodyHeight(this, body, kPopupGap);
    // The fit concerns the body only, so the shadow is added back: a body of 300 with room for 180
    // and 8 px shadows gives a window height of 196.
    if (fit < body) popup_->setFixedHeight(fit + shadow.top() + shadow.bottom());
    // Placed only once the height is final, because the side on which the list opens depends on
    // its size.
    popup_->move(PlaceDropDown(this, popup_->size(), shadow, kPopupGap, false));
    // As the popup's Show(): shown only with rows to show.
    const QAbstractItemModel* shown = popup_->GetSortFilterModel();
    popup_->setVisible((shown ? shown : popup_->GetSourceModel())->rowCount() > 0);
}

void Select::OnSelected(QModelIndex index)
{
    if (!index.isValid()) return;
    // Read before anything else, since closing the list and moving the current row come between
    // here and the signal, which carries the value.
    const int item_enum = index.data(kItemEnumRole).toInt();
    if (selected_auto_hide_popup_) setChecked(false);
    // Done before the signal, so that its slots already read the new choice from the getters.
    // Choosing the same row again still emits.
    SetItemSelected(item_enum);
    // We are inside the view's click handling: a slot of SignalItemSelected may delete
    // the Select, and with it the view, so the signal waits for the next turn.
    QTimer::singleShot(0, this, [this, item_enum] { emit SignalItemSelected(item_enum); });
}

void Select::ChooseCurrentRowSoon()
{
    SortFilterListView* view = popup_->GetView();
    // Persistent, because the model may change before the timer fires: the index follows its row,
    // or turns invalid if the row is removed. The list may also have closed by then, hence the
    // checks repeated inside.
    const QPersistentModelIndex row(view->currentIndex());
    // As the view's own click handling, the key's must be over before the list closes
    // and the host's slots run, which may delete the Select and the view with it.
    QTimer::singleShot(0, this, [this, row] {
        if (isChecked() && row.isValid() && !popup_->GetView()->isRowHidden(row.row(), row.parent()))
            OnSelected(row);
    });
}

// Brings the button back in step when the popup closes by itself. If the button is already
// unchecked, setChecked() emits nothing and the chain ends here.
void Select::OnPopupWillClose()
{
    setChecked(false);
}

void Select::OnUpdatePopupDelegateStyle()
{
    SortFilterListDelegate* delegate = popup_->GetDelegate();
    // Starts from the current parameters, so those not set below keep their values.
    SortFilterListDelegate::UiParams params = delegate->GetUiParams();
    params.icon_a_left_margin = kRowSideMargin;
    params.right_icon_right_margin = kRowSideMargin;
    params.background_color = NeutralColor(SkinManager::ColorNumber0);
    params.hover_background_color = NeutralColor(SkinManager::ColorNumber100);
    params.selected_background_color = NeutralColor(SkinManager::ColorNumber100);
    params.text_color = NeutralColor(SkinManager::ColorNumber900);
    params.selected_text_color = BaseColor();
    delegate->SetUiParams(params);
    // The delegate paints from its parameters, which tell the view nothing: an open list
    // would keep its old colours.
    popup_->GetView()->viewport()->update();

    if (!select_mark_visible_) return;
    // A row without a mark gets an empty record: it draws nothing but keeps the mark's
    // place, so that every row's text lines up.
    QStandardItemModel* model = popup_->GetSourceModel();
    const QColor mark_color = BaseColor();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row);
        auto mark = item->data(SortFilterListDelegate::kRightIconSelectedRole).value<ImageParams>();
        // Only the colour is replaced; the path and the other fields of an existing mark are
        // written back as they were.
        mark.replaced_color1 = mark_color;
        item->setData(QVariant::fromValue(mark), SortFilterListDelegate::kRightIconSelectedRole);
    }
}

// A linear search in which the first match wins, so of two items with the same enum only the
// earlier can be reached. Returns -1 when there is none.
int Select::FindSourceRow(int item_enum) const
{
    const QStandardItemModel* model = popup_->GetSourceModel();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->item(row)->data(kItemEnumRole).toInt() == item_enum) return row;
    return -1;
}

// Without a proxy the source index already is the view's. The result is invalid for a row that the
// proxy filters out or that does not exist, so callers must allow for that.
QModelIndex Select::ToViewIndex(int source_row) const
{
    const QModelIndex source = popup_->GetSourceModel()->index(source_row, 0);
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(popup_->GetView()->model());
    return proxy ? proxy->mapFromSource(source) : source;
}

}  // namespace orvane
