// A seeded, bounded random run through the gallery, as an impatient user would make it:
// presses, clicks, double clicks and drags at random places of every window on show,
// wheel turns, keys, page switches and look switches. Boxes that block are answered, and
// nothing leaves the process: links go to a recorder and file dialogs are Qt's own.
//
//   ORVANE_MONKEY_SEED    the seed (a number); the run prints the one it uses
//   ORVANE_MONKEY_STEPS   the number of steps
//   ORVANE_MONKEY_TRACE   when set, every step is printed once taken
//
// The same seed takes the same steps. A crash prints the seed and the step it came in.
#include "gallery_window.h"
#include "look_bar.h"

#include <orvane/application/application.h>
#include <orvane/application/init_components.h>
#include <orvane/application/log.h>
#include <orvane/look/skin_manager.h>
#include <orvane/look/translation_manager.h>
#include <orvane/qml/qml_confirmation_dialog.h>
#include <orvane/qml/qml_dialog.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr quint32 kDefaultSeed = 20250101;
constexpr int kDefaultSteps = 400;
// A look switch restyles or rebuilds every page built so far, which is slow once many
// are: the run makes one every this many steps.
constexpr int kLookSwitchEvery = 150;
// A box shown without a loop of its own (a window-modal frame) stays up for this many
// steps, so that the run also acts on it, before it is closed.
constexpr int kModalPatienceSteps = 12;
// The answering timer runs at every turn of a nested loop; this many turns without
// anything to answer means a loop that nothing here can end.
constexpr int kUnansweredTurnsLimit = 20000;
constexpr int kDragMoves = 6;
constexpr int kLongestPauseMs = 120;
constexpr int kWheelNotch = 120;
constexpr int kLongestWheelTurn = 5;
// Part of the point picks that aim at a widget rather than anywhere in the window.
constexpr int kWidgetAimPercent = 75;
constexpr int kPointAttempts = 8;

const char* const kMouseActionNames[] = {"click", "double click", "press", "release"};

const char* const kUrlSchemes[] = {"http", "https", "file", "mailto"};

const Qt::Key kSpecialKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backspace,
                                Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,   Qt::Key_Down,
                                Qt::Key_Space,  Qt::Key_Delete, Qt::Key_Home, Qt::Key_End};
const Qt::Key kShortcutKeys[] = {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z};

// The seed and the step under way, for failures and crashes; written ahead of time
// because a signal handler may format nothing.
char step_note[128] = "";
struct sigaction previous_segv_action;
struct sigaction previous_abort_action;

void PrintCrashNote(int signal_number)
{
    for (const char* text : {"\nmonkey: crashed at ", static_cast<const char*>(step_note), "\n"}) {
        const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
        static_cast<void>(written);
    }
    const struct sigaction& previous =
        signal_number == SIGSEGV ? previous_segv_action : previous_abort_action;
    ::sigaction(signal_number, &previous, nullptr);
    ::raise(signal_number);
}

void InstallCrashNote()
{
    struct sigaction action = {};
    action.sa_handler = PrintCrashNote;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(SIGSEGV, &action, &previous_segv_action);
    ::sigaction(SIGABRT, &action, &previous_abort_action);
}

class StandardErrorLogSink : public vesk::LogSink {
public:
    void Write(int level, const char* text, int length) override
    {
        std::fprintf(stderr, "orvane[%d] %.*s\n", level, length, text);
    }
};

quint32 SeedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("ORVANE_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

int StepsFromEnvironment()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("ORVANE_MONKEY_STEPS", &ok);
    return ok && steps >= 0 ? steps : kDefaultSteps;
}

// Takes the links the gallery opens, in place of the desktop's handlers.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.append(url); }
};

// Ends every nested event loop that a step starts: a zero-delay timer that, inside such a
// loop, closes the open popup, rejects or closes the modal box, or closes the active
// window the loop waits for. It never acts outside a nested loop, where the run itself
// decides when a box goes.
class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    explicit BoxAnswerer(QWidget* main_window) : main_window_(main_window)
    {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Answer);
        timer_.start();
    }

    int Answered() const { return answered_; }

    // Closes one window that holds the user: the open popup, else the modal box.
    // Returns whether there was one.
    static bool DismissBlockingWindow()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return true;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return true;
        }
        return false;
    }

private:
    void Answer()
    {
        if (QThread::currentThread()->loopLevel() == 0) {
            unanswered_turns_ = 0;
            return;
        }
        if (DismissBlockingWindow() || CloseActiveWindow()) {
            ++answered_;
            unanswered_turns_ = 0;
            return;
        }
        if (++unanswered_turns_ == kUnansweredTurnsLimit) {
            qFatal("a nested event loop that no window answers, at %s", step_note);
        }
    }

    bool CloseActiveWindow()
    {
        QWidget* active = QApplication::activeWindow();
        if (active == nullptr || active == main_window_) return false;
        active->close();
        return true;
    }

    QPointer<QWidget> main_window_;
    QTimer timer_;
    int answered_ = 0;
    int unanswered_turns_ = 0;
};

// QTest's key click sends the release to the window of the press even when the press
// deleted it (Escape closing a dialog that deletes itself, say): press and release
// apart, and the release only to a window that still exists.
template <typename Key>
void ClickKey(const QPointer<QWindow>& window, Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (window) QTest::keyPress(window, key, modifiers);
    if (window) QTest::keyRelease(window, key, modifiers);
}

}  // namespace

class GalleryMonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomRunKeepsTheGalleryWhole();
    void cleanupTestCase();

private:
    // The mouse actions come first, in the order of kMouseActionNames.
    enum class Action {
        Click,
        DoubleClick,
        Press,
        Release,
        Drag,
        Wheel,
        Letter,
        SpecialKey,
        Shortcut,
        SwitchPage,
        SwitchLook,
        Pause,
    };
    struct WeightedAction {
        Action action;
        int weight;
    };

    void TakeStep(int step);
    QString Act(Action action);
    Action PickAction();
    int Pick(int bound) { return bound > 0 ? int(random_.bounded(quint32(bound))) : 0; }
    QVector<QWidget*> VisibleWindows() const;
    QWidget* PickWindow();
    // A point of the window, away from the gallery's look switches.
    QPoint PickPoint(QWidget* window);
    QPoint PickAnyPoint(QWidget* window);
    QWindow* KeyWindow();
    void KeepGalleryOnShow();
    void AnswerLingeringBoxes();

    StandardErrorLogSink log_sink_;
    UrlRecorder url_recorder_;
    QPointer<gallery::GalleryWindow> window_;
    BoxAnswerer* answerer_ = nullptr;
    QRandomGenerator random_;
    quint32 seed_ = 0;
    bool trace_ = false;
    QRect look_bar_area_;
    int modal_steps_ = 0;
    int steps_taken_ = 0;
};

void GalleryMonkeyTest::initTestCase()
{
    seed_ = SeedFromEnvironment();
    random_.seed(seed_);
    trace_ = qEnvironmentVariableIsSet("ORVANE_MONKEY_TRACE");
    std::printf("monkey: seed %u, %d steps\n", seed_, StepsFromEnvironment());
    std::fflush(stdout);
    InstallCrashNote();

    for (const char* scheme : kUrlSchemes) {
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &url_recorder_, "Open");
    }
    // As the gallery's start-up does.
    orvane::ComponentEngineContext context;
    context.log_writer = &log_sink_;
    orvane::InitComponents(context);
    orvane::TranslationManager::GetInstance()->SetTranslationConfigFlag(true);
    orvane::SkinManager* skin = orvane::SkinManager::GetInstance();
    qApp->setStyleSheet(skin->GetSkin());
    connect(skin, &orvane::SkinManager::signalUpdateStyle, qApp,
            [skin] { qApp->setStyleSheet(skin->GetSkin()); });
    // Closing the gallery would end the application; here the run opens it again, and
    // the loops of later boxes must still run.
    QApplication::setQuitOnLastWindowClosed(false);

    window_ = new gallery::GalleryWindow;
    orvane::QmlDialog::setDefaultReferenceWidget(window_);
    orvane::QmlConfirmationDialog::GetInstance()->setDefaultReferenceWidget(window_);
    window_->FitToScreen();
    window_->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // The run makes the look switches at its own, bounded rate, so its pointer keeps off
    // them and the keys never reach them.
    for (QComboBox* look_switch : window_->GetLookBar()->findChildren<QComboBox*>()) {
        look_switch->setFocusPolicy(Qt::NoFocus);
    }
    answerer_ = new BoxAnswerer(window_);
}

void GalleryMonkeyTest::randomRunKeepsTheGalleryWhole()
{
    const int steps = StepsFromEnvironment();
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; step < steps; ++step) {
        TakeStep(step);
        QVERIFY2(window_, step_note);
        QVERIFY2(QThread::currentThread()->loopLevel() == 0, step_note);
    }
    std::printf("monkey: seed %u, %d steps in %lld ms, %d boxes answered, %d links kept\n", seed_,
                steps_taken_, clock.elapsed(), answerer_->Answered(), int(url_recorder_.urls.size()));
    std::fflush(stdout);
}

void GalleryMonkeyTest::cleanupTestCase()
{
    while (BoxAnswerer::DismissBlockingWindow()) {
        QCoreApplication::processEvents();
    }
    delete answerer_;
    delete window_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* scheme : kUrlSchemes) {
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
}

void GalleryMonkeyTest::TakeStep(int step)
{
    KeepGalleryOnShow();
    gallery::LookBar* look_bar = window_->GetLookBar();
    look_bar_area_ = QRect(look_bar->mapTo(window_, QPoint(0, 0)), look_bar->size());
    const Action action = step % kLookSwitchEvery == kLookSwitchEvery - 1 ? Action::SwitchLook : PickAction();
    std::snprintf(step_note, sizeof step_note, "seed %u, step %d", seed_, step);
    const QString what = Act(action);
    if (trace_) {
        std::printf("monkey: step %d: %s\n", step, qPrintable(what));
        std::fflush(stdout);
    }
    // Objects go first, as in the application's own loop, where posted deletions come
    // before timers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AnswerLingeringBoxes();
    ++steps_taken_;
}

GalleryMonkeyTest::Action GalleryMonkeyTest::PickAction()
{
    // Mostly the mouse, where most of a gallery's behaviour is.
    static const WeightedAction kActions[] = {
        {Action::Click, 30},   {Action::DoubleClick, 6}, {Action::Press, 4},   {Action::Release, 4},
        {Action::Drag, 8},     {Action::Wheel, 8},       {Action::Letter, 10}, {Action::SpecialKey, 10},
        {Action::Shortcut, 2}, {Action::SwitchPage, 8},  {Action::Pause, 2},
    };
    int total = 0;
    for (const WeightedAction& entry : kActions) total += entry.weight;
    int pick = Pick(total);
    for (const WeightedAction& entry : kActions) {
        if (pick < entry.weight) return entry.action;
        pick -= entry.weight;
    }
    return Action::Click;
}

QString GalleryMonkeyTest::Act(Action action)
{
    switch (action) {
        case Action::Click:
        case Action::DoubleClick:
        case Action::Press:
        case Action::Release: {
            QWidget* window = PickWindow();
            const QPoint point = PickPoint(window);
            const Qt::MouseButton button = Pick(8) == 0 ? Qt::RightButton : Qt::LeftButton;
            QCursor::setPos(window->mapToGlobal(point));
            const QString what = QStringLiteral("%1 %2 at %3,%4 of %5")
                                     .arg(QLatin1String(kMouseActionNames[int(action)]),
                                          QLatin1String(button == Qt::LeftButton ? "left" : "right"))
                                     .arg(point.x())
                                     .arg(point.y())
                                     .arg(QLatin1String(window->metaObject()->className()));
            QPointer<QWindow> handle = window->windowHandle();
            QTest::mouseMove(handle, point);
            if (!handle) return what;
            if (action == Action::Click) QTest::mouseClick(handle, button, {}, point);
            if (action == Action::DoubleClick) QTest::mouseDClick(handle, button, {}, point);
            if (action == Action::Press) QTest::mousePress(handle, button, {}, point);
            if (action == Action::Release) QTest::mouseRelease(handle, button, {}, point);
            return what;
        }
        case Action::Drag: {
            QWidget* window = PickWindow();
            const QPoint from = PickPoint(window);
            const QPoint to = PickPoint(window);
            QPointer<QWindow> handle = window->windowHandle();
            QCursor::setPos(window->mapToGlobal(from));
            QTest::mouseMove(handle, from);
            if (handle) QTest::mousePress(handle, Qt::LeftButton, {}, from);
            for (int move = 1; move <= kDragMoves && handle; ++move) {
                const QPoint point = from + (to - from) * move / kDragMoves;
                QCursor::setPos(handle->mapToGlobal(point));
                QTest::mouseMove(handle, point);
            }
            if (handle) QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
            return QStringLiteral("drag from %1,%2 to %3,%4")
                .arg(from.x())
                .arg(from.y())
                .arg(to.x())
                .arg(to.y());
        }
        case Action::Wheel: {
            QWidget* window = PickWindow();
            const QPoint point = PickPoint(window);
            QWidget* target = window->childAt(point);
            if (target == nullptr) target = window;
            const int notches = Pick(2 * kLongestWheelTurn + 1) - kLongestWheelTurn;
            const bool horizontal = Pick(5) == 0;
            const QPoint delta =
                horizontal ? QPoint(notches * kWheelNotch, 0) : QPoint(0, notches * kWheelNotch);
            const QPoint global = window->mapToGlobal(point);
            QWheelEvent wheel(target->mapFromGlobal(global), global, QPoint(), delta, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
            return QStringLiteral("wheel %1 at %2").arg(notches).arg(target->metaObject()->className());
        }
        case Action::Letter: {
            QPointer<QWindow> handle = KeyWindow();
            const char letter = char('a' + Pick(26));
            ClickKey(handle, letter);
            return QStringLiteral("letter %1").arg(QLatin1Char(letter));
        }
        case Action::SpecialKey: {
            QPointer<QWindow> handle = KeyWindow();
            const Qt::Key key = kSpecialKeys[Pick(int(std::size(kSpecialKeys)))];
            ClickKey(handle, key, Pick(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            return QStringLiteral("key %1").arg(int(key), 0, 16);
        }
        case Action::Shortcut: {
            QPointer<QWindow> handle = KeyWindow();
            const Qt::Key key = kShortcutKeys[Pick(int(std::size(kShortcutKeys)))];
            ClickKey(handle, key, Qt::ControlModifier);
            return QStringLiteral("control key %1").arg(int(key), 0, 16);
        }
        case Action::SwitchPage: {
            const int page = Pick(window_->PageCount());
            window_->ShowPage(page);
            return QStringLiteral("page %1").arg(page);
        }
        case Action::SwitchLook: {
            // Mode, base colour, font size and language, as the user picks them.
            const QList<QComboBox*> switches = window_->GetLookBar()->findChildren<QComboBox*>();
            QComboBox* which = switches.value(Pick(switches.size()));
            if (which == nullptr) return QStringLiteral("no look switch");
            const int index = Pick(which->count());
            const int position = switches.indexOf(which);
            which->setCurrentIndex(index);
            return QStringLiteral("look switch %1 to %2").arg(position).arg(index);
        }
        case Action::Pause: {
            const int pause = Pick(kLongestPauseMs);
            QTest::qWait(pause);
            return QStringLiteral("pause %1 ms").arg(pause);
        }
    }
    return QString();
}

QVector<QWidget*> GalleryMonkeyTest::VisibleWindows() const
{
    // In the order the windows were made, which is the same from run to run.
    QHash<QWindow*, QWidget*> widgets;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowHandle() != nullptr && !widget->size().isEmpty())
            widgets.insert(widget->windowHandle(), widget);
    }
    QVector<QWidget*> windows;
    for (QWindow* handle : QGuiApplication::topLevelWindows()) {
        if (QWidget* widget = widgets.value(handle)) windows.append(widget);
    }
    return windows;
}

QWidget* GalleryMonkeyTest::PickWindow()
{
    // A popup or a modal box takes the input; most clicks go to it, some go astray.
    QWidget* holder = QApplication::activePopupWidget();
    if (holder == nullptr) holder = QApplication::activeModalWidget();
    if (holder != nullptr && holder->isVisible() && Pick(3) != 0) return holder;
    const QVector<QWidget*> windows = VisibleWindows();
    if (windows.isEmpty()) return window_;
    return windows.at(Pick(windows.size()));
}

QPoint GalleryMonkeyTest::PickPoint(QWidget* window)
{
    for (int attempt = 0; attempt < kPointAttempts; ++attempt) {
        const QPoint point = PickAnyPoint(window);
        if (window != window_ || !look_bar_area_.contains(point)) return point;
    }
    return QPoint();
}

QPoint GalleryMonkeyTest::PickAnyPoint(QWidget* window)
{
    const QRect area = window->rect();
    if (Pick(100) < kWidgetAimPercent) {
        QVector<QWidget*> targets;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible() && child->window() == window) targets.append(child);
        }
        if (!targets.isEmpty()) {
            QWidget* target = targets.at(Pick(targets.size()));
            const QRect shown = target->visibleRegion().boundingRect();
            if (!shown.isEmpty()) {
                const QPoint inside(shown.x() + Pick(shown.width()), shown.y() + Pick(shown.height()));
                const QPoint point = target->mapTo(window, inside);
                if (area.contains(point)) return point;
            }
        }
    }
    return QPoint(area.x() + Pick(area.width()), area.y() + Pick(area.height()));
}

QWindow* GalleryMonkeyTest::KeyWindow()
{
    if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
    return PickWindow()->windowHandle();
}

void GalleryMonkeyTest::KeepGalleryOnShow()
{
    // The user opens the gallery again after closing or minimising it.
    if (window_->isMinimized() || !window_->isVisible()) window_->showNormal();
}

void GalleryMonkeyTest::AnswerLingeringBoxes()
{
    if (QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr) {
        modal_steps_ = 0;
        return;
    }
    if (++modal_steps_ > kModalPatienceSteps) {
        BoxAnswerer::DismissBlockingWindow();
        modal_steps_ = 0;
    }
}

// With the gallery's resources and application object, and with file dialogs that are
// windows of the process rather than the desktop's.
int main(int argc, char** argv)
{
    qSetGlobalQHashSeed(0);
    Q_INIT_RESOURCE(theme);
    Q_INIT_RESOURCE(gallery);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    orvane::Application app(argc, argv);
    GalleryMonkeyTest test;
    const int result = QTest::qExec(&test, argc, argv);
    vesk::VESKLogWriter::Instance().SetSink(nullptr);
    return result;
}

#include "tst_gallery_monkey.moc"
