// The date field and its picker used as a host uses them: slots that delete what emitted
// or the window around it, the picker shown again while it shows, the field in a layout
// that grows and shrinks.
#include "date_fixtures.h"
#include "support/calendar_cells.h"
#include "support/click_as_user.h"
#include "support/fill_freed_memory.h"

#include <orvane/input/dates/calendar_widget.h>
#include <orvane/input/dates/date_edit_widget.h>
#include <orvane/input/dates/date_picker.h>

#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using calendar_cells::CellOf;
using orvane::CalendarWidget;
using orvane::DateEditWidget;
using orvane::DatePicker;

namespace {

const QDate kShownDate(2021, 3, 5);
const QDate kChosenDate(2021, 3, 17);
const QDate kOtherMonthDate(2021, 11, 20);
const QPoint kOtherFieldPlace(400, 600);
const QPoint kPickerPlace(200, 100);
constexpr int kWideWidth = 1200;
constexpr int kFirstWidth = 600;
constexpr int kWindowHeight = 80;

// What the user does to make a signal go out.
enum class Act {
    OkClick,
    SpaceOnOk,
    DayClick,  // with the bottom row hidden
    Escape,
    PressOutside,
    PressField,
};

// Who emits, and which of its signals a slot deletes from.
enum class Emitter {
    Picker,       // a picker of its own, its owner window the host
    Field,        // a date field in the host
    FieldPicker,  // the picker a field made
};

enum class Signal {
    DateSelected,
    SignalWillClose,
    DateChanged,
    LineEditClicked,
    LineEditFocusIn,
    LineEditFocusOut,
};

enum class Victim {
    Emitter,
    Window,
};

}  // namespace

Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Emitter)
Q_DECLARE_METATYPE(Signal)
Q_DECLARE_METATYPE(Victim)

namespace {

// A shown, active host window holding a date field, or a picker of its own.
struct Host {
    explicit Host(Emitter emitter) : window(new QWidget)
    {
        window->setGeometry(kHostGeometry);
        if (emitter == Emitter::Picker) {
            picker = new DatePicker(window);
            picker->SetMinDate(kEarliest);
            picker->InitSelected(kShownDate);
        } else {
            field = new DateEditWidget(window);
            field->setGeometry(kFieldGeometry);
            field->SetMinDate(kEarliest);
            field->SetDate(kShownDate);
        }
        window->show();
        window->activateWindow();
    }
    ~Host() { delete window.data(); }

    bool Ready() { return QTest::qWaitForWindowActive(window); }
    void PressField() { ClickOn(window, kFieldGeometry.center()); }
    bool FieldPickerShown() const
    {
        const DatePicker* shown = field->findChild<DatePicker*>();
        return shown && shown->isVisible();
    }
    // What emits the signals of `emitter`'s rows.
    QObject* Emitting(Emitter emitter) const
    {
        return emitter == Emitter::Field ? static_cast<QObject*>(field) : picker;
    }
    // Shows the picker as its owner does, and waits until it can take the keyboard.
    bool ShowPicker()
    {
        if (field) {
            PressField();
            if (!QTest::qWaitFor([this] { return field->findChild<DatePicker*>(); })) return false;
            picker = field->findChild<DatePicker*>();
        } else {
            picker->move(kPickerPlace);
            picker->show();
        }
        return QTest::qWaitFor([this] { return picker && picker->isVisible(); }) &&
               QTest::qWaitForWindowActive(picker);
    }

    QPointer<QWidget> window;
    QPointer<DateEditWidget> field;
    QPointer<DatePicker> picker;
};

void ConnectDeletion(Host& host, Emitter emitter, Signal signal, QObject* victim)
{
    QObject* source = host.Emitting(emitter);
    const QPointer<QObject> doomed(victim);
    const auto erase = [doomed] { delete doomed.data(); };
    switch (signal) {
        case Signal::DateSelected:
            QObject::connect(host.picker, &DatePicker::DateSelected, source, erase);
            break;
        case Signal::SignalWillClose:
            QObject::connect(host.picker, &DatePicker::SignalWillClose, source, erase);
            break;
        case Signal::DateChanged:
            QObject::connect(host.field, &DateEditWidget::sgnDateChanged, source, erase);
            break;
        case Signal::LineEditClicked:
            QObject::connect(host.field, &DateEditWidget::LineEditClicked, source, erase);
            break;
        case Signal::LineEditFocusIn:
            QObject::connect(host.field, &DateEditWidget::LineEditFocusIn, source, erase);
            break;
        case Signal::LineEditFocusOut:
            QObject::connect(host.field, &DateEditWidget::LineEditFocusOut, source, erase);
            break;
    }
}

void Perform(Host& host, Act act)
{
    DatePicker* picker = host.picker;
    switch (act) {
        case Act::OkClick:
            // Another day first, so that the field's text changes.
            Perform(host, Act::DayClick);
            ClickAsUser(Child<QPushButton>(picker, "ok_btn_"));
            break;
        case Act::SpaceOnOk:
            Perform(host, Act::DayClick);
            Child<QPushButton>(picker, "ok_btn_")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(picker->windowHandle(), Qt::Key_Space);
            break;
        case Act::DayClick: {
            auto* calendar = picker->findChild<CalendarWidget*>();
            ClickOn(picker, calendar->mapTo(picker, CellOf(calendar, kChosenDate).center()));
            break;
        }
        case Act::Escape: {
            // The press may delete the picker, and its native window with it.
            const QPointer<QWindow> window = picker->windowHandle();
            QTest::keyPress(window, Qt::Key_Escape);
            if (window) QTest::keyRelease(window, Qt::Key_Escape);
            break;
        }
        case Act::PressOutside:
            ClickOn(host.window, kElsewhere);
            break;
        case Act::PressField:
            host.PressField();
            break;
    }
}

// Clicks the cell of `date`, sending the press and the release to the picker's window as
// the platform sends them, so that the click's delivery is over exactly when the call
// returns (QTest's own calls turn the event loop after); `releasing`, when given, is set
// while the release is delivered.
void ClickDayAtOnce(DatePicker* picker, const QDate& date, bool* releasing = nullptr)
{
    QWindow* window = picker->windowHandle();
    auto* calendar = picker->findChild<CalendarWidget*>();
    const QPoint day = calendar->mapTo(picker, CellOf(calendar, date).center());
    const QPoint global = picker->mapToGlobal(day);
    QCursor::setPos(global);
    QTest::mouseMove(window, day);
    QMouseEvent press(QEvent::MouseButtonPress, day, day, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, day, day, global, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(window, &press);
    if (releasing) *releasing = true;
    QCoreApplication::sendEvent(window, &release);
    if (releasing) *releasing = false;
}

// A window and a field made afresh, shown at `width`: what the widget's own figures give.
struct LaidOutField {
    LaidOutField()
    {
        auto* layout = new QHBoxLayout(&window);
        field = new DateEditWidget(&window);
        field->SetDate(kShownDate);
        layout->addWidget(field);
        window.resize(kFirstWidth, kWindowHeight);
        window.show();
    }

    QWidget window;
    DateEditWidget* field = nullptr;
};

}  // namespace

class TestDateHosts : public QObject {
    Q_OBJECT
private slots:
    void init();

    void deletingFromASignal_data();
    void deletingFromASignal();
    void fieldReportsWhenItsPickerIsDeleted();
    void dayConfirmsAfterTheCalendarsRelease_data();
    void dayConfirmsAfterTheCalendarsRelease();
    void dayNoLongerOfferedConfirmsNothing_data();
    void dayNoLongerOfferedConfirmsNothing();
    void pickerShownAgainLandsAsAFreshShow_data();
    void pickerShownAgainLandsAsAFreshShow();
    void fieldInALayoutNarrowsWithItsWindow();
};

void TestDateHosts::init()
{
    QCursor::setPos(kOutsideWindows);
}

void TestDateHosts::deletingFromASignal_data()
{
    QTest::addColumn<Emitter>("emitter");
    QTest::addColumn<Signal>("signal");
    QTest::addColumn<Act>("act");
    QTest::addColumn<Victim>("victim");
    struct Row {
        const char* name;
        Emitter emitter;
        Signal signal;
        Act act;
    };
    const Row rows[] = {
        {"picker DateSelected, OK", Emitter::Picker, Signal::DateSelected, Act::OkClick},
        {"picker DateSelected, Space on OK", Emitter::Picker, Signal::DateSelected, Act::SpaceOnOk},
        {"picker DateSelected, day", Emitter::Picker, Signal::DateSelected, Act::DayClick},
        {"picker SignalWillClose, OK", Emitter::Picker, Signal::SignalWillClose, Act::OkClick},
        {"picker SignalWillClose, day", Emitter::Picker, Signal::SignalWillClose, Act::DayClick},
        {"picker SignalWillClose, Escape", Emitter::Picker, Signal::SignalWillClose, Act::Escape},
        {"picker SignalWillClose, press outside", Emitter::Picker, Signal::SignalWillClose,
         Act::PressOutside},
        {"field sgnDateChanged, OK", Emitter::Field, Signal::DateChanged, Act::OkClick},
        {"field sgnDateChanged, day", Emitter::Field, Signal::DateChanged, Act::DayClick},
        {"field LineEditClicked, press", Emitter::Field, Signal::LineEditClicked, Act::PressField},
        {"field LineEditFocusIn, press", Emitter::Field, Signal::LineEditFocusIn, Act::PressField},
        {"field LineEditFocusOut, picker closed by a press outside", Emitter::Field, Signal::LineEditFocusOut,
         Act::PressOutside},
        {"field LineEditFocusOut, picker closed by Escape then a press outside", Emitter::Field,
         Signal::LineEditFocusOut, Act::Escape},
        {"field's picker DateSelected, day", Emitter::FieldPicker, Signal::DateSelected, Act::DayClick},
        {"field's picker SignalWillClose, press outside", Emitter::FieldPicker, Signal::SignalWillClose,
         Act::PressOutside},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s; delete it", row.name) << row.emitter << row.signal << row.act << Victim::Emitter;
        QTest::addRow("%s; delete its window", row.name)
            << row.emitter << row.signal << row.act << Victim::Window;
    }
}

void TestDateHosts::deletingFromASignal()
{
    QFETCH(Emitter, emitter);
    QFETCH(Signal, signal);
    QFETCH(Act, act);
    QFETCH(Victim, victim);
    Host host(emitter);
    QVERIFY(host.Ready());
    // The press that opens the field's picker emits the field's press signals: connect
    // those before it, and the others once the picker exists.
    const bool on_open = act == Act::PressField;
    QPointer<QObject> gone;
    const auto connect_victim = [&] {
        gone = victim == Victim::Emitter ? host.Emitting(emitter) : host.window.data();
        ConnectDeletion(host, emitter, signal, gone);
    };
    if (on_open) {
        connect_victim();
        // The press may delete the window, and its native window with it.
        const QPointer<QWindow> window = host.window->windowHandle();
        const QPoint at = kFieldGeometry.center();
        QCursor::setPos(host.window->mapToGlobal(at));
        QTest::mouseMove(window, at);
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        if (window) QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    } else {
        QVERIFY(host.ShowPicker());
        if (act == Act::DayClick) host.picker->SetBottomVisible(false);
        connect_victim();
        Perform(host, act);
        // Escape leaves the field's focus state on; the press outside then turns it off.
        if (act == Act::Escape && emitter == Emitter::Field) Perform(host, Act::PressOutside);
    }

    QTRY_VERIFY(gone.isNull());
    // A window that is left goes on taking presses; a field that is left opens a picker
    // again.
    if (!host.window) return;
    ClickOn(host.window, kElsewhere);
    if (!host.field) return;
    host.window->activateWindow();
    QVERIFY(host.Ready());
    host.PressField();
    QTRY_VERIFY(host.FieldPickerShown());
}

void TestDateHosts::fieldReportsWhenItsPickerIsDeleted()
{
    Host host(Emitter::Field);
    QVERIFY(host.Ready());
    QVERIFY(host.ShowPicker());
    QSignalSpy changed(host.field.data(), &DateEditWidget::sgnDateChanged);
    const QPointer<DatePicker> first = host.picker;
    QObject::connect(first, &DatePicker::DateSelected, host.window, [first] { delete first.data(); });
    first->SetBottomVisible(false);

    Perform(host, Act::DayClick);

    QTRY_VERIFY(first.isNull());
    // The field heard of the choice before the host's slot ran.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), kChosenDate);
    QCOMPARE(host.field->GetLineEdit()->text(), QStringLiteral("2021/03/17"));
    // The next press opens a picker again. The pointer comes back over the host first: a
    // desktop sends the host an enter there, offscreen Qt takes the first move as it.
    host.window->activateWindow();
    QVERIFY(host.Ready());
    QTest::mouseMove(host.window->windowHandle(), kElsewhere);
    host.PressField();
    QTRY_VERIFY(host.FieldPickerShown());
}

void TestDateHosts::dayConfirmsAfterTheCalendarsRelease_data()
{
    QTest::addColumn<Emitter>("emitter");
    QTest::newRow("picker DateSelected") << Emitter::Picker;
    QTest::newRow("field sgnDateChanged") << Emitter::Field;
}

void TestDateHosts::dayConfirmsAfterTheCalendarsRelease()
{
    // The calendar emits clicked inside its release handling and goes on using itself
    // afterwards: a slot that deletes must not run in there.
    QFETCH(Emitter, emitter);
    Host host(emitter);
    QVERIFY(host.Ready());
    QVERIFY(host.ShowPicker());
    host.picker->SetBottomVisible(false);
    bool releasing = false;
    int during_release = 0;
    int after_release = 0;
    const auto note = [&releasing, &during_release, &after_release] {
        ++(releasing ? during_release : after_release);
    };
    if (emitter == Emitter::Field)
        connect(host.field, &DateEditWidget::sgnDateChanged, host.window, note);
    else
        connect(host.picker, &DatePicker::DateSelected, host.window, note);

    ClickDayAtOnce(host.picker, kChosenDate, &releasing);

    QCOMPARE(during_release, 0);
    QTRY_COMPARE(after_release, 1);
    QVERIFY(!host.picker->isVisible());
}

void TestDateHosts::dayNoLongerOfferedConfirmsNothing_data()
{
    QTest::addColumn<bool>("show_again");
    QTest::newRow("closed") << false;
    QTest::newRow("shown again for another date") << true;
}

void TestDateHosts::dayNoLongerOfferedConfirmsNothing()
{
    // The host acts before the day's confirmation comes round.
    QFETCH(bool, show_again);
    Host host(Emitter::Picker);
    QVERIFY(host.Ready());
    QVERIFY(host.ShowPicker());
    host.picker->SetBottomVisible(false);
    QSignalSpy selected(host.picker.data(), &DatePicker::DateSelected);
    QSignalSpy closed(host.picker.data(), &DatePicker::SignalWillClose);

    ClickDayAtOnce(host.picker, kChosenDate);
    host.picker->close();
    if (show_again) {
        host.picker->InitSelected(kOtherMonthDate);
        host.picker->show();
    }
    QCoreApplication::sendPostedEvents();

    QCOMPARE(selected.count(), 0);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(host.picker->isVisible(), show_again);
}

void TestDateHosts::pickerShownAgainLandsAsAFreshShow_data()
{
    QTest::addColumn<QPoint>("field_place");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("bottom_visible");
    const QPoint same = kFieldGeometry.topLeft();
    QTest::newRow("another anchor") << kOtherFieldPlace << kShownDate << true;
    QTest::newRow("another month") << same << kOtherMonthDate << true;
    QTest::newRow("shorter, bottom row hidden") << same << kShownDate << false;
    QTest::newRow("all three") << kOtherFieldPlace << kOtherMonthDate << false;
}

void TestDateHosts::pickerShownAgainLandsAsAFreshShow()
{
    QFETCH(QPoint, field_place);
    QFETCH(QDate, date);
    QFETCH(bool, bottom_visible);
    Host host(Emitter::Field);
    QVERIFY(host.Ready());
    QVERIFY(host.ShowPicker());
    DatePicker* picker = host.picker;
    auto* calendar = picker->findChild<CalendarWidget*>();
    DateEditWidget* field = host.field;
    // Emptying the text of a visible field shows the picker again, preselecting the last
    // date set.
    const auto show_again = [field, date] {
        field->SetDate(date);
        field->GetLineEdit()->clear();
    };

    field->move(field_place);
    picker->SetBottomVisible(bottom_visible);
    show_again();
    QVERIFY(picker->isVisible());
    QCOMPARE(calendar->monthShown(), date.month());
    const QRect again = picker->geometry();

    picker->close();
    show_again();
    QVERIFY(picker->isVisible());

    QCOMPARE(again, picker->geometry());
    const QPoint corner = field->mapToGlobal(QPoint(0, 0));
    QCOMPARE(again.topLeft(),
             QPoint(corner.x() - picker->GetRadius(), corner.y() + picker->GetRadius() - again.height()));
}

void TestDateHosts::fieldInALayoutNarrowsWithItsWindow()
{
    LaidOutField fresh;
    QVERIFY(QTest::qWaitForWindowExposed(&fresh.window));
    const int first_field_width = fresh.field->width();
    fresh.window.resize(1, 1);
    QTRY_COMPARE(fresh.window.size(), fresh.window.minimumSize());
    const QSize smallest = fresh.window.size();

    LaidOutField used;
    QVERIFY(QTest::qWaitForWindowExposed(&used.window));
    used.window.resize(kWideWidth, kWindowHeight);
    QTRY_COMPARE(used.field->width(), kWideWidth - used.window.layout()->contentsMargins().left() -
                                          used.window.layout()->contentsMargins().right());
    used.window.resize(1, 1);

    QTRY_COMPARE(used.window.size(), smallest);
    QVERIFY(used.field->width() <= smallest.width());
    used.window.resize(kFirstWidth, kWindowHeight);
    QTRY_COMPARE(used.window.width(), kFirstWidth);
    QCOMPARE(used.field->width(), first_field_width);
}

QTEST_MAIN(TestDateHosts)
#include "tst_date_hosts.moc"
