/*
 * Drives two kinds of combo field and their popup lists with simulated clicks and keys, and most
 * tests run the same body for both kinds through a Kind column. Fixture builds the window, the
 * field, its popup and two signal spies; a test waits for Exposed(), calls Open(), acts on a
 * button from Choices() and then compares text, check marks, arrow and spies. Field and popup are
 * held in QPointers because some tests delete them from inside their own signals. The two kinds
 * differ on purpose in alignment, placement and whether setting a value sends UpdateComboLineEdit,
 * so those expectations are split by kind.
 */
#include "support/click_as_user.h"

#include <orvane/controls/buttons/double_line_button.h>
#include <orvane/controls/labels/label.h>
#include <orvane/input/combos/combo_line_edit.h>
#include <orvane/input/combos/double_line_item_combo_line_edit.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using orvane::ComboLineEdit;
using orvane::ComboLineEditPopup;
using orvane::DoubleLineItemComboLineEdit;
using orvane::DoubleLineItemComboPopup;
using orvane::LineEdit;
using orvane::Popup;

namespace {

// Picks the pair of field and popup under test. Values travel through the data tables, which is
// why the type is declared to the meta-type system below.
enum class Kind { SingleLine, DoubleLine };

// The offsets in placement_data() are worked out from this size, so the two change together.
const QSize kFieldSize(200, 32);
// With the 10 px shadow on both sides, the popup comes out 211 px wide.
const QSize kItemSize(191, 32);
// Only the height differs from the single-line item, so one popup width holds for both kinds.
const QSize kDoubleItemSize(191, 48);
// Wide enough for a second field to the right of the first: the field covers x 100 to 299 of 400.
const QRect kWindowGeometry(50, 50, 400, 120);
const QPoint kFieldPos(100, 40);
const QPoint kOutsideWindows(3000, 3000);

// The choice buttons of a popup, in list order.
QList<QAbstractButton*> Choices(QWidget* popup)
{
    // Found by object name. Only direct children count, so a button nested inside a choice is not
    // taken for a choice. Without the box the list comes back empty, so callers that take first()
    // or an index need a popup that has been given entries.
    auto* box = popup->findChild<QFrame*>(QStringLiteral("content_box_"));
    return box ? box->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)
               : QList<QAbstractButton*>();
}

// The gap between the edit and the buttons after it.
int EditGap(LineEdit* field)
{
    // Returns -1 for another kind of layout, which no expected gap equals. The item right after
    // the edit has to be a spacer, since its size hint is what is measured.
    auto* row = qobject_cast<QHBoxLayout*>(field->layout());
    if (!row) return -1;
    return row->itemAt(row->indexOf(field->GetLineEdit()) + 1)->spacerItem()->sizeHint().width();
}

// A position in the list, not an entry id: with ids 1 and 3 and entry 3 checked it gives 1. With
// nothing checked it gives -1.
int CheckedIndex(QWidget* popup)
{
    const QList<QAbstractButton*> buttons = Choices(popup);
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) return i;
    return -1;
}

// Either field in a shown window, with its popup and spies on the signals the two
// share by signature.
struct Fixture {
    // The spies are attached after InitComboLineEdit(), so a signal sent during the set-up is not
    // counted in them. Tests that need that signal build their own field and spy first.
    Fixture(Kind kind, const QList<int>& ids, int checked_id)
    {
        window.setGeometry(kWindowGeometry);
        if (kind == Kind::SingleLine) {
            auto* combo = new ComboLineEdit(&window);
            ComboLineEditPopup::ComboLineEditParam param;
            param.checked_id = checked_id;
            param.item_size = kItemSize;
            // Texts are derived from ids, so a test can tell from Text() alone which entry the
            // field shows: id 3 reads "text 3".
            for (int id : ids) param.items.insert(id, QStringLiteral("text %1").arg(id));
            combo->InitComboLineEdit(param);
            field = combo;
            popup = combo->findChild<ComboLineEditPopup*>();
            // The string form of the signal allows one spy type for both popups, although this
            // signal has one argument and the other has two. The id is the first argument in both,
            // so shared tests read at(0).at(0).
            select_complete = std::make_unique<QSignalSpy>(popup.data(), SIGNAL(SelectComplete(int)));
        } else {
            auto* combo = new DoubleLineItemComboLineEdit(&window);
            DoubleLineItemComboPopup::DoubleLineItemParam param;
            param.checked_id = checked_id;
            param.item_size = kDoubleItemSize;
            for (int id : ids)
                param.items.insert(id,
                                   {QStringLiteral("text %1").arg(id), QStringLiteral("below %1").arg(id)});
            combo->InitComboLineEdit(param);
            field = combo;
            popup = combo->findChild<DoubleLineItemComboPopup*>();
            select_complete = std::make_unique<QSignalSpy>(popup.data(), SIGNAL(SelectComplete(int, int)));
        }
        // Looked up by name in the object's run-time meta-object, so it works through the base
        // class pointer for either field.
        update = std::make_unique<QSignalSpy>(field.data(), SIGNAL(UpdateComboLineEdit(int)));
        field->setGeometry(QRect(kFieldPos, kFieldSize));
        window.show();
    }

    bool Exposed() { return QTest::qWaitForWindowExposed(&window); }
    // Moves the field's top-left corner to `global`, in a window over the whole screen.
    void PutFieldAt(const QPoint& global)
    {
        // The window is resized first, because the step after it measures where the field now is.
        // The field then moves by the difference: at local (100, 40) and global (100, 40), a
        // target of (300, 100) moves it by (200, 60) to local (300, 100). The same sum holds
        // wherever the window manager puts the window.
        window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        field->move(field->pos() + global - FieldRect().topLeft());
    }
    // In screen coordinates, so that it compares directly with the popup's geometry, the popup
    // being a window of its own.
    QRect FieldRect() const { return QRect(field->mapToGlobal(QPoint(0, 0)), field->size()); }
    // The popup's body, inside its shadow, on the screen.
    QRect Body() const
    {
        // A popup 211 px wide with a shadow of 10 leaves a body of 191, the width of an item.
        const int s = popup->GetShadowWidth();
        return popup->geometry().marginsRemoved(QMargins(s, s, s, s));
    }
    // A key as the user presses it: to the focused widget of the popup's window.
    void Key(Qt::Key key) { QTest::keyClick(popup->windowHandle(), key); }
    // The focus widget within the popup's window, which is not the same question as
    // QApplication::focusWidget(): that one depends on which window is active.
    QWidget* PopupFocus() const { return popup->focusWidget(); }
    QString Text() const { return field->GetLineEdit()->text(); }
    // The arrow stands for the open state: checked while the list is open, unchecked once it has
    // closed.
    bool ArrowChecked() const { return field->GetRightButton1()->isChecked(); }

    // Needs an exposed window and a closed list, since a click on the field of an open list closes
    // it. Visibility is tested straight after the click with no retry, so a list that opened only
    // some time later would fail here.
    [[nodiscard]] bool Open()
    {
        ClickAsUser(field);
        return popup && popup->isVisible() && QTest::qWaitForWindowExposed(popup.data());
    }

    // Declared first and so destroyed last: the spies go before the window takes the field, its
    // child, down with it.
    QWidget window;
    QPointer<LineEdit> field;
    QPointer<Popup> popup;
    std::unique_ptr<QSignalSpy> select_complete;
    std::unique_ptr<QSignalSpy> update;
};

// Writes the name of each signal that ends a choice to `order` as it comes.
template <typename Field, typename ChoicePopup>
void NoteChoiceSignals(Field* field, ChoicePopup* popup, QStringList* order)
{
    // Connecting by member pointer needs the concrete classes, hence the template. The sender is
    // also the context object, so the connection ends with it; `order` has to live as long as
    // signals can still come.
    QObject::connect(field, &Field::UpdateComboLineEdit, field, [order] { *order << "UpdateComboLineEdit"; });
    // The bool is written as a number, so false is noted as "CancelSelect(0)".
    QObject::connect(popup, &ChoicePopup::CancelSelect, popup,
                     [order](bool setcheck) { *order << QStringLiteral("CancelSelect(%1)").arg(setcheck); });
}

// For tests whose only variable is the kind. The column name has to match the one the test gives
// to QFETCH.
void AddKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("single line") << Kind::SingleLine;
    QTest::newRow("two lines") << Kind::DoubleLine;
}

}  // namespace

// The macro specialises a Qt template and so has to stand outside the unnamed namespace. It lets a
// QVariant, and with it a test table, hold a Kind.
Q_DECLARE_METATYPE(Kind)

class TestCombos : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before each test function, and again for each row of its table. A slot
    // named like a test with "_data" added fills the table for that test, so the two names have to
    // stay in step.
    void init();
    void popupForms_data();
    void popupForms();
    void fieldSetUp_data();
    void fieldSetUp();
    void initComboLineEdit_data();
    void initComboLineEdit();
    void doubleLineInitIsSilent();
    void secondInitReplacesTheChoices_data();
    void secondInitReplacesTheChoices();
    void updateChecked();
    void doubleLineUpdateChecked();
    void disabledFieldIgnoresClicks_data();
    void disabledFieldIgnoresClicks();
    void choosing_data();
    void choosing();
    void entryIdMinusOneIsReported_data();
    void entryIdMinusOneIsReported();
    void placement_data();
    void placement();
    void placementNearTheScreenEdges_data();
    void placementNearTheScreenEdges();
    void arrowsBrowseAndKeysChoose_data();
    void arrowsBrowseAndKeysChoose();
    void listTallerThanTheScreenFollowsTheFocus_data();
    void listTallerThanTheScreenFollowsTheFocus();
    void closesWithItsOwner_data();
    void closesWithItsOwner();
    void pressOnAnotherFieldEndsTheFocusState_data();
    void pressOnAnotherFieldEndsTheFocusState();
    void deletingTheFieldWhenItsListCloses_data();
    void deletingTheFieldWhenItsListCloses();
    void pressOnTheFieldWhileOpenOnlyCloses_data();
    void pressOnTheFieldWhileOpenOnlyCloses();
    void deletingTheFieldFromItsUpdateSignal_data();
    void deletingTheFieldFromItsUpdateSignal();
    void deletingThePopupFromSelectComplete();
};

void TestCombos::init()
{
    // Off every window, so that the first move onto a new one enters it.
    QCursor::setPos(kOutsideWindows);
}

// The sizes are those of a popup just constructed, before any entries are set.
void TestCombos::popupForms_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("single line") << Kind::SingleLine << "ComboLineEditPopup" << QSize(191, 102);
    QTest::newRow("two lines") << Kind::DoubleLine << "DoubleLineItemComboPopup" << QSize(191, 140);
}

// Checks the widget tree of an empty popup that is never shown. The object names matter as much as
// the sizes here: Choices() depends on "content_box_".
void TestCombos::popupForms()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    std::unique_ptr<Popup> popup;
    if (kind == Kind::SingleLine)
        popup = std::make_unique<ComboLineEditPopup>();
    else
        popup = std::make_unique<DoubleLineItemComboPopup>();

    auto* frame = popup->GetContainer()->findChild<QFrame*>(name);
    QVERIFY(frame);
    QCOMPARE(frame->size(), size);
    auto* outer = qobject_cast<QVBoxLayout*>(frame->layout());
    QVERIFY(outer);
    QCOMPARE(outer->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(outer->contentsMargins(), QMargins());
    auto* box = frame->findChild<QFrame*>(QStringLiteral("content_box_"));
    QVERIFY(box);
    QCOMPARE(box->frameShape(), QFrame::NoFrame);
    QCOMPARE(box->frameShadow(), QFrame::Raised);
    auto* inner = qobject_cast<QVBoxLayout*>(box->layout());
    QVERIFY(inner);
    QCOMPARE(inner->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(inner->spacing(), 0);
    // The list keeps 4 px free above the first entry and below the last, and none at the sides, so
    // an entry's width is also the body's width.
    QCOMPARE(inner->contentsMargins(), QMargins(0, 4, 0, 4));
    // With this constraint the layout sets the popup's size from its content, so the popup is not
    // resized from outside.
    QCOMPARE(popup->layout()->sizeConstraint(), QLayout::SetFixedSize);
}

void TestCombos::fieldSetUp_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::newRow("single line") << Kind::SingleLine << Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("two lines") << Kind::DoubleLine << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TestCombos::fieldSetUp()
{
    QFETCH(Kind, kind);
    QFETCH(Qt::Alignment, alignment);
    // A field that has never had a text nor a press keeps its gap to the arrow too.
    std::unique_ptr<LineEdit> bare;
    if (kind == Kind::SingleLine)
        bare = std::make_unique<ComboLineEdit>();
    else
        bare = std::make_unique<DoubleLineItemComboLineEdit>();
    // Measured on a field that was only constructed, before any layout pass for showing it. The
    // same 8 px is asked again below of a shown field with a text.
    QCOMPARE(EditGap(bare.get()), 8);

    Fixture f(kind, {1, 3}, 1);
    QVERIFY(f.Exposed());
    QPushButton* arrow = f.field->GetRightButton1();
    QVERIFY(arrow->isVisible());
    QVERIFY(arrow->isCheckable());
    QVERIFY(!arrow->isChecked());
    // The arrow is checkable, yet a click on it goes to what lies beneath. Without this the button
    // would toggle itself on a press and its state could part from that of the list.
    QVERIFY(arrow->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(f.field->GetLineEdit()->isReadOnly());
    QCOMPARE(f.field->GetLineEdit()->alignment(), alignment);
    QCOMPARE(EditGap(f.field), 8);
    // Typing is impossible and the clear button never shows, even with the focus on.
    f.field->SetFocus(true);
    QTest::keyClicks(f.field->GetLineEdit(), QStringLiteral("x"));
    QCOMPARE(f.Text(), QStringLiteral("text 1"));
    QVERIFY(!f.field->GetClearButton()->isVisible());
}

void TestCombos::initComboLineEdit_data()
{
    QTest::addColumn<int>("checked_id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checked_index");
    QTest::newRow("an entry") << 3 << "text 3" << 1;
    // Id 2 is not among the entries 1 and 3, so the text stays empty and no button is checked.
    QTest::newRow("no entry") << 2 << "" << -1;
}

void TestCombos::initComboLineEdit()
{
    QFETCH(int, checked_id);
    QFETCH(QString, text);
    QFETCH(int, checked_index);
    ComboLineEdit combo;
    // Connected before the set-up, unlike the spy in Fixture, so that the signal sent by
    // InitComboLineEdit() itself is counted.
    QSignalSpy update(&combo, &ComboLineEdit::UpdateComboLineEdit);
    ComboLineEditPopup::ComboLineEditParam param;
    param.checked_id = checked_id;
    param.items = {{1, QStringLiteral("text 1")}, {3, QStringLiteral("text 3")}};
    param.item_size = kItemSize;

    combo.InitComboLineEdit(param);

    QCOMPARE(combo.GetLineEdit()->text(), text);
    auto* popup = combo.findChild<ComboLineEditPopup*>();
    QCOMPARE(Choices(popup).size(), 2);
    QCOMPARE(Choices(popup)[1]->text(), QStringLiteral("text 3"));
    QCOMPARE(Choices(popup)[0]->minimumSize(), kItemSize);
    QCOMPARE(CheckedIndex(popup), checked_index);
    // The single-line field reports its first value once, even when the id names no entry: in the
    // second row the signal and GetCurrentChecked() both give 2 while the text is empty.
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0).at(0).toInt(), checked_id);
    QCOMPARE(combo.GetCurrentChecked(), checked_id);
}

// The counterpart to initComboLineEdit(): the two-line field takes its first value without sending
// UpdateComboLineEdit.
void TestCombos::doubleLineInitIsSilent()
{
    DoubleLineItemComboLineEdit combo;
    QSignalSpy update(&combo, &DoubleLineItemComboLineEdit::UpdateComboLineEdit);
    DoubleLineItemComboPopup::DoubleLineItemParam param;
    param.checked_id = 3;
    param.items = {{1, {QStringLiteral("one"), QStringLiteral("first")}},
                   {3, {QStringLiteral("three"), QStringLiteral("third")}}};
    param.item_size = kDoubleItemSize;

    combo.InitComboLineEdit(param);

    // The field shows only the first line of the entry; the second line appears on the button
    // alone.
    QCOMPARE(combo.GetLineEdit()->text(), QStringLiteral("three"));
    auto* popup = combo.findChild<DoubleLineItemComboPopup*>();
    const QList<QAbstractButton*> buttons = Choices(popup);
    QCOMPARE(buttons.size(), 2);
    auto* second = qobject_cast<orvane::DoubleLineButton*>(buttons[1]);
    QVERIFY(second);
    QCOMPARE(second->GetFirstLabel()->text(), QStringLiteral("three"));
    QCOMPARE(second->GetSecondLabel()->text(), QStringLiteral("third"));
    QCOMPARE(second->size(), kDoubleItemSize);
    // Size and maximum size both equal the item size, so the button cannot grow past it when the
    // list is wider.
    QCOMPARE(second->maximumSize(), kDoubleItemSize);
    QCOMPARE(CheckedIndex(popup), 1);
    QCOMPARE(update.count(), 0);
}

void TestCombos::secondInitReplacesTheChoices_data()
{
    AddKinds();
}

void TestCombos::secondInitReplacesTheChoices()
{
    QFETCH(Kind, kind);
    Fixture f(kind, {1, 2, 3}, 2);
    // Watches one of the old buttons, to tell replaced buttons from ones that are merely hidden or
    // left over.
    QPointer<QAbstractButton> old_button = Choices(f.popup).first();
    if (kind == Kind::SingleLine) {
        ComboLineEditPopup::ComboLineEditParam param;
        param.checked_id = 8;
        param.items = {{8, QStringLiteral("eight")}};
        static_cast<ComboLineEdit*>(f.field.data())->InitComboLineEdit(param);
    } else {
        DoubleLineItemComboPopup::DoubleLineItemParam param;
        param.checked_id = 8;
        param.items = {{8, {QStringLiteral("eight"), QString()}}};
        static_cast<DoubleLineItemComboLineEdit*>(f.field.data())->InitComboLineEdit(param);
    }
    // Already null when InitComboLineEdit() returns. Old buttons left to deleteLater() would still
    // be found here, and Choices() would count them with the new one.
    QVERIFY(!old_button);
    QCOMPARE(Choices(f.popup).size(), 1);
    QCOMPARE(CheckedIndex(f.popup), 0);
    QCOMPARE(f.Text(), QStringLiteral("eight"));

    // The one button left is the new entry's.
    QVERIFY(f.Exposed());
    QVERIFY(f.Open());
    // A real click shows that the button is wired to the new id: a leftover link to the earlier
    // entries would report 1, 2 or 3 instead of 8.
    ClickAsUser(Choices(f.popup).first());
    QCOMPARE(f.select_complete->count(), 1);
    QCOMPARE(f.select_complete->at(0).at(0).toInt(), 8);
}

void TestCombos::updateChecked()
{
    Fixture f(Kind::SingleLine, {1, 3}, 1);
    auto* combo = static_cast<ComboLineEdit*>(f.field.data());
    f.update->clear();

    // An id without an entry changes neither text nor check mark and sends nothing, yet the field
    // remembers it: GetCurrentChecked() returns 7 while the list still marks entry 1.
    combo->UpdateChecked(7);
    QCOMPARE(f.Text(), QStringLiteral("text 1"));
    QCOMPARE(CheckedIndex(f.popup), 0);
    QCOMPARE(f.update->count(), 0);
    QCOMPARE(combo->GetCurrentChecked(), 7);

    // A known id moves everything together and sends the signal once, although no user made the
    // choice.
    combo->UpdateChecked(3);
    QCOMPARE(f.Text(), QStringLiteral("text 3"));
    QCOMPARE(CheckedIndex(f.popup), 1);
    QCOMPARE(f.update->count(), 1);
    QCOMPARE(f.update->at(0).at(0).toInt(), 3);
    QCOMPARE(combo->GetCurrentChecked(), 3);
}

void TestCombos::doubleLineUpdateChecked()
{
    Fixture f(Kind::DoubleLine, {1, 3}, 1);
    auto* combo = static_cast<DoubleLineItemComboLineEdit*>(f.field.data());

    // As with the single-line field, an unknown id leaves the text and the check mark on entry 1.
    combo->UpdateChecked(7);
    QCOMPARE(f.Text(), QStringLiteral("text 1"));
    QCOMPARE(CheckedIndex(f.popup), 0);

    combo->UpdateChecked(3);
    QCOMPARE(f.Text(), QStringLiteral("text 3"));
    QCOMPARE(CheckedIndex(f.popup), 1);
    // A known id changes text and check mark here without a signal. Code that listens to both
    // kinds cannot count on hearing of a value set by a call.
    QCOMPARE(f.update->count(), 0);

    // The popup's own form stores the model row and hands it back with the choice.
    auto* popup = static_cast<DoubleLineItemComboPopup*>(f.popup.data());
    // Called on the popup itself and not through the field: entry 1 becomes the checked one and 5
    // is stored beside it. Choosing entry 3 afterwards reports {3, 5}, the new id with the stored
    // number unchanged.
    popup->UpdateChecked(1, 5);
    QCOMPARE(CheckedIndex(f.popup), 0);
    QVERIFY(f.Exposed());
    QVERIFY(f.Open());
    ClickAsUser(Choices(f.popup)[1]);
    QCOMPARE(f.select_complete->count(), 1);
    QCOMPARE(f.select_complete->at(0), QVariantList({3, 5}));
}

void TestCombos::disabledFieldIgnoresClicks_data()
{
    AddKinds();
}

void TestCombos::disabledFieldIgnoresClicks()
{
    QFETCH(Kind, kind);
    Fixture f(kind, {1, 3}, 1);
    f.field->setEnabled(false);
    QVERIFY(f.Exposed());

    ClickAsUser(f.field);
    // Lets events still in the queue run, so that a list opening late would be caught by the
    // checks below.
    QCoreApplication::processEvents();

    QVERIFY(!f.popup->isVisible());
    QVERIFY(!f.ArrowChecked());
}

void TestCombos::choosing_data()
{
    AddKinds();
}

void TestCombos::choosing()
{
    QFETCH(Kind, kind);
    Fixture f(kind, {1, 3}, 1);
    QVERIFY(f.Exposed());
    // From here the spy holds only what the user's choice causes.
    f.update->clear();
    QStringList order;
    if (kind == Kind::SingleLine)
        NoteChoiceSignals(static_cast<ComboLineEdit*>(f.field.data()),
                          static_cast<ComboLineEditPopup*>(f.popup.data()), &order);
    else
        NoteChoiceSignals(static_cast<DoubleLineItemComboLineEdit*>(f.field.data()),
                          static_cast<DoubleLineItemComboPopup*>(f.popup.data()), &order);
    // Watched separately from `order`, because a choice is expected to close the list without this
    // signal.
    QSignalSpy will_close(f.popup.data(), &Popup::SignalWillClose);

    QVERIFY(f.Open());
    QVERIFY(f.ArrowChecked());

    ClickAsUser(Choices(f.popup)[1]);

    // The field learns of the choice before the popup reports that it closed; the
    // closing signal of the frame is not sent.
    QCOMPARE(order, QStringList({"UpdateComboLineEdit", "CancelSelect(0)"}));
    QCOMPARE(will_close.count(), 0);

    QCOMPARE(f.select_complete->count(), 1);
    QCOMPARE(f.select_complete->at(0).at(0).toInt(), 3);
    QVERIFY(!f.popup->isVisible());
    QVERIFY(!f.ArrowChecked());
    QCOMPARE(f.update->count(), 1);
    QCOMPARE(f.update->at(0).at(0).toInt(), 3);
    QCOMPARE(f.Text(), QStringLiteral("text 3"));
    QCOMPARE(CheckedIndex(f.popup), 1);
    if (kind == Kind::SingleLine)
        QCOMPARE(static_cast<ComboLineEdit*>(f.field.data())->GetCurrentChecked(), 3);

    // Escape closes it too, and so unchecks the arrow, without a choice.
    QVERIFY(f.Open());
    QTest::keyClick(f.popup, Qt::Key_Escape);
    QVERIFY(!f.popup->isVisible());
    QVERIFY(!f.ArrowChecked());
    // Still the one from the click before: Escape added no choice.
    QCOMPARE(f.select_complete->count(), 1);
}

void TestCombos::entryIdMinusOneIsReported_data()
{
    AddKinds();
}

// A popup that used -1 inside to mean "nothing chosen" would drop this choice. The field starts on
// entry 4 so that picking -1 is a real change, and -1 is first in the list.
void TestCombos::entryIdMinusOneIsReported()
{
    QFETCH(Kind, kind);
    Fixture f(kind, {-1, 4}, 4);
    QVERIFY(f.Exposed());
    f.update->clear();

    QVERIFY(f.Open());
    ClickAsUser(Choices(f.popup).first());

    QCOMPARE(f.select_complete->count(), 1);
    QCOMPARE(f.select_complete->at(0).at(0).toInt(), -1);
    QCOMPARE(f.update->count(), 1);
    QCOMPARE(f.update->at(0).at(0).toInt(), -1);
    QCOMPARE(f.Text(), QStringLiteral("text -1"));
}

// Offsets of the popup's outer corner, shadow included, from the field's top-left. At y 26 the
// body starts at 26 + 10 = 36, 4 px below a field 32 high. At y 31 the outer edge lies on the
// field's last row and the body starts at 41. At x -2 the body covers 8 to 198, one pixel short of
// the field's right end at 199.
void TestCombos::placement_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QPoint>("top_left");
    QTest::newRow("single line: 4 px below") << Kind::SingleLine << QPoint(-2, 26);
    QTest::newRow("two lines: on the bottom row") << Kind::DoubleLine << QPoint(-2, 31);
}

void TestCombos::placement()
{
    QFETCH(Kind, kind);
    QFETCH(QPoint, top_left);
    Fixture f(kind, {1, 3}, 1);
    QVERIFY(f.Exposed());
    // The offsets hold only for this size, so a field that grew to some minimum of its own is
    // caught here rather than as a wrong position.
    QCOMPARE(f.field->size(), kFieldSize);

    QVERIFY(f.Open());

    QCOMPARE(f.popup->GetShadowWidth(), 10);
    QCOMPARE(f.popup->width(), 211);
    QCOMPARE(f.popup->pos(), f.field->mapToGlobal(top_left));
}

// "above" and "from_left" say on which side the list is expected. A field 60 px wide at the left
// edge would put the start of a right-aligned body of 191 px 132 px off the screen, so the list
// has to line up on the left there. At the top right both usual sides have room.
void TestCombos::placementNearTheScreenEdges_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("from_left");
    for (Kind kind : {Kind::SingleLine, Kind::DoubleLine}) {
        const char* name = kind == Kind::SingleLine ? "single line" : "two lines";
        QTest::addRow("%s: at the bottom, above", name) << kind << 200 << "bottom" << true << false;
        QTest::addRow("%s: narrow at the left edge, from its left", name)
            << kind << 60 << "left" << false << true;
        QTest::addRow("%s: narrow in the bottom-left corner", name)
            << kind << 60 << "bottom left" << true << true;
        QTest::addRow("%s: at the top-right corner, as ever", name)
            << kind << 200 << "top right" << false << false;
    }
}

void TestCombos::placementNearTheScreenEdges()
{
    QFETCH(Kind, kind);
    QFETCH(int, width);
    QFETCH(QString, where);
    QFETCH(bool, above);
    QFETCH(bool, from_left);
    Fixture f(kind, {1, 2, 3}, 1);
    f.field->resize(width, kFieldSize.height());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The field is 32 high, so 9 rows of pixels stay free below it, too few for three entries.
    const int bottom_y = available.bottom() - 40;
    const int right_x = available.right() - width;
    // The place along an edge that a row does not name: "left" keeps the y from here and "bottom"
    // the x, so only one direction is short of room.
    QPoint corner(available.left() + 300, available.top() + 100);
    if (where == QLatin1String("bottom")) corner.setY(bottom_y);
    if (where == QLatin1String("left")) corner.setX(available.left());
    if (where == QLatin1String("bottom left")) corner = QPoint(available.left(), bottom_y);
    if (where == QLatin1String("top right")) corner = QPoint(right_x, available.top());
    f.PutFieldAt(corner);
    QVERIFY(f.Exposed());
    // Repeated once the window is mapped, because its final place may differ from the one asked
    // for before. The check after it makes sure the field really is in the corner before the list
    // is judged.
    f.PutFieldAt(corner);
    QCOMPARE(f.FieldRect().topLeft(), corner);

    QVERIFY(f.Open());

    const QRect field = f.FieldRect();
    const QRect body = f.Body();
    // Only the body has to fit on the screen; the shadow around it may reach past the edge.
    QVERIFY2(available.contains(body),
             qPrintable(QStringLiteral("body at (%1, %2)").arg(body.x()).arg(body.y())));
    QVERIFY(!body.intersects(field));
    // With the field's top at 700, the single-line body ends at 695 and leaves rows 696 to 699
    // free, the same 4 px as below. The two-line popup ends with its shadow on row 700, so its
    // body ends at 690.
    if (above) {
        // Mirrored: as far above the field as it would lie below it.
        if (kind == Kind::SingleLine)
            QCOMPARE(body.bottom(), field.top() - 4 - 1);
        else
            QCOMPARE(f.popup->geometry().bottom(), field.top());
    } else {
        QVERIFY(body.top() > field.bottom());
    }
    if (from_left)
        QCOMPARE(body.left(), field.left());
    else
        QCOMPARE(body.right(), field.right() - 1);  // as the field's rect().right() places it
}

void TestCombos::arrowsBrowseAndKeysChoose_data()
{
    QTest::addColumn<Kind>("kind");
    // Keys go through the table as int and are turned back into Qt::Key in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chosen");  // -1: nothing
    for (Kind kind : {Kind::SingleLine, Kind::DoubleLine}) {
        const char* name = kind == Kind::SingleLine ? "single line" : "two lines";
        QTest::addRow("%s: Return", name) << kind << int(Qt::Key_Return) << 4;
        QTest::addRow("%s: Enter", name) << kind << int(Qt::Key_Enter) << 4;
        QTest::addRow("%s: Space", name) << kind << int(Qt::Key_Space) << 4;
        QTest::addRow("%s: Escape", name) << kind << int(Qt::Key_Escape) << -1;
    }
}

void TestCombos::arrowsBrowseAndKeysChoose()
{
    QFETCH(Kind, kind);
    QFETCH(int, key);
    QFETCH(int, chosen);
    Fixture f(kind, {1, 2, 3, 4}, 2);
    QVERIFY(f.Exposed());
    f.update->clear();
    QVERIFY(f.Open());
    const QList<QAbstractButton*> choices = Choices(f.popup);
    // The focus starts on the checked entry, id 2 at index 1, and may arrive a little after the
    // list is shown.
    QTRY_COMPARE(f.PopupFocus(), choices[1]);

    // Browsing, past the last entry too, chooses nothing; Up goes back.
    for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) f.Key(arrow);
    // The focus went from index 1 to 2, to 3, stayed at 3, back to 2 and on to 3. A list that
    // wrapped round at its end would have finished elsewhere.
    QCOMPARE(f.PopupFocus(), choices[3]);
    QVERIFY(f.popup->isVisible());
    QCOMPARE(f.select_complete->count(), 0);
    QCOMPARE(f.update->count(), 0);
    // Focus and check mark are separate: browsing moves the first and leaves the second on the
    // entry last chosen.
    QCOMPARE(CheckedIndex(f.popup), 1);
    QCOMPARE(f.Text(), QStringLiteral("text 2"));

    f.Key(Qt::Key(key));

    QVERIFY(!f.popup->isVisible());
    QVERIFY(!f.ArrowChecked());
    if (chosen < 0) {
        QCOMPARE(f.select_complete->count(), 0);
        QCOMPARE(f.update->count(), 0);
        QCOMPARE(f.Text(), QStringLiteral("text 2"));
        QCOMPARE(CheckedIndex(f.popup), 1);
    } else {
        QCOMPARE(f.select_complete->count(), 1);
        QCOMPARE(f.select_complete->at(0).at(0).toInt(), chosen);
        QCOMPARE(f.update->count(), 1);
        QCOMPARE(f.update->at(0).at(0).toInt(), chosen);
        QCOMPARE(f.Text(), QStringLiteral("text %1").arg(chosen));
    }
    // The field keeps its focus state, and the keyboard is back on it.
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("true"));
    // Retried, since the focus comes back only as the window system handles the popup's closing.
    QTRY_COMPARE(QApplication::focusWidget(), f.field->GetLineEdit());
}

void TestCombos::listTallerThanTheScreenFollowsTheFocus_data()
{
    AddKinds();
}

// A list taller than the screen is cut to it; it opens on the checked entry, and the
// keys bring every entry they move the focus to into view.
void TestCombos::listTallerThanTheScreenFollowsTheFocus()
{
    QFETCH(Kind, kind);
    // At 32 px each, sixty single-line entries need 1920 px, and two-line ones 2880. The test
    // relies on a screen lower than that.
    constexpr int kEntries = 60;
    constexpr int kChecked = 50;
    QList<int> ids;
    // Ids run from 1, so entry 50 is at index 49.
    for (int id = 1; id <= kEntries; ++id) ids.append(id);
    Fixture f(kind, ids, kChecked);
    QVERIFY(f.Exposed());
    QVERIFY(f.Open());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(available.contains(f.Body()));
    const QList<QAbstractButton*> choices = Choices(f.popup);
    QCOMPARE(choices.size(), kEntries);
    // All of it within the list's visible part.
    const auto seen = [&f](const QAbstractButton* button) {
        const QWidget* box = button->parentWidget();
        const QRect visible(box->mapToGlobal(QPoint(0, 0)), box->size());
        // isVisible() stays true for a button that is scrolled out or clipped, so its rectangle is
        // also compared with the part of the list box that lies inside the popup's body. A button
        // that is only partly in view does not count.
        return button->isVisible() &&
               (visible & f.Body()).contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
    };

    QTRY_COMPARE(f.PopupFocus(), choices[kChecked - 1]);
    QVERIFY(seen(choices[kChecked - 1]));
    // Ten presses, from index 49 to 59.
    for (int i = kChecked; i < kEntries; ++i) f.Key(Qt::Key_Down);
    QCOMPARE(f.PopupFocus(), choices.last());
    QVERIFY(seen(choices.last()));
    // Fifty-nine presses, from the last entry to the first.
    for (int i = 1; i < kEntries; ++i) f.Key(Qt::Key_Up);
    QCOMPARE(f.PopupFocus(), choices.first());
    QVERIFY(seen(choices.first()));
    // Shows that the list really is cut and that `seen` can say no; if all entries fitted, the
    // checks above would prove nothing.
    QVERIFY(!seen(choices.last()));
}

void TestCombos::closesWithItsOwner_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("how");
    for (Kind kind : {Kind::SingleLine, Kind::DoubleLine}) {
        const char* name = kind == Kind::SingleLine ? "single line" : "two lines";
        for (const char* how : {"field disabled", "page disabled", "field hidden", "page hidden"})
            QTest::addRow("%s: %s", name, how) << kind << QString::fromLatin1(how);
    }
}

// Four ways for a field to become unusable while its list is open. When the page is the target the
// field itself gets no direct call, so it has to notice a change in its parent.
void TestCombos::closesWithItsOwner()
{
    QFETCH(Kind, kind);
    QFETCH(QString, how);
    Fixture f(kind, {1, 3}, 1);
    // The field on a page of the window, as hosts lay them out.
    auto* page = new QWidget(&f.window);
    // Covers the window from its corner, so the field keeps the same place as in the other tests.
    // Changing a widget's parent hides it, and a child added to a shown window starts hidden, so
    // both are shown again below.
    page->setGeometry(QRect(QPoint(0, 0), kWindowGeometry.size()));
    f.field->setParent(page);
    f.field->setGeometry(QRect(kFieldPos, kFieldSize));
    f.field->show();
    page->show();
    QVERIFY(f.Exposed());
    QVERIFY(f.Open());
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("true"));
    QSignalSpy focus_out(f.field.data(), &LineEdit::LineEditFocusOut);
    // The first word of the row picks the widget and the last one what happens to it.
    QWidget* target = how.startsWith(QLatin1String("page")) ? page : f.field.data();

    if (how.endsWith(QLatin1String("disabled")))
        target->setEnabled(false);
    else
        target->hide();

    QTRY_VERIFY(!f.popup->isVisible());
    QVERIFY(!f.ArrowChecked());
    QCOMPARE(f.select_complete->count(), 0);
    // Unlike after Escape, where the field keeps its focus state, a field that can no longer be
    // used loses it, and reports that exactly once.
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("false"));
    QCOMPARE(focus_out.count(), 1);

    // Usable again, it opens again.
    target->setEnabled(true);
    // Both calls are made for all four rows; the one that does not apply changes nothing.
    target->show();
    QVERIFY(f.Open());
    QVERIFY(f.ArrowChecked());
}

void TestCombos::pressOnAnotherFieldEndsTheFocusState_data()
{
    AddKinds();
}

void TestCombos::pressOnAnotherFieldEndsTheFocusState()
{
    QFETCH(Kind, kind);
    Fixture f(kind, {1, 3}, 1);
    // It starts at x 310, while the field ends at 299 and the list's body at 298, so the click
    // lands on this field and not on the list.
    auto* other = new LineEdit(&f.window);
    // Beside the field, clear of the list below it.
    other->setGeometry(QRect(kFieldPos + QPoint(kFieldSize.width() + 10, 0), QSize(80, kFieldSize.height())));
    other->show();
    QVERIFY(f.Exposed());
    QVERIFY(f.Open());
    QSignalSpy focus_out(f.field.data(), &LineEdit::LineEditFocusOut);

    ClickAsUser(other);

    QVERIFY(!f.popup->isVisible());
    QVERIFY(!f.ArrowChecked());
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("false"));
    // One press both closes the list and ends the focus state. Two reports would mean that the
    // closing and the press each ended it.
    QCOMPARE(focus_out.count(), 1);
}

void TestCombos::deletingTheFieldWhenItsListCloses_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("how");
    for (Kind kind : {Kind::SingleLine, Kind::DoubleLine}) {
        const char* name = kind == Kind::SingleLine ? "single line" : "two lines";
        for (const char* how : {"press elsewhere", "disabled", "hidden"})
            QTest::addRow("%s: %s", name, how) << kind << QString::fromLatin1(how);
    }
}

// The slot deletes the field while the field is still sending its own signal, in the middle of
// closing. After that signal neither field nor popup may touch its own members, whichever of the
// three ways started the closing.
void TestCombos::deletingTheFieldWhenItsListCloses()
{
    QFETCH(Kind, kind);
    QFETCH(QString, how);
    Fixture f(kind, {1, 3}, 1);
    QVERIFY(f.Exposed());
    QVERIFY(f.Open());
    // The focus state goes off with the list; the slot deletes the field, and the list with it.
    connect(f.field.data(), &LineEdit::LineEditFocusOut, f.field.data(), [&f] { delete f.field.data(); });

    // The point (10, 10) is bare window: the field starts at (100, 40).
    if (how == QLatin1String("press elsewhere"))
        ClickOn(&f.window, QPoint(10, 10));
    else if (how == QLatin1String("disabled"))
        f.field->setEnabled(false);
    else
        f.field->hide();

    // The QPointers turn null when the objects die. The popup needs no delete of its own, as it is
    // a child of the field.
    QTRY_VERIFY(!f.field);
    QVERIFY(!f.popup);
}

void TestCombos::pressOnTheFieldWhileOpenOnlyCloses_data()
{
    AddKinds();
}

// One press could have two effects here: the popup closes on a press outside it, and the field
// opens its list on a press. The test holds that the same press does not open the list again, and
// the events processed after the click give a late reopening the chance to show.
void TestCombos::pressOnTheFieldWhileOpenOnlyCloses()
{
    QFETCH(Kind, kind);
    Fixture f(kind, {1, 3}, 1);
    QVERIFY(f.Exposed());
    QVERIFY(f.Open());

    ClickAsUser(f.field);
    QCoreApplication::processEvents();

    QVERIFY(!f.popup->isVisible());
    QVERIFY(!f.ArrowChecked());
    QCOMPARE(f.select_complete->count(), 0);
    // The press was on the field: its focus state stays on.
    QCOMPARE(f.field->property("uFocus").toString(), QStringLiteral("true"));

    // The next press opens it again.
    QVERIFY(f.Open());
    QVERIFY(f.ArrowChecked());
}

void TestCombos::deletingTheFieldFromItsUpdateSignal_data()
{
    AddKinds();
}

void TestCombos::deletingTheFieldFromItsUpdateSignal()
{
    QFETCH(Kind, kind);
    Fixture f(kind, {1, 3}, 1);
    QVERIFY(f.Exposed());
    QVERIFY(f.Open());
    // Deleted at once, from inside the signal; the popup goes with the field.
    LineEdit* field = f.field;
    // Holds the plain pointer, since it runs inside the signal where the field is still alive.
    // With the field as context, the connection goes with it.
    auto kill = [field] { delete field; };
    if (kind == Kind::SingleLine)
        connect(static_cast<ComboLineEdit*>(field), &ComboLineEdit::UpdateComboLineEdit, field, kill);
    else
        connect(static_cast<DoubleLineItemComboLineEdit*>(field),
                &DoubleLineItemComboLineEdit::UpdateComboLineEdit, field, kill);

    ClickAsUser(Choices(f.popup)[1]);

    QVERIFY(!f.field);
    QVERIFY(!f.popup);
    // The fixture connected its spy before `kill` was connected, and slots run in that order, so
    // the signal is counted before the field goes. The spy itself can be read after its sender is
    // gone.
    QCOMPARE(f.update->count(), 1);
}

// Uses a popup on its own, without a field, because the deletion has to come from the popup's
// first signal after a click, before any field could react.
void TestCombos::deletingThePopupFromSelectComplete()
{
    QWidget window;
    window.setGeometry(kWindowGeometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // It has no parent, so nothing else deletes it: the slot connected below does.
    QPointer<ComboLineEditPopup> popup = new ComboLineEditPopup;
    ComboLineEditPopup::ComboLineEditParam param;
    param.items = {{1, QStringLiteral("one")}, {2, QStringLiteral("two")}};
    popup->InitContentParam(param);
    QSignalSpy cancel(popup.data(), &ComboLineEditPopup::CancelSelect);
    connect(popup.data(), &ComboLineEditPopup::SelectComplete, popup.data(), [&popup] { delete popup; });
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup.data()));

    ClickAsUser(Choices(popup)[0]);

    QVERIFY(!popup);
    // In an ordinary choice CancelSelect follows SelectComplete, as choosing() shows. Here the
    // popup is gone by then, so it must stop after the first signal instead of sending the second.
    QCOMPARE(cancel.count(), 0);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestCombos)
#include "tst_combos.moc"
