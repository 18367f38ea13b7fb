// Checks the example theme against what the library reads from it: every resource path,
// every colour of the scheme, the tokens of the style sheets, the texts the components
// ask for, the masks and the icons.
#include <orvane/look/skin_manager.h>
#include <orvane/look/style_manager.h>
#include <orvane/look/translation_manager.h>
#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/round_image.h>
#include <orvane/utils/svg_recolor.h>
#include <orvane/utils/text_functions.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>

using orvane::SkinManager;
using orvane::StyleManager;
using orvane::TranslationManager;

namespace {

// Chooses which StyleManager getter GroupColours() calls. Its number is also the "kind" printed
// when a colour is unreadable: 0 for Base, 1 for Neutral, 2 for Tag.
enum class Group { Base, Neutral, Tag };

// With the bounds below this gives the 242 keys: 14 base groups of 10 shades, 2 neutral scales of
// 11 and 8 tag groups of 5 levels in 2 neutral modes, so 140 + 22 + 80. The group counts are
// written by hand, so a type added to StyleManager goes unchecked until they are raised.
constexpr int kBaseGroups = 14;
constexpr int kTagGroups = 8;
// Base scales start at shade 1, neutral ones at shade 0; both end at kLastShade.
constexpr int kFirstBaseShade = 1;
constexpr int kLastShade = 10;
constexpr int kTagLevels = 5;

StyleManager* Style()
{
    return StyleManager::GetInstance();
}

// The colours of one group of the scheme, in the order of its shades or levels.
QStringList GroupColours(Group group, int type)
{
    // `type` is cast to the enum that belongs to `group` without a range check, so callers must
    // pass the two as a matching pair, as AllGroups() does.
    QStringList colours;
    switch (group) {
        case Group::Base:
            for (int shade = kFirstBaseShade; shade <= kLastShade; ++shade) {
                colours.append(Style()->GetBaseColor(StyleManager::BaseColorType(type), shade));
            }
            break;
        case Group::Neutral:
            for (int shade = 0; shade <= kLastShade; ++shade) {
                colours.append(Style()->GetNeutralColor(StyleManager::NeutralColorType(type), shade));
            }
            break;
        case Group::Tag:
            // The five light levels come first, then the five dark ones, so entry 7 is level 3 of
            // the dark set. The list is two scales end to end, which is why
            // scalesRunFromLightToDark() has no rows for tags.
            for (StyleManager::NeutralColorType neutral :
                 {StyleManager::NeutralColorLight, StyleManager::NeutralColorDark}) {
                for (int level = 1; level <= kTagLevels; ++level) {
                    colours.append(Style()->GetTagColor(StyleManager::TagColorType(type), level, neutral));
                }
            }
            break;
    }
    return colours;
}

QVector<QPair<Group, int>> AllGroups()
{
    QVector<QPair<Group, int>> groups;
    for (int type = 0; type < kBaseGroups; ++type) {
        groups.append({Group::Base, type});
    }
    groups.append({Group::Neutral, StyleManager::NeutralColorLight});
    groups.append({Group::Neutral, StyleManager::NeutralColorDark});
    for (int type = 0; type < kTagGroups; ++type) {
        groups.append({Group::Tag, type});
    }
    return groups;
}

// Fills the whole image with an opaque colour, so any transparency found in a crop of it was put
// there by the mask. The fill is needed because a new QImage holds uninitialised pixels.
QImage OpaqueSquare(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    return image;
}

}  // namespace

// Lets Group travel as a test data column through addColumn() and QFETCH. The macro specialises a
// Qt template and must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Group)

class ThemeTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once, before the others. A slot ending in _data fills the table for
    // the slot of the same name without the suffix, which then runs once per row.
    void initTestCase();
    void everyLibraryResourceExists_data();
    void everyLibraryResourceExists();
    void everySchemeColourIsReadable();
    void scalesRunFromLightToDark_data();
    void scalesRunFromLightToDark();
    void sheetsLeaveNoTokenBehind_data();
    void sheetsLeaveNoTokenBehind();
    void libraryTextsExistInBothLanguages_data();
    void libraryTextsExistInBothLanguages();
    void masksCropRoundAtEverySize_data();
    void masksCropRoundAtEverySize();
    void iconsRecolourAndFade_data();
    void iconsRecolourAndFade();
};

void ThemeTest::initTestCase()
{
    // The test never calls InitComponents(), so it makes the same skin choice itself before
    // anything reads a colour or a sheet.
    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
}

void ThemeTest::everyLibraryResourceExists_data()
{
    QTest::addColumn<QString>("path");
    // Every path the library reads, as written in its sources ("qrc:" paths without the
    // scheme). A path added to the library belongs here, and its file in the theme.
    const char* const paths[] = {
        ":/colors.ini",
        ":/components_translation/translation.xml",
        ":/components_qss/",
        ":/qss/ui_components/",
        ":/qss/business/",
        ":/qss/orvane_display/",
        ":/qss/old_win/",
        ":/components_images/arrow_line_down.svg",
        ":/components_images/caret_down_solid.svg",
        ":/components_images/caret_left_solid.svg",
        ":/components_images/caret_right_solid.svg",
        ":/components_images/caret_up_solid.svg",
        ":/components_images/check.svg",
        ":/components_images/circle_mask.svg",
        ":/images/button/check.svg",
        ":/images/caret_down_solid.svg",
        ":/images/caret_left_solid.svg",
        ":/images/caret_right_solid.svg",
        ":/images/caret_up_solid.svg",
        ":/images/check.svg",
        ":/images/circle_mask.svg",
        ":/images/img_defaultavatar.png",
        ":/images/tips_nub_down.svg",
        ":/images/tips_nub_left.svg",
        ":/images/tips_nub_right.svg",
        ":/images/tips_nub_up.svg",
        ":/qml_components/dialog/CDialogForQWidget.qml",
        ":/qml/dialog/CConfirmationDialogForQWidget.qml",
    };
    for (const char* path : paths) {
        // The path doubles as the row name, so a failure names the resource at once.
        QTest::newRow(path) << QString::fromLatin1(path);
    }
}

void ThemeTest::everyLibraryResourceExists()
{
    QFETCH(QString, path);
    // The ending of the path picks the check: a trailing slash means a folder, .svg must parse and
    // .png must decode. The rest, such as ":/colors.ini", only has to open and hold at least one
    // byte.
    if (path.endsWith(QLatin1Char('/'))) {
        // A sheet folder is read entry by entry; an empty one gives no look at all.
        const QStringList sheets = QDir(path).entryList({QStringLiteral("*.qss")}, QDir::Files);
        QVERIFY2(!sheets.isEmpty(), "no style sheet in the folder");
    } else if (path.endsWith(QLatin1String(".svg"))) {
        QVERIFY(QSvgRenderer(path).isValid());
    } else if (path.endsWith(QLatin1String(".png"))) {
        QVERIFY(!QImage(path).isNull());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 0);
    }
}

void ThemeTest::everySchemeColourIsReadable()
{
    // All 242 keys of the scheme: a missing key reads as an empty colour.
    for (const auto& group : AllGroups()) {
        const QStringList colours = GroupColours(group.first, group.second);
        for (int i = 0; i < colours.size(); ++i) {
            // The colour is inserted last because arg() also replaces markers inside text inserted
            // before it. "kind 2, type 3, entry 7" points at tag type 3, dark mode, level 3.
            const QString where = QStringLiteral("kind %1, type %2, entry %3: \"%4\"")
                                      .arg(int(group.first))
                                      .arg(group.second)
                                      .arg(i)
                                      .arg(colours[i]);
            QVERIFY2(orvane::GetRgbaColor(colours[i]).isValid(), qPrintable(where));
        }
    }
}

void ThemeTest::scalesRunFromLightToDark_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("darkening");
    for (int type = 0; type < kBaseGroups; ++type) {
        QTest::addRow("base %d", type) << Group::Base << type << true;
    }
    // The cast to int is required: Qt Test compares the type of a value with that of its column,
    // and "type" was added as int.
    QTest::newRow("neutral light") << Group::Neutral << int(StyleManager::NeutralColorLight) << true;
    // In dark mode shade 0 is the window background and 900 the strongest text.
    QTest::newRow("neutral dark") << Group::Neutral << int(StyleManager::NeutralColorDark) << false;
}

void ThemeTest::scalesRunFromLightToDark()
{
    QFETCH(Group, group);
    QFETCH(int, type);
    QFETCH(bool, darkening);
    const QStringList colours = GroupColours(group, type);
    // Starts at 1 because a shade is compared with the one before it. The comparison is strict, so
    // two equal neighbours fail in either direction.
    for (int i = 1; i < colours.size(); ++i) {
        // HSL lightness is the mean of the largest and smallest colour channel, so a change of hue
        // alone does not count. For (200, 100, 0) it is 100 / 255, about 0.39.
        const qreal previous = QColor(colours[i - 1]).lightnessF();
        const qreal current = QColor(colours[i]).lightnessF();
        QVERIFY2(darkening ? current < previous : current > previous,
                 qPrintable(QStringLiteral("%1 after %2").arg(colours[i], colours[i - 1])));
    }
}

void ThemeTest::sheetsLeaveNoTokenBehind_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void ThemeTest::sheetsLeaveNoTokenBehind()
{
    QFETCH(bool, dark);
    // The two managers keep separate settings and supply separate sheets, so both are switched.
    // They are singletons: the dark row runs second and its choice stays in force for the slots
    // that follow.
    SkinManager::GetInstance()->SetSkinType(
        SkinManager::BaseColorPG, dark ? SkinManager::NeutralColorDark : SkinManager::NeutralColorLight);
    Style()->SetColorTypes(StyleManager::BaseColorBCNM,
                           dark ? StyleManager::NeutralColorDark : StyleManager::NeutralColorLight);

    // A token the managers do not know, or one not followed by ";" in a host sheet,
    // stays in the text; a colour the scheme lacks leaves a property without a value.
    const QRegularExpression leftover(QStringLiteral("(BCN|NCN)\\d|:\\s*;"));
    const QString component_sheet = Style()->GetStyleSheet();
    const QString host_sheet = SkinManager::GetInstance()->GetSkin();
    for (const QString& sheet : {component_sheet, host_sheet}) {
        // A blank sheet holds no token and would pass the search below, so it is ruled out first.
        QVERIFY(!sheet.trimmed().isEmpty());
        const QRegularExpressionMatch match = leftover.match(sheet);
        // Shows up to 80 characters around the hit: a match at 100 prints from 60, one at 10 from
        // the start. Without a match capturedStart() is -1, and max() keeps the position from
        // going negative.
        QVERIFY2(!match.hasMatch(), qPrintable(sheet.mid(std::max(0, match.capturedStart() - 40), 80)));
    }
}

void ThemeTest::libraryTextsExistInBothLanguages_data()
{
    QTest::addColumn<QString>("key");
    const char* const keys[] = {
        "TRANS_OK1",
        "TRANS_CANCEL",
        "TODAY",
        "DATE_PICKER_TOP_LABEL",
        "TRANS_INPUT_ACCOUNT",
        "TRANS_INPUT_PWD",
        "TRANS_SEARCH",
        "TRANS_7",
        "UX_TRANS_SIMPLE_CHINESE",
        "UX_TRANS_ENGLISH",
        "MONDAY_TYPE_LONG",
        "TUESDAY_TYPE_LONG",
        "WEDNESDAY_TYPE_LONG",
        "THURSDAY_TYPE_LONG",
        "FRIDAY_TYPE_LONG",
        "SATURDAY_TYPE_LONG",
        "SUNDAY_TYPE_LONG",
        "TRANS_YESTODAY",
        "TRANS_AM",
        "TRANS_PM",
    };
    for (const char* key : keys) {
        QTest::newRow(key) << QString::fromLatin1(key);
    }
}

void ThemeTest::libraryTextsExistInBothLanguages()
{
    QFETCH(QString, key);
    TranslationManager* translation = TranslationManager::GetInstance();
    for (auto language : {TranslationManager::LanguageSimpleChinese, TranslationManager::LanguageEnglish}) {
        // The language is state of the shared manager. English comes second, so a row that passes
        // leaves it selected.
        translation->SetCurrentLanguageType(language, false);
        const QString text = translation->GetTranslatedString(key);
        // An empty answer and the key handed back unchanged both count as a missing text.
        QVERIFY2(!text.isEmpty() && text != key,
                 qPrintable(QStringLiteral("language %1").arg(int(language))));
        if (key == QLatin1String("DATE_PICKER_TOP_LABEL")) {
            // The date picker fills in the year and the month.
            QVERIFY(text.contains(QLatin1String("%1")) && text.contains(QLatin1String("%2")));
        }
    }
}

void ThemeTest::masksCropRoundAtEverySize_data()
{
    QTest::addColumn<bool>("group_mask");
    QTest::addColumn<int>("size");
    // Odd and even sizes are both covered, since the middle falls differently: at 25 pixel 12 is
    // the exact centre of 0 to 24, at 16 pixel 8 lies just past it.
    for (int size : {16, 25, 40, 100, 150}) {
        QTest::addRow("avatar mask %d", size) << false << size;
        QTest::addRow("group mask %d", size) << true << size;
    }
}

void ThemeTest::masksCropRoundAtEverySize()
{
    QFETCH(bool, group_mask);
    QFETCH(int, size);
    // The default avatar is opaque all over, like the square.
    const QImage crop = group_mask ? orvane::GetRoudMultiHeadImage({QString()}, QSize(size, size))
                                   : orvane::GetRoundImage(OpaqueSquare(size), QSize(size, size));
    // Checked first because the pixel reads below take `last` and `middle` as valid coordinates; a
    // failed QCOMPARE leaves the slot.
    QCOMPARE(crop.size(), QSize(size, size));
    const int last = size - 1;
    const int middle = size / 2;
    QCOMPARE(qAlpha(crop.pixel(middle, middle)), 255);
    // The circle touches every edge in its middle...
    for (const QPoint& edge :
         {QPoint(0, middle), QPoint(last, middle), QPoint(middle, 0), QPoint(middle, last)}) {
        // Any coverage will do here, since antialiasing can leave a pixel on the rim partly
        // transparent.
        QVERIFY2(qAlpha(crop.pixel(edge)) > 0,
                 qPrintable(QStringLiteral("edge %1,%2").arg(edge.x()).arg(edge.y())));
    }
    // ...and leaves the corners out.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        // Exactly 0 is expected because a corner pixel lies wholly outside the circle. At size 16
        // its nearest point is about 9.9 from the centre, against a radius of 8.
        QCOMPARE(qAlpha(crop.pixel(corner)), 0);
    }
}

void ThemeTest::iconsRecolourAndFade_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(":/components_images"));
    // The rows come from the folder itself, so a new icon matching this pattern is tested without
    // an edit here.
    const QStringList icons = folder.entryList({QStringLiteral("ic_*.svg")});
    // An empty listing would add no rows and leave no icon checked, so it is made a failure.
    QVERIFY(!icons.isEmpty());
    for (const QString& icon : icons) {
        QTest::newRow(qPrintable(icon)) << folder.filePath(icon);
    }
}

void ThemeTest::iconsRecolourAndFade()
{
    QFETCH(QString, path);
    orvane::SvgParams svg;
    svg.path = path;
    svg.replaced_color1 = Qt::red;
    svg.size = QSize(24, 24);
    const QImage image = orvane::GetImageFromSvg(svg);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only fully opaque pixels are compared. Those on a shape's rim are translucent, and
            // their colour can be off by rounding.
            if (pixel.alpha() == 255) {
                QCOMPARE(pixel.rgb(), QColor(Qt::red).rgb());
                ++painted;
            }
        }
    }
    // A null image has height 0 and skips the loops, and a fully transparent one never reaches the
    // comparison. Both end with a count of 0 and fail here.
    QVERIFY(painted > 0);

    // A translucent colour fades the icon through the fill opacity of each shape.
    orvane::IconParams icon;
    icon.path = path;
    // Alpha 128 of 255 is 0.501961 when written with six digits, the text looked for below.
    icon.replaced_color1 = QColor(255, 0, 0, 128);
    const QByteArray faded = orvane::GetSvgData(icon);
    // This asks for at least one faded shape; the next check rules out a shape left at full
    // opacity. On failure the whole SVG text is printed.
    QVERIFY2(faded.contains("fill-opacity=\"0.501961\""), faded.constData());
    QVERIFY2(!faded.contains("fill-opacity=\"1\""), faded.constData());
}

// Supplies main() with an application object and runs the slots. The .moc file is included after
// it because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(ThemeTest)
#include "tst_theme.moc"
