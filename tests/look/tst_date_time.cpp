/*
 * Checks the texts that DateTime makes from a time in milliseconds and from a weekday number. Most
 * expectations are built with the helpers below from the Chinese words, and the relative ones are
 * counted from the current date, so they hold on whatever day the tests run. The words come
 * through the shared TranslationManager, which initTestCase() checks first. The last test switches
 * that manager to English and must switch it back, since its language is state that the other
 * tests depend on.
 */
#include <orvane/look/date_time.h>
#include <orvane/look/translation_manager.h>

#include <QDateTime>
#include <QTest>

#include <array>

using orvane::DateTime;
using orvane::TranslationManager;

namespace {

// The Chinese texts of the test's translation table, Monday first.
const std::array<const char*, 7> kWeekdays = {
    {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"}};
const char kAm[] = "上午";
const char kPm[] = "下午";
const char kYesterday[] = "昨天";

QString Weekday(const QDate& date)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Sunday reads index 6. The date must
    // be valid: an invalid one gives 0 and an index outside the array.
    return QString::fromUtf8(kWeekdays[static_cast<size_t>(date.dayOfWeek() - 1)]);
}

QString Am(const char* time)
{
    return QString::fromUtf8(kAm) + ' ' + time;
}

QString Pm(const char* time)
{
    // The time is joined as given, with no change to a 12-hour figure: Pm("15:05") is the word
    // followed by "15:05".
    return QString::fromUtf8(kPm) + ' ' + time;
}

quint64 Msecs(const QDateTime& date_time)
{
    // The cast to unsigned needs a time at or after the start of 1970; an earlier one is negative
    // and would wrap to a huge value.
    return static_cast<quint64>(date_time.toMSecsSinceEpoch());
}

}  // namespace

class TstDateTime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void texts_data();
    void texts();
    void emptyTexts_data();
    void emptyTexts();
    void numberToWeekday_data();
    void numberToWeekday();
    void wordsFollowLanguage();
};

void TstDateTime::initTestCase()
{
    // A failure here makes Qt Test skip the other tests, so a missing translation table shows as
    // one clear error and not as many wrong texts.
    QCOMPARE(TranslationManager::GetInstance()->GetTranslatedString("TRANS_YESTODAY"),
             QString::fromUtf8(kYesterday));
}

void TstDateTime::texts_data()
{
    QTest::addColumn<quint64>("msecs");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");

    // Taken once, so that all rows count from the same day.
    const QDate today = QDate::currentDate();
    const auto at = [today](int days, int hour, int minute) {
        return QDateTime(today.addDays(days), QTime(hour, minute));
    };
    // Seven or more days away, back or ahead: the date, with the year only outside this one.
    const auto far_date = [today](const QDate& date) {
        // Seven days after 28 December 2024 gives "2025/01/04", while seven days after 1 March
        // gives "03/08".
        return date.toString(date.year() == today.year() ? "MM/dd" : "yyyy/MM/dd");
    };

    const int short12 = DateTime::DateTimeShortTime12;
    QTest::newRow("12h 09:07") << Msecs(at(0, 9, 7)) << short12 << Am("9:07");
    // Midnight keeps the figure 0 and does not become 12; together with the 11:59 and 12:00 rows
    // this fixes the change to PM at noon.
    QTest::newRow("12h 00:30") << Msecs(at(0, 0, 30)) << short12 << Am("0:30");
    QTest::newRow("12h 11:59") << Msecs(at(0, 11, 59)) << short12 << Am("11:59");
    QTest::newRow("12h 12:00") << Msecs(at(0, 12, 0)) << short12 << Pm("12:00");
    QTest::newRow("12h 15:05 keeps 24h figure") << Msecs(at(0, 15, 5)) << short12 << Pm("15:05");

    // These formats do not depend on today, so fixed dates will do. Single-digit parts show which
    // are padded: the hour 9 is "9" in the time formats but "09" after an absolute date.
    const QDateTime morning(QDate(2024, 3, 5), QTime(9, 7, 3));
    const QDateTime evening(QDate(2024, 11, 25), QTime(21, 4, 9));
    QTest::newRow("24h morning") << Msecs(morning) << int(DateTime::DateTimeShortTime24) << "9:07";
    QTest::newRow("24h evening") << Msecs(evening) << int(DateTime::DateTimeShortTime24) << "21:04";
    QTest::newRow("long time") << Msecs(morning) << int(DateTime::DateTimeLongTime) << "9:07:03";
    QTest::newRow("absolute date") << Msecs(morning) << int(DateTime::DateTimeAbsoluteDate) << "2024/03/05";
    QTest::newRow("absolute date time")
        << Msecs(morning) << int(DateTime::DateTimeAbsoluteDateTime) << "2024/03/05 09:07";
    QTest::newRow("absolute date time evening")
        << Msecs(evening) << int(DateTime::DateTimeAbsoluteDateTime) << "2024/11/25 21:04";
    QTest::newRow("absolute complete")
        << Msecs(morning) << int(DateTime::DateTimeAbsoluteCompleteDateTime) << "2024/03/05 09:07:03";

    const int relative = DateTime::DateTimeRelativeDate;
    QTest::newRow("today") << Msecs(at(0, 9, 7)) << relative << Am("9:07");
    // Calendar days count, not elapsed hours: shortly after midnight this time is only minutes
    // old, yet it is still yesterday.
    QTest::newRow("yesterday 23:59") << Msecs(at(-1, 23, 59)) << relative << QString::fromUtf8(kYesterday);
    // The day ahead has no word of its own and gets its weekday, even when 00:01 is less than an
    // hour away.
    QTest::newRow("tomorrow") << Msecs(at(1, 0, 1)) << relative << Weekday(today.addDays(1));
    QTest::newRow("3 days ahead") << Msecs(at(3, 10, 0)) << relative << Weekday(today.addDays(3));
    QTest::newRow("6 days ahead") << Msecs(at(6, 10, 0)) << relative << Weekday(today.addDays(6));
    QTest::newRow("2 days ago") << Msecs(at(-2, 10, 0)) << relative << Weekday(today.addDays(-2));
    QTest::newRow("6 days ago") << Msecs(at(-6, 10, 0)) << relative << Weekday(today.addDays(-6));
    // A weekday serves up to six days either way; at seven it would be the same weekday as today,
    // so the date takes over.
    QTest::newRow("7 days ahead") << Msecs(at(7, 10, 0)) << relative << far_date(today.addDays(7));
    QTest::newRow("30 days ahead") << Msecs(at(30, 10, 0)) << relative << far_date(today.addDays(30));
    QTest::newRow("7 days ago") << Msecs(at(-7, 10, 0)) << relative << far_date(today.addDays(-7));
    // 400 days is longer than any year, so this date is never in the current one and the year is
    // always shown.
    QTest::newRow("400 days ago") << Msecs(at(-400, 10, 0)) << relative
                                  << today.addDays(-400).toString("yyyy/MM/dd");
    // Rows that keep the date inside the current year, wherever in the year today is.
    const QDate new_year(today.year(), 1, 1);
    // True from 8 January on; before that, 1 January is less than seven days back and would not be
    // shown as a date.
    if (new_year.daysTo(today) >= 7) {
        QTest::newRow("earlier this year") << Msecs(QDateTime(new_year, QTime(10, 0))) << relative << "01/01";
    }
    const QDate new_years_eve(today.year(), 12, 31);
    // True up to 24 December, for the same reason at the other end of the year.
    if (today.daysTo(new_years_eve) >= 7) {
        QTest::newRow("later this year")
            << Msecs(QDateTime(new_years_eve, QTime(10, 0))) << relative << "12/31";
    }

    const int relative_time = DateTime::DateTimeRelativeDateTime;
    // For today the time stands alone; the other rows put the day's text and a space before it.
    QTest::newRow("date time today") << Msecs(at(0, 15, 5)) << relative_time << Pm("15:05");
    QTest::newRow("date time yesterday")
        << Msecs(at(-1, 23, 59)) << relative_time << QString::fromUtf8(kYesterday) + ' ' + Pm("23:59");
    QTest::newRow("date time 3 days ahead")
        << Msecs(at(3, 9, 7)) << relative_time << Weekday(today.addDays(3)) + ' ' + Am("9:07");
    QTest::newRow("date time 400 days ago") << Msecs(at(-400, 0, 30)) << relative_time
                                            << today.addDays(-400).toString("yyyy/MM/dd") + ' ' + Am("0:30");
}

void TstDateTime::texts()
{
    QFETCH(quint64, msecs);
    QFETCH(int, type);
    QFETCH(QString, expected);

    QCOMPARE(DateTime::GetInstance()->CalculateDateTime(msecs, static_cast<DateTime::DateTimeType>(type)),
             expected);
}

void TstDateTime::emptyTexts_data()
{
    QTest::addColumn<quint64>("msecs");
    QTest::addColumn<int>("type");

    // Runs one past the last named type, so a time of 0 is shown to give an empty text for that
    // value too.
    for (int type = DateTime::DateTimeShortTime12; type <= DateTime::DateTimeAbsoluteCompleteDateTime + 1;
         ++type) {
        QTest::addRow("0 ms, type %d", type) << quint64(0) << type;
    }
    // A real time, so an empty text in these two rows can only come from the type.
    const quint64 now = Msecs(QDateTime::currentDateTime());
    QTest::newRow("type 8") << now << 8;
    QTest::newRow("type -1") << now << -1;
}

void TstDateTime::emptyTexts()
{
    QFETCH(quint64, msecs);
    QFETCH(int, type);

    QVERIFY(DateTime::GetInstance()
                ->CalculateDateTime(msecs, static_cast<DateTime::DateTimeType>(type))
                .isEmpty());
}

void TstDateTime::numberToWeekday_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("expected");

    for (int day = 1; day <= 7; ++day) {
        QTest::addRow("day %d", day) << day << QString::fromUtf8(kWeekdays[static_cast<size_t>(day - 1)]);
    }
    // The neighbours of the valid range 1 to 7 give an empty text; QCOMPARE treats a null and an
    // empty QString as equal.
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("8") << 8 << QString();
}

void TstDateTime::numberToWeekday()
{
    QFETCH(int, day);
    QFETCH(QString, expected);

    QCOMPARE(DateTime::NumberToWeekday(day), expected);
}

void TstDateTime::wordsFollowLanguage()
{
    const QDateTime yesterday(QDate::currentDate().addDays(-1), QTime(23, 59));
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageEnglish, false);
    const QString text =
        DateTime::GetInstance()->CalculateDateTime(Msecs(yesterday), DateTime::DateTimeRelativeDateTime);
    // Switched back before the comparison, because a failing QCOMPARE returns at once and would
    // leave the shared manager in English.
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageSimpleChinese,
                                                              false);
    // Both words are translated, while the hour keeps its 24-hour figure.
    QCOMPARE(text, QStringLiteral("Yesterday PM 23:59"));
}

QTEST_MAIN(TstDateTime)
#include "tst_date_time.moc"
