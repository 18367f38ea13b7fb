#include <orvane/utils/shortcut_register.h>

#include <QShortcut>
#include <QTest>
#include <QWidget>

#include <memory>

using orvane::ShortcutRegister;

namespace {

const QString kSave = QStringLiteral("Ctrl+S");
const QString kDuplicate = QStringLiteral("Ctrl+D");

ShortcutRegister* Registry()
{
    return ShortcutRegister::Instance();
}

// A shown, active window made the main window. Each test has its own, so the shortcuts
// of one test die with its window and read as absent in the next.
std::unique_ptr<QWidget> ShowMainWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(200, 100);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
    Registry()->InitMainWnd(window.get());
    return window;
}

void Press(QWidget* window, const QString& key)
{
    QTest::keySequence(window, QKeySequence(key));
}

std::function<void()> Count(int& counter)
{
    return [&counter] { ++counter; };
}

}  // namespace

class ShortcutRegisterTest : public QObject {
    Q_OBJECT
private slots:
    // Runs first: no main window has been given yet.
    void registerBeforeInitMainWndFails();
    void unusableKeyOrFunctionIsRefused_data();
    void unusableKeyOrFunctionIsRefused();
    void pressRunsOnlyTheMatchingFunction();
    void takenKeyNeedsTheReplaceFlag_data();
    void takenKeyNeedsTheReplaceFlag();
    void unRegisterStopsTheKey();
    void functionMayUnregisterItsOwnKey();
    void destroyedMainWindowRefusesAndFreesItsKeys();
};

void ShortcutRegisterTest::registerBeforeInitMainWndFails()
{
    int runs = 0;
    QVERIFY(!Registry()->Register(kSave, Count(runs), false));
    QVERIFY(!Registry()->Register(kSave, Count(runs), true));
}

void ShortcutRegisterTest::unusableKeyOrFunctionIsRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("with_function");
    QTest::newRow("empty text") << QString() << true;
    QTest::newRow("nonsense") << QStringLiteral("nonsense") << true;
    QTest::newRow("unknown key with modifier") << QStringLiteral("Ctrl+") << true;
    QTest::newRow("one unreadable key of two") << QStringLiteral("Ctrl+S, nonsense") << true;
    QTest::newRow("empty function") << kSave << false;
}

void ShortcutRegisterTest::unusableKeyOrFunctionIsRefused()
{
    QFETCH(QString, key);
    QFETCH(bool, with_function);
    const auto window = ShowMainWindow();
    QVERIFY(window);

    int runs = 0;
    std::function<void()> function;
    if (with_function) function = Count(runs);
    QVERIFY(!Registry()->Register(key, std::move(function), true));
    QVERIFY(window->findChildren<QShortcut*>().isEmpty());
    // Nothing was taken either.
    QVERIFY(Registry()->Register(kSave, Count(runs), false));
}

void ShortcutRegisterTest::pressRunsOnlyTheMatchingFunction()
{
    const auto window = ShowMainWindow();
    QVERIFY(window);
    int saves = 0;
    int duplicates = 0;
    QVERIFY(Registry()->Register(kSave, Count(saves), false));
    QVERIFY(Registry()->Register(kDuplicate, Count(duplicates), false));

    Press(window.get(), kSave);
    QCOMPARE(saves, 1);
    QCOMPARE(duplicates, 0);
    Press(window.get(), kDuplicate);
    QCOMPARE(saves, 1);
    QCOMPARE(duplicates, 1);
    Press(window.get(), QStringLiteral("S"));
    QCOMPARE(saves, 1);
    QCOMPARE(duplicates, 1);
}

void ShortcutRegisterTest::takenKeyNeedsTheReplaceFlag_data()
{
    // The same key, however the host spells it the first and the second time.
    QTest::addColumn<QString>("firstKey");
    QTest::addColumn<QString>("secondKey");
    QTest::addColumn<bool>("replace");
    const struct {
        const char* name;
        const char* first;
        const char* second;
    } spellings[] = {
        {"same text", "Ctrl+S", "Ctrl+S"},
        {"lower case", "Ctrl+S", "ctrl+s"},
        {"upper case", "ctrl+s", "CTRL+S"},
        {"modifiers in another order", "Ctrl+Shift+S", "Shift+Ctrl+S"},
        {"two strokes, another case", "Ctrl+K, Ctrl+C", "ctrl+k, ctrl+c"},
    };
    for (const auto& spelling : spellings) {
        QTest::addRow("%s, without the flag the first stays", spelling.name)
            << spelling.first << spelling.second << false;
        QTest::addRow("%s, with the flag the second takes over", spelling.name)
            << spelling.first << spelling.second << true;
    }
}

void ShortcutRegisterTest::takenKeyNeedsTheReplaceFlag()
{
    QFETCH(QString, firstKey);
    QFETCH(QString, secondKey);
    QFETCH(bool, replace);
    const auto window = ShowMainWindow();
    QVERIFY(window);
    int first = 0;
    int second = 0;
    QVERIFY(Registry()->Register(firstKey, Count(first), false));
    QCOMPARE(Registry()->Register(secondKey, Count(second), replace), replace);
    QCOMPARE(window->findChildren<QShortcut*>().size(), 1);

    Press(window.get(), firstKey);
    QCOMPARE(first, replace ? 0 : 1);
    QCOMPARE(second, replace ? 1 : 0);

    // Unregistered in the other spelling, the key is free again.
    Registry()->UnRegister(secondKey);
    QVERIFY(window->findChildren<QShortcut*>().isEmpty());
    Press(window.get(), firstKey);
    QCOMPARE(first + second, 1);
    QVERIFY(Registry()->Register(firstKey, Count(first), false));
}

void ShortcutRegisterTest::unRegisterStopsTheKey()
{
    const auto window = ShowMainWindow();
    QVERIFY(window);
    int runs = 0;
    QVERIFY(Registry()->Register(kSave, Count(runs), false));
    Registry()->UnRegister(kSave);
    Registry()->UnRegister(QStringLiteral("Ctrl+Q"));
    Press(window.get(), kSave);
    QCOMPARE(runs, 0);
    QVERIFY(window->findChildren<QShortcut*>().isEmpty());

    QVERIFY(Registry()->Register(kSave, Count(runs), false));
    Press(window.get(), kSave);
    QCOMPARE(runs, 1);
}

void ShortcutRegisterTest::functionMayUnregisterItsOwnKey()
{
    const auto window = ShowMainWindow();
    QVERIFY(window);
    int runs = 0;
    QVERIFY(Registry()->Register(
        kSave,
        [&runs] {
            ++runs;
            Registry()->UnRegister(kSave);
        },
        false));
    Press(window.get(), kSave);
    Press(window.get(), kSave);
    QCOMPARE(runs, 1);
}

void ShortcutRegisterTest::destroyedMainWindowRefusesAndFreesItsKeys()
{
    auto window = ShowMainWindow();
    QVERIFY(window);
    int runs = 0;
    QVERIFY(Registry()->Register(kSave, Count(runs), false));
    window.reset();
    QVERIFY(!Registry()->Register(kDuplicate, Count(runs), true));

    // The key's shortcut went with the window, so the key is free on the next one.
    window = ShowMainWindow();
    QVERIFY(window);
    QVERIFY(Registry()->Register(kSave, Count(runs), false));
    Press(window.get(), kSave);
    QCOMPARE(runs, 1);
}

QTEST_MAIN(ShortcutRegisterTest)
#include "tst_shortcut_register.moc"
