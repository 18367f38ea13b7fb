// A host's slot deletes the widget, or the window that holds it, from a signal that the
// user's press, release, click, key or choice emits. Nothing may touch the freed widget
// afterwards (run under the address sanitizer to see it), the signal comes once, and the
// rest of the reaction (closing, an owner's report, a press going on to its widget)
// still happens.
//
// The example theme is loaded as a host loads it.
#include "delete_from_signal_scene.h"
#include "input/rich_edit_fixtures.h"
#include "support/calendar_cells.h"
#include "support/fill_freed_memory.h"

#include <orvane/orvane.h>

#include <QCalendarWidget>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace orvane;
using delete_sweep::ClickAt;
using delete_sweep::ClickRow;
using delete_sweep::HoverOver;
using delete_sweep::KeyIn;
using delete_sweep::kHostGeometry;
using delete_sweep::kHostOutside;
using delete_sweep::ResetPointer;
using delete_sweep::Scene;
using delete_sweep::ShownAndExposed;
using delete_sweep::Target;
using delete_sweep::UserClick;
using delete_sweep::UserClickOn;

// QFETCH and addColumn<Target> carry the value through a QVariant, which needs the type
// registered. The macro specialises a Qt template, so it has to stand at global scope, outside the
// unnamed namespace, and before the first use of the type.
Q_DECLARE_METATYPE(Target)

namespace {

// Fields cover y 200 to 235 of the host, well below the Bystander button at y 20 to 51, so a press
// aimed at one does not land on the other.
const QRect kFieldGeometry(20, 200, 220, 36);
// An offset from the host's top left corner, added to its screen position because popups are
// windows. With kPopupSize it covers x 200 to 399 and y 160 to 359 of the host, which leaves the
// Bystander button (x 20 to 139) free for a press outside.
const QPoint kPopupAt(200, 160);
const QSize kPopupSize(200, 200);
// Like kPopupAt, an offset that puts the menu to the right of the Bystander button and below it.
const QPoint kMenuAt(160, 150);
constexpr int kMenuWidth = 180;
// Fixed days keep the rows independent of today's date. The chosen day lies in the same month as
// the shown one, so its cell is on the page the calendar opens with, and it differs from the shown
// day, so that choosing it is a real change.
const QDate kShownDay(2021, 3, 10);
const QDate kChosenDay(2021, 3, 17);
// Taller than kFieldGeometry, whose 36 pixels would not give three reply rows room.
const QRect kEditorGeometry(20, 120, 300, 120);
// In the editor's viewport: the second of the three reply rows at its top.
const QPoint kSecondReplyRow(40, 30);
const QSize kPictureSize(320, 200);
const QSize kViewerSize(560, 420);

// A widget that stays in the host after the emitter has gone, for the checks.
QPushButton* Bystander(Scene& s)
{
    // The button is a child of the window and dies with it when the slot deletes the window.
    // Callers that look at it after the signal therefore hold it in a QPointer and test that
    // first.
    auto* button = new QPushButton(QStringLiteral("Bystander"), s.window);
    button->setGeometry(QRect(20, 20, 120, 32));
    // Needed when the host is already on screen: a child added to a visible parent stays hidden
    // until it is shown itself.
    button->show();
    return button;
}

// A field of any kind, in the host, with the host shown.
template <typename Field>
Field* ShownField(Scene& s)
{
    // Made before the window shows, so the field appears together with it and needs no show() of
    // its own.
    auto* field = new Field(s.Host());
    field->setGeometry(kFieldGeometry);
    s.window->show();
    return field;
}

// A combo field's arrow follows its popup, and a field whose popup was deleted opens
// nothing when pressed again.
std::function<void()> ArrowUnchecked(Scene& s, LineEdit* field)
{
    // The returned function runs after the deletion, so it holds a QPointer and a copied flag, no
    // reference to the scene. The field is the popup's owner here: it outlives a deleted popup but
    // not a deleted window.
    QPointer<LineEdit> guard(field);
    const bool emitter_deleted = s.DeletesEmitter();
    return [guard, emitter_deleted] {
        // With the window as the target the field has gone too, and there is nothing left to look
        // at.
        if (!emitter_deleted || !guard) return;
        // Spins the event loop until the arrow follows, so an uncheck that arrives a little later
        // is accepted as well.
        QTRY_VERIFY(!guard->GetRightButton1()->isChecked());
        UserClick(guard);
        // This press found no popup to open. An arrow that turned checked here would stay so, as
        // no popup is left whose closing could clear it.
        QVERIFY(!guard->GetRightButton1()->isChecked());
    };
}

// --- Buttons and labels -------------------------------------------------------------

void UxLabelClicked(Scene& s)
{
    // The pattern of the builders: make the widget, attach the scene to the signal with Watch, and
    // leave the user's action in `act`. Nothing is clicked here; slotDeletes runs `act` once the
    // window is exposed.
    auto* label = ShownField<UxLabel>(s);
    label->setText(QStringLiteral("label"));
    s.Watch(label, &UxLabel::SignalClicked);
    // A plain pointer will do, because the click is the last thing `act` does with the label. An
    // action that goes on after a step that may delete something needs a QPointer, as in
    // LineEditSignal.
    s.act = [label] { UserClick(label); };
}

// The signal is a member pointer, so one builder serves pressed, released and clicked, which Qt
// emits at different points of its mouse handling. With `checkable` the click also toggles the
// button before clicked is emitted, which is a path of its own through the button.
template <typename ButtonType, typename Signal>
void ButtonSignal(Scene& s, Signal signal, bool checkable)
{
    auto* button = ShownField<ButtonType>(s);
    button->setCheckable(checkable);
    s.Watch(button, signal);
    s.act = [button] { UserClick(button); };
}

// A half of a split button, which takes the clicks in its place.
void DropDownHalfClicked(Scene& s, const char* half)
{
    // Text is set so that the halves have something to be laid out for; the click in `act` needs
    // their final places.
    auto* button = ShownField<UxMainDropDownButton>(s);
    button->SetText(QStringLiteral("Send"));
    auto* part = button->findChild<QAbstractButton*>(QLatin1String(half));
    // The half emits, but it is an inner child of the split button. The whole button is handed to
    // the scene beside it, since that is the widget a host owns.
    s.Watch(part, &QAbstractButton::clicked, button);
    s.act = [part] {
        // The halves are laid out anew for the text first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        UserClick(part);
    };
}

// Watches the button's own state signal. Its inherited clicked() has separate rows, added through
// BUTTON_CLICKED_ROW.
void UxCheckButtonChanged(Scene& s)
{
    auto* button = ShownField<UxCheckButton>(s);
    button->SetText(QStringLiteral("Check"));
    s.Watch(button, &UxCheckButton::SignalCheckStateChanged);
    s.act = [button] { UserClick(button); };
}

// --- Input fields ---------------------------------------------------------------------

void SearchBlockCountChanged(Scene& s, Qt::Key key)
{
    // One chip goes in before Watch, so a count change that comes from filling the field is not
    // among the emissions slotDeletes counts.
    auto* field = ShownField<SearchBlockLineEdit>(s);
    field->AppendBlock(QStringLiteral("chip"), QString());
    s.Watch(field, &SearchBlockLineEdit::sgnBlockCountChanged);
    s.act = [field, key] {
        // The click puts the cursor in the inner edit while its text is still empty. Backspace or
        // Delete then has no letter to remove and falls to the chip, which takes the block count
        // from 1 to 0.
        UserClick(field->GetLineEdit());
        KeyIn(field, key);
    };
}

// A letter typed with a search delay: the report comes later, from the field's timer.
void SearchTriggered(Scene& s, int delay_ms)
{
    // `act` returns before the report comes. The wait in slotDeletes gives the timer time to fire,
    // with a delay of 0 as with one of 50 ms, and the deletion then happens inside the timer's
    // call, not inside a key event.
    auto* field = ShownField<SearchLineEdit>(s);
    field->SetTriggerDelayTimeMs(delay_ms);
    s.Watch(field, &SearchLineEdit::sgnTriggerSearch);
    s.act = [field] {
        UserClick(field->GetLineEdit());
        KeyIn(field, Qt::Key_A);
    };
}

void UxLineEditFrameCleared(Scene& s)
{
    auto* frame = ShownField<UxLineEditFrame>(s);
    // The clear button shows for a field that holds text, so the text is what makes the click
    // below possible.
    frame->SetText(QStringLiteral("some text"));
    auto* clear = frame->findChild<QPushButton*>(QStringLiteral("clear_button_"));
    s.Watch(clear, &QPushButton::clicked, frame);
    s.act = [clear] {
        // A hidden button cannot be clicked by a user, so the action waits for it to show. On
        // failure the macro returns from the lambda alone; slotDeletes then sees that the test has
        // failed and stops.
        QTRY_VERIFY(clear->isVisible());
        UserClick(clear);
    };
}

// The password field's eye, which shows while the pointer is over the field.
void PasswordEyeClicked(Scene& s)
{
    auto* field = ShownField<PasswordLineEdit>(s);
    // The eye is the field's inner button, so the field is passed to Watch beside it.
    QPushButton* eye = field->GetRightButton2();
    s.Watch(eye, &QPushButton::clicked, field);
    s.act = [field, eye] {
        // The order matters: the click gives the field focus, the hover brings up the eye, and the
        // wait makes sure it is there before the second click.
        UserClick(field->GetLineEdit());
        HoverOver(field);
        QTRY_VERIFY(eye->isVisible());
        UserClick(eye);
    };
}

// Starts with "one" checked, so the choice that OpenAndEnd makes, the second item, changes the
// value. Its text "two" is what ComboPopupSignal later expects to find in the field.
ComboLineEditPopup::ComboLineEditParam SingleLineChoices()
{
    ComboLineEditPopup::ComboLineEditParam param;
    param.checked_id = 1;
    param.items = {{1, QStringLiteral("one")}, {2, QStringLiteral("two")}};
    return param;
}

// Each id maps to a pair of texts. The field shows the first of the pair, so choosing id 2 leaves
// "two" in it, and the same check serves both kinds of combo field.
DoubleLineItemComboPopup::DoubleLineItemParam DoubleLineChoices()
{
    DoubleLineItemComboPopup::DoubleLineItemParam param;
    param.checked_id = 1;
    param.items = {{1, {QStringLiteral("one"), QStringLiteral("first")}},
                   {2, {QStringLiteral("two"), QStringLiteral("second")}}};
    return param;
}

// What a field holds before the user comes to it.
void Prepare(QWidget*) {}
// The overload is picked by the static type of the field, and a field without one of its own falls
// to the empty version above. A new overload must be declared before LineEditSignal: one that
// comes later is not found from inside the template, and the empty version would be used without a
// word from the compiler.
void Prepare(ComboLineEdit* field)
{
    field->InitComboLineEdit(SingleLineChoices());
}
void Prepare(DoubleLineItemComboLineEdit* field)
{
    field->InitComboLineEdit(DoubleLineChoices());
}
// A year to each side keeps both kShownDay and kChosenDay selectable. The date is set before any
// Watch, so DateFieldChanged counts the user's change and not this one.
void Prepare(DateEditWidget* field)
{
    field->SetMinDate(kShownDay.addYears(-1));
    field->SetMaxDate(kShownDay.addYears(1));
    field->SetDate(kShownDay);
}

// What follows the press on the field.
enum class Then {
    // The press on the field is itself what brings the signal, as for a click or for focus coming
    // in.
    Nothing,
    // A press on another widget, which goes on to it: a focus change never stops a press.
    PressElsewhere,
    // The same once the popup that the press on the field opened shows. That popup takes
    // the press that closes it, by design, so the check that the press goes on does not
    // apply; the date field's focus leaves with its picker.
    PressElsewhereOverPopup,
    // As above, then a second press elsewhere, which goes on: a combo field's focus leaves
    // with the first press, which its popup took, and a slot of that may delete the field.
    PressElsewhereOverPopupAndAgain,
    // Another window activated while that popup shows, which closes a popup that closes on
    // deactivation (the date picker), and the date field's focus leaves with it.
    OtherWindowActivatedOverPopup,
};

// Clicks the field and then, depending on `then`, makes the focus leave again. The Bystander
// button is the place of the second press, and the clicks it receives show whether that press went
// on to it.
template <typename Field, typename Signal>
void LineEditSignal(Scene& s, Signal signal, Then then)
{
    auto* field = ShownField<Field>(s);
    Prepare(field);
    QPointer<QPushButton> other = Bystander(s);
    // The spy must outlive this function, and QSignalSpy cannot be copied while the functions
    // stored in the scene must be. A shared pointer solves both.
    auto clicks = std::make_shared<QSignalSpy>(other.data(), &QPushButton::clicked);
    s.Watch(field, signal);
    s.act = [field, other, then] {
        // The press goes to the inner edit, the part of the field that takes the focus.
        UserClick(field->GetLineEdit());
        if (then == Then::Nothing) return;
        if (then != Then::PressElsewhere) {
            // The date field makes its picker at the first opening.
            QTRY_VERIFY(ShownAndExposed(field->template findChild<Popup*>()));
            // Guarded because the press below can run a slot that deletes the field, and the popup
            // with it.
            QPointer<Popup> popup = field->template findChild<Popup*>();
            if (then == Then::OtherWindowActivatedOverPopup) {
                // A window must be active before it can be deactivated; without this wait the
                // activation below might change nothing.
                QTRY_VERIFY(popup->isActiveWindow());
                // This way out sends no press at all, so the click count is not checked for it.
                return field->window()->activateWindow();
            }
            // With the popup open, this press closes it and is used up by that.
            UserClick(other);
            if (then == Then::PressElsewhereOverPopup) return;
            // The second press must not come while the popup is still open, or it would be taken
            // like the first. A popup that was deleted counts as closed.
            QTRY_VERIFY(!popup || !popup->isVisible());
            // The window went, from a slot of that first press.
            if (!other) return;
        }
        // Reached for PressElsewhere straight after the click on the field, and for
        // PressElsewhereOverPopupAndAgain as the second press.
        UserClick(other);
    };
    // Both cases expect exactly one click on the Bystander button. PressElsewhere sends one press,
    // which arrives; the other sends two, of which the popup takes the first, so the count is
    // again 1.
    const bool press_goes_on = then == Then::PressElsewhere || then == Then::PressElsewhereOverPopupAndAgain;
    s.rest = [other, clicks, press_goes_on] {
        // With the window deleted the button has gone, and whether the press reached it can no
        // longer be asked.
        if (press_goes_on && other) QCOMPARE(clicks->count(), 1);
    };
}

// Fills the field before the caller attaches to a signal. ComboPopupSignal looks the popup up
// right after this, so it relies on the popup existing once the field has been initialised.
template <typename Field, typename Param>
Field* ComboField(Scene& s, const Param& param)
{
    auto* field = ShownField<Field>(s);
    field->InitComboLineEdit(param);
    return field;
}

// How the user ends a combo popup.
enum class ComboEnd { Choice, OutsidePress, Escape };

// The second choice of a combo popup, clicked, once the field has opened it.
template <typename Field, typename PopupType>
void OpenAndEnd(Field* field, ComboEnd end)
{
    // The popup is looked up again here and not handed in, so the function depends on the field
    // alone. A failed check returns from this function, and slotDeletes ends the row.
    UserClick(field);
    auto* popup = field->template findChild<PopupType*>();
    QVERIFY(ShownAndExposed(popup));
    switch (end) {
        case ComboEnd::Choice: {
            // The search is limited to the box with the choices, so that no other button of the
            // popup can shift the index.
            auto* box = popup->template findChild<QFrame*>(QStringLiteral("content_box_"));
            const QList<QAbstractButton*> choices = box->template findChildren<QAbstractButton*>();
            // Guards the index below. With the two items of SingleLineChoices or
            // DoubleLineChoices, index 1 is the item with id 2, "two".
            QVERIFY(choices.size() >= 2);
            UserClick(choices.at(1));
            break;
        }
        case ComboEnd::OutsidePress:
            // A press in the host, beside the popup, which ends it without a choice.
            UserClickOn(field->window(), kHostOutside);
            break;
        case ComboEnd::Escape:
            KeyIn(popup, Qt::Key_Escape);
            break;
    }
}

template <typename Field, typename PopupType, typename Param, typename Signal>
void ComboPopupSignal(Scene& s, const Param& param, Signal signal, ComboEnd end)
{
    auto* field = ComboField<Field>(s, param);
    // The emitter is the popup, a child of the field. Deleting the emitter leaves the field alive,
    // and that is the state the checks in `rest` look at.
    s.Watch(field->template findChild<PopupType*>(), signal);
    s.act = [field, end] { OpenAndEnd<Field, PopupType>(field, end); };
    s.rest = ArrowUnchecked(s, field);
    // After Escape or a press outside there is no new text to look for, so the arrow check alone
    // remains.
    if (end != ComboEnd::Choice) return;
    // The field took the choice before the host's slot ran.
    QPointer<Field> guard(field);
    // A copy of the arrow check, taken before `rest` is replaced. The new function calls this
    // copy; going through s.rest it would call itself without end.
    const auto arrow = s.rest;
    const bool emitter_deleted = s.DeletesEmitter();
    s.rest = [guard, arrow, emitter_deleted] {
        arrow();
        if (emitter_deleted && guard) QCOMPARE(guard->GetLineEdit()->text(), QStringLiteral("two"));
    };
}

// Here the field is the emitter. It is filled before Watch, so the single emission counted is the
// one that the user's choice causes.
template <typename Field, typename PopupType, typename Param>
void ComboFieldChanged(Scene& s, const Param& param)
{
    auto* field = ComboField<Field>(s, param);
    s.Watch(field, &Field::UpdateComboLineEdit);
    s.act = [field] { OpenAndEnd<Field, PopupType>(field, ComboEnd::Choice); };
}

// --- Selectors --------------------------------------------------------------------------

const QList<QPair<int, QString>> kChoices = {{1, QStringLiteral("one")}, {2, QStringLiteral("two")}};

// Drives both selector kinds through one path: a click opens the list, and a click on its second
// row makes the choice that emits.
template <typename Selector, typename Signal>
void SelectorSignal(Scene& s, Signal signal, bool choose)
{
    auto* selector = ShownField<Selector>(s);
    selector->SetItemList(kChoices);
    s.Watch(selector, signal);
    s.act = [selector, choose] {
        UserClick(selector);
        if (!choose) return;
        QAbstractItemView* view = nullptr;
        // The two classes name their popup accessor differently. With `if constexpr` the branch
        // not taken is not instantiated, so neither class needs the other's accessor.
        if constexpr (std::is_same_v<Selector, Select>) {
            QVERIFY(ShownAndExposed(selector->GetPopup()));
            view = selector->GetPopup()->template findChild<QAbstractItemView*>();
        } else {
            QVERIFY(ShownAndExposed(selector->GetListViewPopup()));
            view = selector->GetListViewPopup()->template findChild<QAbstractItemView*>();
        }
        // Row 1 counts from zero, so this is "two" of kChoices.
        ClickRow(view, 1);
    };
}

// --- Popups, panels, dialogs and windows -----------------------------------------------

// Offscreen, activating another window of the application deactivates the popup's own
// window; nothing a user does there deactivates the whole application.
enum class PopupEnd { OutsidePress, Escape, OtherWindowActivated };

void PopupWillClose(Scene& s, PopupEnd end)
{
    // The host is the popup's parent, so deleting the window takes the popup along, yet the popup
    // is a window and is placed in screen coordinates.
    auto* popup = new Popup(s.Host());
    popup->SetContentWidget(new QWidget);
    // Closing on deactivation is switched on just for the row that tests it. In the other rows a
    // change of the active window then cannot close the popup ahead of the press or the key.
    popup->SetDeactivateClose(end == PopupEnd::OtherWindowActivated);
    s.window->show();
    popup->setGeometry(QRect(s.window->geometry().topLeft() + kPopupAt, kPopupSize));
    QPointer<QPushButton> other = Bystander(s);
    auto clicks = std::make_shared<QSignalSpy>(other.data(), &QPushButton::clicked);
    s.Watch(popup, &Popup::SignalWillClose);
    s.act = [popup, host = s.window, other, end] {
        popup->show();
        QVERIFY(ShownAndExposed(popup));
        switch (end) {
            case PopupEnd::OutsidePress:
                UserClick(other);
                break;
            case PopupEnd::Escape:
                KeyIn(popup, Qt::Key_Escape);
                break;
            case PopupEnd::OtherWindowActivated:
                // The popup has to be the active window first, since it is the loss of that state
                // that closes it.
                popup->activateWindow();
                QTRY_VERIFY(popup->isActiveWindow());
                host->activateWindow();
                break;
        }
    };
    // The press that closes the popup is swallowed, whatever the slot did.
    s.rest = [other, clicks] {
        // For Escape and for the activation no press was sent, so 0 holds there too; the check
        // says something for the press outside.
        if (other) QCOMPARE(clicks->count(), 0);
    };
}

enum class PanelEnd { CloseButton, OutsidePress };

void FloatingFrameHides(Scene& s, PanelEnd end)
{
    // Fills the whole host, so the panel has the host's full area to slide in.
    auto* body = new RoundShadowFrame(s.Host());
    body->setGeometry(QRect(QPoint(0, 0), kHostGeometry.size()));
    auto* panel = new FloatingFrame(body);
    panel->SetWidth(kPopupSize.width());
    QPointer<QPushButton> other = Bystander(s);
    // The body covers the host, so the button must lie above it for a press to reach it.
    other->raise();
    auto clicks = std::make_shared<QSignalSpy>(other.data(), &QPushButton::clicked);
    s.window->show();
    s.Watch(panel, &FloatingFrame::SignalHide);
    s.act = [panel, other, end] {
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        panel->Show();
        // Waits for the panel to come to rest with its right edge 10 pixels inside its parent's.
        // In a parent 600 pixels wide, rect().right() is 599 and the panel must end at 589. A
        // click sent during the slide could miss the close button.
        QTRY_COMPARE(panel->geometry().right(), panel->parentWidget()->rect().right() - 10);
        if (end == PanelEnd::CloseButton)
            UserClick(panel->findChild<QPushButton*>(QStringLiteral("close_button_")));
        else
            UserClick(other);
    };
    // The press that slides the panel out goes on to its widget.
    s.rest = [other, clicks, end] {
        if (end == PanelEnd::OutsidePress && other) QCOMPARE(clicks->count(), 1);
    };
}

// Shows `frame`, a window of its own with the host as parent, beside the host.
void ShowFrame(Scene& s, QWidget* frame)
{
    // The host is shown first, as the frame's place is worked out from the host's position on the
    // screen.
    s.window->show();
    frame->move(s.window->geometry().topLeft() + kPopupAt);
    frame->show();
}

// `bottom_button` is an index into the array below and must be 0 to 5: 0 stands for the close
// button and 1 to 5 for the bottom buttons in their order. Nothing checks the range.
template <typename Signal>
void ModalBasicSignal(Scene& s, Signal signal, int bottom_button)
{
    auto* box = new ModalBasic(s.Host());
    box->SetTitleText(QStringLiteral("Title"));
    box->SetCloseButtonVisible(true);
    QAbstractButton* buttons[] = {box->GetCloseButton(),   box->GetBottomButton1(), box->GetBottomButton2(),
                                  box->GetBottomButton3(), box->GetBottomButton4(), box->GetBottomButton5()};
    box->SetBottomButton1Text(QStringLiteral("1"));
    box->SetBottomButton2Text(QStringLiteral("2"));
    box->SetBottomButton3Text(QStringLiteral("3"));
    box->SetBottomButton4Text(QStringLiteral("4"));
    box->SetBottomButton5Text(QStringLiteral("5"));
    ShowFrame(s, box);
    s.Watch(box, signal);
    // Looked up now and captured as a pointer, because the array is local and has gone by the time
    // `act` runs.
    QAbstractButton* button = buttons[bottom_button];
    s.act = [box, button] {
        QVERIFY(ShownAndExposed(box));
        UserClick(button);
    };
}

// Both of the dialog's signals come from the same click on its close button. Each row watches one
// of them, so the deletion strikes at a different point of the same reaction.
template <typename Signal>
void DialogSignal(Scene& s, Signal signal)
{
    auto* dialog = new Dialog(s.Host());
    dialog->SetTitle(QStringLiteral("Title"));
    dialog->SetContainerSizeWithoutShadow(kPopupSize);
    ShowFrame(s, dialog);
    s.Watch(dialog, signal);
    s.act = [dialog] {
        QVERIFY(ShownAndExposed(dialog));
        UserClick(dialog->findChild<QPushButton*>(QStringLiteral("close_button_")));
    };
}

void ModalConfirmationClicked(Scene& s, int button)
{
    auto* box = new ModalConfirmation(s.Host());
    box->SetContent1Text(QStringLiteral("Sure?"));
    box->SetButton1Text(QStringLiteral("No"));
    box->SetButton2Text(QStringLiteral("Yes"));
    ShowFrame(s, box);
    if (button == 1)
        s.Watch(box, &ModalConfirmation::SignalButton1Clicked);
    else
        s.Watch(box, &ModalConfirmation::SignalButton2Clicked);
    // The object name is put together from the number: 1 gives "button_1_" and 2 gives
    // "button_2_".
    auto* target = box->findChild<QPushButton*>(QStringLiteral("button_%1_").arg(button));
    s.act = [box, target] {
        QVERIFY(ShownAndExposed(box));
        UserClick(target);
    };
}

// The themed dialogs, of either kind, and one of their two default buttons.
template <typename DialogType>
void UxDialogClicked(Scene& s, int button)
{
    // The signals are named through UxDialog for both dialog types, so DialogType has to be
    // UxDialog or derive from it.
    auto* dialog = new DialogType(s.Host());
    dialog->SetTitleText(QStringLiteral("Title"));
    dialog->SetButton1Text(QStringLiteral("No"));
    dialog->SetButton2Text(QStringLiteral("Yes"));
    s.window->show();
    dialog->move(s.window->geometry().topLeft() + kPopupAt);
    // The information dialog's own Show is its blocking static one.
    dialog->UxWindow::Show();
    if (button == 1)
        s.Watch(dialog, &UxDialog::SignalButton1Clicked);
    else
        s.Watch(dialog, &UxDialog::SignalButton2Clicked);
    QAbstractButton* target = button == 1 ? dialog->GetDefaultButton1() : dialog->GetDefaultButton2();
    s.act = [dialog, target] {
        QVERIFY(ShownAndExposed(dialog));
        // Waits until the dialog is fully opaque, so that the click does not come while it is
        // still fading in.
        QTRY_COMPARE(dialog->windowOpacity(), 1.0);
        UserClick(target);
    };
}

enum class WindowEnd { CloseButton, Escape, OutsidePress };

// Both close-button rows, for SignalCloseButtonClicked and SignalClosed, use the same click; the
// other two ends belong to a window in popup mode.
template <typename Signal>
void UxWindowSignal(Scene& s, Signal signal, WindowEnd end)
{
    auto* window = new UxWindow(s.Host());
    window->resize(kPopupSize);
    // Escape and a press outside close a window that acts as a popup; the close button is tried on
    // an ordinary one.
    window->SetPopup(end != WindowEnd::CloseButton);
    s.window->show();
    window->move(s.window->geometry().topLeft() + kPopupAt);
    window->Show();
    s.Watch(window, signal);
    s.act = [window, host = s.window, end] {
        QVERIFY(ShownAndExposed(window));
        // As in UxDialogClicked, the action starts once the window has finished appearing.
        QTRY_COMPARE(window->windowOpacity(), 1.0);
        switch (end) {
            case WindowEnd::CloseButton:
                UserClick(window->GetCloseButton());
                break;
            case WindowEnd::Escape:
                KeyIn(window, Qt::Key_Escape);
                break;
            case WindowEnd::OutsidePress:
                UserClickOn(host, kHostOutside);
                break;
        }
    };
}

// The themed list popup, a popup UxWindow, shown with rows and closed by Escape or a
// press in the host. (A UxMenu dismissed so only hides, and emits nothing.)
void UxListViewPopupClosed(Scene& s, WindowEnd end)
{
    auto* popup = new UxListViewPopup(s.Host());
    // The popup is the model's parent and the model owns its items, so deleting the popup frees
    // all of them.
    auto* model = new QStandardItemModel(popup);
    for (const auto& choice : kChoices) model->appendRow(new QStandardItem(choice.second));
    popup->SetModel(model);
    popup->resize(kPopupSize.width(), popup->height());
    // The host is on screen before the popup is placed, since the position is taken from it. The
    // popup itself is first shown in `act`.
    s.window->show();
    popup->move(s.window->geometry().topLeft() + kPopupAt);
    s.Watch(popup, &UxWindow::SignalClosed);
    s.act = [popup, host = s.window, end] {
        popup->Show();
        QVERIFY(ShownAndExposed(popup));
        QTRY_COMPARE(popup->windowOpacity(), 1.0);
        if (end == WindowEnd::Escape)
            KeyIn(popup, Qt::Key_Escape);
        else
            UserClickOn(host, kHostOutside);
    };
}

// A popup window of its own, beside the host rather than its child: a slot of
// SignalClosed that deletes the host deletes the window that got the press or the key,
// while this one lives on.
void DetachedUxWindowClosed(Scene& s, WindowEnd end)
{
    QWidget* host = s.Host();
    auto* window = new UxWindow;
    // The window has no parent, so this ties its life to the host's. It must be deleteLater: when
    // a slot of SignalClosed deletes the host, the window is still in the middle of emitting, and
    // a direct delete would free it under its own feet. If the window goes first, Qt drops the
    // connection.
    QObject::connect(host, &QObject::destroyed, window, &QObject::deleteLater);
    window->resize(kPopupSize);
    window->SetPopup(true);
    host->show();
    window->move(host->geometry().topLeft() + kPopupAt);
    window->Show();
    QPointer<QPushButton> other = Bystander(s);
    auto clicks = std::make_shared<QSignalSpy>(other.data(), &QPushButton::clicked);
    s.Watch(window, &UxWindow::SignalClosed);
    s.act = [window, host, other, end] {
        QVERIFY(ShownAndExposed(window));
        QTRY_COMPARE(window->windowOpacity(), 1.0);
        // The key goes to the host, not to the window that closes, so the widget that received the
        // event can be gone when the emission returns.
        if (end == WindowEnd::Escape)
            KeyIn(host, Qt::Key_Escape);
        else
            UserClick(other);
    };
    // The press that closes the window goes on to its widget.
    s.rest = [other, clicks, end] {
        if (end == WindowEnd::OutsidePress && other) QCOMPARE(clicks->count(), 1);
    };
}

// The close button is an inner child found by name; the signal watched is the window's own.
void WindowCloseButton(Scene& s)
{
    auto* window = new Window(s.Host());
    window->resize(kPopupSize);
    ShowFrame(s, window);
    s.Watch(window, &Window::CloseButtonClicked);
    s.act = [window] {
        QVERIFY(ShownAndExposed(window));
        UserClick(window->findChild<QPushButton*>(QStringLiteral("close_button_")));
    };
}

// --- Texts ------------------------------------------------------------------------------

// Focus comes with a press on the browser; it leaves with a press on another widget,
// which goes on to that widget.
template <typename Browser>
void BrowserFocus(Scene& s, bool focus_out)
{
    // `focus_out` picks the signal and decides whether the second press is sent. The signals are
    // named through TextBrowser, which works for TextEdit because it inherits them.
    auto* browser = ShownField<Browser>(s);
    browser->SetText(QStringLiteral("some text"));
    // States that a click gives focus, whatever the class sets as its default.
    browser->setFocusPolicy(Qt::StrongFocus);
    QPointer<QPushButton> other = Bystander(s);
    auto clicks = std::make_shared<QSignalSpy>(other.data(), &QPushButton::clicked);
    if (focus_out)
        s.Watch(browser, &TextBrowser::SignalFocusOut);
    else
        s.Watch(browser, &TextBrowser::SignalFocusIn);
    s.act = [browser, other, focus_out] {
        // Focus events reach a widget when its window is active, so the window is activated and
        // waited for before the first press.
        browser->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(browser->window()));
        // The viewport, not the browser, is the widget that receives mouse events in a scroll
        // area.
        UserClick(browser->viewport());
        if (focus_out) UserClick(other);
    };
    s.rest = [other, clicks, focus_out] {
        if (focus_out && other) QCOMPARE(clicks->count(), 1);
    };
}

// The chat editor, focused by a click.
RichEdit* FocusedRichEdit(Scene& s)
{
    // Makes and fills the editor. The focus comes later, when `act` calls FocusByClick, because
    // the window must be exposed and active for that.
    auto* editor = ShownField<RichEdit>(s);
    editor->setPlainText(QStringLiteral("first line\nsecond line"));
    return editor;
}

void FocusByClick(RichEdit* editor)
{
    editor->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor->window()));
    UserClick(editor->viewport());
    // A key sent before the focus has arrived might not be handled as typed into the editor, so
    // callers send theirs after this wait.
    QTRY_VERIFY(editor->hasFocus());
}

// The key must be the one that brings the watched signal; a wrong pair shows as a timeout in
// slotDeletes, with the count still at 0.
template <typename Signal>
void RichEditKey(Scene& s, Signal signal, Qt::Key key)
{
    RichEdit* editor = FocusedRichEdit(s);
    s.Watch(editor, signal);
    s.act = [editor, key] {
        FocusByClick(editor);
        KeyIn(editor, key);
    };
}

// Ctrl+V with a file on the clipboard that is no picture: the editor hands it over.
void RichEditSendsFiles(Scene& s)
{
    RichEdit* editor = FocusedRichEdit(s);
    s.Watch(editor, &RichEdit::SignalSendFiles);
    s.act = [editor] {
        auto* data = new QMimeData;
        // The running test program serves as the file: it certainly exists, and it is no picture.
        data->setUrls({QUrl::fromLocalFile(QCoreApplication::applicationFilePath())});
        // The clipboard takes over the mime data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        FocusByClick(editor);
        KeyIn(editor, Qt::Key_V, Qt::ControlModifier);
    };
}

// A release on the second row of the reply block, through the window.
void RichEditReplyClicked(Scene& s)
{
    // Does not use ShownField, since the reply block needs the larger kEditorGeometry.
    auto* editor = new RichEdit(s.Host());
    editor->setGeometry(kEditorGeometry);
    s.window->show();
    editor->InsertReply(ReplyFormat(kThreeRows), true);
    s.Watch(editor, &RichEdit::SignalReplyClicked);
    // The point is in viewport coordinates and fits the block only while it is the first thing in
    // the document, so no text is put in front of it.
    s.act = [editor] { ClickAt(editor->viewport(), kSecondReplyRow); };
}

// --- Item views and the image viewer ---------------------------------------------------

// An item that takes every press, as a host's clickable thumbnail does.
class PressedItem : public ScanItem {
public:
    // Returning true claims the press for the item, and the value goes back to the caller through
    // the reference. The position is ignored, so a press at any point of the item counts.
    bool HookMousePress(const QPoint&, QVariant& value) override
    {
        value = QStringLiteral("thumbnail");
        return true;
    }
};

void ScanItemClicked(Scene& s)
{
    auto* view = new ScanItemView(ScanItemView::ItemWidthFlowSpaced, s.Host());
    view->setGeometry(kFieldGeometry);
    // Shared with the view. `act` keeps its own reference because it asks the item where it lies.
    auto item = std::make_shared<PressedItem>();
    view->InsertItems({item}, true);
    s.window->show();
    s.Watch(view, &ScanItemView::sgnItemClicked);
    // The rectangle is read when `act` runs, with the window exposed and the item in place, and
    // not while the scene is being built.
    s.act = [view, item] { ClickAt(view, item->Rect().center()); };
}

// The viewer, a window of its own beside the host, showing a picture; small enough for
// the offscreen screen.
ImageViewer* ShownViewer(Scene& s)
{
    auto* viewer = new ImageViewer(s.Host());
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    viewer->SetImage(picture);
    viewer->resize(kViewerSize);
    ShowFrame(s, viewer);
    return viewer;
}

// The visible one of the viewer's buttons of that name: the title bar it hides has a
// close button too.
QPushButton* ViewerButton(ImageViewer* viewer, const char* name)
{
    // isVisibleTo asks whether the button would show if the viewer did, so the answer does not
    // depend on the viewer having reached the screen yet. The result is null when no button of
    // that name qualifies.
    for (QPushButton* button : viewer->findChildren<QPushButton*>(QLatin1String(name)))
        if (button->isVisibleTo(viewer)) return button;
    return nullptr;
}

void ImageViewerButtonClicked(Scene& s, const char* name)
{
    ImageViewer* viewer = ShownViewer(s);
    QPushButton* button = ViewerButton(viewer, name);
    // A failure here returns from the builder before `act` is set, and slotDeletes stops at its
    // check for an action.
    QVERIFY(button);
    s.Watch(button, &QPushButton::clicked, viewer);
    s.act = [viewer, button] {
        QVERIFY(ShownAndExposed(viewer));
        UserClick(button);
    };
}

// A paging button, with the viewer on one of two pictures of a folder: the first for
// "next_image_button_", the second for "pre_image_button_".
void ImageViewerPaged(Scene& s, const char* name)
{
    // QTemporaryDir deletes its folder when it is destroyed. Held by a shared pointer that `rest`
    // captures, the folder outlives this function and stays while the viewer may still read from
    // it.
    auto folder = std::make_shared<QTemporaryDir>();
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QStringList files = {folder->filePath(QStringLiteral("a.png")),
                               folder->filePath(QStringLiteral("b.png"))};
    for (const QString& file : files) QVERIFY(picture.save(file));
    ImageViewer* viewer = ShownViewer(s);
    // "next" starts on a.png and "previous" on b.png, so that in both cases there is a picture to
    // go to.
    const bool next = qstrcmp(name, "next_image_button_") == 0;
    viewer->SetImagePath(next ? files.first() : files.last());
    QPushButton* button = ViewerButton(viewer, name);
    // A disabled button would swallow the click and emit nothing, so the start position is checked
    // here and not found out through a timeout.
    QVERIFY(button && button->isEnabled());
    s.Watch(button, &QPushButton::clicked, viewer);
    s.act = [viewer, button] {
        QVERIFY(ShownAndExposed(viewer));
        UserClick(button);
    };
    // The folder stays until the row is over.
    s.rest = [folder] {};
}

// Tool-bar button 5: the viewer goes full screen before the host's slot runs.
void ImageViewerFullScreenAsked(Scene& s)
{
    ImageViewer* viewer = ShownViewer(s);
    QPushButton* button = ViewerButton(viewer, "button_5_");
    // The emitter is the content widget inside the viewer, and the viewer is passed beside it as
    // the widget the host knows.
    s.Watch(viewer->findChild<ImageViewerContent*>(), &ImageViewerContent::showMaximizedOrNormal, viewer);
    QPointer<ImageViewer> guard(viewer);
    s.act = [viewer, button] {
        QVERIFY(ShownAndExposed(viewer));
        UserClick(button);
    };
    s.rest = [guard] {
        // Checked where the viewer lives on. The change of window state can arrive later, hence
        // the wait.
        if (guard) QTRY_VERIFY(guard->isFullScreen());
    };
}

// --- Tabs ---------------------------------------------------------------------------------

constexpr int kTabCount = 3;
const QSize kTabBarSize(440, 60);

QString TabText(int i)
{
    return QStringLiteral("Tab %1").arg(i);
}

// Overloads of Fill hide that the bars take their tabs in different forms. Like those of Prepare,
// they must be declared before the template that calls them.
void Fill(ScrollTabBarWithMenu* bar)
{
    for (int i = 0; i < kTabCount; ++i) bar->AddTab(TabText(i));
}
void Fill(TabBarFrame* bar)
{
    for (int i = 0; i < kTabCount; ++i) bar->AddTab(TabText(i));
}
// Each tab of this frame also needs a page; an empty widget is enough, as the rows deal with the
// tab buttons.
void Fill(TabFrame* frame)
{
    for (int i = 0; i < kTabCount; ++i) frame->AddTab(TabText(i), new QWidget);
}
void Fill(UxTabBar* bar)
{
    // This bar takes a description for each tab, with a font of its own; the size and the last
    // text are left empty.
    QFont font;
    font.setPixelSize(14);
    for (int i = 0; i < kTabCount; ++i) bar->AddTab({font, TabText(i), QSize(), QString()});
}

// The second tab of a bar of three, clicked: its checkable buttons in their order on screen.
template <typename Bar, typename Signal>
void TabClicked(Scene& s, Signal signal)
{
    auto* bar = new Bar(s.Host());
    Fill(bar);
    bar->setGeometry(QRect(QPoint(10, 60), kTabBarSize));
    s.window->show();
    // Of the four bars, these two are asked to lay out their tabs by hand. It comes after the
    // geometry and the show, so that the layout works with the final size.
    if constexpr (std::is_same_v<Bar, ScrollTabBarWithMenu> || std::is_same_v<Bar, TabFrame>)
        bar->UpdateTabLayout();
    s.Watch(bar, signal);
    s.act = [bar] {
        QList<QAbstractButton*> tabs;
        // Tabs are recognised as the visible checkable buttons, which leaves out a bar's other
        // buttons.
        for (QAbstractButton* button : bar->template findChildren<QAbstractButton*>())
            if (button->isCheckable() && button->isVisible()) tabs.append(button);
        // findChildren follows the object tree, not the screen. The x positions are mapped to the
        // bar because the buttons may sit in different parents, whose own coordinates could not be
        // compared.
        std::sort(tabs.begin(), tabs.end(), [bar](QAbstractButton* a, QAbstractButton* b) {
            return a->mapTo(bar, QPoint()).x() < b->mapTo(bar, QPoint()).x();
        });
        // Makes sure the filter found the three tabs and nothing else, before an index is used.
        QCOMPARE(tabs.size(), kTabCount);
        // The second tab, so that a bar which starts on its first has its index changed by the
        // click.
        UserClick(tabs.at(1));
    };
}

void SwitchTabClicked(Scene& s)
{
    auto* bar = new SwitchTabBar(s.Host());
    bar->updateTabStringList({TabText(0), TabText(1)});
    bar->setGeometry(QRect(QPoint(10, 60), kTabBarSize));
    s.window->show();
    s.Watch(bar, &SwitchTabBar::indexChanged);
    // Clicks the middle of the right half, where the second of two equal tabs lies. In a bar of
    // 440 by 60 that is the point (330, 30), and the right half starts at 220.
    s.act = [bar] { ClickAt(bar, QPoint(bar->width() * 3 / 4, bar->height() / 2)); };
}

// --- List popups --------------------------------------------------------------------------

void ListViewPopupReleased(Scene& s)
{
    auto* popup = new ListViewPopup(s.Host());
    // The popup brings its own model, which takes ownership of the items.
    for (const auto& choice : kChoices) popup->GetModel()->appendRow(new QStandardItem(choice.second));
    popup->resize(kPopupSize.width(), popup->height());
    s.window->show();
    popup->move(s.window->geometry().topLeft() + kPopupAt);
    s.Watch(popup, &ListViewPopup::ItemMouseButtonRelease);
    s.act = [popup] {
        popup->Show();
        QVERIFY(ShownAndExposed(popup));
        ClickRow(popup->GetView(), 1);
    };
}

// The list is filled by the popup itself, and row 1 is expected to be English. cleanup() sets
// another language after every row, so finding English afterwards means that this click switched
// it.
void LanguageSelectorReleased(Scene& s)
{
    auto* popup = new LanguageSelectorPopup(s.Host());
    popup->resize(kPopupSize.width(), popup->height());
    s.window->show();
    popup->move(s.window->geometry().topLeft() + kPopupAt);
    s.Watch(popup, &ListViewPopup::ItemMouseButtonRelease);
    QPointer<LanguageSelectorPopup> guard(popup);
    const bool emitter_deleted = s.DeletesEmitter();
    s.act = [popup] {
        popup->Show();
        QVERIFY(ShownAndExposed(popup));
        ClickRow(popup->GetView(), 1);
    };
    // The language switches whether or not the slot deleted the popup.
    s.rest = [guard, emitter_deleted] {
        // Needs no guard: the manager is a singleton and does not go with the popup or the window.
        QCOMPARE(TranslationManager::GetInstance()->GetCurrentLanguageType(),
                 TranslationManager::LanguageEnglish);
        if (!emitter_deleted && guard) QVERIFY(!guard->isVisible());
    };
}

// --- Dates -----------------------------------------------------------------------------------

// Confirms a day in a shown picker: OK, or the day itself while the bottom row is hidden.
void ConfirmDay(DatePicker* picker, bool bottom_visible)
{
    // The two waits cover a picker that opens a moment after the click that asked for it. When one
    // fails, the function returns without choosing a day.
    QTRY_VERIFY(picker->isVisible());
    QVERIFY(ShownAndExposed(picker));
    auto* calendar = picker->findChild<QCalendarWidget*>();
    // The calendar has no widget for a single day, so the click goes to the middle of the day's
    // cell, worked out from the date.
    ClickAt(calendar, calendar_cells::CellOf(calendar, kChosenDay).center());
    if (bottom_visible) UserClick(picker->findChild<QPushButton*>(QStringLiteral("ok_btn_")));
}

void DatePickerSelected(Scene& s, bool bottom_visible)
{
    auto* picker = new DatePicker(s.Host());
    picker->SetMinDate(kShownDay.addYears(-1));
    picker->SetMaxDate(kShownDay.addYears(1));
    // The limits and the first selection are set before Watch, so that they do not count as a
    // choice by the user.
    picker->InitSelected(kShownDay);
    picker->SetBottomVisible(bottom_visible);
    s.window->show();
    picker->move(s.window->geometry().topLeft() + kPopupAt);
    s.Watch(picker, &DatePicker::DateSelected);
    QPointer<DatePicker> guard(picker);
    const bool emitter_deleted = s.DeletesEmitter();
    s.act = [picker, bottom_visible] {
        picker->show();
        ConfirmDay(picker, bottom_visible);
    };
    s.rest = [guard, emitter_deleted] {
        if (!emitter_deleted && guard) QVERIFY(!guard->isVisible());
    };
}

// How the user changes the field's date.
enum class DateChange { Ok, Day, ClearButton };

void DateFieldChanged(Scene& s, DateChange change)
{
    auto* field = ShownField<DateEditWidget>(s);
    Prepare(field);
    s.Watch(field, &DateEditWidget::sgnDateChanged);
    s.act = [field, change] {
        UserClick(field);
        // The field makes its picker when it is first opened, so the search is repeated until
        // there is one.
        QTRY_VERIFY(field->findChild<DatePicker*>());
        auto* picker = field->findChild<DatePicker*>();
        switch (change) {
            case DateChange::Ok:
                return ConfirmDay(picker, true);
            case DateChange::Day:
                // The picker is the field's from its first opening on, and a host may
                // hide its bottom row then.
                picker->SetBottomVisible(false);
                return ConfirmDay(picker, false);
            case DateChange::ClearButton:
                // Escape keeps the focus state, and with it the clear button.
                QTRY_VERIFY(ShownAndExposed(picker));
                // The picker is closed first because an open one would take the press meant for
                // the clear button.
                KeyIn(picker, Qt::Key_Escape);
                QTRY_VERIFY(!picker->isVisible());
                QTRY_VERIFY(field->GetClearButton()->isVisible());
                return UserClick(field->GetClearButton());
        }
    };
}

// --- Menus ----------------------------------------------------------------------------------

MenuItem* NewMenuRow(int item_enum, QWidget* parent = nullptr)
{
    // The number is stored as a dynamic property of the row. The minimum width gives the menu its
    // width, as Menu is told none, unlike UxMenu in ThemedMenu.
    auto* row = new MenuItem(parent);
    row->SetText(QStringLiteral("row %1").arg(item_enum));
    row->setMinimumWidth(kMenuWidth);
    row->setProperty("uItemEnum", item_enum);
    return row;
}

// A menu with row 1 and row 2 whose submenu holds row 21.
struct FixedMenu {
    // Builds the menu and leaves it hidden; Click shows it. The submenu is filled and attached to
    // its row before that row goes into the menu.
    explicit FixedMenu(Scene& s)
    {
        menu = new Menu(s.Host());
        plain = NewMenuRow(1);
        parent_row = NewMenuRow(2);
        submenu = new Menu;
        sub_row = NewMenuRow(21);
        submenu->AddItem(sub_row);
        parent_row->SetAttachedMenu(submenu);
        menu->AddItem(plain);
        menu->AddItem(parent_row);
        s.window->show();
        menu->move(s.window->geometry().topLeft() + kMenuAt);
    }
    // Const, because `act` holds a copy of the struct inside a lambda that cannot change it.
    void Click(bool in_submenu) const
    {
        menu->show();
        QVERIFY(ShownAndExposed(menu));
        if (!in_submenu) return UserClick(plain);
        // The submenu opens from hovering over its row, with no click, and is waited for before
        // its own row is clicked.
        HoverOver(parent_row);
        QTRY_VERIFY(submenu->isVisible());
        QVERIFY(ShownAndExposed(submenu));
        UserClick(sub_row);
    }
    // Plain pointers that own nothing. Copying the struct into a lambda copies these, and every
    // copy means the same widgets.
    Menu* menu = nullptr;
    MenuItem* plain = nullptr;
    MenuItem* parent_row = nullptr;
    Menu* submenu = nullptr;
    MenuItem* sub_row = nullptr;
};

// The top menu closes and reports the click once, whatever a slot deleted below it.
std::function<void()> TopMenuReports(Scene& s, QWidget* menu, QSignalSpy* spy_raw)
{
    // Takes over the spy, so callers pass a new one and do not delete it. It is made before `act`
    // runs and therefore sees the click from the start.
    std::shared_ptr<QSignalSpy> spy(spy_raw);
    QPointer<QWidget> guard(menu);
    const bool emitter_deleted = s.DeletesEmitter();
    return [guard, spy, emitter_deleted] {
        // The check is for a menu that outlives the deleted emitter, a submenu or a row. When the
        // window was deleted, the menu went with it.
        if (!emitter_deleted || !guard) return;
        QTRY_VERIFY(!guard->isVisible());
        // Neither 0, a report lost with the deleted widget, nor 2, a click reported twice, passes.
        QCOMPARE(spy->count(), 1);
    };
}

template <typename Signal>
void MenuSignal(Scene& s, Signal signal, bool in_submenu)
{
    const FixedMenu m(s);
    // In the submenu rows the emitter is the submenu, so deleting it leaves the top menu to finish
    // the reaction.
    Menu* emitter = in_submenu ? m.submenu : m.menu;
    s.Watch(emitter, signal);
    s.act = [m, in_submenu] { m.Click(in_submenu); };
    // Without a submenu the emitter is the top menu itself, and once that is deleted no menu is
    // left to report.
    if (in_submenu) s.rest = TopMenuReports(s, m.menu, new QSignalSpy(m.menu, &Menu::MenuItemClicked));
}

// Without a submenu, whose window would count as part of the menu before it first shows.
void MenuPressedOutside(Scene& s)
{
    auto* menu = new Menu(s.Host());
    menu->AddItem(NewMenuRow(1));
    s.window->show();
    menu->move(s.window->geometry().topLeft() + kMenuAt);
    s.Watch(menu, &Menu::SignalWillClose);
    s.act = [menu, host = s.window] {
        menu->show();
        QVERIFY(ShownAndExposed(menu));
        UserClickOn(host, kHostOutside);
    };
}

// The row is deleted from within its own click, while the menu that holds it still has to close
// and report that click.
void MenuRowClicked(Scene& s)
{
    const FixedMenu m(s);
    s.Watch(m.plain, &MenuItem::clicked);
    s.act = [m] { m.Click(false); };
    s.rest = TopMenuReports(s, m.menu, new QSignalSpy(m.menu, &Menu::MenuItemClicked));
}

// The row has no parent yet; the menu it is added to comes later. Its number is set with SetId,
// where NewMenuRow uses a property.
UxMenuItem* NewUxMenuRow(int id)
{
    auto* row = new UxMenuItem;
    row->SetId(id);
    row->SetText(QStringLiteral("row %1").arg(id));
    return row;
}

// A themed menu with row 1 and row 2 whose submenu holds row 21.
struct ThemedMenu {
    explicit ThemedMenu(Scene& s)
    {
        menu = new UxMenu(s.Host());
        plain = NewUxMenuRow(1);
        parent_row = NewUxMenuRow(2);
        // The row is the submenu's parent, so the submenu is deleted with it. The row must
        // therefore exist before the submenu is made.
        submenu = new UxMenu(parent_row);
        sub_row = NewUxMenuRow(21);
        submenu->AddItem(sub_row);
        parent_row->SetAttachedMenu(submenu);
        menu->AddItem(plain);
        menu->AddItem(parent_row);
        menu->SetContentWidth(kMenuWidth);
        s.window->show();
    }
    void Click(const QPoint& at, bool in_submenu) const
    {
        menu->Show(at);
        QVERIFY(ShownAndExposed(menu));
        // While updates are switched off the menu is not ready for the user, so the click waits
        // until they are on again. The submenu gets the same wait below.
        QTRY_VERIFY(menu->updatesEnabled());
        if (!in_submenu) return UserClick(plain);
        HoverOver(parent_row);
        QTRY_VERIFY(submenu->isVisible());
        QVERIFY(ShownAndExposed(submenu));
        QTRY_VERIFY(submenu->updatesEnabled());
        UserClick(sub_row);
    }
    UxMenu* menu = nullptr;
    UxMenuItem* plain = nullptr;
    UxMenuItem* parent_row = nullptr;
    UxMenu* submenu = nullptr;
    UxMenuItem* sub_row = nullptr;
};

template <typename Signal>
void UxMenuSignal(Scene& s, Signal signal, bool in_submenu)
{
    const ThemedMenu m(s);
    UxMenu* emitter = in_submenu ? m.submenu : m.menu;
    s.Watch(emitter, signal);
    // Worked out after ThemedMenu has shown the window, and captured as a value, as this menu is
    // told its place when it is shown.
    const QPoint at = s.window->geometry().topLeft() + kMenuAt;
    s.act = [m, at, in_submenu] { m.Click(at, in_submenu); };
    if (in_submenu) s.rest = TopMenuReports(s, m.menu, new QSignalSpy(m.menu, &UxMenu::SignalItemClicked));
}

// The counterpart of MenuRowClicked: the row goes in its own signal, and the themed menu must
// still close and report once.
void UxMenuRowClicked(Scene& s)
{
    const ThemedMenu m(s);
    s.Watch(m.plain, &UxMenuItem::SignalItemClicked);
    const QPoint at = s.window->geometry().topLeft() + kMenuAt;
    s.act = [m, at] { m.Click(at, false); };
    s.rest = TopMenuReports(s, m.menu, new QSignalSpy(m.menu, &UxMenu::SignalItemClicked));
}

// --- The table ----------------------------------------------------------------------------

using Build = std::function<void(Scene&)>;

// `build` receives a fresh scene and must attach to a signal and set `act`; `rest` may stay empty.
// `name` becomes part of the test's data tag, so it has to be unique for a row to be picked on the
// command line.
struct Row {
    std::string name;
    Build build;
};

// The focus and click signals that every field inherits from LineEdit, on LineEdit and on
// each subclass whose own filter or press handling runs beside LineEdit's.
template <typename Field>
void AddLineEditRows(std::vector<Row>& rows, const std::string& field, Then focus_out)
{
    // The three rows differ in the signal alone. `focus_out` says how the focus is made to leave,
    // because a field that opens a popup loses it differently from a plain one; it is captured by
    // value, as the functions run long after this call.
    rows.push_back({field + " LineEditClicked",
                    [](Scene& s) { LineEditSignal<Field>(s, &Field::LineEditClicked, Then::Nothing); }});
    rows.push_back({field + " LineEditFocusIn",
                    [](Scene& s) { LineEditSignal<Field>(s, &Field::LineEditFocusIn, Then::Nothing); }});
    rows.push_back({field + " LineEditFocusOut", [focus_out](Scene& s) {
                        LineEditSignal<Field>(s, &Field::LineEditFocusOut, focus_out);
                    }});
}

std::vector<Row> MakeRows()
{
    using SL = ComboLineEditPopup;
    using DL = DoubleLineItemComboPopup;
    using DLField = DoubleLineItemComboLineEdit;
    // Builders that take just the scene stand here as they are; the others are wrapped in a lambda
    // that supplies the signal and the way of ending. No widget is made while the table is filled.
    std::vector<Row> rows = {
        {"UxLabel SignalClicked", UxLabelClicked},
        {"Button pressed", [](Scene& s) { ButtonSignal<Button>(s, &QPushButton::pressed, false); }},
        {"Button released", [](Scene& s) { ButtonSignal<Button>(s, &QPushButton::released, false); }},
        {"Button clicked", [](Scene& s) { ButtonSignal<Button>(s, &QPushButton::clicked, false); }},
        {"UxButton pressed", [](Scene& s) { ButtonSignal<UxButton>(s, &QPushButton::pressed, false); }},
        {"UxButton released", [](Scene& s) { ButtonSignal<UxButton>(s, &QPushButton::released, false); }},
        {"UxButton clicked", [](Scene& s) { ButtonSignal<UxButton>(s, &QPushButton::clicked, false); }},
        {"UxCheckButton SignalCheckStateChanged", UxCheckButtonChanged},

        {"SearchBlockLineEdit sgnBlockCountChanged from Backspace",
         [](Scene& s) { SearchBlockCountChanged(s, Qt::Key_Backspace); }},
        {"SearchBlockLineEdit sgnBlockCountChanged from Delete",
         [](Scene& s) { SearchBlockCountChanged(s, Qt::Key_Delete); }},
        {"SearchLineEdit sgnTriggerSearch with a delay of 0", [](Scene& s) { SearchTriggered(s, 0); }},
        {"SearchLineEdit sgnTriggerSearch with a delay of 50", [](Scene& s) { SearchTriggered(s, 50); }},
        {"UxLineEditFrame clear button clicked", UxLineEditFrameCleared},
        {"LineEditWithButton LineEditFocusIn",
         [](Scene& s) {
             LineEditSignal<LineEditWithButton>(s, &LineEditWithButton::LineEditFocusIn, Then::Nothing);
         }},
        {"LineEditWithButton LineEditFocusOut",
         [](Scene& s) {
             LineEditSignal<LineEditWithButton>(s, &LineEditWithButton::LineEditFocusOut,
                                                Then::PressElsewhere);
         }},

        {"ComboLineEdit UpdateComboLineEdit",
         [](Scene& s) { ComboFieldChanged<ComboLineEdit, SL>(s, SingleLineChoices()); }},
        {"ComboLineEditPopup SelectComplete",
         [](Scene& s) {
             ComboPopupSignal<ComboLineEdit, SL>(s, SingleLineChoices(), &SL::SelectComplete,
                                                 ComboEnd::Choice);
         }},
        {"ComboLineEditPopup CancelSelect on a choice",
         [](Scene& s) {
             ComboPopupSignal<ComboLineEdit, SL>(s, SingleLineChoices(), &SL::CancelSelect, ComboEnd::Choice);
         }},
        {"ComboLineEditPopup CancelSelect on a press outside",
         [](Scene& s) {
             ComboPopupSignal<ComboLineEdit, SL>(s, SingleLineChoices(), &SL::CancelSelect,
                                                 ComboEnd::OutsidePress);
         }},
        {"ComboLineEditPopup CancelSelect on Escape",
         [](Scene& s) {
             ComboPopupSignal<ComboLineEdit, SL>(s, SingleLineChoices(), &SL::CancelSelect, ComboEnd::Escape);
         }},
        {"DoubleLineItemComboLineEdit UpdateComboLineEdit",
         [](Scene& s) { ComboFieldChanged<DLField, DL>(s, DoubleLineChoices()); }},
        {"DoubleLineItemComboPopup SelectComplete",
         [](Scene& s) {
             ComboPopupSignal<DLField, DL>(s, DoubleLineChoices(), &DL::SelectComplete, ComboEnd::Choice);
         }},
        {"DoubleLineItemComboPopup CancelSelect on a choice",
         [](Scene& s) {
             ComboPopupSignal<DLField, DL>(s, DoubleLineChoices(), &DL::CancelSelect, ComboEnd::Choice);
         }},
        {"DoubleLineItemComboPopup CancelSelect on a press outside",
         [](Scene& s) {
             ComboPopupSignal<DLField, DL>(s, DoubleLineChoices(), &DL::CancelSelect, ComboEnd::OutsidePress);
         }},
        {"DoubleLineItemComboPopup CancelSelect on Escape",
         [](Scene& s) {
             ComboPopupSignal<DLField, DL>(s, DoubleLineChoices(), &DL::CancelSelect, ComboEnd::Escape);
         }},

        {"UxSelectorButton SignalItemSelected",
         [](Scene& s) { SelectorSignal<UxSelectorButton>(s, &UxSelectorButton::SignalItemSelected, true); }},
        {"Select SignalItemSelected",
         [](Scene& s) { SelectorSignal<Select>(s, &Select::SignalItemSelected, true); }},

        {"Popup SignalWillClose on a press outside",
         [](Scene& s) { PopupWillClose(s, PopupEnd::OutsidePress); }},
        {"Popup SignalWillClose on Escape", [](Scene& s) { PopupWillClose(s, PopupEnd::Escape); }},
        {"Popup SignalWillClose on another window's activation",
         [](Scene& s) { PopupWillClose(s, PopupEnd::OtherWindowActivated); }},
        {"FloatingFrame SignalHide from the close button",
         [](Scene& s) { FloatingFrameHides(s, PanelEnd::CloseButton); }},
        {"FloatingFrame SignalHide on a press outside",
         [](Scene& s) { FloatingFrameHides(s, PanelEnd::OutsidePress); }},
        {"ModalBasic SignalWillClose",
         [](Scene& s) { ModalBasicSignal(s, &ModalBasic::SignalWillClose, 0); }},
        {"ModalBasic SignalCloseButtonClicked",
         [](Scene& s) { ModalBasicSignal(s, &ModalBasic::SignalCloseButtonClicked, 0); }},
        {"ModalBasic SignalBottomButton1Clicked",
         [](Scene& s) { ModalBasicSignal(s, &ModalBasic::SignalBottomButton1Clicked, 1); }},
        {"ModalBasic SignalBottomButton2Clicked",
         [](Scene& s) { ModalBasicSignal(s, &ModalBasic::SignalBottomButton2Clicked, 2); }},
        {"ModalBasic SignalBottomButton3Clicked",
         [](Scene& s) { ModalBasicSignal(s, &ModalBasic::SignalBottomButton3Clicked, 3); }},
        {"ModalBasic SignalBottomButton4Clicked",
         [](Scene& s) { ModalBasicSignal(s, &ModalBasic::SignalBottomButton4Clicked, 4); }},
        {"ModalBasic SignalBottomButton5Clicked",
         [](Scene& s) { ModalBasicSignal(s, &ModalBasic::SignalBottomButton5Clicked, 5); }},
        {"Dialog SignalWillClose", [](Scene& s) { DialogSignal(s, &Dialog::SignalWillClose); }},
        {"Dialog SignalCloseButtonClicked",
         [](Scene& s) { DialogSignal(s, &Dialog::SignalCloseButtonClicked); }},
        {"UxWindow SignalCloseButtonClicked",
         [](Scene& s) { UxWindowSignal(s, &UxWindow::SignalCloseButtonClicked, WindowEnd::CloseButton); }},
        {"UxWindow SignalClosed from the close button",
         [](Scene& s) { UxWindowSignal(s, &UxWindow::SignalClosed, WindowEnd::CloseButton); }},
        {"UxWindow SignalClosed on Escape",
         [](Scene& s) { UxWindowSignal(s, &UxWindow::SignalClosed, WindowEnd::Escape); }},
        {"UxWindow SignalClosed on a press outside",
         [](Scene& s) { UxWindowSignal(s, &UxWindow::SignalClosed, WindowEnd::OutsidePress); }},
        // A popup UxWindow also closes when the whole application is deactivated, which
        // nothing a user does offscreen brings about (another window's activation leaves
        // the application active): that way of closing has no row.
        {"UxWindow of its own SignalClosed on Escape in the host",
         [](Scene& s) { DetachedUxWindowClosed(s, WindowEnd::Escape); }},
        {"UxWindow of its own SignalClosed on a press in the host",
         [](Scene& s) { DetachedUxWindowClosed(s, WindowEnd::OutsidePress); }},
        {"Window CloseButtonClicked", WindowCloseButton},

        {"ListViewPopup ItemMouseButtonRelease", ListViewPopupReleased},
        {"LanguageSelectorPopup ItemMouseButtonRelease", LanguageSelectorReleased},

        {"DatePicker DateSelected from OK", [](Scene& s) { DatePickerSelected(s, true); }},
        {"DatePicker DateSelected from a day", [](Scene& s) { DatePickerSelected(s, false); }},
        {"DateEditWidget sgnDateChanged from OK", [](Scene& s) { DateFieldChanged(s, DateChange::Ok); }},
        {"DateEditWidget sgnDateChanged from a day", [](Scene& s) { DateFieldChanged(s, DateChange::Day); }},
        {"DateEditWidget sgnDateChanged from the clear button",
         [](Scene& s) { DateFieldChanged(s, DateChange::ClearButton); }},

        {"Menu MenuItemClicked", [](Scene& s) { MenuSignal(s, &Menu::MenuItemClicked, false); }},
        {"Menu MenuItemClicked in a submenu", [](Scene& s) { MenuSignal(s, &Menu::MenuItemClicked, true); }},
        {"Menu SignalWillClose on a click", [](Scene& s) { MenuSignal(s, &Menu::SignalWillClose, false); }},
        {"Menu SignalWillClose on a press outside", MenuPressedOutside},
        {"MenuItem clicked", MenuRowClicked},
        {"UxMenu SignalItemClicked", [](Scene& s) { UxMenuSignal(s, &UxMenu::SignalItemClicked, false); }},
        {"UxMenu SignalItemClicked in a submenu",
         [](Scene& s) { UxMenuSignal(s, &UxMenu::SignalItemClicked, true); }},
        {"UxMenu SignalItemChanged", [](Scene& s) { UxMenuSignal(s, &UxMenu::SignalItemChanged, false); }},
        {"UxMenuItem SignalItemClicked", UxMenuRowClicked},
    };
    // The remaining rows are appended one at a time, which also allows the loops, the macro and
    // AddLineEditRows to add theirs.
    rows.push_back(
        {"ModalConfirmation SignalButton1Clicked", [](Scene& s) { ModalConfirmationClicked(s, 1); }});
    rows.push_back(
        {"ModalConfirmation SignalButton2Clicked", [](Scene& s) { ModalConfirmationClicked(s, 2); }});
    rows.push_back({"UxDialog SignalButton1Clicked", [](Scene& s) { UxDialogClicked<UxDialog>(s, 1); }});
    rows.push_back({"UxDialog SignalButton2Clicked", [](Scene& s) { UxDialogClicked<UxDialog>(s, 2); }});
    rows.push_back({"UxInformationDialog SignalButton1Clicked",
                    [](Scene& s) { UxDialogClicked<UxInformationDialog>(s, 1); }});
    rows.push_back({"UxInformationDialog SignalButton2Clicked",
                    [](Scene& s) { UxDialogClicked<UxInformationDialog>(s, 2); }});
    rows.push_back({"TextBrowser SignalFocusIn", [](Scene& s) { BrowserFocus<TextBrowser>(s, false); }});
    rows.push_back({"TextBrowser SignalFocusOut", [](Scene& s) { BrowserFocus<TextBrowser>(s, true); }});
    rows.push_back({"TextEdit SignalFocusIn", [](Scene& s) { BrowserFocus<TextEdit>(s, false); }});
    rows.push_back({"TextEdit SignalFocusOut", [](Scene& s) { BrowserFocus<TextEdit>(s, true); }});
    rows.push_back({"RichEdit SignalReturnKeyPressed",
                    [](Scene& s) { RichEditKey(s, &RichEdit::SignalReturnKeyPressed, Qt::Key_Return); }});
    rows.push_back({"RichEdit SignalUpKeyPressed",
                    [](Scene& s) { RichEditKey(s, &RichEdit::SignalUpKeyPressed, Qt::Key_Up); }});
    rows.push_back({"RichEdit SignalDownKeyPressed",
                    [](Scene& s) { RichEditKey(s, &RichEdit::SignalDownKeyPressed, Qt::Key_Down); }});
    rows.push_back({"RichEdit SignalSendFiles from Ctrl+V", RichEditSendsFiles});
    rows.push_back({"RichEdit SignalReplyClicked", RichEditReplyClicked});
    rows.push_back({"ScanItemView sgnItemClicked", ScanItemClicked});
    // Button 6 opens the blocking save dialog before any slot of the host runs.
    for (const char* name : {"button_1_", "button_2_", "button_3_", "button_4_", "button_5_", "button_7_",
                             "button_8_", "close_button_"})
        rows.push_back({std::string("ImageViewer ") + name + " clicked",
                        [name](Scene& s) { ImageViewerButtonClicked(s, name); }});
    // Button 5 appears twice in the table: above with its own clicked signal, and here with the
    // signal of the content widget that asks for full screen.
    rows.push_back({"ImageViewerContent showMaximizedOrNormal", ImageViewerFullScreenAsked});
    // `name` points to a string literal, which lives as long as the program, so the lambda may
    // keep the pointer after the loop has ended.
    for (const char* name : {"pre_image_button_", "next_image_button_"})
        rows.push_back({std::string("ImageViewer ") + name + " clicked",
                        [name](Scene& s) { ImageViewerPaged(s, name); }});
    rows.push_back({"PasswordLineEdit eye clicked", PasswordEyeClicked});
    rows.push_back({"UxListViewPopup SignalClosed on Escape",
                    [](Scene& s) { UxListViewPopupClosed(s, WindowEnd::Escape); }});
    rows.push_back({"UxListViewPopup SignalClosed on a press outside",
                    [](Scene& s) { UxListViewPopupClosed(s, WindowEnd::OutsidePress); }});
    rows.push_back({"SwitchTabBar indexChanged", SwitchTabClicked});
    rows.push_back({"UxTabBar SignalCurrentTabIndexChanged",
                    [](Scene& s) { TabClicked<UxTabBar>(s, &UxTabBar::SignalCurrentTabIndexChanged); }});
    rows.push_back({"TabBarFrame SignalTabClicked",
                    [](Scene& s) { TabClicked<TabBarFrame>(s, &TabBarFrame::SignalTabClicked); }});
    rows.push_back({"ScrollTabBarWithMenu SignalTabClicked", [](Scene& s) {
                        TabClicked<ScrollTabBarWithMenu>(s, &ScrollTabBarWithMenu::SignalTabClicked);
                    }});
    rows.push_back(
        {"TabFrame TabButtonClick", [](Scene& s) { TabClicked<TabFrame>(s, &TabFrame::TabButtonClick); }});
    // The signal every button inherits, on each button class; toggled must be left to
    // deleteLater() (their headers say so: Qt reaches the button after emitting it).
#define BUTTON_CLICKED_ROW(Class)                                                                     \
    rows.push_back(                                                                                   \
        {#Class " clicked", [](Scene& s) { ButtonSignal<Class>(s, &QPushButton::clicked, false); }}); \
    rows.push_back({#Class " clicked, checkable",                                                     \
                    [](Scene& s) { ButtonSignal<Class>(s, &QPushButton::clicked, true); }})
    // Each use adds two rows. This one gives "CheckBoxButton clicked" and "CheckBoxButton clicked,
    // checkable", the names made by joining the class name with the text after it.
    BUTTON_CLICKED_ROW(CheckBoxButton);
    BUTTON_CLICKED_ROW(SwitchButton);
    BUTTON_CLICKED_ROW(CircleButton);
    BUTTON_CLICKED_ROW(DoubleLineButton);
    BUTTON_CLICKED_ROW(HeadPortraitButton);
    BUTTON_CLICKED_ROW(IconTextButton);
    BUTTON_CLICKED_ROW(UxIconTextButton);
    BUTTON_CLICKED_ROW(UxIconButton);
    BUTTON_CLICKED_ROW(UxLightButton);
    BUTTON_CLICKED_ROW(UxLinkButton);
    BUTTON_CLICKED_ROW(UxMainButton);
    BUTTON_CLICKED_ROW(UxRadioButton);
    BUTTON_CLICKED_ROW(UxStrokeButton);
    BUTTON_CLICKED_ROW(UxSwitchButton);
    BUTTON_CLICKED_ROW(UxTextButton);
    BUTTON_CLICKED_ROW(UxCheckButton);
#undef BUTTON_CLICKED_ROW
    rows.push_back({"UxMainDropDownButton right half clicked",
                    [](Scene& s) { DropDownHalfClicked(s, "right_button_"); }});
    rows.push_back(
        {"UxMainDropDownButton left half clicked", [](Scene& s) { DropDownHalfClicked(s, "left_button_"); }});
    AddLineEditRows<LineEdit>(rows, "LineEdit", Then::PressElsewhere);
    AddLineEditRows<PasswordLineEdit>(rows, "PasswordLineEdit", Then::PressElsewhere);
    AddLineEditRows<NameLineEdit>(rows, "NameLineEdit", Then::PressElsewhere);
    AddLineEditRows<SearchLineEdit>(rows, "SearchLineEdit", Then::PressElsewhere);
    AddLineEditRows<SearchBlockLineEdit>(rows, "SearchBlockLineEdit", Then::PressElsewhere);
    // The click on this field opens its picker, so the press that follows is used up by closing
    // it, and no click is expected on the other widget.
    AddLineEditRows<DateEditWidget>(rows, "DateEditWidget", Then::PressElsewhereOverPopup);
    rows.push_back({"DateEditWidget LineEditFocusOut on another window's activation", [](Scene& s) {
                        LineEditSignal<DateEditWidget>(s, &DateEditWidget::LineEditFocusOut,
                                                       Then::OtherWindowActivatedOverPopup);
                    }});
    // The combo fields need two presses, the first of which their popup takes; see
    // PressElsewhereOverPopupAndAgain.
    AddLineEditRows<ComboLineEdit>(rows, "ComboLineEdit", Then::PressElsewhereOverPopupAndAgain);
    AddLineEditRows<DLField>(rows, "DoubleLineItemComboLineEdit", Then::PressElsewhereOverPopupAndAgain);
    return rows;
}

// Built once, at the first call. The data function stores indexes into this table and slotDeletes
// looks them up, so both must see the same rows in the same order.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = MakeRows();
    return rows;
}

}  // namespace

// Qt Test finds the slots by name: initTestCase runs once, slotDeletes_data fills the table, and
// slotDeletes then runs for each of its rows with cleanup after every one, failed or not.
class TestDeleteFromSignal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void slotDeletes_data();
    void slotDeletes();
};

void TestDeleteFromSignal::initTestCase()
{
    // The language selector saves its choice: keep it out of the host's settings.
    QCoreApplication::setOrganizationName(QStringLiteral("orvane-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("delete-from-signal"));
    // The start of a host, with the example theme compiled in.
    ComponentEngineContext context;
    // The components come up before the skin is asked for and set on the application; widgets made
    // by the rows after this are styled by it.
    InitComponents(context);
    qApp->setStyleSheet(SkinManager::GetInstance()->GetSkin());
    // Makes sure that the theme's resources are really in the program. A failure here keeps Qt
    // Test from running any of the rows.
    QVERIFY(QFile::exists(QStringLiteral(":/colors.ini")));
}

void TestDeleteFromSignal::cleanup()
{
    // A row may leave the pointer over a widget, and a hover left behind could open or show
    // something in the next one.
    ResetPointer();
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageSimpleChinese,
                                                              false);
}

void TestDeleteFromSignal::slotDeletes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<Target>("target");
    const std::vector<Row>& rows = Rows();
    // Every row is run twice, once for each target. Index 0 gives "UxLabel SignalClicked /
    // emitter" and "UxLabel SignalClicked / window". The index is stored and not the builder, as a
    // plain int needs no metatype of its own.
    for (int i = 0; i < int(rows.size()); ++i) {
        QTest::addRow("%s / emitter", rows[i].name.c_str()) << i << Target::Emitter;
        QTest::addRow("%s / window", rows[i].name.c_str()) << i << Target::Window;
    }
}

void TestDeleteFromSignal::slotDeletes()
{
    QFETCH(int, row);
    QFETCH(Target, target);
    // A new scene for each data row, so no widget or count carries over from the one before.
    Scene scene(target);
    Rows()[row].build(scene);
    // An empty function means that the builder stopped at a failed check before it had set the
    // action; calling it would throw.
    QVERIFY(scene.act);
    QVERIFY(QTest::qWaitForWindowExposed(scene.window));

    scene.act();
    // A failed check inside `act` returns from that lambda alone, so its result has to be asked
    // for here. Without this the row would go on to wait for a signal that may not come.
    if (QTest::currentTestFailed()) return;
    // Waits because some signals come after `act` has returned, such as a search report from a
    // timer or a focus change on deactivation.
    QTRY_COMPARE(scene.emitted, 1);
    // The scene's window pointer turns null when the window is destroyed, which shows that the
    // slot's deletion really took place before the checks go on.
    if (target == Target::Window) QTRY_VERIFY(!scene.window);
    // Whatever was queued for the deleted widget runs now, and must find it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // processEvents does not by itself deliver deferred deletions when called outside a running
    // event loop, hence the explicit call before it. This one handles the other queued events and
    // the timers that are due.
    QCoreApplication::processEvents();
    // The same count once more: a second emission out of the queued work would make it 2.
    QCOMPARE(scene.emitted, 1);
    // Comes last, when all deletions are done, so the checks see the state that a host is left
    // with. Builders with nothing more to check leave it empty.
    if (scene.rest) scene.rest();
}

// Supplies main() with the application object the widgets need. The moc output is included below
// because the test class is declared in a source file and not in a header.
QTEST_MAIN(TestDeleteFromSignal)
#include "tst_delete_from_signal.moc"
