/*
 * Checks the colours, style sheet, font and size scaling, and line styles that one shared
 * StyleManager derives from its current colour types and font size type. Most tests are table
 * driven: a "_data" slot lists the rows, and the slot of the same name fetches one row, sets the
 * types and compares the result. The instance keeps its state between rows, so cleanup() puts the
 * default types back after each of them. Sheet text that has been appended cannot be taken back
 * that way, which is why the slot that appends it comes at the end.
 */
#include <orvane/look/style_manager.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using orvane::StyleManager;

namespace {
StyleManager* Style()
{
    return StyleManager::GetInstance();
}

// Gives false when the file cannot be opened or when fewer bytes are accepted than were passed.
// The file is closed by the destructor, so the content can be read by others once the function has
// returned.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}  // namespace

// The resources: a small ":/colors.ini" and the component sheets "a.qss" and "B.qss",
// named so that only a comparison ignoring case puts "a" first.
class StyleManagerTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void startsWithDefaultTypes();
    void colorsAsWritten_data();
    void colorsAsWritten();
    void styleSheetReplacesTokensInOrder_data();
    void styleSheetReplacesTokensInOrder();
    void colorSignalOnlyOnRealChange_data();
    void colorSignalOnlyOnRealChange();
    void fontSizeSignalOnlyOnRealChange_data();
    void fontSizeSignalOnlyOnRealChange();
    void elementAdjustedValue_data();
    void elementAdjustedValue();
    void elementAdjustedSize();
    void adjustedFont_data();
    void adjustedFont();
    void lineHeight_data();
    void lineHeight();
    void lineStylesheet_data();
    void lineStylesheet();
    // Last: it grows the sheet for the rest of the process.
    void businessQssIsAppended();
};

// Qt Test calls this after each test function and, for table driven ones, after each row. The rows
// with an expected signal count of 0 depend on it: they set the default types again and would see
// a change if the previous row's types were still in place.
void StyleManagerTest::cleanup()
{
    Style()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorLight);
    Style()->SetFontSizeType(StyleManager::FontSizeNormal);
}

// This shows the types the instance is constructed with only while it runs first. After any other
// slot the same values would come from cleanup().
void StyleManagerTest::startsWithDefaultTypes()
{
    QSignalSpy font_spy(Style(), &StyleManager::SignalFontSizeTypeChanged);
    QCOMPARE(Style()->GetColorTypes(),
             qMakePair(StyleManager::BaseColorBCNB, StyleManager::NeutralColorLight));
    QCOMPARE(Style()->GetFontSizeType(), StyleManager::FontSizeNormal);
    // Setting the type that is already current must stay silent even for the first call on a new
    // instance.
    Style()->SetFontSizeType(StyleManager::FontSizeNormal);
    QCOMPARE(font_spy.count(), 0);
}

// The getters are called here, while the table is being built, so each row already holds a
// finished string and the test slot merely compares two texts. The explicit type arguments make
// the result independent of the current colour types.
void StyleManagerTest::colorsAsWritten_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("expected");

    QTest::newRow("base shade 6 is key 500")
        << Style()->GetBaseColor(StyleManager::BaseColorBCNB, 6) << "#105000";
    QTest::newRow("base shade 1 is key 50")
        << Style()->GetBaseColor(StyleManager::BaseColorBCNB, 1) << "#101010";
    QTest::newRow("other base group") << Style()->GetBaseColor(StyleManager::BaseColorBCNW, 6) << "#205000";
    // Base shades start at 1, while neutral shades start at 0, as the "neutral shade 0" row shows.
    // A shade outside the range gives empty text, not the nearest colour.
    QTest::newRow("base has no shade 0") << Style()->GetBaseColor(StyleManager::BaseColorBCNB, 0) << "";
    QTest::newRow("missing key") << Style()->GetBaseColor(StyleManager::BaseColorBCNB, 2) << "";
    QTest::newRow("unknown base type") << Style()->GetBaseColor(StyleManager::BaseColorType(14), 6) << "";
    QTest::newRow("neutral shade 0") << Style()->GetNeutralColor(StyleManager::NeutralColorLight, 0)
                                     << "#FFFFFF";
    // The value contains commas, and all of its parts must come back as one string with the blanks
    // kept. A reader that splits an unquoted value into a list at its commas would lose that.
    QTest::newRow("unquoted rgba") << Style()->GetNeutralColor(StyleManager::NeutralColorLight, 1)
                                   << "rgba(0, 0, 0, 0.5)";
    QTest::newRow("quoted value") << Style()->GetNeutralColor(StyleManager::NeutralColorDark, 0) << "#000000";
    QTest::newRow("unknown neutral shade")
        << Style()->GetNeutralColor(StyleManager::NeutralColorLight, 11) << "";
    // Tag colours take the neutral type as an argument, and the same tag and level differ by it:
    // IC level 4 is #A4A4A4 for light and #C4C4C4 for dark.
    QTest::newRow("tag light") << Style()->GetTagColor(StyleManager::TagColorIC, 4,
                                                       StyleManager::NeutralColorLight)
                               << "#A4A4A4";
    QTest::newRow("tag dark") << Style()->GetTagColor(StyleManager::TagColorIC, 4,
                                                      StyleManager::NeutralColorDark)
                              << "#C4C4C4";
    QTest::newRow("tag level 5") << Style()->GetTagColor(StyleManager::TagColorIC, 5,
                                                         StyleManager::NeutralColorLight)
                                 << "#A5A5A5";
    QTest::newRow("tag FTB") << Style()->GetTagColor(StyleManager::TagColorFTB, 1,
                                                     StyleManager::NeutralColorLight)
                             << "#F1F1F1";
    QTest::newRow("tag level 6") << Style()->GetTagColor(StyleManager::TagColorIC, 6,
                                                         StyleManager::NeutralColorLight)
                                 << "";
    // A neutral type that is neither light nor dark gives no tag colour. This differs from
    // AdjustLineStylesheet, which treats such a type as dark.
    QTest::newRow("tag unknown neutral")
        << Style()->GetTagColor(StyleManager::TagColorIC, 4, StyleManager::NeutralColorType(2)) << "";
}

void StyleManagerTest::colorsAsWritten()
{
    QFETCH(QString, color);
    QFETCH(QString, expected);
    QCOMPARE(color, expected);
}

// The getters do return colours for IC level 5 and FTB level 1 (#A5A5A5 and #F1F1F1 in
// colorsAsWritten), but in a sheet these two names stay as they are. A token whose colour is
// missing is treated differently: it is replaced by empty text, as in "f:;".
void StyleManagerTest::styleSheetReplacesTokensInOrder_data()
{
    QTest::addColumn<StyleManager::BaseColorType>("base");
    QTest::addColumn<StyleManager::NeutralColorType>("neutral");
    QTest::addColumn<QString>("expected");

    // "a.qss" then "B.qss", nothing between them. FTB1 and IC5 are no tokens.
    QTest::newRow("first base, light")
        << StyleManager::BaseColorBCNB << StyleManager::NeutralColorLight
        << "a{c:#105000;d:#101010;e:#109000;f:;}g{h:#B1B1B1;i:#A4A4A4;j:IC5;k:FTB1;l:#E4E4E4;m:;}"
           "B{n:#FFFFFF;o:rgba(0, 0, 0, 0.5);p:;}";
    // The second base group has the colour for c but none for d and e. Those become empty instead
    // of keeping the first group's #101010 and #109000.
    QTest::newRow("second base, dark")
        << StyleManager::BaseColorBCNW << StyleManager::NeutralColorDark
        << "a{c:#205000;d:;e:;f:;}g{h:#D1D1D1;i:#C4C4C4;j:IC5;k:FTB1;l:#F4F4F4;m:;}"
           "B{n:#000000;o:#0D0D0D;p:;}";
    // Run again after the others: the stored sheet keeps its tokens.
    QTest::newRow("first base again")
        << StyleManager::BaseColorBCNB << StyleManager::NeutralColorLight
        << "a{c:#105000;d:#101010;e:#109000;f:;}g{h:#B1B1B1;i:#A4A4A4;j:IC5;k:FTB1;l:#E4E4E4;m:;}"
           "B{n:#FFFFFF;o:rgba(0, 0, 0, 0.5);p:;}";
}

void StyleManagerTest::styleSheetReplacesTokensInOrder()
{
    QFETCH(StyleManager::BaseColorType, base);
    QFETCH(StyleManager::NeutralColorType, neutral);
    QFETCH(QString, expected);
    Style()->SetColorTypes(base, neutral);
    QCOMPARE(Style()->GetStyleSheet(), expected);
}

// The start for each row is the default pair, so the expected count is 0 for that pair and 1 for
// any other. Changing both types in one call still gives one signal, not two.
void StyleManagerTest::colorSignalOnlyOnRealChange_data()
{
    QTest::addColumn<StyleManager::BaseColorType>("base");
    QTest::addColumn<StyleManager::NeutralColorType>("neutral");
    QTest::addColumn<int>("emissions");

    QTest::newRow("same pair") << StyleManager::BaseColorBCNB << StyleManager::NeutralColorLight << 0;
    QTest::newRow("neutral only") << StyleManager::BaseColorBCNB << StyleManager::NeutralColorDark << 1;
    QTest::newRow("base only") << StyleManager::BaseColorRE << StyleManager::NeutralColorLight << 1;
    QTest::newRow("both") << StyleManager::BaseColorIN << StyleManager::NeutralColorDark << 1;
    // Values outside the enumerations are neither rejected nor clamped. They count as a change and
    // are returned unchanged by GetColorTypes.
    QTest::newRow("out of range, stored")
        << StyleManager::BaseColorType(40) << StyleManager::NeutralColorType(3) << 1;
}

void StyleManagerTest::colorSignalOnlyOnRealChange()
{
    QFETCH(StyleManager::BaseColorType, base);
    QFETCH(StyleManager::NeutralColorType, neutral);
    QFETCH(int, emissions);

    QSignalSpy color_spy(Style(), &StyleManager::SignalColorTypesChanged);
    QSignalSpy font_spy(Style(), &StyleManager::SignalFontSizeTypeChanged);
    // The lambda below writes to a local variable, and the manager outlives this function. Using a
    // local object as the context ends the connection when the function returns. Without it,
    // cleanup() would emit the signal shortly afterwards and the lambda would write to a variable
    // that no longer exists.
    QObject context;
    QPair<StyleManager::BaseColorType, StyleManager::NeutralColorType> seen;
    connect(Style(), &StyleManager::SignalColorTypesChanged, &context,
            [&seen] { seen = Style()->GetColorTypes(); });

    Style()->SetColorTypes(base, neutral);
    // The second call with the same pair must add nothing, so a changed pair still counts 1 in
    // total.
    Style()->SetColorTypes(base, neutral);

    QCOMPARE(color_spy.count(), emissions);
    // The two signals are independent: a colour change must not announce a font size change.
    // fontSizeSignalOnlyOnRealChange checks the opposite direction.
    QCOMPARE(font_spy.count(), 0);
    QCOMPARE(Style()->GetColorTypes(), qMakePair(base, neutral));
    if (emissions) QCOMPARE(seen, qMakePair(base, neutral));  // stored before the signal
}

void StyleManagerTest::fontSizeSignalOnlyOnRealChange_data()
{
    QTest::addColumn<StyleManager::FontSizeType>("type");
    QTest::addColumn<int>("emissions");

    QTest::newRow("same type") << StyleManager::FontSizeNormal << 0;
    QTest::newRow("larger") << StyleManager::FontSizeLargest << 1;
    QTest::newRow("out of range, stored") << StyleManager::FontSizeType(9) << 1;
}

void StyleManagerTest::fontSizeSignalOnlyOnRealChange()
{
    QFETCH(StyleManager::FontSizeType, type);
    QFETCH(int, emissions);

    QSignalSpy font_spy(Style(), &StyleManager::SignalFontSizeTypeChanged);
    QSignalSpy color_spy(Style(), &StyleManager::SignalColorTypesChanged);
    QObject context;
    // Starts with a value that none of the rows sets, so an equal value afterwards can only have
    // been written by the slot, after the new type was stored.
    StyleManager::FontSizeType seen = StyleManager::FontSizeCurrent;
    connect(Style(), &StyleManager::SignalFontSizeTypeChanged, &context,
            [&seen] { seen = Style()->GetFontSizeType(); });

    Style()->SetFontSizeType(type);
    Style()->SetFontSizeType(type);

    QCOMPARE(font_spy.count(), emissions);
    QCOMPARE(color_spy.count(), 0);
    QCOMPARE(Style()->GetFontSizeType(), type);
    if (emissions) QCOMPARE(seen, type);
}

// The expected numbers agree with scaling by a ratio to 14, rounded to the nearest integer: 13/14
// for small, 15/14 for large, 16/14 for larger and 17/14 for largest. For example, 32 gives 32 *
// 13 / 14 = 29.7, so 30, and 32 * 17 / 14 = 38.9, so 39.
void StyleManagerTest::elementAdjustedValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<StyleManager::FontSizeType>("current");
    QTest::addColumn<StyleManager::FontSizeType>("type");
    QTest::addColumn<int>("expected");

    const auto normal = StyleManager::FontSizeNormal;
    QTest::newRow("small 14") << 14 << normal << StyleManager::FontSizeSmall << 13;
    QTest::newRow("small 20") << 20 << normal << StyleManager::FontSizeSmall << 19;
    QTest::newRow("small 32") << 32 << normal << StyleManager::FontSizeSmall << 30;
    // 7 * 13 / 14 is exactly 6.5 and must become 7. Cutting off the fraction, or rounding halves
    // to the even neighbour, would give 6.
    QTest::newRow("small 7, half goes up") << 7 << normal << StyleManager::FontSizeSmall << 7;
    QTest::newRow("normal 20") << 20 << normal << StyleManager::FontSizeNormal << 20;
    QTest::newRow("large 32") << 32 << normal << StyleManager::FontSizeLarge << 34;
    QTest::newRow("larger 32") << 32 << normal << StyleManager::FontSizeLarger << 37;
    QTest::newRow("largest 20") << 20 << normal << StyleManager::FontSizeLargest << 24;
    QTest::newRow("largest 21, half goes up") << 21 << normal << StyleManager::FontSizeLargest << 26;
    QTest::newRow("largest 32") << 32 << normal << StyleManager::FontSizeLargest << 39;
    // FontSizeCurrent stands for whatever type is set on the manager. Here that is larger, so 20 *
    // 16 / 14 = 22.9 gives 23.
    QTest::newRow("current larger") << 20 << StyleManager::FontSizeLarger << StyleManager::FontSizeCurrent
                                    << 23;
    QTest::newRow("current small, half up")
        << 7 << StyleManager::FontSizeSmall << StyleManager::FontSizeCurrent << 7;
    QTest::newRow("explicit type wins")
        << 20 << StyleManager::FontSizeLargest << StyleManager::FontSizeSmall << 19;
    QTest::newRow("unknown type") << 20 << normal << StyleManager::FontSizeType(9) << 20;
    // FontSizeCurrent is resolved first, and the stored value 9 is then treated like any unknown
    // type, which leaves the number as it is.
    QTest::newRow("unknown current") << 20 << StyleManager::FontSizeType(9) << StyleManager::FontSizeCurrent
                                     << 20;
}

void StyleManagerTest::elementAdjustedValue()
{
    QFETCH(int, value);
    QFETCH(StyleManager::FontSizeType, current);
    QFETCH(StyleManager::FontSizeType, type);
    QFETCH(int, expected);
    // Has to come before the call below, which reads the current type when the row passes
    // FontSizeCurrent.
    Style()->SetFontSizeType(current);
    QCOMPARE(Style()->GetElementAdjustedValue(value, type), expected);
}

void StyleManagerTest::elementAdjustedSize()
{
    // Width and height are scaled and rounded separately: 20 * 15 / 14 = 21.4 gives 21, and 32 *
    // 15 / 14 = 34.3 gives 34.
    QCOMPARE(Style()->GetElementAdjustedValue(QSize(20, 32), StyleManager::FontSizeLarge), QSize(21, 34));
    // The current type is still normal here, left by the cleanup() of the slot before, so the size
    // does not change.
    QCOMPARE(Style()->GetElementAdjustedValue(QSize(20, 32), StyleManager::FontSizeCurrent), QSize(20, 32));
    Style()->SetFontSizeType(StyleManager::FontSizeLarge);
    QCOMPARE(Style()->GetElementAdjustedValue(QSize(20, 32), StyleManager::FontSizeCurrent), QSize(21, 34));
}

void StyleManagerTest::adjustedFont_data()
{
    QTest::addColumn<int>("pixel_size");  // -1: a font of 10 points
    QTest::addColumn<bool>("adjust");
    QTest::addColumn<StyleManager::FontSizeType>("current");
    QTest::addColumn<int>("expected_pixel_size");

    QTest::newRow("largest") << 14 << true << StyleManager::FontSizeLargest << 17;
    QTest::newRow("larger") << 14 << true << StyleManager::FontSizeLarger << 16;
    QTest::newRow("normal") << 14 << true << StyleManager::FontSizeNormal << 14;
    QTest::newRow("small") << 14 << true << StyleManager::FontSizeSmall << 13;
    QTest::newRow("unknown type") << 14 << true << StyleManager::FontSizeType(9) << 14;
    QTest::newRow("not adjusted") << 14 << false << StyleManager::FontSizeLargest << 14;
    // A font sized in points has no pixel size, and Qt reports -1 for it. Such a font is not
    // scaled even when adjusting is asked for.
    QTest::newRow("points, adjusted") << -1 << true << StyleManager::FontSizeLargest << -1;
    QTest::newRow("points, small") << -1 << true << StyleManager::FontSizeSmall << -1;
    QTest::newRow("points, not adjusted") << -1 << false << StyleManager::FontSizeSmall << -1;
}

void StyleManagerTest::adjustedFont()
{
    QFETCH(int, pixel_size);
    QFETCH(bool, adjust);
    QFETCH(StyleManager::FontSizeType, current);
    QFETCH(int, expected_pixel_size);

    const int kPointSize = 10;
    QFont font(QStringLiteral("Serif"));
    font.setBold(true);
    // QFont keeps either a pixel size or a point size, and setting one clears the other. The
    // negative marker must not reach setPixelSize, which accepts positive sizes.
    if (pixel_size > 0)
        font.setPixelSize(pixel_size);
    else
        font.setPointSize(kPointSize);
    Style()->SetFontSizeType(current);

    const QFont adjusted = Style()->GetAdjustedFont(font, adjust);
    QCOMPARE(adjusted.pixelSize(), expected_pixel_size);
    // Checked separately because a pixel size of -1 would not reveal a changed point size.
    if (pixel_size < 0) QCOMPARE(adjusted.pointSize(), kPointSize);
    // The families are replaced in every row, including those that are not adjusted, and "Serif"
    // is not kept as a fallback. Other attributes such as bold carry over from the font passed in.
    QCOMPARE(adjusted.families(),
             QStringList({QStringLiteral("Segoe UI"), QStringLiteral("Microsoft YaHei")}));
    QVERIFY(adjusted.bold());
}

// The rows agree with factors of 1.4 and, for the taller form, 1.7, rounded to the nearest
// integer: 14 * 1.4 = 19.6 gives 20, and 17 * 1.7 = 28.9 gives 29.
void StyleManagerTest::lineHeight_data()
{
    QTest::addColumn<int>("pixel_size");
    QTest::addColumn<bool>("taller");
    QTest::addColumn<int>("expected");

    QTest::newRow("14") << 14 << false << 20;
    QTest::newRow("14 taller") << 14 << true << 24;
    QTest::newRow("17") << 17 << false << 24;
    QTest::newRow("17 taller") << 17 << true << 29;
}

void StyleManagerTest::lineHeight()
{
    QFETCH(int, pixel_size);
    QFETCH(bool, taller);
    QFETCH(int, expected);
    Style()->SetFontSizeType(StyleManager::FontSizeLargest);  // has no effect here
    QCOMPARE(Style()->GetLineHeight(pixel_size, taller), expected);
}

void StyleManagerTest::lineStylesheet_data()
{
    QTest::addColumn<QFrame::Shape>("shape");
    QTest::addColumn<StyleManager::NeutralColorType>("neutral");
    QTest::addColumn<StyleManager::LineStyleType>("line_style");
    QTest::addColumn<QString>("expected");

    const QString untouched = QStringLiteral("color: red;");
    // The expected text does not contain "color: red;", so the sheet a line had before is
    // replaced, not extended. A horizontal line is limited in height and a vertical one in width.
    const QString hline = QStringLiteral("border: none; background: %1; max-height: 1px;");
    const QString vline = QStringLiteral("border: none; background: %1; max-width: 1px;");
    const auto light = StyleManager::NeutralColorLight;
    const auto dark = StyleManager::NeutralColorDark;
    const auto normal = StyleManager::LineStyleNormal;
    const auto subtle = StyleManager::LineStyleSubtle;

    QTest::newRow("hline light normal")
        << QFrame::HLine << light << normal << hline.arg(QLatin1String("rgba(206, 211, 219, 0.5)"));
    QTest::newRow("hline light subtle")
        << QFrame::HLine << light << subtle << hline.arg(QLatin1String("#EDEFF2"));
    QTest::newRow("vline dark normal")
        << QFrame::VLine << dark << normal << vline.arg(QLatin1String("rgba(60, 60, 60, 0.5)"));
    QTest::newRow("vline dark subtle")
        << QFrame::VLine << dark << subtle << vline.arg(QLatin1String("rgba(255, 255, 255, 0.08)"));
    QTest::newRow("other line style acts as subtle")
        << QFrame::VLine << light << StyleManager::LineStyleType(7) << vline.arg(QLatin1String("#EDEFF2"));
    QTest::newRow("other neutral acts as dark")
        << QFrame::HLine << StyleManager::NeutralColorType(5) << normal
        << hline.arg(QLatin1String("rgba(60, 60, 60, 0.5)"));
    // Frames that are not a horizontal or vertical line keep their own sheet, whatever the line
    // style and neutral type are.
    QTest::newRow("box untouched") << QFrame::Box << light << normal << untouched;
    QTest::newRow("no frame untouched") << QFrame::NoFrame << dark << subtle << untouched;
}

void StyleManagerTest::lineStylesheet()
{
    QFETCH(QFrame::Shape, shape);
    QFETCH(StyleManager::NeutralColorType, neutral);
    QFETCH(StyleManager::LineStyleType, line_style);
    QFETCH(QString, expected);

    QFrame line;
    line.setFrameShape(shape);
    line.setStyleSheet(QStringLiteral("color: red;"));
    // The line's colour comes from the manager's current neutral type, so the types have to be set
    // before the line is adjusted. The frame's shape must be set by then too, as it selects the
    // form of the sheet.
    Style()->SetColorTypes(StyleManager::BaseColorBCNB, neutral);
    Style()->AdjustLineStylesheet(&line, line_style);
    QCOMPARE(line.styleSheet(), expected);
}

void StyleManagerTest::businessQssIsAppended()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("a.qss")), "x{c:BCN500;}"));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("B.qss")), "y{c:NCN0;}"));
    // The subfolder and its sheet must not show up in the result: entries are taken from the
    // folder itself and not from folders below it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("c")));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("c/z.qss")), "z{}"));

    QSignalSpy color_spy(Style(), &StyleManager::SignalColorTypesChanged);
    QSignalSpy font_spy(Style(), &StyleManager::SignalFontSizeTypeChanged);
    // Read while the default colours are in force, and every later comparison uses the same ones,
    // so the texts differ only by what was loaded.
    const QString before = Style()->GetStyleSheet();
    // The rule from a.qss comes before the one from B.qss because the order ignores case. Tokens
    // in loaded sheets are replaced just like those in the resources: BCN500 gives #105000 and
    // NCN0 gives #FFFFFF.
    const QString added = QStringLiteral("x{c:#105000;}y{c:#FFFFFF;}");

    Style()->LoadBusinessQss(dir.path());  // no trailing "/": the entry paths miss the folder
    QCOMPARE(Style()->GetStyleSheet(), before);

    Style()->LoadBusinessQss(dir.path() + QLatin1Char('/'));
    QCOMPARE(Style()->GetStyleSheet(), before + added);

    Style()->LoadBusinessQss(dir.path() + QLatin1Char('/'));
    // Loading a folder again appends its sheets again; nothing recognises that they are already
    // there.
    QCOMPARE(Style()->GetStyleSheet(), before + added + added);

    // Loading emits neither signal, so code that has applied the sheet must fetch it again itself
    // after a load.
    QCOMPARE(color_spy.count(), 0);
    QCOMPARE(font_spy.count(), 0);
}

QTEST_MAIN(StyleManagerTest)
#include "tst_style_manager.moc"
