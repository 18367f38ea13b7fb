// Every public widget as a host holds it: in a layout in a window that is shown, made
// large, then as small as it allows, and brought back. The small window must be as small
// as a fresh window of the widget allows, not held at a size it had earlier, and the
// widget must follow the window down and back. Widgets that are windows of their own
// (dialogs, popups, the library's shared windows) are the window. The example theme is
// loaded as a host loads it.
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
// Long enough for a zero-delay timer or a posted layout request, short for a row that fails.
constexpr int kSettleTimeout = 500;

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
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
    for (const Row& row : Rows()) QTest::newRow(row.name) << row.make << row.ownership;
}

void TestNarrowing::narrowAndBack()
{
    QFETCH(Factory, make);
    QFETCH(Ownership, ownership);

    // A window with a layout, as a host makes it; a widget that is a window of its own
    // is left as it is.
    std::unique_ptr<QWidget> host;
    if (ownership == Ownership::Ours) {
        host = std::make_unique<QWidget>();
        new QVBoxLayout(host.get());
    }
    QPointer<QWidget> widget = make(host.get());
    QVERIFY(widget);
    QWidget* top = widget;  // the splitter of a handle
    while (top->parentWidget() && top->parentWidget() != host.get()) top = top->parentWidget();
    const bool laid_out = host && !top->isWindow();
    if (laid_out) host->layout()->addWidget(top);
    QPointer<QWidget> window = laid_out ? host.get() : top;
    // Ours, but a window of its own: it goes with the test.
    std::unique_ptr<QWidget> own_window(ownership == Ownership::Ours && !laid_out ? top : nullptr);

    window->show();
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Settle();
    const QSize natural = window->size();
    const QSize widget_natural = widget->size();

    window->resize(kSmallest);
    Settle();
    const QSize fresh_smallest = window->size();
    window->resize(natural);
    Settle();

    window->resize(kLarge);
    Settle();
    window->resize(kSmallest);
    Settle();
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), fresh_smallest, kSettleTimeout);
    if (laid_out) {
        const QRect placed(widget->mapTo(window, QPoint(0, 0)), widget->size());
        QString where;
        QDebug(&where) << "the widget at" << placed << "in a window of" << window->size();
        // An empty widget stands nowhere.
        QVERIFY2((window->rect() | placed) == window->rect(), qPrintable(where));
    }

    window->resize(natural);
    Settle();
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), natural, kSettleTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(widget->size(), widget_natural, kSettleTimeout);

    if (ownership == Ownership::Shared) window->hide();
}

ORVANE_APPLICATION_TEST_MAIN(TestNarrowing)

#include "tst_narrowing.moc"
