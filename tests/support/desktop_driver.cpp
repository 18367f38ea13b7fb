/*
 * Sends real X input by running command-line tools as child processes and reading back what they
 * print. Pointer and key calls build an xdotool command and window queries run xwininfo; both go
 * through RunTool, which turns a failure into a logged false. Reports become a table of names and
 * numbers, from which the results are taken. The class keeps no state of its own: a pressed button
 * stays down in the X server until a release is sent.
 */
#include "desktop_driver.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QtDebug>

#include <initializer_list>
#include <utility>

namespace {

// xdotool numbers the buttons as X does.
int XButton(Qt::MouseButton button)
{
    // Qt's values are bit flags and can't be passed on: Qt::RightButton is 2, which X takes for
    // the middle button. 0 is no X button and tells the caller to give up.
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::MiddleButton:
            return 2;
        case Qt::RightButton:
            return 3;
        default:
            return 0;
    }
}

bool ButtonCommand(const char* command, Qt::MouseButton button)
{
    const int number = XButton(button);
    if (number == 0) {
        qWarning() << "DesktopDriver: no X button for" << button;
        return false;
    }
    return DesktopDriver::Xdotool({QString::fromLatin1(command), QString::number(number)});
}

// Runs `program` while the event loop keeps turning; false, with the reason logged, when
// it cannot start, hangs or fails.
bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(DesktopDriver::kCommandTimeoutMs)) {
        qWarning() << "DesktopDriver:" << program << "did not start:" << process.errorString();
        return false;
    }
    // waitForFinished() would block this thread, and with it the widgets that have to answer the
    // input; qWaitFor handles events between its looks at the state.
    const bool finished = QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; },
                                          DesktopDriver::kCommandTimeoutMs);
    if (!finished) {
        // The child should be gone before `process` leaves scope, so the kill is waited for as
        // well.
        process.kill();
        process.waitForFinished(DesktopDriver::kCommandTimeoutMs);
        qWarning() << "DesktopDriver:" << program << arguments << "did not finish in"
                   << DesktopDriver::kCommandTimeoutMs << "ms";
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "DesktopDriver:" << program << arguments << "failed with" << process.exitCode()
                   << process.readAllStandardError();
        return false;
    }
    if (output) {
        *output = process.readAllStandardOutput();
    }
    return true;
}

// The whole-number values of the "name<separator>value" lines of a tool's report.
QHash<QByteArray, int> ReportedNumbers(const QByteArray& report, char separator)
{
    QHash<QByteArray, int> numbers;
    for (const QByteArray& line : report.split('\n')) {
        // Splits at the first separator: "X=120" gives "X" and 120. Without a separator `at` is -1
        // and the line is dropped, even if it is a bare number. A repeated name keeps its last
        // value.
        const int at = line.indexOf(separator);
        bool is_number = false;
        const int value = line.mid(at + 1).trimmed().toInt(&is_number);
        if (at > 0 && is_number) {
            numbers.insert(line.left(at).trimmed(), value);
        }
    }
    return numbers;
}

// Reads `names` from `numbers`; false, with the report logged, when one is missing.
bool TakeNumbers(const QHash<QByteArray, int>& numbers,
                 std::initializer_list<std::pair<const char*, int*>> names, const QByteArray& report)
{
    // Values found before a missing name are already stored by then, so callers pass locals and
    // copy them out only after a true result.
    for (const auto& [name, value] : names) {
        const auto found = numbers.constFind(name);
        if (found == numbers.cend()) {
            qWarning() << "DesktopDriver: no" << name << "in" << report;
            return false;
        }
        *value = *found;
    }
    return true;
}

}  // namespace

bool DesktopDriver::Xdotool(const QStringList& arguments, QByteArray* output)
{
    return RunTool(QStringLiteral("xdotool"), arguments, output);
}

bool DesktopDriver::PointerPosition(QPoint* global)
{
    QByteArray report;
    int x = 0;
    int y = 0;
    if (!Xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")}, &report) ||
        !TakeNumbers(ReportedNumbers(report, '='), {{"X", &x}, {"Y", &y}}, report)) {
        return false;
    }
    *global = QPoint(x, y);
    return true;
}

bool DesktopDriver::MovePointer(const QPoint& global)
{
    // Waiting for a move to where the pointer already is would never end.
    QPoint now;
    if (!PointerPosition(&now)) {
        return false;
    }
    return now == global || Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                     QString::number(global.x()), QString::number(global.y())});
}

bool DesktopDriver::Press(Qt::MouseButton button)
{
    return ButtonCommand("mousedown", button);
}

bool DesktopDriver::Release(Qt::MouseButton button)
{
    return ButtonCommand("mouseup", button);
}

bool DesktopDriver::Click(const QPoint& global, Qt::MouseButton button)
{
    // Each step runs only if the one before it worked, so a failed move does not click in the
    // wrong place.
    return MovePointer(global) && Press(button) && Release(button);
}

bool DesktopDriver::ClickCentre(const QWidget* widget, Qt::MouseButton button)
{
    // mapToGlobal() uses the position Qt holds for the window, so the point is right only once Qt
    // and the server agree on it; WaitForPlaced comes first.
    return Click(widget->mapToGlobal(widget->rect().center()), button);
}

bool DesktopDriver::Drag(const QPoint& from, const QPoint& to, int steps, Qt::MouseButton button)
{
    if (steps < 1) {
        qWarning() << "DesktopDriver: a drag needs at least one step, not" << steps;
        return false;
    }
    if (!MovePointer(from) || !Press(button)) {
        return false;
    }
    const QPoint distance = to - from;
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing makes the last point exactly `to`. For a distance of 25 in
        // 10 steps, step 1 is 2.5, rounded to 3, and step 10 is 25; dividing first would end at
        // 30. A short drag may repeat a point, which MovePointer accepts at once.
        if (!MovePointer(from + distance * step / steps)) {
            // The button is down in the server and would stay down for later input. The drag has
            // failed whatever this returns.
            static_cast<void>(Release(button));
            return false;
        }
    }
    return Release(button);
}

bool DesktopDriver::Key(const QString& keys)
{
    return Xdotool({QStringLiteral("key"), keys});
}

QString DesktopDriver::WindowId(QWidget* widget)
{
    // winId() creates the native window if there is none yet, so this can change the widget.
    return QString::number(widget->window()->winId());
}

bool DesktopDriver::WindowGeometry(QWidget* widget, QRect* geometry)
{
    QByteArray report;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    if (!RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), WindowId(widget)}, &report) ||
        !TakeNumbers(ReportedNumbers(report, ':'),
                     {{"Absolute upper-left X", &x},
                      {"Absolute upper-left Y", &y},
                      {"Width", &width},
                      {"Height", &height}},
                     report)) {
        return false;
    }
    *geometry = QRect(x, y, width, height);
    return true;
}

bool DesktopDriver::WaitForPlaced(QWidget* widget, int timeout_ms)
{
    QWidget* window = widget->window();
    if (!window->isVisible()) {
        qWarning() << "DesktopDriver:" << window << "is not shown";
        return false;
    }
    // One deadline covers both waits: if exposure takes 3000 of 10000 ms, placement gets 7000.
    QDeadlineTimer deadline(timeout_ms);
    if (!QTest::qWaitForWindowExposed(window, timeout_ms)) {
        qWarning() << "DesktopDriver:" << window << "was not exposed in" << timeout_ms << "ms";
        return false;
    }
    QRect reported;
    bool failed = false;
    const bool placed = QTest::qWaitFor(
        [&] {
            // A tool failure also ends the wait instead of being repeated until time runs out, so
            // `failed` is looked at before `placed`. Each query turns the event loop, which lets
            // Qt learn the window's new position.
            failed = !WindowGeometry(window, &reported);
            return failed || reported == window->geometry();
        },
        qMax(0, static_cast<int>(deadline.remainingTime())));
    if (failed) {
        return false;
    }
    if (!placed) {
        qWarning() << "DesktopDriver:" << window << "is at" << window->geometry() << "for Qt but at"
                   << reported << "for the server";
    }
    return placed;
}
