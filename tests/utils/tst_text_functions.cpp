#include <orvane/utils/text_functions.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

using namespace orvane;

using Segments = QList<QPair<QString, bool>>;

namespace {

QString FromUcs4(std::initializer_list<char32_t> code_points)
{
    QString text;
    for (char32_t point : code_points) text.append(QString::fromUcs4(&point, 1));
    return text;
}

}  // namespace

class TextFunctionsTest : public QObject {
    Q_OBJECT
private slots:
    void splitCopyText_data();
    void splitCopyText();
    void rgbaColor_data();
    void rgbaColor();
    void hyperLink_data();
    void hyperLink();
    void reversedString_data();
    void reversedString();
    void tempImageFolderIsCreated();
};

void TextFunctionsTest::splitCopyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Segments>("expected");

    QTest::newRow("empty") << "" << Segments{};
    QTest::newRow("plain") << "hello" << Segments{{"hello", false}};
    QTest::newRow("image first") << "[img]a.png[/img]tail" << Segments{{"a.png", true}, {"tail", false}};
    QTest::newRow("image last") << "x[img]p[/img]" << Segments{{"x", false}, {"p", true}};
    QTest::newRow("unclosed") << "x[img]p" << Segments{{"x[img]p", false}};
    QTest::newRow("empty path") << "[img][/img]" << Segments{{"", true}};
    QTest::newRow("adjacent images") << "[img]a[/img][img]b[/img]" << Segments{{"a", true}, {"b", true}};
    QTest::newRow("mixed") << "a[img]1.png[/img]b[img]2.png[/img]c"
                           << Segments{
                                  {"a", false}, {"1.png", true}, {"b", false}, {"2.png", true}, {"c", false}};
    QTest::newRow("unclosed after image")
        << "[img]a[/img]b[img]c" << Segments{{"a", true}, {"b[img]c", false}};
    QTest::newRow("close without open") << "a[/img]b" << Segments{{"a[/img]b", false}};
    QTest::newRow("markers are case-sensitive") << "[IMG]a[/IMG]" << Segments{{"[IMG]a[/IMG]", false}};
}

void TextFunctionsTest::splitCopyText()
{
    QFETCH(QString, text);
    QFETCH(Segments, expected);
    QCOMPARE(SplitCopyText(text), expected);
}

void TextFunctionsTest::rgbaColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("rgba with blanks") << "  rgba(255, 0, 0, 128) " << QColor(255, 0, 0, 128);
    QTest::newRow("rgba tight") << "rgba(1,2,3,4)" << QColor(1, 2, 3, 4);
    QTest::newRow("extra parts ignored") << "rgba(1,2,3,4,5)" << QColor(1, 2, 3, 4);
    QTest::newRow("fractional alpha reads 0") << "rgba(10,20,30,0.5)" << QColor(10, 20, 30, 0);
    QTest::newRow("empty part reads 0") << "rgba(1,,3,4)" << QColor(1, 0, 3, 4);
    QTest::newRow("three parts") << "rgba(1,2,3)" << QColor();
    QTest::newRow("out of range") << "rgba(1,2,3,256)" << QColor();
    QTest::newRow("upper-case rgba") << "RGBA(1,2,3,4)" << QColor();
    QTest::newRow("hex") << "#FF0000" << QColor(255, 0, 0);
    QTest::newRow("hex with alpha") << " #80FF0000 " << QColor(255, 0, 0, 128);
    QTest::newRow("name") << "blue" << QColor(0, 0, 255);
    QTest::newRow("unknown name") << "nocolour" << QColor();
    QTest::newRow("empty") << "" << QColor();
}

void TextFunctionsTest::rgbaColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);

    const QColor color = GetRgbaColor(text);
    QCOMPARE(color.isValid(), expected.isValid());
    if (expected.isValid()) QCOMPARE(color.rgba(), expected.rgba());
}

void TextFunctionsTest::hyperLink_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Home"
                           << "https://example.org/"
                           << "https://example.org/"
                           << "Home";
    QTest::newRow("empty url links the text") << "https://a.b/c"
                                              << ""
                                              << "https://a.b/c"
                                              << "https://a.b/c";
    QTest::newRow("place markers in url") << "doc"
                                          << "https://a.b/x%2Fy?q=%1"
                                          << "https://a.b/x%2Fy?q=%1"
                                          << "doc";
    QTest::newRow("place markers in text") << "100%2 of %1"
                                           << "u"
                                           << "u"
                                           << "100%2 of %1";
    QTest::newRow("markup escaped") << "<b>A & B</b>"
                                    << "https://a.b/?x=1&y=\"2\"><script>"
                                    << "https://a.b/?x=1&amp;y=&quot;2&quot;&gt;&lt;script&gt;"
                                    << "&lt;b&gt;A &amp; B&lt;/b&gt;";
}

void TextFunctionsTest::hyperLink()
{
    QFETCH(QString, text);
    QFETCH(QString, url);
    QFETCH(QString, href);
    QFETCH(QString, shown);

    const QString expected = QStringLiteral("<a href = \"") + href +
                             QStringLiteral("\" style=\"text-decoration: none; color: #4bc4fc;\">") + shown +
                             QStringLiteral("</a>");
    QCOMPARE(GetHyperLinkText(text, url), expected);
}

void TextFunctionsTest::reversedString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString smile = FromUcs4({0x1F600});
    const QString note = FromUcs4({0x1D11E});
    QCOMPARE(smile.size(), 2);

    QTest::newRow("ascii") << "abc"
                           << "cba";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("single") << "x"
                            << "x";
    QTest::newRow("basic plane") << QString::fromUtf8("äöü") << QString::fromUtf8("üöä");
    QTest::newRow("pair kept whole") << "a" + smile + "b"
                                     << "b" + smile + "a";
    QTest::newRow("two pairs") << smile + note << note + smile;
    QTest::newRow("lone high surrogate") << QString("a") + QChar(0xD83D) << QString(QChar(0xD83D)) + "a";
    QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) + "a" << QString("a") + QChar(0xDE00);
    QTest::newRow("swapped halves stay as they are")
        << QString(QChar(0xDE00)) + QChar(0xD83D) << QString(QChar(0xD83D)) + QChar(0xDE00);
}

void TextFunctionsTest::reversedString()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(GetReversedString(text), expected);
}

void TextFunctionsTest::tempImageFolderIsCreated()
{
    QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/temp_images"));
    if (folder.exists()) QVERIFY(folder.removeRecursively());

    const QString path = GetTempImageSavePath();
    QCOMPARE(path, folder.absolutePath() + QLatin1Char('/'));
    QVERIFY(folder.exists());
    // An existing folder is kept, with what it holds.
    QFile marker(path + QStringLiteral("keep"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QCOMPARE(GetTempImageSavePath(), path);
    QVERIFY(marker.exists());

    QVERIFY(folder.removeRecursively());
}

QTEST_MAIN(TextFunctionsTest)
#include "tst_text_functions.moc"
