/*
 * Builds two kinds of list, one skinned and one themed, when the page is constructed, and
 * afterwards leaves them to their views. Both read their rows from a QStandardItemModel whose
 * items carry texts, icon parameters and, in the themed list, colours under the delegate's roles.
 * One flag under a private role goes from the item to the host delegate, which adds the mouse-over
 * state to a copy of the style option before the base class paints. A still picture can thus show
 * a hovered row with no pointer near it.
 */
#include "lists_page.h"

#include "../gallery_text.h"

#include <orvane/look/skin_manager.h>
#include <orvane/utils/image_params.h>
#include <orvane/views/lists/list_view.h>
#include <orvane/views/lists/ux_list_view.h>
#include <orvane/views/lists/ux_list_view_item_delegate.h>

#include <QGridLayout>
#include <QStandardItemModel>

#include <iterator>

namespace gallery {

namespace {

using orvane::ListDelegate;
using orvane::ListView;
using orvane::SkinManager;
using orvane::UxListView;
using orvane::UxListViewItemDelegate;

// Marks the row that the picture shows hovered; the pointer hovers any row.
constexpr int kShownHoveredRole = Qt::UserRole + 40;

// Both lists take this width as it stands, while the row height and icon sizes below go through
// the Adjusted helpers where they are used.
constexpr int kListWidth = 280;
constexpr int kThemedRowHeight = 40;
constexpr QSize kThemedIconSize(20, 20);
constexpr int kSvgIconSize = 20;

constexpr char kChatIcon[] = ":/components_images/ic_chat.svg";
constexpr char kStarIcon[] = ":/components_images/ic_star.svg";
constexpr char kCloseIcon[] = ":/components_images/ic_close.svg";

// Text keys, turned into texts as the rows are built. The position decides the state shown: row 1
// is marked hovered in both lists, row 2 is current and row 3 disabled in the themed one, so
// reordering the keys moves the texts between states.
const char* const kRows[] = {"GALLERY_LISTS_ROW_INBOX", "GALLERY_LISTS_ROW_STARRED",
                             "GALLERY_LISTS_ROW_ARCHIVE", "GALLERY_LISTS_ROW_LONG"};

// Works on a copy because the option is const, and adds the flag without ever clearing it, so a
// real pointer still shows on unmarked rows. An index without the role yields an invalid QVariant,
// whose toBool() is false.
QStyleOptionViewItem ShownHovered(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QStyleOptionViewItem shown = option;
    if (index.data(kShownHoveredRole).toBool()) shown.state |= QStyle::State_MouseOver;
    return shown;
}

// The host delegates of the page: they paint a marked row as if the pointer were on it.
class PictureListDelegate : public ListDelegate {
public:
    using ListDelegate::ListDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ListDelegate::paint(painter, ShownHovered(option, index), index);
    }
};

// Separate from the class above because the lists need different delegate bases; the marking rule
// stays in one place, ShownHovered.
class PictureThemedDelegate : public UxListViewItemDelegate {
public:
    using UxListViewItemDelegate::UxListViewItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        UxListViewItemDelegate::paint(painter, ShownHovered(option, index), index);
    }
};

// The skinned list passes an invalid QColor() here, as the host sheet colours its icons.
orvane::SvgParams Svg(const char* path, const QColor& colour)
{
    orvane::SvgParams params;
    params.path = QString::fromLatin1(path);
    params.replaced_color1 = colour;
    return params;
}

// Carries the size as well, since a themed row holds its icon size in item data; the skinned view
// gets its sizes through setters.
orvane::IconParams Icon(const char* path, const QColor& colour)
{
    orvane::IconParams params;
    params.path = QString::fromLatin1(path);
    params.replaced_color1 = colour;
    params.size = AdjustedSize(kThemedIconSize);
    return params;
}

// The colour is a snapshot of the skin at the time of the call: an item that stores it keeps it
// until the role is written again.
QColor Neutral(SkinManager::ColorNumber number)
{
    return QColor(SkinManager::GetInstance()->getNeutralColorString(number));
}

QColor Base(SkinManager::ColorNumber number)
{
    return QColor(SkinManager::GetInstance()->getBaseColorString(number));
}

}  // namespace

ListsPage::ListsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_LISTS_INTRO"));
    AddSkinnedLists();
    AddThemedList();
}

void ListsPage::AddSkinnedLists()
{
    QGridLayout* section = AddSection(Text("GALLERY_LISTS_SKINNED"));
    auto make_list = [this](bool enabled) {
        // The delegate paints the current row only while the view is its parent.
        auto* delegate = new PictureListDelegate;
        // The view's constructor takes the delegate, so the delegate must exist first and can get
        // its parent only afterwards.
        auto* view = new ListView(delegate, this);
        delegate->setParent(view);
        auto* model = new QStandardItemModel(view);
        for (int row = 0; row < int(std::size(kRows)); ++row) {
            auto* item = new QStandardItem(Text(kRows[row]));
            item->setData(QVariant::fromValue(Svg(kChatIcon, QColor())), ListDelegate::kLeftIconSvgRole);
            // Row 0 lacks the role and so gives an example of a row with a left icon alone.
            if (row != 0)
                item->setData(QVariant::fromValue(Svg(kCloseIcon, QColor())),
                              ListDelegate::kRightIconSvgRole);
            item->setData(row == 1, kShownHoveredRole);
            model->appendRow(item);
        }
        view->SetAutoHeight(true);
        view->setModel(model);
        view->SetLeftIcon1Size(AdjustedValue(kSvgIconSize));
        view->SetRightIcon1Size(AdjustedValue(kSvgIconSize));
        view->SetTextLeftMargin(AdjustedValue(8));
        // QFont::pixelSize() is -1 for a font sized in points, so this relies on AdjustedFont
        // returning one sized in pixels.
        view->SetFontSize(AdjustedFont(kBodyPixelSize).pixelSize());
        // Has to follow setModel(), which gives the view a fresh selection model and so drops an
        // earlier current index.
        view->setCurrentIndex(model->index(0, 0));
        view->setFixedWidth(kListWidth);
        view->setEnabled(enabled);
        return view;
    };
    AddRow(section, Text("GALLERY_LISTS_NORMAL"), {make_list(true)});
    AddRow(section, Text("GALLERY_LISTS_DISABLED"), {make_list(false)});
}

void ListsPage::AddThemedList()
{
    QGridLayout* section = AddSection(Text("GALLERY_LISTS_THEMED"));
    auto* view = new UxListView(this);
    auto* delegate = new PictureThemedDelegate(view);
    delegate->SetView(view);
    delegate->SetControlCursorHash({{orvane::ItemControlIcon2, Qt::PointingHandCursor}});
    view->setItemDelegate(delegate);
    auto* model = new QStandardItemModel(view);
    const QFont font = AdjustedFont(kBodyPixelSize);
    for (int row = 0; row < int(std::size(kRows)); ++row) {
        auto* item = new QStandardItem;
        item->setData(Text(kRows[row]), UxListViewItemDelegate::kTextRole);
        item->setData(font, Qt::FontRole);
        // One role per state lets the same item serve whichever state its row is in.
        item->setData(Base(SkinManager::ColorNumber10), UxListViewItemDelegate::kBackgroundSelectedRole);
        item->setData(Neutral(SkinManager::ColorNumber50), UxListViewItemDelegate::kBackgroundHoverRole);
        item->setData(Neutral(SkinManager::ColorNumber800), UxListViewItemDelegate::kTextColorRole);
        item->setData(Base(SkinManager::ColorNumber600), UxListViewItemDelegate::kTextColorSelectedRole);
        item->setData(Neutral(SkinManager::ColorNumber300), UxListViewItemDelegate::kTextColorDisabledRole);
        item->setData(QVariant::fromValue(Icon(kStarIcon, Neutral(SkinManager::ColorNumber600))),
                      UxListViewItemDelegate::kIcon1ParamsRole);
        item->setData(QVariant::fromValue(Icon(kStarIcon, Base(SkinManager::ColorNumber600))),
                      UxListViewItemDelegate::kIcon1ParamsSelectedRole);
        item->setData(QVariant::fromValue(Icon(kCloseIcon, Neutral(SkinManager::ColorNumber500))),
                      UxListViewItemDelegate::kIcon2ParamsRole);
        item->setData(QVariant::fromValue(Icon(kCloseIcon, Neutral(SkinManager::ColorNumber900))),
                      UxListViewItemDelegate::kIcon2ParamsHoverRole);
        item->setData(row == 1, kShownHoveredRole);
        item->setSizeHint(QSize(kListWidth, AdjustedValue(kThemedRowHeight)));
        // Clears Qt::ItemIsEnabled on the last row alone; the view itself stays enabled, so the
        // other rows keep their states.
        item->setEnabled(row != 3);
        model->appendRow(item);
    }
    view->setModel(model);
    view->setCurrentIndex(model->index(2, 0));
    // The height must use the same adjusted value as the size hints to fit all rows: with 40 left
    // unchanged, 40 * 4 + 4 = 164.
    view->setFixedSize(kListWidth, AdjustedValue(kThemedRowHeight) * int(std::size(kRows)) + 4);
    AddRow(section, Text("GALLERY_LISTS_STATES"), {view});
}

}  // namespace gallery
