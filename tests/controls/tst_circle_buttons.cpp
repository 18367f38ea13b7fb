/*
 * Paints round buttons off screen and compares pixels of the result with expected colours. A test
 * prepares a button, usually through UiParams and SetUiParams(), and hands it to Paint(), which
 * sets the check state and size and returns the grabbed image; Near() and CountNear() then judge
 * the pixels. The sampled coordinates are worked out by hand for a 40 by 40 image, so kSide, the
 * margins, the pen width and the coordinates have to change together. An invalid QColor() in a
 * data row means that the colour is not set, unlike the transparent kNone, which is expected where
 * nothing is painted.
 */
#include <orvane/controls/buttons/circle_button.h>
#include <orvane/controls/buttons/head_portrait_button.h>

#include <QImage>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTest>

using orvane::CircleButton;
using orvane::HeadPortraitButton;

namespace {

constexpr int kSide = 40;
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kNone(Qt::transparent);
// Leaves room for rounding: (252, 0, 0) still counts as kRed, (250, 0, 0) does not.
constexpr int kTolerance = 4;

// Equal within the tolerance on every channel; any two fully transparent pixels match.
bool Near(const QColor& a, const QColor& b)
{
    if (a.alpha() == 0 && b.alpha() == 0) return true;
    // Alpha is compared too, so a half-covered edge pixel of a red shape, with alpha near 128,
    // matches neither kRed nor kNone.
    return qAbs(a.red() - b.red()) <= kTolerance && qAbs(a.green() - b.green()) <= kTolerance &&
           qAbs(a.blue() - b.blue()) <= kTolerance && qAbs(a.alpha() - b.alpha()) <= kTolerance;
}

QImage Paint(CircleButton* button, bool checked)
{
    // setChecked() does nothing on a button that is not checkable, so this has to come first.
    button->setCheckable(true);
    button->setChecked(checked);
    button->resize(kSide, kSide);
    // grab() renders the button without showing it. At a device pixel ratio of 1, image and widget
    // coordinates are the same, which the samples below rely on.
    return button->grab().toImage();
}

int CountNear(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += Near(image.pixelColor(x, y), color) ? 1 : 0;
    return count;
}

}  // namespace

// Qt Test runs a slot ending in `_data` first, then the test of the same name once per row; a new
// button is made each time, so no row depends on another.
class TestCircleButtons : public QObject {
    Q_OBJECT
private slots:
    void paintsNothingByDefault();
    void fill_data();
    void fill();
    void arc_data();
    void arc();
    void picture_data();
    void picture();
    void textColour_data();
    void textColour();
};

void TestCircleButtons::paintsNothingByDefault()
{
    CircleButton button;
    // This sets the text of QAbstractButton, which has to stay invisible; the text that does get
    // painted comes from UiParams, as textColour() shows.
    button.setText(QStringLiteral("not painted"));
    // The host's rules for buttons do not reach the painting either.
    button.setStyleSheet(QStringLiteral("orvane--Button { background: #ff0000; }"));
    const QImage image = Paint(&button, false);
    // 40 * 40 = 1600 pixels have to be transparent, so one clearly painted pixel is enough to
    // fail.
    QCOMPARE(CountNear(image, kNone), kSide * kSide);
    QVERIFY(button.testAttribute(Qt::WA_TranslucentBackground));
}

void TestCircleButtons::fill_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("bg");
    QTest::addColumn<QColor>("checkedBg");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("background") << false << kRed << kBlue << kRed;
    QTest::newRow("checked background over it") << true << kRed << kBlue << kBlue;
    // The fallback: a checked button without a checked colour keeps the plain one.
    QTest::newRow("checked without its colour") << true << kRed << QColor() << kRed;
    QTest::newRow("checked colour alone") << true << QColor() << kBlue << kBlue;
    // There is no fallback the other way: the checked colour must not stand in for a missing plain
    // one.
    QTest::newRow("checked colour alone, unchecked") << false << QColor() << kBlue << kNone;
}

void TestCircleButtons::fill()
{
    QFETCH(bool, checked);
    QFETCH(QColor, bg);
    QFETCH(QColor, checkedBg);
    QFETCH(QColor, expected);

    CircleButton button;
    CircleButton::UiParams params;
    params.bg_color = bg;
    params.checked_bg_color = checkedBg;
    button.SetUiParams(params);
    const QImage image = Paint(&button, checked);

    QVERIFY(Near(image.pixelColor(20, 20), expected));
    // A circle 1 pixel in from each side: its edge pixels are covered, the margin and
    // the corners are not.
    QVERIFY(Near(image.pixelColor(2, 20), expected));
    // Mirrors the left sample: 39 - 2 = 37.
    QVERIFY(Near(image.pixelColor(37, 20), expected));
    QVERIFY(Near(image.pixelColor(20, 2), expected));
    QCOMPARE(image.pixelColor(0, 20).alpha(), 0);
    QCOMPARE(image.pixelColor(39, 20).alpha(), 0);
    // The circle has its centre at 20 and a radius of 19; this pixel's centre is 14.5 * 1.41,
    // about 20.5, away and so outside.
    QCOMPARE(image.pixelColor(5, 5).alpha(), 0);
}

void TestCircleButtons::arc_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("span");
    QTest::addColumn<QColor>("checkedBorder");
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");
    QTest::newRow("full circle") << false << 0 << 360 << kBlue << kRed << kRed;
    QTest::newRow("checked colour") << true << 0 << 360 << kBlue << kBlue << kBlue;
    QTest::newRow("checked without its colour") << true << 0 << 360 << QColor() << kRed << kRed;
    // Degrees counter-clockwise from three o'clock: 90 to 270 is the left half.
    QTest::newRow("left half") << false << 90 << 180 << kBlue << kRed << kNone;
    // The span runs on past 360 degrees: 270 + 180 = 450, which is 90 again.
    QTest::newRow("right half") << false << 270 << 180 << kBlue << kNone << kRed;
}

void TestCircleButtons::arc()
{
    QFETCH(bool, checked);
    QFETCH(int, start);
    QFETCH(int, span);
    QFETCH(QColor, checkedBorder);
    QFETCH(QColor, left);
    QFETCH(QColor, right);

    CircleButton button;
    CircleButton::UiParams params;
    // No fill colour is set, so the ring stands alone and the centre can be tested as empty.
    params.border_color = kRed;
    params.checked_border_color = checkedBorder;
    params.border_width = 3;
    params.border_margin = 2;
    params.arc_start = start;
    params.arc_span = span;
    button.SetUiParams(params);
    const QImage image = Paint(&button, checked);

    // Inset by 3 / 2 + 2 + 1 = 4: the 3-pixel pen centred on x = 4 covers pixels 3 and 4
    // fully, and leaves 1 and 6 clear.
    QVERIFY(Near(image.pixelColor(3, 20), left));
    QVERIFY(Near(image.pixelColor(4, 20), left));
    // The pen spans 2.5 to 5.5, so pixels 2 and 5 are half covered and are not sampled.
    QCOMPARE(image.pixelColor(1, 20).alpha(), 0);
    QCOMPARE(image.pixelColor(6, 20).alpha(), 0);
    // The right edge of the arc's rectangle is at 40 - 4.
    QVERIFY(Near(image.pixelColor(35, 20), right));
    // On this side the pen spans 34.5 to 37.5, which makes 34 and 37 the half-covered pixels to
    // avoid.
    QVERIFY(Near(image.pixelColor(36, 20), right));
    QCOMPARE(image.pixelColor(33, 20).alpha(), 0);
    QCOMPARE(image.pixelColor(38, 20).alpha(), 0);
    // Nothing inside.
    QCOMPARE(image.pixelColor(20, 20).alpha(), 0);
}

void TestCircleButtons::picture_data()
{
    QTest::addColumn<bool>("headPortrait");
    QTest::addColumn<bool>("drawIcon");
    QTest::addColumn<bool>("svg");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("svg recoloured") << false << true << true << true;
    QTest::newRow("raster cropped round") << false << true << false << true;
    QTest::newRow("picture off") << false << false << true << false;
    // The drawIcon column has no effect in this row: the head portrait's own parameters already
    // have draw_icon on.
    QTest::newRow("head portrait draws its picture") << true << false << false << true;
}

void TestCircleButtons::picture()
{
    QFETCH(bool, headPortrait);
    QFETCH(bool, drawIcon);
    QFETCH(bool, svg);
    QFETCH(bool, drawn);

    // Declared ahead of the button, so that the directory and the photo in it outlive the button.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("photo.png"));
    QImage blue(64, 64, QImage::Format_ARGB32);
    blue.fill(kBlue);
    QVERIFY(blue.save(photo));

    QScopedPointer<CircleButton> button(headPortrait ? new HeadPortraitButton : new CircleButton);
    // Starts from the button's own parameters, so that the draw_icon preset of the head portrait
    // is kept.
    CircleButton::UiParams params = button->GetUiParams();
    QCOMPARE(params.draw_icon, headPortrait);
    if (!headPortrait) params.draw_icon = drawIcon;
    params.icon_margin = 5;
    // The black square becomes green, whatever colour it had.
    if (svg) params.icon_color = kGreen;
    button->SetUiParams(params);
    button->SetIconPath(svg ? QStringLiteral(":/buttons/full_square.svg") : photo);
    QCOMPARE(button->GetUiParams().icon_path, svg ? QStringLiteral(":/buttons/full_square.svg") : photo);
    const QImage image = Paint(button.data(), false);

    const QColor colour = !drawn ? kNone : svg ? kGreen : kBlue;
    QVERIFY(Near(image.pixelColor(20, 20), colour));
    // A margin of 5 leaves 40 - 2 * 5 = 30 pixels, columns 5 to 34; columns 4 and 35 lie just
    // outside.
    QCOMPARE(image.pixelColor(4, 20).alpha(), 0);
    QCOMPARE(image.pixelColor(35, 20).alpha(), 0);
    // The square reaches the inset edge; the round crop's edge pixels are shaded.
    const int edge = svg ? 0 : 1;
    QVERIFY(Near(image.pixelColor(5 + edge, 20), colour));
    QVERIFY(Near(image.pixelColor(34 - edge, 20), colour));
    // The square fills its corners; the round crop leaves them empty.
    QVERIFY(Near(image.pixelColor(6, 6), svg ? colour : kNone));
}

void TestCircleButtons::textColour_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("checkedText");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("unchecked") << false << kBlue << kRed;
    QTest::newRow("checked") << true << kBlue << kBlue;
    QTest::newRow("checked without its colour") << true << QColor() << kRed;
}

void TestCircleButtons::textColour()
{
    QFETCH(bool, checked);
    QFETCH(QColor, checkedText);
    QFETCH(QColor, expected);

    CircleButton button;
    CircleButton::UiParams params;
    params.text = QStringLiteral("H");
    params.text_color = kRed;
    params.checked_text_color = checkedText;
    // A size in pixels keeps the glyph independent of the screen's resolution, and bold strokes
    // give enough fully covered pixels to count.
    params.font.setPixelSize(30);
    params.font.setBold(true);
    button.SetUiParams(params);
    const QImage image = Paint(&button, checked);

    // The colour that must not appear: in the unchecked row, for example, the blue meant for the
    // checked state.
    const QColor other = expected == kRed ? kBlue : kRed;
    QVERIFY(CountNear(image, expected) > 20);
    QCOMPARE(CountNear(image, other), 0);
    // Centred: the ink is balanced about the middle column.
    int left = 0;
    int right = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (Near(image.pixelColor(x, y), expected)) (x < kSide / 2 ? left : right) += 1;
    // The letter H is symmetric, so columns 0 to 19 and 20 to 39 may differ by at most 40 / 4 = 10
    // pixels of ink.
    QVERIFY(qAbs(left - right) <= kSide / 4);
}

QTEST_MAIN(TestCircleButtons)
#include "tst_circle_buttons.moc"
