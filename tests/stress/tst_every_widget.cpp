// Every public widget of the library under the same rough treatment: built, shown,
// squeezed to nothing and grown back, taken through the colour types, the font sizes
// and the languages, then destroyed while shown, once alone and once with its parent.
// Ordinary use of this kind must print no Qt warning.
//
// The table runs twice, each time in a process of its own, because the look services
// read their resources once: first with no resource registered, then with the example
// theme loaded the way a host loads it.
//
// The first test compares the table with the public headers, so a new widget class
// without a row fails here.
#include "stress/widget_table.h"

#include <orvane/orvane.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QVector>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

using namespace orvane;
using namespace widget_table;

namespace {

enum class Resources { None, Theme };

// Warnings that ordinary use prints by design, each with why it is allowed.
struct AllowedWarning {
    const char* start;  // the message begins with this
    bool bare_only;     // allowed only in the run without resources
    const char* reason;
};
const AllowedWarning kAllowedWarnings[] = {
    {"This plugin does not support", false, "the offscreen platform has no window manager to ask"},
    // The icons and QML files are the host's: without them Qt names each file it misses.
    {"qt.svg: Cannot open file ':/", true, "the host registered no icons"},
    {"qrc:/qml", true, "the host registered none of the QML dialogs"},
};

// The Qt classes the exported classes derive from, sorted into widgets and others;
// a base in neither list stops the coverage check until it is sorted in.
const char* const kQtWidgetBases[] = {
    "QWidget",   "QFrame",      "QLabel",     "QPushButton",  "QCalendarWidget",
    "QListView", "QTreeView",   "QScrollBar", "QTextBrowser", "QGraphicsView",
    "QSplitter", "QMainWindow", "QTabWidget", "QQuickWidget", "QSplitterHandle",
};
const char* const kQtOtherBases[] = {
    "QObject", "QEvent", "QLayout", "QApplication", "QStyledItemDelegate", "QGraphicsPixmapItem",
};

struct Look {
    SkinManager::BaseColorType skin_base;
    StyleManager::BaseColorType style_base;
    SkinManager::NeutralColorType skin_neutral;
    StyleManager::NeutralColorType style_neutral;
};
// Two base colours, each light and dark.
const Look kLooks[] = {
    {SkinManager::BaseColorPB, StyleManager::BaseColorBCNB, SkinManager::NeutralColorLight,
     StyleManager::NeutralColorLight},
    {SkinManager::BaseColorPB, StyleManager::BaseColorBCNB, SkinManager::NeutralColorDark,
     StyleManager::NeutralColorDark},
    {SkinManager::BaseColorR, StyleManager::BaseColorRE, SkinManager::NeutralColorDark,
     StyleManager::NeutralColorDark},
    {SkinManager::BaseColorR, StyleManager::BaseColorRE, SkinManager::NeutralColorLight,
     StyleManager::NeutralColorLight},
};

const StyleManager::FontSizeType kFontSizes[] = {
    StyleManager::FontSizeSmall,  StyleManager::FontSizeNormal,  StyleManager::FontSizeLarge,
    StyleManager::FontSizeLarger, StyleManager::FontSizeLargest,
};

const TranslationManager::LanguageType kLanguages[] = {
    TranslationManager::LanguageEnglish,
    TranslationManager::LanguageJapanese,
    TranslationManager::LanguageSimpleChinese,
};

// Records every warning and passes every message on to the handler before it, the test
// framework's, so that the log still shows them.
class WarningRecorder {
public:
    static void Install() { previous_ = qInstallMessageHandler(&WarningRecorder::Handle); }
    static void Uninstall() { qInstallMessageHandler(previous_); }

    // The warnings recorded since the last call that the allow-list does not cover.
    static QStringList TakeUnexpected(Resources resources)
    {
        QMutexLocker lock(&mutex_);
        QStringList unexpected;
        for (const QString& line : qAsConst(lines_)) {
            bool allowed = false;
            for (const AllowedWarning& warning : kAllowedWarnings) {
                allowed = allowed || ((!warning.bare_only || resources == Resources::None) &&
                                      line.startsWith(QLatin1String(warning.start)));
            }
            if (!allowed) unexpected << line;
        }
        lines_.clear();
        return unexpected;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg) {
            QMutexLocker lock(&mutex_);
            // As the log shows it: a category other than the default one leads.
            const bool categorised = context.category && qstrcmp(context.category, "default") != 0;
            lines_ << (categorised ? QStringLiteral("%1: %2").arg(QLatin1String(context.category), message)
                                   : message);
        }
        if (previous_) previous_(type, context, message);
    }

    static QtMessageHandler previous_;
    static QMutex mutex_;
    static QStringList lines_;
};
QtMessageHandler WarningRecorder::previous_ = nullptr;
QMutex WarningRecorder::mutex_;
QStringList WarningRecorder::lines_;

// Lets posted work run and paints every window of `widget` now, so that painting
// happens inside the step that caused it.
void Settle(QWidget* widget)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (widget && widget->window()->isVisible()) widget->window()->repaint();
}

void SwitchLooks(QWidget* widget)
{
    for (const Look& look : kLooks) {
        SkinManager::GetInstance()->SetSkinType(look.skin_base, look.skin_neutral);
        StyleManager::GetInstance()->SetColorTypes(look.style_base, look.style_neutral);
        Settle(widget);
    }
    for (const StyleManager::FontSizeType size : kFontSizes) {
        StyleManager::GetInstance()->SetFontSizeType(size);
        Settle(widget);
    }
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeNormal);
    for (const TranslationManager::LanguageType language : kLanguages) {
        TranslationManager::GetInstance()->SetCurrentLanguageType(language, false);
        Settle(widget);
    }
}

QStringList VisibleTopLevelNames()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) names << QString::fromLatin1(widget->metaObject()->className());
    }
    names.sort();
    return names;
}

}  // namespace

class TestEveryWidget : public QObject {
    Q_OBJECT
public:
    explicit TestEveryWidget(Resources resources) : resources_(resources) {}

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void everyPublicWidgetHasARow();
    void stress_data();
    void stress();

private:
    void Run(QWidget* widget, QWidget* owner);

    Resources resources_;
};

void TestEveryWidget::initTestCase()
{
    WarningRecorder::Install();
    // The start of a host, with the example theme in the second run.
    ComponentEngineContext context;
    InitComponents(context);
    SkinManager* skin = SkinManager::GetInstance();
    qApp->setStyleSheet(skin->GetSkin());
    connect(skin, &SkinManager::signalUpdateStyle, qApp, [skin] { qApp->setStyleSheet(skin->GetSkin()); });
    if (resources_ == Resources::Theme) {
        QVERIFY(QFile::exists(QStringLiteral(":/colors.ini")));
    } else {
        QVERIFY(!QFile::exists(QStringLiteral(":/colors.ini")));
    }
    QVERIFY2(WarningRecorder::TakeUnexpected(resources_).isEmpty(), "start-up printed a warning");
}

void TestEveryWidget::cleanupTestCase()
{
    WarningRecorder::Uninstall();
}

void TestEveryWidget::cleanup()
{
    const QStringList unexpected = WarningRecorder::TakeUnexpected(resources_);
    if (!unexpected.isEmpty())
        QFAIL(qPrintable(QStringLiteral("warnings:\n  ") + unexpected.join(QStringLiteral("\n  "))));
}

// Reads every public header for exported classes and their first base, follows the
// bases down to Qt's, and compares the widgets among them with the table.
void TestEveryWidget::everyPublicWidgetHasARow()
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(class ORVANE_EXPORT (\w+)\s*(?:final\s*)?:\s*public ([\w:]+))"));
    QHash<QString, QString> base_of;
    QDirIterator headers(QStringLiteral(ORVANE_PUBLIC_HEADER_DIR), {QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        const QString path = headers.next();
        if (path.endsWith(QLatin1String("_p.h"))) continue;
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QRegularExpressionMatchIterator matches = declaration.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            base_of.insert(match.captured(1), match.captured(2));
        }
    }
    QVERIFY(!base_of.isEmpty());

    QSet<QString> widget_bases, other_bases;
    for (const char* base : kQtWidgetBases) widget_bases.insert(QLatin1String(base));
    for (const char* base : kQtOtherBases) other_bases.insert(QLatin1String(base));
    QStringList widgets;
    for (auto it = base_of.cbegin(); it != base_of.cend(); ++it) {
        QString base = it.value();
        while (base_of.contains(base)) base = base_of.value(base);
        QVERIFY2(
            widget_bases.contains(base) || other_bases.contains(base),
            qPrintable(QStringLiteral("sort the Qt base %1 of %2 into a list above").arg(base, it.key())));
        if (widget_bases.contains(base)) widgets << it.key();
    }
    widgets.sort();
    QStringList rows;
    for (const Row& row : Rows()) rows << QLatin1String(row.name);
    rows.sort();
    QCOMPARE(rows, widgets);
}

void TestEveryWidget::stress_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<Ownership>("ownership");
    for (const Row& row : Rows()) QTest::newRow(row.name) << row.make << row.ownership;
}

void TestEveryWidget::stress()
{
    QFETCH(Factory, make);
    QFETCH(Ownership, ownership);
    const QStringList windows_before = VisibleTopLevelNames();

    // Alone: the widget is its own window (a splitter handle's is its splitter).
    {
        QWidget* widget = make(nullptr);
        QVERIFY(widget);
        Run(widget, widget->window());
        if (QTest::currentTestFailed()) return;
    }
    // Through its parent; the shared instances have none of ours.
    if (ownership == Ownership::Ours) {
        auto* host = new QWidget;
        new QVBoxLayout(host);
        QWidget* widget = make(host);
        QVERIFY(widget);
        QWidget* top = widget;  // the splitter of a handle
        while (top->parentWidget() && top->parentWidget() != host) top = top->parentWidget();
        if (!top->isWindow()) host->layout()->addWidget(top);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        Run(widget, host);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(VisibleTopLevelNames(), windows_before);
}

// Shows `widget`, puts it through the steps and deletes `owner` while it is shown.
void TestEveryWidget::Run(QWidget* widget, QWidget* owner)
{
    QPointer<QWidget> guard(widget);
    widget->window()->show();
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget->window()));
    Settle(widget);

    const QSize size = widget->size();
    widget->resize(0, 0);
    Settle(widget);
    QVERIFY(guard);
    widget->resize(size);
    Settle(widget);
    QVERIFY(guard);

    SwitchLooks(widget);
    QVERIFY(guard);
    QVERIFY(widget->isVisible());

    delete owner;
    QVERIFY(guard.isNull());
    Settle(nullptr);
}

int RunPass(int argc, char** argv, Resources resources)
{
    std::printf("=== every widget, %s\n",
                resources == Resources::Theme ? "with the example theme" : "without resources");
    std::fflush(stdout);
    if (resources == Resources::None) Q_CLEANUP_RESOURCE(theme);
    // As a host: the resources are registered before the application object.
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestEveryWidget test(resources);
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char** argv)
{
    // Before any thread or Qt object exists, so the child starts clean.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return EXIT_FAILURE;
    if (child == 0) return RunPass(argc, argv, Resources::None);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return EXIT_FAILURE;
    const bool bare_passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const int themed = RunPass(argc, argv, Resources::Theme);
    return bare_passed ? themed : EXIT_FAILURE;
}

#include "tst_every_widget.moc"
