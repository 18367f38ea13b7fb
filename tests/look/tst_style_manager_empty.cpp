/*
 * Checks that StyleManager gives empty colours and an empty sheet, without failing, when it finds
 * neither a colour scheme nor component sheets. The second test appends a sheet to the same
 * instance, so the first must run before it.
 */
#include <orvane/look/style_manager.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using orvane::StyleManager;

// No resources at all: no colour scheme and no component sheets.
class StyleManagerEmptyTest : public QObject {
    Q_OBJECT
private slots:
    void everyColorIsEmpty();
    void tokensVanish();
};

void StyleManagerEmptyTest::everyColorIsEmpty()
{
    StyleManager* style = StyleManager::GetInstance();
    QVERIFY(style->GetStyleSheet().isEmpty());
    QVERIFY(style->GetBaseColor(StyleManager::BaseColorBCNB, 6).isEmpty());
    QVERIFY(style->GetNeutralColor(StyleManager::NeutralColorLight, 0).isEmpty());
    QVERIFY(style->GetTagColor(StyleManager::TagColorBG, 1, StyleManager::NeutralColorLight).isEmpty());
}

void StyleManagerEmptyTest::tokensVanish()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("a.qss")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a{c:BCN500;d:NCN0;e:BG1;f:TIB4;g:FTB1;}");
    // Closing writes out the buffered bytes; the manager opens the file by its path and would
    // otherwise find it empty.
    file.close();

    StyleManager* style = StyleManager::GetInstance();
    style->LoadBusinessQss(dir.path() + QLatin1Char('/'));
    // Known tokens are removed even though no colour exists for them, while FTB1 is no token and
    // stays.
    QCOMPARE(style->GetStyleSheet(), QStringLiteral("a{c:;d:;e:;f:;g:FTB1;}"));
    style->SetColorTypes(StyleManager::BaseColorIN, StyleManager::NeutralColorDark);
    // Another pair of types changes nothing, as no scheme supplies colours for it either.
    QCOMPARE(style->GetStyleSheet(), QStringLiteral("a{c:;d:;e:;f:;g:FTB1;}"));
}

QTEST_MAIN(StyleManagerEmptyTest)
#include "tst_style_manager_empty.moc"
