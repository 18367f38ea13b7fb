/*
 * Checks how one shared TranslationManager looks up texts, switches and saves the language, and
 * merges further XML files into its tables. The language is kept in an INI file beside the test
 * program, which the helpers here write and read directly, without going through the manager.
 * init() sets the language and removes that file before each test and each row. The merged texts
 * are not undone, so tests that load files either use keys of their own or run after those that
 * need the earlier texts.
 */
#include <orvane/look/translation_manager.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using orvane::TranslationManager;

namespace {

// The path depends on the application object, so it is worked out on each call rather than in a
// static that would be initialised before main. It must name the same file the manager uses, or
// the checks for its existence would prove nothing.
QString SettingsPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/language_config");
}

// The settings object is destroyed on return, which writes the value out, so the file is there
// when the caller goes on.
void WriteSavedLanguage(const QVariant& value)
{
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("LanguageType"), value);
}

// Opens the file afresh, so the value comes from what was saved and not from the manager. It is an
// invalid QVariant when the key is missing.
QVariant ReadSavedLanguage()
{
    const QSettings settings(SettingsPath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("LanguageType"));
}

TranslationManager* Manager()
{
    return TranslationManager::GetInstance();
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace

// The tables are process-wide, so the test that merges a further file runs last.
class TstTranslationManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void translatedString_data();
    void translatedString();
    void languageName_data();
    void languageName();
    void convertLanguageType_data();
    void convertLanguageType();
    void changeSavedOnlyWhenAsked();
    void unchangedLanguageIsIgnored();
    void restoreSavedLanguage_data();
    void restoreSavedLanguage();
    void ignoredTranslationFiles_data();
    void ignoredTranslationFiles();
    void entryTextIsAllItsCharacterData_data();
    void entryTextIsAllItsCharacterData();
    void businessTranslationOverrides();
};

void TstTranslationManager::initTestCase()
{
    QFile::remove(SettingsPath());
    // A language saved by an earlier run is not picked up by construction.
    WriteSavedLanguage(TranslationManager::LanguageEnglish);
    QCOMPARE(Manager()->GetCurrentLanguageType(), TranslationManager::LanguageSimpleChinese);
}

// Runs before each row as well. The language is set without saving, and the file is removed
// afterwards, so each row starts with Simplified Chinese and no settings file.
void TstTranslationManager::init()
{
    Manager()->SetCurrentLanguageType(TranslationManager::LanguageSimpleChinese, false);
    QFile::remove(SettingsPath());
}

void TstTranslationManager::cleanupTestCase()
{
    QFile::remove(SettingsPath());
}

void TstTranslationManager::translatedString_data()
{
    // The language is an int so that a row can use 7, which is no enumerator. The test casts it
    // back.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const int zh = TranslationManager::LanguageSimpleChinese;
    const int en = TranslationManager::LanguageEnglish;
    const int ja = TranslationManager::LanguageJapanese;
    QTest::newRow("zh nested") << zh << "TRANS_OK1" << QStringLiteral("确定");
    QTest::newRow("zh nested deeper") << zh << "TRANS_CANCEL" << QStringLiteral("取消");
    // An entry with empty text counts as found and gives empty text. Only a key with no entry for
    // the language comes back as the key itself.
    QTest::newRow("zh empty text") << zh << "TRANS_SEARCH" << QString();
    QTest::newRow("zh fifth key") << zh << "UX_TRANS_ENGLISH" << QStringLiteral("英文");
    QTest::newRow("zh missing key") << zh << "NO_SUCH_KEY"
                                    << "NO_SUCH_KEY";
    QTest::newRow("en nested") << en << "TRANS_OK1"
                               << "OK";
    QTest::newRow("en split character data") << en << "TRANS_CANCEL"
                                             << "Cancel";
    QTest::newRow("en beside empty zh") << en << "TRANS_SEARCH"
                                        << "Search";
    // A text that is missing in English is not taken from the Chinese table, although Chinese has
    // one for this key. The caller gets the key.
    QTest::newRow("en fifth key has no partner") << en << "UX_TRANS_ENGLISH"
                                                 << "UX_TRANS_ENGLISH";
    QTest::newRow("en missing key") << en << "NO_SUCH_KEY"
                                    << "NO_SUCH_KEY";
    // Japanese can be selected but has no texts, so every lookup returns its key. A number that
    // names no language behaves the same way.
    QTest::newRow("ja has no table") << ja << "TRANS_OK1"
                                     << "TRANS_OK1";
    QTest::newRow("unknown language") << 7 << "TRANS_OK1"
                                      << "TRANS_OK1";
}

void TstTranslationManager::translatedString()
{
    QFETCH(int, language);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    Manager()->SetCurrentLanguageType(static_cast<TranslationManager::LanguageType>(language), false);
    QCOMPARE(Manager()->GetTranslatedString(key), expected);
}

// The name is itself a translated text in the current language. Number 1 gives the name of
// English, and the other numbers tried here, including 2 and -1, give the name of Simplified
// Chinese.
void TstTranslationManager::languageName_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("named");
    QTest::addColumn<QString>("expected");

    const int zh = TranslationManager::LanguageSimpleChinese;
    const int en = TranslationManager::LanguageEnglish;
    QTest::newRow("zh: english") << zh << 1 << QStringLiteral("英文");
    QTest::newRow("zh: chinese") << zh << 0 << QStringLiteral("简体中文");
    QTest::newRow("zh: japanese") << zh << 2 << QStringLiteral("简体中文");
    QTest::newRow("zh: negative") << zh << -1 << QStringLiteral("简体中文");
    QTest::newRow("en: chinese") << en << 0 << "Simplified Chinese";
    // Follows from the lookup rule for missing texts: this name has no English text, so its key is
    // returned.
    QTest::newRow("en: english without text") << en << 1 << "UX_TRANS_ENGLISH";
}

void TstTranslationManager::languageName()
{
    QFETCH(int, language);
    QFETCH(int, named);
    QFETCH(QString, expected);

    Manager()->SetCurrentLanguageType(static_cast<TranslationManager::LanguageType>(language), false);
    QCOMPARE(Manager()->GetLanguageName(named), expected);
}

void TstTranslationManager::convertLanguageType_data()
{
    QTest::addColumn<QLocale::Language>("locale");
    QTest::addColumn<TranslationManager::LanguageType>("expected");

    QTest::newRow("english") << QLocale::English << TranslationManager::LanguageEnglish;
    QTest::newRow("japanese") << QLocale::Japanese << TranslationManager::LanguageJapanese;
    QTest::newRow("chinese") << QLocale::Chinese << TranslationManager::LanguageSimpleChinese;
    // Locales with no language of their own here end up as Simplified Chinese, and so does the
    // neutral C locale.
    QTest::newRow("german") << QLocale::German << TranslationManager::LanguageSimpleChinese;
    QTest::newRow("c") << QLocale::C << TranslationManager::LanguageSimpleChinese;
}

void TstTranslationManager::convertLanguageType()
{
    QFETCH(QLocale::Language, locale);
    QFETCH(TranslationManager::LanguageType, expected);

    QCOMPARE(TranslationManager::convertLanguageType(locale), expected);
}

void TstTranslationManager::changeSavedOnlyWhenAsked()
{
    // Created after init() has set Simplified Chinese, so the counts cover just the two changes
    // below.
    QSignalSpy changed(Manager(), &TranslationManager::SignalLanguageTypeChanged);

    Manager()->SetCurrentLanguageType(TranslationManager::LanguageJapanese, false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(Manager()->GetCurrentLanguageType(), TranslationManager::LanguageJapanese);
    // init() removed the file, so its absence shows that the call without saving wrote nothing.
    QVERIFY(!QFile::exists(SettingsPath()));

    Manager()->SetCurrentLanguageType(TranslationManager::LanguageEnglish, true);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(Manager()->GetCurrentLanguageType(), TranslationManager::LanguageEnglish);
    // Written by the time the call returns.
    QVERIFY(QFile::exists(SettingsPath()));
    // INI values are read back as text, so the number is converted before it is compared.
    QCOMPARE(ReadSavedLanguage().toInt(), int(TranslationManager::LanguageEnglish));
}

void TstTranslationManager::unchangedLanguageIsIgnored()
{
    Manager()->SetCurrentLanguageType(TranslationManager::LanguageEnglish, true);
    // The check covers two things: the call above did save, and the file is gone, so that a second
    // write would be noticed.
    QVERIFY(QFile::remove(SettingsPath()));
    QSignalSpy changed(Manager(), &TranslationManager::SignalLanguageTypeChanged);

    // An unchanged language ends the call early: even though saving is asked for, there is no
    // signal and no file.
    Manager()->SetCurrentLanguageType(TranslationManager::LanguageEnglish, true);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QFile::exists(SettingsPath()));
}

// The rows with expected 0 keep the language init() has set; nothing is restored when the file is
// missing or the flag is off.
void TstTranslationManager::restoreSavedLanguage_data()
{
    QTest::addColumn<QVariant>("saved");  // invalid: no settings file
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("expected");

    QTest::newRow("english") << QVariant(1) << true << 1;
    QTest::newRow("japanese") << QVariant(2) << true << 2;
    // A saved number is taken over without a range check. Lookups then return their keys, as in
    // the "unknown language" row of translatedString.
    QTest::newRow("out of range kept") << QVariant(7) << true << 7;
    QTest::newRow("no file") << QVariant() << true << 0;
    QTest::newRow("flag off") << QVariant(1) << false << 0;
}

void TstTranslationManager::restoreSavedLanguage()
{
    QFETCH(QVariant, saved);
    QFETCH(bool, flag);
    QFETCH(int, expected);

    if (saved.isValid()) {
        WriteSavedLanguage(saved);
    }
    QSignalSpy changed(Manager(), &TranslationManager::SignalLanguageTypeChanged);

    // Turning the flag on is what reads the saved language, so the file must be written before
    // this call.
    Manager()->SetTranslationConfigFlag(flag);
    QCOMPARE(int(Manager()->GetCurrentLanguageType()), expected);
    // Restoring changes the language without a signal. Code that shows texts must therefore read
    // them after this call and cannot wait to be told.
    QCOMPARE(changed.count(), 0);
}

void TstTranslationManager::ignoredTranslationFiles_data()
{
    QTest::addColumn<QString>("file_name");   // empty: the empty path
    QTest::addColumn<QByteArray>("content");  // empty: no file

    QTest::newRow("empty path") << QString() << QByteArray();
    QTest::newRow("missing file") << "missing.xml" << QByteArray();
    // The first entry is complete and the break comes in the second. The expected texts are still
    // the old ones, so a file is taken as a whole or not at all.
    QTest::newRow("malformed") << "malformed.xml"
                               << QByteArray(
                                      "<root><entry><source>TRANS_OK1</source><chinese>bad</chinese>"
                                      "<english>bad</english></entry><entry><source>BROKEN");
}

void TstTranslationManager::ignoredTranslationFiles()
{
    QFETCH(QString, file_name);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty name has to stay an empty path, because filePath would turn it into a path to the
    // folder.
    const QString path = file_name.isEmpty() ? QString() : dir.filePath(file_name);
    if (!content.isEmpty()) QVERIFY(WriteFile(path, content));

    Manager()->LoadBusinessTranslation(path);
    // Both languages are checked, since the malformed file offers a text for each. This relies on
    // running before businessTranslationOverrides, which replaces these texts for good.
    QCOMPARE(Manager()->GetTranslatedString("TRANS_OK1"), QStringLiteral("确定"));
    Manager()->SetCurrentLanguageType(TranslationManager::LanguageEnglish, false);
    QCOMPARE(Manager()->GetTranslatedString("TRANS_OK1"), QStringLiteral("OK"));
}

// The rows use keys that no other test looks up, because the loaded texts stay in the tables.
// Blanks and line breaks are part of a text, even where it has nothing else.
void TstTranslationManager::entryTextIsAllItsCharacterData_data()
{
    QTest::addColumn<QByteArray>("entries");  // inside the root element
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");  // the Chinese text

    QTest::newRow("a blank") << QByteArray("<e><source>WS_BLANK</source><chinese> </chinese></e>")
                             << "WS_BLANK" << QStringLiteral(" ");
    // The text of child elements is joined with what lies between them: "a", the blank and "b"
    // give "a b".
    QTest::newRow("blank between children")
        << QByteArray("<e><source>WS_CHILDREN</source><chinese><b>a</b> <i>b</i></chinese></e>")
        << "WS_CHILDREN" << QStringLiteral("a b");
    QTest::newRow("line breaks and tabs only")
        << QByteArray("<e><source>WS_BREAKS</source><chinese>\n\t\n</chinese></e>") << "WS_BREAKS"
        << QStringLiteral("\n\t\n");
    QTest::newRow("blanks around character data")
        << QByteArray("<e><source>WS_AROUND</source><chinese> <![CDATA[x]]>&#32;</chinese></e>")
        << "WS_AROUND" << QStringLiteral(" x ");
    // Keys are not trimmed either, so a single blank is a valid key.
    QTest::newRow("a blank key") << QByteArray("<e><source> </source><chinese>blank key</chinese></e>") << " "
                                 << QStringLiteral("blank key");
    // Nested texts of one kind: each counts in the order of its start tag, the outer one
    // holding the inner one's text too.
    const QByteArray nested(
        "<e><source>WS_OUTER</source><source>WS_INNER</source>"
        "<chinese>a <chinese>b</chinese> c</chinese></e>");
    // The start tags give the keys WS_OUTER, WS_INNER and the texts "a b c", "b". Paired by
    // position, the outer key gets "a b c" and the inner one "b". Ordering by end tags would swap
    // the texts.
    QTest::newRow("outer of nested") << nested << "WS_OUTER" << QStringLiteral("a b c");
    QTest::newRow("inner of nested") << nested << "WS_INNER" << QStringLiteral("b");
}

void TstTranslationManager::entryTextIsAllItsCharacterData()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("spaces.xml");
    // The root and entry elements are called "root" and "e" here but "business" and "entry" in the
    // next test. Both load, so these names do not matter, unlike source, chinese and english.
    QVERIFY(WriteFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>" + entries + "</root>"));
    Manager()->LoadBusinessTranslation(path);
    QCOMPARE(Manager()->GetTranslatedString(key), expected);
}

// A further file is merged into the tables: its entries replace those with the same key, new keys
// are added, and the rest stays. One load fills both languages, so switching afterwards needs no
// second load.
void TstTranslationManager::businessTranslationOverrides()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("business.xml");
    // Latin-1 as the declaration says; the Chinese texts as character references.
    const QByteArray business(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<business>"
        "<entry><source>TRANS_OK1</source><chinese>&#22909;&#30340;</chinese>"
        "<english>Okay</english></entry>"
        "<entry><source>NEW_KEY</source><chinese>&#26032;</chinese>"
        "<english>Entr\xe9"
        "e</english></entry>"
        "<entry><source>ZH_ONLY</source><chinese>&#21482;</chinese></entry>"
        "</business>");
    // In the text above the literal is split after \xe9, because a hex escape takes in all hex
    // digits that follow and the next letter, e, is one. The byte is é in Latin-1, so "Entrée"
    // comes out right only if the declared encoding is respected.
    QVERIFY(WriteFile(path, business));

    Manager()->LoadBusinessTranslation(path);

    QCOMPARE(Manager()->GetTranslatedString("TRANS_OK1"), QStringLiteral("好的"));
    QCOMPARE(Manager()->GetTranslatedString("NEW_KEY"), QStringLiteral("新"));
    QCOMPARE(Manager()->GetTranslatedString("ZH_ONLY"), QStringLiteral("只"));
    // This key is not in the business file and keeps its earlier text.
    QCOMPARE(Manager()->GetTranslatedString("TRANS_CANCEL"), QStringLiteral("取消"));

    Manager()->SetCurrentLanguageType(TranslationManager::LanguageEnglish, false);
    QCOMPARE(Manager()->GetTranslatedString("TRANS_OK1"), QStringLiteral("Okay"));
    QCOMPARE(Manager()->GetTranslatedString("NEW_KEY"), QStringLiteral("Entrée"));
    // The entry has Chinese text alone, so the English lookup falls back to the key.
    QCOMPARE(Manager()->GetTranslatedString("ZH_ONLY"), QStringLiteral("ZH_ONLY"));
    QCOMPARE(Manager()->GetTranslatedString("TRANS_CANCEL"), QStringLiteral("Cancel"));
}

QTEST_MAIN(TstTranslationManager)
#include "tst_translation_manager.moc"
