#include <orvane/application/application.h>
#include <orvane/look/skin_manager.h>
#include <orvane/look/translation_manager.h>
#include <orvane/qml/qml_confirmation_dialog.h>
#include <orvane/qml/qml_dialog.h>
#include <orvane/qml/qml_event_manager.h>
#include <orvane/qml/qml_native_tooltip.h>
#include <orvane/qml/quick_widget.h>

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

using orvane::QmlConfirmationDialog;
using orvane::QmlDialog;
using orvane::QmlEventManager;
using orvane::QuickWidget;
using orvane::SkinManager;

namespace {

const QUrl kSizedScene(QStringLiteral("qrc:/bridge/sized.qml"));
const QUrl kSingletonsScene(QStringLiteral("qrc:/bridge/singletons.qml"));
const QString kGrowingContent = QStringLiteral("qrc:/bridge/growing_content.qml");

// The growing content's two sizes, odd so that halving them has to round.
const QSize kContentSize(201, 121);
const QSize kGrownContentSize(301, 181);
// A top-level reference whose halves also round.
const QRect kReferenceGeometry(100, 100, 401, 301);

// Collects the warnings Qt prints while it lives, and passes every message on.
class WarningCollector {
public:
    WarningCollector() { previous_ = qInstallMessageHandler(&WarningCollector::Collect); }
    ~WarningCollector() { qInstallMessageHandler(previous_); }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

    static QStringList& Warnings()
    {
        static QStringList warnings;
        return warnings;
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg) Warnings() << message;
        if (previous_) previous_(type, context, message);
    }

    static QtMessageHandler previous_;
};

QtMessageHandler WarningCollector::previous_ = nullptr;

enum class MouseTarget { WidgetWindow, Widget, PlainWindow };

// An application-wide filter that runs after the event manager's and counts the mouse
// events it is handed for the windows of widgets. Touching the receiver is the point:
// a receiver that was deleted on the way reaches it only as freed memory.
class LaterFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                if (watched->inherits("QWidgetWindow")) ++seen;
                break;
            default:
                break;
        }
        return false;
    }
    int seen = 0;
};

// Records which of a dialog's own signals arrive, and whether the dialog was visible at
// that moment.
class SignalRecorder : public QObject {
    Q_OBJECT
public:
    explicit SignalRecorder(QWidget* dialog) : dialog_(dialog)
    {
        const QMetaMethod record = metaObject()->method(metaObject()->indexOfSlot("Record()"));
        const QMetaObject* watched = dialog->metaObject();
        for (int i = watched->methodOffset(); i < watched->methodCount(); ++i) {
            if (watched->method(i).methodType() == QMetaMethod::Signal)
                connect(dialog, watched->method(i), this, record);
        }
    }

    QByteArrayList names;
    QList<bool> visible;

public slots:
    void Record()
    {
        names << sender()->metaObject()->method(senderSignalIndex()).name();
        visible << dialog_->isVisible();
    }

private:
    QWidget* dialog_;
};

}  // namespace

Q_DECLARE_METATYPE(MouseTarget)

class TestQmlBridge : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void singletonsServeEveryEngine();
    void singletonsServeEnginesAliveTogether();
    void eventManagerWatchesWindowsOnly_data();
    void eventManagerWatchesWindowsOnly();
    void receiverMayDeleteTheWindow_data();
    void receiverMayDeleteTheWindow();

    void sizeAdaptation_data();
    void sizeAdaptation();
    void propertiesReachTheRoot();
    void propertiesWithoutRoot_data();
    void propertiesWithoutRoot();
    void skinColourFollowsEveryCall();

    void buttonHidesBeforeSignal_data();
    void buttonHidesBeforeSignal();
    void contentItemIsTheLoadedContent();
    void dialogRecentresOnReference();
    void dialogWithoutReferenceStays_data();
    void dialogWithoutReferenceStays();
    void confirmationWritesEveryText();
    void confirmationCentresOnce();
};

void TestQmlBridge::init()
{
    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
}

void TestQmlBridge::cleanup()
{
    QmlDialog::setDefaultReferenceWidget(nullptr);
    QmlConfirmationDialog::GetInstance()->setDefaultReferenceWidget(nullptr);
    QmlConfirmationDialog::GetInstance()->hide();
}

void TestQmlBridge::singletonsServeEveryEngine()
{
    SkinManager* skin = SkinManager::GetInstance();
    const QList<QPointer<QObject>> instances = {skin, orvane::TranslationManager::GetInstance(),
                                                orvane::QmlNativeTooltip::GetInstance(),
                                                QmlEventManager::GetInstance()};
    const char* const names[] = {"skin", "translation", "tooltip", "events"};

    for (int engine_number = 1; engine_number <= 2; ++engine_number) {
        QQmlEngine engine;
        QQmlComponent component(&engine, kSingletonsScene);
        std::unique_ptr<QObject> scene(component.create());
        QVERIFY2(scene, qPrintable(component.errorString()));

        for (int i = 0; i < instances.size(); ++i)
            QCOMPARE(scene->property(names[i]).value<QObject*>(), instances[i]);
        QCOMPARE(scene->property("neutral0").toString(), QStringLiteral("#FFFFFF"));
        QCOMPARE(scene->property("base50").toString(), QStringLiteral("#00D4B6"));
        skin->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorDark);
        QCOMPARE(scene->property("skinUpdates").toInt(), 1);
        skin->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
    }
    for (const QPointer<QObject>& instance : instances) QVERIFY(instance);
}

void TestQmlBridge::singletonsServeEnginesAliveTogether()
{
    // Engines that live at the same time share the instances quietly, in whichever
    // order they are created and destroyed, and each keeps following the skin.
    SkinManager* skin = SkinManager::GetInstance();
    WarningCollector collector;
    WarningCollector::Warnings().clear();

    struct EngineScene {
        std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
        std::unique_ptr<QObject> scene;
    };
    const auto open = [](EngineScene& slot) {
        QQmlComponent component(slot.engine.get(), kSingletonsScene);
        slot.scene.reset(component.create());
        return slot.scene != nullptr;
    };
    const auto switch_skin = [skin] {
        skin->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorDark);
        skin->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
    };

    std::vector<EngineScene> engines(3);
    QVERIFY(open(engines[0]));
    QVERIFY(open(engines[1]));
    switch_skin();
    QCOMPARE(engines[0].scene->property("skinUpdates").toInt(), 2);
    QCOMPARE(engines[1].scene->property("skinUpdates").toInt(), 2);

    engines[0].scene.reset();
    engines[0].engine.reset();
    QVERIFY(open(engines[2]));
    switch_skin();
    QCOMPARE(engines[1].scene->property("skinUpdates").toInt(), 4);
    QCOMPARE(engines[2].scene->property("skinUpdates").toInt(), 2);
    QCOMPARE(engines[2].scene->property("skin").value<QObject*>(), skin);

    engines[2].scene.reset();
    engines[2].engine.reset();
    switch_skin();
    QCOMPARE(engines[1].scene->property("skinUpdates").toInt(), 6);
    QCOMPARE(engines[1].scene->property("neutral0").toString(), QStringLiteral("#FFFFFF"));
    QCOMPARE(WarningCollector::Warnings(), QStringList());
}

void TestQmlBridge::eventManagerWatchesWindowsOnly_data()
{
    QTest::addColumn<MouseTarget>("target");
    QTest::addColumn<int>("expected");
    QTest::newRow("a widget's window") << MouseTarget::WidgetWindow << 1;
    QTest::newRow("the widget itself") << MouseTarget::Widget << 0;
    QTest::newRow("a window without widget") << MouseTarget::PlainWindow << 0;
}

void TestQmlBridge::eventManagerWatchesWindowsOnly()
{
    QFETCH(MouseTarget, target);
    QFETCH(int, expected);

    QWidget widget;
    widget.setGeometry(200, 200, 100, 100);
    widget.show();
    QWindow plain;
    plain.setGeometry(400, 200, 100, 100);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    // Away from both windows, so that the position reported can only be the cursor's.
    const QPoint cursor(5, 7);
    QCursor::setPos(cursor);
    QCoreApplication::processEvents();

    QmlEventManager* events = QmlEventManager::GetInstance();
    QSignalSpy presses(events, &QmlEventManager::signalMousePress);
    QSignalSpy moves(events, &QmlEventManager::signalMouseMove);
    QSignalSpy releases(events, &QmlEventManager::signalMouseRelease);

    const QPoint at(10, 10);
    if (target == MouseTarget::Widget) {
        const QPoint global = widget.mapToGlobal(at);
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, global, button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(&widget, &event);
        }
    } else {
        QWindow* window = target == MouseTarget::WidgetWindow ? widget.windowHandle() : &plain;
        QTest::mouseMove(window, at);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    }

    for (QSignalSpy* spy : {&presses, &moves, &releases}) {
        QCOMPARE(spy->count(), expected);
        if (expected) QCOMPARE(spy->at(0).at(0).toPoint(), cursor);
    }
}

void TestQmlBridge::receiverMayDeleteTheWindow_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::newRow("press") << QEvent::MouseButtonPress;
    QTest::newRow("release") << QEvent::MouseButtonRelease;
    QTest::newRow("move") << QEvent::MouseMove;
}

void TestQmlBridge::receiverMayDeleteTheWindow()
{
    QFETCH(QEvent::Type, type);
    QmlEventManager* events = QmlEventManager::GetInstance();
    LaterFilter later;
    qApp->installEventFilter(&later);
    events->Initialize();  // in front again, so that `later` runs after it

    QPointer<QWidget> window = new QWidget;
    window->setGeometry(200, 200, 100, 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWindow* handle = window->windowHandle();
    const QPoint at(10, 10);
    QTest::mouseMove(handle, at);
    if (type == QEvent::MouseButtonRelease) QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    const int seen_before = later.seen;

    // Every signal reaches a receiver that deletes the window; the first to come does it.
    int deletions = 0;
    QObject context;
    for (auto signal : {&QmlEventManager::signalMousePress, &QmlEventManager::signalMouseRelease,
                        &QmlEventManager::signalMouseMove}) {
        connect(events, signal, &context, [&window, &deletions] {
            if (!window) return;
            ++deletions;
            delete window;
        });
    }
    const QPoint other(20, 20);
    switch (type) {
        case QEvent::MouseButtonPress:
            QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, other);
            break;
        case QEvent::MouseButtonRelease:
            QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, other);
            break;
        default:
            QTest::mouseMove(handle, other);
            break;
    }
    qApp->removeEventFilter(&later);

    QCOMPARE(deletions, 1);
    QVERIFY(window.isNull());
    QCOMPARE(later.seen, seen_before);  // nothing passed on for the deleted window

    // The manager still reports for the windows that remain.
    QWidget survivor;
    survivor.setGeometry(200, 200, 100, 100);
    survivor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&survivor));
    QSignalSpy presses(events, &QmlEventManager::signalMousePress);
    QTest::mousePress(survivor.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(survivor.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(presses.count(), 1);
}

void TestQmlBridge::sizeAdaptation_data()
{
    QTest::addColumn<bool>("adaptive");
    QTest::addColumn<QSize>("loaded");
    QTest::addColumn<QSize>("grown");
    // The root's implicit sizes are 120.7 x 80.6, then 240.9 x 80.6: truncated, not rounded.
    QTest::newRow("adaptive") << true << QSize(120, 80) << QSize(240, 80);
    QTest::newRow("not adaptive") << false << QSize(10, 10) << QSize(10, 10);
}

void TestQmlBridge::sizeAdaptation()
{
    QFETCH(bool, adaptive);
    QFETCH(QSize, loaded);
    QFETCH(QSize, grown);

    QuickWidget widget;
    widget.resize(10, 10);
    widget.SetSizeAdaptive(adaptive);
    widget.setSource(kSizedScene);
    QCOMPARE(widget.status(), QQuickWidget::Ready);
    QCOMPARE(widget.size(), loaded);

    widget.SetProperty(QStringLiteral("wide"), true);
    QCOMPARE(widget.size(), grown);
    if (adaptive) QCOMPARE(widget.minimumSize(), widget.maximumSize());
}

void TestQmlBridge::propertiesReachTheRoot()
{
    QuickWidget widget;
    widget.setSource(kSizedScene);
    QCOMPARE(widget.GetProperty(QStringLiteral("wide")).toBool(), false);

    widget.SetProperty(QStringLiteral("wide"), true);
    QCOMPARE(widget.rootObject()->property("wide").toBool(), true);
    QCOMPARE(widget.GetProperty(QStringLiteral("implicitWidth")).toDouble(), 240.9);
}

void TestQmlBridge::propertiesWithoutRoot_data()
{
    QTest::addColumn<QUrl>("source");
    QTest::newRow("no source") << QUrl();
    QTest::newRow("a source that fails") << QUrl(QStringLiteral("qrc:/bridge/missing.qml"));
}

void TestQmlBridge::propertiesWithoutRoot()
{
    QFETCH(QUrl, source);

    QuickWidget widget;
    widget.SetSizeAdaptive(true);
    widget.resize(10, 10);
    if (!source.isEmpty()) widget.setSource(source);
    QVERIFY(!widget.rootObject());

    widget.SetProperty(QStringLiteral("wide"), true);
    widget.SetSkinColorProperty(QStringLiteral("tint"), SkinManager::ColorLibBase,
                                SkinManager::ColorNumber50);
    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPB, SkinManager::NeutralColorDark);
    QVERIFY(!widget.GetProperty(QStringLiteral("wide")).isValid());
    QCOMPARE(widget.size(), QSize(10, 10));
}

void TestQmlBridge::skinColourFollowsEveryCall()
{
    SkinManager* skin = SkinManager::GetInstance();
    QuickWidget widget;
    widget.setSource(kSizedScene);
    const QString tint_log = QStringLiteral("tintLog");

    widget.SetSkinColorProperty(QStringLiteral("tint"), SkinManager::ColorLibBase,
                                SkinManager::ColorNumber50);
    widget.SetSkinColorProperty(QStringLiteral("tint"), SkinManager::ColorLibNeutral,
                                SkinManager::ColorNumber900);
    const QString light = QStringLiteral("#00D4B6;#18191B;");
    QCOMPARE(widget.GetProperty(tint_log).toString(), light);

    {
        // A widget that is gone must not be written to.
        QuickWidget gone;
        gone.setSource(kSizedScene);
        gone.SetSkinColorProperty(QStringLiteral("tint"), SkinManager::ColorLibBase,
                                  SkinManager::ColorNumber50);
    }
    skin->SetSkinType(SkinManager::BaseColorPB, SkinManager::NeutralColorDark);
    QCOMPARE(widget.GetProperty(tint_log).toString(), light + QStringLiteral("#66CCFF;#FFFFFF;"));
}

void TestQmlBridge::buttonHidesBeforeSignal_data()
{
    QTest::addColumn<bool>("confirmation");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("dialog, button 1") << false << QByteArray("signalButton1Clicked");
    QTest::newRow("dialog, button 2") << false << QByteArray("signalButton2Clicked");
    QTest::newRow("dialog, close button") << false << QByteArray("signalCloseButtonClicked");
    QTest::newRow("confirmation, button 1") << true << QByteArray("signalButton1Clicked");
    QTest::newRow("confirmation, button 2") << true << QByteArray("signalButton2Clicked");
}

void TestQmlBridge::buttonHidesBeforeSignal()
{
    QFETCH(bool, confirmation);
    QFETCH(QByteArray, signal);

    std::unique_ptr<QmlDialog> own;
    QuickWidget* dialog = nullptr;
    if (confirmation) {
        QmlConfirmationDialog::GetInstance()->showDialog(0, QStringLiteral("Sure?"));
        dialog = QmlConfirmationDialog::GetInstance();
    } else {
        own = std::make_unique<QmlDialog>();
        own->showDialog(kGrowingContent);
        dialog = own.get();
    }
    QVERIFY(dialog->isVisible());
    SignalRecorder recorder(dialog);

    // What the scene's button does.
    QVERIFY(QMetaObject::invokeMethod(dialog->rootObject(), signal.constData()));
    QCOMPARE(recorder.names, QByteArrayList{signal});
    QCOMPARE(recorder.visible, QList<bool>{false});
}

void TestQmlBridge::contentItemIsTheLoadedContent()
{
    QmlDialog dialog;
    QCOMPARE(dialog.status(), QQuickWidget::Ready);
    QCOMPARE(dialog.GetContentItem(), nullptr);

    dialog.showDialog(kGrowingContent);
    QQuickItem* content = dialog.GetContentItem();
    QVERIFY(content);
    QCOMPARE(content->objectName(), QStringLiteral("growingContent"));
    QCOMPARE(dialog.size(), kContentSize);
}

void TestQmlBridge::dialogRecentresOnReference()
{
    QWidget reference;
    reference.setGeometry(kReferenceGeometry);
    QmlDialog::setDefaultReferenceWidget(&reference);

    QmlDialog dialog;
    dialog.showDialog(kGrowingContent);
    QCOMPARE(dialog.size(), kContentSize);
    QTRY_COMPARE(dialog.pos(), QPoint(100 + 200 - 100, 100 + 150 - 60));

    dialog.GetContentItem()->setProperty("grown", true);
    QCOMPARE(dialog.size(), kGrownContentSize);
    QTRY_COMPARE(dialog.pos(), QPoint(100 + 200 - 150, 100 + 150 - 90));
}

void TestQmlBridge::dialogWithoutReferenceStays_data()
{
    QTest::addColumn<bool>("had_reference");
    QTest::newRow("never had one") << false;
    QTest::newRow("reference destroyed") << true;
}

void TestQmlBridge::dialogWithoutReferenceStays()
{
    QFETCH(bool, had_reference);

    auto reference = std::make_unique<QWidget>();
    reference->setGeometry(kReferenceGeometry);
    if (had_reference) QmlDialog::setDefaultReferenceWidget(reference.get());
    reference.reset();

    const QPoint placed(37, 41);
    QmlDialog dialog;
    dialog.move(placed);
    dialog.showDialog(kGrowingContent);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), placed);

    dialog.GetContentItem()->setProperty("grown", true);
    QCOMPARE(dialog.size(), kGrownContentSize);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.pos(), placed);
}

void TestQmlBridge::confirmationWritesEveryText()
{
    QmlConfirmationDialog* dialog = QmlConfirmationDialog::GetInstance();
    QCOMPARE(QmlConfirmationDialog::GetInstance(), dialog);
    const QStringList texts = {QStringLiteral("content1Text"), QStringLiteral("content2Text"),
                               QStringLiteral("button1Text"), QStringLiteral("button2Text")};

    dialog->showDialog(1, QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("Yes"),
                       QStringLiteral("No"));
    QCOMPARE(dialog->GetProperty(QStringLiteral("button2Text")).toString(), QStringLiteral("No"));

    // Only a type: the texts of the call before are cleared, not kept.
    dialog->showDialog(2);
    QCOMPARE(dialog->GetProperty(QStringLiteral("type")).toInt(), 2);
    for (const QString& text : texts) QCOMPARE(dialog->GetProperty(text).toString(), QStringLiteral(""));
}

void TestQmlBridge::confirmationCentresOnce()
{
    QWidget reference;
    reference.setGeometry(kReferenceGeometry);
    QmlConfirmationDialog* dialog = QmlConfirmationDialog::GetInstance();
    dialog->setDefaultReferenceWidget(&reference);

    // 101 + 10 per character of the first line, by 61.
    dialog->showDialog(0, QStringLiteral("12345"));
    QCOMPARE(dialog->size(), QSize(151, 61));
    const QPoint centred(100 + 200 - 75, 100 + 150 - 30);
    QTRY_COMPARE(dialog->pos(), centred);

    dialog->SetProperty(QStringLiteral("content1Text"), QStringLiteral("1234567890"));
    QCOMPARE(dialog->size(), QSize(201, 61));
    QCoreApplication::processEvents();
    QCOMPARE(dialog->pos(), centred);
}

int main(int argc, char** argv)
{
    orvane::Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestQmlBridge test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qml_bridge.moc"
