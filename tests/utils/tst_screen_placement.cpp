#include <orvane/utils/screen_placement_p.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

using orvane::PlaceOnScreen;

// The one placement rule: kept where it fits, flipped to the other side of the anchor
// where that fits, moved inside where neither does; axis by axis.
class TestScreenPlacement : public QObject {
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void anchorOnNoScreenKeepsThePreferredPlace();
    void onlyTheBodyInsideTheShadowMustBeOnTheScreen();
};

namespace {

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

void TestScreenPlacement::rule_data()
{
    QTest::addColumn<QPoint>("preferred");
    QTest::addColumn<QPoint>("flipped");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<bool>("flippedX");
    QTest::addColumn<bool>("flippedY");
    const QRect a = Available();
    const QSize s(100, 50);
    QTest::newRow("fits") << a.topLeft() + QPoint(10, 10) << a.topLeft() << s << a.topLeft() + QPoint(10, 10)
                          << false << false;
    QTest::newRow("exactly fits at the bottom-right corner")
        << a.bottomRight() - QPoint(99, 49) << a.topLeft() << s << a.bottomRight() - QPoint(99, 49) << false
        << false;
    QTest::newRow("past the bottom: flipped above")
        << QPoint(a.left() + 10, a.bottom() - 20) << QPoint(a.left() + 10, a.bottom() - 90) << s
        << QPoint(a.left() + 10, a.bottom() - 90) << false << true;
    QTest::newRow("past the top: flipped below")
        << QPoint(a.left() + 10, a.top() - 30) << QPoint(a.left() + 10, a.top() + 20) << s
        << QPoint(a.left() + 10, a.top() + 20) << false << true;
    QTest::newRow("past the right: flipped left")
        << QPoint(a.right() - 20, a.top() + 10) << QPoint(a.right() - 150, a.top() + 10) << s
        << QPoint(a.right() - 150, a.top() + 10) << true << false;
    QTest::newRow("past the left with no other side: moved inside")
        << QPoint(a.left() - 40, a.top() + 10) << QPoint(a.left() - 40, a.top() + 10) << s
        << QPoint(a.left(), a.top() + 10) << false << false;
    QTest::newRow("neither side fits: moved inside from the preferred side")
        << QPoint(a.left() + 10, a.bottom() - 20) << QPoint(a.left() + 10, a.top() - 400)
        << QSize(100, a.height() - 10) << QPoint(a.left() + 10, a.bottom() - a.height() + 11) << false
        << false;
    QTest::newRow("larger than the screen: its top-left edge on it")
        << QPoint(a.right() - 5, a.bottom() - 5) << QPoint(a.left() - 9000, a.top() - 9000)
        << QSize(a.width() + 300, a.height() + 300) << a.topLeft() << false << false;
    QTest::newRow("both axes at the corner")
        << QPoint(a.right() - 20, a.bottom() - 20) << QPoint(a.right() - 120, a.bottom() - 70) << s
        << QPoint(a.right() - 120, a.bottom() - 70) << true << true;
}

void TestScreenPlacement::rule()
{
    QFETCH(QPoint, preferred);
    QFETCH(QPoint, flipped);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QFETCH(bool, flippedX);
    QFETCH(bool, flippedY);
    const orvane::ScreenPlacement placed = PlaceOnScreen(Available().center(), preferred, flipped, size);
    QCOMPARE(placed.pos, expected);
    QCOMPARE(placed.flipped_x, flippedX);
    QCOMPARE(placed.flipped_y, flippedY);
}

void TestScreenPlacement::anchorOnNoScreenKeepsThePreferredPlace()
{
    const QPoint far = Available().bottomRight() + QPoint(500, 500);
    const orvane::ScreenPlacement placed = PlaceOnScreen(far, far, QPoint(0, 0), QSize(100, 50));
    QCOMPARE(placed.pos, far);
    QVERIFY(!placed.flipped_x && !placed.flipped_y);
}

void TestScreenPlacement::onlyTheBodyInsideTheShadowMustBeOnTheScreen()
{
    // The body's bottom-right corner 10 px inside the screen's; the shadow around it
    // may pass the edge, the body may not.
    const QRect a = Available();
    const QMargins shadow(20, 16, 20, 24);
    const QSize size(140, 90);
    const QPoint flush = a.bottomRight() - QPoint(9, 9) + QPoint(shadow.right(), shadow.bottom()) -
                         QPoint(size.width() - 1, size.height() - 1);
    const orvane::ScreenPlacement kept = PlaceOnScreen(a.center(), flush, a.topLeft(), size, shadow);
    QCOMPARE(kept.pos, flush);
    QVERIFY(!kept.flipped_x && !kept.flipped_y);
    // Past the edge by a pixel of body: moved inside by that pixel, not by the shadow.
    const orvane::ScreenPlacement moved =
        PlaceOnScreen(a.center(), flush + QPoint(10, 10), flush + QPoint(10, 10), size, shadow);
    QCOMPARE(moved.pos, flush + QPoint(9, 9));
}

QTEST_MAIN(TestScreenPlacement)
#include "tst_screen_placement.moc"
