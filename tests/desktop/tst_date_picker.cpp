// The date field against a real window manager: the pointer comes from the X server, as
// a person's does.
#include "support/calendar_cells.h"
#include "support/desktop_driver.h"
#include "support/opening_delay.h"

#include <orvane/input/dates/calendar_widget.h>
#include <orvane/input/dates/date_edit_widget.h>
#include <orvane/input/dates/date_picker.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using opening_delay::WaitLongerThanTheOpeningDelay;
using orvane::CalendarWidget;
using orvane::DateEditWidget;
using orvane::DatePicker;

namespace {

const QRect kHostGeometry(200, 500, 400, 120);
const QRect kFieldGeometry(20, 40, 240, 32);
const QDate kShownDate(2021, 3, 5);
const QDate kChosenDate(2021, 3, 17);
// In the host, clear of the field.
const QPoint kElsewhere(340, 60);

// A date field in a host window, shown once the test has set it up.
struct FieldInHost {
    FieldInHost()
    {
        host.setGeometry(kHostGeometry);
        field->setGeometry(kFieldGeometry);
    }
    bool Show()
    {
        host.show();
        return DesktopDriver::WaitForPlaced(&host);
    }
    // Clicks the field and returns the picker that opens, once placed; null if none does.
    DatePicker* ClickToOpen()
    {
        const auto shown = [this] { return Picker() && Picker()->isVisible(); };
        if (!DesktopDriver::ClickCentre(field) || !QTest::qWaitFor(shown)) return nullptr;
        return DesktopDriver::WaitForPlaced(Picker()) ? Picker() : nullptr;
    }
    DatePicker* Picker() const { return field->findChild<DatePicker*>(); }

    QWidget host;
    DateEditWidget* field = new DateEditWidget(&host);
};

}  // namespace

class TestDesktopDatePicker : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pickADayAndConfirm();
    void escapeLeavesTheFocusStateOn();
    void theOpenPickerHasTheKeyboard();
    void closedByAnOutsidePressOneMorePressReopens();
};

void TestDesktopDatePicker::init()
{
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
}

void TestDesktopDatePicker::pickADayAndConfirm()
{
    FieldInHost f;
    f.field->SetMinDate(QDate(2020, 1, 1));
    f.field->SetMaxDate(QDate(2022, 12, 31));
    f.field->SetDate(kShownDate);
    QVERIFY(f.Show());
    QSignalSpy changed(f.field, &DateEditWidget::sgnDateChanged);

    DatePicker* picker = f.ClickToOpen();
    QVERIFY(picker);
    // Above the field, its bottom overlapping the field's top by the corner radius.
    const QPoint field_corner = f.field->mapToGlobal(QPoint(0, 0));
    QCOMPARE(picker->geometry().bottom() + 1, field_corner.y() + picker->GetRadius());
    QCOMPARE(picker->geometry().left(), field_corner.x() - picker->GetRadius());

    auto* calendar = picker->findChild<CalendarWidget*>();
    QCOMPARE(calendar->selectedDate(), kShownDate);
    const QRect cell = calendar_cells::CellOf(calendar, kChosenDate);
    QVERIFY(DesktopDriver::Click(calendar->mapToGlobal(cell.center())));
    QTRY_COMPARE(calendar->selectedDate(), kChosenDate);
    QVERIFY(picker->isVisible());

    QVERIFY(DesktopDriver::ClickCentre(picker->findChild<QPushButton*>(QStringLiteral("ok_btn_"))));

    QTRY_COMPARE(f.field->GetLineEdit()->text(), QStringLiteral("2021/03/17"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), kChosenDate);
    QTRY_VERIFY(!picker->isVisible());
}

void TestDesktopDatePicker::escapeLeavesTheFocusStateOn()
{
    FieldInHost f;
    QVERIFY(f.Show());
    DatePicker* picker = f.ClickToOpen();
    QVERIFY(picker);
    // A click on a day gives the picker the keyboard, as a person would.
    auto* calendar = picker->findChild<CalendarWidget*>();
    const QRect cell = calendar_cells::CellAt(calendar, calendar_cells::kFirstDateRow + 1, 0);
    QVERIFY(DesktopDriver::Click(calendar->mapToGlobal(cell.center())));
    QTRY_VERIFY(picker->isActiveWindow());

    QVERIFY(DesktopDriver::Key(QStringLiteral("Escape")));
    QTRY_VERIFY(!picker->isVisible());
    QTRY_VERIFY(f.host.isActiveWindow());
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("true"));
    // The window manager gave the host the activation back: that opens nothing either.
    QVERIFY(WaitLongerThanTheOpeningDelay(this));
    QVERIFY(!picker->isVisible());

    // The state is on: the press opens nothing.
    QVERIFY(DesktopDriver::ClickCentre(f.field));
    QVERIFY(WaitLongerThanTheOpeningDelay(this));
    QVERIFY(!picker->isVisible());

    QVERIFY(DesktopDriver::Click(f.host.mapToGlobal(kElsewhere)));
    QTRY_COMPARE(f.field->property("uFocus").toString(), QStringLiteral("false"));
    QVERIFY(DesktopDriver::ClickCentre(f.field));
    QTRY_VERIFY(picker->isVisible());
}

// Opened by a click, the picker has the keyboard before any click inside it: Escape
// closes it without a choice, and the keyboard goes back to the host.
void TestDesktopDatePicker::theOpenPickerHasTheKeyboard()
{
    FieldInHost f;
    f.field->SetDate(kShownDate);
    QVERIFY(f.Show());
    QSignalSpy changed(f.field, &DateEditWidget::sgnDateChanged);
    DatePicker* picker = f.ClickToOpen();
    QVERIFY(picker);
    QTRY_VERIFY(picker->isActiveWindow());

    QVERIFY(DesktopDriver::Key(QStringLiteral("Escape")));
    QTRY_VERIFY(!picker->isVisible());
    QCOMPARE(f.field->GetLineEdit()->text(), QStringLiteral("2021/03/05"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("true"));
    QTRY_VERIFY(f.host.isActiveWindow());
}

void TestDesktopDatePicker::closedByAnOutsidePressOneMorePressReopens()
{
    FieldInHost f;
    QVERIFY(f.Show());
    DatePicker* picker = f.ClickToOpen();
    QVERIFY(picker);

    // The picker consumes the press that closes it: the field never sees it.
    QVERIFY(DesktopDriver::Click(f.host.mapToGlobal(kElsewhere)));
    QTRY_VERIFY(!picker->isVisible());
    QTRY_COMPARE(f.field->property("uFocus").toString(), QStringLiteral("false"));

    QVERIFY(DesktopDriver::ClickCentre(f.field));
    QTRY_VERIFY(picker->isVisible());
}

QTEST_MAIN(TestDesktopDatePicker)
#include "tst_date_picker.moc"
