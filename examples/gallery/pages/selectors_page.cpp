#include "selectors_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/input/selectors/select.h>
#include <orvane/input/selectors/ux_selector_button.h>
#include <orvane/views/popups/sort_filter_list_view_popup.h>
#include <orvane/views/popups/ux_list_view_popup.h>

#include <QGridLayout>

namespace gallery {

namespace {

using orvane::Select;
using orvane::UxSelectorButton;

constexpr int kSelectorWidth = 200;
constexpr int kSelectHeight = 32;
// Between the two open selectors, wider than the lists' shadows.
constexpr int kOpenGap = 80;
constexpr int kChosenItem = 2;

struct StateRow {
    SampleState state;
    const char* key;
};

// The states of a closed selector. A checked one here only looks open, through the
// "uChecked" it writes when toggled; the open ones are below.
const StateRow kStates[] = {
    {SampleState::Normal, "GALLERY_SELECTORS_NORMAL"},
    {SampleState::Hover, "GALLERY_SELECTORS_HOVER"},
    {SampleState::Checked, "GALLERY_SELECTORS_CHECKED"},
    {SampleState::Disabled, "GALLERY_SELECTORS_DISABLED"},
};

struct HeightRow {
    UxSelectorButton::SelectorButtonHeightType type;
    const char* key;
};

const HeightRow kHeights[] = {
    {UxSelectorButton::SelectorHeightLarge, "GALLERY_SELECTORS_HEIGHT_LARGE"},
    {UxSelectorButton::SelectorHeightMedium, "GALLERY_SELECTORS_HEIGHT_MEDIUM"},
    {UxSelectorButton::SelectorHeightSmall, "GALLERY_SELECTORS_HEIGHT_SMALL"},
};

const char* const kItemKeys[] = {
    "GALLERY_SELECTORS_ITEM_TODAY", "GALLERY_SELECTORS_ITEM_WEEK", "GALLERY_SELECTORS_ITEM_MONTH",
    "GALLERY_SELECTORS_ITEM_YEAR",  "GALLERY_SELECTORS_ITEM_ALL",
};

QList<QPair<int, QString>> Items()
{
    QList<QPair<int, QString>> items;
    int id = 0;
    for (const char* key : kItemKeys) items.append({++id, Text(key)});
    return items;
}

UxSelectorButton* MakeThemed()
{
    auto* selector = new UxSelectorButton;
    selector->SetFontSizeTypeChangeAware(true);
    selector->SetItemList(Items());
    selector->SetItemSelected(kChosenItem);
    selector->setFixedWidth(AdjustedValue(kSelectorWidth));
    return selector;
}

Select* MakeSelect()
{
    auto* select = new Select;
    select->SetSelectMarkVisible(true);
    select->SetItemList(Items());
    select->SetItemSelected(kChosenItem);
    select->setFixedSize(AdjustedValue(kSelectorWidth), AdjustedValue(kSelectHeight));
    return select;
}

}  // namespace

SelectorsPage::SelectorsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_SELECTORS_INTRO"));
    AddSelectorButtonSection();
    AddSelectSection();
    AddOpenSection();
}

void SelectorsPage::AddSelectorButtonSection()
{
    QGridLayout* section = AddSection(QStringLiteral("UxSelectorButton"));
    for (const StateRow& row : kStates) {
        UxSelectorButton* selector = MakeThemed();
        ShowSampleState(selector, row.state);
        AddRow(section, Text(row.key), {selector});
    }
    for (const HeightRow& row : kHeights) {
        UxSelectorButton* selector = MakeThemed();
        selector->SetSelectorButtonHeightType(row.type);
        AddRow(section, Text(row.key), {selector});
    }
}

void SelectorsPage::AddSelectSection()
{
    QGridLayout* section = AddSection(QStringLiteral("Select"));
    for (const StateRow& row : kStates) {
        Select* select = MakeSelect();
        ShowSampleState(select, row.state);
        AddRow(section, Text(row.key), {select});
    }
}

void SelectorsPage::AddOpenSection()
{
    QGridLayout* section = AddSection(Text("GALLERY_SELECTORS_OPEN"));
    open_themed_ = MakeThemed();
    open_select_ = MakeSelect();
    auto* gap = new QWidget;
    gap->setFixedWidth(AdjustedValue(kOpenGap));
    AddRow(section, Text("GALLERY_SELECTORS_OPEN_CAPTION"), {open_themed_, gap, open_select_});
}

void SelectorsPage::PrepareScreenshot()
{
    open_themed_->setChecked(true);
    open_select_->setChecked(true);
}

bool SelectorsPage::IsReadyForScreenshot() const
{
    // The themed list fades in over two event-loop turns.
    const QWidget* themed_list = open_themed_->GetListViewPopup();
    return themed_list->isVisible() && qFuzzyCompare(themed_list->windowOpacity(), 1.0) &&
           open_select_->GetPopup()->isVisible();
}

QVector<GalleryPage::NamedWindow> SelectorsPage::ScreenshotWindows() const
{
    return {{QStringLiteral("ux-selector-button-list"), open_themed_->GetListViewPopup()},
            {QStringLiteral("select-list"), open_select_->GetPopup()}};
}

void SelectorsPage::FinishScreenshot()
{
    open_themed_->setChecked(false);
    open_select_->setChecked(false);
}

}  // namespace gallery
