/*
 * Checks that InitComponents sets the skin to BaseColorPG with NeutralColorLight, installs the
 * given sink and threshold, and then writes one line at level 5. The log writer and the skin
 * manager are process-wide, so a test that installs a local sink ends by initialising again with a
 * null one. The first test reads the state before any initialisation and must stay the first slot,
 * as Qt Test runs slots in declaration order.
 */
#include <orvane/application/init_components.h>
#include <orvane/application/log.h>
#include <orvane/look/skin_manager.h>

#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

using orvane::SkinManager;

namespace {

struct Line {
    int level;
    std::string text;
    bool operator==(const Line& other) const { return level == other.level && text == other.text; }
};

// Records what reaches it; the skin type at the moment of each write shows that the
// start-up line follows the skin change.
class RecordingSink : public vesk::LogSink {
public:
    void Write(int level, const char* text, int length) override
    {
        // Copies exactly `length` characters, so the text needs no terminator and may go away
        // after the call.
        lines.push_back({level, std::string(text, static_cast<size_t>(length))});
        skin_at_write.push_back(SkinManager::GetInstance()->GetSkinType());
    }
    std::vector<Line> lines;
    // Entry i belongs to lines[i] as long as neither list is cleared alone.
    std::vector<QPair<int, int>> skin_at_write;
};

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void logBeforeInitReachesNobody();
    void initWritesOneLineAfterSettingTheSkin();
    void initBelowStartUpLevelStillSetsTheSkin();
    void secondInitReplacesWriterAndResetsSkin();
    void logComparesWithThreshold_data();
    void logComparesWithThreshold();
};

void StartUpTest::logBeforeInitReachesNobody()
{
    QCOMPARE(vesk::VESKLogWriter::Instance().Sink(), nullptr);
    QCOMPARE(vesk::VESKLogWriter::Instance().Threshold(), 5);
    // Level 1 is within the threshold of 5, so it is the missing sink that stops the line.
    vesk::VESKLog(vesk::VESKLogLevel(1), "dropped", 7);  // no writer: nothing happens
}

void StartUpTest::initWritesOneLineAfterSettingTheSkin()
{
    RecordingSink sink;
    orvane::InitComponents({&sink, 5});

    QCOMPARE(sink.lines.size(), size_t(1));
    QVERIFY((sink.lines[0] == Line{5, "InitComponents: SetSkinType"}));
    // 14 + 2 + 11 characters; a length that counted the terminator would give 28.
    QCOMPARE(sink.lines[0].text.size(), size_t(27));
    QCOMPARE(sink.skin_at_write[0],
             qMakePair(int(SkinManager::BaseColorPG), int(SkinManager::NeutralColorLight)));
    orvane::InitComponents({nullptr, 5});
}

void StartUpTest::initBelowStartUpLevelStillSetsTheSkin()
{
    // Starts from another skin, so that the comparison below cannot pass on a skin left by an
    // earlier test.
    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorR, SkinManager::NeutralColorDark);
    RecordingSink sink;
    orvane::InitComponents({&sink, 4});

    QVERIFY(sink.lines.empty());
    QCOMPARE(SkinManager::GetInstance()->GetSkinType(),
             qMakePair(int(SkinManager::BaseColorPG), int(SkinManager::NeutralColorLight)));
    orvane::InitComponents({nullptr, 5});
}

void StartUpTest::secondInitReplacesWriterAndResetsSkin()
{
    RecordingSink first, second;
    orvane::InitComponents({&first, 5});
    QSignalSpy updates(SkinManager::GetInstance(), &SkinManager::signalUpdateStyle);

    orvane::InitComponents({&second, 5});
    QCOMPARE(updates.count(), 0);  // the skin did not change in between

    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPB, SkinManager::NeutralColorLight);
    orvane::InitComponents({&second, 5});
    QCOMPARE(updates.count(), 2);  // changed, then set back

    // The first sink has the line of its own initialisation and nothing after being replaced; the
    // second has one line from each of its two.
    QCOMPARE(first.lines.size(), size_t(1));
    QCOMPARE(second.lines.size(), size_t(2));
    orvane::InitComponents({nullptr, 5});
}

void StartUpTest::logComparesWithThreshold_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("passes");
    // A line passes when its level is at most the threshold. Negative values get no special
    // treatment: 0 is above -1 and is dropped, -2 is below it and passes.
    QTest::newRow("equal") << 3 << 3 << true;
    QTest::newRow("below") << 3 << 1 << true;
    QTest::newRow("above") << 2 << 3 << false;
    QTest::newRow("negative threshold") << -1 << 0 << false;
    QTest::newRow("negative level") << -1 << -2 << true;
}

void StartUpTest::logComparesWithThreshold()
{
    QFETCH(int, threshold);
    QFETCH(int, level);
    QFETCH(bool, passes);

    RecordingSink sink;
    orvane::InitComponents({&sink, threshold});
    // Drops whatever the initialisation wrote, so that the count below is that of the test's own
    // line.
    sink.lines.clear();

    // The length governs, not a terminator.
    vesk::VESKLog(vesk::VESKLogLevel(level), "abcdef", 3);
    QCOMPARE(sink.lines.size(), size_t(passes ? 1 : 0));
    if (passes) QVERIFY((sink.lines[0] == Line{level, "abc"}));
    orvane::InitComponents({nullptr, 5});
    vesk::VESKLog(vesk::VESKLogLevel(level), "abc", 3);  // no writer any more
    QCOMPARE(sink.lines.size(), size_t(passes ? 1 : 0));
}

// Runs with a QCoreApplication, so nothing tested here may need fonts, pixmaps or widgets.
QTEST_GUILESS_MAIN(StartUpTest)
#include "tst_start_up.moc"
