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
#include <QStandardItemModel>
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

namespace {

// Makes the widget of a row under `parent` (null for none) and returns it.
using Factory = std::function<QWidget*(QWidget* parent)>;

// The library's shared instances: made by the library, never with a parent of ours.
enum class Ownership { Ours, Shared };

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

// The two abstract classes, made concrete with the least a derived class must write.
class PlainListWidgetViewItem : public ListWidgetViewItem {
public:
    using ListWidgetViewItem::ListWidgetViewItem;
    void UpdateItemWidget(const QModelIndex&) override {}
};

class PlainListWidgetView : public ListWidgetView {
public:
    using ListWidgetView::ListWidgetView;

protected:
    void CreateItemWidget(const QModelIndex& index) override
    {
        setIndexWidget(index, new PlainListWidgetViewItem);
    }
};

// The split button's base, given its two halves as a subclass gives them.
class PlainDropDownButton : public UxDropDownButton {
public:
    explicit PlainDropDownButton(QWidget* parent) : UxDropDownButton(parent)
    {
        CreateLeftButton(new UxIconTextButton(this));
        CreateRightButton(new UxIconTextButton(this));
        Combine();
        SetText(QStringLiteral("Send"));
    }
};

constexpr int kListRows = 3;
constexpr QSize kPaneSize(80, 60);
constexpr QSize kPanelSize(200, 150);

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

// Two panes with a size, so that the splitter has one.
void AddPanes(QSplitter* splitter)
{
    for (int i = 0; i < 2; ++i) {
        auto* pane = new QWidget;
        pane->setMinimumSize(kPaneSize);
        splitter->addWidget(pane);
    }
}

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

Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(Ownership)

namespace {

struct Row {
    const char* name;  // the class name
    Factory make;
    Ownership ownership;
};

const QVector<Row>& Rows();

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

namespace {

// The table: every public widget class, by name.
const QVector<Row>& Rows()
{
    static const QVector<Row> rows = [] {
        QVector<Row> table;
        auto row = [&table](const char* name, Factory make, Ownership ownership = Ownership::Ours) {
            table.append({name, std::move(make), ownership});
        };
        // One row per class; the plain rows construct it with its parent alone.
#define PLAIN_ROW(Class) row(#Class, [](QWidget* parent) -> QWidget* { return new Class(parent); })
        PLAIN_ROW(ArrowTip);
        PLAIN_ROW(Badge);
        PLAIN_ROW(BorderButtonFrame);
        PLAIN_ROW(Button);
        PLAIN_ROW(CalendarWidget);
        PLAIN_ROW(CheckBoxButton);
        PLAIN_ROW(CircleButton);
        PLAIN_ROW(ComboLineEdit);
        PLAIN_ROW(ComboLineEditPopup);
        PLAIN_ROW(CustomSkinListViewBase);
        PLAIN_ROW(CustomeSkinTreeViewBase);
        PLAIN_ROW(DateEditWidget);
        PLAIN_ROW(DatePicker);
        PLAIN_ROW(Dialog);
        PLAIN_ROW(DoubleLineButton);
        PLAIN_ROW(DoubleLineItemComboLineEdit);
        PLAIN_ROW(DoubleLineItemComboPopup);
        // A side panel takes its height from the widget it slides over; alone it has none.
        row("FloatingFrame", [](QWidget* parent) -> QWidget* {
            auto* panel = new FloatingFrame(parent);
            panel->SetWidth(kPanelSize.width());
            panel->resize(kPanelSize);
            return panel;
        });
        PLAIN_ROW(HeadPortraitButton);
        PLAIN_ROW(HeadPortraitLabel);
        PLAIN_ROW(IconTextButton);
        PLAIN_ROW(ImageViewer);
        PLAIN_ROW(ImageViewerContent);
        PLAIN_ROW(ImageViewerToast);
        PLAIN_ROW(ImageViewerToolBar);
        PLAIN_ROW(Label);
        PLAIN_ROW(LanguageSelectorPopup);
        PLAIN_ROW(LineEdit);
        PLAIN_ROW(LineEditWithButton);
        row("ListView", [](QWidget* parent) -> QWidget* { return new ListView(nullptr, parent); });
        PLAIN_ROW(ListViewPopup);
        row("ListWidgetView", [](QWidget* parent) -> QWidget* {
            auto* view = new PlainListWidgetView(parent);
            auto* model = new QStandardItemModel(view);
            for (int i = 0; i < kListRows; ++i) model->appendRow(new QStandardItem(QString::number(i)));
            view->setModel(model, true);
            return view;
        });
        row("ListWidgetViewItem",
            [](QWidget* parent) -> QWidget* { return new PlainListWidgetViewItem(parent); });
        PLAIN_ROW(Menu);
        PLAIN_ROW(MenuItem);
        PLAIN_ROW(MenuSeparator);
        PLAIN_ROW(ModalBasic);
        PLAIN_ROW(ModalConfirmation);
        PLAIN_ROW(MultiLineElideLabel);
        PLAIN_ROW(NameLineEdit);
        PLAIN_ROW(PasswordLineEdit);
        PLAIN_ROW(Popup);
        PLAIN_ROW(QRWidget);
        row(
            "QmlConfirmationDialog",
            [](QWidget*) -> QWidget* { return QmlConfirmationDialog::GetInstance(); }, Ownership::Shared);
        PLAIN_ROW(QmlDialog);
        PLAIN_ROW(QuickWidget);
        PLAIN_ROW(RichEdit);
        PLAIN_ROW(RoundShadowFrame);
        PLAIN_ROW(RoundShadowFrameWithArrow);
        PLAIN_ROW(ScanItemView);
        PLAIN_ROW(ScrollBar);
        PLAIN_ROW(ScrollBaseWidget);
        PLAIN_ROW(ScrollContentWidget);
        PLAIN_ROW(ScrollTabBarWithMenu);
        PLAIN_ROW(SearchBlockLineEdit);
        PLAIN_ROW(SearchBlockView);
        PLAIN_ROW(SearchLineEdit);
        PLAIN_ROW(Select);
        PLAIN_ROW(SortFilterListView);
        PLAIN_ROW(SortFilterListViewPopup);
        PLAIN_ROW(SwitchButton);
        PLAIN_ROW(SwitchTabBar);
        PLAIN_ROW(TabBarFrame);
        PLAIN_ROW(TabFrame);
        PLAIN_ROW(TabWidget);
        PLAIN_ROW(TextBrowser);
        PLAIN_ROW(TextEdit);
        PLAIN_ROW(Tip);
        PLAIN_ROW(ToastPopup);
        row(
            "ToastWindow", [](QWidget*) -> QWidget* { return ToastWindow::GetInstance(); },
            Ownership::Shared);
        row(
            "UxArrowTip", [](QWidget*) -> QWidget* { return UxArrowTip::GetInstance(); }, Ownership::Shared);
        PLAIN_ROW(UxBadge);
        PLAIN_ROW(UxButton);
        PLAIN_ROW(UxCheckButton);
        PLAIN_ROW(UxDialog);
        row("UxDropDownButton", [](QWidget* parent) -> QWidget* { return new PlainDropDownButton(parent); });
        PLAIN_ROW(UxIconButton);
        PLAIN_ROW(UxIconTextButton);
        PLAIN_ROW(UxInformationDialog);
        PLAIN_ROW(UxLabel);
        PLAIN_ROW(UxLightButton);
        PLAIN_ROW(UxLineEditFrame);
        PLAIN_ROW(UxLinkButton);
        PLAIN_ROW(UxListView);
        PLAIN_ROW(UxListViewPopup);
        PLAIN_ROW(UxMainButton);
        PLAIN_ROW(UxMainDropDownButton);
        PLAIN_ROW(UxMenu);
        PLAIN_ROW(UxMenuItem);
        PLAIN_ROW(UxMenuSeparator);
        PLAIN_ROW(UxRadioButton);
        row("UxScrollBar", [](QWidget* parent) -> QWidget* { return new UxScrollBar(Qt::Vertical, parent); });
        PLAIN_ROW(UxSelectorButton);
        PLAIN_ROW(UxShadowFrame);
        row("UxSplitter", [](QWidget* parent) -> QWidget* {
            auto* splitter = new UxSplitter(Qt::Horizontal, parent);
            AddPanes(splitter);
            return splitter;
        });
        // A handle lives in its splitter, which is its owner "alone".
        row("UxSplitterHandle", [](QWidget* parent) -> QWidget* {
            auto* splitter = new UxSplitter(Qt::Vertical, parent);
            AddPanes(splitter);
            return splitter->handle(1);
        });
        PLAIN_ROW(UxStrokeButton);
        PLAIN_ROW(UxSwitchButton);
        PLAIN_ROW(UxTabBar);
        PLAIN_ROW(UxTextBrowser);
        PLAIN_ROW(UxTextButton);
        PLAIN_ROW(UxTextEdit);
        PLAIN_ROW(UxTextEditFrame);
        row(
            "UxToast", [](QWidget*) -> QWidget* { return UxToast::GetIntance(); }, Ownership::Shared);
        PLAIN_ROW(UxWindow);
        PLAIN_ROW(Window);
#undef PLAIN_ROW
        return table;
    }();
    return rows;
}

}  // namespace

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
