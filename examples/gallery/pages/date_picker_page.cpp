#include "date_picker_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/controls/labels/label.h>
#include <orvane/input/dates/calendar_widget.h>
#include <orvane/input/dates/date_edit_widget.h>
#include <orvane/input/dates/date_picker.h>
#include <orvane/look/translation_manager.h>

#include <QDate>
#include <QGridLayout>
#include <QLocale>
#include <QPushButton>

namespace gallery {

namespace {

using orvane::DateEditWidget;

const QSize kFieldSize(220, 32);
const QSize kChosenLabelSize(220, 32);
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");

// A row of states: the field in a state, empty or with a date.
struct StateRow {
    const char* caption;
    SampleState state;
    bool filled;
};

const StateRow kStates[] = {
    {"GALLERY_DATES_STATE_EMPTY", SampleState::Normal, false},
    {"GALLERY_DATES_STATE_FILLED", SampleState::Normal, true},
    {"GALLERY_DATES_STATE_HOVER", SampleState::Hover, true},
    {"GALLERY_DATES_STATE_FOCUS", SampleState::Focus, true},
    {"GALLERY_DATES_STATE_ERROR", SampleState::Error, true},
    {"GALLERY_DATES_STATE_DISABLED", SampleState::Disabled, true},
};

// The weekday names of the gallery's language; the page is built again on every change
// of language.
QLocale LanguageLocale()
{
    const bool english = orvane::TranslationManager::GetInstance()->GetCurrentLanguageType() ==
                         orvane::TranslationManager::LanguageEnglish;
    return english ? QLocale(QLocale::English) : QLocale(QLocale::Chinese, QLocale::AnyCountry);
}

// A recent day, inside the range every picker of the page offers.
QDate SampleDate()
{
    return QDate::currentDate().addDays(-3);
}

}  // namespace

DatePickerPage::DatePickerPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_DATES_INTRO"));
    AddFieldStates();
    AddCalendar();
    AddPicker();
}

void DatePickerPage::AddFieldStates()
{
    QGridLayout* section = AddSection(QStringLiteral("DateEditWidget"));
    for (const StateRow& row : kStates) {
        auto* field = new DateEditWidget;
        field->setFixedSize(AdjustedSize(kFieldSize));
        field->SetHolderText(Text("GALLERY_DATES_PLACEHOLDER"));
        // Set while hidden: a field that is shown and emptied opens its picker.
        if (row.filled) field->SetDate(SampleDate());
        ShowSampleState(field, row.state);
        AddRow(section, Text(row.caption), {field});
    }
}

void DatePickerPage::AddCalendar()
{
    QGridLayout* section = AddSection(QStringLiteral("CalendarWidget"));
    auto* calendar = new orvane::CalendarWidget;
    calendar->setLocale(LanguageLocale());
    calendar->setSelectedDate(SampleDate());
    AddRow(section, Text("GALLERY_DATES_CALENDAR_CAPTION"), {calendar});
}

void DatePickerPage::AddPicker()
{
    QGridLayout* section = AddSection(QStringLiteral("DatePicker"));
    open_button_ = new QPushButton(Text("GALLERY_DATES_OPEN_BUTTON"));
    chosen_label_ = new orvane::Label;
    chosen_label_->setFixedSize(AdjustedSize(kChosenLabelSize));
    chosen_label_->SetText(Text("GALLERY_DATES_NONE_CHOSEN"));
    AddRow(section, Text("GALLERY_DATES_OPEN_CAPTION"), {open_button_, chosen_label_});

    picker_ = new orvane::DatePicker(this);
    // The picker names the weekdays in Chinese until told otherwise.
    picker_->SetLanguage(LanguageLocale());
    picker_->SetMinDate(QDate::currentDate().addYears(-1));
    picker_->SetMaxDate(QDate::currentDate().addYears(1));
    connect(open_button_, &QPushButton::clicked, this, &DatePickerPage::OpenPicker);
    connect(picker_, &orvane::DatePicker::DateSelected, chosen_label_,
            [this](QDate date) { chosen_label_->SetText(date.toString(kDateFormat)); });
}

void DatePickerPage::OpenPicker()
{
    picker_->InitSelected(SampleDate());
    // The picker's body starts right below the button, its shadow reaching past it.
    const int shadow = picker_->GetShadowWidth();
    picker_->move(open_button_->mapToGlobal(open_button_->rect().bottomLeft()) - QPoint(shadow, shadow));
    picker_->show();
}

void DatePickerPage::PrepareScreenshot()
{
    OpenPicker();
}

bool DatePickerPage::IsReadyForScreenshot() const
{
    return picker_->isVisible();
}

QVector<GalleryPage::NamedWindow> DatePickerPage::ScreenshotWindows() const
{
    return {{QStringLiteral("date-picker-popup"), picker_}};
}

void DatePickerPage::FinishScreenshot()
{
    picker_->hide();
}

}  // namespace gallery
