#include "date_time.h"

#include <orvane/look/translation_manager.h>

#include <QDateTime>

#include <array>
#include <cstdlib>

namespace orvane {
namespace {

constexpr int kNoon = 12;
constexpr int kYesterday = 1;
// From this many days away, back or ahead, a relative date shows the date itself.
constexpr int kDaysShownAsDate = 7;

const std::array<const char*, 7> kWeekdayKeys = {
    {"MONDAY_TYPE_LONG", "TUESDAY_TYPE_LONG", "WEDNESDAY_TYPE_LONG", "THURSDAY_TYPE_LONG", "FRIDAY_TYPE_LONG",
     "SATURDAY_TYPE_LONG", "SUNDAY_TYPE_LONG"}};

QString Translated(const char* key)
{
    return TranslationManager::GetInstance()->GetTranslatedString(QString::fromLatin1(key));
}

}  // namespace

DateTime* DateTime::GetInstance()
{
    static DateTime instance;
    return &instance;
}

QString DateTime::CalculateDateTime(quint64 msecs_since_epoch, DateTimeType type)
{
    if (msecs_since_epoch == 0) {
        return QString();
    }
    QDateTime date_time;
    date_time.setMSecsSinceEpoch(static_cast<qint64>(msecs_since_epoch));
    return CalculateDateTimeByType(date_time, type);
}

QString DateTime::NumberToWeekday(int day_of_week)
{
    if (day_of_week < 1 || day_of_week > static_cast<int>(kWeekdayKeys.size())) {
        return QString();
    }
    return Translated(kWeekdayKeys[static_cast<size_t>(day_of_week - 1)]);
}

QString DateTime::CalculateDateTimeByType(const QDateTime& date_time, DateTimeType type)
{
    switch (type) {
        case DateTimeShortTime12:
            return GenerateShortTimeMode_12(date_time);
        case DateTimeShortTime24:
            return GenerateShortTimeMode_24(date_time);
        case DateTimeLongTime:
            return GenerateLongTimeMode(date_time);
        case DateTimeRelativeDate:
            return GenerateRelativeDate(date_time);
        case DateTimeRelativeDateTime:
            return GenerateRelativeDateTime(date_time);
        case DateTimeAbsoluteDate:
            return GenerateAbsoluteDate(date_time);
        case DateTimeAbsoluteDateTime:
            return GenerateAbsoluteDateTime(date_time);
        case DateTimeAbsoluteCompleteDateTime:
            return GenerateAbsoluteCompleteDateTime(date_time);
    }
    return QString();
}

QString DateTime::GenerateShortTimeMode_12(const QDateTime& date_time)
{
    const char* word = date_time.time().hour() < kNoon ? "TRANS_AM" : "TRANS_PM";
    return Translated(word) + QLatin1Char(' ') + date_time.toString(QStringLiteral("h:mm"));
}

QString DateTime::GenerateShortTimeMode_24(const QDateTime& date_time)
{
    return date_time.toString(QStringLiteral("H:mm"));
}

QString DateTime::GenerateLongTimeMode(const QDateTime& date_time)
{
    return date_time.toString(QStringLiteral("H:mm:ss"));
}

QString DateTime::GenerateRelativeDate(const QDateTime& date_time)
{
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 days_back = date_time.daysTo(now);
    if (days_back == 0) {
        return GenerateShortTimeMode_12(date_time);
    }
    if (days_back == kYesterday) {
        return Translated("TRANS_YESTODAY");
    }
    if (std::llabs(days_back) < kDaysShownAsDate) {
        return ConvertDayofWeek(date_time.date().dayOfWeek());
    }
    if (date_time.date().year() == now.date().year()) {
        return date_time.toString(QStringLiteral("MM/dd"));
    }
    return GenerateAbsoluteDate(date_time);
}

QString DateTime::GenerateRelativeDateTime(const QDateTime& date_time)
{
    const QString time_text = GenerateShortTimeMode_12(date_time);
    if (date_time.daysTo(QDateTime::currentDateTime()) == 0) {
        return time_text;
    }
    return GenerateRelativeDate(date_time) + QLatin1Char(' ') + time_text;
}

QString DateTime::GenerateAbsoluteDate(const QDateTime& date_time)
{
    return date_time.toString(QStringLiteral("yyyy/MM/dd"));
}

QString DateTime::GenerateAbsoluteDateTime(const QDateTime& date_time)
{
    return date_time.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

QString DateTime::GenerateAbsoluteCompleteDateTime(const QDateTime& date_time)
{
    return date_time.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

QString DateTime::ConvertDayofWeek(int day_of_week)
{
    return NumberToWeekday(day_of_week);
}

}  // namespace orvane
