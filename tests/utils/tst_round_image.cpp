/*
 * Renders pictures with the image functions and compares chosen pixels with expected colours. The
 * source files are flat colours, so a single pixel tells which picture covers a point and whether
 * it was recoloured or clipped. initTestCase runs first: it selects the skin and writes those
 * files to a temporary directory that the later tests read. Most tests then fill a parameter
 * record, call one function and hand the result to CheckProbes with a list of Probes. A second
 * group of tests passes the sources of HostileSources through the table in PathUses, and checks
 * which files were opened and how long the calls took.
 */
#include <orvane/look/skin_manager.h>
#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/image_params.h>
#include <orvane/utils/round_image.h>

#include <support/hostile_sources.h>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

using orvane::IconParams;
using orvane::SkinManager;

namespace {

// A point of an image and the colour expected there.
struct Probe {
    // In pixels of the image, from its top-left corner; must lie inside it.
    QPoint point;
    // An alpha of 0 asks for full transparency, whatever the other channels hold.
    QColor color;
};

const QColor kBackground("#FAFBFC");  // neutral colour 50 of the light scale
// Expected wherever an empty path makes a function draw the default avatar.
const QColor kDefaultAvatar(Qt::blue);
const QColor kGroupMask("#336699");
const QColor kTransparent(Qt::transparent);
// Largest difference allowed in each channel: 252 passes for 255, 251 does not.
constexpr int kChannelTolerance = 3;

// Colours compared unpremultiplied, with room for smooth scaling at the edges.
bool SameColor(const QColor& actual, const QColor& expected)
{
    // Red, green and blue mean nothing at alpha 0, so they are not compared. The alpha must match
    // exactly here: a pixel with alpha 1 fails, although the tolerance below would let it through.
    if (expected.alpha() == 0) return actual.alpha() == 0;
    return qAbs(actual.red() - expected.red()) <= kChannelTolerance &&
           qAbs(actual.green() - expected.green()) <= kChannelTolerance &&
           qAbs(actual.blue() - expected.blue()) <= kChannelTolerance &&
           qAbs(actual.alpha() - expected.alpha()) <= kChannelTolerance;
}

QString Describe(const QImage& image, const Probe& probe)
{
    // The overload of arg() with several strings fills the places in one pass, hence the numbers
    // turned into strings first. The colours are printed with their alpha, which tells opaque
    // black from transparent.
    return QStringLiteral("at (%1, %2): %3, expected %4")
        .arg(QString::number(probe.point.x()), QString::number(probe.point.y()),
             image.pixelColor(probe.point).name(QColor::HexArgb), probe.color.name(QColor::HexArgb));
}

// QVERIFY2 returns from this helper, not from the test that called it. The first wrong probe ends
// the list and marks the test as failed, but the caller goes on with its next line.
void CheckProbes(const QImage& image, const QVector<Probe>& probes)
{
    for (const Probe& probe : probes)
        QVERIFY2(SameColor(image.pixelColor(probe.point), probe.color), qPrintable(Describe(image, probe)));
}

QVector<Probe> Corners(const QSize& size, const QColor& color)
{
    // The last pixel lies one before the size: a 40 x 40 image has its bottom-right corner at (39,
    // 39).
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    return {{{0, 0}, color}, {{right, 0}, color}, {{0, bottom}, color}, {{right, bottom}, color}};
}

}  // namespace

// Needed for the QVector<Probe> column of the multi-head table. The macro must stand at global
// scope, so the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(Probe)

namespace {

// Each public way of turning a path into pixels, with the path given to it.
using PathUse = std::function<void(const QString& path)>;

// Leaves the replacement colours at their defaults, unlike the records that the drawing tests fill
// themselves.
IconParams Icon(const QString& path, bool round = false)
{
    IconParams params;
    params.path = path;
    params.is_round = round;
    params.size = QSize(20, 20);
    return params;
}

// Test rows refer to an entry by its position, and the name goes into the row's title. A function
// added here is picked up by the tests without further change, but the first entry also serves the
// file URL rows.
const QList<QPair<QString, PathUse>>& PathUses()
{
    static const QList<QPair<QString, PathUse>> uses = {
        {QStringLiteral("DrawIcon"),
         [](const QString& path) {
             // The canvas is not filled, because these entries are called for their file access
             // and time, and their pixels are not compared.
             QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
             QPainter painter(&canvas);
             orvane::DrawIcon(&painter, Icon(path), canvas.rect(), 1.0);
         }},
        {QStringLiteral("DrawIcon, round"),
         [](const QString& path) {
             QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
             QPainter painter(&canvas);
             orvane::DrawIcon(&painter, Icon(path, true), canvas.rect(), 1.0);
         }},
        {QStringLiteral("DrawSvg"),
         [](const QString& path) {
             QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
             QPainter painter(&canvas);
             orvane::ImageParams params;
             params.path = path;
             orvane::DrawSvg(&painter, params, canvas.rect());
         }},
        {QStringLiteral("GetImageFromSvg"),
         [](const QString& path) {
             orvane::SvgParams params;
             params.path = path;
             params.size = QSize(20, 20);
             orvane::GetImageFromSvg(params);
         }},
        {QStringLiteral("GetImage"), [](const QString& path) { orvane::GetImage(Icon(path)); }},
        {QStringLiteral("GetRoundImage of a record"),
         [](const QString& path) { orvane::GetRoundImage(Icon(path, true)); }},
        {QStringLiteral("GetRoundImage of a path"),
         [](const QString& path) {
             orvane::GetRoundImage(path, QSize(20, 20), orvane::HeadPortritStatusNormal);
         }},
        {QStringLiteral("GetRoundPixmap"),
         [](const QString& path) { orvane::GetRoundPixmap(path, QSize(20, 20)); }},
        {QStringLiteral("GetMultiHeadImage"),
         [](const QString& path) {
             // The same path three times, so the group image is made of three heads from one
             // source.
             orvane::GetMultiHeadImage({path, path, path}, QSize(40, 40));
         }},
    };
    return uses;
}

}  // namespace

// Qt Test calls the private slots in the order of their declaration, with initTestCase ahead of
// the tests. The two members live as long as the test object, so files written once serve the
// tests that follow.
class TestRoundImage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void imageFromSvg();
    void drawIcon_data();
    void drawIcon();
    void getImage_data();
    void getImage();
    void isSvg_data();
    void isSvg();
    void roundImage();
    void roundImageKeepsDevicePixelSize();
    void roundImageNullCases();
    void roundPixmap();
    void multiHeadImage_data();
    void multiHeadImage();
    void multiHeadImageNullCases();
    void roundMultiHeadImage();
    void hostileSourcesNeitherBlockNorOpen_data();
    void hostileSourcesNeitherBlockNorOpen();
    void inlineImagesStillDraw();
    void boundPath_data();
    void boundPath();

private:
    // Only joins the names; the file need not exist, and the tests use "missing.png" for just that
    // case.
    QString File(const QString& name) const { return dir_.filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes);
    void WritePng(const QString& name, const QColor& color, const QSize& size = QSize(32, 32));

    // Removed from disk with its content when the test object is destroyed.
    QTemporaryDir dir_;
    HostileSources hostile_;
};

void TestRoundImage::WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(File(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write fails here, rather than later as a picture that cannot be read. The destructor
    // of `file` closes it, so it is complete when the helper returns.
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestRoundImage::WritePng(const QString& name, const QColor& color, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    // The format follows from the suffix of the name.
    QVERIFY(image.save(File(name)));
}

void TestRoundImage::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The probes count real pixels, which match the sizes asked for only at a ratio of 1. A
    // failure in this slot keeps the tests from running.
    QCOMPARE(qGuiApp->devicePixelRatio(), 1.0);
    // Set before anything is drawn, since the expected background is a colour of the light scale.
    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);

    // Single-colour icons written in black, to be recoloured.
    WriteFile(QStringLiteral("square.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">"
              "<rect width=\"20\" height=\"20\" fill=\"black\"/></svg>");
    // Paints x from 0 to 10 and leaves the rest empty, which shows both scaling and transparency.
    WriteFile(QStringLiteral("left_half.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">"
              "<rect width=\"10\" height=\"20\" fill=\"#000000\"/></svg>");
    WritePng(QStringLiteral("red.png"), Qt::red);
    WritePng(QStringLiteral("green.png"), Qt::green);
    WritePng(QStringLiteral("yellow.png"), Qt::yellow);
    WritePng(QStringLiteral("cyan.png"), Qt::cyan);
    // Twice as wide as high, so that fitting it into a square reveals whether the aspect ratio is
    // kept.
    WritePng(QStringLiteral("wide.png"), Qt::red, QSize(80, 40));
}

void TestRoundImage::imageFromSvg()
{
    IconParams icon;
    icon.path = File(QStringLiteral("left_half.svg"));
    icon.replaced_color1 = Qt::red;
    icon.size = QSize(20, 20);
    const QImage icon_image = orvane::GetImageFromSvg(icon);
    QCOMPARE(icon_image.size(), QSize(20, 20));
    // The file is black, so red at (5, 10) proves the recolouring, and (15, 10) lies in the empty
    // half, which must stay transparent.
    CheckProbes(icon_image, {{{5, 10}, Qt::red}, {{15, 10}, kTransparent}});

    // Stretched to exactly the size asked for.
    orvane::SvgParams svg;
    svg.path = icon.path;
    svg.replaced_color1 = Qt::green;
    // Doubling the width alone moves the edge of the painted half from x = 10 to x = 20. So (15,
    // 10), empty in the image above, is now coloured, and (25, 10) is not.
    svg.size = QSize(40, 20);
    const QImage svg_image = orvane::GetImageFromSvg(svg);
    QCOMPARE(svg_image.size(), QSize(40, 20));
    CheckProbes(svg_image, {{{15, 10}, Qt::green}, {{25, 10}, kTransparent}});

    // A default QSize is -1 x -1, which is invalid; both overloads answer it with a null image.
    icon.size = QSize();
    svg.size = QSize();
    QVERIFY(orvane::GetImageFromSvg(icon).isNull());
    QVERIFY(orvane::GetImageFromSvg(svg).isNull());
}

void TestRoundImage::drawIcon_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("round");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<QColor>("corner");

    // Half of 255 is 127.5; the channel tolerance accepts 127 as well as 128.
    const QColor half_red(255, 0, 0, 128);
    QTest::newRow("svg") << "square.svg" << false << 1.0 << QColor(Qt::red) << QColor(Qt::red);
    QTest::newRow("svg at half opacity") << "square.svg" << false << 0.5 << half_red << half_red;
    // The test asks for red as replacement colour in each row, yet a raster picture stays green:
    // recolouring applies to the SVG rows.
    QTest::newRow("raster") << "green.png" << false << 1.0 << QColor(Qt::green) << QColor(Qt::green);
    QTest::newRow("round svg") << "square.svg" << true << 1.0 << QColor(Qt::red) << kTransparent;
    QTest::newRow("round raster") << "green.png" << true << 1.0 << QColor(Qt::green) << kTransparent;
}

void TestRoundImage::drawIcon()
{
    QFETCH(QString, file);
    QFETCH(bool, round);
    QFETCH(double, opacity);
    QFETCH(QColor, centre);
    QFETCH(QColor, corner);

    IconParams params;
    params.path = File(file);
    params.replaced_color1 = Qt::red;
    params.is_round = round;
    params.size = QSize(20, 20);
    params.opacity = opacity;

    // Larger than the icon, so that paint outside its rectangle shows at (5, 5).
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // Covers the pixels 10 to 29 both ways. The centre is (20, 20), and the corner (10, 10) is
    // about 14 pixels from it, outside a circle of radius 10.
    orvane::DrawIcon(&painter, params, QRect(10, 10, 20, 20), 1.0);
    QCOMPARE(painter.opacity(), opacity);  // left for the caller to restore
    // Painting ends before the pixels are read.
    painter.end();

    CheckProbes(canvas, {{{20, 20}, centre}, {{10, 10}, corner}, {{5, 5}, kTransparent}});
}

void TestRoundImage::getImage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("expected_size");
    QTest::addColumn<QColor>("corner");

    // 80 x 40 fitted into 20 x 20 is scaled by a quarter, giving 20 x 10.
    QTest::newRow("raster keeps its aspect ratio")
        << "wide.png" << false << QSize(20, 20) << QSize(20, 10) << QColor(Qt::red);
    QTest::newRow("svg") << "square.svg" << false << QSize(16, 16) << QSize(16, 16) << QColor(Qt::green);
    QTest::newRow("round") << "green.png" << true << QSize(16, 16) << QSize(16, 16) << kTransparent;
    // An invalid expected size marks the row as one that must give a null image; its corner colour
    // is not used.
    QTest::newRow("invalid size") << "green.png" << false << QSize() << QSize() << QColor();
}

void TestRoundImage::getImage()
{
    QFETCH(QString, file);
    QFETCH(bool, round);
    QFETCH(QSize, size);
    QFETCH(QSize, expected_size);
    QFETCH(QColor, corner);

    IconParams params;
    params.path = File(file);
    params.replaced_color1 = Qt::green;
    params.is_round = round;
    params.size = size;
    const QImage image = orvane::GetImage(params);

    if (!expected_size.isValid()) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), expected_size);
    CheckProbes(image, {{{0, 0}, corner}});
}

void TestRoundImage::isSvg_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("svg");

    QTest::newRow("lower case") << ":/icons/close.svg" << true;
    // The case of the suffix must not matter, nor that of a drive path around it.
    QTest::newRow("any case") << "C:/icons/Close.SvG" << true;
    // Looking for ".svg" anywhere in the name would get this row wrong.
    QTest::newRow("last suffix counts") << "close.svg.png" << false;
    // The name equals the suffix but has no dot, so comparing the last three letters would not do.
    QTest::newRow("no suffix") << "svg" << false;
    QTest::newRow("empty") << "" << false;
}

void TestRoundImage::isSvg()
{
    QFETCH(QString, path);
    QFETCH(bool, svg);
    QCOMPARE(orvane::IsSvg(path), svg);
}

void TestRoundImage::roundImage()
{
    // An empty path crops the default avatar.
    const QImage avatar = orvane::GetRoundImage(QString(), QSize(40, 40), orvane::HeadPortritStatusNormal);
    QCOMPARE(avatar.size(), QSize(40, 40));
    CheckProbes(avatar, Corners(avatar.size(), kTransparent));
    // Round, not a square with clipped corners: (4, 4) lies outside the circle.
    CheckProbes(avatar, {{{20, 20}, kDefaultAvatar}, {{20, 3}, kDefaultAvatar}, {{4, 4}, kTransparent}});

    // The overload that takes a record also recolours: the black square must come out red inside
    // the circle.
    IconParams icon;
    icon.path = File(QStringLiteral("square.svg"));
    icon.replaced_color1 = Qt::red;
    icon.size = QSize(30, 30);
    const QImage svg = orvane::GetRoundImage(icon);
    QCOMPARE(svg.size(), QSize(30, 30));
    CheckProbes(svg, Corners(svg.size(), kTransparent));
    CheckProbes(svg, {{{15, 15}, Qt::red}});
}

void TestRoundImage::roundImageKeepsDevicePixelSize()
{
    // The crop is the size of the scaled picture, not of the size asked for.
    const QImage crop = orvane::GetRoundImage(QImage(File(QStringLiteral("wide.png"))), QSize(40, 40));
    // 80 x 40 fitted into 40 x 40 is halved to 40 x 20, and the result is not padded to a square.
    QCOMPARE(crop.size(), QSize(40, 20));
    CheckProbes(crop, Corners(crop.size(), kTransparent));
    CheckProbes(crop, {{{20, 10}, Qt::red}});
}

void TestRoundImage::roundImageNullCases()
{
    // No default avatar for an icon without a path.
    IconParams icon;
    icon.size = QSize(20, 20);
    QVERIFY(orvane::GetRoundImage(icon).isNull());
    QVERIFY(orvane::GetRoundImage(QImage(), QSize(20, 20)).isNull());
    QVERIFY(orvane::GetRoundImage(File(QStringLiteral("red.png")), QSize(), orvane::HeadPortritStatusNormal)
                .isNull());
    // The default avatar stands in for an empty path, not for a file that cannot be read.
    QVERIFY(orvane::GetRoundImage(File(QStringLiteral("missing.png")), QSize(20, 20),
                                  orvane::HeadPortritStatusNormal)
                .isNull());
}

void TestRoundImage::roundPixmap()
{
    const QPixmap pixmap = orvane::GetRoundPixmap(File(QStringLiteral("green.png")), QSize(20, 20));
    QCOMPARE(pixmap.size(), QSize(20, 20));
    QCOMPARE(pixmap.devicePixelRatio(), qGuiApp->devicePixelRatio());
    const QImage image = pixmap.toImage();
    // With a ratio of 1 the image has the 20 x 20 pixels of the pixmap, so the corners can be
    // taken from its size.
    CheckProbes(image, Corners(image.size(), kTransparent));
    CheckProbes(image, {{{10, 10}, Qt::green}, {{10, 2}, Qt::green}});

    const QPixmap empty = orvane::GetRoundPixmap(File(QStringLiteral("missing.png")), QSize(20, 20));
    // Unlike GetRoundImage, which gives a null image for a missing file, this function gives a
    // transparent pixmap of the full size, so a caller cannot detect the failure with isNull().
    QCOMPARE(empty.size(), QSize(20, 20));
    CheckProbes(empty.toImage(), {{{10, 10}, kTransparent}});
}

void TestRoundImage::multiHeadImage_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QVector<Probe>>("probes");

    // Size 80. Each head is probed where no other head reaches; "ring" probes lie where
    // the first head and the last one overlap.
    QTest::newRow("one head, default avatar")
        << QStringList{QString()}
        << QVector<Probe>{{{40, 40}, kDefaultAvatar}, {{1, 1}, kBackground}, {{40, 6}, kBackground}};
    // Both heads reach the middle at (40, 40); green there means that the second covers the first.
    QTest::newRow("two heads, the second on top")
        << QStringList{"red.png", "green.png"}
        << QVector<Probe>{
               {{8, 40}, Qt::red}, {{72, 40}, Qt::green}, {{40, 40}, Qt::green}, {{40, 8}, kBackground}};
    // The heads lie bottom left, bottom right and top. Painting them simply in order would leave
    // yellow at (31, 35); red is expected, so the first head has to cover the last one there.
    QTest::newRow("three heads close the ring") << QStringList{"red.png", "green.png", "yellow.png"}
                                                << QVector<Probe>{{{12, 60}, Qt::red},
                                                                  {{68, 60}, Qt::green},
                                                                  {{40, 8}, Qt::yellow},
                                                                  {{31, 35}, Qt::red},  // ring
                                                                  {{1, 1}, kBackground}};
    // The heads lie bottom, right, top and left. Where neighbours overlap the later one wins,
    // green at (50, 50) and cyan at (30, 30), except between the last and the first, where red
    // must show at (30, 50).
    QTest::newRow("four heads close the ring with a quarter")
        << QStringList{"red.png", "green.png", "yellow.png", "cyan.png"}
        << QVector<Probe>{{{40, 75}, Qt::red},   {{75, 40}, Qt::green}, {{40, 5}, Qt::yellow},
                          {{5, 40}, Qt::cyan},   {{30, 50}, Qt::red},  // ring
                          {{50, 50}, Qt::green}, {{30, 30}, Qt::cyan},  {{1, 1}, kBackground}};
}

void TestRoundImage::multiHeadImage()
{
    QFETCH(QStringList, files);
    QFETCH(QVector<Probe>, probes);

    QVector<QString> paths;
    // An empty name has to stay empty to select the default avatar; File would turn it into the
    // path of the temporary directory.
    for (const QString& file : files) paths.append(file.isEmpty() ? QString() : File(file));
    const QImage image = orvane::GetMultiHeadImage(paths, QSize(80, 80));
    QCOMPARE(image.size(), QSize(80, 80));
    CheckProbes(image, probes);
}

void TestRoundImage::multiHeadImageNullCases()
{
    const QString red = File(QStringLiteral("red.png"));
    QVERIFY(orvane::GetMultiHeadImage({}, QSize(80, 80)).isNull());
    // Four heads are the most that are drawn; five give a null image, as an empty list does.
    QVERIFY(orvane::GetMultiHeadImage({red, red, red, red, red}, QSize(80, 80)).isNull());
    QVERIFY(orvane::GetMultiHeadImage({red}, QSize()).isNull());
    QVERIFY(orvane::GetRoudMultiHeadImage({}, QSize(80, 80)).isNull());
}

void TestRoundImage::roundMultiHeadImage()
{
    const QSize size(80, 80);
    const QImage one = orvane::GetRoudMultiHeadImage({QString()}, size);
    QCOMPARE(one.size(), size);
    CheckProbes(one, Corners(size, kTransparent));
    // (40, 6) is inside the circle but outside the head, so it shows the background. (8, 8) is
    // about 45 pixels from the centre, beyond the radius of 40, and must be cut away.
    CheckProbes(one, {{{40, 40}, kDefaultAvatar}, {{40, 6}, kBackground}, {{8, 8}, kTransparent}});

    // Five heads make no group image, so the mask shows bare.
    const QString red = File(QStringLiteral("red.png"));
    // An empty list gives a null image here too, but five heads still give a picture of the full
    // size.
    const QImage five = orvane::GetRoudMultiHeadImage({red, red, red, red, red}, size);
    QCOMPARE(five.size(), size);
    CheckProbes(five, Corners(size, kTransparent));
    CheckProbes(five, {{{40, 40}, kGroupMask}});
}

void TestRoundImage::hostileSourcesNeitherBlockNorOpen_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("as_url");
    // An index into PathUses, as a plain int needs no metatype of its own.
    QTest::addColumn<int>("use");
    for (const QString& name : HostileSources::Names()) {
        // Each source gets one row for each entry of PathUses, and one more as a file URL: with
        // nine entries, ten rows.
        for (int use = 0; use < PathUses().size(); ++use) {
            QTest::addRow("%s, %s", qPrintable(name), qPrintable(PathUses().at(use).first))
                << name << false << use;
        }
        // A file URL is no path to these functions; it must not be one to a pipe either.
        QTest::addRow("%s as a file URL", qPrintable(name)) << name << true << 0;
    }
}

void TestRoundImage::hostileSourcesNeitherBlockNorOpen()
{
    QFETCH(QString, source);
    QFETCH(bool, as_url);
    QFETCH(int, use);
    // Checked before Path is used, since the rows depend on the prepared sources.
    QVERIFY(hostile_.IsValid());
    const QString path =
        as_url ? QUrl::fromLocalFile(hostile_.Path(source)).toString() : hostile_.Path(source);
    // Only the call itself runs under Watch; the path is built before it.
    const HostileSources::Outcome outcome = hostile_.Watch([&] { PathUses().at(use).second(path); });
    // Catches a source that was opened even if the call came back quickly, while the time limit
    // below catches a call that waits.
    QCOMPARE(outcome.opened, QStringList());
    QVERIFY2(outcome.elapsed_ms < 1000, qPrintable(QString::number(outcome.elapsed_ms)));
}

void TestRoundImage::inlineImagesStillDraw()
{
    // The inline picture fills the bottom half red under the green top; an SVG whose
    // image names a pipe still draws its own top. So does one that declares its
    // encoding and spells the pipe and its colour through entities of its own.
    const QString pipe = hostile_.Path(QStringLiteral("pipe.png"));
    // toLatin1 writes the accented letter as the single byte 0xE9. That agrees with the declared
    // encoding but is not valid UTF-8 here, so the file can be read correctly only if its
    // declaration is respected.
    WriteFile(QStringLiteral("declared.svg"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                             "<!DOCTYPE svg [<!ENTITY pipe \"%1\"><!ENTITY green \"#00FF00\">]>\n"
                             "<!-- caf\u00e9 -->\n"
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"20\" height=\"20\">"
                             "<rect width=\"20\" height=\"10\" fill=\"&green;\"/>"
                             "<image y=\"10\" width=\"20\" height=\"10\" xlink:href=\"&pipe;\"/></svg>\n")
                  .arg(pipe)
                  .toLatin1());
    // (10, 2) lies in the top half, which the SVG paints itself, and (10, 17) in the half that the
    // image element should fill.
    const QVector<Probe> both = {{{10, 2}, Qt::green}, {{10, 17}, Qt::red}};
    // A transparent bottom shows that the reference was left out, and the green top that the rest
    // of the drawing was not dropped with it.
    const QVector<Probe> top = {{{10, 2}, Qt::green}, {{10, 17}, kTransparent}};
    for (const auto& [path, probes] :
         {qMakePair(hostile_.Path(QStringLiteral("data_image.svg")), both),
          qMakePair(hostile_.Path(QStringLiteral("names_pipe.svg")), top),
          qMakePair(hostile_.Path(QStringLiteral("names_pipe_inside_inline_svg.svg")), top),
          qMakePair(hostile_.Path(QStringLiteral("names_pipe_through_char_refs.svg")), top),
          qMakePair(hostile_.Path(QStringLiteral("names_pipe_in_utf7.svg")), top),
          qMakePair(File(QStringLiteral("declared.svg")), top)}) {
        orvane::SvgParams params;
        // The lambda below captures the record instead of `path`, because a structured binding
        // cannot be captured in C++17.
        params.path = path;
        params.size = QSize(20, 20);
        QImage image;
        const HostileSources::Outcome outcome =
            hostile_.Watch([&] { image = orvane::GetImageFromSvg(params); });
        // Compared before the pixels: on a mismatch it leaves the whole test, so the remaining
        // files are not tried.
        QCOMPARE(outcome.opened, QStringList());
        CheckProbes(image, probes);

        // The same probes are checked again through DrawIcon, so the two ways of drawing must
        // agree on the result.
        QImage canvas(20, 20, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        orvane::DrawIcon(&painter, Icon(params.path), canvas.rect(), 1.0);
        painter.end();
        CheckProbes(canvas, probes);
    }
}

void TestRoundImage::boundPath_data()
{
    QTest::addColumn<int>("radius");
    // One bit for each rounded corner: 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right.
    QTest::addColumn<int>("corners");
    QTest::addColumn<QVector<bool>>("inside");  // top-left, top-right, bottom-left, bottom-right

    // A radius without a corner bit must round nothing.
    QTest::newRow("none") << 15 << 0 << QVector<bool>{true, true, true, true};
    QTest::newRow("top-left") << 15 << 1 << QVector<bool>{false, true, true, true};
    QTest::newRow("top-right") << 15 << 2 << QVector<bool>{true, false, true, true};
    QTest::newRow("bottom-left") << 15 << 4 << QVector<bool>{true, true, false, true};
    QTest::newRow("bottom-right") << 15 << 8 << QVector<bool>{true, true, true, false};
    // 1 + 2 + 4 + 8 = 15 selects the four corners; that the radius is 15 as well is a coincidence.
    QTest::newRow("all") << 15 << 15 << QVector<bool>{false, false, false, false};
    // The opposite case: the four corners are selected, but a radius of 0 leaves them square.
    QTest::newRow("all, no radius") << 0 << 15 << QVector<bool>{true, true, true, true};
}

void TestRoundImage::boundPath()
{
    QFETCH(int, radius);
    QFETCH(int, corners);
    QFETCH(QVector<bool>, inside);

    const QRect rect(10, 20, 100, 60);
    const QPainterPath path = orvane::GetBoundPath(rect, radius, corners);

    // Right and bottom edges at x + width and y + height.
    QCOMPARE(path.boundingRect(), QRectF(10, 20, 100, 60));
    QVERIFY(path.contains(QPointF(60, 50)));
    // Each point lies one unit in from a corner, in the order of the `inside` column. With radius
    // 15 the arc at the top left is centred on (25, 35), and (11, 21) is about 19.8 away from it,
    // so it falls outside once that corner is rounded.
    const QVector<QPointF> corner_points = {{11, 21}, {109, 21}, {11, 79}, {109, 79}};
    for (int i = 0; i < corner_points.size(); ++i) QCOMPARE(path.contains(corner_points[i]), inside[i]);
    // Edge midpoints stay inside whatever is rounded.
    for (const QPointF& point : {QPointF(60, 21), QPointF(60, 79), QPointF(11, 50), QPointF(109, 50)})
        QVERIFY(path.contains(point));
}

// Creates the application object before the slots run; the pixmaps and the device pixel ratio need
// it.
QTEST_MAIN(TestRoundImage)
#include "tst_round_image.moc"
