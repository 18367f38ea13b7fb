#include "list_popups_page.h"

#include "../gallery_text.h"

#include <orvane/look/skin_manager.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/image_params.h>
#include <orvane/utils/text_functions.h>
#include <orvane/views/lists/sort_filter_list_delegate.h>
#include <orvane/views/lists/ux_list_view.h>
#include <orvane/views/lists/ux_list_view_item_delegate.h>
#include <orvane/views/popups/item_enum_role.h>
#include <orvane/views/popups/language_selector_popup.h>
#include <orvane/views/popups/list_view_popup.h>
#include <orvane/views/popups/sort_filter_list_view_popup.h>
#include <orvane/views/popups/ux_list_view_popup.h>

#include <QGridLayout>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <iterator>

namespace gallery {

namespace {

using orvane::SkinManager;
using orvane::UxListViewItemDelegate;

constexpr int kPopupWidth = 220;
constexpr int kUxRowHeight = 36;
constexpr int kUxIconSide = 16;
constexpr int kUxSelectedRow = 1;
constexpr int kPopupGap = 16;

const char* const kRecentFiles[] = {
    "GALLERY_LIST_POPUPS_FILE_REPORT", "GALLERY_LIST_POPUPS_FILE_BUDGET", "GALLERY_LIST_POPUPS_FILE_NOTES",
    "GALLERY_LIST_POPUPS_FILE_SLIDES", "GALLERY_LIST_POPUPS_FILE_PLAN",
};

// Listed out of order: the popup's proxy sorts them by name.
const char* const kContacts[] = {
    "GALLERY_LIST_POPUPS_CONTACT_WANG", "GALLERY_LIST_POPUPS_CONTACT_CHEN",
    "GALLERY_LIST_POPUPS_CONTACT_ZHAO", "GALLERY_LIST_POPUPS_CONTACT_LI",
    "GALLERY_LIST_POPUPS_CONTACT_LIU",
};

struct UxRow {
    const char* key;
    const char* icon;
};

const UxRow kUxRows[] = {
    {"GALLERY_LIST_POPUPS_ACTION_SEARCH", ":/components_images/ic_search.svg"},
    {"GALLERY_LIST_POPUPS_ACTION_STAR", ":/components_images/ic_star.svg"},
    {"GALLERY_LIST_POPUPS_ACTION_SHARE", ":/components_images/ic_chat.svg"},
    {"GALLERY_LIST_POPUPS_ACTION_SETTINGS", ":/components_images/ic_settings.svg"},
    {"GALLERY_LIST_POPUPS_ACTION_ALERTS", ":/components_images/ic_bell.svg"},
};

QColor Base(int number)
{
    return orvane::GetRgbaColor(SkinManager::GetInstance()->getBaseColorString(number));
}

QColor Neutral(int number)
{
    return orvane::GetRgbaColor(SkinManager::GetInstance()->getNeutralColorString(number));
}

orvane::IconParams UxIcon(const char* path, const QColor& colour)
{
    orvane::IconParams params;
    params.path = QString::fromLatin1(path);
    params.be_replaced_color1 = Qt::black;
    params.replaced_color1 = colour;
    params.size = QSize(kUxIconSide, kUxIconSide);
    return params;
}

// The themed rows: texts and icons; ColourUxModel gives them their colours.
void FillUxModel(QStandardItemModel* model)
{
    for (const UxRow& row : kUxRows) {
        auto* item = new QStandardItem;
        item->setData(Text(row.key), UxListViewItemDelegate::kTextRole);
        item->setSizeHint(QSize(AdjustedValue(kPopupWidth), AdjustedValue(kUxRowHeight)));
        model->appendRow(item);
    }
}

// The colours of the current skin, set in place so that the current row stays.
void ColourUxModel(QStandardItemModel* model)
{
    for (int i = 0; i < model->rowCount(); ++i) {
        QStandardItem* item = model->item(i);
        const char* icon = kUxRows[i].icon;
        item->setData(Neutral(SkinManager::ColorNumber800), UxListViewItemDelegate::kTextColorRole);
        item->setData(Base(SkinManager::ColorNumber60), UxListViewItemDelegate::kTextColorSelectedRole);
        item->setData(Neutral(SkinManager::ColorNumber100), UxListViewItemDelegate::kBackgroundHoverRole);
        item->setData(Base(SkinManager::ColorNumber10), UxListViewItemDelegate::kBackgroundSelectedRole);
        item->setData(QVariant::fromValue(UxIcon(icon, Neutral(SkinManager::ColorNumber700))),
                      UxListViewItemDelegate::kIcon1ParamsRole);
        item->setData(QVariant::fromValue(UxIcon(icon, Base(SkinManager::ColorNumber50))),
                      UxListViewItemDelegate::kIcon1ParamsSelectedRole);
    }
}

// The point at which a popup's body starts right below `button`, its shadow reaching
// past the button's corner.
QPoint BelowButton(const QPushButton* button, int shadow)
{
    return button->mapToGlobal(button->rect().bottomLeft()) - QPoint(shadow, shadow);
}

}  // namespace

ListPopupsPage::ListPopupsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_LIST_POPUPS_INTRO"));
    QGridLayout* section = AddSection(Text("GALLERY_LIST_POPUPS_OPEN"));
    list_button_ = new QPushButton(Text("GALLERY_LIST_POPUPS_OPEN_LIST"));
    sort_filter_button_ = new QPushButton(Text("GALLERY_LIST_POPUPS_OPEN_SORT_FILTER"));
    ux_button_ = new QPushButton(Text("GALLERY_LIST_POPUPS_OPEN_UX"));
    language_button_ = new QPushButton(Text("GALLERY_LIST_POPUPS_OPEN_LANGUAGE"));
    AddRow(section, QStringLiteral("ListViewPopup"), {list_button_});
    AddRow(section, QStringLiteral("SortFilterListViewPopup"), {sort_filter_button_});
    AddRow(section, QStringLiteral("UxListViewPopup"), {ux_button_});
    AddRow(section, QStringLiteral("LanguageSelectorPopup"), {language_button_});

    MakePopups();
    connect(list_button_, &QPushButton::clicked, this, &ListPopupsPage::OpenListPopup);
    connect(sort_filter_button_, &QPushButton::clicked, this, &ListPopupsPage::OpenSortFilterPopup);
    connect(ux_button_, &QPushButton::clicked, this, &ListPopupsPage::OpenUxPopup);
    connect(language_button_, &QPushButton::clicked, this, &ListPopupsPage::OpenLanguagePopup);
}

void ListPopupsPage::MakePopups()
{
    const int width = AdjustedValue(kPopupWidth);

    list_popup_ = new orvane::ListViewPopup(this);
    for (const char* key : kRecentFiles) list_popup_->GetModel()->appendRow(new QStandardItem(Text(key)));
    list_popup_->setFixedWidth(width);
    // A chosen row closes the popup, as a drop-down does.
    connect(list_popup_, &orvane::ListViewPopup::ItemMouseButtonRelease, list_popup_, &QWidget::close);

    sort_filter_popup_ = new orvane::SortFilterListViewPopup(this);
    for (const char* key : kContacts) {
        sort_filter_popup_->GetSourceModel()->appendRow(new QStandardItem(Text(key)));
    }
    auto* proxy = new QSortFilterProxyModel;
    proxy->setSortLocaleAware(true);
    sort_filter_popup_->SetSortFilterModel(proxy);
    proxy->sort(0);
    sort_filter_popup_->setFixedWidth(width);
    connect(sort_filter_popup_->GetDelegate(), &orvane::SortFilterListDelegate::SignalMouseButtonRelease,
            sort_filter_popup_, &QWidget::close);

    ux_popup_ = new orvane::UxListViewPopup(this);
    ux_model_ = new QStandardItemModel(this);
    FillUxModel(ux_model_);
    ColourUxModel(ux_model_);
    ux_delegate_ = new UxListViewItemDelegate(this);
    ux_delegate_->SetView(ux_popup_->GetView());
    ux_popup_->SetDelegate(ux_delegate_);
    ux_popup_->SetMaxRowCount(int(std::size(kUxRows)));
    ux_popup_->SetModel(ux_model_);
    // The rows lie on the popup's themed body, which the view would hide under its base.
    ux_popup_->GetView()->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    ux_popup_->setFixedWidth(width);
    ux_popup_->GetView()->setCurrentIndex(ux_model_->index(kUxSelectedRow, 0));
    connect(ux_delegate_, &UxListViewItemDelegate::SignalMouseButtonRelease, ux_popup_, &QWidget::close);
    // The rows carry the skin's colours, so they follow a change of light, dark or base
    // colour.
    connect(orvane::StyleManager::GetInstance(), &orvane::StyleManager::SignalColorTypesChanged, ux_model_,
            [this] { ColourUxModel(ux_model_); });

    language_popup_ = new orvane::LanguageSelectorPopup(this);
    language_popup_->setFixedWidth(width);
}

void ListPopupsPage::OpenListPopup()
{
    list_popup_->move(BelowButton(list_button_, list_popup_->GetShadowWidth()));
    list_popup_->Show();
}

void ListPopupsPage::OpenSortFilterPopup()
{
    sort_filter_popup_->move(BelowButton(sort_filter_button_, sort_filter_popup_->GetShadowWidth()));
    sort_filter_popup_->Show();
}

void ListPopupsPage::OpenUxPopup()
{
    ux_popup_->move(BelowButton(ux_button_, 0));
    ux_popup_->Show();
}

void ListPopupsPage::OpenLanguagePopup()
{
    language_popup_->move(BelowButton(language_button_, language_popup_->GetShadowWidth()));
    language_popup_->Show();
}

void ListPopupsPage::PrepareScreenshot()
{
    OpenUxPopup();
    // Beside the themed popup, clear of its shadow.
    language_popup_->move(ux_popup_->geometry().topRight() + QPoint(AdjustedValue(kPopupGap), 0));
    language_popup_->Show();
}

bool ListPopupsPage::IsReadyForScreenshot() const
{
    // The themed popup fades in over two event-loop turns.
    return ux_popup_->isVisible() && qFuzzyCompare(ux_popup_->windowOpacity(), 1.0) &&
           language_popup_->isVisible();
}

QVector<GalleryPage::NamedWindow> ListPopupsPage::ScreenshotWindows() const
{
    return {{QStringLiteral("ux-list-view-popup"), ux_popup_},
            {QStringLiteral("language-selector-popup"), language_popup_}};
}

void ListPopupsPage::FinishScreenshot()
{
    ux_popup_->hide();
    language_popup_->hide();
}

}  // namespace gallery
