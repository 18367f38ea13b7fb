/*
 * Draws a QRWidget off-screen and judges the picture in two ways: by its pixels and by what the
 * external program zbarimg reads from it. QtTest runs init() and cleanup() around every test
 * function and data row, so each starts from a new widget on a white ground. The usual path is
 * SetParams(), then Grab() for an image in a fixed format, then either pixel checks or OnPage()
 * and Read() for the decoded bytes. The expected readings are bytes, not text, because the
 * encoding inside the symbol is part of what is checked.
 */
#include <orvane/views/qr/qr_widget.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

constexpr int kSide = 210;  // 210 / 45 modules: module edges fall between pixels
constexpr int kVersion7Modules = 45;
constexpr int kQuietZone = 40;  // what readers need around a symbol, in pixels
const QColor kBackdrop(Qt::white);
const QColor kInk(0x12, 0x34, 0x56);

// grab() renders without a shown window. The conversion matters to the comparisons: QImage treats
// pictures of different formats as different, and the blank picture they meet is built as RGB32.
QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget's picture on a light page with a quiet zone, as a reader sees it.
QImage OnPage(const QImage& symbol)
{
    QImage page(symbol.width() + 2 * kQuietZone, symbol.height() + 2 * kQuietZone, QImage::Format_RGB32);
    page.fill(kBackdrop);
    QPainter painter(&page);
    painter.drawImage(kQuietZone, kQuietZone, symbol);
    return page;
}

// The centre pixel of module (column, row).
QPoint ModuleCentre(int column, int row)
{
    // A module is about 4.67 pixels wide: column 0 gives int(2.33) = 2 and column 44 gives
    // int(207.67) = 207. Both lie well inside their modules, however the edges between pixels are
    // rounded.
    const double size = double(kSide) / kVersion7Modules;
    return QPoint(int((column + 0.5) * size), int((row + 0.5) * size));
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        // The event has to go on to the widget; returning true here would swallow it and stop the
        // painting.
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

}  // namespace

class TestQrWidget : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsAtItsDefaults();
    void anIndependentReaderReadsIt_data();
    void anIndependentReaderReadsIt();
    void symbolFillsTheWidthFromTheCorner();
    void onlyTheForegroundShows();
    void theLevelReachesTheEncoder();
    void nothingToEncodeDrawsNothing_data();
    void nothingToEncodeDrawsNothing();

private:
    // What zbarimg reads from `image`, as raw bytes.
    QByteArray Read(const QImage& image);

    QString reader_;
    QTemporaryDir folder_;
    QRWidget* widget_ = nullptr;
};

void TestQrWidget::initTestCase()
{
    reader_ = QStandardPaths::findExecutable("zbarimg");
    // A failure in initTestCase() keeps QtTest from running the test functions, so a missing
    // reader is reported once, with its cause.
    if (reader_.isEmpty()) QFAIL("zbarimg is missing: install zbar-tools (scripts/deps.sh)");
    QVERIFY(folder_.isValid());
}

void TestQrWidget::init()
{
    widget_ = new QRWidget;
    widget_->setFixedSize(kSide, kSide);
    // Pixels that the symbol leaves alone must have a known colour. Without this palette they
    // would follow the window colour of the platform's theme.
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, kBackdrop);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void TestQrWidget::cleanup()
{
    delete widget_;
    widget_ = nullptr;
}

QByteArray TestQrWidget::Read(const QImage& image)
{
    const QString path = folder_.filePath("symbol.png");
    // No row expects the texts in parentheses, so a failed save or a reader that does not finish
    // shows up as a mismatch that names its reason.
    if (!image.save(path)) return "(not saved)";
    QProcess process;
    process.start(reader_, {"--quiet", "--raw", "-Sbinary", path});
    if (!process.waitForFinished()) return "(no answer)";
    QByteArray read = process.readAllStandardOutput();
    // At most one newline is taken off. A text that itself ended in one could lose it here, so no
    // row uses such a text.
    if (read.endsWith('\n')) read.chop(1);
    return read;
}

void TestQrWidget::startsAtItsDefaults()
{
    const QRWidget::Params params = widget_->GetParams();
    QVERIFY(params.text.isEmpty());
    QCOMPARE(params.foreground, QColor("black"));
    QCOMPARE(params.background, QColor("white"));
    QCOMPARE(params.case_sensitive, true);
    QCOMPARE(params.hint, 2);
    QCOMPARE(params.level, 2);
    QCOMPARE(params.ratio, 0.23);
    QVERIFY(params.image.isNull());
}

void TestQrWidget::anIndependentReaderReadsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hint");
    QTest::addColumn<bool>("case_sensitive");
    QTest::addColumn<QByteArray>("bytes");

    const QString url = "https://example.org/orvane?page=3&lang=en";
    const QString chinese = QString::fromUtf8("二维码：你好，世界");
    const QString latin1 = QString::fromUtf8("Grüße, café à la crème");

    QTest::newRow("ASCII URL") << url << 2 << true << url.toLatin1();
    QTest::newRow("Chinese text, as UTF-8") << chinese << 2 << true << chinese.toUtf8();
    QTest::newRow("Chinese text with the Kanji hint") << chinese << 3 << true << chinese.toUtf8();
    // Here ü has to come back as the single byte 0xFC, not as the two bytes of UTF-8. The Chinese
    // rows have no Latin-1 form and expect UTF-8.
    QTest::newRow("Latin-1 text keeps its bytes") << latin1 << 2 << true << latin1.toLatin1();
    QTest::newRow("not case sensitive") << url << 2 << false << url.toUpper().toLatin1();

    // Bytes after a NUL count as much as those before it.
    const QByteArray with_nul("ab\0cd\xff\x01", 7);
    // Lengths are given explicitly here and below, because a conversion that looks for the end
    // would stop at the NUL and keep 2 of the 7 bytes.
    const QString nul_text = QString::fromLatin1(with_nul.constData(), with_nul.size());
    QTest::newRow("NUL inside") << nul_text << 2 << true << with_nul;
    QTest::newRow("NUL inside, Kanji hint") << nul_text << 3 << true << with_nul;
    // The expected bytes are written out because QString::toUpper() turns U+00FF into U+0178,
    // which Latin-1 lacks. Only the ASCII letters change; 0xFF stays.
    QTest::newRow("NUL inside, not case sensitive")
        << nul_text << 2 << false << QByteArray("AB\0CD\xff\x01", 7);
    QTest::newRow("NUL first") << QString::fromLatin1("\0tail", 5) << 2 << true << QByteArray("\0tail", 5);
}

void TestQrWidget::anIndependentReaderReadsIt()
{
    QFETCH(QString, text);
    QFETCH(int, hint);
    QFETCH(bool, case_sensitive);
    QFETCH(QByteArray, bytes);

    QRWidget::Params params;
    params.text = text;
    params.hint = hint;
    params.case_sensitive = case_sensitive;
    widget_->SetParams(params);

    QCOMPARE(Read(OnPage(Grab(*widget_))), bytes);
}

void TestQrWidget::symbolFillsTheWidthFromTheCorner()
{
    widget_->setFixedSize(kSide, kSide + 40);  // taller than wide: the side stays the width
    QRWidget::Params params;
    params.text = "short";
    params.foreground = kInk;
    widget_->SetParams(params);
    const QImage image = Grab(*widget_);

    // The three finder patterns of a 45-module symbol: a dark ring, a light ring, a dark
    // centre, and a light separator after the seventh module.
    const struct {
        // The right-hand pattern fills columns 38 to 44, so its centre is column 41 and its
        // separator column 37. The lower left one has the same numbers as rows.
        int column, row;
        bool dark;
    } modules[] = {
        {0, 0, true},   {1, 1, false},  {3, 3, true},   {7, 0, false},  {7, 3, false},
        {44, 0, true},  {43, 1, false}, {41, 3, true},  {37, 3, false}, {0, 44, true},
        {1, 43, false}, {3, 41, true},  {3, 37, false},
    };
    for (const auto& module : modules) {
        const QPoint at = ModuleCentre(module.column, module.row);
        QCOMPARE(image.pixelColor(at), module.dark ? kInk : kBackdrop);
    }
    // The symbol ends at the right edge and leaves everything below it alone.
    QCOMPARE(image.pixelColor(kSide - 1, 0), kInk);
    for (int x = 0; x < kSide; ++x) QCOMPARE(image.pixelColor(x, kSide + 10), kBackdrop);
}

void TestQrWidget::onlyTheForegroundShows()
{
    QRWidget::Params params;
    params.text = "colours";
    widget_->SetParams(params);
    // A hidden widget gets no paint events from an update, so the counter further down needs a
    // shown one.
    widget_->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget_));
    const QImage black = Grab(*widget_);
    QCOMPARE(black.pixelColor(0, 0), QColor(Qt::black));

    // Kept and returned, but not on screen.
    params.background = Qt::red;
    params.ratio = 0.5;
    params.image = QImage(4, 4, QImage::Format_RGB32);
    widget_->SetParams(params);
    QCOMPARE(Grab(*widget_), black);
    QCOMPARE(widget_->GetParams().background, QColor(Qt::red));
    QCOMPARE(widget_->GetParams().ratio, 0.5);
    QCOMPARE(widget_->GetParams().image.size(), QSize(4, 4));

    // A new foreground is painted at once.
    PaintCounter paints;
    // Installed after the grabs above, since grab() sends paint events of its own. For the same
    // reason the count is checked before the next Grab().
    widget_->installEventFilter(&paints);
    params.foreground = kInk;
    widget_->SetParams(params);
    QTRY_VERIFY(paints.count > 0);
    QCOMPARE(Grab(*widget_).pixelColor(0, 0), kInk);
}

void TestQrWidget::theLevelReachesTheEncoder()
{
    QRWidget::Params params;
    params.text = "level";
    params.level = 0;
    widget_->SetParams(params);
    const QImage low = Grab(*widget_);
    params.level = 3;
    widget_->SetParams(params);
    const QImage high = Grab(*widget_);

    // Different pictures show that the level had an effect; the two readings show that both are
    // still symbols of the same text.
    QVERIFY(low != high);
    QCOMPARE(Read(OnPage(low)), QByteArray("level"));
    QCOMPARE(Read(OnPage(high)), QByteArray("level"));
}

void TestQrWidget::nothingToEncodeDrawsNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hint");
    QTest::addColumn<int>("level");

    QTest::newRow("empty text") << QString() << 2 << 2;
    QTest::newRow("numeric hint") << "12345" << 0 << 2;
    QTest::newRow("unknown hint") << "text" << 7 << 2;
    QTest::newRow("unknown hint, NUL inside") << QString::fromLatin1("a\0b", 3) << 7 << 2;
    // Levels run from 0 to 3, and these two rows sit just outside. The 3000 letters of the last
    // row exceed even the 2953 bytes that the largest symbol holds at level L.
    QTest::newRow("level below L") << "text" << 2 << -1;
    QTest::newRow("level above H") << "text" << 2 << 4;
    QTest::newRow("more than the largest symbol holds") << QString(3000, 'x') << 2 << 2;
}

void TestQrWidget::nothingToEncodeDrawsNothing()
{
    QFETCH(QString, text);
    QFETCH(int, hint);
    QFETCH(int, level);

    QRWidget::Params params;
    params.text = text;
    params.hint = hint;
    params.level = level;
    widget_->SetParams(params);
    QImage blank(kSide, kSide, QImage::Format_RGB32);
    blank.fill(kBackdrop);

    QCOMPARE(Grab(*widget_), blank);
}

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file has
// no header for moc to work from.
QTEST_MAIN(TestQrWidget)
#include "tst_qr_widget.moc"
