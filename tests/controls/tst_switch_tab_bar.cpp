/*
 * Drives a switch tab bar in a real window and checks tab sizes, the sliding highlight, presses
 * and the index signal. Expected tab rectangles are worked out here from font metrics, and the
 * highlight is looked for in the pixels of a grabbed image, so the checks rest on what the bar
 * shows. Every test gets a new window that owns its bar. The skin belongs to the whole process, so
 * it is set before the first test and restored after each one. Checks of where the highlight ends
 * retry while events run; checks of where it starts grab at once.
 */
#include <orvane/controls/tabs/switch_tab_bar.h>
#include <orvane/look/skin_manager.h>

#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;

namespace {

constexpr int kTextPixelSize = 12;
// Free space around the row of tabs on all four sides, which makes a bar without tabs 4 by 4.
constexpr int kMargin = 2;
constexpr int kFirstExtra = 43;  // a first tab is its text's width plus this
constexpr int kLaterExtra = 45;  // every later one plus this
constexpr int kHeightExtra = 11;
// Inside a tab edge, clear of the antialiased outline; outside it, clear of the next.
constexpr int kEdgeInset = 2;

// Has to be the font the bar measures its texts with, or the expected widths drift from the real
// ones.
QFont TabFont()
{
    QFont font;
    font.setPixelSize(kTextPixelSize);
    return font;
}

// The tab rectangles the texts should make, side by side.
QVector<QRect> ExpectedTabs(const QVector<QString>& texts)
{
    const QFontMetrics metrics(TabFont());
    QVector<QRect> rects;
    // Each tab starts where the one before it ends. With texts 30 pixels wide, the first tab
    // covers columns 2 to 74 (30 + 43 = 73 wide) and the second starts at 75 and is 75 wide.
    int left = kMargin;
    for (int i = 0; i < texts.size(); ++i) {
        const int width = metrics.horizontalAdvance(texts.at(i)) + (i == 0 ? kFirstExtra : kLaterExtra);
        rects.append(QRect(left, kMargin, width, metrics.height() + kHeightExtra));
        left += width;
    }
    return rects;
}

QColor Neutral(int number)
{
    // Asked for at each call, since the colour depends on the skin set at that moment.
    return QColor(SkinManager::GetInstance()->getNeutralColorString(number));
}

QImage Grab(QWidget* widget)
{
    // The grab paints the widget straight away, without a turn of the event loop. The conversion
    // keeps alpha, which the test of the empty bar reads.
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether the highlight covers `rect`: it fills both ends of its middle row and stops
// at them.
bool HighlightOn(const QImage& image, const QRect& rect, const QColor& highlight)
{
    const int y = rect.center().y();
    const auto is_highlight = [&](int x) {
        // A column outside the image counts as not highlighted, so a bar of the wrong size gives a
        // plain failure and no read beyond the pixels.
        return x >= 0 && x < image.width() && image.pixelColor(x, y) == highlight;
    };
    // For a tab on columns 2 to 74 this wants the highlight at 4 and 72 but not at 0 and 76. The
    // outer two reject a highlight that is too wide or still on its way.
    return is_highlight(rect.left() + kEdgeInset) && is_highlight(rect.right() - kEdgeInset) &&
           !is_highlight(rect.left() - kEdgeInset) && !is_highlight(rect.right() + kEdgeInset);
}

}  // namespace

// A slot ending in _data fills the table for the test it is named after, and init and cleanup run
// around each row of that table.
class SwitchTabBarTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyBarPaintsOnlyItsBackground();
    void tabGeometry_data();
    void tabGeometry();
    void highlightSlidesToTheNewTab();
    void pressSelects_data();
    void pressSelects();
    void setSwitchIndex_data();
    void setSwitchIndex();
    void secondListReplacesTheTabs();
    void slotMayDeleteTheBar();
    void skinChangeShowsAtTheNextRepaint();

private:
    SwitchTabBar* MakeBar(const QVector<QString>& texts);

    // Parent of the bars under test; resetting it deletes them.
    QScopedPointer<QWidget> window_;
};

void SwitchTabBarTest::initTestCase()
{
    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
}

void SwitchTabBarTest::init()
{
    window_.reset(new QWidget);
    window_->resize(600, 100);
    window_->show();
    // A failure here makes Qt Test pass over the test function, so no test runs against a window
    // that is not on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
}

void SwitchTabBarTest::cleanup()
{
    window_.reset();
    // The skin manager outlives the window, so a dark skin set by one test would otherwise reach
    // the next.
    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
}

SwitchTabBar* SwitchTabBarTest::MakeBar(const QVector<QString>& texts)
{
    auto* bar = new SwitchTabBar(window_.data());
    bar->updateTabStringList(texts);
    bar->show();
    return bar;
}

void SwitchTabBarTest::emptyBarPaintsOnlyItsBackground()
{
    // Built without MakeBar, so that the size hints are read before the bar has been given a list.
    auto* bar = new SwitchTabBar(window_.data());
    bar->show();
    QCOMPARE(bar->sizeHint(), QSize(4, 4));
    QCOMPARE(bar->minimumSizeHint(), QSize(4, 4));
    bar->updateTabStringList({});
    QCOMPARE(bar->size(), QSize(4, 4));

    QSignalSpy spy(bar, &SwitchTabBar::indexChanged);
    // With no tabs, even index 0 is out of range and the click lands on nothing, so neither may
    // emit.
    bar->SetSwitchIndex(0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(spy.count(), 0);

    QVERIFY(Grab(bar).pixelColor(2, 2).alpha() == 0);
    // A background from a style sheet has to be painted even when there is no tab to draw.
    bar->setStyleSheet(QStringLiteral("background-color: #123456;"));
    QCOMPARE(Grab(bar).pixelColor(2, 2), QColor(0x12, 0x34, 0x56));
}

void SwitchTabBarTest::tabGeometry_data()
{
    QTest::addColumn<QVector<QString>>("texts");

    QTest::newRow("one tab") << QVector<QString>{"Chats"};
    QTest::newRow("same texts") << QVector<QString>{"A", "A"};
    QTest::newRow("three tabs") << QVector<QString>{"Chats", "Contacts", "Files"};
}

void SwitchTabBarTest::tabGeometry()
{
    QFETCH(QVector<QString>, texts);

    SwitchTabBar* bar = MakeBar(texts);
    const QVector<QRect> tabs = ExpectedTabs(texts);
    // QRect::right() is the last column inside the rectangle, hence the + 1. A last tab ending at
    // column 74 makes a bar 77 wide.
    const QSize size(tabs.last().right() + 1 + kMargin, tabs.last().bottom() + 1 + kMargin);
    QCOMPARE(bar->size(), size);
    QCOMPARE(bar->sizeHint(), size);
    QCOMPARE(bar->minimumSizeHint(), size);
    // Minimum and maximum both equal the size, so a layout can neither stretch nor squeeze the
    // bar.
    QCOMPARE(bar->minimumSize(), size);
    QCOMPARE(bar->maximumSize(), size);
    // Just the row with equal texts compares widths: the later tab is wider by 45 - 43 = 2.
    if (texts.size() == 2 && texts.at(0) == texts.at(1)) QCOMPARE(tabs.at(1).width(), tabs.at(0).width() + 2);

    const QColor highlight = Neutral(SkinManager::ColorNumber0);
    for (int i = 0; i < tabs.size(); ++i) {
        bar->SetSwitchIndex(i);
        // Tried again until the slide has arrived; the macro runs the event loop between attempts.
        QTRY_VERIFY2(HighlightOn(Grab(bar), tabs.at(i), highlight), qPrintable(QString::number(i)));
        // The rounded corners leave the tab's own corners clear.
        QVERIFY(Grab(bar).pixelColor(tabs.at(i).topLeft()) != highlight);
    }
}

void SwitchTabBarTest::highlightSlidesToTheNewTab()
{
    SwitchTabBar* bar = MakeBar({"One", "Two", "Three"});
    const QVector<QRect> tabs = ExpectedTabs({"One", "Two", "Three"});
    const QColor highlight = Neutral(SkinManager::ColorNumber0);

    // No events are handled between this call and the next grab, so the slide is seen before its
    // first step.
    bar->SetSwitchIndex(2);
    // The slide starts where the highlight was ...
    QVERIFY(HighlightOn(Grab(bar), tabs.at(0), highlight));
    // ... and ends on the new tab.
    QTRY_VERIFY(HighlightOn(Grab(bar), tabs.at(2), highlight));
    QVERIFY(!HighlightOn(Grab(bar), tabs.at(0), highlight));
}

void SwitchTabBarTest::pressSelects_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("tab");  // -1: a point in the margin
    QTest::addColumn<int>("emitted");

    QTest::newRow("left button on another tab") << int(Qt::LeftButton) << 2 << 2;
    QTest::newRow("right button on another tab") << int(Qt::RightButton) << 1 << 1;
    // An expected -1 stands for no signal: pressing the current tab is not a change.
    QTest::newRow("current tab") << int(Qt::LeftButton) << 0 << -1;
    QTest::newRow("margin") << int(Qt::LeftButton) << -1 << -1;
}

void SwitchTabBarTest::pressSelects()
{
    QFETCH(int, button);
    QFETCH(int, tab);
    QFETCH(int, emitted);

    const QVector<QString> texts{"One", "Two", "Three"};
    SwitchTabBar* bar = MakeBar(texts);
    const QVector<QRect> tabs = ExpectedTabs(texts);
    QSignalSpy spy(bar, &SwitchTabBar::indexChanged);

    // Presses at a tab's very edges belong to it.
    const QPoint pos = tab < 0 ? QPoint(1, 1) : tabs.at(tab).bottomRight();
    // Just the press is sent before the count is checked, which ties the signal to the press and
    // not to the release.
    QTest::mousePress(bar, Qt::MouseButton(button), {}, pos);
    if (emitted < 0) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), emitted);
    QTest::mouseRelease(bar, Qt::MouseButton(button), {}, pos);
    // The opposite corner of the same tab, pressed while the slide may still run: the tab counts
    // as current from the first press on, not from the end of the slide.
    QTest::mousePress(bar, Qt::LeftButton, {}, tabs.at(tab).topLeft());
    QCOMPARE(spy.count(), 1);  // now the current tab
}

void SwitchTabBarTest::setSwitchIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("emits");

    // Unlike a press on the current tab, setting the current index from code does emit.
    QTest::newRow("current again") << 0 << true;
    QTest::newRow("another") << 2 << true;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("past the end") << 3 << false;
}

void SwitchTabBarTest::setSwitchIndex()
{
    QFETCH(int, index);
    QFETCH(bool, emits);

    SwitchTabBar* bar = MakeBar({"One", "Two", "Three"});
    QSignalSpy spy(bar, &SwitchTabBar::indexChanged);
    bar->SetSwitchIndex(index);
    QCOMPARE(spy.count(), emits ? 1 : 0);
    if (emits) QCOMPARE(spy.at(0).at(0).toInt(), index);
}

void SwitchTabBarTest::secondListReplacesTheTabs()
{
    SwitchTabBar* bar = MakeBar({"One", "Two", "Three"});
    bar->SetSwitchIndex(2);
    // Created after the switch to tab 2, so the signal of that switch is not counted.
    QSignalSpy spy(bar, &SwitchTabBar::indexChanged);

    // Mid-slide, too: the new first tab is current at once.
    const QVector<QString> texts{"Longer text", "B"};
    bar->updateTabStringList(texts);
    const QVector<QRect> tabs = ExpectedTabs(texts);
    QCOMPARE(bar->size(), QSize(tabs.last().right() + 1 + kMargin, tabs.last().bottom() + 1 + kMargin));
    // Going back to the first tab because of a new list is not announced.
    QCOMPARE(spy.count(), 0);
    const QColor highlight = Neutral(SkinManager::ColorNumber0);
    QVERIFY(HighlightOn(Grab(bar), tabs.at(0), highlight));

    QTest::mousePress(bar, Qt::LeftButton, {}, tabs.at(0).center());
    QCOMPARE(spy.count(), 0);  // already current
    QTest::mousePress(bar, Qt::LeftButton, {}, tabs.at(1).center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QTRY_VERIFY(HighlightOn(Grab(bar), tabs.at(1), highlight));
}

void SwitchTabBarTest::slotMayDeleteTheBar()
{
    QPointer<SwitchTabBar> bar = MakeBar({"One", "Two"});
    // The slot runs inside the bar's own press handling, so the bar must not touch its members
    // once it has emitted. The QPointer turns null on deletion, which is what the last check
    // reads.
    connect(bar.data(), &SwitchTabBar::indexChanged, bar.data(), [&bar] { delete bar.data(); });
    QTest::mousePress(bar.data(), Qt::LeftButton, {}, ExpectedTabs({"One", "Two"}).at(1).center());
    QVERIFY(!bar);
}

void SwitchTabBarTest::skinChangeShowsAtTheNextRepaint()
{
    SwitchTabBar* bar = MakeBar({"One", "Two"});
    const QRect first = ExpectedTabs({"One", "Two"}).at(0);
    QVERIFY(HighlightOn(Grab(bar), first, Neutral(SkinManager::ColorNumber0)));

    int paints = 0;
    // Counts paint events and returns false, so the bar still gets each event and paints as usual.
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* target) : count(target) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) ++*count;
            return false;
        }
    } counter(&paints);
    bar->installEventFilter(&counter);
    // Let the paint of the first show go by.
    QTRY_VERIFY(paints > 0);
    QCoreApplication::processEvents();
    paints = 0;

    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorDark);
    // Gives a repaint asked for by the skin change the chance to arrive; the count of 0 shows that
    // none was.
    QCoreApplication::processEvents();
    QCOMPARE(paints, 0);
    bar->removeEventFilter(&counter);

    const QColor dark_highlight = Neutral(SkinManager::ColorNumber0);
    // Rules out white, so that the match below cannot come from a white fill.
    QVERIFY(dark_highlight != QColor(Qt::white));
    QVERIFY(HighlightOn(Grab(bar), first, dark_highlight));
}

// Supplies main() with the application object widgets need. The class is declared in this source
// file, so moc's output is included after it.
QTEST_MAIN(SwitchTabBarTest)
#include "tst_switch_tab_bar.moc"
