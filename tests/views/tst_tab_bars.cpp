#include "support/click_as_user.h"
#include "windows/menu_fixtures.h"

#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/views/tabs/scroll_tab_bar_with_menu.h>
#include <orvane/views/tabs/tab_bar_frame.h>
#include <orvane/views/tabs/tab_frame.h>
#include <orvane/views/tabs/ux_tab_bar.h>
#include <orvane/windows/frames/border_button_frame.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <functional>

using namespace orvane;

namespace {

constexpr int kTabWidth = 60;
constexpr int kTabSpacing = 24;
constexpr int kTrailingSpace = 20;
constexpr int kSlotWidth = 52;
constexpr int kScrollMargin = 20;

void ShowAndWait(QWidget* widget)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
}

QFont PixelFont(int pixel_size)
{
    QFont font;
    font.setPixelSize(pixel_size);
    return font;
}

// A strip of tabs of equal, known width, `strip_width` wide.
void FillStrip(ScrollTabBarWithMenu* strip, int tabs, int strip_width)
{
    for (int i = 0; i < tabs; ++i) {
        strip->AddTab(QStringLiteral("Tab %1").arg(i));
        strip->GetTab(i)->setFixedWidth(kTabWidth);
    }
    strip->SetLayoutSpacing(kTabSpacing);  // refits the tabs to their new widths
    strip->resize(strip_width, 32);
}

int StripWidth(int tabs)
{
    return tabs * kTabWidth + (tabs - 1) * kTabSpacing + kTrailingSpace;
}

QStringList MenuTexts(Menu* menu)
{
    QStringList texts;
    for (MenuItem* item : menu->findChildren<MenuItem*>()) {
        if (item->isHidden()) continue;
        texts << item->findChild<QLabel*>(QStringLiteral("text_label_"))->text();
    }
    return texts;
}

}  // namespace

class TabBarsTest : public QObject {
    Q_OBJECT
private slots:
    void uxTabBarChecksFirstTabSilently();
    void uxTabBarLineFollowsClickedTab();
    void uxTabBarLineTakesNewWidthAtOnce();
    void tabBarFrameFitsItsTabs();
    void tabBarFrameLineSitsBelowTab();
    void stripOverflowLayout_data();
    void stripOverflowLayout();
    void narrowedWindowNarrowsTheStrip_data();
    void narrowedWindowNarrowsTheStrip();
    void stripMenuListsHiddenTabs();
    void stripWheelScrollsFivePixels_data();
    void stripWheelScrollsFivePixels();
    void stripLayoutSettersReachTheTabs();
    void tabFrameShowsPageOfCheckedTab();
    void stripMenuAtTheScreensEdgeLiesOnIt_data();
    void stripMenuAtTheScreensEdgeLiesOnIt();
    void stripMenuOfManyTabsReachesEveryTab();
    void stripMenuKeepsItsRowsWhenNothingChanged();
};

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
    QCOMPARE(line->parentWidget()->objectName(), QStringLiteral("line_container_"));
    const auto expected = [&](QWidget* tab) {
        return QRect(tab->mapTo(&bar, QPoint(0, 0)).x(), 0, tab->width(), 3);
    };
    QTRY_COMPARE(line->geometry(), expected(tabs.at(0)));

    QSignalSpy changed(&bar, &UxTabBar::SignalCurrentTabIndexChanged);
    ClickAsUser(tabs.at(0));  // already checked
    QCOMPARE(changed.count(), 0);

    ClickAsUser(tabs.at(2));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    auto* animation = line->findChild<QPropertyAnimation*>();
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 100);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutQuad);
    QCOMPARE(animation->endValue().toRect(), expected(tabs.at(2)));
    QTRY_COMPARE(line->geometry(), expected(tabs.at(2)));
}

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
    QTRY_VERIFY(tab->width() > old_width);
    QTRY_COMPARE(line->width(), tab->width());
    QCOMPARE(line->findChild<QPropertyAnimation*>()->state(), QAbstractAnimation::Stopped);
}

void TabBarsTest::tabBarFrameFitsItsTabs()
{
    TabBarFrame frame;
    QSignalSpy clicked(&frame, &TabBarFrame::SignalTabClicked);
    const int widths[] = {40, 60, 50};
    for (int i = 0; i < 3; ++i) {
        frame.AddTab(QStringLiteral("Tab %1").arg(i));
        frame.GetTab(i)->setFixedWidth(widths[i]);
    }
    frame.SetLayoutSpacing(kTabSpacing);
    QCOMPARE(frame.width(), 40 + 60 + 50 + 2 * 24 + 20);
    QCOMPARE(frame.minimumWidth(), frame.maximumWidth());
    // Each tab added fits the frame again.
    frame.AddTab(QStringLiteral("Tab 3"));
    QCOMPARE(frame.width(), 218 + kTabSpacing + frame.GetTab(3)->sizeHint().width());

    QCOMPARE(frame.GetCurrentTabIndex(), 0);
    frame.SetCurrentTab(7);
    QCOMPARE(frame.GetCurrentTabIndex(), 0);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(frame.ButtonId(frame.GetTab(2)), 2);
    QCOMPARE(frame.ButtonId(nullptr), -1);
    QCOMPARE(frame.GetTab(4), nullptr);
    QCOMPARE(frame.GetButtons().size(), 4);

    ShowAndWait(&frame);
    QSignalSpy resized(&frame, &TabBarFrame::sgnContentResize);
    frame.setFixedWidth(300);
    QCOMPARE(resized.count(), 1);
}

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
    QTRY_COMPARE(line->geometry(), expected(frame.GetTab(1)));
    ClickAsUser(frame.GetTab(1));
    QCOMPARE(clicked.count(), 1);
}

void TabBarsTest::stripOverflowLayout_data()
{
    QTest::addColumn<int>("excess");  // how much wider the tabs are than the strip
    QTest::addColumn<bool>("overflow");
    QTest::newRow("fits") << -30 << false;
    QTest::newRow("exactly") << 0 << false;
    QTest::newRow("10 px too wide") << 10 << true;
}

void TabBarsTest::stripOverflowLayout()
{
    QFETCH(int, excess);
    QFETCH(bool, overflow);
    ScrollTabBarWithMenu strip;
    FillStrip(&strip, 4, StripWidth(4) - excess);
    ShowAndWait(&strip);
    strip.UpdateTabLayout();

    auto* slot = strip.findChild<QWidget*>(QStringLiteral("wgt_space_"));
    auto* tab_bar = strip.findChild<QWidget*>(QStringLiteral("tab_bar_"));
    auto* more = strip.findChild<BorderButtonFrame*>();
    QVERIFY(slot && tab_bar && more);
    QCOMPARE(slot->isVisible(), overflow);
    QCOMPARE(more->isVisible(), overflow);
    QTRY_COMPARE(tab_bar->width(), strip.width() - (overflow ? kSlotWidth : 0));
    if (overflow) {
        QCOMPARE(slot->width(), kSlotWidth);
        QCOMPARE(more->pos(), slot->pos() - QPoint(8, 2));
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
    const int inset = in_tab_frame ? 12 : 0;  // the tab frame's left margin

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollTabBarWithMenu* strip = nullptr;
    std::function<void()> update_tab_layout;
    if (in_tab_frame) {
        auto* frame = new TabFrame;
        for (int i = 0; i < kTabs; ++i)
            frame->AddTab(new QWidget, QString(), QStringLiteral("Tab %1").arg(i));
        strip = frame->findChild<ScrollTabBarWithMenu*>(QStringLiteral("menu_tab_bar_"));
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
    strip->SetLayoutSpacing(kTabSpacing);
    auto* tab_bar = strip->findChild<QWidget*>(QStringLiteral("tab_bar_"));
    auto* more = strip->findChild<BorderButtonFrame*>();
    QVERIFY(tab_bar && more);

    const auto resize_to = [&](int width) {
        window.resize(width, window.height());
        QTRY_COMPARE(window.width(), width);
        QTRY_COMPARE(strip->width(), width - inset);
        update_tab_layout();
    };
    window.resize(kWide, 200);
    ShowAndWait(&window);
    resize_to(kWide);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!more->isVisible());
    QTRY_COMPARE(tab_bar->width(), kWide - inset);

    resize_to(kNarrow);
    if (QTest::currentTestFailed()) return;
    QVERIFY(more->isVisible());
    QTRY_COMPARE(tab_bar->width(), kNarrow - inset - kSlotWidth);

    resize_to(kWide);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!more->isVisible());
    QTRY_COMPARE(tab_bar->width(), kWide - inset);
    // The window's own minimum is no earlier size either.
    QVERIFY(window.minimumSizeHint().width() < kNarrow);
}

void TabBarsTest::stripMenuListsHiddenTabs()
{
    // Six tabs in a strip 388 px wide once the slot is taken: tab 4 (336 .. 396) is cut
    // off at the right edge, tab 5 lies beyond it.
    ScrollTabBarWithMenu strip;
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
    QCOMPARE(clicked.at(0).at(0).toInt(), 5);
    QCOMPARE(strip.GetCurrentTabIndex(), 5);
    QTRY_VERIFY(!menu->isVisible());
    QAbstractButton* tab = strip.GetTab(5);
    // In view, with the margin to spare (give or take the scroll area's rounding).
    QTRY_VERIFY(tab->mapTo(tab_bar, QPoint(tab->width(), 0)).x() <= tab_bar->width() - kScrollMargin);
    QVERIFY(tab->mapTo(tab_bar, QPoint(tab->width(), 0)).x() >= tab_bar->width() - kScrollMargin - 2);

    // Now tab 1 (84 .. 144, scrolled by about 112) is half out at the left edge.
    ClickAsUser(more);
    QTRY_VERIFY(menu->isVisible());
    QTRY_COMPARE(MenuTexts(menu), QStringList({QStringLiteral("Tab 0"), QStringLiteral("Tab 1")}));
    menu->close();
}

void TabBarsTest::stripWheelScrollsFivePixels_data()
{
    QTest::addColumn<bool>("as_user");
    QTest::newRow("sent to the scrolling part") << false;
    // Through the window, so that it reaches the tab first and travels up from there.
    QTest::newRow("turned over a tab") << true;
}

void TabBarsTest::stripWheelScrollsFivePixels()
{
    QFETCH(bool, as_user);
    ScrollTabBarWithMenu strip;
    FillStrip(&strip, 6, 300);
    ShowAndWait(&strip);
    strip.UpdateTabLayout();
    auto* tab_bar = strip.findChild<QWidget*>(QStringLiteral("tab_bar_"));
    QAbstractButton* tab = strip.GetTab(1);
    const int before = tab->mapTo(tab_bar, QPoint(0, 0)).x();
    const QPoint pos = as_user ? tab->mapTo(&strip, tab->rect().center()) : tab->rect().center();
    const QPoint global = as_user ? strip.mapToGlobal(pos) : tab->mapToGlobal(pos);
    QWheelEvent notch(pos, global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    if (as_user) {
        QCursor::setPos(global);
        // notify() directly, as the test library does for the mouse: sendEvent() would
        // clear the flag.
        QSpontaneKeyEvent::setSpontaneous(&notch);
        qApp->notify(strip.windowHandle(), &notch);
    } else {
        QApplication::sendEvent(tab_bar, &notch);
    }
    QTRY_COMPARE(tab->mapTo(tab_bar, QPoint(0, 0)).x(), before - 5);
}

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
    QTRY_COMPARE(first->x(), 5);
    QCOMPARE(second->x() - (first->x() + first->width()), 10);
}

void TabBarsTest::tabFrameShowsPageOfCheckedTab()
{
    TabFrame frame;
    QList<QWidget*> pages;
    for (int i = 0; i < 4; ++i) {
        pages << new QWidget;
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
    QCOMPARE(strip->height(), 32);
    QCOMPARE(strip->x(), 12);

    QSignalSpy shown(&frame, &TabFrame::TabButtonClick);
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

    frame.RemoveAllTab();
    QCOMPARE(frame.TabCount(), 0);
    QCOMPARE(frame.GetCurrentTabId(), -1);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(strip->GetTab(i));
        QVERIFY(pages.at(i)->isHidden());
        QCOMPARE(pages.at(i)->parentWidget()->objectName(), QStringLiteral("tab_content_frame_"));
    }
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
    QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const QRect available = AvailableGeometry();
    ScrollTabBarWithMenu strip;
    FillStrip(&strip, 12, 400);
    strip.move(available.right() + 1 - 400, available.top());
    ShowAndWait(&strip);
    strip.UpdateTabLayout();
    auto* more = strip.findChild<QAbstractButton*>(QStringLiteral("btn_"));
    auto* menu = strip.findChild<Menu*>();
    ClickAsUser(more);
    QTRY_VERIFY(menu->isVisible());
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(MenuTexts(menu).size() > 4);
    QVERIFY(available.contains(menu->geometry().marginsRemoved(menu->GetShadowWidths())));
    // At the cursor where it fits to the right of it (right to left the button is at
    // the strip's left end), else to the left of the cursor, not over it.
    const int cursor = QCursor::pos().x();
    const bool fits = cursor + menu->width() - menu->GetShadowWidths().right() <= available.right() + 1;
    QCOMPARE(fits, rtl);
    QCOMPARE(fits ? menu->x() : menu->geometry().right() + 1, cursor);
    menu->close();
}

void TabBarsTest::stripMenuOfManyTabsReachesEveryTab()
{
    constexpr int kTabs = 500;
    const QRect available = AvailableGeometry();
    ScrollTabBarWithMenu strip;
    FillStrip(&strip, kTabs, 400);
    strip.move(available.topLeft() + QPoint(20, 20));
    ShowAndWait(&strip);
    strip.UpdateTabLayout();
    auto* more = strip.findChild<QAbstractButton*>(QStringLiteral("btn_"));
    auto* menu = strip.findChild<Menu*>();
    ClickAsUser(more);
    QTRY_VERIFY(menu->isVisible());
    const QRect body = menu->geometry().marginsRemoved(menu->GetShadowWidths());
    QVERIFY(available.contains(body));

    QList<MenuItem*> rows;
    for (MenuItem* row : menu->findChildren<MenuItem*>())
        if (!row->isHidden()) rows.append(row);
    QVERIFY(rows.size() > kTabs - 10);
    auto shown = [&body](QWidget* row) {
        return body.contains(QRect(row->mapToGlobal(QPoint()), row->size()));
    };
    QVERIFY(!shown(rows.last()));
    for (int notch = 0; notch < kTabs && !shown(rows.last()); ++notch) WheelAsUser(menu, -120);
    QVERIFY(shown(rows.last()));
    QSignalSpy clicked(&strip, &ScrollTabBarWithMenu::SignalTabClicked);
    ClickAsUser(rows.last());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), kTabs - 1);
    QTRY_VERIFY(!menu->isVisible());
}

void TabBarsTest::stripMenuKeepsItsRowsWhenNothingChanged()
{
    ScrollTabBarWithMenu strip;
    FillStrip(&strip, 8, 300);
    ShowAndWait(&strip);
    strip.UpdateTabLayout();
    auto* more = strip.findChild<QAbstractButton*>(QStringLiteral("btn_"));
    auto* menu = strip.findChild<Menu*>();
    ClickAsUser(more);
    QTRY_VERIFY(menu->isVisible());
    const QStringList listed = MenuTexts(menu);
    QList<QPointer<MenuItem>> kept;
    for (MenuItem* row : menu->findChildren<MenuItem*>()) kept.append(row);
    menu->close();

    ClickAsUser(more);
    QTRY_VERIFY(menu->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(MenuTexts(menu), listed);
    for (const QPointer<MenuItem>& row : kept) QVERIFY(row);
    menu->close();
}

QTEST_MAIN(TabBarsTest)
#include "tst_tab_bars.moc"
