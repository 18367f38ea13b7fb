/*
 * Builds a page of combo fields and lets a screenshot capture their open lists. Both kinds of
 * field are made by a factory that numbers the entries from 1 and hands a parameter object to a
 * shared template. The state rows are for display, while one field of each kind is kept in a
 * member so that the screenshot methods can reach its popup. Those methods open the lists, report
 * when both are visible, name them and close them again.
 */
#include "combos_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/input/combos/combo_line_edit.h>
#include <orvane/input/combos/double_line_item_combo_line_edit.h>

#include <QGridLayout>
#include <QLineEdit>

#include <iterator>

namespace gallery {

namespace {

using orvane::ComboLineEdit;
using orvane::ComboLineEditPopup;
using orvane::DoubleLineItemComboLineEdit;
using orvane::DoubleLineItemComboPopup;
using orvane::LineEdit;

const QSize kFieldSize(220, 32);
const QSize kDoubleFieldSize(220, 36);
const QSize kItemSize(199, 32);
const QSize kDoubleItemSize(199, 52);
// No entry has this id, so the field stays empty.
constexpr int kNoEntry = 0;
// Entry ids count from 1, so 2 is the second city, Shanghai, and the plan with id 1 is the basic
// one.
constexpr int kCheckedCity = 2;
constexpr int kCheckedPlan = 1;

const char* const kCities[] = {
    "GALLERY_COMBOS_CITY_BEIJING",
    "GALLERY_COMBOS_CITY_SHANGHAI",
    "GALLERY_COMBOS_CITY_SHENZHEN",
    "GALLERY_COMBOS_CITY_HANGZHOU",
};

// Both members are translation keys, looked up when a field is built.
struct Plan {
    const char* name;
    const char* detail;
};

const Plan kPlans[] = {
    {"GALLERY_COMBOS_PLAN_BASIC", "GALLERY_COMBOS_PLAN_BASIC_DETAIL"},
    {"GALLERY_COMBOS_PLAN_TEAM", "GALLERY_COMBOS_PLAN_TEAM_DETAIL"},
    {"GALLERY_COMBOS_PLAN_COMPANY", "GALLERY_COMBOS_PLAN_COMPANY_DETAIL"},
};

// A row of states: the closed field in a state, empty or with an entry chosen.
struct StateRow {
    const char* caption;
    SampleState state;
    // True leaves the placeholder showing, by choosing kNoEntry instead of a real id.
    bool empty;
};

const StateRow kStates[] = {
    {"GALLERY_COMBOS_STATE_EMPTY", SampleState::Normal, true},
    {"GALLERY_COMBOS_STATE_HOVER", SampleState::Hover, false},
    {"GALLERY_COMBOS_STATE_FOCUS", SampleState::Focus, false},
    {"GALLERY_COMBOS_STATE_ERROR", SampleState::Error, false},
    {"GALLERY_COMBOS_STATE_DISABLED", SampleState::Disabled, false},
};

// A template because the two field classes take different parameter types, though the calls on
// them are the same. The size is unscaled and adjusted here, whereas `param` must arrive with its
// item size already adjusted.
template <typename Field, typename Param>
Field* NewField(const QSize& size, const Param& param, const char* placeholder)
{
    auto* field = new Field;
    field->setFixedSize(AdjustedSize(size));
    field->InitComboLineEdit(param);
    field->GetLineEdit()->setPlaceholderText(Text(placeholder));
    return field;
}

ComboLineEdit* NewCombo(int checked_id)
{
    ComboLineEditPopup::ComboLineEditParam param;
    param.checked_id = checked_id;
    param.item_size = AdjustedSize(kItemSize);
    // Ids are the array index plus one, which keeps 0 free for kNoEntry.
    for (int i = 0; i < int(std::size(kCities)); ++i) param.items.insert(i + 1, Text(kCities[i]));
    return NewField<ComboLineEdit>(kFieldSize, param, "GALLERY_COMBOS_CITY_PLACEHOLDER");
}

DoubleLineItemComboLineEdit* NewDoubleCombo(int checked_id)
{
    DoubleLineItemComboPopup::DoubleLineItemParam param;
    param.checked_id = checked_id;
    param.item_size = AdjustedSize(kDoubleItemSize);
    for (int i = 0; i < int(std::size(kPlans)); ++i)
        param.items.insert(i + 1, {Text(kPlans[i].name), Text(kPlans[i].detail)});
    return NewField<DoubleLineItemComboLineEdit>(kDoubleFieldSize, param, "GALLERY_COMBOS_PLAN_PLACEHOLDER");
}

// The list a field opens, found among its children: the field keeps it to itself.
QWidget* PopupOf(const QWidget* field)
{
    // Searches all descendants and gives null when there is no popup. The callers use the result
    // directly, so they rely on the field having created its list.
    return field->findChild<orvane::Popup*>();
}

}  // namespace

CombosPage::CombosPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_COMBOS_INTRO"));
    AddStateRows(AddSection(QStringLiteral("ComboLineEdit")), false);
    AddStateRows(AddSection(QStringLiteral("DoubleLineItemComboLineEdit")), true);

    QGridLayout* open = AddSection(Text("GALLERY_COMBOS_OPEN"));
    open_combo_ = NewCombo(kCheckedCity);
    open_double_combo_ = NewDoubleCombo(kCheckedPlan);
    AddRow(open, Text("GALLERY_COMBOS_OPEN_CAPTION"), {open_combo_, open_double_combo_});
}

void CombosPage::AddStateRows(QGridLayout* section, bool two_lines)
{
    for (const StateRow& row : kStates) {
        // An empty row gets 0 in either section; a filled one gets 1 for plans and 2 for cities.
        const int checked_id = row.empty ? kNoEntry : (two_lines ? kCheckedPlan : kCheckedCity);
        // The two factories return unrelated pointer types as far as the conditional operator
        // goes, so one side is cast to the common base and the other converts to it.
        LineEdit* field =
            two_lines ? static_cast<LineEdit*>(NewDoubleCombo(checked_id)) : NewCombo(checked_id);
        ShowSampleState(field, row.state);
        AddRow(section, Text(row.caption), {field});
    }
}

void CombosPage::PrepareScreenshot()
{
    // Opened as a click opens them; the fields stand side by side, so the lists do not
    // overlap.
    emit open_combo_->LineEditClicked();
    emit open_double_combo_->LineEditClicked();
}

bool CombosPage::IsReadyForScreenshot() const
{
    // Both lists must be up, since ScreenshotWindows names both.
    return PopupOf(open_combo_)->isVisible() && PopupOf(open_double_combo_)->isVisible();
}

QVector<GalleryPage::NamedWindow> CombosPage::ScreenshotWindows() const
{
    return {{QStringLiteral("combo-line-edit-popup"), PopupOf(open_combo_)},
            {QStringLiteral("double-line-item-combo-popup"), PopupOf(open_double_combo_)}};
}

void CombosPage::FinishScreenshot()
{
    // Closes the lists only; the fields and their chosen entries stay for the next use.
    PopupOf(open_combo_)->close();
    PopupOf(open_double_combo_)->close();
}

}  // namespace gallery
