/*
 * Drives the line edit widgets with clicks and key presses and checks what shows on the outside:
 * spacer widths, margins, dynamic properties, button visibility and signal counts. A new window
 * with one extra push button is made before each test and destroyed after it, so no widget passes
 * from one test to the next. Tests that press put a field in that window, show it and wait until
 * it is active before the first click; tests of plain state build a field without a parent and
 * never show it. Several tests delete a field from a slot in the middle of a press, then click
 * again to prove that the remaining widgets still work.
 */
#include "support/click_as_user.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/input/line_edits/line_edit.h>
#include <orvane/input/line_edits/line_edit_with_button.h>
#include <orvane/input/line_edits/name_line_edit.h>
#include <orvane/input/line_edits/password_line_edit.h>
#include <orvane/input/search/search_block_line_edit.h>
#include <orvane/input/search/search_block_view.h>
#include <orvane/input/search/search_line_edit.h>

#include <QCursor>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTest>

#include <functional>

using namespace orvane;

namespace {

// Left of and above kWindowGeometry, which starts at (100, 100), so the resting cursor is not over
// the test window.
const QPoint kOutsideWindows(5, 5);
const QRect kWindowGeometry(100, 100, 420, 300);
// The rectangles below are in window coordinates and do not overlap: the first field ends at y 51,
// the second starts at 80 and the button at 200. A press aimed at one can't land on another.
const QRect kFieldRect(20, 20, 320, 32);
const QRect kSecondFieldRect(20, 80, 320, 32);
const QRect kOtherRect(20, 200, 100, 30);

// Where the gaps sit in the field's row.
enum GapIndex { kLeftGapIndex = 1, kEditGapIndex = 4, kClearGapIndex = 6, kRightGapIndex = 8 };

// Makes UpdateSpacings callable from a test, so that the gaps can be recomputed on a field that is
// never shown and gets no presses.
class ProbeLineEdit : public LineEdit {
public:
    using LineEdit::LineEdit;
    using LineEdit::UpdateSpacings;
};

// The index must point at a spacer. For a widget item spacerItem() returns null and this line
// would dereference it, so adding or moving an item in the field's row means changing GapIndex
// too.
int Gap(QWidget* field, int index)
{
    return field->layout()->itemAt(index)->spacerItem()->sizeHint().width();
}

// The order is left, edit, clear, right, and the expected lists in the tests rely on it.
QList<int> Gaps(QWidget* field)
{
    return {Gap(field, kLeftGapIndex), Gap(field, kEditGapIndex), Gap(field, kClearGapIndex),
            Gap(field, kRightGapIndex)};
}

using FieldFactory = std::function<LineEdit*(QWidget*)>;

// Turns a name from a data row into a function that creates the field with the given parent, which
// then owns it.
FieldFactory Factory(const QString& kind)
{
    if (kind == "NameLineEdit") return [](QWidget* p) -> LineEdit* { return new NameLineEdit(p); };
    if (kind == "PasswordLineEdit") return [](QWidget* p) -> LineEdit* { return new PasswordLineEdit(p); };
    if (kind == "SearchLineEdit") return [](QWidget* p) -> LineEdit* { return new SearchLineEdit(p); };
    if (kind == "SearchBlockLineEdit")
        return [](QWidget* p) -> LineEdit* { return new SearchBlockLineEdit(p); };
    // Any other name gives the base class, "LineEdit" among them. A misspelt kind in a data row
    // would therefore test the base class without failing here.
    return [](QWidget* p) -> LineEdit* { return new LineEdit(p); };
}

}  // namespace

// QTest runs the private slots as tests, with init before and cleanup after each data row; a slot
// ending in _data supplies the rows for its namesake. The helpers stand under plain private so
// that they are not run as tests.
class LineEditsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshFieldShowsOnlyTheEdit();
    void gapsFollowTheButtons_data();
    void gapsFollowTheButtons();
    void insetsFollowTheEditFont_data();
    void insetsFollowTheEditFont();
    void insetsOutlastTheFramesStyle_data();
    void insetsOutlastTheFramesStyle();
    void clearButtonAndEmptyState_data();
    void clearButtonAndEmptyState();
    void pressElsewhereEndsFocusOnce();
    void tabGivesNoFocusState();
    void disabledOrHiddenFieldIgnoresPresses_data();
    void disabledOrHiddenFieldIgnoresPresses();
    void pressesOnTheFieldEmitClicked();
    void slotMayDeleteAField_data();
    void slotMayDeleteAField();
    void clearButtonMayEndTheField();
    void presetsShowTheirButtons();
    void passwordEyeAndIndicator();
    void lineEditWithButton();
    void lineEditWithButtonMayBeDeletedFromFocusIn();

private:
    void MakeWindow();
    void Click(const QPoint& window_local);
    void ClickOn(QWidget* widget);

    // Owns the button and each field created with it as parent, so tests leave the surviving
    // fields to it.
    QScopedPointer<QWidget> window_;
    // Turns null by itself when the window goes and takes the button along.
    QPointer<QPushButton> other_;
};

void LineEditsTest::init()
{
    // Moved before the window exists, so a cursor left over the field by the previous test does
    // not give the new one a hover state.
    QCursor::setPos(kOutsideWindows);
    MakeWindow();
}

void LineEditsTest::cleanup()
{
    window_.reset();
}

void LineEditsTest::MakeWindow()
{
    window_.reset(new QWidget);
    window_->setGeometry(kWindowGeometry);
    // Created before any field. The default tab order follows creation, which tabGivesNoFocusState
    // depends on.
    other_ = new QPushButton(QStringLiteral("other"), window_.data());
    other_->setGeometry(kOtherRect);
}

void LineEditsTest::Click(const QPoint& window_local)
{
    ::ClickOn(window_.data(), window_local);
}

// Presses the centre of a widget inside window_. The widget must be a descendant of the window, as
// mapTo requires.
void LineEditsTest::ClickOn(QWidget* widget)
{
    // Showing or hiding a button only marks the layout as dirty, and the new geometry comes with a
    // later event. Activating it now keeps a button that has just appeared from being clicked at
    // its old position.
    if (QWidget* parent = widget->parentWidget()) {
        if (parent->layout()) parent->layout()->activate();
    }
    Click(widget->mapTo(window_.data(), widget->rect().center()));
}

// Shows the window with one field of the factory's kind and waits until it is active.
#define SHOW_WITH(field_var, factory)                     \
    LineEdit* field_var = (factory)(window_.data());      \
    field_var->setGeometry(kFieldRect);                   \
    window_->show();                                      \
    QVERIFY(QTest::qWaitForWindowActive(window_.data())); \
    field_var->layout()->activate();

void LineEditsTest::freshFieldShowsOnlyTheEdit()
{
    // Without a parent and never shown, so the values below are those the constructor leaves
    // behind.
    LineEdit field;
    QCOMPARE(field.objectName(), QStringLiteral("LineEdit"));
    QCOMPARE(field.size(), QSize(520, 85));
    QCOMPARE(Gaps(&field), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(field.property("uType").toString(), QStringLiteral("has_border"));
    QCOMPARE(field.property("uEnabled").toString(), QStringLiteral("true"));
    QCOMPARE(field.GetLineEdit()->property("uEnabled").toString(), QStringLiteral("true"));
    QCOMPARE(field.GetRightButton1()->property("uEnabled").toString(), QStringLiteral("true"));
    // An invalid property means it was never set, which differs from the text "false". These four
    // wait for the first event that concerns them.
    for (const char* name : {"uFocus", "uError", "uHover", "uIsEmpty"})
        QVERIFY2(!field.property(name).isValid(), name);
    // isVisibleTo asks whether the child would show if the field did. Plain isVisible would be
    // false for all of them here, because the field itself is not shown.
    for (QWidget* child :
         {static_cast<QWidget*>(field.GetLeftButton1()), static_cast<QWidget*>(field.GetClearButton()),
          static_cast<QWidget*>(field.GetRightButton1()), static_cast<QWidget*>(field.GetRightButton2()),
          static_cast<QWidget*>(field.GetBlockView())})
        QVERIFY2(!child->isVisibleTo(&field), qPrintable(child->objectName()));
    QVERIFY(field.GetLineEdit()->isVisibleTo(&field));

    const QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (QPushButton* button :
         {field.GetLeftButton1(), field.GetClearButton(), field.GetRightButton1(), field.GetRightButton2()})
        QCOMPARE(button->maximumSize(), QSize(16, 16));
    QCOMPARE(field.GetClearButton()->sizePolicy(), fixed);
    QCOMPARE(field.GetRightButton1()->sizePolicy(), fixed);
    QVERIFY(field.GetClearButton()->isFlat());
    QVERIFY(!field.GetRightButton2()->isFlat());
}

// The rows pin these rules: the left gap is 4 with the left button; the edit gap is 8 as soon as
// any button to the right of the edit shows; the clear gap is 8 with the clear button and right
// button 1; the right gap is 8 when both right buttons show.
void LineEditsTest::gapsFollowTheButtons_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("right_1");
    QTest::addColumn<bool>("right_2");
    QTest::addColumn<QList<int>>("gaps");  // left, edit, clear, right

    QTest::newRow("none") << false << false << false << false << QList<int>{0, 0, 0, 0};
    QTest::newRow("left") << true << false << false << false << QList<int>{4, 0, 0, 0};
    QTest::newRow("clear") << false << true << false << false << QList<int>{0, 8, 0, 0};
    QTest::newRow("clear, right 1") << false << true << true << false << QList<int>{0, 8, 8, 0};
    QTest::newRow("right 2") << false << false << false << true << QList<int>{0, 8, 0, 0};
    // Without the clear button its gap stays 0: the edit gap of 8 parts the edit from right button
    // 1, and the right gap of 8 parts the two right buttons.
    QTest::newRow("right 1, right 2") << false << false << true << true << QList<int>{0, 8, 0, 8};
    QTest::newRow("all") << true << true << true << true << QList<int>{4, 8, 8, 8};
}

void LineEditsTest::gapsFollowTheButtons()
{
    QFETCH(bool, left);
    QFETCH(bool, clear);
    QFETCH(bool, right_1);
    QFETCH(bool, right_2);
    QFETCH(QList<int>, gaps);

    ProbeLineEdit field;
    field.GetLeftButton1()->setVisible(left);
    field.GetClearButton()->setVisible(clear);
    field.GetRightButton1()->setVisible(right_1);
    field.GetRightButton2()->setVisible(right_2);
    // Called by hand, since setVisible on a button is not expected to recompute the gaps by
    // itself.
    field.UpdateSpacings();
    QCOMPARE(Gaps(&field), gaps);
}

// With a border, a 14 px font gives side insets of 12 and a 12 px font gives 8; for other sizes
// and for fonts in points the margins stay as set. Without a border the side insets are 0 whatever
// the font.
void LineEditsTest::insetsFollowTheEditFont_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("pixel_size");  // 0: a font in points
    QTest::addColumn<int>("inset");

    // Must equal the left and right margins that insetsFollowTheEditFont sets before it changes
    // the font.
    const int kept = 3;
    QTest::newRow("border, 14 px") << int(LineEdit::HasBorder) << 14 << 12;
    QTest::newRow("border, 12 px") << int(LineEdit::HasBorder) << 12 << 8;
    QTest::newRow("border, 13 px") << int(LineEdit::HasBorder) << 13 << kept;
    QTest::newRow("border, points") << int(LineEdit::HasBorder) << 0 << kept;
    QTest::newRow("no border, 14 px") << int(LineEdit::NoBorder) << 14 << 0;
    QTest::newRow("no border, points") << int(LineEdit::NoBorder) << 0 << 0;
}

void LineEditsTest::insetsFollowTheEditFont()
{
    QFETCH(int, border);
    QFETCH(int, pixel_size);
    QFETCH(int, inset);

    LineEdit field;
    // Top and bottom get values of their own, 5 and 7, to show that only the sides are touched.
    // The row "border, 12 px" turns (3, 5, 3, 7) into (8, 5, 8, 7).
    field.setContentsMargins(3, 5, 3, 7);
    field.SetBorderStyle(LineEdit::BorderStyle(border));
    QFont font = field.GetLineEdit()->font();
    // Zero can serve as the marker for points because a pixel size must be above zero.
    // setPointSize drops the pixel size, and QFont::pixelSize() then returns -1.
    if (pixel_size)
        font.setPixelSize(pixel_size);
    else
        font.setPointSize(11);
    field.GetLineEdit()->setFont(font);

    QCOMPARE(field.contentsMargins(), QMargins(inset, 5, inset, 7));
    QCOMPARE(field.property("uType").toString(),
             border == LineEdit::HasBorder ? QStringLiteral("has_border") : QStringLiteral("no_border"));
}

void LineEditsTest::insetsOutlastTheFramesStyle_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("frame style sheet") << "qss";
    QTest::newRow("frame margins") << "margins";
    QTest::newRow("frame shape") << "shape";
}

// The frame's style, shape or margins set after the edit's font: the insets still come
// from the font.
void LineEditsTest::insetsOutlastTheFramesStyle()
{
    QFETCH(QString, change);
    // SHOW_WITH declares the field in this scope. It is a macro because QVERIFY returns from the
    // function it stands in: from a helper function it would leave only the helper, and the test
    // would go on with an inactive window.
    SHOW_WITH(field, Factory("LineEdit"));
    QFont font = field->GetLineEdit()->font();
    font.setPixelSize(14);
    field->GetLineEdit()->setFont(font);
    QCOMPARE(field->contentsMargins().left(), 12);

    // The selector matches by object name, so this row has an effect only while the field is named
    // "LineEdit", as freshFieldShowsOnlyTheEdit checks.
    if (change == "qss")
        field->setStyleSheet(QStringLiteral("#LineEdit { border: 1px solid red; padding: 3px 5px; }"));
    if (change == "margins") field->setContentsMargins(20, 3, 20, 3);
    if (change == "shape") field->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Retries while events are processed, because the insets may be restored only after the change
    // has been handled. The margins row, for instance, sets 20 and has to come back to 12.
    QTRY_COMPARE(field->contentsMargins().left(), 12);
    QCOMPARE(field->contentsMargins().right(), 12);
}

void LineEditsTest::clearButtonAndEmptyState_data()
{
    QTest::addColumn<bool>("has_clear_btn");
    QTest::newRow("with clear button") << true;
    QTest::newRow("without clear button") << false;
}

void LineEditsTest::clearButtonAndEmptyState()
{
    QFETCH(bool, has_clear_btn);
    SHOW_WITH(field, Factory("LineEdit"));
    // Set before the first press, so that focus and typing both run under the chosen setting.
    field->SetHasClearBtn(has_clear_btn);
    QSignalSpy focus_in(field, &LineEdit::LineEditFocusIn);
    QLineEdit* edit = field->GetLineEdit();

    ClickOn(edit);
    QCOMPARE(focus_in.count(), 1);
    QCOMPARE(field->property("uFocus").toString(), QStringLiteral("true"));
    QVERIFY(edit->hasFocus());

    QTest::keyClicks(edit, QStringLiteral("a"));
    QCOMPARE(field->property("uIsEmpty").toString(), QStringLiteral("false"));
    QCOMPARE(field->GetClearButton()->isVisible(), has_clear_btn);
    QCOMPARE(Gap(field, kEditGapIndex), has_clear_btn ? 8 : 0);
    // The rest presses the clear button, which never shows in this row.
    if (!has_clear_btn) return;

    // The clear button is part of the field, so pressing it must not count as leaving: the edit
    // keeps focus, uFocus stays "true" and focus_in stays at 1. Only the text, the button and its
    // gap change.
    ClickOn(field->GetClearButton());
    QVERIFY(edit->text().isEmpty());
    QVERIFY(edit->hasFocus());
    QVERIFY(!field->GetClearButton()->isVisible());
    QCOMPARE(Gap(field, kEditGapIndex), 0);
    QCOMPARE(field->property("uIsEmpty").toString(), QStringLiteral("true"));
    QCOMPARE(field->property("uFocus").toString(), QStringLiteral("true"));
    QCOMPARE(focus_in.count(), 1);

    // Typing again must bring the button back, which shows that clearing did not switch it off for
    // good.
    QTest::keyClicks(edit, QStringLiteral("b"));
    QCOMPARE(field->property("uIsEmpty").toString(), QStringLiteral("false"));
    QVERIFY(field->GetClearButton()->isVisible());
}

void LineEditsTest::pressElsewhereEndsFocusOnce()
{
    SHOW_WITH(field, Factory("LineEdit"));
    QSignalSpy focus_out(field, &LineEdit::LineEditFocusOut);
    ClickOn(field->GetLineEdit());
    QTest::keyClicks(field->GetLineEdit(), QStringLiteral("abc"));
    QVERIFY(field->GetClearButton()->isVisible());

    // Typing "abc" left the cursor at 3, so a position of 0 proves that the field moved it back.
    // The clear button hides although nothing here emptied the text.
    ClickOn(other_);
    QCOMPARE(focus_out.count(), 1);
    QCOMPARE(field->property("uFocus").toString(), QStringLiteral("false"));
    QVERIFY(!field->GetLineEdit()->hasFocus());
    QCOMPARE(field->GetLineEdit()->cursorPosition(), 0);
    QVERIFY(!field->GetClearButton()->isVisible());

    // The field has already left its focus state, so a further press outside must not emit the
    // signal again.
    ClickOn(other_);
    QCOMPARE(focus_out.count(), 1);
}

// The field's focus state follows presses, not keyboard focus: after Tab the edit has focus, yet
// uFocus was never set and no signal came.
void LineEditsTest::tabGivesNoFocusState()
{
    SHOW_WITH(field, Factory("LineEdit"));
    QSignalSpy focus_in(field, &LineEdit::LineEditFocusIn);
    other_->setFocus();
    QTest::keyClick(other_, Qt::Key_Tab);
    QVERIFY(field->GetLineEdit()->hasFocus());
    QVERIFY(!field->property("uFocus").isValid());
    QCOMPARE(focus_in.count(), 0);
}

void LineEditsTest::disabledOrHiddenFieldIgnoresPresses_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("disabled") << false;
    QTest::newRow("hidden") << true;
}

void LineEditsTest::disabledOrHiddenFieldIgnoresPresses()
{
    QFETCH(bool, hidden);
    SHOW_WITH(field, Factory("LineEdit"));
    if (hidden)
        field->hide();
    else
        field->setEnabled(false);
    // Hiding does not disable, so uEnabled stays "true" in that row.
    QCOMPARE(field->property("uEnabled").toString(),
             hidden ? QStringLiteral("true") : QStringLiteral("false"));
    QSignalSpy focus_in(field, &LineEdit::LineEditFocusIn);
    QSignalSpy clicked(field, &LineEdit::LineEditClicked);

    // Clicks at a fixed point, (179, 35), instead of through ClickOn on the edit. In the hidden
    // row the press then reaches the window at the place where the field would be.
    Click(kFieldRect.center());
    QCOMPARE(focus_in.count(), 0);
    QCOMPARE(clicked.count(), 0);
    // Still invalid rather than "false": the press must not touch the focus state at all.
    QVERIFY(!field->property("uFocus").isValid());
}

void LineEditsTest::pressesOnTheFieldEmitClicked()
{
    // This kind shows its left button from the start, which gives a child other than the edit to
    // press.
    SHOW_WITH(field, Factory("SearchLineEdit"));
    field->SetBorderStyle(LineEdit::HasBorder);
    // Leaves a strip at the sides that no child covers. The edit's font may turn 10 into 8 or 12,
    // and x = 2 in the press below lies inside the strip in each case.
    field->setContentsMargins(10, 0, 10, 0);
    QSignalSpy clicked(field, &LineEdit::LineEditClicked);

    ClickOn(field->GetLineEdit());
    QCOMPARE(clicked.count(), 1);
    ClickOn(field->GetLeftButton1());
    QCOMPARE(clicked.count(), 2);
    // The frame's own inset, outside every child.
    Click(field->mapTo(window_.data(), QPoint(2, field->height() / 2)));
    QCOMPARE(clicked.count(), 3);
    // Leaving the field is not a click on it, so the count stays at 3.
    ClickOn(other_);
    QCOMPARE(clicked.count(), 3);
}

// Five kinds times three signals make 15 rows in which a field deletes itself; two more rows
// delete the other field from a slot of the first.
void LineEditsTest::slotMayDeleteAField_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("signal");  // "in", "clicked" or "out"
    QTest::addColumn<bool>("delete_other");

    for (const char* kind :
         {"LineEdit", "NameLineEdit", "PasswordLineEdit", "SearchLineEdit", "SearchBlockLineEdit"}) {
        for (const char* signal : {"in", "clicked", "out"})
            QTest::addRow("%s, %s, itself", kind, signal) << kind << signal << false;
    }
    // The other field's filter is still to be walked, or has just run.
    QTest::newRow("LineEdit, in, other") << "LineEdit"
                                         << "in" << true;
    QTest::newRow("LineEdit, out, other") << "LineEdit"
                                          << "out" << true;
}

// A slot connected to one of the first field's signals deletes a field while the press is still
// being handled. The code that emitted the signal must cope with a field, possibly its own, that
// is gone when the slot returns.
void LineEditsTest::slotMayDeleteAField()
{
    QFETCH(QString, kind);
    QFETCH(QString, signal);
    QFETCH(bool, delete_other);

    const FieldFactory make = Factory(kind);
    // QPointer turns null when its field is destroyed. The checks on victim and survivor depend on
    // this, as raw pointers would dangle.
    QPointer<LineEdit> first = make(window_.data());
    first->setGeometry(kFieldRect);
    QPointer<LineEdit> second = make(window_.data());
    second->setGeometry(kSecondFieldRect);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.data()));

    // Only a field that has focus can lose it, so the first one is entered before the slot is
    // connected and before the press that matters.
    if (signal == "out") ClickOn(first->GetLineEdit());
    QPointer<LineEdit> victim = delete_other ? second : first;
    // The lambda holds its own QPointer, which is null after the first call. If the signal came
    // twice, the second call would delete null, which does nothing.
    auto kill = [victim] { delete victim.data(); };
    // The window serves as the context object because it outlives both fields, whichever of them
    // is deleted.
    if (signal == "in") connect(first.data(), &LineEdit::LineEditFocusIn, window_.data(), kill);
    if (signal == "clicked") connect(first.data(), &LineEdit::LineEditClicked, window_.data(), kill);
    if (signal == "out") connect(first.data(), &LineEdit::LineEditFocusOut, window_.data(), kill);

    // Leaving the first field presses on the second, so both filters act on one press.
    if (signal == "out")
        ClickOn(second->GetLineEdit());
    else
        ClickOn(first->GetLineEdit());
    QVERIFY(!victim);
    // Either field may be the survivor, so it is picked by row. In the "out" rows it can have
    // focus already, and the press below must then leave uFocus at "true".
    QPointer<LineEdit> survivor = delete_other ? first : second;
    QVERIFY(survivor);

    // The survivor still follows presses.
    ClickOn(survivor->GetLineEdit());
    QCOMPARE(survivor->property("uFocus").toString(), QStringLiteral("true"));
}

// A slot that follows the text (as a date field's sgnDateChanged does) may delete the
// field when the clear button empties it.
void LineEditsTest::clearButtonMayEndTheField()
{
    SHOW_WITH(field, Factory("LineEdit"));
    QPointer<LineEdit> alive(field);
    ClickOn(field->GetLineEdit());
    QTest::keyClicks(field->GetLineEdit(), QStringLiteral("ab"));
    QVERIFY(field->GetClearButton()->isVisible());
    // Connected after typing, and it acts on empty text only. The press on the clear button
    // empties the edit, and the slot deletes the field, with the edit and that button inside it,
    // before the clearing call returns.
    connect(field->GetLineEdit(), &QLineEdit::textChanged, window_.data(), [alive](const QString& text) {
        if (text.isEmpty()) delete alive.data();
    });

    ClickOn(field->GetClearButton());
    QVERIFY(!alive);
    // The window still takes presses.
    ClickOn(other_);
}

// The gaps confirm that each preset also updated its spacing: right button 1 of the name field
// opens the edit gap to 8, the left button of the search field opens the left gap to 4.
void LineEditsTest::presetsShowTheirButtons()
{
    NameLineEdit name;
    QVERIFY(name.GetRightButton1()->isVisibleTo(&name));
    QCOMPARE(Gaps(&name), (QList<int>{0, 8, 0, 0}));
    QCOMPARE(name.GetLineEdit()->placeholderText(), QStringLiteral("TRANS_INPUT_ACCOUNT"));

    SearchLineEdit search;
    QVERIFY(search.GetLeftButton1()->isVisibleTo(&search));
    QCOMPARE(Gaps(&search), (QList<int>{4, 0, 0, 0}));
    QCOMPARE(search.GetLineEdit()->placeholderText(), QStringLiteral("TRANS_SEARCH"));

    // Both right buttons stay hidden and all gaps at 0 until the field gets focus;
    // passwordEyeAndIndicator covers that part.
    PasswordLineEdit password;
    QCOMPARE(Gaps(&password), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(password.GetLineEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(password.GetLineEdit()->placeholderText(), QStringLiteral("TRANS_INPUT_PWD"));
    QVERIFY(!password.GetRightButton1()->isVisibleTo(&password));
    QVERIFY(!password.GetRightButton2()->isVisibleTo(&password));
}

void LineEditsTest::passwordEyeAndIndicator()
{
    SHOW_WITH(field, Factory("PasswordLineEdit"));
    ClickOn(field->GetLineEdit());
    // Offscreen has no lock state to read: the indicator stays hidden.
    QVERIFY(field->GetRightButton2()->isVisible());
    QVERIFY(!field->GetRightButton1()->isVisible());
    // Right button 2 alone opens the edit gap, as in the "right 2" row of gapsFollowTheButtons.
    QCOMPARE(Gap(field, kEditGapIndex), 8);

    QTest::keyClicks(field->GetLineEdit(), QStringLiteral("secret"));
    field->layout()->activate();
    // Each press toggles the echo mode, so two presses show the text and mask it again.
    ClickOn(field->GetRightButton2());
    QCOMPARE(field->GetLineEdit()->echoMode(), QLineEdit::Normal);
    ClickOn(field->GetRightButton2());
    QCOMPARE(field->GetLineEdit()->echoMode(), QLineEdit::Password);

    // Leaving the field hides both right buttons, and the gaps must close with them, or the edit
    // would stay 8 px short.
    ClickOn(other_);
    QVERIFY(!field->GetRightButton2()->isVisible());
    QVERIFY(!field->GetRightButton1()->isVisible());
    QCOMPARE(Gaps(field), (QList<int>{0, 0, 0, 0}));
}

void LineEditsTest::lineEditWithButton()
{
    // Built by hand because SHOW_WITH declares a LineEdit pointer. The checks before setGeometry
    // read the constructor's size and layout and must come before the resize.
    auto* field = new LineEditWithButton(window_.data());
    QCOMPARE(field->objectName(), QStringLiteral("LineEditWithButton"));
    QCOMPARE(field->size(), QSize(520, 60));
    QCOMPARE(field->layout()->spacing(), 8);
    QCOMPARE(field->layout()->contentsMargins(), QMargins(6, 6, 6, 6));
    QCOMPARE(field->GetButton()->property("uType").toString(), QStringLiteral("solid"));
    QCOMPARE(field->property("uEnabled").toString(), QStringLiteral("true"));
    field->setGeometry(kFieldRect);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.data()));
    QVERIFY(field->GetButton()->isVisible());
    // Looked up by object name. A renamed button gives null here, and the QVERIFY below ends the
    // test before it is used.
    auto* clear = field->findChild<QPushButton*>(QStringLiteral("clear_button_"));
    QVERIFY(clear);
    QCOMPARE(clear->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    QSignalSpy focus_in(field, &LineEditWithButton::LineEditFocusIn);
    QSignalSpy focus_out(field, &LineEditWithButton::LineEditFocusOut);

    ClickOn(field->GetLineEdit());
    QCOMPARE(focus_in.count(), 1);
    QCOMPARE(field->property("uFocus").toString(), QStringLiteral("true"));
    QTest::keyClicks(field->GetLineEdit(), QStringLiteral("x"));
    QVERIFY(clear->isVisible());
    QCOMPARE(field->property("uIsEmpty").toString(), QStringLiteral("false"));

    field->layout()->activate();
    // As with LineEdit, clearing keeps the edit focused, hides the button and sets uIsEmpty to
    // "true".
    ClickOn(clear);
    QVERIFY(field->GetLineEdit()->text().isEmpty());
    QVERIFY(field->GetLineEdit()->hasFocus());
    QVERIFY(!clear->isVisible());
    QCOMPARE(field->property("uIsEmpty").toString(), QStringLiteral("true"));

    ClickOn(other_);
    QCOMPARE(focus_out.count(), 1);
    QCOMPARE(field->property("uFocus").toString(), QStringLiteral("false"));
    QVERIFY(!field->GetLineEdit()->hasFocus());

    // Disabled after the field was left, so a new press could emit focus-in again; the count must
    // stay at 1.
    field->setEnabled(false);
    QCOMPARE(field->property("uEnabled").toString(), QStringLiteral("false"));
    ClickOn(field->GetLineEdit());
    QCOMPARE(focus_in.count(), 1);
}

// The field goes away inside its own focus-in slot. The press on the second field then shows that
// press handling still works for the one that is left.
void LineEditsTest::lineEditWithButtonMayBeDeletedFromFocusIn()
{
    QPointer<LineEditWithButton> first = new LineEditWithButton(window_.data());
    first->setGeometry(kFieldRect);
    QPointer<LineEditWithButton> second = new LineEditWithButton(window_.data());
    second->setGeometry(kSecondFieldRect);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.data()));
    connect(first.data(), &LineEditWithButton::LineEditFocusIn, window_.data(),
            [first] { delete first.data(); });

    ClickOn(first->GetLineEdit());
    QVERIFY(!first);
    ClickOn(second->GetLineEdit());
    QCOMPARE(second->property("uFocus").toString(), QStringLiteral("true"));
}

// Provides main() with the application object the widgets need. Q_OBJECT is used in a source file
// here, so the moc output has to be included after the class.
QTEST_MAIN(LineEditsTest)
#include "tst_line_edits.moc"
