// Every public widget as a host holds it, with the content a host gives it: in a layout
// in a window that is shown (first at the smallest size or at 800 x 600), made large,
// then as small as it allows, and brought back. The small window must be as small as a
// fresh window of the widget shown straight at 1 x 1, which took no other size first, and
// no wider than the widget's parts imply where they can scroll or wrap; the widget must
// follow the window down and back. Widgets that are windows of their own (dialogs,
// popups, the library's shared windows) are the window. The example theme is loaded as a
// host loads it.
#include "stress/narrowing_content.h"
#include "stress/widget_table.h"
#include "support/application_test_main.h"

#include <orvane/orvane.h>

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace orvane;
using namespace widget_table;

namespace {

constexpr QSize kLarge(1400, 1000);
constexpr QSize kSmallest(1, 1);  // a window is never smaller; the widget's figures stop it first
constexpr QSize kHostStart(800, 600);
// Long enough for a zero-delay timer or a posted layout request, short for a row that fails.
constexpr int kSettleTimeout = 500;

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// One widget of a row, with its content, as a host holds it.
struct Placed {
    Placed(const Factory& make, Ownership ownership)
    {
        // A window with a layout, as a host makes it; a widget that is a window of its
        // own is left as it is.
        if (ownership == Ownership::Ours) {
            host = std::make_unique<QWidget>();
            new QVBoxLayout(host.get());
        }
        widget = make(host.get());
        if (!widget) return;
        Fill(widget);
        QWidget* top = widget;  // the splitter of a handle
        while (top->parentWidget() && top->parentWidget() != host.get()) top = top->parentWidget();
        laid_out = host && !top->isWindow();
        if (laid_out) host->layout()->addWidget(top);
        window = laid_out ? host.get() : top;
        // Ours, but a window of its own: it goes with the row.
        if (ownership == Ownership::Ours && !laid_out) own_window.reset(top);
    }
    // Shows the window at `size` first, as a host that sized it before showing.
    bool ShowAt(const QSize& size)
    {
        window->resize(size);
        window->show();
        widget->show();
        if (!QTest::qWaitForWindowExposed(window)) return false;
        Resized();
        return true;
    }
    void Resize(const QSize& size)
    {
        window->resize(size);
        Resized();
    }
    // The layouts settle, and the host reacts to the widget's new size.
    void Resized()
    {
        Settle();
        HostRelayout(widget);
        Settle();
    }
    QSize Narrowed()
    {
        Resize(kSmallest);
        return window->size();
    }

    std::unique_ptr<QWidget> host;
    QPointer<QWidget> widget;
    QPointer<QWidget> window;
    std::unique_ptr<QWidget> own_window;
    bool laid_out = false;
};

// The widest that the smallest window may be by the widget's own parts, where those
// scroll or wrap: a tab strip scrolls its tabs behind a more-button, a flow layout wraps
// its items onto rows of one. A bar whose tabs stand side by side needs no more than
// its tabs at their natural widths, with its margins and spacing: what its layout asks
// for, which no pin on the bar itself enters. Zero where the parts set no such bound.
int WidestSmallest(QWidget* widget)
{
    if (qobject_cast<UxTabBar*>(widget) || qobject_cast<TabBarFrame*>(widget))
        return widget->layout()->totalSizeHint().width();
    if (auto* strip = widget->findChild<ScrollTabBarWithMenu*>();
        strip || (strip = qobject_cast<ScrollTabBarWithMenu*>(widget))) {
        int tabs = 0;
        for (int i = 0; i < kTabs; ++i) tabs += strip->GetTab(i)->sizeHint().width();
        return tabs - 1;
    }
    if (auto* flow = dynamic_cast<UXFlowLayout*>(widget->layout())) {
        const QMargins margins = flow->contentsMargins();
        return kItemSize.width() + margins.left() + margins.right();
    }
    return 0;
}

}  // namespace

class TestNarrowing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void narrowAndBack_data();
    void narrowAndBack();
};

void TestNarrowing::initTestCase()
{
    // The start of a host, with the example theme compiled in.
    ComponentEngineContext context;
    InitComponents(context);
    SkinManager* skin = SkinManager::GetInstance();
    qApp->setStyleSheet(skin->GetSkin());
    QVERIFY(QFile::exists(QStringLiteral(":/colors.ini")));
}

void TestNarrowing::narrowAndBack_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<Ownership>("ownership");
    QTest::addColumn<QSize>("start");
    QVector<Row> rows = Rows();
    rows += LayoutRows();
    for (const Row& row : rows) {
        QTest::addRow("%s, shown small", row.name) << row.make << row.ownership << kSmallest;
        QTest::addRow("%s, shown at 800 x 600", row.name) << row.make << row.ownership << kHostStart;
    }
}

void TestNarrowing::narrowAndBack()
{
    QFETCH(Factory, make);
    QFETCH(Ownership, ownership);
    QFETCH(QSize, start);

    // The reference: a fresh window shown straight at the smallest size. A shared window
    // has no fresh twin; it is its own reference before anything else sizes it.
    QSize fresh_smallest;
    if (ownership == Ownership::Ours) {
        Placed fresh(make, ownership);
        QVERIFY(fresh.widget);
        QVERIFY(fresh.ShowAt(kSmallest));
        fresh_smallest = fresh.Narrowed();
    }

    Placed placed(make, ownership);
    QVERIFY(placed.widget);
    QWidget* window = placed.window;
    QWidget* widget = placed.widget;
    if (ownership == Ownership::Shared) {
        QVERIFY(placed.ShowAt(kSmallest));
        fresh_smallest = placed.Narrowed();
    }
    QVERIFY(placed.ShowAt(start));
    const QSize natural = window->size();
    const QSize widget_natural = widget->size();

    placed.Resize(kLarge);
    placed.Resize(kSmallest);
    if (qobject_cast<MultiLineElideLabel*>(widget)) {
        // Its height is worked out at the width it had when shown, and kept: the window
        // stands on that height and the fresh window's width.
        const QMargins margins = window->layout()->contentsMargins();
        QTRY_COMPARE_WITH_TIMEOUT(
            window->size(),
            QSize(fresh_smallest.width(), widget->height() + margins.top() + margins.bottom()),
            kSettleTimeout);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), fresh_smallest, kSettleTimeout);
    }
    if (const int widest = WidestSmallest(widget)) {
        const QMargins margins = placed.laid_out ? window->layout()->contentsMargins() : QMargins();
        QVERIFY2(window->width() <= widest + margins.left() + margins.right(),
                 qPrintable(QStringLiteral("%1 wide, its parts allow %2").arg(window->width()).arg(widest)));
    }
    if (placed.laid_out) {
        const QRect at(widget->mapTo(window, QPoint(0, 0)), widget->size());
        QString where;
        QDebug(&where) << "the widget at" << at << "in a window of" << window->size();
        // An empty widget stands nowhere.
        QVERIFY2((window->rect() | at) == window->rect(), qPrintable(where));
    }

    placed.Resize(natural);
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), natural, kSettleTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(widget->size(), widget_natural, kSettleTimeout);

    if (ownership == Ownership::Shared) window->hide();
}

ORVANE_APPLICATION_TEST_MAIN(TestNarrowing)

#include "tst_narrowing.moc"
