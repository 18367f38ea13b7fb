/*
 * Checks a shadow border object, the frame that carries one, and two window style helpers. The
 * main pixel test rebuilds the shadow from a small model of bands, a core and corner discs, blends
 * them in painting order and compares the alpha of each pixel with the rendered image. Other tests
 * probe single pixels or follow the margins from the border into the frame's layout. Lifetime
 * tests destroy either side of the pair and check that the other lets go of it.
 */
#include <orvane/platform/window_style.h>
#include <orvane/windows/frames/ux_shadow_border.h>
#include <orvane/windows/frames/ux_shadow_frame.h>

#include <QGridLayout>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <cmath>
#include <new>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

using orvane::UxShadowBorder;
using orvane::UxShadowFrame;

// Lets QMargins travel through the QVariant behind addColumn and QFETCH.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Black at 40 % opacity; 102 is the full tone from which the fainter ones are derived.
const QColor kDefaultColor(0, 0, 0, 102);
// Gradients are drawn from a colour table, so a pixel may be off by a step or two.
constexpr int kAlphaTolerance = 2;

// Renders a widget and its shadow into a transparent image without showing it. The window
// background is not requested, so what is visible comes from the painting of the widget, its
// children and an installed shadow.
QImage Painted(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, which would break the checks for clear pixels.
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

int AlphaAt(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).alpha();
}

// Stops at the first pixel with any alpha, so even a trace of shadow counts as painted.
bool IsClear(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (AlphaAt(image, x, y) != 0) return false;
        }
    }
    return true;
}

struct Stop {
    // Position along the gradient, from 0 to 1.
    double at;
    int alpha;
};

// The alpha at position t of a gradient with these stops, padded beyond both ends.
double GradientAlpha(const QVector<Stop>& stops, double t)
{
    // Needs at least one stop, and the stops in ascending order. Positions before the first take
    // its alpha, just as those after the last take the last one's.
    if (t <= stops.first().at) return stops.first().alpha;
    for (int i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            // Linear between the two neighbours. With stops of 10 at 5/14 and 48 at 10/14, the
            // position 7.5/14 is half way and gives 29.
            const double f = (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
            return stops[i - 1].alpha + f * (stops[i].alpha - stops[i - 1].alpha);
        }
    }
    return stops.last().alpha;
}

// The four tones of a shadow colour: clear, a tenth, 48 % and the full alpha, truncated.
struct Tones {
    // For the default alpha of 102 these are 10 (from 10.2), 48 (from 48.96) and 102.
    int faint;
    int middle;
    int full;
    // Runs from the outer edge inward, clear to full.
    QVector<Stop> Band() const { return {{0, 0}, {5.0 / 14, faint}, {10.0 / 14, middle}, {1, full}}; }
    // The band's stops mirrored, 1 - 10/14 = 4/14 and 1 - 5/14 = 9/14, because a disc is measured
    // from its full centre outward. That way discs and bands fade alike where they meet.
    QVector<Stop> Corner() const { return {{0, full}, {4.0 / 14, middle}, {9.0 / 14, faint}, {1, 0}}; }
};

// One piece of the painted shadow: a band whose gradient runs along one axis from
// `from` (clear) to `to` (full), the solid core, or a corner disc around `centre`.
struct Piece {
    // Across varies with x and Down with y; the kind decides which of the fields below are read.
    enum Kind { Across, Down, Core, Corner };
    Kind kind;
    // Pixels the piece covers. Outside it the piece adds nothing, although its gradient would be
    // padded there.
    QRect area;
    // May be greater than `to`, as in the right and bottom bands, whose clear end has the larger
    // coordinate.
    double from = 0;
    double to = 0;
    QPointF centre{};
    // Divides the distance in Alpha(), so a corner piece needs a value above 0.
    int radius = 0;

    // Reduces the point to a gradient position between 0 and 1 and looks up the tone. The caller
    // checks the area first.
    double Alpha(const Tones& tones, const QPointF& at) const
    {
        switch (kind) {
            case Across:
                // Also works backwards: for a band from 299 to 272, x = 285.5 gives -13.5 / -27 =
                // 0.5, which is an alpha of 25.2 with the default tones.
                return GradientAlpha(tones.Band(), (at.x() - from) / (to - from));
            case Down:
                return GradientAlpha(tones.Band(), (at.y() - from) / (to - from));
            case Core:
                return tones.full;
            case Corner:
                // Leaves the switch so that the radial case below is the function's final return.
                break;
        }
        const QPointF d = at - centre;
        // Distance in units of the radius. From the centre (28, 32) the point (0.5, 4.5) is about
        // 38.9 away, 1.39 radii, and therefore clear.
        return GradientAlpha(tones.Corner(), std::hypot(d.x(), d.y()) / radius);
    }
};

Piece Band(Piece::Kind axis, const QRect& area, double from, double to)
{
    // The values are positional, so the order of the fields in Piece matters here; centre and
    // radius keep their defaults.
    return {axis, area, from, to};
}

Piece Core(const QRect& area)
{
    return {Piece::Core, area};
}

Piece Corner(const QRect& area, const QPointF& centre, int radius)
{
    // The zeros fill `from` and `to`, which a corner does not read.
    return {Piece::Corner, area, 0, 0, centre, radius};
}

// The expected alpha of the pixel (x, y): the pieces covering it, sampled at the pixel's
// centre as the painter does, laid over each other in painting order.
double ExpectedAlpha(const QVector<Piece>& pieces, const Tones& tones, int x, int y)
{
    const QPointF at(x + 0.5, y + 0.5);
    double alpha = 0;
    for (const Piece& piece : pieces) {
        // A pixel under no piece keeps an alpha of 0, so the model also demands that the rest of
        // the image is clear.
        if (!piece.area.contains(x, y)) continue;
        const double top = piece.Alpha(tones, at);
        // Source-over blending: the new piece lies on top and lets the rest through in proportion.
        // Two layers of 102 give 102 + 102 * 0.6 = 163.2.
        alpha = top + alpha * (1 - top / 255);
    }
    return alpha;
}

// All four edges are inclusive, as with the QRect constructor for two points. Span(0, 32, 27, 170)
// is 28 wide and 139 high.
QRect Span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A widget that paints a white square over whatever is below it.
class WhiteSquare : public QWidget {
public:
    // Covers the pixels 100 to 109 both ways, inside the shadow's core of a 300 x 200 widget.
    static constexpr QRect kSquare{100, 100, 10, 10};

protected:
    // Leaves the remaining area unpainted, so the shadow below stays visible there.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(kSquare, Qt::white); }
};

}  // namespace

// The first group of slots is about margins and sizes, the second about pixels, and the last about
// lifetimes and native window styles.
class TestShadowFrame : public QObject {
    Q_OBJECT
private slots:
    void constructionDefaults();
    void shadowMargins_data();
    void shadowMargins();
    void frameMarginsFollowTheShadow_data();
    void frameMarginsFollowTheShadow();
    void sidesReachTheFrameAtTheNextGeometryChange();
    void frameWithoutShadow();
    void contentSizes();

    void defaultShadowPixels_data();
    void defaultShadowPixels();
    void disabledSideLeavesSquareCoreCorners();
    void bandlessCoreIsRounded();
    void widgetPaintsOverTheShadow();

    void frameForgetsADestroyedShadow();
    void shadowForgetsADestroyedWidget();
    void windowStyles();
};

void TestShadowFrame::constructionDefaults()
{
    UxShadowFrame frame;
    QFrame* content = frame.GetContentFrame();
    QCOMPARE(content->objectName(), QStringLiteral("content_frame_"));
    QCOMPARE(content->parentWidget(), &frame);
    auto* grid = qobject_cast<QGridLayout*>(frame.layout());
    QVERIFY(grid);
    QCOMPARE(grid->count(), 1);
    QCOMPARE(grid->itemAt(0)->widget(), content);
    QVERIFY(frame.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(frame.testAttribute(Qt::WA_TranslucentBackground));

    UxShadowBorder* shadow = frame.GetShadow();
    QVERIFY(shadow);
    // The frame is the QObject parent and so deletes the border with itself.
    QCOMPARE(shadow->parent(), &frame);
    QCOMPARE(shadow->offsetX(), 0);
    QCOMPARE(shadow->offsetY(), 4);
    QCOMPARE(shadow->blur(), 25);
    QCOMPARE(shadow->color(), kDefaultColor);
    QCOMPARE(shadow->spread(), 0);
    QCOMPARE(shadow->radius(), 4);

    // The offset of 4 moves the shadow down, which takes 4 from the top margin of 20 and adds 4 to
    // the bottom.
    QCOMPARE(frame.GetShadowMargins(), QMargins(20, 16, 20, 24));
    // -1 stands for margins that differ, where no single width can be given.
    QCOMPARE(frame.GetShadowWidth(), -1);

    QWidget parent;
    UxShadowFrame child(&parent);
    QVERIFY(!child.isWindow());
}

// The rows agree with four fifths of the blur plus the spread, with the offset added on the side
// it points to and taken off on the other. The result is truncated and not allowed below 0. For
// blur 7 and an x offset of 1, 5.6 - 1 gives 4 on the left and 5.6 + 1 gives 6 on the right. A
// side switched off has a margin of 0 whatever the other values are.
void TestShadowFrame::shadowMargins_data()
{
    QTest::addColumn<int>("blur");
    QTest::addColumn<int>("spread");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QVector<bool>>("sides");
    QTest::addColumn<QMargins>("margins");

    const QVector<bool> all{true, true, true, true};
    QTest::newRow("frame default") << 25 << 0 << QPoint(0, 4) << all << QMargins(20, 16, 20, 24);
    QTest::newRow("blur 12") << 12 << 0 << QPoint(0, 4) << all << QMargins(9, 5, 9, 13);
    QTest::newRow("no offset") << 25 << 0 << QPoint(0, 0) << all << QMargins(20, 20, 20, 20);
    QTest::newRow("spread") << 25 << 3 << QPoint(0, 4) << all << QMargins(23, 19, 23, 27);
    QTest::newRow("offset beyond the blur") << 25 << 0 << QPoint(30, -30) << all << QMargins(0, 50, 50, 0);
    QTest::newRow("fractions truncate") << 7 << 0 << QPoint(1, 0) << all << QMargins(4, 5, 6, 5);
    QTest::newRow("small negative truncates to 0") << 1 << 0 << QPoint(1, 1) << all << QMargins(0, 0, 1, 1);
    QTest::newRow("left side off") << 25 << 0 << QPoint(0, 4) << QVector<bool>{false, true, true, true}
                                   << QMargins(0, 16, 20, 24);
    QTest::newRow("only bottom") << 25 << 2 << QPoint(0, 4) << QVector<bool>{false, false, false, true}
                                 << QMargins(0, 0, 0, 26);
}

void TestShadowFrame::shadowMargins()
{
    QFETCH(int, blur);
    QFETCH(int, spread);
    QFETCH(QPoint, offset);
    QFETCH(QVector<bool>, sides);
    QFETCH(QMargins, margins);

    UxShadowBorder shadow(nullptr, offset.x(), offset.y(), blur, kDefaultColor, spread);
    // Order is left, top, right, bottom, the same as in QMargins.
    shadow.setShadowBorder(sides[0], sides[1], sides[2], sides[3]);
    QCOMPARE(shadow.shadowMargins(), margins);

    const QRect rect(10, 20, 300, 200);
    // The two helpers are opposites: one takes the margins off an outer rectangle, the other adds
    // them to a content size. With the default margins, 300 x 200 shrinks to 260 x 160 and 200 x
    // 100 grows to 240 x 140.
    QCOMPARE(shadow.caculateClientRect(rect),
             rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom()));
    QCOMPARE(shadow.caculateSize(QSize(200, 100)),
             QSize(200 + margins.left() + margins.right(), 100 + margins.top() + margins.bottom()));
}

void TestShadowFrame::frameMarginsFollowTheShadow_data()
{
    QTest::addColumn<int>("blur");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("width");
    QTest::newRow("no offset") << 25 << QPoint(0, 0) << QMargins(20, 20, 20, 20) << 20;
    QTest::newRow("blur 12") << 12 << QPoint(0, 4) << QMargins(9, 5, 9, 13) << -1;
    QTest::newRow("offset beyond the blur") << 10 << QPoint(-9, 0) << QMargins(17, 8, 0, 8) << -1;
}

// Setters called on the frame have to update the border, the frame's margins and the layout
// together; checking the layout as well catches margins that are stored but not applied.
void TestShadowFrame::frameMarginsFollowTheShadow()
{
    QFETCH(int, blur);
    QFETCH(QPoint, offset);
    QFETCH(QMargins, margins);
    QFETCH(int, width);

    UxShadowFrame frame;
    frame.SetShadowBlurRadius(blur);
    frame.SetShadowOffset(offset.x(), offset.y());
    QCOMPARE(frame.GetShadow()->blur(), blur);
    QCOMPARE(frame.GetShadow()->offsetX(), offset.x());
    QCOMPARE(frame.GetShadow()->offsetY(), offset.y());
    QCOMPARE(frame.GetShadowMargins(), margins);
    QCOMPARE(frame.layout()->contentsMargins(), margins);
    QCOMPARE(frame.GetShadowWidth(), width);

    // A new colour changes neither the geometry nor the offset.
    frame.SetShadowColor(Qt::red);
    QCOMPARE(frame.GetShadow()->color(), QColor(Qt::red));
    QCOMPARE(frame.GetShadowMargins(), margins);
}

void TestShadowFrame::sidesReachTheFrameAtTheNextGeometryChange()
{
    UxShadowFrame frame;
    // Changes made on the border itself do not reach the frame, so its margins stay at the
    // defaults for now.
    frame.GetShadow()->setShadowBorder(false, true, true, true);
    frame.GetShadow()->setSpread(2);
    QCOMPARE(frame.GetShadowMargins(), QMargins(20, 16, 20, 24));
    // The blur is already 25. The call still has to recompute the margins, which is how the
    // pending side and spread changes arrive: 20 + 2 - 4 = 18 on top.
    frame.SetShadowBlurRadius(25);
    QCOMPARE(frame.GetShadowMargins(), QMargins(0, 18, 22, 26));
}

// Removing the border takes away margins and painting but leaves the object alive, still a child
// of the frame. A frame without one must accept the shadow setters as calls without effect.
void TestShadowFrame::frameWithoutShadow()
{
    UxShadowFrame frame;
    frame.resize(120, 80);
    // A QPointer would turn null if the border were deleted, which is how the test tells removal
    // from deletion.
    QPointer<UxShadowBorder> old = frame.GetShadow();
    // Proves that there is something to lose, so the clear image further down means the shadow is
    // gone.
    QVERIFY(!IsClear(Painted(&frame)));

    frame.SetShadow(nullptr);
    QVERIFY(old);  // removed, not deleted
    QCOMPARE(frame.GetShadow(), nullptr);
    QCOMPARE(frame.GetShadowMargins(), QMargins());
    QCOMPARE(frame.GetShadowWidth(), 0);
    QVERIFY(frame.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(IsClear(Painted(&frame)));

    // The setters reach no border, in particular not the removed one.
    frame.SetShadowBlurRadius(5);
    frame.SetShadowOffset(3, 3);
    frame.SetShadowColor(Qt::red);
    QCOMPARE(old->blur(), 25);
    QCOMPARE(old->offsetX(), 0);
    QCOMPARE(old->color(), kDefaultColor);
    QCOMPARE(frame.GetShadowMargins(), QMargins());
    QVERIFY(IsClear(Painted(&frame)));

    auto* other = new UxShadowBorder(&frame, 0, 0, 10, kDefaultColor, 0);
    frame.SetShadow(other);
    QCOMPARE(frame.GetShadow(), other);
    QCOMPARE(frame.GetShadowMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(frame.GetShadowWidth(), 8);
    // (60, 40) is the middle of the frame, inside the solid core, so the alpha is the full tone.
    QCOMPARE(AlphaAt(Painted(&frame), 60, 40), kDefaultColor.alpha());
}

void TestShadowFrame::contentSizes()
{
    UxShadowFrame frame;
    frame.ResizeContentSize(QSize(200, 100));
    // Content sizes exclude the shadow: the default margins add 20 + 20 across and 16 + 24 down.
    QCOMPARE(frame.size(), QSize(240, 140));
    frame.SetContentMinimumSize(QSize(50, 30));
    QCOMPARE(frame.minimumSize(), QSize(90, 70));

    frame.SetContentFixedWidth(120);
    frame.SetContentFixedHeight(60);
    QCOMPARE(frame.GetContentFrame()->minimumSize(), QSize(120, 60));
    QCOMPARE(frame.GetContentFrame()->maximumSize(), QSize(120, 60));

    // The layout now dictates the frame's size: the fixed content of 120 x 60 plus 40 both ways
    // makes 160 x 100.
    frame.SetSizeAdaptive(true);
    QCOMPARE(frame.layout()->sizeConstraint(), QLayout::SetFixedSize);
    // Applies the constraint at once instead of waiting for the event loop.
    frame.layout()->activate();
    QCOMPARE(frame.size(), QSize(160, 100));
    frame.SetSizeAdaptive(false);
    QCOMPARE(frame.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);

    // Without margins the content size and the frame size are the same.
    UxShadowFrame bare;
    bare.SetShadow(nullptr);
    bare.ResizeContentSize(QSize(200, 100));
    QCOMPARE(bare.size(), QSize(200, 100));
}

// The lighter tones are the truncated tenth and 48 % of the alpha: 102 gives 10 and 48, and 255
// gives 25 and 122.
void TestShadowFrame::defaultShadowPixels_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("faint");
    QTest::addColumn<int>("middle");
    QTest::newRow("default") << kDefaultColor << 10 << 48;
    QTest::newRow("opaque red") << QColor(255, 0, 0) << 25 << 122;
}

// Compares the whole image with the model, not samples, so gaps and overlaps one pixel wide
// between the pieces are found too.
void TestShadowFrame::defaultShadowPixels()
{
    QFETCH(QColor, color);
    QFETCH(int, faint);
    QFETCH(int, middle);

    UxShadowFrame frame;
    frame.SetShadowColor(color);
    frame.resize(300, 200);
    const QImage image = Painted(&frame);

    // Bands 28 wide, moved down by the offset of 4; the corner discs have radius 28.
    const QVector<Piece> pieces = {
        Band(Piece::Across, Span(0, 32, 27, 170), 0, 27),
        Band(Piece::Down, Span(28, 4, 270, 31), 4, 31),
        Band(Piece::Across, Span(272, 32, 299, 170), 299, 272),
        Band(Piece::Down, Span(28, 172, 270, 199), 199, 172),
        Core(Span(28, 32, 271, 171)),
        // Each disc covers the quarter square beside its centre pixel; the lower right one
        // takes in the core's last pixel as well and darkens it.
        Corner(Span(0, 171, 27, 199), QPointF(28, 171), 28),
        Corner(Span(0, 4, 27, 31), QPointF(28, 32), 28),
        Corner(Span(271, 4, 299, 31), QPointF(271, 32), 28),
        Corner(Span(271, 171, 299, 199), QPointF(271, 171), 28),
    };
    // Shared by all pieces; only the alpha enters the model, and the colour itself is checked once
    // at the end.
    const Tones tones{faint, middle, color.alpha()};
    // The first pixel outside the tolerance ends the test, as QFAIL returns from the slot.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double expected = ExpectedAlpha(pieces, tones, x, y);
            const int actual = AlphaAt(image, x, y);
            if (std::abs(actual - expected) > kAlphaTolerance) {
                QFAIL(qPrintable(QStringLiteral("alpha %1 at (%2, %3), expected %4")
                                     .arg(actual)
                                     .arg(x)
                                     .arg(y)
                                     .arg(expected)));
            }
        }
    }
    // The middle lies under the core alone, so the colour has to come through exactly.
    QCOMPARE(image.pixelColor(150, 100), color);
}

// With the left side off, the core and the horizontal bands extend to the left edge, and there are
// no discs to round it off.
void TestShadowFrame::disabledSideLeavesSquareCoreCorners()
{
    UxShadowFrame frame;
    frame.GetShadow()->setShadowBorder(false, true, true, true);
    frame.resize(300, 200);
    const QImage image = Painted(&frame);
    const int full = kDefaultColor.alpha();

    // The core reaches the left edge, square at both corners; no band or disc on its left.
    for (int y : {32, 100, 171}) QCOMPARE(AlphaAt(image, 0, y), full);
    // The top and bottom bands start at column 0 instead.
    const Tones tones{10, 48, full};
    // Row 10 has its centre at 10.5 and the band starts at 4, so the position is 6.5 / 27, about
    // 0.24, and the alpha about 6.7. A disc left over here would add to that.
    QVERIFY(std::abs(AlphaAt(image, 0, 10) - GradientAlpha(tones.Band(), (10.5 - 4) / 27)) <=
            kAlphaTolerance);
    QVERIFY(std::abs(AlphaAt(image, 0, 190) - GradientAlpha(tones.Band(), (199 - 190.5) / 27)) <=
            kAlphaTolerance);
    // The right side is untouched.
    QVERIFY(std::abs(AlphaAt(image, 285, 100) - GradientAlpha(tones.Band(), (299 - 285.5) / 27)) <=
            kAlphaTolerance);
}

// With a blur of 0 there are no bands or discs, and the core itself is drawn with rounded corners.
// The offset alone leaves a margin of 4 at the bottom.
void TestShadowFrame::bandlessCoreIsRounded()
{
    UxShadowFrame frame;
    frame.SetShadowBlurRadius(0);
    QCOMPARE(frame.GetShadowMargins(), QMargins(0, 0, 0, 4));
    frame.resize(100, 60);
    const QImage image = Painted(&frame);
    const int full = kDefaultColor.alpha();

    // The offset moves the whole core down, so the rows 0 to 3 stay empty.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 100; ++x) QCOMPARE(AlphaAt(image, x, y), 0);
    }
    // The core spans (0, 4) to (99, 59) with corners of radius 4.
    for (const QPoint& p : {QPoint(50, 30), QPoint(0, 30), QPoint(99, 30), QPoint(50, 4), QPoint(50, 59)}) {
        QCOMPARE(AlphaAt(image, p.x(), p.y()), full);
    }
    // A radius of 4 puts the upper left arc's centre at (4, 8). Even the nearest point of the
    // pixel (0, 4) is 4.24 away from it, outside the curve.
    for (const QPoint& p : {QPoint(0, 4), QPoint(99, 4), QPoint(0, 59), QPoint(99, 59)}) {
        QVERIFY2(AlphaAt(image, p.x(), p.y()) < full / 4,
                 qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
    // Antialiased, so the curve has partly covered pixels.
    QVERIFY(AlphaAt(image, 1, 5) > 0 && AlphaAt(image, 1, 5) < full);
}

// A border also works on a widget that is not a shadow frame. Its painting has to come first and
// the widget's own on top, or the white square would be tinted.
void TestShadowFrame::widgetPaintsOverTheShadow()
{
    WhiteSquare widget;
    widget.resize(300, 200);
    UxShadowBorder shadow(nullptr, 0, 4, 25, kDefaultColor, 0);
    shadow.installFrame(&widget);
    QVERIFY(widget.testAttribute(Qt::WA_TranslucentBackground));

    const QImage image = Painted(&widget);
    QCOMPARE(image.pixelColor(105, 105), QColor(Qt::white));
    QCOMPARE(AlphaAt(image, 50, 50), kDefaultColor.alpha());

    // Removal stops the painting, but the translucent attribute set by the installation stays.
    shadow.removeFrame(&widget);
    QVERIFY(widget.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(AlphaAt(Painted(&widget), 50, 50), 0);
}

// Deleting the border directly has to reset the frame's pointer, so later setter calls find no
// border instead of a dangling one.
void TestShadowFrame::frameForgetsADestroyedShadow()
{
    UxShadowFrame frame;
    frame.resize(120, 80);
    delete frame.GetShadow();
    QCOMPARE(frame.GetShadow(), nullptr);

    frame.SetShadowBlurRadius(12);
    frame.SetShadowOffset(1, 1);
    frame.SetShadowColor(Qt::red);
    // Unlike SetShadow(nullptr), the deletion leaves the last margins in place, and the setters do
    // not change them either.
    QCOMPARE(frame.GetShadowMargins(), QMargins(20, 16, 20, 24));
    QVERIFY(IsClear(Painted(&frame)));

    // A new border brings painting back and replaces the old margins, blur 10 giving 8 on each
    // side.
    frame.SetShadow(new UxShadowBorder(&frame, 0, 0, 10, kDefaultColor, 0));
    QCOMPARE(frame.GetShadowMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(AlphaAt(Painted(&frame), 60, 40), kDefaultColor.alpha());
}

void TestShadowFrame::shadowForgetsADestroyedWidget()
{
    UxShadowBorder shadow(nullptr, 0, 4, 25, kDefaultColor, 0);

    // The next widget is built in the very place of the destroyed one, as an allocator
    // would do, so a border still holding the old address would take it for its own.
    alignas(QWidget) unsigned char storage[sizeof(QWidget)];
    // Placement new gives control over the address. The destructor is then called by hand, and the
    // storage must not be passed to delete.
    auto* first = new (storage) QWidget;
    shadow.installFrame(first);
    first->~QWidget();

    auto* second = new (storage) QWidget;
    second->resize(100, 80);
    // Without this the attribute would be missing until installFrame() runs.
    second->setAttribute(Qt::WA_TranslucentBackground);
    // Routes the widget's events through the border although it was not installed on it, so the
    // border must tell by its own record that it has nothing to paint here.
    second->installEventFilter(&shadow);
    const bool painted_unasked = !IsClear(Painted(second));
    shadow.installFrame(second);
    const bool painted_installed = !IsClear(Painted(second));
    // Destroyed before the checks, because a failing QVERIFY returns at once and would leave a
    // live widget in storage that is going away.
    second->~QWidget();

    QVERIFY(!painted_unasked);
    QVERIFY(painted_installed);
}

// The frame gets its styles from its own constructor, while the plain widget is passed to the
// helpers by hand. Both helpers have to accept null.
void TestShadowFrame::windowStyles()
{
    UxShadowFrame window;
    QWidget plain;
    orvane::RemoveClassDropShadow(&plain);
    orvane::MakeWindowLayered(&plain);
    orvane::RemoveClassDropShadow(nullptr);
    orvane::MakeWindowLayered(nullptr);
#ifdef Q_OS_WIN
    // internalWinId() does not create a window, so a valid handle shows that one exists already,
    // before the frame is shown.
    const auto handle = reinterpret_cast<HWND>(window.internalWinId());
    QVERIFY(handle);
    QVERIFY(GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_LAYERED);
    QVERIFY(!(GetClassLongW(handle, GCL_STYLE) & CS_DROPSHADOW));
    QVERIFY(plain.internalWinId());
#else
    // Nothing to change here, and no native window forced into being for it.
    QVERIFY(!window.testAttribute(Qt::WA_WState_Created));
    QVERIFY(!plain.testAttribute(Qt::WA_WState_Created));
#endif
}

QTEST_MAIN(TestShadowFrame)
#include "tst_shadow_frame.moc"
