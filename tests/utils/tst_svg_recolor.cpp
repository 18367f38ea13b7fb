#include <orvane/utils/svg_recolor.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using orvane::IconParams;
using orvane::ImageParams;

class TestSvgRecolor : public QObject {
    Q_OBJECT

private slots:
    void iconData_data();
    void iconData();
    void imageData_data();
    void imageData();
    void missingFileGivesEmptyData();

private:
    QString WriteSvg(const QByteArray& text);

    QTemporaryDir dir_;
    int file_count_ = 0;
};

QString TestSvgRecolor::WriteSvg(const QByteArray& text)
{
    const QString path = dir_.filePath(QStringLiteral("icon%1.svg").arg(++file_count_));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestSvgRecolor::iconData_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QColor>("be_replaced1");
    QTest::addColumn<QColor>("replaced1");
    QTest::addColumn<QColor>("be_replaced2");
    QTest::addColumn<QColor>("replaced2");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("debug_line");

    const QColor none;
    const QColor red(Qt::red);
    const QColor green(Qt::green);
    const QColor blue(Qt::blue);

    // Not even valid UTF-8: the bytes must come back untouched.
    const QByteArray raw = "<svg><!-- \xff\xfe --><path fill=\"black\" stroke=\"#FF0000\"/></svg>";
    QTest::newRow("no replacement colour passes bytes through")
        << raw << red << none << green << blue << raw << false;

    QTest::newRow("default pattern eats every hex run")
        << QByteArray(
               "<svg fill=\"#12ab3C\"><path fill=\"url(#gradient1)\" stroke=\"#fff\"/>"
               "<text>blackboard white</text></svg>")
        << none << QColor("#00ff00") << none << none
        << QByteArray(
               "<svg fill=\"#00FF00\"><path fill=\"url(#00FF00nt1)\" stroke=\"#fff\"/>"
               "<text>#00FF00board #00FF00</text></svg>")
        << false;

    QTest::newRow("explicit colour matches upper case only")
        << QByteArray(
               "<svg stroke=\"white\"><path fill=\"#FF0000\"/><path fill=\"#ff0000\"/>"
               "<path fill=\"red\"/><path fill=\"#00FF00\"/></svg>")
        << red << blue << none << none
        << QByteArray(
               "<svg stroke=\"#FFFFFF\"><path fill=\"#0000FF\"/><path fill=\"#ff0000\"/>"
               "<path fill=\"red\"/><path fill=\"#00FF00\"/></svg>")
        << false;

    QTest::newRow("second pair runs on the first pair's result")
        << QByteArray("<svg fill=\"#FF0000\" stroke=\"#00FF00\"/>") << red << green << green << blue
        << QByteArray("<svg fill=\"#0000FF\" stroke=\"#0000FF\"/>") << false;

    QTest::newRow("second pair needs both colours")
        << QByteArray("<svg fill=\"#FF0000\" stroke=\"#00FF00\"/>") << red << QColor("#123456") << green
        << none << QByteArray("<svg fill=\"#123456\" stroke=\"#00FF00\"/>") << false;

    // Only direct "path" children that already carry the attribute change.
    const QByteArray with_opacity =
        "<svg><path fill-opacity=\"1\"/><g><path fill-opacity=\"1\"/></g><path/><rect "
        "fill-opacity=\"1\"/></svg>";
    QTest::newRow("alpha 128 rewrites fill-opacity")
        << with_opacity << none << QColor(0, 0, 0, 128) << none << none
        << QByteArray(
               "<svg>\n <path fill-opacity=\"0.501961\"/>\n <g>\n  <path fill-opacity=\"1\"/>\n </g>\n"
               " <path/>\n <rect fill-opacity=\"1\"/>\n</svg>\n")
        << false;
    QTest::newRow("alpha 0 skips the opacity step")
        << with_opacity << none << QColor(0, 0, 0, 0) << none << none << with_opacity << false;
    QTest::newRow("alpha 255 skips the opacity step")
        << with_opacity << none << QColor(0, 0, 0, 255) << none << none << with_opacity << false;

    const QByteArray without_opacity = "<svg><path opacity=\"1\"/></svg>";
    QTest::newRow("alpha 128 without fill-opacity leaves the text")
        << without_opacity << none << QColor(0, 0, 0, 128) << none << none << without_opacity << true;
}

void TestSvgRecolor::iconData()
{
    QFETCH(QByteArray, svg);
    QFETCH(QColor, be_replaced1);
    QFETCH(QColor, replaced1);
    QFETCH(QColor, be_replaced2);
    QFETCH(QColor, replaced2);
    QFETCH(QByteArray, expected);
    QFETCH(bool, debug_line);

    IconParams params;
    params.path = WriteSvg(svg);
    params.be_replaced_color1 = be_replaced1;
    params.replaced_color1 = replaced1;
    params.be_replaced_color2 = be_replaced2;
    params.replaced_color2 = replaced2;
    if (debug_line) {
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QStringLiteral("icon %1 has no fill-opacity attribute\uFF0C replace opacity failed")
                           .arg(params.path)));
    }

    QCOMPARE(orvane::GetSvgData(params), expected);
}

void TestSvgRecolor::imageData_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QColor>("replaced1");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray svg =
        "<svg><path fill-opacity=\"1\" fill=\"#FF0000\"/><path fill-opacity=\"0.3\"/></svg>";
    // A translucent colour must not trigger the icon's own fill-opacity rewrite.
    QTest::newRow("opacity 0.5") << svg << QColor(0, 0, 255, 128) << 0.5
                                 << QByteArray(
                                        "<svg><path opacity=\"0.5\" fill=\"#0000FF\"/>"
                                        "<path fill-opacity=\"0.3\"/></svg>");
    QTest::newRow("opacity 1.0") << svg << QColor(Qt::blue) << 1.0
                                 << QByteArray(
                                        "<svg><path opacity=\"1\" fill=\"#0000FF\"/>"
                                        "<path fill-opacity=\"0.3\"/></svg>");
    QTest::newRow("no replacement colour writes no opacity") << svg << QColor() << 0.5 << svg;
}

void TestSvgRecolor::imageData()
{
    QFETCH(QByteArray, svg);
    QFETCH(QColor, replaced1);
    QFETCH(double, opacity);
    QFETCH(QByteArray, expected);

    ImageParams params;
    params.path = WriteSvg(svg);
    params.replaced_color1 = replaced1;
    params.opacity = opacity;

    QCOMPARE(orvane::GetSvgData(params), expected);
}

void TestSvgRecolor::missingFileGivesEmptyData()
{
    IconParams icon;
    icon.path = dir_.filePath(QStringLiteral("missing.svg"));
    icon.replaced_color1 = Qt::red;
    QVERIFY(orvane::GetSvgData(icon).isEmpty());

    ImageParams image;
    image.replaced_color1 = Qt::red;
    QVERIFY(orvane::GetSvgData(image).isEmpty());
}

QTEST_MAIN(TestSvgRecolor)
#include "tst_svg_recolor.moc"
