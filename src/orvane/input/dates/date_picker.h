#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/popups/popup.h>

#include <QDate>
#include <QLocale>

#include <memory>

namespace orvane {

// The calendar popup of the date field: a Popup with a navigation row (previous year,
// previous month, "year/month" label, next month, next year), a CalendarWidget, and a
// bottom row with a Today button and an OK button. The popup takes its content's size
// and closes on an outside press, on deactivation and on Escape (see Popup); closing
// only hides it. The owner sets the range, places it and shows it.
//
// Object names for style sheets: "DatePicker" (the content frame, when it has no name
// of its own), "frame_2" (navigation row, 40 high), "pre_year_btn_", "pre_month_btn_",
// "date_label_", "next_month_btn_", "next_year_btn_" (the navigation buttons are 16 x 16
// Buttons whose arrows come from the sheets), "widget" (holds "calendarWidget", a
// CalendarWidget fixed at 260 x 210), "line" (the rule above the bottom row),
// "operate_frame_" (bottom row), "today_btn_" (20 high), "ok_btn_" (52 x 28).
//
// Texts, from TranslationManager when the popup is made: OK "TRANS_OK1", Today
// "TODAY", and the label "DATE_PICKER_TOP_LABEL", whose two place markers take the year
// and the month of the shown page (decimal, no leading zeros). Weekday names follow
// the calendar's locale, Chinese at start (SetLanguage).
//
// Confirming (OK, or, while the bottom row is hidden, a click on a day or Return or
// Enter on the selected day) emits DateSelected with the selected date and then closes
// the popup. A day confirms one event-loop turn after the click or the key, once the
// calendar has finished with it, and only if the popup still shows with that day
// selected. A slot of DateSelected or SignalWillClose may delete the popup or its owner.
class ORVANE_EXPORT DatePicker : public Popup {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);
    ~DatePicker() override;

    // Selects `date` and turns to its month. An invalid date is ignored; a date out of
    // range is clamped by the calendar.
    void InitSelected(const QDate& date);
    void SetMinDate(const QDate& date);
    void SetMaxDate(const QDate& date);
    // The calendar's locale, which names the weekdays.
    void SetLanguage(const QLocale& locale);
    // Shows or hides the bottom row. Hidden, a click on a day, or Return or Enter on it,
    // confirms it (one event-loop turn later); shown (the start), only OK confirms.
    void SetBottomVisible(bool visible);

signals:
    void DateSelected(QDate date);

private slots:
    void SetDateLabel(int year, int month);
    void OnTodayBtnClicked();
    void OnDateSelected();

private:
    struct Ui;

    void Init();
    void OnDayClicked(const QDate& day);

    std::unique_ptr<Ui> ui_;
};

}  // namespace orvane
