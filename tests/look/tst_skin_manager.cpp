/*
 * Checks the colours, the style sheet and the change signal that one shared SkinManager gives for
 * a chosen pair of base and neutral colour types. The tests set the pair with SetSkinType and then
 * read the result back through the colour getters and GetSkin, so they all work on the same
 * instance and its state. Apart from the first test and the one for type strings, each test sets
 * the pair it needs itself instead of relying on what an earlier one left behind.
 */
#include <orvane/look/skin_manager.h>

#include <QSignalSpy>
#include <QTest>

using orvane::SkinManager;

namespace {
SkinManager* Skin()
{
    return SkinManager::GetInstance();
}
}  // namespace

// Qt Test runs the slots in the order of their declaration. No test puts the pair (0, 0) back once
// SetSkinType has run, so a slot that sets a skin must not be moved above the first one.
class SkinManagerTest : public QObject {
    Q_OBJECT
private slots:
    // Runs first: the instance starts with no skin type.
    void everythingIsEmptyBeforeASkinIsSet();
    void lightScaleColours();
    void darkScaleExchangesShadesZeroAndFifty();
    void explicitBaseTypeIgnoresTheCurrentOne();
    void signalOnlyOnRealChange();
    void skinSheetReplacesTokensFollowedBySemicolon();
    void baseColorTypeStrings();
};

void SkinManagerTest::everythingIsEmptyBeforeASkinIsSet()
{
    QCOMPARE(Skin()->GetSkinType(), qMakePair(0, 0));
    QVERIFY(Skin()->getBaseColorString(SkinManager::ColorNumber50).isEmpty());
    QVERIFY(Skin()->getNeutralColorString(SkinManager::ColorNumber0).isEmpty());
    const QString sheet = Skin()->GetSkin();
    // Without a skin the known tokens are replaced by empty text rather than kept, so the rule
    // loses its two values but stays in the sheet.
    QVERIFY2(sheet.contains(QLatin1String("A { color: ; background: ; }")), qPrintable(sheet));
    QVERIFY(!sheet.contains(QLatin1String("kNCN0;")));
}

void SkinManagerTest::lightScaleColours()
{
    Skin()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
    QCOMPARE(Skin()->getBaseColorString(SkinManager::ColorNumber50), QStringLiteral("#00D4B6"));
    QCOMPARE(Skin()->getBaseColorString(SkinManager::ColorNumber5), QStringLiteral("#DBFFF6"));
    QCOMPARE(Skin()->getBaseColorString(SkinManager::ColorNumber100), QStringLiteral("#002E2E"));
    QVERIFY(Skin()->getBaseColorString(SkinManager::ColorNumber200).isEmpty());
    QCOMPARE(Skin()->getNeutralColorString(SkinManager::ColorNumber0), QStringLiteral("#FFFFFF"));
    QCOMPARE(Skin()->getNeutralColorString(SkinManager::ColorNumber50), QStringLiteral("#FAFBFC"));
    QCOMPARE(Skin()->getColorString(SkinManager::ColorLibNeutral, SkinManager::ColorNumber900),
             QStringLiteral("#18191B"));
    QCOMPARE(Skin()->getColorString(SkinManager::ColorLibBase, SkinManager::ColorNumber70),
             QStringLiteral("#01A191"));
    // Any non-zero library type means the neutral scale.
    QCOMPARE(Skin()->getColorString(SkinManager::ColorLibType(7), SkinManager::ColorNumber0),
             QStringLiteral("#FFFFFF"));
    QVERIFY(Skin()->getNeutralColorString(SkinManager::ColorNumber5).isEmpty());  // no such shade
}

void SkinManagerTest::darkScaleExchangesShadesZeroAndFifty()
{
    Skin()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorDark);
    // Shade 0 (#1F1F1F) is lighter than shade 20 (#191919), which is lighter than shade 50
    // (#141414). This end of the scale still runs from light to dark, as in the light skin, while
    // shade 900 turns white.
    QCOMPARE(Skin()->getNeutralColorString(SkinManager::ColorNumber0), QStringLiteral("#1F1F1F"));
    QCOMPARE(Skin()->getNeutralColorString(SkinManager::ColorNumber50), QStringLiteral("#141414"));
    QCOMPARE(Skin()->getNeutralColorString(SkinManager::ColorNumber20), QStringLiteral("#191919"));
    QCOMPARE(Skin()->getNeutralColorString(SkinManager::ColorNumber900), QStringLiteral("#FFFFFF"));
}

void SkinManagerTest::explicitBaseTypeIgnoresTheCurrentOne()
{
    // Two rounds with different current families must give the same colours for BaseColorR and
    // BaseColorPR, which shows that the overload with a type does not read the current one.
    for (auto base : {SkinManager::BaseColorPG, SkinManager::BaseColorPB}) {
        Skin()->SetSkinType(base, SkinManager::NeutralColorLight);
        QCOMPARE(Skin()->getBaseColorString(SkinManager::BaseColorR, SkinManager::ColorNumber50),
                 QStringLiteral("#FF4F54"));
        QCOMPARE(Skin()->getBaseColorString(SkinManager::BaseColorPR, SkinManager::ColorNumber5),
                 QStringLiteral("#FEF3F1"));
        // A family without a scale gives empty text; it does not fall back to the current family.
        QVERIFY(Skin()->getBaseColorString(SkinManager::BaseColorB, SkinManager::ColorNumber50).isEmpty());
        QVERIFY(Skin()->getBaseColorString(SkinManager::ColorNumber200).isEmpty());
    }
    Skin()->SetSkinType(SkinManager::BaseColorG, SkinManager::NeutralColorLight);  // a family without a scale
    QVERIFY(Skin()->getBaseColorString(SkinManager::ColorNumber50).isEmpty());
}

void SkinManagerTest::signalOnlyOnRealChange()
{
    Skin()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
    // The spy is made after the pair is set, so a change caused by the line above is not counted.
    QSignalSpy updates(Skin(), &SkinManager::signalUpdateStyle);
    Skin()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
    QCOMPARE(updates.count(), 0);
    Skin()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorDark);
    QCOMPARE(updates.count(), 1);
    Skin()->SetSkinType(SkinManager::BaseColorPB, SkinManager::NeutralColorDark);
    QCOMPARE(updates.count(), 2);
    // GetSkinType returns a pair of int, and QCOMPARE needs the same type on both sides, hence the
    // casts.
    QCOMPARE(Skin()->GetSkinType(),
             qMakePair(int(SkinManager::BaseColorPB), int(SkinManager::NeutralColorDark)));
}

void SkinManagerTest::skinSheetReplacesTokensFollowedBySemicolon()
{
    Skin()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
    const QString expected = QStringLiteral(
        "B { border-color: #DBFFF6; }\n"  // A.qss sorts before b.qss
        "A { color: #18191B; background: #00D4B6; }\n"
        "QWidget { font-family: \"Microsoft YaHei\"; }"
        "C { color: #FFFFFF; background: #FAFBFC; }\n"
        "D { color: kBCN50\n}\n"  // no semicolon: left alone
        "E { color: #002E2E; }\n"
        "F { color: #FDFEFF; }\n");
    QCOMPARE(Skin()->GetSkin(), expected);

    Skin()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorDark);
    QVERIFY(Skin()->GetSkin().contains(QLatin1String("C { color: #1F1F1F; background: #141414; }")));
}

void SkinManagerTest::baseColorTypeStrings()
{
    QCOMPARE(Skin()->GetBaseColorTypeString(SkinManager::BaseColorPB), QStringLiteral("kBaseColorPB"));
    QCOMPARE(Skin()->GetBaseColorTypeString(SkinManager::BaseColorPR), QStringLiteral("kBaseColorPR"));
    QCOMPARE(Skin()->GetBaseColorTypeString(SkinManager::BaseColorPG), QStringLiteral("kBaseColorPG"));
    // BaseColorR has colours, as explicitBaseTypeIgnoresTheCurrentOne shows, yet it has no type
    // string.
    QVERIFY(Skin()->GetBaseColorTypeString(SkinManager::BaseColorR).isEmpty());
    QCOMPARE(Skin()->GetFontFamily(), QStringLiteral("Microsoft YaHei"));
}

QTEST_GUILESS_MAIN(SkinManagerTest)
#include "tst_skin_manager.moc"
