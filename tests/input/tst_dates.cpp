/*
 * Exercises a calendar, a pop-up date picker built around it and a date field that opens the
 * picker, mostly through simulated clicks and keys. The calendar tests grab or paint images and
 * look at single pixels; the picker tests follow a click to the label, the selection and the
 * DateSelected signal. The field tests work inside a shown, active host window and follow a press
 * to the picker and the chosen date back to the field's text and its sgnDateChanged signal. A
 * press opens the picker only after a delay, so those tests wait, while emptying the field opens
 * it at once. Tests build their own widgets and share only constants and helpers, with the pointer
 * parked outside the windows before each one.
 */
#include "date_fixtures.h"
#include "support/calendar_cells.h"
#include "support/click_as_user.h"
#include "support/opening_delay.h"
#include "support/when_shown.h"

#include <orvane/controls/labels/label.h>
#include <orvane/input/dates/calendar_widget.h>
#include <orvane/input/dates/date_edit_widget.h>
#include <orvane/input/dates/date_picker.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>

#include <functional>
#include <memory>

using calendar_cells::CellOf;
using opening_delay::WaitLongerThanTheOpeningDelay;
using orvane::CalendarWidget;
using orvane::DateEditWidget;
using orvane::DatePicker;

namespace {

// The starting date of most picker and field tests. It has a one-digit month and day, so the zero
// padding of the field (2021/03/05) and the unpadded picker label (2021年3月) can be told apart.
const QDate kMarchFifth(2021, 3, 5);
// Upper limit given to pickers in the tests. It has to stay later than the dates they move to,
// such as March 2022 in the "next year" row.
const QDate kLatest(2030, 12, 31);
// Pure colours, so a fully covered pixel can be compared exactly and a blended one still shows
// which colour it came from.
const QColor kWhite(Qt::white);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// This and kWeekText differ from the calendar's defaults, so finding them in the header proves
// that a setter put them there.
const QColor kBackground(0x20, 0x30, 0x40);
const QColor kWeekText(0xA0, 0xB0, 0xC0);
// Reached by resizing the calendar inside the picker; the expected position in
// pickerSitsAboveTheField() is worked out from it.
constexpr int kPickerHeight = 300;
// A day cell of the picker's calendar: 252 / 7 wide, 210 / 7 high.
const QSize kCellSize(36, 30);

QRect HeaderCellOf(const QCalendarWidget* calendar, int column)
{
    return calendar_cells::CellAt(calendar, calendar_cells::kHeaderRow, column);
}

// The band the cells paint behind a day, as the calendar lays it out.
int BandMiddle(const QRect& cell)
{
    // QRect::center() rounds down: a cell 30 high with its top at 0 gives 14. The offsets the
    // paint tests add count from this row, so -14 is the cell's first row and +8 is row 22.
    return cell.center().y();
}

// Counts the pixels in area that pass the test, with both edges included, since QRect's right()
// and bottom() name the last pixel inside. An empty area counts 0, so a check for "no such pixel"
// means something only if the area is known not to be empty.
int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y))) ++count;
    return count;
}

// Accepts blended text edges as well as pure red. Red over white at 60 percent cover is about
// (255, 102, 102) and passes; at 50 percent green and blue are about 128 and it fails. White,
// black, kGreen and kBlue all fail.
bool IsReddish(const QColor& c)
{
    return c.red() > 150 && c.green() < 110 && c.blue() < 110;
}

// A calendar on a white ground showing March 2021 with the 10th selected, in colours
// that tell the cases apart.
struct PaintFixture {
    // White ground, green selection, red neighbouring days, blue today and black ordinary days: a
    // single pixel then tells which case was painted. The selected text colour is left at its
    // default, white.
    PaintFixture()
    {
        calendar.SetBkColor(kWhite);
        calendar.SetSelectDateBkColor(kGreen);
        calendar.SetExtraDateTextColor(kRed);
        calendar.SetCurrentDateTextColor(kBlue);
        calendar.SetNormalDateTextColor(Qt::black);
        calendar.setSelectedDate(QDate(2021, 3, 10));
        calendar.setCurrentPage(2021, 3);
    }
    // grab() renders a widget that was never shown, so no window is needed. The result is a
    // snapshot: after a change to the calendar, grab again. The tests index it with widget
    // coordinates, which match at a device pixel ratio of 1.
    QImage Grab() { return calendar.grab().toImage(); }

    CalendarWidget calendar;
};

// A shown, active window holding a date field at kFieldGeometry.
struct FieldFixture {
    // The field is made before the host is shown and so appears with it. A child added to a
    // visible parent would need its own show().
    FieldFixture()
    {
        host.setGeometry(kHostGeometry);
        field = new DateEditWidget(&host);
        field->setGeometry(kFieldGeometry);
        host.show();
        host.activateWindow();
    }
    // Waits for the activation and gives false when it times out. Tests call it again after each
    // activateWindow(), since activation can arrive later than the call.
    bool Ready() { return QTest::qWaitForWindowActive(&host); }
    // Aims at kFieldGeometry in host coordinates, so it hits the field only while the field is
    // there. A test that moves the field has to click the field itself.
    void PressField() { ClickOn(&host, kFieldGeometry.center()); }
    // Looked up anew on each call and null until the field has made its picker, which lets a test
    // check that none exists yet. Like PickerShown(), it goes through field and must not be called
    // once the field is deleted.
    DatePicker* Picker() const { return field->findChild<DatePicker*>(); }
    bool PickerShown() const { return Picker() && Picker()->isVisible(); }

    // Owns the field as its parent. The pointer below only watches it and turns null when a test
    // deletes the field, so nothing is deleted twice.
    QWidget host;
    QPointer<DateEditWidget> field;
};

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row. A new test has to be declared here to run.
class TestDates : public QObject {
    Q_OBJECT
private slots:
    void init();

    // CalendarWidget
    void calendarDefaults_data();
    void calendarDefaults();
    void weekdayHeaderFormat_data();
    void weekdayHeaderFormat();
    void withoutBackgroundNothingIsFilledBlack();
    void selectedDayIsFilled();
    void neighbouringMonthUsesItsTextColour();
    void todayIsOutlined();
    void todayAmongTheNeighbouringMonth();

    // DatePicker
    void pickerForm_data();
    void pickerForm();
    void pickerInsets();
    void pickerLabelShowsYearAndMonth();
    void navigationButtons_data();
    void navigationButtons();
    void okConfirmsAndCloses();
    void todayButtonSelectsToday();
    void dayClickWithBottomRow_data();
    void dayClickWithBottomRow();
    void deletingThePickerFromDateSelectedIsClean();

    // DateEditWidget
    void getDate_data();
    void getDate();
    void setDateShowsTextAndSignalsOnce();
    void pressOpensPickerWithDefaultRange();
    void pickingADayFillsTheField();
    void emptyingAVisibleFieldReopensThePicker();
    void pickerSitsAboveTheField();
    void firstPlacementUsesTheRealHeight();
    void nearTheTopThePickerOpensBelow();
    void returnOnADayConfirmsWithoutTheBottomRow_data();
    void returnOnADayConfirmsWithoutTheBottomRow();
    void pickerClosesWithItsField_data();
    void pickerClosesWithItsField();
    void disabledBeforeTheOpeningDelayOpensNothing();
    void afterEscapeTheNextPressOpensNothing();
    void closedOtherwiseTheNextPressOpens_data();
    void closedOtherwiseTheNextPressOpens();
    void contextMenuPasteChangesNothing();
    void dropChangesNothing();
    void deletingTheFieldFromDateChangedIsClean();
};

// Runs before each test and each data row. The clicks leave the pointer over a widget, and without
// this the next test could start with a hovered control.
void TestDates::init()
{
    QCursor::setPos(kOutsideWindows);
}

// Each row gives a Qt property name and its expected default. The name has to match the property
// exactly, because the test looks it up as a string.
void TestDates::calendarDefaults_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    // An invalid colour stands for "no background". weekdayHeaderFormat() and
    // withoutBackgroundNothingIsFilledBlack() check what follows from it.
    QTest::newRow("bkColor") << QByteArray("bkColor") << QVariant(QColor());
    QTest::newRow("selectDateBkColor")
        << QByteArray("selectDateBkColor") << QVariant(QColor(0x4B, 0xC4, 0xFC));
    QTest::newRow("dateAlertDotColor")
        << QByteArray("dateAlertDotColor") << QVariant(QColor(0x4B, 0xC4, 0xFC));
    // The accent colour with alpha 0x33, that is 51 of 255 or 20 percent, so the ground shows
    // through.
    QTest::newRow("currentDateBkColor")
        << QByteArray("currentDateBkColor") << QVariant(QColor(0x4B, 0xC4, 0xFC, 0x33));
    QTest::newRow("selectDateTextColor")
        << QByteArray("selectDateTextColor") << QVariant(QColor(0xFF, 0xFF, 0xFF));
    QTest::newRow("normalDateTextColor")
        << QByteArray("normalDateTextColor") << QVariant(QColor(0x18, 0x19, 0x1B));
    QTest::newRow("currentDateTextColor")
        << QByteArray("currentDateTextColor") << QVariant(QColor(0x4B, 0xC4, 0xFC));
    QTest::newRow("extraDateTextColor")
        << QByteArray("extraDateTextColor") << QVariant(QColor(0x90, 0x97, 0xA2));
    QTest::newRow("dateTextFont") << QByteArray("dateTextFont") << QVariant(QFont());
    QTest::newRow("normalWeekTextColor")
        << QByteArray("normalWeekTextColor") << QVariant(QColor(0x63, 0x69, 0x74));
    QTest::newRow("currentDayOfWeekTextColor")
        << QByteArray("currentDayOfWeekTextColor") << QVariant(QColor(0x4B, 0xC4, 0xFC));
}

// An unknown name fails in both steps: property() returns an invalid QVariant, and setProperty()
// returns false because it would only add a dynamic property. Both calls therefore also prove that
// the property is declared.
void TestDates::calendarDefaults()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    CalendarWidget calendar;
    QCOMPARE(calendar.property(name.constData()), value);
    // Every property is writable by name, as style sheets write it.
    QVERIFY(calendar.setProperty(name.constData(), value));

    // Without navigation bar and week numbers the whole area goes to 7 columns and 7 rows, the
    // weekday header and six weeks: 252 / 7 = 36 and 210 / 7 = 30.
    QCOMPARE(calendar.size(), QSize(252, 210));
    QCOMPARE(calendar.firstDayOfWeek(), Qt::Sunday);
    QCOMPARE(calendar.horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
    QCOMPARE(calendar.verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    QVERIFY(!calendar.isNavigationBarVisible());
    QVERIFY(!calendar.isGridVisible());
    QVERIFY(!calendar.isDateEditEnabled());
}

// Each row names one setter and the header look expected after it alone. Setting only the
// background or the day colour still brings in the default week text colour: a single setter
// applies the complete header format.
void TestDates::weekdayHeaderFormat_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    const QColor default_week_text(0x63, 0x69, 0x74);
    QTest::newRow("SetBkColor") << QStringLiteral("bk") << default_week_text << kBackground;
    QTest::newRow("SetNormalDateTextColor") << QStringLiteral("date") << default_week_text << QColor();
    QTest::newRow("SetNormalWeekTextColor") << QStringLiteral("week") << kWeekText << QColor();
}

void TestDates::weekdayHeaderFormat()
{
    QFETCH(QString, setter);
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    CalendarWidget calendar;
    // Qt's own header look until a setter applies ours.
    QVERIFY(calendar.weekdayTextFormat(Qt::Sunday).foreground().color() != foreground);

    // The calendar is new for each row and exactly one of these runs, so the header's change can
    // come from no other setter.
    if (setter == QLatin1String("bk")) calendar.SetBkColor(kBackground);
    if (setter == QLatin1String("date")) calendar.SetNormalDateTextColor(Qt::black);
    if (setter == QLatin1String("week")) calendar.SetNormalWeekTextColor(kWeekText);

    // Qt numbers the days from Monday = 1 to Sunday = 7, so this covers the week whatever day the
    // calendar shows first.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const QTextCharFormat format = calendar.weekdayTextFormat(Qt::DayOfWeek(day));
        QCOMPARE(format.foreground().color(), foreground);
        // Without a background colour the format carries none, rather than black.
        QCOMPARE(format.hasProperty(QTextFormat::BackgroundBrush), background.isValid());
        // Compared only when one is expected: with no brush set, background() returns a default
        // QBrush, whose colour is black, and would look like a black background.
        if (background.isValid()) QCOMPARE(format.background().color(), background);
    }
}

// Setting the week text colour applies the header format while the background stays unset, the
// case in which an invalid colour could end up painted as black. The 10th is selected so that the
// 17th, which is looked at, is an ordinary day.
void TestDates::withoutBackgroundNothingIsFilledBlack()
{
    CalendarWidget calendar;
    calendar.SetNormalWeekTextColor(kWeekText);
    calendar.setCurrentPage(2021, 3);
    calendar.setSelectedDate(QDate(2021, 3, 10));

    const QImage image = calendar.grab().toImage();
    // qGray() weighs the channels into one brightness from 0 to 255. The week text colour comes
    // out at 173, so it can't be mistaken for black.
    const auto is_black = [](QColor c) { return qGray(c.rgb()) < 40; };
    // Corners of a day cell and of a header cell lie outside any text or band.
    const QRect day = CellOf(&calendar, QDate(2021, 3, 17));
    const QRect header = HeaderCellOf(&calendar, 3);
    QVERIFY(!day.isEmpty());
    QVERIFY(!is_black(image.pixelColor(day.topLeft() + QPoint(1, 1))));
    QVERIFY(!is_black(image.pixelColor(header.topLeft() + QPoint(1, 1))));
}

// For a cell 30 high with its top at 0, the samples lie in rows 14 and 22, inside the band, and in
// row 0, above it. A change to the band's height or corner radius has to keep them there.
void TestDates::selectedDayIsFilled()
{
    PaintFixture f;
    const QImage image = f.Grab();
    const QRect cell = CellOf(&f.calendar, QDate(2021, 3, 10));
    QVERIFY(!cell.isEmpty());
    // Inside the band, clear of the rounded corners and of the digits.
    QCOMPARE(image.pixelColor(cell.left() + 3, BandMiddle(cell)), kGreen);
    QCOMPARE(image.pixelColor(cell.right() - 3, BandMiddle(cell) + 8), kGreen);
    // Above the band the cell keeps its background.
    QCOMPARE(image.pixelColor(cell.left() + 3, BandMiddle(cell) - 14), kWhite);
    // The selected day's digits are in the selected text colour, not the normal one.
    const QRect band_inside(cell.left() + 3, BandMiddle(cell) - 8, cell.width() - 6, 16);
    // The ground is white as well, so the counted area must stay within the green band: 3 pixels
    // in from each side and rows 6 to 21 of a 30-high cell. White found there can only be digits.
    QVERIFY(CountPixels(image, band_inside, [](QColor c) { return c == QColor(Qt::white); }) > 0);
}

// Weeks start on Sunday and 1 March 2021 is a Monday, so the page opens with Sunday, 28 February.
// That gives a neighbouring day for any run date.
void TestDates::neighbouringMonthUsesItsTextColour()
{
    PaintFixture f;
    const QImage image = f.Grab();
    // 28 February 2021 shows in the first row of March, 17 March in the middle.
    const QRect extra = CellOf(&f.calendar, QDate(2021, 2, 28));
    const QRect normal = CellOf(&f.calendar, QDate(2021, 3, 17));
    QVERIFY(!extra.isEmpty());
    QVERIFY(CountPixels(image, extra, IsReddish) > 5);
    // The neighbouring colour must not leak into the shown month. An empty cell would pass this
    // line too; the next one, which needs dark pixels in the same cell, rules that out.
    QCOMPARE(CountPixels(image, normal, IsReddish), 0);
    QVERIFY(CountPixels(image, normal, [](QColor c) { return qGray(c.rgb()) < 80; }) > 5);
}

// Depends on the real date, since the calendar marks the current day. Today must be on the page
// but not selected, because the selected look replaces the outline.
void TestDates::todayIsOutlined()
{
    PaintFixture f;
    const QDate today = QDate::currentDate();
    f.calendar.setCurrentPage(today.year(), today.month());
    // Selects another day of the same month, so the page stays put: the 16th gives the 9th, the
    // 31st gives the 24th, the 15th gives the 22nd and the 1st gives the 8th.
    f.calendar.setSelectedDate(today.addDays(today.day() > 15 ? -7 : 7));
    const QImage image = f.Grab();
    const QRect cell = CellOf(&f.calendar, today);
    QVERIFY(!cell.isEmpty());
    // Compares channels instead of asking for exact blue, as a thin line may be blended. Grey,
    // white and black give 0. The default currentDateBkColor over white would give about red 219
    // and blue 254, a difference of 35, and also stays below the limit.
    const auto is_blue = [](QColor c) { return c.blue() - c.red() > 60; };
    // The outline runs one pixel inside the band: on its left edge, not in its middle.
    QVERIFY(CountPixels(image, QRect(cell.left(), BandMiddle(cell), 4, 1), is_blue) > 0);
    QCOMPARE(CountPixels(image, QRect(cell.left() + 4, BandMiddle(cell) - 9, 4, 1), is_blue), 0);

    // Selected, today takes the selected look instead.
    f.calendar.setSelectedDate(today);
    // A new image is needed, as the first one is a snapshot. The cell can be reused because the
    // month shown is the same.
    const QImage selected = f.Grab();
    QCOMPARE(selected.pixelColor(cell.left() + 3, BandMiddle(cell)), kGreen);
}

void TestDates::todayAmongTheNeighbouringMonth()
{
    // Whether today shows on the next month's page depends on the day: paint its cell
    // directly, with the next month shown.
    struct Calendar : CalendarWidget {
        using CalendarWidget::paintCell;
    } calendar;
    // The local struct lifts the protected paintCell() into public access so that the test can
    // call it. The colours are those of PaintFixture, apart from the selection's.
    calendar.SetBkColor(kWhite);
    calendar.SetCurrentDateTextColor(kBlue);
    calendar.SetExtraDateTextColor(kRed);
    calendar.SetNormalDateTextColor(Qt::black);
    const QDate today = QDate::currentDate();
    // addMonths() shortens the day where needed, so 31 January gives the last day of February, and
    // December leads into January of the next year. The result is a valid date outside today's
    // month in each case.
    const QDate next_month = today.addMonths(1);
    calendar.setCurrentPage(next_month.year(), next_month.month());
    calendar.setSelectedDate(next_month);

    QImage image(kCellSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        calendar.paintCell(&painter, image.rect(), today);
    }
    const int middle = image.rect().center().y();
    const auto is_blue = [](QColor c) { return c.blue() - c.red() > 60; };
    // The outline, and the day in the text colour of the shown month.
    QVERIFY(CountPixels(image, QRect(0, middle, 4, 1), is_blue) > 0);
    // Today belongs to the month before the shown one, yet must not get that month's red: being
    // today outranks being a neighbouring day.
    QCOMPARE(CountPixels(image, image.rect(), IsReddish), 0);
    // The alpha test is needed because the image starts out transparent: an untouched pixel has
    // red, green and blue 0 and would count as dark.
    QVERIFY(CountPixels(image, image.rect(), [](QColor c) { return qGray(c.rgb()) < 80 && c.alpha() > 0; }) >
            5);
}

// Rows name child widgets by object name, so renaming one in the picker breaks its row. A width of
// -1 means that only the height is fixed and the width is not checked.
void TestDates::pickerForm_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("navigation row height") << QByteArray("frame_2") << QSize(-1, 40);
    QTest::newRow("previous year") << QByteArray("pre_year_btn_") << QSize(16, 16);
    QTest::newRow("previous month") << QByteArray("pre_month_btn_") << QSize(16, 16);
    QTest::newRow("next month") << QByteArray("next_month_btn_") << QSize(16, 16);
    QTest::newRow("next year") << QByteArray("next_year_btn_") << QSize(16, 16);
    QTest::newRow("calendar") << QByteArray("calendarWidget") << QSize(260, 210);
    QTest::newRow("today height") << QByteArray("today_btn_") << QSize(-1, 20);
    QTest::newRow("ok") << QByteArray("ok_btn_") << QSize(52, 28);
}

// The picker is shown first because its layouts give the children their sizes only then.
void TestDates::pickerForm()
{
    QFETCH(QByteArray, name);
    QFETCH(QSize, size);
    DatePicker picker;
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    const QWidget* widget = Child<QWidget>(&picker, name.constData());
    QVERIFY(widget);
    if (size.width() >= 0) QCOMPARE(widget->width(), size.width());
    QCOMPARE(widget->height(), size.height());
}

void TestDates::pickerInsets()
{
    DatePicker picker;
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // The insets around the rows, and the gap beside the year button.
    QCOMPARE(Child<QWidget>(&picker, "frame_2")->layout()->contentsMargins(), QMargins(16, 12, 16, 12));
    QCOMPARE(Child<QWidget>(&picker, "widget")->layout()->contentsMargins(), QMargins(12, 8, 12, 8));
    QCOMPARE(Child<QWidget>(&picker, "operate_frame_")->layout()->contentsMargins(), QMargins(12, 8, 12, 8));
    // right() is the last pixel inside the button, hence the extra 1. With the year button at x 16
    // and 16 wide, right() is 31; a month button at x 44 gives 44 - 31 - 1 = 12. Both positions
    // count from the same parent.
    const int gap = Child<QWidget>(&picker, "pre_month_btn_")->x() -
                    Child<QWidget>(&picker, "pre_year_btn_")->geometry().right() - 1;
    QCOMPARE(gap, 12);
    QCOMPARE(Child<QWidget>(&picker, "calendarWidget")->pos(), QPoint(12, 8));
}

// The label starts at the current month and follows InitSelected() at once, before the picker is
// ever shown. Month numbers have no leading zero.
void TestDates::pickerLabelShowsYearAndMonth()
{
    DatePicker picker;
    QCOMPARE(Child<orvane::Label>(&picker, "date_label_")->Text(),
             QStringLiteral("%1年%2月").arg(QDate::currentDate().year()).arg(QDate::currentDate().month()));
    picker.InitSelected(kMarchFifth);
    QCOMPARE(Child<orvane::Label>(&picker, "date_label_")->Text(), QStringLiteral("2021年3月"));
    QCOMPARE(Child<QPushButton>(&picker, "ok_btn_")->text(), QStringLiteral("确定"));
    QCOMPARE(Child<QPushButton>(&picker, "today_btn_")->text(), QStringLiteral("今天"));
}

// Each label is one click away from March 2021. Month steps keep the year and year steps keep the
// month.
void TestDates::navigationButtons_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("label");
    QTest::newRow("previous year") << QByteArray("pre_year_btn_") << QStringLiteral("2020年3月");
    QTest::newRow("previous month") << QByteArray("pre_month_btn_") << QStringLiteral("2021年2月");
    QTest::newRow("next month") << QByteArray("next_month_btn_") << QStringLiteral("2021年4月");
    QTest::newRow("next year") << QByteArray("next_year_btn_") << QStringLiteral("2022年3月");
}

void TestDates::navigationButtons()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, label);
    DatePicker picker;
    // The range comes before the starting date because a QCalendarWidget holds its selected date
    // within its range.
    picker.SetMinDate(kEarliest);
    picker.SetMaxDate(kLatest);
    picker.InitSelected(kMarchFifth);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));

    ClickAsUser(Child<QPushButton>(&picker, button.constData()));

    QCOMPARE(Child<orvane::Label>(&picker, "date_label_")->Text(), label);
    QVERIFY(picker.isVisible());
}

// OK confirms the date the picker was opened with, even if the user picked no day. The signal and
// the closing happen during the click, so nothing has to be waited for.
void TestDates::okConfirmsAndCloses()
{
    DatePicker picker;
    picker.SetMinDate(kEarliest);
    picker.SetMaxDate(kLatest);
    picker.InitSelected(kMarchFifth);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy selected(&picker, &DatePicker::DateSelected);

    ClickAsUser(Child<QPushButton>(&picker, "ok_btn_"));

    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toDate(), kMarchFifth);
    QVERIFY(!picker.isVisible());
}

// Today moves both the selection and the shown month, from March 2021 to the current one, and
// leaves the picker open. No upper limit is set here, so the picker's own has to admit the current
// day.
void TestDates::todayButtonSelectsToday()
{
    DatePicker picker;
    picker.SetMinDate(kEarliest);
    picker.InitSelected(kMarchFifth);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));

    ClickAsUser(Child<QPushButton>(&picker, "today_btn_"));

    auto* calendar = picker.findChild<CalendarWidget*>();
    QCOMPARE(calendar->selectedDate(), QDate::currentDate());
    QCOMPARE(calendar->monthShown(), QDate::currentDate().month());
    QVERIFY(picker.isVisible());
}

// Each list holds the SetBottomVisible() calls to make, in order; an empty one leaves the default,
// which is shown. The last call decides, and hiding twice must still give one confirmation per
// click, not two.
void TestDates::dayClickWithBottomRow_data()
{
    QTest::addColumn<QVector<bool>>("visibility");
    QTest::addColumn<int>("confirmations");
    QTest::newRow("shown") << QVector<bool>{} << 0;
    QTest::newRow("hidden") << QVector<bool>{false} << 1;
    QTest::newRow("hidden twice") << QVector<bool>{false, false} << 1;
    QTest::newRow("hidden, then shown") << QVector<bool>{false, true} << 0;
}

// With the bottom row there is an OK button, so a click on a day only selects it. Without the row
// the click itself confirms: one DateSelected, and the picker closes.
void TestDates::dayClickWithBottomRow()
{
    QFETCH(QVector<bool>, visibility);
    QFETCH(int, confirmations);
    DatePicker picker;
    picker.SetMinDate(kEarliest);
    picker.SetMaxDate(kLatest);
    picker.InitSelected(kMarchFifth);
    for (bool visible : visibility) picker.SetBottomVisible(visible);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // isVisible() is true only inside a shown window, so the row and its separating line are
    // checked after show().
    const bool bottom_shown = visibility.isEmpty() || visibility.last();
    QCOMPARE(Child<QWidget>(&picker, "operate_frame_")->isVisible(), bottom_shown);
    QCOMPARE(Child<QWidget>(&picker, "line")->isVisible(), bottom_shown);
    QSignalSpy selected(&picker, &DatePicker::DateSelected);

    auto* calendar = picker.findChild<CalendarWidget*>();
    const QDate day(2021, 3, 17);
    const QRect cell = CellOf(calendar, day);
    ClickOn(&picker, calendar->mapTo(&picker, cell.center()));
    // A day confirms once the calendar has finished with its click.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(calendar->selectedDate(), day);
    QCOMPARE(selected.count(), confirmations);
    if (confirmations > 0) QCOMPARE(selected.at(0).at(0).toDate(), day);
    QCOMPARE(picker.isVisible(), confirmations == 0);
}

// The handler deletes the sender while the OK click is still running inside it. A picker that used
// its own members after emitting DateSelected would touch freed memory. The QPointer shows that
// the deletion took place.
void TestDates::deletingThePickerFromDateSelectedIsClean()
{
    QPointer<DatePicker> picker = new DatePicker;
    picker->SetMinDate(kEarliest);
    picker->InitSelected(kMarchFifth);
    connect(picker, &DatePicker::DateSelected, picker, [&picker] { delete picker.data(); });
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker));

    ClickAsUser(Child<QPushButton>(picker, "ok_btn_"));

    QVERIFY(picker.isNull());
}

// Only the yyyy/MM/dd form counts as a date. 2021/02/30 has the right form, but that February has
// 28 days, so it gives an invalid date like the other rows.
void TestDates::getDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("a date") << QStringLiteral("2021/03/05") << kMarchFifth;
    QTest::newRow("dashes") << QStringLiteral("2021-03-05") << QDate();
    QTest::newRow("no such day") << QStringLiteral("2021/02/30") << QDate();
    QTest::newRow("words") << QStringLiteral("tomorrow") << QDate();
}

// Writes to the line edit directly, past SetDate(), which shows that GetDate() follows the text in
// the edit.
void TestDates::getDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    DateEditWidget field;
    field.GetLineEdit()->setText(text);
    QCOMPARE(field.GetDate(), date);
}

// The field is never shown here, so the buttons are asked with isVisibleTo(), which tells whether
// they would be visible if the field were.
void TestDates::setDateShowsTextAndSignalsOnce()
{
    DateEditWidget field;
    QSignalSpy changed(&field, &DateEditWidget::sgnDateChanged);
    QVERIFY(field.GetRightButton1()->isVisibleTo(&field));

    field.SetDate(kMarchFifth);

    QCOMPARE(field.GetLineEdit()->text(), QStringLiteral("2021/03/05"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), kMarchFifth);
    QCOMPARE(field.GetDate(), kMarchFifth);
    // LineEdit's own text handling ran as well.
    QCOMPARE(field.property("uIsEmpty").toString(), QStringLiteral("false"));
    // The calendar button shows only while the field is empty.
    QVERIFY(!field.GetRightButton1()->isVisibleTo(&field));
    QVERIFY(!field.GetLeftButton1()->isVisibleTo(&field));
}

// The press only starts the opening delay, hence the QTRY_ check. With no date in the field, the
// picker starts on today, which is also the latest day it allows.
void TestDates::pressOpensPickerWithDefaultRange()
{
    FieldFixture f;
    QVERIFY(f.Ready());

    f.PressField();

    QTRY_VERIFY(f.PickerShown());
    auto* calendar = f.Picker()->findChild<CalendarWidget*>();
    QCOMPARE(calendar->minimumDate(), QDate(1997, 1, 1));
    QCOMPARE(calendar->maximumDate(), QDate::currentDate());
    QCOMPARE(calendar->selectedDate(), QDate::currentDate());
    // Nothing can be typed: the edit never keeps the keyboard focus.
    QVERIFY(!f.field->GetLineEdit()->hasFocus());
    // The "in use" state is a property holding the text "true" or "false". It can't be read from
    // hasFocus(), because the edit never has the focus.
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("true"));
}

// The field changes only on OK: the click on the 17th merely selects it, so one signal is expected
// for two clicks. The spy starts after SetDate() and does not see the first date.
void TestDates::pickingADayFillsTheField()
{
    FieldFixture f;
    QVERIFY(f.Ready());
    f.field->SetDate(kMarchFifth);
    QSignalSpy changed(f.field.data(), &DateEditWidget::sgnDateChanged);
    f.PressField();
    QTRY_VERIFY(f.PickerShown());
    DatePicker* picker = f.Picker();
    auto* calendar = picker->findChild<CalendarWidget*>();
    QCOMPARE(calendar->selectedDate(), kMarchFifth);

    const QDate day(2021, 3, 17);
    ClickOn(picker, calendar->mapTo(picker, CellOf(calendar, day).center()));
    ClickAsUser(Child<QPushButton>(picker, "ok_btn_"));

    QCOMPARE(f.field->GetLineEdit()->text(), QStringLiteral("2021/03/17"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), day);
    QVERIFY(!picker->isVisible());
}

// The picker is checked without waiting, since emptying the field opens it inside the call.
// Setting a date must not have made one before. The signal is sent for the empty field too, with
// an invalid date.
void TestDates::emptyingAVisibleFieldReopensThePicker()
{
    FieldFixture f;
    QVERIFY(f.Ready());
    f.field->SetDate(kMarchFifth);
    QVERIFY(!f.Picker());
    QSignalSpy changed(f.field.data(), &DateEditWidget::sgnDateChanged);

    f.field->GetLineEdit()->clear();

    QVERIFY(f.PickerShown());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!changed.at(0).at(0).toDate().isValid());
    // The last date stays preselected.
    QCOMPARE(f.Picker()->findChild<CalendarWidget*>()->selectedDate(), kMarchFifth);
    QVERIFY(f.field->GetRightButton1()->isVisibleTo(f.field));
}

// Going from a date to none opens the picker at once, so the test uses that in place of a press.
// This also works where PressField() would miss, as the field has been moved.
void TestDates::pickerSitsAboveTheField()
{
    FieldFixture f;
    QVERIFY(f.Ready());
    // The window's frame offsets the field: put it at (100, 500) on the screen.
    f.field->move(f.field->pos() + QPoint(100, 500) - f.field->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(f.field->mapToGlobal(QPoint(0, 0)), QPoint(100, 500));
    f.field->SetDate(kMarchFifth);
    f.field->SetDate(QDate());
    QVERIFY(f.PickerShown());
    DatePicker* picker = f.Picker();
    QCOMPARE(picker->GetRadius(), 4);

    // Make the picker 300 high by its content, then open it again.
    picker->close();
    auto* calendar = picker->findChild<CalendarWidget*>();
    // Takes the surplus out of the calendar, since the other rows keep their height. A picker 330
    // high with a calendar of 210 would get one of 210 - (330 - 300) = 180.
    calendar->setFixedHeight(calendar->height() - (picker->height() - kPickerHeight));
    f.field->SetDate(kMarchFifth);
    f.field->SetDate(QDate());

    QVERIFY(picker->isVisible());
    QCOMPARE(picker->height(), kPickerHeight);
    // The picker overlaps the field by its corner radius of 4: x is 100 - 4 = 96, and y is 500 + 4
    // - 300 = 204, which puts its lower edge 4 pixels into the field.
    QCOMPARE(picker->pos(), QPoint(96, 204));
}

// The position above the field depends on the picker's height, which has to be its laid-out height
// already at the first opening. If it were not, the second opening would land elsewhere.
void TestDates::firstPlacementUsesTheRealHeight()
{
    FieldFixture f;
    QVERIFY(f.Ready());
    f.PressField();
    QTRY_VERIFY(f.PickerShown());
    DatePicker* picker = f.Picker();
    const QPoint first = picker->pos();
    QCOMPARE(first.y(), f.field->mapToGlobal(QPoint(0, 0)).y() + picker->GetRadius() - picker->height());

    picker->close();
    f.field->SetDate(kMarchFifth);
    f.field->SetDate(QDate());
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->pos(), first);
}

void TestDates::nearTheTopThePickerOpensBelow()
{
    FieldFixture f;
    QVERIFY(f.Ready());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Ten pixels from the top leave no room for a picker above the field.
    const QPoint corner = available.topLeft() + QPoint(60, 10);
    f.field->move(f.field->pos() + corner - f.field->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(f.field->mapToGlobal(QPoint(0, 0)), corner);

    ClickAsUser(f.field);

    QTRY_VERIFY(f.PickerShown());
    DatePicker* picker = f.Picker();
    // The picker's geometry includes a shadow margin on each side. Only the body inside it has to
    // fit on the screen.
    const int s = picker->GetShadowWidth();
    const QRect body = picker->geometry().marginsRemoved(QMargins(s, s, s, s));
    QVERIFY(available.contains(body));
    // Below the field, overlapping its bottom by the corner radius, as it would have
    // overlapped its top above it.
    QCOMPARE(picker->pos(),
             QPoint(corner.x() - picker->GetRadius(), corner.y() + f.field->height() - picker->GetRadius()));
    // The year and month row can be reached: the month changes.
    auto* calendar = picker->findChild<CalendarWidget*>();
    const int month = calendar->monthShown();
    ClickAsUser(Child<QPushButton>(picker, "pre_month_btn_"));
    // The field was empty, so the calendar starts in the current month, which may be January; one
    // step back from 1 is 12.
    QCOMPARE(calendar->monthShown(), month == 1 ? 12 : month - 1);
}

void TestDates::returnOnADayConfirmsWithoutTheBottomRow_data()
{
    QTest::addColumn<bool>("bottom_visible");
    QTest::addColumn<int>("key");
    QTest::newRow("row hidden: Return") << false << int(Qt::Key_Return);
    QTest::newRow("row hidden: Enter") << false << int(Qt::Key_Enter);
    QTest::newRow("row shown: only OK confirms") << true << int(Qt::Key_Return);
}

// Keys behave like clicks on a day: with the bottom row hidden Return or Enter confirms and
// closes, with it shown they do neither. Moving to the next day first tells the key's confirmation
// from the click's, 6 March against 5 March.
void TestDates::returnOnADayConfirmsWithoutTheBottomRow()
{
    QFETCH(bool, bottom_visible);
    QFETCH(int, key);
    DatePicker picker;
    picker.SetMinDate(kEarliest);
    picker.SetMaxDate(kLatest);
    picker.InitSelected(kMarchFifth);
    picker.SetBottomVisible(bottom_visible);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy selected(&picker, &DatePicker::DateSelected);
    auto* calendar = picker.findChild<CalendarWidget*>();
    // The keyboard on the calendar, as a click on a day gives it.
    ClickOn(&picker, calendar->mapTo(&picker, CellOf(calendar, kMarchFifth).center()));
    QCoreApplication::sendPostedEvents();
    if (!bottom_visible) {
        // The click confirmed: show it again for the keyboard.
        QCOMPARE(selected.count(), 1);
        // Drops the click's confirmation, so the count below is that of the key alone.
        selected.clear();
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
    }
    // The calendar passes its focus to an inner view, so a descendant counts as well.
    QWidget* focus = picker.focusWidget();
    QVERIFY(focus == calendar || calendar->isAncestorOf(focus));

    // Sent to the window, not to the calendar, so that the key reaches whichever widget holds the
    // focus, as a real one would.
    QTest::keyClick(picker.windowHandle(), Qt::Key_Right);
    QCOMPARE(calendar->selectedDate(), kMarchFifth.addDays(1));
    QTest::keyClick(picker.windowHandle(), Qt::Key(key));
    QCoreApplication::sendPostedEvents();

    QCOMPARE(selected.count(), bottom_visible ? 0 : 1);
    if (!bottom_visible) QCOMPARE(selected.at(0).at(0).toDate(), kMarchFifth.addDays(1));
    QCOMPARE(picker.isVisible(), bottom_visible);
}

// Each name is both the row's label and its instruction: the test reads the target from the first
// word and the action from the last.
void TestDates::pickerClosesWithItsField_data()
{
    QTest::addColumn<QString>("how");
    for (const char* how : {"field disabled", "page disabled", "field hidden", "page hidden"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

// A page is put between host and field to show that the picker also closes when an ancestor is
// disabled or hidden. Closing this way confirms nothing and ends the field's "in use" state.
void TestDates::pickerClosesWithItsField()
{
    QFETCH(QString, how);
    FieldFixture f;
    auto* page = new QWidget(&f.host);
    // Covers the host from its top left corner, so kFieldGeometry means the same place in both and
    // PressField() still hits.
    page->setGeometry(QRect(QPoint(0, 0), kHostGeometry.size()));
    f.field->setParent(page);
    // setParent() moves a widget to (0, 0) and hides it, so it has to be placed and shown again.
    f.field->setGeometry(kFieldGeometry);
    f.field->show();
    page->show();
    QVERIFY(f.Ready());
    f.PressField();
    QTRY_VERIFY(f.PickerShown());
    QSignalSpy selected(f.Picker(), &DatePicker::DateSelected);
    QWidget* target = how.startsWith(QLatin1String("page")) ? page : f.field.data();

    if (how.endsWith(QLatin1String("disabled")))
        target->setEnabled(false);
    else
        target->hide();

    QTRY_VERIFY(!f.PickerShown());
    QCOMPARE(selected.count(), 0);
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("false"));

    // Usable again, the next press opens it.
    target->setEnabled(true);
    // Both states are restored whichever was changed; the other call has no effect.
    target->show();
    f.host.activateWindow();
    QVERIFY(f.Ready());
    f.PressField();
    QTRY_VERIFY(f.PickerShown());
}

// The press has already started the delay when the field is disabled, so the pending opening must
// be dropped. The test waits past the delay, since a check made at once would pass without proving
// it.
void TestDates::disabledBeforeTheOpeningDelayOpensNothing()
{
    FieldFixture f;
    QVERIFY(f.Ready());
    f.PressField();
    f.field->setEnabled(false);
    QVERIFY(WaitLongerThanTheOpeningDelay(this));
    QVERIFY(!f.PickerShown());
}

// Escape closes the picker but leaves uFocus at "true", and a press on a field in that state opens
// nothing. A press elsewhere turns it to "false", and the next press on the field opens the picker
// again.
void TestDates::afterEscapeTheNextPressOpensNothing()
{
    FieldFixture f;
    QVERIFY(f.Ready());
    f.PressField();
    QTRY_VERIFY(f.PickerShown());

    QTest::keyClick(f.Picker(), Qt::Key_Escape);
    QVERIFY(!f.PickerShown());
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("true"));
    // A window manager gives the activation back to the host (offscreen nobody does):
    // that opens nothing.
    f.host.activateWindow();
    QVERIFY(f.Ready());
    QVERIFY(WaitLongerThanTheOpeningDelay(this));
    QVERIFY(!f.PickerShown());

    // The state is still on: the press opens nothing.
    f.PressField();
    QVERIFY(WaitLongerThanTheOpeningDelay(this));
    QVERIFY(!f.PickerShown());

    ClickOn(&f.host, kElsewhere);
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("false"));
    f.PressField();
    QTRY_VERIFY(f.PickerShown());
}

// Unlike Escape, each of these ways of closing also sets uFocus to "false", so one press is enough
// to open the picker again.
void TestDates::closedOtherwiseTheNextPressOpens_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a press elsewhere") << QStringLiteral("press elsewhere");
    QTest::newRow("a press on the field") << QStringLiteral("press field");
    QTest::newRow("another window activated") << QStringLiteral("other window");
    QTest::newRow("closed by the host") << QStringLiteral("close");
    QTest::newRow("the shown day confirmed again") << QStringLiteral("same day");
}

void TestDates::closedOtherwiseTheNextPressOpens()
{
    QFETCH(QString, how);
    FieldFixture f;
    QVERIFY(f.Ready());
    f.field->SetDate(kMarchFifth);
    f.PressField();
    QTRY_VERIFY(f.PickerShown());
    QSignalSpy changed(f.field.data(), &DateEditWidget::sgnDateChanged);
    // Declared out here so that the second window lives until the test ends, not just to the end
    // of its branch.
    QWidget other;

    if (how == QLatin1String("press elsewhere")) {
        ClickOn(&f.host, kElsewhere);
    } else if (how == QLatin1String("press field")) {
        // With the picker open, a press on the field closes it and does not open it anew.
        f.PressField();
    } else if (how == QLatin1String("other window")) {
        other.setGeometry(QRect(kHostGeometry.topRight() + QPoint(50, 0), QSize(200, 200)));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.host.activateWindow();
        QVERIFY(f.Ready());
    } else if (how == QLatin1String("close")) {
        f.Picker()->close();
    } else {
        // Confirms 5 March, the date already in the field. No change is signalled for it, as the
        // count at the end shows.
        ClickAsUser(Child<QPushButton>(f.Picker(), "ok_btn_"));
    }
    QVERIFY(!f.PickerShown());
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("false"));
    // A window manager gives the activation back to the host (offscreen nobody does).
    f.host.activateWindow();
    QVERIFY(f.Ready());

    f.PressField();

    QTRY_VERIFY(f.PickerShown());
    QCOMPARE(f.field->GetLineEdit()->text(), QStringLiteral("2021/03/05"));
    QCOMPARE(changed.count(), 0);
}

// The clipboard holds an impossible date, so a paste that got through would show in the text. The
// watcher is set up before the right click because the menu's own loop may hold up the code after
// it.
void TestDates::contextMenuPasteChangesNothing()
{
    FieldFixture f;
    QVERIFY(f.Ready());
    f.field->SetDate(kMarchFifth);
    QSignalSpy changed(f.field.data(), &DateEditWidget::sgnDateChanged);
    QGuiApplication::clipboard()->setText(QStringLiteral("2021/02/30"));
    bool paste_offered = false;
    // The menu runs its own loop: act on it from there, before the picker opens over it.
    WhenShown<QMenu>(this, [&paste_offered](QMenu* shown) {
        // A chosen entry closes the menu, which deletes itself then.
        const QPointer<QMenu> menu(shown);
        // The list is a copy, but its actions belong to the menu and may go with it. Hence the
        // break right after the click, and the check of menu before close().
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            // Matches part of the text because Qt's entry also carries a mnemonic mark. A disabled
            // entry counts as not offered.
            if (!action->text().contains(QStringLiteral("Paste")) || !action->isEnabled()) continue;
            paste_offered = true;
            ClickOn(menu, menu->actionGeometry(action).center());
            break;
        }
        if (menu) menu->close();
    });
    const QLineEdit* edit = f.field->GetLineEdit();
    const QPoint on_edit = edit->mapTo(&f.host, edit->rect().center());

    QCursor::setPos(f.host.mapToGlobal(on_edit));
    QTest::mouseMove(f.host.windowHandle(), on_edit);
    QTest::mouseClick(f.host.windowHandle(), Qt::RightButton, {}, on_edit);

    // The callback writes to a local variable through a reference, so the menu has to be gone
    // before the result is read.
    QTRY_VERIFY(!VisibleWindow<QMenu>());
    QVERIFY(!paste_offered);
    QCOMPARE(edit->text(), QStringLiteral("2021/03/05"));
    QCOMPARE(changed.count(), 0);
}

// Sends the three events of a drag in their usual order, straight to the edit. The drop is sent
// although the move was refused, so the edit must also ignore one that arrives anyway.
void TestDates::dropChangesNothing()
{
    FieldFixture f;
    QVERIFY(f.Ready());
    f.field->SetDate(kMarchFifth);
    QSignalSpy changed(f.field.data(), &DateEditWidget::sgnDateChanged);
    QLineEdit* edit = f.field->GetLineEdit();
    QMimeData text;
    text.setText(QStringLiteral("2021/02/30"));
    const QPoint at = edit->rect().center();

    QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &move);
    QDropEvent drop(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);

    QVERIFY(!move.isAccepted());
    QCOMPARE(edit->text(), QStringLiteral("2021/03/05"));
    QCOMPARE(changed.count(), 0);
}

// OK puts today into the empty field, and the signal for that deletes the field and the picker,
// its child, while the picker's button is still handling the click. Neither may touch itself
// afterwards. The picker is held in a QPointer because f.Picker() can't be called once the field
// is gone.
void TestDates::deletingTheFieldFromDateChangedIsClean()
{
    FieldFixture f;
    QVERIFY(f.Ready());
    connect(f.field, &DateEditWidget::sgnDateChanged, f.field, [&f] { delete f.field.data(); });
    f.PressField();
    QTRY_VERIFY(f.PickerShown());
    const QPointer<DatePicker> picker = f.Picker();

    ClickAsUser(Child<QPushButton>(picker, "ok_btn_"));

    QVERIFY(f.field.isNull());
    QVERIFY(picker.isNull());
    // The window goes on receiving presses.
    ClickOn(&f.host, kElsewhere);
}

// Provides main() with a QApplication, which the widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDates)
#include "tst_dates.moc"
