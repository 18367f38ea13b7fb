// Every owner of a list, picker or menu, driven as a user drives it: opened by a click,
// browsed with the arrows, then closed by Escape (nothing chosen, the reported choice
// still the shown one, the owner's states off, the focus back on the opener) or chosen
// with Return (as a click on the browsed row). And, as a host does, the owner disabled
// or its page hidden while its popup shows: the popup closes as without a choice and the
// owner's states read what the widget is.
#include "popup_sweep.h"

#include <orvane/orvane.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace orvane;
using namespace popup_sweep;

// Selects which Make function Scene runs and travels through the test tables as a column value. It
// stands outside the anonymous namespace because Q_DECLARE_METATYPE has to be used at global
// scope.
enum class Owner { Combo, DoubleLineCombo, Select, UxSelector, DateEdit };
Q_DECLARE_METATYPE(Owner)

namespace {

const QRect kHostGeometry(100, 100, 500, 400);
// Relative to the page, while kOtherGeometry is relative to the window. The owner ends at y = 72
// of its page and the other field starts at y = 340 of the window, so a click on one does not land
// on the other.
const QRect kOwnerGeometry(40, 40, 200, 32);
const QRect kOtherGeometry(40, 340, 200, 32);
// Long enough for any popup here to open or close, short enough that a row that fails
// does not hold the run up.
constexpr int kWaitMs = 1000;
// The position in this list fixes the id: the text at index i has id i + 1 in every owner, and
// IdOfText turns it back.
const QStringList kTexts = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
// The choice each owner starts with: the first, so that Down reaches another row
// wherever the keyboard starts in the list.
constexpr int kFirstId = 1;
// Mid-month, so that a step of a day or a week either way (10 to 24 May) stays in the month and
// changes the day number, which is what the date rows compare.
const QDate kFirstDate(2024, 5, 17);

// The choice buttons of a combo popup, in list order.
QList<QAbstractButton*> Choices(QWidget* popup)
{
    // Direct children only, so that a button nested inside a choice is not counted and does not
    // shift the positions after it. Without the box the list is empty, and a position looked up in
    // it comes out as 0.
    auto* box = popup->findChild<QFrame*>(QStringLiteral("content_box_"));
    return box ? box->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)
               : QList<QAbstractButton*>();
}

int IdOfText(const QString& text)
{
    // "two" is at index 1 and gives 2. A text that is not in the list has index -1 and gives 0,
    // which is no owner's id, so a wrong text fails a comparison instead of passing for a choice.
    return kTexts.indexOf(text) + 1;
}

// Where a key goes: the focused widget, else the active popup or window.
QWidget* KeyTarget(QWidget* popup)
{
    // Worked out anew for each key, because the focus can move from row to row, or leave the
    // popup, between two presses.
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (QWidget* active = QApplication::activePopupWidget()) return active;
    return popup;
}

// A host window whose page holds one owner, with what the rows read of it. Choices are
// ids (1 to 3), the date field's the day of the month.
struct Scene {
    // The Make functions store lambdas that capture this, so a Scene has to stay where it was
    // built; the tests keep it as a local variable. The owner gets its content and geometry before
    // the window is shown.
    explicit Scene(Owner kind)
    {
        window->setGeometry(kHostGeometry);
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(page);
        // Something else to hold the focus, as in any form.
        other->setParent(window.get());
        // Outside the layout and not a child of the page, so it keeps this geometry and stays
        // visible when a test hides the page.
        other->setGeometry(kOtherGeometry);
        switch (kind) {
            case Owner::Combo:
                MakeCombo();
                break;
            case Owner::DoubleLineCombo:
                MakeDoubleLineCombo();
                break;
            case Owner::Select:
                MakeSelect();
                break;
            case Owner::UxSelector:
                MakeUxSelector();
                break;
            case Owner::DateEdit:
                MakeDateEdit();
                break;
        }
        owner->setGeometry(kOwnerGeometry);
        window->show();
    }

    void MakeCombo()
    {
        // The last id signalled stands in for the reported choice. The spy is made only after
        // InitComboLineEdit, so a signal sent during the set-up would not be counted as a choice
        // of the user.
        auto* combo = new ComboLineEdit(page);
        QObject::connect(combo, &ComboLineEdit::UpdateComboLineEdit, combo,
                         [this](int id) { reported = id; });
        ComboLineEditPopup::ComboLineEditParam param;
        param.checked_id = kFirstId;
        for (int i = 0; i < kTexts.size(); ++i) param.items.insert(i + 1, kTexts[i]);
        combo->InitComboLineEdit(param);
        chosen = std::make_unique<QSignalSpy>(combo, &ComboLineEdit::UpdateComboLineEdit);
        AsCombo(combo, combo->findChild<ComboLineEditPopup*>());
    }
    void MakeDoubleLineCombo()
    {
        // The same steps as MakeCombo, with a second line of text per item. The field must show
        // the first text alone: with "below" added to it, IdOfText would give 0.
        auto* combo = new DoubleLineItemComboLineEdit(page);
        QObject::connect(combo, &DoubleLineItemComboLineEdit::UpdateComboLineEdit, combo,
                         [this](int id) { reported = id; });
        DoubleLineItemComboPopup::DoubleLineItemParam param;
        param.checked_id = kFirstId;
        for (int i = 0; i < kTexts.size(); ++i)
            param.items.insert(i + 1, {kTexts[i], QStringLiteral("below")});
        combo->InitComboLineEdit(param);
        chosen = std::make_unique<QSignalSpy>(combo, &DoubleLineItemComboLineEdit::UpdateComboLineEdit);
        AsCombo(combo, combo->findChild<DoubleLineItemComboPopup*>());
    }
    // What both combos share. The browsed row is the choice button that has the focus: the second
    // button is at index 1 and gives 2, while a focus anywhere else gives index -1 and so 0. This
    // works because the buttons stand in the order of the ids.
    void AsCombo(LineEdit* field, Popup* list)
    {
        owner = field;
        popup = list;
        shown = [field] { return IdOfText(field->GetLineEdit()->text()); };
        report = [this] { return reported; };
        browsed = [list] {
            return Choices(list).indexOf(qobject_cast<QAbstractButton*>(QApplication::focusWidget())) + 1;
        };
        open_state = [field] { return field->GetRightButton1()->isChecked(); };
    }
    void MakeSelect()
    {
        auto* select = new Select(page);
        select->SetItemList({{1, kTexts[0]}, {2, kTexts[1]}, {3, kTexts[2]}});
        // Selected before the spy exists, so the starting choice does not count as one made by the
        // user.
        select->SetItemSelected(kFirstId);
        chosen = std::make_unique<QSignalSpy>(select, &Select::SignalItemSelected);
        owner = select;
        popup = select->GetPopup();
        QAbstractItemView* view = select->GetPopup()->GetView();
        // The text on the button and the stored selection are read separately, so a label that
        // runs ahead of the selection, or lags behind it, is noticed.
        shown = [select] {
            return IdOfText(select->findChild<Label*>(QStringLiteral("text_label_"))->Text());
        };
        report = [select] { return select->GetSelectedItemEnum(); };
        // The view's current row, which the arrows move, as opposed to the selected item that
        // report reads. With no current row the index is invalid, its data is empty and the result
        // is 0.
        browsed = [view] { return view->currentIndex().data(kItemEnumRole).toInt(); };
        open_state = [select] { return select->isChecked(); };
    }
    void MakeUxSelector()
    {
        auto* selector = new UxSelectorButton(page);
        selector->SetItemList({{1, kTexts[0]}, {2, kTexts[1]}, {3, kTexts[2]}});
        selector->SetItemSelected(kFirstId);
        chosen = std::make_unique<QSignalSpy>(selector, &UxSelectorButton::SignalItemSelected);
        owner = selector;
        popup = selector->GetListViewPopup();
        QAbstractItemView* view = selector->GetListViewPopup()->GetView();
        shown = [selector] { return IdOfText(selector->GetText()); };
        // The selection and the browsed row are read through the same role, so the two ids can be
        // compared directly.
        report = [selector] { return selector->GetSelectedItemData(UxSelectorButton::kItemIdRole).toInt(); };
        browsed = [view] { return view->currentIndex().data(UxSelectorButton::kItemIdRole).toInt(); };
        open_state = [selector] { return selector->isChecked(); };
    }
    void MakeDateEdit()
    {
        // Leaves popup null, since the picker does not exist yet; Open looks it up after the
        // click. The limits lie a year to either side of the starting date, out of reach of a few
        // arrow presses.
        auto* field = new DateEditWidget(page);
        field->SetMinDate(kFirstDate.addYears(-1));
        field->SetMaxDate(kFirstDate.addYears(1));
        field->SetDate(kFirstDate);
        chosen = std::make_unique<QSignalSpy>(field, &DateEditWidget::sgnDateChanged);
        owner = field;
        shown = [field] {
            // "2024/05/17" gives 17. Text that does not fit the format gives an invalid date,
            // whose day is 0.
            return QDate::fromString(field->GetLineEdit()->text(), QStringLiteral("yyyy/MM/dd")).day();
        };
        report = [field] { return field->GetDate().day(); };
        browsed = [field] {
            auto* calendar = field->findChild<CalendarWidget*>();
            return calendar ? calendar->selectedDate().day() : 0;
        };
        open_state = [field] {
            // Looked up at each call, because the picker appears only with the first opening;
            // until then the field counts as closed.
            auto* picker = field->findChild<DatePicker*>();
            return picker && picker->isVisible();
        };
    }

    // Brings the scene to the state the tests start from: window exposed, focus first on the other
    // field, then a click on the owner, then its popup on screen. Returns false as soon as one of
    // these does not come about, so a test must verify the result before it uses popup.
    [[nodiscard]] bool Open()
    {
        if (!QTest::qWaitForWindowExposed(window.get())) return false;
        other->setFocus();
        // Taken after the focus was moved and before the click, which may move it again.
        focus_before = QApplication::focusWidget();
        Click(owner);
        // The date field makes its picker at the first opening.
        if (!popup && QTest::qWaitFor([this] { return owner->findChild<DatePicker*>() != nullptr; }, kWaitMs))
            popup = owner->findChild<DatePicker*>();
        // The null check comes first, so the lambda is not run on a popup that was never found.
        return popup && QTest::qWaitFor([this] { return popup->isVisible(); }, kWaitMs) &&
               QTest::qWaitForWindowExposed(popup.data());
    }
    void Press(Qt::Key key) { QTest::keyClick(KeyTarget(popup), key); }
    // Whether the focus is back on the owner (or inside it); the date field takes no
    // focus by click, so there it stays where it was before the opening.
    bool FocusOnOwner() const
    {
        QWidget* focus = QApplication::focusWidget();
        if (!owner_takes_focus) return focus == focus_before;
        // A child counts too, such as the line edit inside a combo. isAncestorOf stops at window
        // borders, so a focus left inside the popup, a window of its own, does not count even
        // where the popup is a child of the owner.
        return focus && (focus == owner || owner->isAncestorOf(focus));
    }

    // Owns the page, the owner and the other field through Qt's parent links. It is declared
    // before page, whose initialiser uses it, and is destroyed after the spy and the functions
    // below, which refer to its widgets.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget* page = new QWidget(window.get());
    QLineEdit* other = new QLineEdit;
    QPointer<QWidget> owner;
    QPointer<QWidget> popup;
    QPointer<QWidget> focus_before;
    bool owner_takes_focus = true;
    // Starts at the first id, because the set-up need not send a signal and the report must still
    // match the checked item before any choice.
    int reported = kFirstId;
    std::unique_ptr<QSignalSpy> chosen;
    // Set by the Make function of the kind. They give the tests one way to read every owner: the
    // choice on display, the choice reported, the row under the keyboard and whether the owner
    // looks open.
    std::function<int()> shown;
    std::function<int()> report;
    std::function<int()> browsed;
    std::function<bool()> open_state;
};

void AddOwnerRows()
{
    QTest::addColumn<Owner>("kind");
    QTest::newRow("ComboLineEdit") << Owner::Combo;
    QTest::newRow("DoubleLineItemComboLineEdit") << Owner::DoubleLineCombo;
    QTest::newRow("Select") << Owner::Select;
    QTest::newRow("UxSelectorButton") << Owner::UxSelector;
    QTest::newRow("DateEditWidget") << Owner::DateEdit;
}

}  // namespace

// QtTest pairs each test with the slot of the same name ending in _data and calls the test once
// per row. Each call builds its own window, so no row sees what another left behind.
class TestPopupKeyboard : public QObject {
    Q_OBJECT
private slots:
    void escapeAfterBrowsingChoosesNothing_data() { AddOwnerRows(); }
    void escapeAfterBrowsingChoosesNothing();
    void returnChoosesTheBrowsedRow_data();
    void returnChoosesTheBrowsedRow();
    void escapeClosesAMenu_data();
    void escapeClosesAMenu();

    void ownerDisabledOrHiddenClosesItsPopup_data();
    void ownerDisabledOrHiddenClosesItsPopup();
    void checkingANeverShownSelectorOpensNothing_data();
    void checkingANeverShownSelectorOpensNothing();
};

void TestPopupKeyboard::escapeAfterBrowsingChoosesNothing()
{
    QFETCH(Owner, kind);
    Scene scene(kind);
    QVERIFY(scene.Open());
    const int before = scene.report();
    // The two readings must agree at the start; otherwise finding them unchanged after Escape
    // would prove little.
    QCOMPARE(before, scene.shown());

    // Two steps, so the browsed row is not the starting one: from row 1 they lead to row 3, and
    // from no row at all to row 2. A choice made by mere browsing would then show in the checks
    // below.
    scene.Press(Qt::Key_Down);
    scene.Press(Qt::Key_Down);
    scene.Press(Qt::Key_Escape);

    QTRY_VERIFY_WITH_TIMEOUT(!scene.popup->isVisible(), kWaitMs);
    // Lets queued signals arrive before the count, so that a late choice is not missed.
    QCoreApplication::processEvents();
    QCOMPARE(scene.chosen->count(), 0);
    QCOMPARE(scene.shown(), before);
    QCOMPARE(scene.report(), before);
    QVERIFY(!scene.open_state());
    // Applies to the next check only, so it must stay directly before it. If that check passes for
    // the date field, QtTest reports an unexpected pass as a failure, and this expectation has to
    // go.
    if (kind == Owner::DateEdit)
        QEXPECT_FAIL("", "the picker's closing clears the focus of the field's edit and leaves it nowhere",
                     Abort);
    QVERIFY2(scene.FocusOnOwner(),
             qPrintable(QStringLiteral("focus on %1")
                            .arg(QApplication::focusWidget()
                                     ? QApplication::focusWidget()->metaObject()->className()
                                     : "nothing")));
}

// Four owners without the date field: the test compares the signal's first argument, read as an
// int, with the item ids.
void TestPopupKeyboard::returnChoosesTheBrowsedRow_data()
{
    QTest::addColumn<Owner>("kind");
    QTest::newRow("ComboLineEdit") << Owner::Combo;
    QTest::newRow("DoubleLineItemComboLineEdit") << Owner::DoubleLineCombo;
    QTest::newRow("Select") << Owner::Select;
    QTest::newRow("UxSelectorButton") << Owner::UxSelector;
}

void TestPopupKeyboard::returnChoosesTheBrowsedRow()
{
    QFETCH(Owner, kind);
    Scene scene(kind);
    QVERIFY(scene.Open());
    const int before = scene.report();

    scene.Press(Qt::Key_Down);
    // Read before Return, because closing the popup moves the focus, from which the combos work
    // out their browsed row.
    const int browsed = scene.browsed();
    // 0 would mean that no row is current, and an unchanged id that the arrow did not move. In
    // either case Return could not show that the browsed row is what gets chosen.
    QVERIFY2(browsed != before && browsed > 0, qPrintable(QStringLiteral("browsed to %1").arg(browsed)));
    // Browsing alone chooses nothing.
    QCOMPARE(scene.report(), before);
    scene.Press(Qt::Key_Return);

    QTRY_VERIFY_WITH_TIMEOUT(!scene.popup->isVisible(), kWaitMs);
    // Waits, since the signal may come after the popup has gone. Exactly one is required, and a
    // failure here leaves the function, so last() below is not called on an empty spy.
    QTRY_COMPARE_WITH_TIMEOUT(scene.chosen->count(), 1, kWaitMs);
    // The signal, the stored choice and the text on display must all name the browsed row; with
    // "two" browsed, each of them reads 2.
    QCOMPARE(scene.chosen->last().first().toInt(), browsed);
    QCOMPARE(scene.report(), browsed);
    QCOMPARE(scene.shown(), browsed);
    QVERIFY(!scene.open_state());
}

void TestPopupKeyboard::escapeClosesAMenu_data()
{
    QTest::addColumn<bool>("themed");
    QTest::newRow("Menu of ScrollTabBarWithMenu") << false;
    QTest::newRow("UxMenu") << true;
}

// A menu has no current row to browse: Escape closes it without a click.
void TestPopupKeyboard::escapeClosesAMenu()
{
    QFETCH(bool, themed);
    QWidget window;
    window.setGeometry(kHostGeometry);
    auto* field = new QLineEdit(&window);
    QWidget* menu = nullptr;
    std::unique_ptr<QSignalSpy> clicked;
    std::unique_ptr<UxMenu> ux_menu;
    // Where the focus was as the menu opened: the field a host opens its menu from, or
    // whatever the click on the more-button left it on.
    QPointer<QWidget> opener;
    if (themed) {
        // Made without a parent, so the unique_ptr deletes it, before the spy and the window that
        // were declared earlier.
        ux_menu = std::make_unique<UxMenu>();
        for (int id = 1; id <= 3; ++id) {
            auto* row = new UxMenuItem;
            row->SetId(id);
            row->SetText(kTexts[id - 1]);
            ux_menu->AddItem(row);
        }
        clicked = std::make_unique<QSignalSpy>(ux_menu.get(), &UxMenu::SignalItemClicked);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        // Read back rather than taken to be the field, so the final check compares with the widget
        // that really had the focus.
        opener = QApplication::focusWidget();
        ux_menu->Show(window.mapToGlobal(window.rect().center()));
        menu = ux_menu.get();
    } else {
        auto* strip = new ScrollTabBarWithMenu(&window);
        // Twelve tabs in a strip 300 wide leave 25 pixels each, too few for their texts, so the
        // strip has to offer its more-button.
        for (int i = 0; i < 12; ++i) strip->AddTab(QStringLiteral("Tab %1").arg(i));
        strip->setGeometry(0, 100, 300, 32);
        clicked = std::make_unique<QSignalSpy>(strip, &ScrollTabBarWithMenu::SignalTabClicked);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Called once the window is exposed and the strip has its final width; the wait below
        // covers a button that appears only later.
        strip->UpdateTabLayout();
        field->setFocus();
        auto* more = strip->findChild<QAbstractButton*>(QStringLiteral("btn_"));
        QTRY_VERIFY(more->isVisible());
        Click(more);
        opener = QApplication::focusWidget();
        menu = strip->findChild<Menu*>();
    }
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());

    // The target is looked up again for Escape, as Down may have moved the focus.
    QTest::keyClick(KeyTarget(menu), Qt::Key_Down);
    QTest::keyClick(KeyTarget(menu), Qt::Key_Escape);

    QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), kWaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(clicked->count(), 0);
    QWidget* focus = QApplication::focusWidget();
    if (themed) QEXPECT_FAIL("", "a themed menu keeps the focus it took in its hidden window", Abort);
    // With no focus at all, the message says "nothing" in "no window" instead of reading a null
    // pointer.
    QVERIFY2(focus == opener.data(),
             qPrintable(QStringLiteral("focus on %1 in %2")
                            .arg(focus ? focus->metaObject()->className() : "nothing",
                                 focus ? focus->window()->metaObject()->className() : "no window")));
}

void TestPopupKeyboard::ownerDisabledOrHiddenClosesItsPopup_data()
{
    QTest::addColumn<Owner>("kind");
    QTest::addColumn<bool>("hide_page");
    const QPair<Owner, const char*> owners[] = {
        {Owner::Combo, "ComboLineEdit"},     {Owner::DoubleLineCombo, "DoubleLineItemComboLineEdit"},
        {Owner::Select, "Select"},           {Owner::UxSelector, "UxSelectorButton"},
        {Owner::DateEdit, "DateEditWidget"},
    };
    // Two rows per owner, ten in all, such as "Select disabled" and "Select page hidden".
    for (const auto& owner : owners) {
        QTest::addRow("%s disabled", owner.second) << owner.first << false;
        QTest::addRow("%s page hidden", owner.second) << owner.first << true;
    }
}

void TestPopupKeyboard::ownerDisabledOrHiddenClosesItsPopup()
{
    QFETCH(Owner, kind);
    QFETCH(bool, hide_page);
    Scene scene(kind);
    QVERIFY(scene.Open());
    const int before = scene.report();

    // Hiding the page leaves the owner enabled but out of sight; disabling leaves it in sight. The
    // popup has to close in both cases, without a signal and without a change of choice.
    if (hide_page)
        scene.page->hide();
    else
        scene.owner->setEnabled(false);

    QTRY_VERIFY_WITH_TIMEOUT(!scene.popup->isVisible(), kWaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(scene.chosen->count(), 0);
    QCOMPARE(scene.report(), before);
    QCOMPARE(scene.shown(), before);
    QVERIFY(!scene.open_state());
    // The published states say what the owner is.
    for (const char* name : {"uChecked", "uPressed", "uHover", "uFocus"}) {
        // The states are published as text, hence the comparison with "true". An owner without the
        // property returns an invalid value, and that state is passed over.
        const QVariant value = scene.owner->property(name);
        if (value.isValid()) QVERIFY2(value.toString() != QLatin1String("true"), name);
    }
    const QVariant enabled = scene.owner->property("uEnabled");
    // The expected text follows the owner itself: "false" in the disabled rows and "true" in the
    // hidden ones, where only the page was changed.
    if (enabled.isValid())
        QCOMPARE(enabled.toString(),
                 scene.owner->isEnabled() ? QStringLiteral("true") : QStringLiteral("false"));

    // Shown or enabled again, the owner still shows nothing until the user opens it.
    scene.page->show();
    // Both calls are made in every row; the one that does not undo the row's change has nothing to
    // do.
    scene.owner->setEnabled(true);
    QCoreApplication::processEvents();
    QVERIFY(!scene.popup->isVisible());
}

void TestPopupKeyboard::checkingANeverShownSelectorOpensNothing_data()
{
    QTest::addColumn<bool>("themed");
    QTest::newRow("Select") << false;
    QTest::newRow("UxSelectorButton") << true;
}

// The window is never shown. The checked state marks these selectors as open, so setting it from
// code must not bring up a popup for a button that is not on screen.
void TestPopupKeyboard::checkingANeverShownSelectorOpensNothing()
{
    QFETCH(bool, themed);
    QWidget window;
    QPushButton* button = nullptr;
    QWidget* popup = nullptr;
    if (themed) {
        auto* selector = new UxSelectorButton(&window);
        selector->SetItemList({{1, kTexts[0]}, {2, kTexts[1]}});
        button = selector;
        popup = selector->GetListViewPopup();
    } else {
        auto* select = new Select(&window);
        select->SetItemList({{1, kTexts[0]}, {2, kTexts[1]}});
        button = select;
        popup = select->GetPopup();
    }
    button->setChecked(true);
    QCoreApplication::processEvents();
    QVERIFY(!popup->isVisible());
}

// Creates the QApplication and runs the class. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestPopupKeyboard)
#include "tst_popup_keyboard.moc"
