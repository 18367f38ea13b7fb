/*
 * Checks the colours and warnings that StyleManager gives for a whole colour file, one file per
 * test row. The program has two roles, chosen in main() by an environment variable: without it the
 * Qt tests run, with it the process prints one JSON report and exits. For each row the test writes
 * the file, compiles it into a resource bundle, starts itself with the variable set and parses
 * what the copy prints. In the copy, the message handler and the bundle must be in place before
 * the first colour is asked for, or the report would lack warnings or colours.
 */
#include <orvane/look/style_manager.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdio>

using orvane::StyleManager;

// A host's colour file with one fault each. The manager reads ":/colors.ini" once per
// process, so each row runs a copy of this program that registers the row's file as
// that resource, reads every colour through the manager and reports them; this one
// compares them with what the file says.
namespace {

// Set in a copy: the resource bundle holding the row's ":/colors.ini".
const char* const kBundleVariable = "ORVANE_COLOUR_FILE_BUNDLE";
constexpr int kChildTimeoutMs = 30000;

// The index is the shade number passed to the manager: "500" is at index 6, so RE500 is read as
// shade 6.
const std::array<const char*, 11> kShadeSuffixes = {"0",   "50",  "100", "200", "300", "400",
                                                    "500", "600", "700", "800", "900"};
// The index is cast to StyleManager::BaseColorType, so the order here must follow that enum; a
// swapped pair would report colours under the wrong keys.
const std::array<const char*, 14> kBaseGroups = {"BCNB", "BCNW", "BCNM", "BL", "GR", "OR", "RE",
                                                 "YE",   "CY",   "MA",   "PU", "LI", "VI", "IN"};
const std::array<const char*, 2> kNeutralGroups = {"NCNL", "NCND"};
const std::array<const char*, 8> kTagGroups = {"BG", "FTB", "IC", "BO", "BOB", "LC", "TI", "TIB"};
constexpr int kTagLevels = 5;

// Every one of the 242 keys, with what the manager gives for it.
QJsonObject EveryColour()
{
    StyleManager* style = StyleManager::GetInstance();
    QJsonObject colours;
    // Base groups start at shade 1, so there is no key such as BL0: 14 groups of 10 shades give
    // 140 keys.
    for (int type = 0; type < int(kBaseGroups.size()); ++type) {
        for (int shade = 1; shade < int(kShadeSuffixes.size()); ++shade)
            colours.insert(QLatin1String(kBaseGroups[type]) + QLatin1String(kShadeSuffixes[shade]),
                           style->GetBaseColor(StyleManager::BaseColorType(type), shade));
    }
    // Neutral groups do have a shade 0, as in NCNL0: 2 groups of 11 give 22 keys.
    for (int type = 0; type < int(kNeutralGroups.size()); ++type) {
        for (int shade = 0; shade < int(kShadeSuffixes.size()); ++shade)
            colours.insert(QLatin1String(kNeutralGroups[type]) + QLatin1String(kShadeSuffixes[shade]),
                           style->GetNeutralColor(StyleManager::NeutralColorType(type), shade));
    }
    for (int type = 0; type < int(kTagGroups.size()); ++type) {
        // Levels count from 1, and each gives a light and a dark key, such as ICL3 and ICD3: 8 * 5
        // * 2 = 80, which brings the total to 242.
        for (int level = 1; level <= kTagLevels; ++level) {
            const QString number = QString::number(level);
            colours.insert(
                QLatin1String(kTagGroups[type]) + QLatin1Char('L') + number,
                style->GetTagColor(StyleManager::TagColorType(type), level, StyleManager::NeutralColorLight));
            colours.insert(
                QLatin1String(kTagGroups[type]) + QLatin1Char('D') + number,
                style->GetTagColor(StyleManager::TagColorType(type), level, StyleManager::NeutralColorDark));
        }
    }
    return colours;
}

QJsonArray& Warnings()
{
    // Built on first use and kept for the whole process, so the plain-function handler and the
    // report share one list.
    static QJsonArray warnings;
    return warnings;
}

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Messages of other types are dropped; warnings keep the order in which they were raised,
    // which the test relies on.
    if (type == QtWarningMsg) Warnings().append(message);
}

// The copy's work: every colour and every warning, as one JSON object on stdout.
int ReportColours(int argc, char** argv, const QString& bundle)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(&CollectWarning);
    if (!QResource::registerResource(bundle)) return 1;
    // Must come before Warnings() is read below, because reading the colours is what can raise the
    // warnings.
    const QJsonObject colours = EveryColour();
    QJsonObject report;
    report.insert(QStringLiteral("colours"), colours);
    report.insert(QStringLiteral("warnings"), Warnings());
    const QByteArray json = QJsonDocument(report).toJson(QJsonDocument::Compact);
    // Nothing else may go to stdout: Report() parses all of it as one JSON document.
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}

// The faultless lines every row starts from, and the colours they give.
const QList<QByteArray> kLines = {
    "BCNB50=#101010",      "RE500=\"rgba(1, 2, 3, 0.5)\"",
    "NCNL0=#FFFFFF",       "NCNL50=rgba(0, 0, 0, 0.5)",
    "NCND900=\"#000000\"", "ICL3=#A3A3A3",
    "TIBD5=#F5F5F5",
};
// Enclosing quotes are not part of a value, and the commas in an unquoted rgba() are kept.
const QVariantMap kColours = {
    {"BCNB50", "#101010"},  {"RE500", "rgba(1, 2, 3, 0.5)"},
    {"NCNL0", "#FFFFFF"},   {"NCNL50", "rgba(0, 0, 0, 0.5)"},
    {"NCND900", "#000000"}, {"ICL3", "#A3A3A3"},
    {"TIBD5", "#F5F5F5"},
};

// The end goes after the last line too, so a row can append more lines directly to the result.
QByteArray Joined(QList<QByteArray> lines, const QByteArray& end = "\n")
{
    QByteArray text;
    for (const QByteArray& line : lines) text += line + end;
    return text;
}

// kLines with `line` inserted before line number `number` (1 for the first).
QByteArray WithLine(const QByteArray& line, int number)
{
    QList<QByteArray> lines = kLines;
    // Number 3 inserts at index 2, between RE500 and NCNL0; number 8, one past the seven lines,
    // appends.
    lines.insert(number - 1, line);
    return Joined(lines);
}

QVariantMap With(QVariantMap colours, const QString& key, const QString& value)
{
    // Replaces the value when the key is already there, as the "key twice" row needs for BCNB50.
    colours.insert(key, value);
    return colours;
}

}  // namespace

class ColourFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void oneBadLineCostsOnlyItself_data();
    void oneBadLineCostsOnlyItself();

private:
    // What a copy of this program reports for `file` as ":/colors.ini".
    QJsonObject Report(const QByteArray& file);

    QTemporaryDir dir_;
};

void ColourFilesTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY2(QFile::exists(QStringLiteral(ORVANE_RCC)), ORVANE_RCC);
}

// Gives an empty object when any step fails. A finished report has its two keys even with no
// warnings, so empty can only mean failure.
QJsonObject ColourFilesTest::Report(const QByteArray& file)
{
    QFile ini(dir_.filePath(QStringLiteral("colors.ini")));
    QFile qrc(dir_.filePath(QStringLiteral("colors.qrc")));
    // Opening truncates what the previous row left in the shared directory. Text mode is not used,
    // so the CR and CRLF rows reach the resource byte for byte.
    if (!ini.open(QIODevice::WriteOnly) || ini.write(file) != file.size()) return {};
    // Closed before rcc runs, so that the buffered bytes are on disk when it reads the file.
    ini.close();
    if (!qrc.open(QIODevice::WriteOnly)) return {};
    // The prefix "/" and the bare file name together give the resource path ":/colors.ini".
    qrc.write("<RCC><qresource prefix=\"/\"><file>colors.ini</file></qresource></RCC>\n");
    qrc.close();
    const QString bundle = dir_.filePath(QStringLiteral("colors.rcc"));
    if (QProcess::execute(QStringLiteral(ORVANE_RCC),
                          {QStringLiteral("-binary"), qrc.fileName(), QStringLiteral("-o"), bundle}) != 0)
        return {};

    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the copy's environment gets the variable; this process keeps its own and stays in the
    // test role.
    environment.insert(QLatin1String(kBundleVariable), bundle);
    copy.setProcessEnvironment(environment);
    copy.start(QCoreApplication::applicationFilePath(), QStringList());
    // On a timeout the QProcess destructor kills the copy, so no process outlives its row.
    if (!copy.waitForFinished(kChildTimeoutMs) || copy.exitCode() != 0) return {};
    return QJsonDocument::fromJson(copy.readAllStandardOutput()).object();
}

void ColourFilesTest::oneBadLineCostsOnlyItself_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QVariantMap>("colours");  // every key not named here is empty
    // What each warning must say, in order: the parts of one warning, "|"-separated.
    QTest::addColumn<QStringList>("warnings");

    const QByteArray long_value = "#" + QByteArray(200000, 'A');

    QTest::newRow("faultless") << Joined(kLines) << kColours << QStringList();
    QTest::newRow("open quote") << WithLine("NCNL200=\"rgba(0, 0, 0, 0.5)", 3) << kColours
                                << QStringList{"line 3|NCNL200|quote"};
    QTest::newRow("open quote, last line") << WithLine("NCNL200=\"#CCCCCC", kLines.size() + 1) << kColours
                                           << QStringList{"line 8|NCNL200|quote"};
    QTest::newRow("two open quotes") << WithLine("BL50=\"#1", 2) + "BL100=\"#2\n"
                                     << kColours << QStringList{"line 2|BL50", "line 9|BL100"};
    // The mark stands directly before BCNB50, which must still be found under its plain name.
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + Joined(kLines) << kColours << QStringList();
    QTest::newRow("CRLF lines") << Joined(kLines, "\r\n") << kColours << QStringList();
    QTest::newRow("CR lines") << Joined(kLines, "\r") << kColours << QStringList();
    QTest::newRow("key twice") << Joined(kLines) + "BCNB50=#202020\n"
                               << With(kColours, "BCNB50", "#202020") << QStringList{"line 8|BCNB50|line 1"};
    QTest::newRow("very long value") << WithLine("BL500=" + long_value, 4)
                                     << With(kColours, "BL500", QString::fromLatin1(long_value))
                                     << QStringList();
    QTest::newRow("line without =") << WithLine("NCNL100 #CCCCCC", 2) << kColours << QStringList{"line 2"};
    // Comments are ignored both on their own line and after a value: OR500 is "#FF8000" without ";
    // why".
    QTest::newRow("comments") << WithLine("; a comment", 1) + "# another\nOR500=#FF8000 ; why\n"
                              << With(kColours, "OR500", "#FF8000") << QStringList();
    // BL50 under [Other] does not count and stays empty; [General] leads back to the keys written
    // without a section, so BL100 does.
    QTest::newRow("another section") << Joined(kLines) + "[Other]\nBL50=#505050\n[General]\nBL100=#515151\n"
                                     << With(kColours, "BL100", "#515151") << QStringList();
}

void ColourFilesTest::oneBadLineCostsOnlyItself()
{
    QFETCH(QByteArray, file);
    QFETCH(QVariantMap, colours);
    QFETCH(QStringList, warnings);

    const QJsonObject report = Report(file);
    QVERIFY2(!report.isEmpty(), "the copy reported nothing");
    const QJsonObject read = report.value(QStringLiteral("colours")).toObject();
    // Catches a table entry that repeats a key, since a repeated key would overwrite another in
    // the JSON object.
    QCOMPARE(read.size(), 242);
    // A key missing from `colours` gives an invalid QVariant and so an empty string: colours that
    // the row does not name must be empty.
    for (auto it = read.constBegin(); it != read.constEnd(); ++it)
        QCOMPARE(it.value().toString(), colours.value(it.key()).toString());

    const QJsonArray said = report.value(QStringLiteral("warnings")).toArray();
    // Equal sizes also make the indexing below valid.
    QCOMPARE(said.size(), warnings.size());
    for (int i = 0; i < warnings.size(); ++i) {
        const QString warning = said.at(i).toString();
        // Each part may stand anywhere in the warning, so its wording can change while the line
        // numbers and keys are kept.
        for (const QString& part : warnings.at(i).split(QLatin1Char('|')))
            QVERIFY2(warning.contains(part), qPrintable(warning));
    }
}

int main(int argc, char** argv)
{
    // Decided before an application object exists, because each role creates its own and a process
    // may hold only one at a time.
    const QString bundle = qEnvironmentVariable(kBundleVariable);
    if (!bundle.isEmpty()) return ReportColours(argc, argv, bundle);
    QCoreApplication app(argc, argv);
    ColourFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colour_files.moc"
