#pragma once

#include <orvane/orvane_export.h>

#include <QString>
#include <QtGlobal>

class QDateTime;

namespace orvane {

// Display texts for a moment given in milliseconds since the epoch, in local time.
//
// The relative kinds use the translated words of TranslationManager, fetched when the
// text is made: "TRANS_AM" and "TRANS_PM", "TRANS_YESTODAY", and "MONDAY_TYPE_LONG" ..
// "SUNDAY_TYPE_LONG".
//
// Beware: DateTimeShortTime12 puts the AM or PM word before a 24-hour figure
// ("h:mm"), so 15:05 reads as the PM word and "15:05", not "3:05".
//
// The relative date counts calendar days d from the moment's date to today: d = 0 gives
// the DateTimeShortTime12 text, d = 1 the yesterday word, 2 to 6 days back or 1 to 6
// days ahead the weekday name; 7 or more days either way give "MM/dd" within the
// current year and "yyyy/MM/dd" outside it.
class ORVANE_EXPORT DateTime {
public:
    enum DateTimeType : int {
        DateTimeShortTime12 = 0,              // AM/PM word, a blank, "h:mm"
        DateTimeShortTime24 = 1,              // "H:mm"
        DateTimeLongTime = 2,                 // "H:mm:ss"
        DateTimeRelativeDate = 3,             // see above
        DateTimeRelativeDateTime = 4,         // today: the short 12 text; else relative date, a blank, it
        DateTimeAbsoluteDate = 5,             // "yyyy/MM/dd"
        DateTimeAbsoluteDateTime = 6,         // "yyyy/MM/dd HH:mm"
        DateTimeAbsoluteCompleteDateTime = 7  // "yyyy/MM/dd HH:mm:ss"
    };

    static DateTime* GetInstance();

    // It holds no state, so assigning one to another changes nothing.
    DateTime& operator=(const DateTime&) = default;
    DateTime& operator=(DateTime&&) = default;

    // 0 milliseconds, and a type outside the enumeration, give an empty text.
    QString CalculateDateTime(quint64 msecs_since_epoch, DateTimeType type);

    // 1 (Monday) to 7 (Sunday), as QDate::dayOfWeek counts, give the translated weekday
    // name; any other number an empty text.
    static QString NumberToWeekday(int day_of_week);

private:
    DateTime() = default;
    DateTime(const DateTime&) = delete;

    QString CalculateDateTimeByType(const QDateTime& date_time, DateTimeType type);
    QString GenerateShortTimeMode_12(const QDateTime& date_time);
    QString GenerateShortTimeMode_24(const QDateTime& date_time);
    QString GenerateLongTimeMode(const QDateTime& date_time);
    QString GenerateRelativeDate(const QDateTime& date_time);
    QString GenerateRelativeDateTime(const QDateTime& date_time);
    QString GenerateAbsoluteDate(const QDateTime& date_time);
    QString GenerateAbsoluteDateTime(const QDateTime& date_time);
    QString GenerateAbsoluteCompleteDateTime(const QDateTime& date_time);

    QString ConvertDayofWeek(int day_of_week);
};

}  // namespace orvane
