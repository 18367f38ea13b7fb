/*
 * Checks when a popup window closes by itself: on a press outside it, on Escape and on
 * deactivation, with or without something open over it. A Fixture shows a host window beside the
 * popup, and OpenOver() adds a child popup, a menu, a combo list or a confirmation box. The tests
 * then send input and look at the popup's visibility, the count of SignalWillClose and the presses
 * that reached the host. Windows have to be exposed before input is sent to them, and spies are
 * created after the setup so that they count only what the input causes.
 */
#include "support/click_as_user.h"

#include <orvane/windows/dialogs/modal_confirmation.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/ux_menu.h>
#include <orvane/windows/popups/popup.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

using orvane::Menu;
using orvane::ModalConfirmation;
using orvane::Popup;
using orvane::UxMenu;

namespace {

const QRect kHostGeometry(0, 0, 300, 200);
const QRect kPopupGeometry(400, 250, 240, 180);
const QPoint kOnHost(150, 100);
const QSize kMenuButtonSize(120, 40);

// A window of the application that counts the presses reaching it.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // A press that the popup swallows does not arrive here, so this count tells a swallowed
        // press from one that was passed on.
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

// A shown host window and, beside it, a shown popup holding a line edit.
struct Fixture {
    Fixture()
    {
        // The host is asked to cover (0, 0) to (299, 199) and the popup to start at (400, 250).
        // They do not overlap, so a press at (150, 100) is on the host and outside the popup.
        host.setGeometry(kHostGeometry);
        host.show();
        edit = new QLineEdit;
        // The popup takes the edit in as a child and deletes it with itself; the edit member is
        // only a way to reach it.
        popup->SetContentWidget(edit);
        popup->setGeometry(kPopupGeometry);
        popup->show();
    }
    bool Exposed()
    {
        return QTest::qWaitForWindowExposed(&host) && QTest::qWaitForWindowExposed(popup.get());
    }

    PressCounter host;
    std::unique_ptr<Popup> popup = std::make_unique<Popup>();
    // Owns a window that has no parent and so would not be deleted along with the popup. Declared
    // after the popup, it is destroyed before it.
    std::unique_ptr<QWidget> other_window;
    QLineEdit* edit = nullptr;
};

// What is open over the popup when the rule is tried.
enum class Over { Nothing, ChildPopup, ChildMenu, ChildUxMenu, ComboList, Confirmation };

// Opens `over` from the popup; the child popup ignores outside presses itself.
[[nodiscard]] bool OpenOver(Fixture& f, Over over)
{
    if (over == Over::ChildPopup) {
        auto* child = new Popup(f.popup.get());
        child->SetAutoClose(false);
        // The child starts at (400, 150) and is 80 x 60, so it ends at y = 209, above the popup's
        // top at 250, and lies right of the host, which ends at x = 299. It covers neither window.
        child->setGeometry(QRect(kPopupGeometry.topLeft() - QPoint(0, 100), QSize(80, 60)));
        child->show();
        return QTest::qWaitForWindowExposed(child);
    }
    if (over == Over::ChildMenu || over == Over::ChildUxMenu) {
        // Menu* and UxMenu* have no common type for the conditional expression, hence the cast to
        // QWidget*.
        QWidget* menu = over == Over::ChildMenu ? static_cast<QWidget*>(new Menu(f.popup.get()))
                                                : new UxMenu(f.popup.get());
        menu->move(kPopupGeometry.topLeft() - QPoint(0, 100));
        menu->show();
        return QTest::qWaitForWindowExposed(menu);
    }
    if (over == Over::Confirmation) {
        auto* box = new ModalConfirmation;
        // A modal box would block input to the host and the popup, and the press or key under test
        // would not get through. A change of modality takes effect only if made before the window
        // is shown.
        box->setWindowModality(Qt::NonModal);
        f.other_window.reset(box);
        box->show();
        return QTest::qWaitForWindowExposed(box);
    }
    if (over == Over::ComboList) {
        auto* combo = new QComboBox;
        combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
        // The combo box joins the line edit in the popup and does not replace it, so escape() can
        // still send its key to the edit.
        f.popup->SetContentWidget(combo);
        combo->showPopup();
        return QTest::qWaitFor([combo]() { return combo->view()->isVisible(); });
    }
    return true;
}

}  // namespace

// Allows Over as a column type in the test tables. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Over)

class TestPopup : public QObject {
    Q_OBJECT
private slots:
    void form();
    void outsidePress_data();
    void outsidePress();
    void pressInsideOrOnADescendantKeepsItOpen();
    void overlayCloseWaitsForTheChildToClose_data();
    void overlayCloseWaitsForTheChildToClose();
    void menuHiddenByAPressOnItDoesNotHoldTheNextPress();
    void escape_data();
    void escape();
    void deactivation_data();
    void deactivation();
    void hiddenPopupIsNeverClosed();
    void deletingThePopupFromTheCloseSignalIsClean();
};

void TestPopup::form()
{
    Popup popup;
    QFrame* container = popup.GetContainer();
    QCOMPARE(container->objectName(), QStringLiteral("container_"));
    QCOMPARE(container->size(), QSize(400, 300));
    auto* layout = qobject_cast<QVBoxLayout*>(container->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("main_layout_"));
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(popup.windowType(), Qt::Tool);

    // Even with a parent it is a window of its own.
    QWidget parent;
    auto* child = new Popup(&parent);
    QVERIFY(child->isWindow());

    auto* first = new QLabel;
    auto* second = new QLabel;
    popup.SetContentWidget(first);
    // In spite of the name, a second call appends: the first widget stays at index 0 and the new
    // one goes to 1.
    popup.SetContentWidget(second);
    QCOMPARE(layout->indexOf(first), 0);
    QCOMPARE(layout->indexOf(second), 1);
    QCOMPARE(second->parentWidget(), container);
}

void TestPopup::outsidePress_data()
{
    QTest::addColumn<bool>("auto_close");
    QTest::addColumn<bool>("overlay_close");
    QTest::addColumn<Over>("over");
    QTest::addColumn<bool>("closes");
    QTest::newRow("default") << true << false << Over::Nothing << true;
    QTest::newRow("auto close off") << false << false << Over::Nothing << false;
    // The same child popup gives opposite results: without overlay close the popup closes under
    // it, with overlay close it stays. The confirmation box holds the popup as well, although it
    // is not its child.
    QTest::newRow("child shown, no overlay rule") << true << false << Over::ChildPopup << true;
    QTest::newRow("overlay, nothing over it") << true << true << Over::Nothing << true;
    QTest::newRow("overlay, child shown") << true << true << Over::ChildPopup << false;
    QTest::newRow("overlay, child menu shown") << true << true << Over::ChildMenu << false;
    QTest::newRow("overlay, child themed menu shown") << true << true << Over::ChildUxMenu << false;
    QTest::newRow("overlay, confirmation box shown") << true << true << Over::Confirmation << false;
}

void TestPopup::outsidePress()
{
    QFETCH(bool, auto_close);
    QFETCH(bool, overlay_close);
    QFETCH(Over, over);
    QFETCH(bool, closes);
    Fixture f;
    QVERIFY(f.Exposed());
    f.popup->SetAutoClose(auto_close);
    f.popup->SetOverlayClose(overlay_close);
    QVERIFY(OpenOver(f, over));
    QSignalSpy will_close(f.popup.get(), &Popup::SignalWillClose);

    // Nothing is awaited after the press, so the popup has to close while the press is being
    // handled.
    ClickOn(&f.host, kOnHost);

    QCOMPARE(f.popup->isVisible(), !closes);
    QCOMPARE(will_close.count(), closes ? 1 : 0);
    // The press that closes the popup is swallowed; any other reaches the host.
    QCOMPARE(f.host.presses, closes ? 0 : 1);
}

void TestPopup::pressInsideOrOnADescendantKeepsItOpen()
{
    Fixture f;
    // A descendant window that lies outside the popup's own rectangle.
    auto* child = new Popup(f.popup.get());
    // The first press below lands on the popup, which is outside this child. With auto close on,
    // the child could close before its own turn to be pressed.
    child->SetAutoClose(false);
    // QRect::topRight() is the last pixel inside, (299, 0), so the child starts at (339, 0) and
    // ends at y = 59, far above the popup's top at 250.
    child->setGeometry(QRect(kHostGeometry.topRight() + QPoint(40, 0), QSize(80, 60)));
    child->show();
    QVERIFY(f.Exposed());
    QVERIFY(QTest::qWaitForWindowExposed(child));
    QSignalSpy will_close(f.popup.get(), &Popup::SignalWillClose);

    // Overlay close is not set here, so what keeps the popup open is where the presses land and
    // not the fact that a child is shown.
    ClickOn(f.popup.get(), f.popup->rect().center());
    ClickOn(child, child->rect().center());

    QVERIFY(f.popup->isVisible());
    QCOMPARE(will_close.count(), 0);
}

void TestPopup::overlayCloseWaitsForTheChildToClose_data()
{
    QTest::addColumn<Over>("over");
    QTest::newRow("menu") << Over::ChildMenu;
    QTest::newRow("themed menu") << Over::ChildUxMenu;
}

void TestPopup::overlayCloseWaitsForTheChildToClose()
{
    QFETCH(Over, over);
    Fixture f;
    QVERIFY(f.Exposed());
    f.popup->SetOverlayClose(true);
    QVERIFY(OpenOver(f, over));
    // A row opens just one kind of menu, so the second lookup is needed when the first finds
    // nothing.
    QWidget* menu = f.popup->findChild<Menu*>();
    if (!menu) menu = f.popup->findChild<UxMenu*>();

    // The first press closes only the menu, through its own rule.
    ClickOn(&f.host, kOnHost);
    QVERIFY(!menu->isVisible());
    QVERIFY(f.popup->isVisible());
    // The press that closed the menu was not swallowed and went on to the host.
    QCOMPARE(f.host.presses, 1);

    ClickOn(&f.host, kOnHost);
    QVERIFY(!f.popup->isVisible());
    // Still 1: with no menu left, this press closed the popup and was swallowed.
    QCOMPARE(f.host.presses, 1);
}

void TestPopup::menuHiddenByAPressOnItDoesNotHoldTheNextPress()
{
    Fixture f;
    QVERIFY(f.Exposed());
    f.popup->SetOverlayClose(true);
    QVERIFY(OpenOver(f, Over::ChildMenu));
    Menu* menu = f.popup->findChild<Menu*>();
    // Something in the menu that closes it as soon as it is pressed.
    auto* button = new QPushButton(QStringLiteral("hide the menu"));
    button->setFixedSize(kMenuButtonSize);
    menu->GetContainer()->layout()->addWidget(button);
    // The menu vanishes in the middle of the press. Whatever the popup notes about an open menu
    // must not outlive that press, or the next one would be held back with nothing open.
    connect(button, &QPushButton::pressed, menu, &QWidget::hide);
    // A widget added to the layout of a visible window is shown by a later event, so the button
    // cannot be pressed straight away.
    QTRY_VERIFY(button->isVisible());

    ClickOn(menu, button->mapTo(menu, button->rect().center()));
    QVERIFY(!menu->isVisible());
    QVERIFY(f.popup->isVisible());

    ClickOn(&f.host, kOnHost);
    QVERIFY(!f.popup->isVisible());
}

void TestPopup::escape_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Over>("over");
    QTest::addColumn<bool>("closes");
    QTest::newRow("escape") << int(Qt::Key_Escape) << Over::Nothing << true;
    QTest::newRow("another key") << int(Qt::Key_Return) << Over::Nothing << false;
    QTest::newRow("child popup shown") << int(Qt::Key_Escape) << Over::ChildPopup << false;
    QTest::newRow("child menu shown") << int(Qt::Key_Escape) << Over::ChildMenu << false;
    QTest::newRow("child themed menu shown") << int(Qt::Key_Escape) << Over::ChildUxMenu << false;
    QTest::newRow("combo list open") << int(Qt::Key_Escape) << Over::ComboList << false;
    QTest::newRow("confirmation box shown") << int(Qt::Key_Escape) << Over::Confirmation << false;
}

void TestPopup::escape()
{
    QFETCH(int, key);
    QFETCH(Over, over);
    QFETCH(bool, closes);
    Fixture f;
    QVERIFY(f.Exposed());
    // Overlay close is not set for any row, yet whatever is open over the popup keeps Escape from
    // closing it. Unlike the outside press, this rule does not need the option.
    QVERIFY(OpenOver(f, over));
    QSignalSpy will_close(f.popup.get(), &Popup::SignalWillClose);

    // The line edit leaves the key unhandled, so it goes on to the popup.
    QTest::keyClick(f.edit, Qt::Key(key));

    QCOMPARE(f.popup->isVisible(), !closes);
    QCOMPARE(will_close.count(), closes ? 1 : 0);
}

void TestPopup::deactivation_data()
{
    QTest::addColumn<bool>("deactivate_close");
    QTest::addColumn<Over>("over");
    QTest::addColumn<bool>("app_closes");
    QTest::addColumn<bool>("window_closes");
    QTest::newRow("default") << false << Over::Nothing << false << false;
    QTest::newRow("deactivate close") << true << Over::Nothing << true << true;
    // Only the popup's own window waits for what is open over it.
    QTest::newRow("deactivate close, child shown") << true << Over::ChildPopup << true << false;
}

void TestPopup::deactivation()
{
    QFETCH(bool, deactivate_close);
    QFETCH(Over, over);
    QFETCH(bool, app_closes);
    QFETCH(bool, window_closes);
    {
        Fixture f;
        QVERIFY(f.Exposed());
        f.popup->SetDeactivateClose(deactivate_close);
        QVERIFY(OpenOver(f, over));
        // The test cannot make the user leave the application, so it sends the event by hand.
        // sendEvent() delivers it before returning, and the result can be read at once.
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QApplication::sendEvent(qApp, &deactivate);
        QCOMPARE(f.popup->isVisible(), !app_closes);
    }
    {
        // A fresh fixture, because the application event above may have closed the first popup.
        Fixture f;
        QVERIFY(f.Exposed());
        f.popup->SetDeactivateClose(deactivate_close);
        f.popup->activateWindow();
        // The popup must hold the activation first, or activating the host would take nothing away
        // from it.
        QTRY_VERIFY(f.popup->isActiveWindow());
        QVERIFY(OpenOver(f, over));
        f.host.activateWindow();
        QTRY_VERIFY(f.host.isActiveWindow());
        QCOMPARE(f.popup->isVisible(), !window_closes);
    }
}

void TestPopup::hiddenPopupIsNeverClosed()
{
    Fixture f;
    QVERIFY(f.Exposed());
    // With this on, the press, the Escape key and the deactivation below would each close a popup
    // that is shown, so only its being hidden can hold them back.
    f.popup->SetDeactivateClose(true);
    f.popup->hide();
    QSignalSpy will_close(f.popup.get(), &Popup::SignalWillClose);

    ClickOn(&f.host, kOnHost);
    QTest::keyClick(f.popup.get(), Qt::Key_Escape);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);

    QCOMPARE(will_close.count(), 0);
    // A hidden popup must not swallow the press either.
    QCOMPARE(f.host.presses, 1);
}

void TestPopup::deletingThePopupFromTheCloseSignalIsClean()
{
    Fixture f;
    QVERIFY(f.Exposed());
    // The slot below deletes the popup, so the fixture has to give up ownership or it would delete
    // it a second time.
    Popup* popup = f.popup.release();
    QPointer<Popup> guard(popup);
    // The slot runs inside the emission, while the popup's own press handling is still on the call
    // stack. Code that follows the emission there must not touch the popup's members.
    connect(popup, &Popup::SignalWillClose, popup, [popup]() { delete popup; });

    ClickOn(&f.host, kOnHost);

    QVERIFY(!guard);
    // The press still counts as used up, even though the popup that took it no longer exists.
    QCOMPARE(f.host.presses, 0);
}

// With Qt Widgets this macro creates the QApplication that the windows and qApp above depend on.
QTEST_MAIN(TestPopup)
#include "tst_popup.moc"
