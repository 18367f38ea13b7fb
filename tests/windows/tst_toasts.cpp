/*
 * Drives three kinds of toast windows and compares their layout, timing and placement with fixed
 * numbers. UxToast and ToastWindow are reached through one shared instance, so what a test leaves
 * in them is there for the next; most ToastPopup tests build their own toast on the stack instead.
 * A typical test shows an anchor window, fills a parameter record, shows the toast, lets the event
 * loop run until its opacity reaches 1, and then checks geometry. The fades and display times run
 * on real timers, so the event loop has to turn for them to advance.
 */
#include "windows/screen_edges.h"

#include <orvane/controls/labels/label.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/windows/toasts/toast_popup.h>
#include <orvane/windows/toasts/toast_window.h>
#include <orvane/windows/toasts/ux_toast.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <QWindow>

#include <memory>

using orvane::Label;
using orvane::ToastPopup;
using orvane::ToastWindow;
using orvane::UxLabel;
using orvane::UxToast;

namespace {

// QRect counts its right edge as left + width - 1, so this one spans x 100 to 499 and center().x()
// is (100 + 499) / 2 = 299 in whole numbers. The placement checks below repeat that 299, so
// changing this rectangle means changing them too.
const QRect kAnchorGeometry(100, 100, 400, 300);
// Starts at x 520, clear of kAnchorGeometry's right edge at 499. Its centre x is (520 + 719) / 2 =
// 619.
const QRect kOtherAnchorGeometry(520, 100, 200, 100);
// The window opacity is kept in 256 steps.
constexpr double kOpacityStep = 1.0 / 255;

UxToast::UiParams UxParams(QWidget* anchor, const QString& text, int type = 0, int display_ms = 3000)
{
    UxToast::UiParams params;
    params.anchor = anchor;
    params.text = text;
    params.type = type;
    params.display_ms = display_ms;
    return params;
}

ToastPopup::Params PopupParams(QWidget* anchor, const QString& text, int display_ms = 3000)
{
    ToastPopup::Params params;
    params.anchor = anchor;
    params.text = text;
    params.display_ms = display_ms;
    return params;
}

// The toast the shared ToastPopup::ShowToast() made, if any: the parentless one.
ToastPopup* SharedToastPopup()
{
    // Toasts that have a parent are windows of their own and appear in this list too, so the
    // parent check is what tells the shared one apart. A ToastPopup on a test's stack is
    // parentless as well: call this while none is alive, or it may be returned instead.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* toast = qobject_cast<ToastPopup*>(widget);
        if (toast && !toast->parent()) return toast;
    }
    return nullptr;
}

// The toast's own labels, not those of its hidden title buttons.
UxLabel* UxToastLabel(UxToast* toast, const char* name)
{
    return toast->GetContentFrame()->findChild<UxLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// The timer is found by its type among the direct children, not by a name. A second QTimer
// directly under the toast would make the result ambiguous.
QTimer* DisplayTimerOf(QObject* toast)
{
    return toast->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

// A text of short words, at least `width` pixels wide in `font`.
QString TextOfWidth(const QFont& font, int width)
{
    // Whole words are added until the width is reached, so the result may overshoot by up to one "
    // note". Callers that need the exact width measure the text again.
    QString text = QStringLiteral("note");
    while (QFontMetrics(font).horizontalAdvance(text) < width) text += QStringLiteral(" note");
    return text;
}

// The number of lines word wrap breaks `text` into at `width`.
int LinesAtWidth(const QString& text, const QFont& font, int width)
{
    // The layout breaks the text by itself, independently of any label, which gives the tests a
    // second opinion on how many lines a text takes.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // createLine() gives an invalid line once the text is used up. setLineWidth() has to be called
    // on each line before the next is created, since it decides how much text the line takes.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// A message of 384 characters: of words, or one unbroken run (a link, say).
QString LongMessage(bool words)
{
    // Both units are 8 characters long, so 48 repeats give 384 either way. The spaces in the first
    // are the places where word wrap can break; the second has none.
    const QString unit = words ? QStringLiteral("message ") : QStringLiteral("abcdefgh");
    return unit.repeated(48);
}

// The table of a toast kept on the screen: long messages over kAnchorGeometry and over
// an anchor at `corner`, and a short one at each edge and corner.
void AddStaysOnTheScreenRows(const ScreenEdge& corner)
{
    // The column names and types must match the QFETCH calls of both tests that use this table, as
    // Qt Test looks them up by name and checks the type.
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("long message over (100, 100)") << kAnchorGeometry << LongMessage(true) << false;
    QTest::newRow("long unbroken message over (100, 100)") << kAnchorGeometry << LongMessage(false) << false;
    QTest::addRow("long message, anchor at the %s", corner.name)
        << TargetAt(corner) << LongMessage(true) << false;
    const QString text = QStringLiteral("Saved to the shared folder");
    // Two rows for each edge, one per layout direction. The direction goes into the row name to
    // keep the names distinct.
    for (const ScreenEdge& edge : kScreenEdges)
        for (bool rtl : {false, true})
            QTest::addRow("anchor at the %s%s", edge.name, rtl ? ", right to left" : "")
                << TargetAt(edge) << text << rtl;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the test of the same name, which then runs once per row, and cleanup() runs after each
// of those runs. A new test has to be declared among these slots to be run.
class TestToasts : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void uxToastIsOneSharedToolTipWindow();
    void uxToastTypeWords_data();
    void uxToastTypeWords();
    void uxToastShowsTransparentThenCentredOnTheAnchor();
    void uxToastStaysForTheDisplayTimeThenFadesOut();
    void uxToastHidesWithItsAnchor_data();
    void uxToastHidesWithItsAnchor();
    void uxToastForgetsADestroyedAnchor();
    void uxToastStaysOnTheScreen_data();
    void uxToastStaysOnTheScreen();

    void toastPopupForm();
    void toastPopupTypeWords_data();
    void toastPopupTypeWords();
    void toastPopupFadesInPlacedBelowTheAnchorTopThenOut();
    void toastPopupShowWhileFadingOutFadesBackIn();
    void toastPopupShowWhileVisibleRestartsTheDisplayTime();
    void toastPopupForgetsADestroyedAnchor();
    void toastPopupInitializedToastEndsWithItsParent();
    void toastPopupStaysOnTheScreen_data();
    void toastPopupStaysOnTheScreen();
    void toastPopupLongMessageFitsTheFontOfItsType();
    void toastPopupLongRichMessageWraps();

    void toastWindowForm();
    void toastWindowSizesToItsText_data();
    void toastWindowSizesToItsText();
};

void TestToasts::cleanup()
{
    // The layout direction belongs to the whole application, so a right-to-left row would
    // otherwise carry over into the tests after it. This also runs when a test has stopped early
    // at a failed check.
    qApp->setLayoutDirection(Qt::LeftToRight);
    UxToast::GetIntance()->hide();
    // Hiding the shared toasts gives the next test a hidden one to start from; uxToastTypeWords()
    // relies on that when it checks that setting parameters shows nothing.
    if (ToastPopup* toast = SharedToastPopup()) toast->hide();
}

void TestToasts::uxToastIsOneSharedToolTipWindow()
{
    UxToast* toast = UxToast::GetIntance();
    QVERIFY(toast);
    QCOMPARE(UxToast::GetIntance(), toast);
    QVERIFY(!toast->parent());
    QCOMPARE(toast->windowType(), Qt::ToolTip);
    // isVisibleTo() asks whether the frame would show if the toast did. Plain isVisible() would be
    // false here whatever the frame's own state, because the toast itself is hidden.
    QVERIFY(!toast->GetTitleFrame()->isVisibleTo(toast));

    auto* layout = toast->GetContentFrame()->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 8);
    QCOMPARE(layout->contentsMargins(), QMargins(16, 12, 20, 12));
    UxLabel* icon = UxToastLabel(toast, "icon_label_");
    UxLabel* text = UxToastLabel(toast, "text_label_");
    QVERIFY(icon && text);
    // Index 0 and 1 fix the order in the row: the icon first, then the text.
    QCOMPARE(layout->indexOf(icon), 0);
    QCOMPARE(layout->indexOf(text), 1);
    QCOMPARE(icon->size(), QSize(20, 20));
    QCOMPARE(text->font().pixelSize(), 14);
}

void TestToasts::uxToastTypeWords_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("word");
    QTest::newRow("0") << 0 << QStringLiteral("Info");
    QTest::newRow("1") << 1 << QStringLiteral("Success");
    QTest::newRow("2") << 2 << QStringLiteral("Warning");
    QTest::newRow("3") << 3 << QStringLiteral("Error");
    // Numbers past either end of the range are shown as errors here, whereas ToastPopup falls back
    // to its normal type.
    QTest::newRow("outside") << 7 << QStringLiteral("Error");
    QTest::newRow("negative") << -1 << QStringLiteral("Error");
}

void TestToasts::uxToastTypeWords()
{
    QFETCH(int, type);
    QFETCH(QString, word);
    UxToast* toast = UxToast::GetIntance();
    // SetUiParams() applies the text and the type word without showing the toast; ShowToast() is
    // what shows it. No anchor is needed for this.
    toast->SetUiParams(UxParams(nullptr, QStringLiteral("typed"), type));
    QCOMPARE(toast->property("uType").toString(), word);
    QCOMPARE(UxToastLabel(toast, "text_label_")->text(), QStringLiteral("typed"));
    QVERIFY(!toast->isVisible());
}

void TestToasts::uxToastShowsTransparentThenCentredOnTheAnchor()
{
    const auto anchor = ShownWindow(kAnchorGeometry);
    QVERIFY(anchor);
    UxToast* toast = UxToast::GetIntance();
    // The toast is visible at once but fully transparent, and it takes its place over the anchor
    // in later turns of the event loop. The position is therefore compared only after the opacity
    // has reached 1.
    toast->ShowToast(UxParams(anchor.get(), QStringLiteral("saved")));
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->windowOpacity(), 0.0);
    QCoreApplication::processEvents();
    QCOMPARE(toast->windowOpacity(), 0.0);  // one turn is not enough

    QTRY_COMPARE(toast->windowOpacity(), 1.0);
    // The anchor's centre x is 299; the top is 10 below the anchor's.
    QCOMPARE(toast->pos(), QPoint(299 - toast->width() / 2, 110));
    // A message of one line keeps the text label's own height.
    QCOMPARE(UxToastLabel(toast, "text_label_")->height(), 40);

    // A longer text while it shows: the toast grows and stays centred.
    const int narrow = toast->width();
    toast->ShowToast(UxParams(anchor.get(), QStringLiteral("saved, and sent to everyone")));
    QTRY_COMPARE(toast->windowOpacity(), 1.0);
    QVERIFY(toast->width() > narrow);
    QCOMPARE(toast->pos(), QPoint(299 - toast->width() / 2, 110));
}

void TestToasts::uxToastStaysForTheDisplayTimeThenFadesOut()
{
    const auto anchor = ShownWindow(kAnchorGeometry);
    QVERIFY(anchor);
    UxToast* toast = UxToast::GetIntance();
    auto* animation = toast->findChild<QPropertyAnimation*>();
    QVERIFY(animation);
    QElapsedTimer clock;
    qint64 fade_start = -1;
    qint64 fade_end = -1;
    // Declared after the clock and the two times, so it is destroyed before them. That cuts the
    // connections while the captured variables still exist, which matters because the animation
    // belongs to the shared toast and outlives this test.
    QObject context;
    connect(animation, &QAbstractAnimation::stateChanged, &context, [&](QAbstractAnimation::State state) {
        if (state == QAbstractAnimation::Running) fade_start = clock.elapsed();
    });
    // Both times start at -1, so a fade that did not start or did not finish fails the checks
    // below instead of passing by chance.
    connect(animation, &QAbstractAnimation::finished, &context, [&] { fade_end = clock.elapsed(); });
    clock.start();
    toast->ShowToast(UxParams(anchor.get(), QStringLiteral("brief"), 0, 1000));

    QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 4000);
    // Fully visible for the second, then a fade of 100 ms (the rest is slack).
    QVERIFY2(fade_start >= 950, qPrintable(QString::number(fade_start)));
    // The fade out begins from full opacity and ends at 0, where the hidden toast is left.
    QCOMPARE(animation->startValue().toDouble(), 1.0);
    QVERIFY2(fade_end - fade_start >= 100 && fade_end - fade_start < 600,
             qPrintable(QString::number(fade_end - fade_start)));
    QCOMPARE(toast->windowOpacity(), 0.0);
}

void TestToasts::uxToastHidesWithItsAnchor_data()
{
    QTest::addColumn<bool>("hide_window");
    QTest::newRow("anchor hidden") << false;
    QTest::newRow("window of the anchor hidden") << true;
}

void TestToasts::uxToastHidesWithItsAnchor()
{
    QFETCH(bool, hide_window);
    const auto window = ShownWindow(kAnchorGeometry);
    QVERIFY(window);
    // Both anchors are children of the window and are deleted with it. As child widgets they also
    // become hidden when the window does, without a hide() of their own, and that is the second
    // row's case.
    auto* first = new QWidget(window.get());
    first->setGeometry(10, 10, 100, 40);
    auto* second = new QWidget(window.get());
    second->setGeometry(150, 10, 100, 40);
    first->show();
    second->show();
    UxToast* toast = UxToast::GetIntance();

    // Hiding an earlier anchor leaves a toast that now stands over another.
    toast->ShowToast(UxParams(first, QStringLiteral("first")));
    toast->ShowToast(UxParams(second, QStringLiteral("second")));
    QTRY_COMPARE(toast->windowOpacity(), 1.0);
    first->hide();
    QVERIFY(toast->isVisible());

    // Its own anchor going hides it at once.
    if (hide_window)
        window->hide();
    else
        second->hide();
    // Checked without waiting: the toast must already be hidden when hide() on the anchor or its
    // window returns, with no fade.
    QVERIFY(!toast->isVisible());
}

void TestToasts::uxToastForgetsADestroyedAnchor()
{
    auto anchor = ShownWindow(kAnchorGeometry);
    QVERIFY(anchor);
    UxToast* toast = UxToast::GetIntance();
    // Gives the toast a known position. With its anchor gone it has nothing to place itself by, so
    // it must still be at (30, 40) when it turns opaque.
    toast->move(30, 40);
    // The anchor goes before the toast places itself.
    toast->ShowToast(UxParams(anchor.get(), QStringLiteral("orphan")));
    // No event loop turn lies between ShowToast() and this line, so the anchor is destroyed while
    // the placement is still pending.
    anchor.reset();
    QTRY_COMPARE(toast->windowOpacity(), 1.0);
    QCOMPARE(toast->pos(), QPoint(30, 40));

    // A later record brings a new anchor and the toast follows it.
    const auto other = ShownWindow(kOtherAnchorGeometry);
    QVERIFY(other);
    toast->ShowToast(UxParams(other.get(), QStringLiteral("adopted")));
    QTRY_COMPARE(toast->windowOpacity(), 1.0);
    // The centre x of this anchor is 619, so a toast 200 wide would stand at x 619 - 100 = 519,
    // again 10 below the anchor's top.
    QCOMPARE(toast->pos(), QPoint(kOtherAnchorGeometry.center().x() - toast->width() / 2, 110));
}

void TestToasts::uxToastStaysOnTheScreen_data()
{
    AddStaysOnTheScreenRows(kBottomRightCorner);
}

// A message wider than the screen wraps within its width, the toast growing in height,
// and a toast over an anchor near an edge is moved onto the screen. Shown again with a
// short text, it is where a fresh showing puts it.
void TestToasts::uxToastStaysOnTheScreen()
{
    QFETCH(QRect, anchor);
    QFETCH(QString, text);
    QFETCH(bool, rightToLeft);
    // Set before the anchor and the toast are shown, so both are laid out in this direction.
    // cleanup() sets it back.
    if (rightToLeft) qApp->setLayoutDirection(Qt::RightToLeft);
    const auto window = ShownWindow(anchor);
    QVERIFY(window);
    UxToast* toast = UxToast::GetIntance();
    // The toast's geometry includes its shadow. The margins are taken off because just the visible
    // body has to lie on the screen; the shadow may reach past the edge. Being a lambda, it reads
    // the geometry afresh at each call.
    const auto body_of = [toast] { return toast->geometry().marginsRemoved(toast->GetShadowMargins()); };
    toast->ShowToast(UxParams(window.get(), text));
    QTRY_COMPARE(toast->windowOpacity(), 1.0);
    QVERIFY2(Available().contains(body_of()), qPrintable(Describe(body_of())));
    // All of the text shows: the label holds as many lines as it breaks it into.
    UxLabel* label = UxToastLabel(toast, "text_label_");
    QCOMPARE(label->text(), text);
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWrapAnywhere) : 0);
    // Measures the text at the label's own width, in a box 100000 high so that the height is not
    // the limit. The wrap flag is added only if the label wraps, so an unwrapped text is measured
    // as one line. The height may exceed the label's by up to 4 pixels.
    const QRect needed =
        QFontMetrics(label->font()).boundingRect(QRect(0, 0, label->width(), 100000), flags, text);
    QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height() + 4,
             qPrintable(Describe(needed) + QStringLiteral(" in ") + Describe(label->geometry())));
    // Both sides are in the toast's own coordinates: the right one is the width of the left
    // shadow. With a shadow of 10, the label may start at x 10 or further right, but not at 9.
    QVERIFY(label->mapTo(toast, QPoint(0, 0)).x() >= body_of().x() - toast->x());

    // Again while it shows, with a short text: one line, where a fresh showing puts it.
    toast->ShowToast(UxParams(window.get(), QStringLiteral("short")));
    QTRY_COMPARE(toast->windowOpacity(), 1.0);
    // This geometry was reached from the long text and is compared below with one reached after
    // hiding. Any width, height or wrapping kept from the long message would make the two differ.
    const QRect again = toast->geometry();
    QVERIFY(!label->wordWrap());
    toast->hide();
    toast->ShowToast(UxParams(window.get(), QStringLiteral("short")));
    QTRY_COMPARE(toast->windowOpacity(), 1.0);
    QCOMPARE(toast->geometry(), again);
}

void TestToasts::toastPopupForm()
{
    ToastPopup toast;
    auto* frame = toast.findChild<QFrame*>(QStringLiteral("ToastPopup"));
    QVERIFY(frame);
    // Equal minimum and maximum heights fix the frame at 42 for a message of one line.
    QCOMPARE(frame->minimumHeight(), 42);
    QCOMPARE(frame->maximumHeight(), 42);
    auto* layout = frame->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 8);
    QCOMPARE(layout->contentsMargins(), QMargins(16, 0, 16, 0));
    auto* icon = frame->findChild<Label*>(QStringLiteral("icon_label_"));
    QVERIFY(icon);
    QCOMPARE(icon->size(), QSize(16, 16));
    QVERIFY(frame->findChild<QLabel*>(QStringLiteral("text_label_")));
    QVERIFY(toast.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(toast.windowType(), Qt::Tool);
    // A new toast starts transparent. Opacity() and the graphics effect must agree, so the fade
    // works on the effect and not on the window's opacity.
    QCOMPARE(toast.Opacity(), 0.0);
    QCOMPARE(qobject_cast<QGraphicsOpacityEffect*>(toast.graphicsEffect())->opacity(), 0.0);

    // Outside presses do not close it.
    const auto other = ShownWindow(kOtherAnchorGeometry);
    QVERIFY(other);
    // Puts the toast in the corner, away from the window at (520, 100), so that the press below
    // lands outside it.
    toast.move(0, 0);
    toast.SetParams(PopupParams(nullptr, QStringLiteral("stays")));
    toast.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&toast));
    const QPoint inside_other(20, 20);
    QCursor::setPos(other->mapToGlobal(inside_other));
    // Sent to the QWindow, the press takes the path of a real one through Qt's window handling. A
    // window of type Qt::Popup would be closed by it; this one is a Qt::Tool.
    QTest::mouseClick(other->windowHandle(), Qt::LeftButton, {}, inside_other);
    QVERIFY(toast.isVisible());
}

void TestToasts::toastPopupTypeWords_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("word");
    QTest::newRow("0") << 0 << QStringLiteral("kNormal");
    QTest::newRow("1") << 1 << QStringLiteral("kSuccess");
    QTest::newRow("2") << 2 << QStringLiteral("kWarning");
    QTest::newRow("3") << 3 << QStringLiteral("kError");
    QTest::newRow("4") << 4 << QStringLiteral("kProgress");
    // An unknown number falls back to the normal type, unlike UxToast, which shows an error.
    QTest::newRow("outside") << 9 << QStringLiteral("kNormal");
}

void TestToasts::toastPopupTypeWords()
{
    QFETCH(int, type);
    QFETCH(QString, word);
    // The short form shows on the shared toast, for 3000 ms; its last argument is unread.
    ToastPopup::ShowToast(nullptr, QStringLiteral("typed"), static_cast<ToastPopup::ToastType>(type), 42);
    ToastPopup* toast = SharedToastPopup();
    QVERIFY(toast);
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->property("uToastType").toString(), word);
    QCOMPARE(toast->findChild<QLabel*>(QStringLiteral("text_label_"))->text(), QStringLiteral("typed"));
    // The display time is checked once the fade in is over, when its timer has to be running.
    QTRY_COMPARE(toast->Opacity(), 1.0);
    QVERIFY(DisplayTimerOf(toast)->isActive());
    QCOMPARE(DisplayTimerOf(toast)->interval(), 3000);
}

void TestToasts::toastPopupFadesInPlacedBelowTheAnchorTopThenOut()
{
    const auto anchor = ShownWindow(kAnchorGeometry);
    QVERIFY(anchor);
    ToastPopup toast;
    toast.SetParams(PopupParams(anchor.get(), QStringLiteral("fades"), 300));
    toast.Show();
    QVERIFY(toast.isVisible());
    // Compared straight after Show(), with no event loop turn: this toast is placed within the
    // call, unlike UxToast. It stands 20 below the anchor's top, 100 + 20 = 120, where UxToast
    // stands 10 below.
    QCOMPARE(toast.pos(), QPoint(299 - toast.width() / 2, 120));
    QVERIFY(toast.Opacity() < 1.0);

    QTRY_COMPARE(toast.Opacity(), 1.0);
    QVERIFY(DisplayTimerOf(&toast)->isActive());
    QCOMPARE(DisplayTimerOf(&toast)->interval(), 300);
    QTRY_VERIFY(!toast.isVisible());
    // The opacity is back at 0 once hidden, ready for the next fade in.
    QCOMPARE(toast.Opacity(), 0.0);
}

void TestToasts::toastPopupShowWhileFadingOutFadesBackIn()
{
    ToastPopup toast;
    // One animation serves both directions, so the tests tell them apart by the end value: 1 for
    // the fade in, 0 for the fade out.
    auto* animation = toast.findChild<QPropertyAnimation*>();
    QVERIFY(animation);
    // Half-way down, a new Show() turns the fade round: the fade out is held there as
    // soon as it starts.
    QObject context;
    bool held = false;
    connect(animation, &QAbstractAnimation::stateChanged, &context, [&](QAbstractAnimation::State state) {
        // The end value of 0 lets the first fade in pass untouched, and the flag lets the second
        // fade out, after "again", run its course.
        if (held || state != QAbstractAnimation::Running || animation->endValue().toDouble() != 0.0) return;
        held = true;
        // Put off to the next event loop turn because this runs inside the animation's own state
        // change, where pausing it would re-enter that change.
        QTimer::singleShot(0, &context, [&] {
            animation->pause();
            // Half of the time from 1 down to 0 gives an opacity of 0.5. Setting the time by hand
            // makes the value exact, however fast the machine is.
            animation->setCurrentTime(animation->duration() / 2);
            toast.SetParams(PopupParams(nullptr, QStringLiteral("again"), 300));
            toast.Show();
        });
    });
    // A display time of 1 ms brings on the fade out almost as soon as the toast is fully shown.
    toast.SetParams(PopupParams(nullptr, QStringLiteral("once"), 1));
    toast.Show();
    // The flag is part of the condition because the first fade in also ends at 1; without it the
    // wait would be over before any fade out.
    QTRY_VERIFY(held && animation->endValue().toDouble() == 1.0);
    // The new fade starts from the opacity reached, 0.5, and not from 0, so the toast does not
    // blink.
    QCOMPARE(animation->startValue().toDouble(), 0.5);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QVERIFY(toast.isVisible());
    QTRY_COMPARE(toast.Opacity(), 1.0);
    QVERIFY(toast.isVisible());
    QCOMPARE(DisplayTimerOf(&toast)->interval(), 300);
    QTRY_VERIFY(!toast.isVisible());
}

void TestToasts::toastPopupShowWhileVisibleRestartsTheDisplayTime()
{
    ToastPopup toast;
    toast.SetParams(PopupParams(nullptr, QStringLiteral("steady"), 600));
    toast.Show();
    QTRY_COMPARE(toast.Opacity(), 1.0);
    QTimer* timer = DisplayTimerOf(&toast);
    // Lets more than 200 of the 600 ms pass. A timer left running would then be under 400, so the
    // value above 500 after the second Show() can come only from a restart.
    QTRY_VERIFY(timer->remainingTime() < 400);

    toast.Show();
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() > 500);
    // The toast was fully shown already, so a second Show() must not begin another fade in.
    QCOMPARE(toast.Opacity(), 1.0);
}

void TestToasts::toastPopupForgetsADestroyedAnchor()
{
    ToastPopup toast;
    auto anchor = ShownWindow(kAnchorGeometry);
    QVERIFY(anchor);
    toast.SetParams(PopupParams(anchor.get(), QStringLiteral("first")));
    toast.Show();
    // Read after Show(), since the toast's width, and with it the x, depends on the text just laid
    // out.
    const QPoint placed = toast.pos();
    QCOMPARE(placed, QPoint(299 - toast.width() / 2, 120));
    toast.hide();

    // The toast is hidden but its parameters still name this anchor. Showing it again must cope
    // with the anchor being gone and leave the toast where it last stood.
    anchor.reset();
    toast.Show();
    QVERIFY(toast.isVisible());
    QCOMPARE(toast.pos(), placed);
}

void TestToasts::toastPopupInitializedToastEndsWithItsParent()
{
    // Before any Initialize() the unshared form does nothing.
    const int before = QApplication::topLevelWidgets().size();
    ToastPopup::ShowToast(PopupParams(nullptr, QStringLiteral("nobody")), false);
    QCOMPARE(QApplication::topLevelWidgets().size(), before);

    auto parent = std::make_unique<QWidget>();
    ToastPopup::Initialize(parent.get());
    // A QPointer turns null when its object is deleted, which is how the end of the toast with its
    // parent is seen below.
    QPointer<ToastPopup> toast = parent->findChild<ToastPopup*>();
    QVERIFY(toast);
    ToastPopup::ShowToast(PopupParams(nullptr, QStringLiteral("mine")), false);
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->findChild<QLabel*>(QStringLiteral("text_label_"))->text(), QStringLiteral("mine"));
    QVERIFY(SharedToastPopup() != toast);

    // A second Initialize() leaves the first toast with its parent.
    QWidget other_parent;
    ToastPopup::Initialize(&other_parent);
    QVERIFY(toast);
    // The unshared form now shows the toast made last, so "other" goes there and the first keeps
    // "mine".
    ToastPopup::ShowToast(PopupParams(nullptr, QStringLiteral("other")), false);
    QCOMPARE(toast->findChild<QLabel*>(QStringLiteral("text_label_"))->text(), QStringLiteral("mine"));
    auto* other_toast = other_parent.findChild<ToastPopup*>();
    QVERIFY(other_toast && other_toast->isVisible());

    parent.reset();
    QVERIFY(toast.isNull());
    // Deleted directly, which also takes it out of other_parent's children, so it is not deleted
    // twice. The call after it has no toast left to show and must return without touching the
    // deleted one.
    delete other_toast;
    ToastPopup::ShowToast(PopupParams(nullptr, QStringLiteral("gone")), false);
}

void TestToasts::toastPopupStaysOnTheScreen_data()
{
    AddStaysOnTheScreenRows(kTopLeftCorner);
}

void TestToasts::toastPopupStaysOnTheScreen()
{
    QFETCH(QRect, anchor);
    QFETCH(QString, text);
    QFETCH(bool, rightToLeft);
    if (rightToLeft) qApp->setLayoutDirection(Qt::RightToLeft);
    const auto window = ShownWindow(anchor);
    QVERIFY(window);
    ToastPopup toast;
    // As in the UxToast test, the shadow is left out and the geometry is read anew at each call.
    const auto body_of = [&toast] { return toast.geometry().marginsRemoved(toast.GetShadowWidths()); };
    toast.SetParams(PopupParams(window.get(), text));
    toast.Show();
    QVERIFY2(Available().contains(body_of()), qPrintable(Describe(body_of())));
    // All of the text shows, on as many lines as it needs.
    auto* label = toast.findChild<QLabel*>(QStringLiteral("text_label_"));
    QVERIFY(label->sizeHint().width() <= label->width());
    QVERIFY(label->sizeHint().height() <= label->height());
    // The toast puts line breaks into a plain message, in place of spaces or inside an unbroken
    // run. Dropping breaks and spaces on both sides compares just the characters that must not be
    // lost.
    QCOMPARE(label->text().remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
             QString(text).remove(QLatin1Char(' ')));

    // Again while it shows, with a short text: where a fresh showing puts it.
    toast.SetParams(PopupParams(window.get(), QStringLiteral("short")));
    toast.Show();
    const QRect again = toast.geometry();
    // A toast that has shown nothing before gives the reference. The reused one must match it
    // exactly, with no size or place left over from the long message.
    ToastPopup fresh;
    fresh.SetParams(PopupParams(window.get(), QStringLiteral("short")));
    fresh.Show();
    QCOMPARE(again, fresh.geometry());
    QVERIFY2(Available().contains(body_of()), qPrintable(Describe(body_of())));
}

// A host sheet gives each toast type its own font: a long message is broken into lines
// for the font it is shown in.
void TestToasts::toastPopupLongMessageFitsTheFontOfItsType()
{
    const auto window = ShownWindow(kAnchorGeometry);
    QVERIFY(window);
    ToastPopup toast;
    // The rule depends on the type word, so it takes effect only once the type is set. Lines
    // broken before that would be measured in the smaller font and come out too wide at 30 pixels.
    toast.setStyleSheet(QStringLiteral("*[uToastType=\"kError\"] QLabel#text_label_ { font-size: 30px; }"));
    ToastPopup::Params params = PopupParams(window.get(), LongMessage(true));
    params.type = ToastPopup::ToastError;
    toast.SetParams(params);
    toast.Show();
    auto* label = toast.findChild<QLabel*>(QStringLiteral("text_label_"));
    // Proves that the sheet has reached the label; otherwise the size checks below would pass
    // without testing the larger font.
    QCOMPARE(label->font().pixelSize(), 30);
    QVERIFY2(label->sizeHint().width() <= label->width(),
             qPrintable(QStringLiteral("%1 in %2").arg(label->sizeHint().width()).arg(label->width())));
    QVERIFY(label->sizeHint().height() <= label->height());
}

// Markup takes no line breaks of its own: a long rich message wraps between its words
// and keeps its text.
void TestToasts::toastPopupLongRichMessageWraps()
{
    const auto window = ShownWindow(kAnchorGeometry);
    QVERIFY(window);
    ToastPopup toast;
    const QString text = QStringLiteral("<b>Note:</b> ") + LongMessage(true);
    toast.SetParams(PopupParams(window.get(), text));
    toast.Show();
    const QRect body = toast.geometry().marginsRemoved(toast.GetShadowWidths());
    QVERIFY2(Available().contains(body), qPrintable(Describe(body)));
    auto* label = toast.findChild<QLabel*>(QStringLiteral("text_label_"));
    // Compared exactly, unlike a plain message: breaks put into markup would change the text, so
    // the label has to wrap it instead.
    QCOMPARE(label->text(), text);
    QVERIFY2(label->sizeHint().width() <= label->width(),
             qPrintable(QStringLiteral("%1 in %2").arg(label->sizeHint().width()).arg(label->width())));
    // A wrapping label's height depends on its width, so it is asked for the height at the width
    // it really has.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());

    // A short plain message after it: one line again, at the form's height.
    toast.SetParams(PopupParams(window.get(), QStringLiteral("short")));
    toast.Show();
    QVERIFY(!label->wordWrap());
    QCOMPARE(label->parentWidget()->height(), 42);
}

void TestToasts::toastWindowForm()
{
    ToastWindow* window = ToastWindow::GetInstance();
    QVERIFY(window);
    QCOMPARE(ToastWindow::GetInstance(), window);
    QVERIFY(!window->parent());
    QCOMPARE(window->objectName(), QStringLiteral("toast_window"));
    QCOMPARE(window->windowFlags(),
             Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    // Compared within one step, since the stored value may be rounded: 0.82 * 255 = 209.1 becomes
    // 209 / 255 = 0.8196, which is off by about 0.0004, where a step is about 0.0039.
    QVERIFY(qAbs(window->windowOpacity() - 0.82) <= kOpacityStep);
    QCOMPARE(window->centralWidget()->objectName(), QStringLiteral("central_widget_"));
    auto* frame = window->findChild<QFrame*>(QStringLiteral("toast_frame_"));
    QVERIFY(frame);
    QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(frame->frameShadow(), QFrame::Raised);
    QVERIFY(frame->findChild<QLabel*>(QStringLiteral("toast_label_")));
}

void TestToasts::toastWindowSizesToItsText_data()
{
    // These are least widths. The text built from them may be a little wider, so the test picks
    // its expectation from the measured width and not from the row.
    QTest::addColumn<int>("width");
    QTest::newRow("one line") << 100;
    QTest::newRow("two lines") << 300;
    QTest::newRow("cut") << 500;
}

void TestToasts::toastWindowSizesToItsText()
{
    QFETCH(int, width);
    ToastWindow* window = ToastWindow::GetInstance();
    auto* frame = window->findChild<QFrame*>(QStringLiteral("toast_frame_"));
    auto* label = window->findChild<QLabel*>(QStringLiteral("toast_label_"));
    const QFontMetrics metrics(label->font());
    const QString text = TextOfWidth(label->font(), width);
    const int text_width = metrics.horizontalAdvance(text);
    window->setToastText(text);

    // The label is inset by 8 at each side and 4 above and below. A text 120 wide gives a window
    // of 136 x 28 and a label of 120 x 20. Past 195 the label stays 195 wide and gets a second
    // line: 195 + 16 = 211 and 40 + 8 = 48.
    const QSize expected = text_width <= 195 ? QSize(text_width + 16, 28) : QSize(211, 48);
    QCOMPARE(window->size(), expected);
    QCOMPARE(frame->size(), expected);
    QCOMPARE(label->geometry(), QRect(8, 4, expected.width() - 16, expected.height() - 8));
    // Two lines of 195 hold 390 pixels. A wider text is cut to fit that and ends in an ellipsis,
    // the character 0x2026.
    if (text_width <= 390) {
        QCOMPARE(label->text(), text);
    } else {
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(label->text()) <= 390);
    }
    if (text_width > 195) {
        // Two lines of the label's width hold it, as word wrap breaks them: none is
        // clipped below the second.
        QVERIFY(label->wordWrap());
        QVERIFY(label->heightForWidth(label->width()) > metrics.height());
        // Counted apart from the label: a break between words can leave a line part empty, so a
        // text under 390 wide could still need a third line.
        QCOMPARE(LinesAtWidth(label->text(), label->font(), label->width()), 2);
    }

    // An empty text changes nothing.
    window->setToastText(QString());
    QCOMPARE(window->size(), expected);
    QVERIFY(!label->text().isEmpty());
}

// Supplies main() with a QApplication and runs the slots. As the Q_OBJECT class is defined in a
// .cpp, its moc output has to be included after it.
QTEST_MAIN(TestToasts)
#include "tst_toasts.moc"
