// The fixed-colour dialogs: the frameless dialog and the modal box with its bottom
// buttons, and when a frame's close comes against its button signal.
#include "dialog_fixtures.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/buttons/icon_text_button.h>
#include <orvane/controls/labels/label.h>
#include <orvane/windows/dialogs/dialog.h>
#include <orvane/windows/dialogs/modal_basic.h>
#include <orvane/windows/dialogs/modal_confirmation.h>

#include <QBoxLayout>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

using orvane::Button;
using orvane::Dialog;
using orvane::ModalBasic;
using orvane::ModalConfirmation;
using orvane::RoundShadowFrame;

// Drives real dialog windows through Qt Test: the slots build a dialog or box, show it where
// exposure or input matters, send mouse or key input and compare geometry, visibility and recorded
// signals. A slot whose name ends in _data fills a table, and the slot it is named after then runs
// once per row, reading the columns with QFETCH. The class keeps no fields, so nothing passes from
// one test to the next. Input is sent after qWaitForWindowExposed, because the events go to the
// native window, which has to be on the screen by then.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Chooses in which signal a frame is deleted. It goes through the data table as an int, so the
// rows cast it and the test compares an int with the enumerators.
enum DeleteIn { DeleteNowhere, DeleteOnWillClose, DeleteOnClicked };

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A _data slot is tied to its test by name alone, so the two must be renamed together.
class TestFixedColourDialogs : public QObject {
    Q_OBJECT
private slots:
    void dialogForm();
    void dialogTitleDragMovesDialog();
    void closeComesBeforeButtonSignal_data();
    void closeComesBeforeButtonSignal();

    void modalBasicStartsBare();
    void modalBasicTitleAndCloseButton();
    void modalBasicBottomButtons_data();
    void modalBasicBottomButtons();
    void modalBasicEscape_data();
    void modalBasicEscape();
};

// ---------------------------------------------------------------------------------------
// Dialog

void TestFixedColourDialogs::dialogForm()
{
    Dialog dialog;
    QVERIFY(dialog.windowFlags().testFlag(Qt::Dialog));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The cast gives null for any other layout class, and the QVERIFY below then ends the test
    // before the pointer is used.
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.GetContainer()->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("layout_"));
    QCOMPARE(layout->spacing(), 8);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 8, 0, 8));
    auto* title_frame = Child<QFrame>(&dialog, "title_frame_");
    QCOMPARE(title_frame->maximumHeight(), 40);
    QCOMPARE(title_frame->layout()->contentsMargins(), QMargins(16, 0, 16, 0));
    QCOMPARE(title_frame->layout()->spacing(), 20);
    QCOMPARE(Child<QLabel>(&dialog, "title_label_")->maximumHeight(), 24);
    auto* close_button = Child<Button>(&dialog, "close_button_");
    QCOMPARE(close_button->maximumSize(), QSize(20, 20));
    QCOMPARE(close_button->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(dialog.GetContentFrame(), Child<QFrame>(&dialog, "content_frame_"));

    dialog.SetTitle(QStringLiteral("Settings"));
    // An empty title is ignored and does not blank the label, so the first title must still be
    // there.
    dialog.SetTitle(QString());
    QCOMPARE(Child<QLabel>(&dialog, "title_label_")->text(), QStringLiteral("Settings"));

    // The container takes the size and the shadow margins go around it.
    dialog.SetContainerSizeWithoutShadow(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.GetContainer()->size(), QSize(300, 200));
    // A 10-pixel shadow on each side: 300 + 2 * 10 = 320 wide and 200 + 2 * 10 = 220 high.
    QCOMPARE(dialog.size(), QSize(320, 220));
    dialog.SetContainerSizeWithoutShadow(QSize(280, 180));
    // Retried, since the resize of a window already on the screen may need the event loop to
    // finish. Here 280 + 20 = 300 and 180 + 20 = 200.
    QTRY_COMPARE(dialog.size(), QSize(300, 200));
}

void TestFixedColourDialogs::dialogTitleDragMovesDialog()
{
    Dialog dialog;
    dialog.SetContainerSizeWithoutShadow(300, 200);
    dialog.move(kWindowAt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWindow* window = dialog.windowHandle();
    auto* title_frame = Child<QFrame>(&dialog, "title_frame_");
    // The mouse events below take window coordinates, and those equal the dialog's own because the
    // dialog is the window. Hence the mapping from the title frame.
    const QPoint grip = title_frame->mapTo(&dialog, QPoint(40, 10));
    const QPoint travel(70, 45);

    // The real cursor is moved as well as the event sent, so a drag that reads QCursor::pos() and
    // one that reads the event find the same point.
    QCursor::setPos(dialog.mapToGlobal(grip));
    QTest::mouseMove(window, grip);
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    // Mapped before the dialog has moved, so the pointer's whole way on the screen is exactly the
    // travel that the position is compared with.
    QCursor::setPos(dialog.mapToGlobal(grip) + travel);
    QTest::mouseMove(window, grip + travel);
    QTRY_COMPARE(dialog.pos(), kWindowAt + travel);
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + travel);

    // A drag that starts on the content does not move it.
    const QPoint start = dialog.pos();
    // The same press, move and release as above, with only the starting point changed, so a
    // difference in outcome can come only from where the press fell.
    const QPoint inside = dialog.GetContentFrame()->mapTo(&dialog, QPoint(20, 20));
    QCursor::setPos(dialog.mapToGlobal(inside));
    QTest::mouseMove(window, inside);
    QTest::mousePress(window, Qt::LeftButton, {}, inside);
    QCursor::setPos(dialog.mapToGlobal(inside) + travel);
    QTest::mouseMove(window, inside + travel);
    QTest::mouseRelease(window, Qt::LeftButton, {}, inside + travel);
    QCOMPARE(dialog.pos(), start);
}

void TestFixedColourDialogs::closeComesBeforeButtonSignal_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("delete_in");
    const char* const kinds[] = {"Dialog close", "ModalBasic close", "confirmation button 1",
                                 "confirmation button 2"};
    // Four kinds with three ways of deleting give 12 rows. The index doubles as the case label in
    // the test's switch, so the names above must keep the order of those cases.
    for (int kind = 0; kind < 4; ++kind) {
        QTest::addRow("%s", kinds[kind]) << kind << int(DeleteNowhere);
        QTest::addRow("%s, deleted on close", kinds[kind]) << kind << int(DeleteOnWillClose);
        QTest::addRow("%s, deleted by its signal", kinds[kind]) << kind << int(DeleteOnClicked);
    }
}

void TestFixedColourDialogs::closeComesBeforeButtonSignal()
{
    QFETCH(int, kind);
    QFETCH(int, delete_in);
    // Context object of the connections below. They end with it, so a frame left alive by a failed
    // check cannot call the lambdas once their captured locals are gone.
    QObject receiver;
    QStringList order;
    // Turns null when the frame is destroyed, which is how the end of the test can tell a deleted
    // frame from one that is merely hidden.
    QPointer<RoundShadowFrame> frame;
    // Stands in for a caller's slot. In one mode it deletes the frame while that frame's own
    // signal is still being emitted, which the emitting code must survive.
    auto on_signal = [&] {
        order << QStringLiteral("signal");
        if (delete_in == DeleteOnClicked) delete frame.data();
    };
    QPushButton* button = nullptr;
    switch (kind) {
        case 0: {
            auto* dialog = new Dialog;
            connect(dialog, &Dialog::SignalCloseButtonClicked, &receiver, on_signal);
            frame = dialog;
            button = Child<Button>(dialog, "close_button_");
            break;
        }
        case 1: {
            auto* box = new ModalBasic;
            // The box starts with this button hidden, as modalBasicStartsBare() checks, so it has
            // to be shown before it can be clicked.
            box->SetCloseButtonVisible(true);
            connect(box, &ModalBasic::SignalCloseButtonClicked, &receiver, on_signal);
            frame = box;
            button = box->GetCloseButton();
            break;
        }
        // Takes kinds 2 and 3: kind 2 connects and clicks button 1, kind 3 does the same with
        // button 2.
        default: {
            auto* box = new ModalConfirmation;
            box->SetButton1Text(QStringLiteral("No"));
            box->SetButton2Text(QStringLiteral("Yes"));
            if (kind == 2)
                connect(box, &ModalConfirmation::SignalButton1Clicked, &receiver, on_signal);
            else
                connect(box, &ModalConfirmation::SignalButton2Clicked, &receiver, on_signal);
            frame = box;
            button = Child<Button>(box, kind == 2 ? "button_1_" : "button_2_");
            break;
        }
    }
    // The base class declares this signal, so one connection serves the four kinds. Being
    // connected last does not affect the recorded order, because it is a different signal from the
    // button's.
    connect(frame.data(), &RoundShadowFrame::SignalWillClose, &receiver, [&] {
        order << QStringLiteral("close");
        if (delete_in == DeleteOnWillClose) delete frame.data();
    });
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));

    // In two of the three modes the frame is gone when this returns, and the button, its child,
    // with it. Neither may be used below without asking the QPointer.
    ClickAsUser(button);

    // A frame deleted on its close has no button signal left to emit.
    const QStringList expected = delete_in == DeleteOnWillClose
                                     ? QStringList{QStringLiteral("close")}
                                     : QStringList{QStringLiteral("close"), QStringLiteral("signal")};
    QCOMPARE(order, expected);
    QCOMPARE(frame.isNull(), delete_in != DeleteNowhere);
    // Left alive only with DeleteNowhere: the click then hid the frame without destroying it, so
    // the test has to delete it.
    if (frame) {
        QVERIFY(!frame->isVisible());
        delete frame.data();
    }
}

// ---------------------------------------------------------------------------------------
// ModalBasic

void TestFixedColourDialogs::modalBasicStartsBare()
{
    ModalBasic box;
    QVERIFY(box.windowFlags().testFlag(Qt::Dialog));
    QCOMPARE(box.windowModality(), Qt::WindowModal);
    QCOMPARE(box.GetLayoutContentsMargins(), QMargins(24, 16, 24, 16));
    QCOMPARE(box.GetContainer()->layout()->spacing(), 24);
    QCOMPARE(box.GetTitleFrame()->maximumHeight(), 24);
    QCOMPARE(box.GetTitleLabel()->maximumHeight(), 24);
    QCOMPARE(box.GetCloseButton()->maximumSize(), QSize(16, 16));
    QCOMPARE(box.GetCloseButton()->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(box.GetBottomButtonsContainerFrame()->maximumHeight(), 28);
    QCOMPARE(box.GetBottomButtonsContainerFrame()->layout()->spacing(), 16);
    // The style is carried by a dynamic property, compared as text: button 4 is the outlined kind
    // and button 5 the filled one.
    QCOMPARE(box.GetBottomButton4()->property("uType").toString(), QStringLiteral("stroke"));
    QCOMPARE(box.GetBottomButton5()->property("uType").toString(), QStringLiteral("solid"));

    // Only the content frame and the empty bottom row show.
    QVERIFY(!Shows(box.GetTitleFrame()));
    QVERIFY(!Shows(box.GetCloseButton()));
    QVERIFY(Shows(box.GetContentFrame()));
    QVERIFY(Shows(box.GetBottomButtonsContainerFrame()));
    // The order matters: entry i is button i + 1, so entry 0 must be named bottom_button_1_.
    const QList<QPushButton*> buttons{box.GetBottomButton1(), box.GetBottomButton2(), box.GetBottomButton3(),
                                      box.GetBottomButton4(), box.GetBottomButton5()};
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->objectName(), QStringLiteral("bottom_button_%1_").arg(i + 1));
        QCOMPARE(buttons[i]->maximumHeight(), 28);
        QVERIFY(!Shows(buttons[i]));
    }
    // Button 1 on the left, the others on the right, behind the spacer.
    auto* row = qobject_cast<QHBoxLayout*>(box.GetBottomButtonsContainerFrame()->layout());
    // indexOf() gives -1 for a widget that is not in the row, so this also proves that the button
    // is in it.
    QCOMPARE(row->indexOf(box.GetBottomButton1()), 0);
    QVERIFY(row->itemAt(1)->spacerItem());
    QCOMPARE(row->indexOf(box.GetBottomButton2()), 2);
}

void TestFixedColourDialogs::modalBasicTitleAndCloseButton()
{
    ModalBasic box;
    box.SetTitleText(QString());
    QVERIFY(!Shows(box.GetTitleFrame()));

    box.SetTitleText(QStringLiteral("Export"));
    QVERIFY(Shows(box.GetTitleFrame()));
    QVERIFY(Shows(box.GetTitleLabel()));
    QCOMPARE(box.GetTitleLabel()->Text(), QStringLiteral("Export"));

    // Hiding the close button keeps the title bar.
    box.SetCloseButtonVisible(false);
    QVERIFY(Shows(box.GetTitleFrame()));
    QVERIFY(!Shows(box.GetCloseButton()));

    // Puts a button on show, so that the checks after Clear() see something really hidden and not
    // just the starting state.
    box.SetBottomButton2Text(QStringLiteral("Go"));
    box.Clear();
    QVERIFY(!Shows(box.GetTitleFrame()));
    QVERIFY(!Shows(box.GetBottomButton2()));
    QVERIFY(!Shows(box.GetBottomButtonsContainerFrame()));
    // Clear() drops the margins too, from 24, 16, 24, 16 to zero. A caller who wants margins after
    // it must set them again.
    QCOMPARE(box.GetLayoutContentsMargins(), QMargins());

    // Showing the close button brings the title bar back.
    box.SetCloseButtonVisible(true);
    QVERIFY(Shows(box.GetTitleFrame()));
    QVERIFY(Shows(box.GetCloseButton()));

    // Four different values, so that two swapped sides would be noticed.
    box.SetLayoutContentsMargins(QMargins(1, 2, 3, 4));
    QCOMPARE(box.GetLayoutContentsMargins(), QMargins(1, 2, 3, 4));
}

void TestFixedColourDialogs::modalBasicBottomButtons_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 5; ++number) QTest::addRow("button %d", number) << number;
}

void TestFixedColourDialogs::modalBasicBottomButtons()
{
    QFETCH(int, number);
    using Setter = void (ModalBasic::*)(const QString&);
    using Getter = Button* (ModalBasic::*)();
    // Indexed by number - 1 like the getters below, so the entries must stay in button order.
    const Setter setters[] = {&ModalBasic::SetBottomButton1Text, &ModalBasic::SetBottomButton2Text,
                              &ModalBasic::SetBottomButton3Text, &ModalBasic::SetBottomButton4Text,
                              &ModalBasic::SetBottomButton5Text};
    // The getter of button 1 has another return type and does not fit the array. Its null entry
    // only keeps the indexes in step and must not be called, hence the separate branch below.
    const Getter getters[] = {nullptr, &ModalBasic::GetBottomButton2, &ModalBasic::GetBottomButton3,
                              &ModalBasic::GetBottomButton4, &ModalBasic::GetBottomButton5};
    ModalBasic box;
    // A new box shows its bottom row even when empty. Clearing hides it, so the test can see the
    // first text bring it back.
    box.Clear();
    Button* button = number == 1 ? box.GetBottomButton1() : (box.*getters[number - 1])();
    // A QSignalSpy cannot be copied, so the list holds shared pointers. The five signals are all
    // watched, to catch a button that reports under another's number.
    QList<std::shared_ptr<QSignalSpy>> spies{
        std::make_shared<QSignalSpy>(&box, &ModalBasic::SignalBottomButton1Clicked),
        std::make_shared<QSignalSpy>(&box, &ModalBasic::SignalBottomButton2Clicked),
        std::make_shared<QSignalSpy>(&box, &ModalBasic::SignalBottomButton3Clicked),
        std::make_shared<QSignalSpy>(&box, &ModalBasic::SignalBottomButton4Clicked),
        std::make_shared<QSignalSpy>(&box, &ModalBasic::SignalBottomButton5Clicked)};
    QSignalSpy closed(&box, &RoundShadowFrame::SignalWillClose);

    // An empty text changes nothing.
    (box.*setters[number - 1])(QString());
    QVERIFY(!Shows(button));
    QVERIFY(!Shows(box.GetBottomButtonsContainerFrame()));

    (box.*setters[number - 1])(QStringLiteral("Apply"));
    QVERIFY(Shows(button));
    QVERIFY(Shows(box.GetBottomButtonsContainerFrame()));
    // Button 1 keeps its text in a label of its own, so it is read from there; the others answer
    // through text().
    const QString text = number == 1 ? box.GetBottomButton1()->GetTextLabel()->Text() : button->text();
    QCOMPARE(text, QStringLiteral("Apply"));

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    ClickAsUser(button);
    // For number 3 the expected counts are 0, 0, 1, 0, 0.
    for (int i = 0; i < spies.size(); ++i) QCOMPARE(spies[i]->count(), i == number - 1 ? 1 : 0);
    // A bottom button only reports. Whether the box then closes is left to the caller's slot.
    QVERIFY(box.isVisible());
    QCOMPARE(closed.count(), 0);
}

void TestFixedColourDialogs::modalBasicEscape_data()
{
    QTest::addColumn<bool>("hide_on_escape");
    QTest::newRow("hides on Escape") << true;
    QTest::newRow("ignores Escape") << false;
}

void TestFixedColourDialogs::modalBasicEscape()
{
    QFETCH(bool, hide_on_escape);
    // Made on the heap and watched, so that the check near the end can show that Escape hides the
    // box without destroying it.
    QPointer<ModalBasic> box(new ModalBasic(nullptr, hide_on_escape));
    QSignalSpy closed(box.data(), &RoundShadowFrame::SignalWillClose);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    QCOMPARE(box->isVisible(), !hide_on_escape);
    // Hiding on Escape does not announce a close, so a caller cannot learn of it from
    // SignalWillClose.
    QCOMPARE(closed.count(), 0);
    QVERIFY(box);
    delete box.data();
}

QTEST_MAIN(TestFixedColourDialogs)
#include "tst_fixed_colour_dialogs.moc"
