/*
 * Checks the geometry, painting and signals of three shadowed frame widgets through their public
 * methods. The ring is checked in two ways: a recording paint device yields the stroked outlines
 * one by one, while grabbed images give blended pixels for the arrow picture and for the overall
 * darkening. Data slots supply the rows for the slot of the same name, and the tests share no
 * state because each builds its own frames. Tests that depend on delivered show or resize events
 * wait for the window to be exposed first, while others activate the layout by hand or grab the
 * unshown widget.
 */
#include <orvane/controls/buttons/button.h>
#include <orvane/controls/text/text_browser.h>
#include <orvane/windows/frames/border_button_frame.h>
#include <orvane/windows/frames/round_shadow_frame.h>
#include <orvane/windows/frames/round_shadow_frame_with_arrow.h>

#include <QBitmap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using orvane::BorderButtonFrame;
using orvane::RoundShadowFrame;
using orvane::RoundShadowFrameArrowDir;
using orvane::RoundShadowFrameWithArrow;

// Test columns carry their values in a QVariant, so QMargins has to be a known metatype for
// addColumn and QFETCH to accept it.
Q_DECLARE_METATYPE(QMargins)

namespace {

// One outline the frame stroked: its pen's alpha and its rectangle.
struct Outline {
    // 0 to 255, as QColor::alpha() reports it.
    int alpha;
    // Bounding box of the path itself, without the pen's width and without any trace of rounded
    // corners.
    QRectF rect;
};

// A paint engine that keeps the stroked paths, so the ring can be read outline by
// outline instead of from blended pixels.
class OutlineRecorder : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating parts of the drawing, so paths arrive in
    // drawPath() as they were issued.
    OutlineRecorder() : QPaintEngine(AllFeatures) {}

    // Has to return true, otherwise QPainter treats the engine as failed and stays inactive.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // QPainter reports only what changed, so the pen is copied when its dirty flag is set and
        // kept for the paths that follow.
        if (state.state() & DirtyPen) pen_ = state.pen();
    }
    void drawPath(const QPainterPath& path) override
    {
        // Paths that are only filled come with a NoPen pen and are skipped, which keeps
        // backgrounds out of the list.
        if (pen_.style() != Qt::NoPen) outlines.append({pen_.color().alpha(), path.boundingRect()});
    }
    // Pure virtual in the base class, so it needs a body, but pixmaps are no outlines and are
    // dropped.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }

    // In painting order, which the ring test relies on when it compares by index.
    QVector<Outline> outlines;

private:
    QPen pen_;
};

// Ties the recorder to a paint device of a chosen size, so that a QPainter can be opened on it
// like on any image. It holds no pixels; the outlines are its whole result.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(const QSize& size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    // Returns a copy, so the list outlives the device.
    QVector<Outline> Outlines() const { return engine_.outlines; }

protected:
    // QPainter and QWidget::render() query these values to set up their coordinate system. A
    // device pixel ratio of 1 keeps the recorded rectangles in the widget's own coordinates.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                // Qt expects this metric as the ratio multiplied by its fixed scale, so a ratio of
                // 1 is the scale itself.
                return int(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }

private:
    QSize size_;
    // Mutable because paintEngine() is const but has to hand out a pointer through which painting
    // changes the engine.
    mutable OutlineRecorder engine_;
};

// Runs the frame's painting into a recorder and returns what it stroked, innermost outline first
// if the frame paints from the container outward. The frame need not be shown.
QVector<Outline> PaintedOutlines(RoundShadowFrame* frame)
{
    RecordingDevice device(frame->size());
    QPainter painter(&device);
    // DrawChildren is left out on purpose: the container and anything inside it would otherwise
    // add their own outlines to the ring's.
    frame->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // Painting has to be finished before the list is read and before the device goes out of scope.
    painter.end();
    return device.Outlines();
}

int AlphaAt(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).alpha();
}

}  // namespace

class TestRoundShadowFrame : public QObject {
    Q_OBJECT
private slots:
    void constructionMatchesTheFrameLayout();
    void shadowWidths_data();
    void shadowWidths();
    void ringOutlines_data();
    void ringOutlines();
    void zeroShadowWidthPaintsNothingAroundAFullContainer();
    void maskFollowsTheRadiusAtTheNextResize();
    void moveToCenter();
    void moveToCenterOfAWidgetPlacesAChildFrameInItsParent();
    void showToCenter();
    void closeSignalsButHideDoesNot();
    void deletingTheFrameFromTheCloseSignalIsClean();

    void arrowFrameHoldsTheTextBrowser();
    void arrowFrameDocRectCapsTheTextBrowser();
    void arrowFrameNub_data();
    void arrowFrameNub();
    void arrowFrameUnknownDirectionPaintsOnlyTheRing();

    void borderButtonFrameForm();
};

// Pins the structure other code can rely on: the container is the grid's single item and a direct
// child of the frame. It also fixes the defaults, 10 on each side and a radius of 4.
void TestRoundShadowFrame::constructionMatchesTheFrameLayout()
{
    RoundShadowFrame frame;
    QCOMPARE(frame.GetContainer()->objectName(), QStringLiteral("container_"));
    QCOMPARE(frame.GetContainer()->parentWidget(), &frame);
    auto* grid = qobject_cast<QGridLayout*>(frame.layout());
    QVERIFY(grid);
    QCOMPARE(grid->count(), 1);
    QCOMPARE(grid->itemAt(0)->widget(), frame.GetContainer());
    QCOMPARE(frame.GetShadowWidths(), QMargins(10, 10, 10, 10));
    QCOMPARE(frame.GetShadowWidth(), 10);
    QCOMPARE(frame.GetRadius(), 4);
    QVERIFY(frame.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(frame.testAttribute(Qt::WA_TranslucentBackground));

    // A frame with a parent stays a child widget.
    QWidget parent;
    RoundShadowFrame child(&parent);
    QVERIFY(!child.isWindow());
}

// The single width is the largest of the four sides, whichever side that is: 3, 7, 2, 5 gives 7.
void TestRoundShadowFrame::shadowWidths_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("width");
    QTest::newRow("one side") << QMargins(8, 0, 0, 0) << 8;
    QTest::newRow("largest wins") << QMargins(3, 7, 2, 5) << 7;
    QTest::newRow("bottom") << QMargins(1, 2, 3, 4) << 4;
}

void TestRoundShadowFrame::shadowWidths()
{
    QFETCH(QMargins, margins);
    QFETCH(int, width);
    RoundShadowFrame frame;
    frame.SetShadowWidths(margins);
    QCOMPARE(frame.GetShadowWidths(), margins);
    QCOMPARE(frame.GetShadowWidth(), width);

    // Setting one width replaces all four sides, so nothing of the uneven margins may remain.
    frame.SetShadowWidth(6);
    QCOMPARE(frame.GetShadowWidths(), QMargins(6, 6, 6, 6));
    QCOMPARE(frame.GetShadowWidth(), 6);
}

// There is one outline per pixel of width, with alphas listed from the container outward. The fade
// depends on the width rather than being one table cut short: the second outline has 14 at width
// 10 but 13 at width 8.
void TestRoundShadowFrame::ringOutlines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QVector<int>>("alphas");
    QTest::newRow("default 10") << 10 << QVector<int>{21, 14, 11, 9, 7, 6, 4, 3, 2, 1};
    QTest::newRow("8") << 8 << QVector<int>{21, 13, 10, 8, 6, 4, 2, 1};
    QTest::newRow("1") << 1 << QVector<int>{21};
}

void TestRoundShadowFrame::ringOutlines()
{
    QFETCH(int, width);
    QFETCH(QVector<int>, alphas);
    RoundShadowFrame frame;
    // The row for 10 leaves the frame untouched, so it covers the width set by the constructor
    // instead of the setter.
    if (width != 10) frame.SetShadowWidth(width);
    frame.resize(120, 80);

    // Sizes are compared before the loop, because a mismatch ends the test there and the indexing
    // below cannot run past either list.
    const QVector<Outline> outlines = PaintedOutlines(&frame);
    QCOMPARE(outlines.size(), alphas.size());
    for (int i = 0; i < outlines.size(); ++i) {
        QCOMPARE(outlines[i].alpha, alphas[i]);
        // From the container's edge outward, one pixel apart.
        const QRectF expected(width - i, width - i, 120 + 2 * (i - width), 80 + 2 * (i - width));
        // At width 10 the first rectangle is (10, 10, 100, 60), the container's own area in a 120
        // x 80 frame. The last, with i = 9, is (1, 1, 118, 78).
        QCOMPARE(outlines[i].rect, expected);
    }
}

// A width of 0 must give the whole frame to the container and stroke nothing. The second half is
// the counter-check that a default frame does paint a ring.
void TestRoundShadowFrame::zeroShadowWidthPaintsNothingAroundAFullContainer()
{
    RoundShadowFrame frame;
    frame.SetShadowWidth(0);
    frame.resize(60, 40);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(frame.GetContainer()->geometry(), frame.rect());
    QVERIFY(PaintedOutlines(&frame).isEmpty());

    // The default ring darkens towards the container.
    RoundShadowFrame ringed;
    ringed.resize(60, 40);
    // Row 20 is half way down, clear of the corners. The container starts at column 10, so column
    // 9 is the ring's innermost pixel and column 2 lies far out.
    const QImage image = ringed.grab().toImage();
    QVERIFY(AlphaAt(image, 2, 20) > 0);
    QVERIFY(AlphaAt(image, 9, 20) > AlphaAt(image, 2, 20));
}

// The container is clipped by a mask with rounded corners that is rebuilt on resize, not when the
// radius changes. Code that sets a radius on a frame already laid out sees the old corners until
// the size changes.
void TestRoundShadowFrame::maskFollowsTheRadiusAtTheNextResize()
{
    RoundShadowFrame frame;
    frame.resize(100, 80);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QFrame* container = frame.GetContainer();
    // 100 x 80 less a ring of 10 on both sides, so the last pixel of the container is (79, 59).
    QCOMPARE(container->size(), QSize(80, 60));
    QRegion mask = container->mask();
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(79, 59)));
    QVERIFY(mask.contains(QPoint(40, 0)));
    QVERIFY(mask.contains(QPoint(40, 30)));

    frame.SetRadius(0);
    QCOMPARE(frame.GetRadius(), 0);
    // The getter already reports 0, yet the mask still cuts the corner.
    QVERIFY(!container->mask().contains(QPoint(0, 0)));

    frame.resize(110, 80);
    // The new size reaches the container through events, hence the retrying check. Its width is
    // now 90, which moves the last pixel to (89, 59).
    QTRY_VERIFY(container->mask().contains(QPoint(0, 0)));
    QVERIFY(container->mask().contains(QPoint(89, 59)));
}

// Covers both forms of the call on a top-level frame. A null widget is accepted and leaves the
// position alone.
void TestRoundShadowFrame::moveToCenter()
{
    RoundShadowFrame frame;
    frame.resize(200, 100);
    frame.move(33, 44);
    frame.MoveToCenter(static_cast<QWidget*>(nullptr));
    QCOMPARE(frame.pos(), QPoint(33, 44));

    // The rectangle's position is the target, whatever its size.
    frame.MoveToCenter(QRect(100, 100, 0, 0));
    // The frame's own half size is taken off the rectangle's top left: 100 - 200 / 2 = 0 and 100 -
    // 100 / 2 = 50.
    QCOMPARE(frame.pos(), QPoint(0, 50));
    frame.MoveToCenter(QRect(100, 100, 300, 300));
    QCOMPARE(frame.pos(), QPoint(0, 50));

    QWidget reference;
    reference.setGeometry(300, 200, 101, 51);
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    // For an odd size such as 101 x 51 the centre pixel is exact, here (50, 25), so no rounding
    // blurs the comparison.
    const QPoint centre = reference.mapToGlobal(reference.rect().center());
    frame.MoveToCenter(&reference);
    QCOMPARE(frame.pos(), centre - QPoint(100, 50));
}

// A child's position counts from its parent, so the global centre of the target has to be mapped
// back into the parent before the move. The window sits away from the screen's origin, which makes
// a missing conversion show up as a wrong position.
void TestRoundShadowFrame::moveToCenterOfAWidgetPlacesAChildFrameInItsParent()
{
    QWidget window;
    window.setGeometry(200, 150, 400, 300);
    auto* target = new QWidget(&window);
    target->setGeometry(250, 180, 60, 40);
    auto* frame = new RoundShadowFrame(&window);
    frame->resize(100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    frame->MoveToCenter(target);
    // Both centres are compared in global coordinates, independent of how the two widgets are
    // nested.
    const QPoint frame_centre = frame->mapToGlobal(QPoint(frame->width() / 2, frame->height() / 2));
    QCOMPARE(frame_centre, target->mapToGlobal(target->rect().center()));
}

// Showing combines the centring with show(), and takes either a widget or a rectangle.
void TestRoundShadowFrame::showToCenter()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto* inner = new QWidget(&window);
    // Placed in a corner of the window, so centring on this widget itself would give a clearly
    // different position.
    inner->setGeometry(10, 10, 20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Centred on the top-level ancestor, not on the widget given.
    RoundShadowFrame frame;
    frame.resize(100, 60);
    frame.ShowToCenter(inner);
    QVERIFY(frame.isVisible());
    QCOMPARE(frame.pos(), window.mapToGlobal(window.rect().center()) - QPoint(50, 30));

    // Its own top level: it stays where it was.
    frame.move(40, 50);
    frame.ShowToCenter(static_cast<QWidget*>(nullptr));
    QCOMPARE(frame.pos(), QPoint(40, 50));

    RoundShadowFrame other;
    other.resize(200, 100);
    other.ShowToCenter(QRect(300, 300, 10, 10));
    QVERIFY(other.isVisible());
    // 300 - 200 / 2 and 300 - 100 / 2; the 10 x 10 size of the rectangle plays no part.
    QCOMPARE(other.pos(), QPoint(200, 250));
}

// Listeners may take the signal as the end of the window, so it must come once from close() and
// not at all from hide().
void TestRoundShadowFrame::closeSignalsButHideDoesNot()
{
    RoundShadowFrame frame;
    QSignalSpy will_close(&frame, &RoundShadowFrame::SignalWillClose);
    frame.show();
    frame.hide();
    QCOMPARE(will_close.count(), 0);
    frame.show();
    QVERIFY(frame.close());
    QCOMPARE(will_close.count(), 1);
    QVERIFY(!frame.isVisible());
}

// A listener may delete the frame while it is still inside close(), so the closing code must not
// touch its members after the signal. The frame lives on the heap for that reason, and the
// QPointer turns null as soon as it is destroyed.
void TestRoundShadowFrame::deletingTheFrameFromTheCloseSignalIsClean()
{
    QPointer<RoundShadowFrame> frame = new RoundShadowFrame;
    frame->show();
    connect(frame.data(), &RoundShadowFrame::SignalWillClose, frame.data(),
            [&frame] { delete frame.data(); });
    frame->close();
    // Checked without running the event loop, so the deletion has to have happened during close()
    // itself.
    QVERIFY(frame.isNull());
}

void TestRoundShadowFrame::arrowFrameHoldsTheTextBrowser()
{
    RoundShadowFrameWithArrow frame;
    QCOMPARE(frame.objectName(), QStringLiteral("RoundShadowFrameWithArrow"));
    orvane::TextBrowser* browser = frame.GetTextBrowser();
    QVERIFY(browser);
    QCOMPARE(browser->objectName(), QStringLiteral("tooltip_textbrowser_"));
    QCOMPARE(browser->alignment(), Qt::AlignHCenter);
    // With this constraint the frame takes its size from the text browser and cannot be resized
    // freely.
    QCOMPARE(frame.layout()->sizeConstraint(), QLayout::SetFixedSize);

    QWidget* container = browser->parentWidget();
    QCOMPARE(container->objectName(), QStringLiteral("container_"));
    auto* column = qobject_cast<QVBoxLayout*>(container->layout());
    QVERIFY(column);
    QCOMPARE(column->contentsMargins(), QMargins(12, 8, 12, 8));
    QCOMPARE(column->spacing(), 0);
    QCOMPARE(column->indexOf(browser), 0);
}

// The document size is truncated, not rounded: 120.9 x 40.6 caps the browser at 120 x 40 and not
// at 121 x 41. It is a maximum only.
void TestRoundShadowFrame::arrowFrameDocRectCapsTheTextBrowser()
{
    RoundShadowFrameWithArrow frame;
    frame.DocRect(QSizeF(120.9, 40.6));
    QCOMPARE(frame.GetTextBrowser()->maximumSize(), QSize(120, 40));
}

// Each row names a direction by number, the top left corner of the arrow picture and two probe
// points relative to it. For left centre the probes are (5, 40), which must be black, and (8, 40),
// which must be nearly clear. Opposite directions swap the two probes, since their picture is
// mirrored.
void TestRoundShadowFrame::arrowFrameNub_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QPoint>("filled");  // in the half of the picture that points away
    QTest::addColumn<QPoint>("empty");   // in the other half

    // On a 200 x 80 frame with a ring 10 wide.
    const QPoint left_nub_filled(1, 8), left_nub_empty(4, 8);
    const QPoint up_nub_filled(8, 1), up_nub_empty(8, 4);
    QTest::newRow("left centre") << 0 << QPoint(4, 32) << left_nub_filled << left_nub_empty;
    QTest::newRow("left top") << 1 << QPoint(4, 22) << left_nub_filled << left_nub_empty;
    QTest::newRow("left bottom") << 2 << QPoint(4, 42) << left_nub_filled << left_nub_empty;
    QTest::newRow("right centre") << 3 << QPoint(190, 32) << left_nub_empty << left_nub_filled;
    QTest::newRow("right top") << 4 << QPoint(190, 22) << left_nub_empty << left_nub_filled;
    QTest::newRow("right bottom") << 5 << QPoint(190, 42) << left_nub_empty << left_nub_filled;
    QTest::newRow("up centre") << 6 << QPoint(92, 4) << up_nub_filled << up_nub_empty;
    QTest::newRow("up left") << 7 << QPoint(22, 4) << up_nub_filled << up_nub_empty;
    QTest::newRow("up right") << 8 << QPoint(162, 4) << up_nub_filled << up_nub_empty;
    QTest::newRow("down centre") << 9 << QPoint(92, 70) << up_nub_empty << up_nub_filled;
    QTest::newRow("down left") << 10 << QPoint(22, 70) << up_nub_empty << up_nub_filled;
    QTest::newRow("down right") << 11 << QPoint(162, 70) << up_nub_empty << up_nub_filled;
}

void TestRoundShadowFrame::arrowFrameNub()
{
    QFETCH(int, dir);
    QFETCH(QPoint, corner);
    QFETCH(QPoint, filled);
    QFETCH(QPoint, empty);

    RoundShadowFrameWithArrow frame;
    // 156 x 44 plus the column's margins of 12 and 8 per side gives 180 x 60, and the ring of 10
    // makes it 200 x 80. The probe points hold for this size alone.
    frame.GetTextBrowser()->setFixedSize(156, 44);
    frame.SetArrowDir(RoundShadowFrameArrowDir(dir));
    // Applies the fixed size at once, without showing the frame.
    frame.layout()->activate();
    QCOMPARE(frame.size(), QSize(200, 80));

    const QImage image = frame.grab().toImage();
    const QColor nub = image.pixelColor(corner + filled);
    QCOMPARE(nub.alpha(), 255);
    QCOMPARE(nub.rgb(), QColor(Qt::black).rgb());
    // The ring may shine through beside the arrow, so the limit is a low alpha and not 0.
    QVERIFY2(AlphaAt(image, (corner + empty).x(), (corner + empty).y()) < 64, "the picture is the wrong way");
}

void TestRoundShadowFrame::arrowFrameUnknownDirectionPaintsOnlyTheRing()
{
    RoundShadowFrameWithArrow frame;
    frame.GetTextBrowser()->setFixedSize(156, 44);
    // 12 is one past the last direction in the rows above, so no picture may be chosen for it.
    frame.SetArrowDir(RoundShadowFrameArrowDir(12));
    frame.layout()->activate();
    const QImage image = frame.grab().toImage();
    // The container's area is left out of the scan because only the surroundings matter. An arrow
    // would push the maximum to 255, while the ring alone stays under 64 but above 0.
    const QRect body(10, 10, 180, 60);
    int darkest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!body.contains(x, y)) darkest = qMax(darkest, AlphaAt(image, x, y));
    QVERIFY(darkest > 0);
    QVERIFY(darkest < 64);
}

// Checks the ready-made form: one button in a row layout without margins or spacing, and a shadow
// on the left side only.
void TestRoundShadowFrame::borderButtonFrameForm()
{
    BorderButtonFrame frame;
    QCOMPARE(frame.GetContainer()->objectName(), QStringLiteral("container_"));
    QCOMPARE(frame.GetContainer()->size(), QSize(34, 22));
    QCOMPARE(frame.GetShadowWidths(), QMargins(8, 0, 0, 0));
    QCOMPARE(frame.GetShadowWidth(), 8);

    orvane::Button* button = frame.GetButton();
    QVERIFY(button);
    QCOMPARE(button->objectName(), QStringLiteral("btn_"));
    QCOMPARE(button->text(), QString());
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(button->minimumSize(), QSize(0, 0));
    QCOMPARE(button->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    auto* row = qobject_cast<QHBoxLayout*>(frame.GetContainer()->layout());
    QVERIFY(row);
    QCOMPARE(row->objectName(), QStringLiteral("layout_"));
    QCOMPARE(row->spacing(), 0);
    QCOMPARE(row->contentsMargins(), QMargins());
    QCOMPARE(row->indexOf(button), 0);

    // The border margins are the shadow widths under another name, so the single width follows as
    // their maximum, 4.
    frame.SetBorderMargin(QMargins(2, 3, 4, 1));
    QCOMPARE(frame.GetShadowWidths(), QMargins(2, 3, 4, 1));
    QCOMPARE(frame.GetShadowWidth(), 4);

    // The button fills the container.
    frame.resize(60, 30);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The button's geometry is relative to the container, hence the comparison with rect() and not
    // with geometry().
    QCOMPARE(button->geometry(), frame.GetContainer()->rect());
}

// Supplies main() with a QApplication. The moc file follows because the Q_OBJECT class is defined
// in this source file.
QTEST_MAIN(TestRoundShadowFrame)
#include "tst_round_shadow_frame.moc"
