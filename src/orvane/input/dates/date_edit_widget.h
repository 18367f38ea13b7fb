#pragma once

#include <orvane/input/line_edits/line_edit.h>
#include <orvane/orvane_export.h>

#include <QDate>
#include <QPointer>
#include <QString>

class QEvent;
class QKeyEvent;
class QObject;

namespace orvane {

class DatePicker;

// A date field: a LineEdit that shows a date as "yyyy/MM/dd" and cannot be typed into.
// A press on the field opens a DatePicker above it, aligned with its left edge; the
// day confirmed there becomes the field's text. Where the picker would leave the
// screen above the field, it opens below it, overlapping the field's bottom as it
// would have overlapped its top, and where neither has room it is moved onto the
// screen.
//
// The picker opens only for a visible, enabled field, and closes, as without a choice
// (the focus state goes off), when the field is hidden or disabled, itself or through
// a page or window around it.
//
// The picker is made at the first opening, as a child of the field, and kept. Its
// range is set afresh at every opening: the minimum date, or 1997-01-01 when none is
// set; the maximum date, or the current day when none is set. It preselects the last
// date chosen or set, today when there is none; that date is kept when the text is
// emptied.
//
// Buttons: "right_button_1_" (the calendar icon, from the sheets) shows while the
// field is empty; the left button is hidden.
//
// Surprises:
// - The field opens its picker only when its focus state ("uFocus", see LineEdit) turns
//   on. After the picker was closed without a choice by Escape, the state is still on,
//   so the next press on the field opens nothing; a press elsewhere turns it off, and
//   the press after that opens the picker again. However else the picker closes (a
//   press outside it, which the picker consumes, the application or the picker losing
//   activation, a choice), the state turns off with it, and the next press on the field
//   opens the picker.
// - The inner edit takes no focus by click or Tab (Qt::NoFocus): its one focus-in is
//   the one the focus state gives it, cleared at once. It is read-only, so that neither
//   a paste nor a drop nor an undo from its context menu changes the text; SetDate and
//   the picker do.
// - Emptying the text of a visible field opens the picker again at once.
// - A slot of sgnDateChanged may delete the field or its window, and so may one of
//   LineEditFocusIn, LineEditFocusOut or LineEditClicked; LineEditFocusOut may come
//   from the picker's closing.
class ORVANE_EXPORT DateEditWidget : public LineEdit {
    Q_OBJECT
public:
    explicit DateEditWidget(QWidget* parent = nullptr);
    ~DateEditWidget() override;

    // The date the text shows: invalid when the text is empty or not "yyyy/MM/dd".
    QDate GetDate();
    // Shows `date` as the text, as a choice in the picker would.
    void SetDate(const QDate& date);
    // Stored; used at the next opening. An invalid date restores the default.
    void SetMinDate(const QDate& date);
    void SetMaxDate(const QDate& date);
    // The inner edit's placeholder text.
    void SetHolderText(const QString& text);

    // Takes the inner edit's focus-in, which a press on the field causes, so that
    // nothing can be typed, and opens the picker instead; the rest goes to LineEdit. It
    // runs as LineEdit's application-wide filter, which sees the inner edit's events too:
    // the field is not installed as a filter on itself as well, which would run LineEdit's
    // filter twice for the field's own events (LineEditClicked twice for one press).
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // After every change of the text, with GetDate().
    void sgnDateChanged(QDate date);

private slots:
    void OnDateSelected(QDate date);
    void OnEditChanged(QString str);

private:
    void popupCalendar();
    void NoteEscapeToPicker(QObject* watched, const QKeyEvent* event);
    void OnPickerWillClose();

    QPointer<DatePicker> date_picker_;
    QDate date_;
    QDate min_date_;
    QDate max_date_;
    // An Escape key is being delivered to the visible picker.
    bool closing_by_escape_ = false;
};

}  // namespace orvane
