#include "sort_filter_list_page.h"

#include "../gallery_text.h"

#include <orvane/look/skin_manager.h>
#include <orvane/views/lists/sort_filter_list_delegate.h>
#include <orvane/views/lists/sort_filter_list_view.h>

#include <QGridLayout>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <iterator>

namespace gallery {

namespace {

using orvane::ImageParams;
using orvane::SkinManager;
using orvane::SortFilterListDelegate;
using orvane::SortFilterListView;

// Marks the row that the picture shows hovered; the pointer hovers any row.
constexpr int kShownHoveredRole = Qt::UserRole + 100;

constexpr int kListWidth = 300;
constexpr int kRowHeight = 36;
constexpr int kRadius = 6;
constexpr int kInset = 4;
constexpr QSize kAvatarSize(24, 24);
constexpr int kSvgImage = 2;  // any type but a raster image

struct Person {
    const char* name_key;
    const char* avatar;  // empty: no leading picture
    const char* status;  // empty: no status icon
    bool shown_hovered;
    bool selected;
};

const Person kPeople[] = {
    {"GALLERY_SORT_FILTER_ANNA", ":/gallery/avatar_sun.png", ":/components_images/ic_star.svg", false, false},
    {"GALLERY_SORT_FILTER_BORIS", ":/gallery/avatar_waves.png", "", true, false},
    {"GALLERY_SORT_FILTER_CLARA", ":/gallery/avatar_leaf.png", ":/components_images/ic_bell.svg", false,
     true},
    {"GALLERY_SORT_FILTER_DAVID", "", ":/components_images/ic_chat.svg", false, false},
    {"GALLERY_SORT_FILTER_EMMA_LONG", ":/gallery/avatar_sun.png", "", false, false},
};

ImageParams Svg(const char* path, const QString& colour)
{
    ImageParams params;
    params.type = kSvgImage;
    params.path = QString::fromLatin1(path);
    params.replaced_color1 = QColor(colour);
    return params;
}

ImageParams Avatar(const char* path)
{
    ImageParams params;
    params.type = ImageParams::kRasterImage;
    params.is_round = true;
    params.path = QString::fromLatin1(path);
    return params;
}

// Shows the marked row hovered in the still picture.
class ShowcaseDelegate : public SortFilterListDelegate {
public:
    using SortFilterListDelegate::SortFilterListDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown(option);
        if (index.data(kShownHoveredRole).toBool()) shown.state |= QStyle::State_MouseOver;
        SortFilterListDelegate::paint(painter, shown, index);
    }
};

QStandardItemModel* PeopleModel(QObject* parent)
{
    SkinManager* skin = SkinManager::GetInstance();
    const QString icon_colour = skin->getNeutralColorString(SkinManager::ColorNumber500);
    const QString action_colour = skin->getNeutralColorString(SkinManager::ColorNumber600);
    const QString action_hover_colour = skin->getBaseColorString(SkinManager::ColorNumber60);

    auto* model = new QStandardItemModel(parent);
    for (const Person& person : kPeople) {
        auto* item = new QStandardItem(Text(person.name_key));
        if (*person.avatar)
            item->setData(QVariant::fromValue(Avatar(person.avatar)), SortFilterListDelegate::kIconARole);
        if (*person.status) {
            item->setData(QVariant::fromValue(Svg(person.status, icon_colour)),
                          SortFilterListDelegate::kIconBRole);
        }
        item->setData(QVariant::fromValue(Svg(":/components_images/ic_close.svg", action_colour)),
                      SortFilterListDelegate::kRightIconRole);
        item->setData(QVariant::fromValue(Svg(":/components_images/ic_close.svg", action_hover_colour)),
                      SortFilterListDelegate::kRightIconHoverRole);
        item->setData(QVariant::fromValue(Svg(":/components_images/ic_check.svg", action_hover_colour)),
                      SortFilterListDelegate::kRightIconSelectedRole);
        item->setData(person.shown_hovered, kShownHoveredRole);
        model->appendRow(item);
    }
    return model;
}

SortFilterListView* MakeList(QSortFilterProxyModel* proxy, QWidget* parent)
{
    auto* view = new SortFilterListView(parent);
    auto* delegate = new ShowcaseDelegate(view);
    SortFilterListDelegate::UiParams params = delegate->GetUiParams();
    params.row_height = AdjustedValue(kRowHeight);
    params.font_size = AdjustedValue(kBodyPixelSize);
    params.radius = kRadius;
    params.left_inset = kInset;
    params.right_inset = kInset;
    params.icon_a_size = AdjustedSize(kAvatarSize);
    delegate->SetUiParams(params);
    delegate->SetView(view);
    delegate->SetControlCursorHash({{SortFilterListDelegate::kRightIconControl, Qt::PointingHandCursor}});
    view->setModel(proxy);
    view->setItemDelegate(delegate);
    view->sortByColumn(0, Qt::AscendingOrder);
    view->SetDirectionKeyEnabled(true);
    view->setFixedSize(AdjustedValue(kListWidth), proxy->rowCount() * params.row_height);
    for (int row = 0; row < proxy->rowCount(); ++row) {
        const QModelIndex source = proxy->mapToSource(proxy->index(row, 0));
        if (kPeople[source.row()].selected) view->setCurrentIndex(proxy->index(row, 0));
    }
    return view;
}

}  // namespace

SortFilterListPage::SortFilterListPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_SORT_FILTER_INTRO"));
    AddSortedList();
    AddFilteredList();
}

void SortFilterListPage::AddSortedList()
{
    QGridLayout* section = AddSection(Text("GALLERY_SORT_FILTER_SORTED"));
    auto* proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(PeopleModel(proxy));
    AddRow(section, QString(), {MakeList(proxy, this)});
}

void SortFilterListPage::AddFilteredList()
{
    QGridLayout* section = AddSection(Text("GALLERY_SORT_FILTER_FILTERED"));
    auto* proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(PeopleModel(proxy));
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setFilterFixedString(Text("GALLERY_SORT_FILTER_FILTER_TEXT"));
    AddRow(section, Text("GALLERY_SORT_FILTER_FILTER_CAPTION").arg(Text("GALLERY_SORT_FILTER_FILTER_TEXT")),
           {MakeList(proxy, this)});
}

}  // namespace gallery
