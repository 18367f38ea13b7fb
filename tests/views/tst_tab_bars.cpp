/*
 * Drives the tab bars, tab frame and tab widget as a host would and checks geometry, emitted
 * signals and lifetime. Two styles share the file: plain tests build a widget locally and read its
 * inner parts by object name or type, while slotDeletesTheBar takes its widget from a builder
 * function stored in the data row. The strip tests rest on tabs of one fixed width, so their
 * expected positions follow by arithmetic from the constants. Strips that should overflow are
 * usually laid out with UpdateTabLayout() after they show, and before the more-button is used.
 */
#include "support/click_as_user.h"
#include "support/fill_freed_memory.h"
#include "support/signal_under_test.h"
#include "windows/menu_fixtures.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/controls/tabs/switch_tab_bar.h>
#include <orvane/views/tabs/scroll_tab_bar_with_menu.h>
#include <orvane/views/tabs/tab_bar_frame.h>
#include <orvane/views/tabs/tab_frame.h>
#include <orvane/views/tabs/tab_widget.h>
#include <orvane/views/tabs/ux_tab_bar.h>
#include <orvane/windows/frames/border_button_frame.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <functional>

using namespace orvane;

namespace {

// With these figures tab i starts at i * (60 + 24) from the leading edge: tab 1 covers 84 to 144,
// tab 4 covers 336 to 396. Positions quoted in the tests below depend on it, so a change of width
// or spacing means working them out again.
constexpr int kTabWidth = 60;
constexpr int kTabSpacing = 24;
// The frame keeps this much room after its last tab, and it counts when deciding whether the tabs
// fit.
constexpr int kTrailingSpace = 20;
// Taken from the tabs' width for the more-button, but only while the tabs overflow.
constexpr int kSlotWidth = 52;
// The gap left between a tab scrolled into view and the trailing edge of the visible part.
constexpr int kScrollMargin = 20;

// QVERIFY returns from the function it stands in, so a timeout here marks the test as failed while
// the caller runs on.
void ShowAndWait(QWidget* widget)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
}

// A size in pixels keeps text widths independent of the screen's resolution, which a size in
// points would not.
QFont PixelFont(int pixel_size)
{
    QFont font;
    font.setPixelSize(pixel_size);
    return font;
}

// A strip of tabs of equal, known width, `strip_width` wide.
void FillStrip(ScrollTabBarWithMenu* strip, int tabs, int strip_width)
{
    // Leaves the strip with tab 0 current. Whether the tabs overflow depends on strip_width: 6
    // tabs need 500 pixels, so 300 overflows.
    for (int i = 0; i < tabs; ++i) {
        strip->AddTab(QStringLiteral("Tab %1").arg(i));
        strip->GetTab(i)->setFixedWidth(kTabWidth);
    }
    strip->SetLayoutSpacing(kTabSpacing);  // refits the tabs to their new widths
    strip->resize(strip_width, 32);
}

// The width at which the tabs just fit: 5 tabs give 300 + 96 + 20 = 416. Needs at least one tab,
// as the spacing is counted between tabs.
int StripWidth(int tabs)
{
    return tabs * kTabWidth + (tabs - 1) * kTabSpacing + kTrailingSpace;
}

// The strip's more-button and the menu of hidden tabs it opens.
struct MoreMenu {
    // Both pointers are borrowed: the two objects are found among the strip's children and go with
    // it.
    QAbstractButton* more;
    Menu* menu;
};

// Lays `strip` out and clicks its more-button as a user does.
MoreMenu ClickMoreButton(ScrollTabBarWithMenu* strip)
{
    // Comes before the click, since the button shows only when the layout has found an overflow.
    // The result says nothing about the menu being open yet, so callers wait for that themselves.
    strip->UpdateTabLayout();
    auto* more = strip->findChild<QAbstractButton*>(QStringLiteral("btn_"));
    auto* menu = strip->findChild<Menu*>();
    ClickAsUser(more);
    return {more, menu};
}

// The texts come in child order, so comparing them with a list checks the order of the rows too.
QStringList MenuTexts(Menu* menu)
{
    QStringList texts;
    for (MenuItem* item : menu->findChildren<MenuItem*>()) {
        // isHidden() concerns the row itself: rows the menu keeps but has hidden are left out,
        // while rows merely scrolled out of sight still count.
        if (item->isHidden()) continue;
        texts << item->findChild<QLabel*>(QStringLiteral("text_label_"))->text();
    }
    return texts;
}

// What the slot destroys. The emitter sits inside the window, so Window takes both, while Emitter
// leaves a living window that still receives the rest of the input.
enum class Doomed { Emitter, Window };
enum class Input { Click, SpaceKey };

// Where a user acts: a point of a widget, in its own coordinates.
struct Aim {
    // Null means that the target was not found or could not be opened; slotDeletesTheBar fails on
    // it before sending any input.
    QWidget* widget = nullptr;
    QPoint local;
};

// A null widget is accepted and passed on as a null aim, so builders can hand over the result of a
// lookup unchecked.
Aim AimAtCentre(QWidget* widget)
{
    return {widget, widget ? widget->rect().center() : QPoint()};
}

// A tab bar in a host window, what a user acts on and the signal under test.
struct TabSubject {
    // Guarded pointers, because the test deletes one of these objects during a signal and then
    // learns from the null pointer that it is gone.
    QPointer<QWidget> window;   // the host's top-level window
    QPointer<QWidget> emitter;  // the widget whose signal is under test
    // Once the window shows; may first open what the act needs.
    std::function<Aim()> aim;
    // Takes a context object and a slot. Kept apart from building the subject so that signals sent
    // while the window is set up and the aim prepared do not reach the deleting slot.
    ConnectSignal connect_signal;
    // Qt's own signal, sent from inside Qt's handling: the slot deletes later.
    bool delete_later = false;
};

// The layout makes the bar a child of the window, so deleting the window deletes the bar. The
// window itself has no parent and belongs to the caller.
QWidget* HostWindow(QWidget* bar)
{
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(bar);
    window->resize(400, 200);
    window->show();
    return window;
}

TabSubject UxTabBarChange()
{
    auto* bar = new UxTabBar;
    for (const char* text : {"One", "Two", "Three"})
        bar->AddTab({PixelFont(14), QString::fromLatin1(text), {}, {}});
    // The aim runs later than this function, so it holds a guarded pointer and looks the tab up at
    // that time.
    const QPointer<UxTabBar> guarded(bar);
    // Aims at the third tab because the first is already checked and a click on it would emit
    // nothing. value(2) yields null, not an assertion, if there are fewer tabs.
    return {HostWindow(bar), bar,
            [guarded] { return AimAtCentre(guarded->findChildren<UxIconTextButton*>().value(2)); },
            On(bar, &UxTabBar::SignalCurrentTabIndexChanged)};
}

// A `Bar` of three tabs, its middle one clicked.
template <typename Bar>
TabSubject MiddleTabClick()
{
    // Works for any bar that has AddTab(text), GetTab(index) and SignalTabClicked. Tab 0 is
    // current from the start, so a click on tab 1 is a real change.
    auto* bar = new Bar;
    for (int i = 0; i < 3; ++i) bar->AddTab(QStringLiteral("Tab %1").arg(i));
    const QPointer<Bar> guarded(bar);
    return {HostWindow(bar), bar, [guarded] { return AimAtCentre(guarded->GetTab(1)); },
            On(bar, &Bar::SignalTabClicked)};
}

TabSubject TabBarFrameClick()
{
    return MiddleTabClick<TabBarFrame>();
}

TabSubject StripClick()
{
    return MiddleTabClick<ScrollTabBarWithMenu>();
}

// The last tab chosen from the menu of hidden tabs.
TabSubject StripMenuChoice()
{
    auto* strip = new ScrollTabBarWithMenu;
    // Six tabs need 500 pixels, so in a window 300 wide some of them must go to the menu.
    FillStrip(strip, 6, 300);
    QWidget* window = HostWindow(strip);
    window->resize(300, 100);
    const QPointer<ScrollTabBarWithMenu> guarded(strip);
    // Opening the menu is part of aiming: the rows to click exist on screen only afterwards. Each
    // step that fails returns an empty aim.
    const auto aim = [guarded]() -> Aim {
        guarded->UpdateTabLayout();
        auto* more = guarded->findChild<QAbstractButton*>(QStringLiteral("btn_"));
        auto* menu = guarded->findChild<Menu*>();
        if (!more || !menu || !more->isVisible()) return {};
        ClickAsUser(more);
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) return {};
        MenuItem* last = nullptr;
        for (MenuItem* item : menu->findChildren<MenuItem*>())
            if (!item->isHidden()) last = item;
        // The row lies in the menu, whose window need not be the host's; the test therefore asks
        // the aimed widget for its window.
        return AimAtCentre(last);
    };
    return {window, strip, aim, On(strip, &ScrollTabBarWithMenu::SignalTabClicked)};
}

TabSubject TabFrameClick()
{
    auto* frame = new TabFrame;
    for (int i = 0; i < 3; ++i) frame->AddTab(new QWidget, QString(), QStringLiteral("Page %1").arg(i));
    const QPointer<TabFrame> guarded(frame);
    // The frame is the emitter, but the user acts on a button of the strip inside it.
    const auto aim = [guarded] {
        auto* strip = guarded->findChild<ScrollTabBarWithMenu*>();
        return AimAtCentre(strip ? strip->GetTab(1) : nullptr);
    };
    return {HostWindow(frame), frame, aim, On(frame, &TabFrame::TabButtonClick)};
}

// Three tabs of one text: the middle one lies under the bar's centre.
TabSubject SwitchTabBarPress()
{
    auto* bar = new SwitchTabBar(nullptr);
    bar->updateTabStringList({QStringLiteral("Aa"), QStringLiteral("Aa"), QStringLiteral("Aa")});
    const QPointer<SwitchTabBar> guarded(bar);
    return {HostWindow(bar), bar, [guarded] { return AimAtCentre(guarded); },
            On(bar, &SwitchTabBar::indexChanged)};
}

// A template because the two signals under test are passed as member pointers and go straight on
// to the connection.
template <typename Signal>
TabSubject TabWidgetSubject(Signal signal)
{
    auto* tabs = new TabWidget;
    for (int i = 0; i < 3; ++i) tabs->addTab(new QWidget, QStringLiteral("Page %1").arg(i));
    const QPointer<TabWidget> guarded(tabs);
    const auto aim = [guarded] {
        // The tabs of a QTabBar are painted areas, not widgets, so the aim is a point of the bar
        // taken from tabRect().
        QTabBar* bar = guarded->findChild<QTabBar*>();
        return Aim{bar, bar->tabRect(1).center()};
    };
    // The final true selects deleteLater(): these signals come from within QTabWidget and QTabBar
    // code that goes on using the object after the slot returns.
    return {HostWindow(tabs), tabs, aim, On(tabs, signal), true};
}

TabSubject TabWidgetChange()
{
    return TabWidgetSubject(&QTabWidget::currentChanged);
}

TabSubject TabWidgetClick()
{
    return TabWidgetSubject(&QTabWidget::tabBarClicked);
}

using BuildTabSubject = TabSubject (*)();

}  // namespace

// Lets the builder and enum columns travel through QVariant in QFETCH. The macro specializes a
// template of Qt's and has to stand outside any namespace, hence the closed one above it.
Q_DECLARE_METATYPE(BuildTabSubject)
Q_DECLARE_METATYPE(Doomed)
Q_DECLARE_METATYPE(Input)

namespace {

}  // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills the table for the test of
// the same name, which then runs once for each row. Renaming one means renaming the other.
class TabBarsTest : public QObject {
    Q_OBJECT
private slots:
    void uxTabBarChecksFirstTabSilently();
    void uxTabBarLineFollowsClickedTab();
    void uxTabBarLineTakesNewWidthAtOnce();
    void tabBarFrameFitsItsTabs();
    void tabBarFrameLineSitsBelowTab();
    void tabBarFrameLineFollowsCheckedTab_data();
    void tabBarFrameLineFollowsCheckedTab();
    void tabBarFrameRefitsToLargerFont_data();
    void tabBarFrameRefitsToLargerFont();
    void stripOverflowLayout_data();
    void stripOverflowLayout();
    void narrowedWindowNarrowsTheStrip_data();
    void narrowedWindowNarrowsTheStrip();
    void stripMenuListsHiddenTabs_data();
    void stripMenuListsHiddenTabs();
    void stripScrollsToTabCheckedBeforeShow_data();
    void stripScrollsToTabCheckedBeforeShow();
    void stripWheelScrollsFivePixels_data();
    void stripWheelScrollsFivePixels();
    void stripLayoutSettersReachTheTabs();
    void tabFrameShowsPageOfCheckedTab();
    void slotDeletesTheBar_data();
    void slotDeletesTheBar();
    void stripMenuAtTheScreensEdgeLiesOnIt_data();
    void stripMenuAtTheScreensEdgeLiesOnIt();
    void stripMenuOfManyTabsReachesEveryTab();
    void stripMenuKeepsItsRowsWhenNothingChanged();
    void stripMenuClosesWithTheStrip_data();
    void stripMenuClosesWithTheStrip();
};

// Adding the first tab moves the index from -1 to 0 without a signal. Indexes outside the tabs,
// here 3 and -1 with three tabs, leave the current one alone and are silent too, so the first
// emission belongs to the valid change to 2.
void TabBarsTest::uxTabBarChecksFirstTabSilently()
{
    UxTabBar bar;
    QCOMPARE(bar.GetCurrentTabIndex(), -1);
    QSignalSpy changed(&bar, &UxTabBar::SignalCurrentTabIndexChanged);
    for (const char* text : {"One", "Two", "Three"})
        bar.AddTab({PixelFont(14), QString::fromLatin1(text), {}, {}});
    QCOMPARE(bar.GetCurrentTabIndex(), 0);
    QCOMPARE(bar.GetCurrentTabIndex(), 0);  // reading changes nothing
    bar.SetCurrentTabIndex(3);
    bar.SetCurrentTabIndex(-1);
    QCOMPARE(bar.GetCurrentTabIndex(), 0);
    QCOMPARE(changed.count(), 0);
    bar.SetCurrentTabIndex(2);
    QCOMPARE(bar.GetCurrentTabIndex(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
}

// The line is compared in the bar's coordinates: it takes the x and width of the checked tab, sits
// at the top and is 3 pixels high.
void TabBarsTest::uxTabBarLineFollowsClickedTab()
{
    UxTabBar bar;
    for (const char* text : {"Messages", "Contacts", "Files"})
        bar.AddTab({PixelFont(14), QString::fromLatin1(text), {}, {}});
    ShowAndWait(&bar);
    const auto tabs = bar.findChildren<UxIconTextButton*>();
    QCOMPARE(tabs.size(), 3);
    auto* line = bar.findChild<QFrame*>(QStringLiteral("line_"));
    QVERIFY(line);
    // The line's geometry is relative to this container, while the expected rectangle is mapped to
    // the bar; the parent is checked so that a change of nesting shows up here first.
    QCOMPARE(line->parentWidget()->objectName(), QStringLiteral("line_container_"));
    const auto expected = [&](QWidget* tab) {
        return QRect(tab->mapTo(&bar, QPoint(0, 0)).x(), 0, tab->width(), 3);
    };
    // Waits, because the line gets its place once the tabs have been laid out.
    QTRY_COMPARE(line->geometry(), expected(tabs.at(0)));

    QSignalSpy changed(&bar, &UxTabBar::SignalCurrentTabIndexChanged);
    ClickAsUser(tabs.at(0));  // already checked
    QCOMPARE(changed.count(), 0);

    ClickAsUser(tabs.at(2));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    // The animation's end value can be read straight after the click, before the line arrives, so
    // the target and the arrival are checked separately.
    auto* animation = line->findChild<QPropertyAnimation*>();
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 100);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutQuad);
    QCOMPARE(animation->endValue().toRect(), expected(tabs.at(2)));
    QTRY_COMPARE(line->geometry(), expected(tabs.at(2)));
}

// A checked tab that changes size takes its line with it directly; the sliding animation is for a
// change of tab.
void TabBarsTest::uxTabBarLineTakesNewWidthAtOnce()
{
    UxTabBar bar;
    bar.AddTab({PixelFont(12), QStringLiteral("Short"), {}, {}});
    bar.AddTab({PixelFont(12), QStringLiteral("Other"), {}, {}});
    ShowAndWait(&bar);
    auto* tab = bar.findChildren<UxIconTextButton*>().at(0);
    auto* line = bar.findChild<QFrame*>(QStringLiteral("line_"));
    QTRY_COMPARE(line->width(), tab->width());
    const int old_width = tab->width();
    tab->SetFont(PixelFont(24));
    // Waits for the tab to grow first: the line already matched the old width, so the next
    // comparison could otherwise pass before anything had happened.
    QTRY_VERIFY(tab->width() > old_width);
    QTRY_COMPARE(line->width(), tab->width());
    // A stopped animation shows that the line did not reach its width in the middle of a slide.
    QCOMPARE(line->findChild<QPropertyAnimation*>()->state(), QAbstractAnimation::Stopped);
}

// The frame gives itself a fixed width: the sum of the tabs, the gaps between them and the
// trailing space, here 150 + 48 + 20 = 218.
void TabBarsTest::tabBarFrameFitsItsTabs()
{
    TabBarFrame frame;
    QSignalSpy clicked(&frame, &TabBarFrame::SignalTabClicked);
    const int widths[] = {40, 60, 50};
    for (int i = 0; i < 3; ++i) {
        frame.AddTab(QStringLiteral("Tab %1").arg(i));
        // Fixing a tab's width comes before SetLayoutSpacing() because that call measures the tabs
        // again.
        frame.GetTab(i)->setFixedWidth(widths[i]);
    }
    frame.SetLayoutSpacing(kTabSpacing);
    QCOMPARE(frame.width(), 40 + 60 + 50 + 2 * 24 + 20);
    // Equal limits mean that the width is fixed, not merely preferred.
    QCOMPARE(frame.minimumWidth(), frame.maximumWidth());
    // Each tab added fits the frame again.
    frame.AddTab(QStringLiteral("Tab 3"));
    // The fourth tab was given no width of its own, so it counts with its size hint, plus one more
    // gap.
    QCOMPARE(frame.width(), 218 + kTabSpacing + frame.GetTab(3)->sizeHint().width());

    QCOMPARE(frame.GetCurrentTabIndex(), 0);
    // An index past the end is ignored without a signal. The lookups answer likewise for what is
    // not there: -1 for an unknown button, null for a missing tab.
    frame.SetCurrentTab(7);
    QCOMPARE(frame.GetCurrentTabIndex(), 0);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(frame.ButtonId(frame.GetTab(2)), 2);
    QCOMPARE(frame.ButtonId(nullptr), -1);
    QCOMPARE(frame.GetTab(4), nullptr);
    QCOMPARE(frame.GetButtons().size(), 4);

    ShowAndWait(&frame);
    QSignalSpy resized(&frame, &TabBarFrame::sgnContentResize);
    // The host may override the frame's own fitted width. The change is reported once, and the
    // layout request that follows must not undo it.
    frame.setFixedWidth(300);
    QCOMPARE(resized.count(), 1);
    // A relayout that changes no tab leaves the host's width.
    QCoreApplication::postEvent(&frame, new QEvent(QEvent::LayoutRequest));
    QCoreApplication::processEvents();
    QCOMPARE(frame.width(), 300);
}

// The line is 2 pixels high and starts 6 below the tab, which together fill the 8 pixels kept
// under the tabs. Its position comes from the tab's real geometry, so no font size is assumed.
void TabBarsTest::tabBarFrameLineSitsBelowTab()
{
    TabBarFrame frame;
    for (int i = 0; i < 3; ++i) frame.AddTab(QStringLiteral("Tab %1").arg(i));
    ShowAndWait(&frame);
    auto* line = frame.findChild<QFrame*>(QStringLiteral("line_frame_"));
    QVERIFY(line);
    const auto expected = [&](QAbstractButton* tab) {
        const QPoint origin = tab->mapTo(&frame, QPoint(0, 0));
        return QRect(origin.x(), origin.y() + tab->height() + 6, tab->width(), 2);
    };
    QCOMPARE(line->geometry(), expected(frame.GetTab(0)));
    // Inside the 8-pixel strip under the tabs.
    QVERIFY(line->geometry().bottom() < frame.height());

    QSignalSpy clicked(&frame, &TabBarFrame::SignalTabClicked);
    ClickAsUser(frame.GetTab(1));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    // After a click the line is given time to arrive, whereas on the first show it had to be in
    // place already.
    QTRY_COMPARE(line->geometry(), expected(frame.GetTab(1)));
    // A second click on the checked tab must leave the count at one.
    ClickAsUser(frame.GetTab(1));
    QCOMPARE(clicked.count(), 1);
}

namespace {

// Ways to move or resize the checked tab without checking another one, so no tab signal can prompt
// the line to follow.
enum class TabChange { RightToLeft, CheckedTabWidened, EarlierTabHidden };
// Which widget is switched off before the wheel turns; the wheel test uses it.
enum class Disabled { Nothing, Strip, Window };

// A TabBarFrame with the tabs "Alpha", "Beta" and "Gamma" in a host's window.
struct FrameInWindow {
    FrameInWindow()
    {
        // The layout hands the frame to the window member, which deletes it; the raw pointer stays
        // valid for the life of this struct.
        auto* layout = new QVBoxLayout(&window);
        frame = new TabBarFrame;
        for (const char* text : {"Alpha", "Beta", "Gamma"}) frame->AddTab(QString::fromLatin1(text));
        layout->addWidget(frame);
        window.resize(400, 100);
    }
    // Worked out afresh from the tab at each call, so the expected place moves as the tab does.
    QRect LineUnder(int index) const
    {
        QAbstractButton* tab = frame->GetTab(index);
        const QPoint origin = tab->mapTo(frame, QPoint(0, 0));
        return QRect(origin.x(), origin.y() + tab->height() + 6, tab->width(), 2);
    }
    QWidget window;
    TabBarFrame* frame = nullptr;
};

// Restores the application's font however the test ends.
struct ApplicationFontGuard {
    // Runs on the early return of a failed QVERIFY as well, so the changed font does not leak into
    // later tests.
    ~ApplicationFontGuard() { QApplication::setFont(font); }
    // Read when the guard is built, so the guard has to be declared before the first setFont().
    const QFont font = QApplication::font();
};

}  // namespace

Q_DECLARE_METATYPE(TabChange)
Q_DECLARE_METATYPE(Disabled)

void TabBarsTest::tabBarFrameLineFollowsCheckedTab_data()
{
    QTest::addColumn<TabChange>("change");
    QTest::newRow("switched to right to left") << TabChange::RightToLeft;
    QTest::newRow("checked tab widened") << TabChange::CheckedTabWidened;
    QTest::newRow("an earlier tab hidden") << TabChange::EarlierTabHidden;
}

// The checked tab moves or changes size while the frame shows: the line goes with it.
void TabBarsTest::tabBarFrameLineFollowsCheckedTab()
{
    QFETCH(TabChange, change);
    FrameInWindow host;
    ShowAndWait(&host.window);
    host.frame->SetCurrentTab(2);
    auto* line = host.frame->findChild<QFrame*>(QStringLiteral("line_frame_"));
    QVERIFY(line);
    QTRY_COMPARE(line->geometry(), host.LineUnder(2));
    // Kept as proof of movement: without it the final check could be met by the old layout, where
    // line and tab already agree.
    const QRect before = line->geometry();

    QAbstractButton* gamma = host.frame->GetTab(2);
    switch (change) {
        case TabChange::RightToLeft:
            host.window.setLayoutDirection(Qt::RightToLeft);
            break;
        case TabChange::CheckedTabWidened:
            gamma->setFixedWidth(gamma->width() + 30);
            break;
        case TabChange::EarlierTabHidden:
            host.frame->SetTabVisible(0, false);
            break;
    }
    // First the tab must have moved, then the line must have caught up with it.
    QTRY_VERIFY(host.LineUnder(2) != before);
    QTRY_COMPARE(line->geometry(), host.LineUnder(2));
}

void TabBarsTest::tabBarFrameRefitsToLargerFont_data()
{
    QTest::addColumn<bool>("in_strip");
    QTest::newRow("frame") << false;
    QTest::newRow("in the strip") << true;
}

// The application's font grows from 14 to 22 pixels while the tabs show: the frame
// stays as wide as its tabs, and none of them is cut.
void TabBarsTest::tabBarFrameRefitsToLargerFont()
{
    QFETCH(bool, in_strip);
    const ApplicationFontGuard restore;
    QApplication::setFont(PixelFont(14));

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    TabBarFrame* frame = nullptr;
    ScrollTabBarWithMenu* strip = nullptr;
    if (in_strip) {
        strip = new ScrollTabBarWithMenu;
        for (const char* text : {"Alpha", "Beta", "Gamma"}) strip->AddTab(QString::fromLatin1(text));
        strip->setFixedHeight(60);
        layout->addWidget(strip);
        // The strip holds its tabs in a TabBarFrame of its own, so the same checks apply to it as
        // to a bare frame.
        frame = strip->findChild<TabBarFrame*>();
    } else {
        frame = new TabBarFrame;
        for (const char* text : {"Alpha", "Beta", "Gamma"}) frame->AddTab(QString::fromLatin1(text));
        layout->addWidget(frame);
    }
    QVERIFY(frame);
    window.resize(600, 100);
    ShowAndWait(&window);
    const int narrow = frame->width();
    // Establishes that the frame starts fitted; otherwise a match after the change would prove
    // little.
    QCOMPARE(narrow, frame->sizeHint().width());

    QApplication::setFont(PixelFont(22));
    // The hint is awaited first, because width and hint agree before the font change has been
    // handled too.
    QTRY_VERIFY(frame->sizeHint().width() > narrow);
    QTRY_COMPARE(frame->width(), frame->sizeHint().width());
    for (QAbstractButton* tab : frame->GetButtons()) QTRY_VERIFY(tab->width() >= tab->sizeHint().width());
    if (strip) {
        // The scrolled content follows the frame.
        QWidget* content = strip->findChild<QScrollArea*>()->widget();
        QTRY_VERIFY(content->width() >= frame->width());
    }
}

void TabBarsTest::stripOverflowLayout_data()
{
    // With four tabs needing 332 pixels, the rows give strips of 362, 332 and 322 pixels. Tabs
    // that fit exactly do not overflow: the button appears from the first pixel too many.
    QTest::addColumn<int>("excess");  // how much wider the tabs are than the strip
    QTest::addColumn<bool>("overflow");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("fits") << -30 << false << Qt::LeftToRight;
    QTest::newRow("exactly") << 0 << false << Qt::LeftToRight;
    QTest::newRow("10 px too wide") << 10 << true << Qt::LeftToRight;
    QTest::newRow("10 px too wide, right to left") << 10 << true << Qt::RightToLeft;
}

void TabBarsTest::stripOverflowLayout()
{
    QFETCH(int, excess);
    QFETCH(bool, overflow);
    QFETCH(Qt::LayoutDirection, direction);
    ScrollTabBarWithMenu strip;
    strip.setLayoutDirection(direction);
    FillStrip(&strip, 4, StripWidth(4) - excess);
    ShowAndWait(&strip);
    strip.UpdateTabLayout();

    auto* slot = strip.findChild<QWidget*>(QStringLiteral("wgt_space_"));
    auto* tab_bar = strip.findChild<QWidget*>(QStringLiteral("tab_bar_"));
    auto* more = strip.findChild<BorderButtonFrame*>();
    QVERIFY(slot && tab_bar && more);
    QCOMPARE(slot->isVisible(), overflow);
    QCOMPARE(more->isVisible(), overflow);
    // With an excess of 10 the strip is 322 wide and the tabs keep 322 - 52 = 270. Without
    // overflow they get the full width.
    QTRY_COMPARE(tab_bar->width(), strip.width() - (overflow ? kSlotWidth : 0));
    if (!overflow) return;
    QCOMPARE(slot->width(), kSlotWidth);
    QWidget* body = more->GetButton();
    // Both the button frame and its body are checked: the frame includes the shadow, while the
    // body alone has to line up with the slot.
    const QRect body_in_strip(body->mapTo(&strip, QPoint(0, 0)), body->size());
    if (direction == Qt::LeftToRight) {
        // The frame starts 8 pixels before the slot to make room for its left shadow, so the body
        // inside begins exactly at the slot's edge.
        QCOMPARE(more->pos(), slot->pos() - QPoint(8, 2));
        QCOMPARE(more->GetShadowWidths(), QMargins(8, 0, 0, 0));
        QCOMPARE(body_in_strip.left(), slot->x());
    } else {
        // Mirrored: the slot at the left end, the shadow to the right of the body, over
        // the tabs, and nothing cut off at the strip's edge.
        QCOMPARE(slot->x(), 0);
        // Right to left the shadow margin changes sides, so the frame reaches 8 pixels past the
        // slot's right edge instead of its left.
        QCOMPARE(more->GetShadowWidths(), QMargins(0, 0, 8, 0));
        QCOMPARE(more->geometry().right(), slot->geometry().right() + 8);
        QCOMPARE(body_in_strip.right(), slot->geometry().right());
        QVERIFY(more->x() >= 0);
    }
}

void TabBarsTest::narrowedWindowNarrowsTheStrip_data()
{
    QTest::addColumn<bool>("in_tab_frame");
    QTest::newRow("strip") << false;
    QTest::newRow("tab frame") << true;
}

// A host's window, first wide enough for the tabs, then narrowed below them and widened
// again, calling UpdateTabLayout after each resize as the owner must.
void TabBarsTest::narrowedWindowNarrowsTheStrip()
{
    QFETCH(bool, in_tab_frame);
    constexpr int kTabs = 5;  // 416 px of tabs
    constexpr int kWide = 600;
    constexpr int kNarrow = 250;
    // The tab frame indents the strip on one side only, so at 250 the tabs get 250 - 12 - 52 = 186
    // pixels there and 198 in the bare strip.
    const int inset = in_tab_frame ? 12 : 0;  // the tab frame's left margin

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Without margins the strip is as wide as the window less the inset, which the comparisons
    // below count on.
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollTabBarWithMenu* strip = nullptr;
    std::function<void()> update_tab_layout;
    if (in_tab_frame) {
        auto* frame = new TabFrame;
        for (int i = 0; i < kTabs; ++i)
            frame->AddTab(new QWidget, QString(), QStringLiteral("Tab %1").arg(i));
        strip = frame->findChild<ScrollTabBarWithMenu*>(QStringLiteral("menu_tab_bar_"));
        // In a tab frame the update goes through the frame, as its owner would do it, and not
        // directly to the strip inside.
        update_tab_layout = [frame] { frame->UpdateTabLayout(); };
        layout->addWidget(frame);
    } else {
        strip = new ScrollTabBarWithMenu;
        for (int i = 0; i < kTabs; ++i) strip->AddTab(QStringLiteral("Tab %1").arg(i));
        update_tab_layout = [strip] { strip->UpdateTabLayout(); };
        layout->addWidget(strip);
    }
    QVERIFY(strip);
    for (int i = 0; i < kTabs; ++i) strip->GetTab(i)->setFixedWidth(kTabWidth);
    // Fits the tabs to the widths just set, giving the same 416 pixels in both set-ups.
    strip->SetLayoutSpacing(kTabSpacing);
    auto* tab_bar = strip->findChild<QWidget*>(QStringLiteral("tab_bar_"));
    auto* more = strip->findChild<BorderButtonFrame*>();
    QVERIFY(tab_bar && more);

    // A failed comparison inside the lambda returns from the lambda alone, so each later call is
    // followed by a look at currentTestFailed().
    const auto resize_to = [&](int width) {
        window.resize(width, window.height());
        QTRY_COMPARE(window.width(), width);
        // The strip must have its new width before the update, which would otherwise decide about
        // the overflow from the old one.
        QTRY_COMPARE(strip->width(), width - inset);
        update_tab_layout();
    };
    window.resize(kWide, 200);
    ShowAndWait(&window);
    resize_to(kWide);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!more->isVisible());
    QTRY_COMPARE(tab_bar->width(), kWide - inset);

    // A strip that claimed the full width of its tabs as its minimum would stop the window at 416,
    // and the wait for 250 would fail.
    resize_to(kNarrow);
    if (QTest::currentTestFailed()) return;
    QVERIFY(more->isVisible());
    QTRY_COMPARE(tab_bar->width(), kNarrow - inset - kSlotWidth);

    // Widening checks the way back: the button goes and the tabs take over the slot's pixels
    // again.
    resize_to(kWide);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!more->isVisible());
    QTRY_COMPARE(tab_bar->width(), kWide - inset);
    // The window's own minimum is no earlier size either.
    QVERIFY(window.minimumSizeHint().width() < kNarrow);
}

namespace {

// A tab's left and right edges in `tab_bar`, counted from its leading edge (the right one,
// right to left), so that one set of figures fits both directions.
QPair<int, int> LeadingSpan(QWidget* tab, QWidget* tab_bar)
{
    // Mapped to the visible part, so the figures include scrolling: a negative left edge is out of
    // view on that side.
    const int left = tab->mapTo(tab_bar, QPoint(0, 0)).x();
    const int right = left + tab->width();
    if (!tab_bar->isRightToLeft()) return {left, right};
    // In a bar 388 wide, a tab from -8 to 52 becomes 336 to 396, the same span that it has left to
    // right.
    return {tab_bar->width() - right, tab_bar->width() - left};
}

}  // namespace

void TabBarsTest::stripMenuListsHiddenTabs_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// One cut-off tab counts as hidden as much as one fully outside, so both get a row. After the
// choice the view scrolls, and tabs at the leading end become the hidden ones.
void TabBarsTest::stripMenuListsHiddenTabs()
{
    QFETCH(Qt::LayoutDirection, direction);
    // Six tabs in a strip 388 px wide once the slot is taken: tab 4 (336 .. 396 from the
    // leading edge) is cut off at the trailing edge, tab 5 lies beyond it.
    ScrollTabBarWithMenu strip;
    strip.setLayoutDirection(direction);
    // The slot's width is added so that 388 pixels remain for the tabs after the overflow has
    // claimed it.
    FillStrip(&strip, 6, 388 + kSlotWidth);
    ShowAndWait(&strip);
    strip.UpdateTabLayout();
    auto* tab_bar = strip.findChild<QWidget*>(QStringLiteral("tab_bar_"));
    QTRY_COMPARE(tab_bar->width(), 388);

    auto* more = strip.findChild<QAbstractButton*>(QStringLiteral("btn_"));
    auto* menu = strip.findChild<Menu*>();
    QVERIFY(more && menu);
    ClickAsUser(more);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(MenuTexts(menu), QStringList({QStringLiteral("Tab 4"), QStringLiteral("Tab 5")}));

    QSignalSpy clicked(&strip, &ScrollTabBarWithMenu::SignalTabClicked);
    MenuItem* last = nullptr;
    for (MenuItem* item : menu->findChildren<MenuItem*>())
        if (!item->isHidden()) last = item;
    ClickAsUser(last);
    QCOMPARE(clicked.count(), 1);
    // The signal carries the tab's index in the strip, 5, and not the position of the chosen row,
    // which was 1.
    QCOMPARE(clicked.at(0).at(0).toInt(), 5);
    QCOMPARE(strip.GetCurrentTabIndex(), 5);
    QTRY_VERIFY(!menu->isVisible());
    // Tab 5 ends at 480 and should end at 388 - 20 = 368, so the content scrolls by 112.
    QAbstractButton* tab = strip.GetTab(5);
    // In view, with the margin to spare (give or take the scroll area's rounding).
    QTRY_VERIFY(LeadingSpan(tab, tab_bar).second <= tab_bar->width() - kScrollMargin);
    QVERIFY(LeadingSpan(tab, tab_bar).second >= tab_bar->width() - kScrollMargin - 2);

    // Now tab 1 (84 .. 144, scrolled by about 112) is half out at the leading edge.
    ClickAsUser(more);
    QTRY_VERIFY(menu->isVisible());
    QTRY_COMPARE(MenuTexts(menu), QStringList({QStringLiteral("Tab 0"), QStringLiteral("Tab 1")}));
    menu->close();
}

void TabBarsTest::stripScrollsToTabCheckedBeforeShow_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Whether the owner calls UpdateTabLayout after the show; the slot is there either way.
    QTest::addColumn<bool>("update_layout");
    QTest::newRow("left to right") << Qt::LeftToRight << true;
    QTest::newRow("right to left") << Qt::RightToLeft << true;
    QTest::newRow("without UpdateTabLayout") << Qt::LeftToRight << false;
}

// Tab 6 of eight is checked before the strip first shows: once laid out, it is in view.
void TabBarsTest::stripScrollsToTabCheckedBeforeShow()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, update_layout);
    QWidget window;
    window.setLayoutDirection(direction);
    auto* layout = new QVBoxLayout(&window);
    auto* strip = new ScrollTabBarWithMenu;
    FillStrip(strip, 8, 200);
    layout->addWidget(strip);
    QSignalSpy clicked(strip, &ScrollTabBarWithMenu::SignalTabClicked);
    // Choosing a tab in code emits the click signal here, although the strip has not been laid out
    // yet.
    strip->SetCurrentTab(6);
    QCOMPARE(clicked.count(), 1);
    // The window is made wider by both side margins, so that the strip inside gets 200 pixels and
    // its tabs 148.
    window.resize(200 + 2 * layout->contentsMargins().left(), 80);
    ShowAndWait(&window);
    if (update_layout) strip->UpdateTabLayout();

    auto* tab_bar = strip->findChild<QWidget*>(QStringLiteral("tab_bar_"));
    QTRY_COMPARE(tab_bar->width(), 200 - kSlotWidth);
    // Unscrolled, tab 6 covers 504 to 564, far outside the 148 visible pixels, so it can be in
    // view only if the strip has scrolled to it.
    QTRY_VERIFY(LeadingSpan(strip->GetTab(6), tab_bar).first >= 0);
    QVERIFY(LeadingSpan(strip->GetTab(6), tab_bar).second <= tab_bar->width());

    // The user's wheel takes over: ten notches back put tab 6 out of view, and a later
    // resize leaves the tabs where the wheel put them.
    const QPair<int, int> wheeled = [&] {
        constexpr int kNotches = 10;
        // The wheel is aimed at the middle of the visible part, in window coordinates, because the
        // events enter through the window.
        const QPoint local = tab_bar->mapTo(&window, tab_bar->rect().center());
        for (int i = 0; i < kNotches; ++i) {
            QWheelEvent notch(local, window.mapToGlobal(local), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // Marks the event as coming from the system, as real wheel input does; notify() keeps
            // the mark.
            QSpontaneKeyEvent::setSpontaneous(&notch);
            qApp->notify(window.windowHandle(), &notch);
        }
        return LeadingSpan(strip->GetTab(6), tab_bar);
    }();
    // Ten notches of 5 pixels push the tab 50 pixels towards the trailing edge: ending at 128 of
    // 148 before, it ends at 178 afterwards.
    QVERIFY(wheeled.second > tab_bar->width());
    // One pixel is enough to cause a relayout, and the short wait gives a stray scroll to the
    // checked tab the chance to show.
    window.resize(window.width() + 1, window.height());
    QTest::qWait(20);
    // The distance is taken from the leading edge, so the extra pixel does not disturb the
    // comparison right to left.
    QCOMPARE(LeadingSpan(strip->GetTab(6), tab_bar).first, wheeled.first);
}

void TabBarsTest::stripWheelScrollsFivePixels_data()
{
    QTest::addColumn<bool>("as_user");
    QTest::addColumn<Disabled>("disabled");
    // How far one notch moves the tabs: from 84 to 79 for tab 1, or not at all while the strip or
    // its window is disabled.
    QTest::addColumn<int>("shift");
    QTest::newRow("sent to the scrolling part") << false << Disabled::Nothing << 5;
    // Through the window, so that it reaches the tab first and travels up from there.
    QTest::newRow("turned over a tab") << true << Disabled::Nothing << 5;
    QTest::newRow("strip disabled") << true << Disabled::Strip << 0;
    QTest::newRow("window disabled") << true << Disabled::Window << 0;
}

void TabBarsTest::stripWheelScrollsFivePixels()
{
    QFETCH(bool, as_user);
    QFETCH(Disabled, disabled);
    QFETCH(int, shift);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* strip = new ScrollTabBarWithMenu;
    FillStrip(strip, 6, 300);
    layout->addWidget(strip);
    window.resize(300, 32);
    ShowAndWait(&window);
    strip->UpdateTabLayout();
    // Disabled after the layout, so the tabs still overflow and a missing shift is due to the
    // disabling alone.
    if (disabled == Disabled::Strip) strip->setEnabled(false);
    if (disabled == Disabled::Window) window.setEnabled(false);
    auto* tab_bar = strip->findChild<QWidget*>(QStringLiteral("tab_bar_"));
    QAbstractButton* tab = strip->GetTab(1);
    const int before = tab->mapTo(tab_bar, QPoint(0, 0)).x();
    // The position must suit the receiver: the window's coordinates for an event sent through the
    // window, the tab's for one sent directly.
    const QPoint pos = as_user ? tab->mapTo(&window, tab->rect().center()) : tab->rect().center();
    const QPoint global = as_user ? window.mapToGlobal(pos) : tab->mapToGlobal(pos);
    QWheelEvent notch(pos, global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    if (as_user) {
        QCursor::setPos(global);
        // notify() directly, as the test library does for the mouse: sendEvent() would
        // clear the flag.
        QSpontaneKeyEvent::setSpontaneous(&notch);
        qApp->notify(window.windowHandle(), &notch);
    } else {
        // Skips the search for the widget under the pointer and checks the scrolling part's own
        // handling.
        QApplication::sendEvent(tab_bar, &notch);
    }
    // The turn is handled as it comes.
    QCOMPARE(tab->mapTo(tab_bar, QPoint(0, 0)).x(), before - shift);
}

// Margins and spacing set on the strip are passed to the frame inside, which refits at once,
// before any show: 248, then 260 with margins, then 232 with the narrower spacing.
void TabBarsTest::stripLayoutSettersReachTheTabs()
{
    ScrollTabBarWithMenu strip;
    FillStrip(&strip, 3, 400);
    auto* frame = strip.findChild<TabBarFrame*>();
    QVERIFY(frame);
    QCOMPARE(frame->width(), StripWidth(3));

    strip.SetLayoutMargins(QMargins(5, 0, 7, 0));
    QCOMPARE(frame->width(), StripWidth(3) + 5 + 7);
    strip.SetLayoutSpacing(10);
    QCOMPARE(frame->width(), 3 * kTabWidth + 2 * 10 + kTrailingSpace + 5 + 7);

    ShowAndWait(&strip);
    QAbstractButton* first = strip.GetTab(0);
    QAbstractButton* second = strip.GetTab(1);
    // The frame's width is known early, but the tabs take their places only when the layout runs,
    // so this one waits.
    QTRY_COMPARE(first->x(), 5);
    QCOMPARE(second->x() - (first->x() + first->width()), 10);
}

void TabBarsTest::tabFrameShowsPageOfCheckedTab()
{
    TabFrame frame;
    QList<QWidget*> pages;
    for (int i = 0; i < 4; ++i) {
        pages << new QWidget;
        // Tabs are added through two overloads in turn. In this one the second argument does not
        // become the tab's text, which the check of "Page 3" confirms.
        if (i % 2)
            frame.AddTab(pages.last(), QStringLiteral("unused"), QStringLiteral("Page %1").arg(i));
        else
            frame.AddTab(QStringLiteral("Page %1").arg(i), pages.last());
    }
    QCOMPARE(frame.TabCount(), 4);
    QCOMPARE(frame.GetCurrentTabId(), 0);
    auto* strip = frame.findChild<ScrollTabBarWithMenu*>(QStringLiteral("menu_tab_bar_"));
    QVERIFY(strip);
    QCOMPARE(strip->GetTab(3)->text(), QStringLiteral("Page 3"));
    ShowAndWait(&frame);
    // These are the values in force before the host sets any; the height of 40 and margin of 4 set
    // later replace them.
    QCOMPARE(strip->height(), 32);
    QCOMPARE(strip->x(), 12);

    QSignalSpy shown(&frame, &TabFrame::TabButtonClick);
    // Despite the signal's name, a change made in code emits it as well, while choosing the
    // current page again does not.
    frame.SetCurrentTab(2);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toInt(), 2);
    QCOMPARE(frame.GetCurrentTabId(), 2);
    QVERIFY(pages.at(2)->isVisible());
    frame.SetCurrentTab(2);
    QCOMPARE(shown.count(), 1);

    ClickAsUser(strip->GetTab(1));
    QCOMPARE(frame.GetCurrentTabId(), 1);
    QCOMPARE(shown.count(), 2);

    frame.SetTabHeight(40);
    frame.SetTabBarMargin(4, 0, 0, 0);
    QTRY_COMPARE(strip->height(), 40);
    QTRY_COMPARE(strip->x(), 4);

    // Resets the count and the current index but keeps the objects: the old tab buttons can still
    // be reached, and the pages stay hidden children of the content frame instead of being
    // deleted.
    frame.RemoveAllTab();
    QCOMPARE(frame.TabCount(), 0);
    QCOMPARE(frame.GetCurrentTabId(), -1);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(strip->GetTab(i));
        QVERIFY(pages.at(i)->isHidden());
        QCOMPARE(pages.at(i)->parentWidget()->objectName(), QStringLiteral("tab_content_frame_"));
    }
}

void TabBarsTest::slotDeletesTheBar_data()
{
    QTest::addColumn<BuildTabSubject>("build");
    QTest::addColumn<Input>("input");
    QTest::addColumn<Doomed>("doomed");
    // Holds the builder's address and not a built widget, so nothing is created until its row runs
    // and no two rows share a window.
    const struct {
        const char* name;
        BuildTabSubject build;
        Input input;
    } rows[] = {
        {"UxTabBar SignalCurrentTabIndexChanged, click", UxTabBarChange, Input::Click},
        {"UxTabBar SignalCurrentTabIndexChanged, space", UxTabBarChange, Input::SpaceKey},
        {"TabBarFrame SignalTabClicked, click", TabBarFrameClick, Input::Click},
        {"TabBarFrame SignalTabClicked, space", TabBarFrameClick, Input::SpaceKey},
        {"ScrollTabBarWithMenu SignalTabClicked, click", StripClick, Input::Click},
        {"ScrollTabBarWithMenu SignalTabClicked, menu choice", StripMenuChoice, Input::Click},
        {"TabFrame TabButtonClick, click", TabFrameClick, Input::Click},
        {"SwitchTabBar indexChanged, press", SwitchTabBarPress, Input::Click},
        {"TabWidget currentChanged, click", TabWidgetChange, Input::Click},
        {"TabWidget tabBarClicked, click", TabWidgetClick, Input::Click},
    };
    // Every entry yields two rows, so the ten entries make twenty runs.
    for (const auto& row : rows) {
        QTest::addRow("%s, emitter", row.name) << row.build << row.input << Doomed::Emitter;
        QTest::addRow("%s, window", row.name) << row.build << row.input << Doomed::Window;
    }
}

// A host's slot deletes the bar, or its window, from a signal that a user's click or key
// makes it emit.
void TabBarsTest::slotDeletesTheBar()
{
    QFETCH(BuildTabSubject, build);
    QFETCH(Input, input);
    QFETCH(Doomed, doomed);

    // Builds and shows the host afresh, then follows a fixed order: expose, aim, place the
    // pointer, connect the slot, act.
    TabSubject subject = build();
    QVERIFY(QTest::qWaitForWindowExposed(subject.window));
    // Watched to learn when the object is gone. For Emitter the host window outlives the act and
    // is deleted at the end.
    const QPointer<QWidget> victim = doomed == Doomed::Emitter ? subject.emitter : subject.window;
    const Aim aim = subject.aim();
    QVERIFY(aim.widget);
    // May be the menu's window and not the host's. It is guarded because deleting the strip can
    // take the menu, and with it this window, in the middle of the input.
    const QPointer<QWidget> input_window = aim.widget->window();
    const QPoint local = aim.widget->mapTo(input_window, aim.local);
    QCursor::setPos(input_window->mapToGlobal(local));
    // The hover is delivered before the slot is connected, so a signal caused by mere movement is
    // not counted.
    QTest::mouseMove(input_window->windowHandle(), local);
    // A key goes to the focused widget of the active window, so both conditions are waited for
    // before the key is sent.
    if (input == Input::SpaceKey) {
        input_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(input_window));
        aim.widget->setFocus();
        QTRY_VERIFY(aim.widget->hasFocus());
    }

    // Armed once the pointer is there: only the act deletes.
    int emissions = 0;
    QObject context;
    // The slot captures locals by reference, which holds because the input below is sent while
    // this function is still running.
    subject.connect_signal(&context, [&] {
        ++emissions;
        if (!victim) return;
        if (subject.delete_later)
            victim->deleteLater();
        else
            delete victim.data();
    });

    switch (input) {
        case Input::Click:
            // Sent to the window and not to the widget, so the press takes the normal route
            // through Qt's window-level delivery, which has to cope with the receiver vanishing.
            QTest::mousePress(input_window->windowHandle(), Qt::LeftButton, {}, local);
            // A signal sent on the press may already have deleted the window; if it survived, the
            // release still arrives though the pressed widget may be gone.
            if (input_window) QTest::mouseRelease(input_window->windowHandle(), Qt::LeftButton, {}, local);
            break;
        case Input::SpaceKey:
            // Split like the click, so the slot may delete the bar on either half of the
            // keystroke.
            QTest::keyPress(input_window->windowHandle(), Qt::Key_Space);
            if (input_window) QTest::keyRelease(input_window->windowHandle(), Qt::Key_Space);
            break;
    }

    // Waiting is needed for the deleteLater() rows, where the object goes only once the event loop
    // runs.
    QTRY_VERIFY(!victim);
    // Catches both a missing signal and one emitted a second time by the same act.
    QCOMPARE(emissions, 1);
    // Clears up after the Emitter rows. Where the window was the victim the pointer is null, and
    // deleting null does nothing.
    delete subject.window.data();
}

void TabBarsTest::stripMenuAtTheScreensEdgeLiesOnIt_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TabBarsTest::stripMenuAtTheScreensEdgeLiesOnIt()
{
    // The strip at the top-right corner of the screen, its more-button at the edge; the
    // menu opens at the cursor over it.
    QFETCH(bool, rtl);
    // Set for the whole application, so that the strip and its menu both take the direction when
    // they are created.
    QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const QRect available = AvailableGeometry();
    ScrollTabBarWithMenu strip;
    FillStrip(&strip, 12, 400);
    // QRect::right() is the last pixel inside, hence the + 1 to put the strip's right edge flush
    // with the screen's.
    strip.move(available.right() + 1 - 400, available.top());
    ShowAndWait(&strip);
    Menu* menu = ClickMoreButton(&strip).menu;
    QTRY_VERIFY(menu->isVisible());
    // Put back before the checks that follow, since each returns from the test when it fails.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // Of the 348 pixels left for twelve tabs, tabs 0 to 3 use 312, so tabs 4 to 11 should be
    // listed.
    QVERIFY(MenuTexts(menu).size() > 4);
    // The shadow may hang over the edge of the screen; the body of the menu may not.
    QVERIFY(available.contains(menu->geometry().marginsRemoved(menu->GetShadowWidths())));
    // At the cursor where it fits to the right of it (right to left the button is at
    // the strip's left end), else to the left of the cursor, not over it.
    const int cursor = QCursor::pos().x();
    // Measures from the cursor to the end of the body, leaving the right shadow out. The same
    // shadow rule has to hold here as in the containment check above.
    const bool fits = cursor + menu->width() - menu->GetShadowWidths().right() <= available.right() + 1;
    QCOMPARE(fits, rtl);
    QCOMPARE(fits ? menu->x() : menu->geometry().right() + 1, cursor);
    menu->close();
}

// A list far longer than the screen is high has to stay on the screen and still let the user wheel
// to its last row and choose it.
void TabBarsTest::stripMenuOfManyTabsReachesEveryTab()
{
    constexpr int kTabs = 500;
    const QRect available = AvailableGeometry();
    ScrollTabBarWithMenu strip;
    FillStrip(&strip, kTabs, 400);
    strip.move(available.topLeft() + QPoint(20, 20));
    ShowAndWait(&strip);
    Menu* menu = ClickMoreButton(&strip).menu;
    QTRY_VERIFY(menu->isVisible());
    const QRect body = menu->geometry().marginsRemoved(menu->GetShadowWidths());
    QVERIFY(available.contains(body));

    QList<MenuItem*> rows;
    for (MenuItem* row : menu->findChildren<MenuItem*>())
        if (!row->isHidden()) rows.append(row);
    // Four tabs fit into the 348 visible pixels, leaving 496 rows; the limit of 490 allows for a
    // few more.
    QVERIFY(rows.size() > kTabs - 10);
    // Compared in global coordinates, as the rows need not be direct children of the menu.
    auto shown = [&body](QWidget* row) {
        return body.contains(QRect(row->mapToGlobal(QPoint()), row->size()));
    };
    QVERIFY(!shown(rows.last()));
    // Limited to one notch per tab, so a menu that does not scroll ends in a failed check and not
    // in an endless loop.
    for (int notch = 0; notch < kTabs && !shown(rows.last()); ++notch) WheelAsUser(menu, -120);
    QVERIFY(shown(rows.last()));
    QSignalSpy clicked(&strip, &ScrollTabBarWithMenu::SignalTabClicked);
    ClickAsUser(rows.last());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), kTabs - 1);
    QTRY_VERIFY(!menu->isVisible());
}

// Opening the menu again with the same hidden tabs must reuse its rows, not build equal ones in
// their place.
void TabBarsTest::stripMenuKeepsItsRowsWhenNothingChanged()
{
    ScrollTabBarWithMenu strip;
    FillStrip(&strip, 8, 300);
    ShowAndWait(&strip);
    const auto [more, menu] = ClickMoreButton(&strip);
    QTRY_VERIFY(menu->isVisible());
    const QStringList listed = MenuTexts(menu);
    // Guarded pointers reveal a replaced row, which a comparison of texts alone would miss.
    QList<QPointer<MenuItem>> kept;
    for (MenuItem* row : menu->findChildren<MenuItem*>()) kept.append(row);
    menu->close();

    ClickAsUser(more);
    QTRY_VERIFY(menu->isVisible());
    // Carries out pending deleteLater() calls now; a row marked for deletion would otherwise still
    // look alive below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(MenuTexts(menu), listed);
    for (const QPointer<MenuItem>& row : kept) QVERIFY(row);
    menu->close();
}

void TabBarsTest::stripMenuClosesWithTheStrip_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("strip disabled") << "strip disabled";
    QTest::newRow("window disabled") << "window disabled";
    QTest::newRow("page hidden") << "page hidden";
}

void TabBarsTest::stripMenuClosesWithTheStrip()
{
    // The host turns to another page, or disables the strip, while its menu shows.
    QFETCH(QString, change);
    QWidget window;
    // The strip is a grandchild of the window, so the page can be hidden without touching the
    // strip or the window itself.
    auto* page = new QWidget(&window);
    auto* strip = new ScrollTabBarWithMenu(page);
    FillStrip(strip, 8, 300);
    window.resize(400, 100);
    ShowAndWait(&window);
    // Attached before the menu opens; the menu object already exists at that point, as the spy
    // needs it.
    QSignalSpy closed(strip->findChild<Menu*>(), &Menu::SignalWillClose);
    const auto [more, menu] = ClickMoreButton(strip);
    QTRY_VERIFY(menu->isVisible());
    if (change == "strip disabled") strip->setEnabled(false);
    // Disabling the window reaches the strip through Qt's inheritance of the disabled state, and
    // hiding the page reaches it in the same way.
    if (change == "window disabled") window.setEnabled(false);
    if (change == "page hidden") page->hide();
    QTRY_VERIFY(!menu->isVisible());
    // Closing must happen once, even if several events of the same change ask for it.
    QCOMPARE(closed.count(), 1);
}

// Supplies main() with a QApplication. The generated moc code is included after it because a
// Q_OBJECT class defined in a .cpp file needs it in the same file.
QTEST_MAIN(TabBarsTest)
#include "tst_tab_bars.moc"
