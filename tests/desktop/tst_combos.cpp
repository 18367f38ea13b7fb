// The combo fields against a real window manager: the pointer opens each list, chooses
// an entry, and a second press on the field only closes the list, as a person does it.
#include "support/desktop_driver.h"

#include <orvane/input/combos/combo_line_edit.h>
#include <orvane/input/combos/double_line_item_combo_line_edit.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using orvane::ComboLineEdit;
using orvane::ComboLineEditPopup;
using orvane::DoubleLineItemComboLineEdit;
using orvane::DoubleLineItemComboPopup;
using orvane::LineEdit;
using orvane::Popup;

namespace {

const QRect kHostGeometry(100, 100, 560, 360);
const QRect kComboGeometry(40, 40, 200, 32);
const QRect kDoubleComboGeometry(300, 40, 200, 36);
const QRect kProbeGeometry(40, 280, 100, 40);
const QSize kItemSize(189, 32);
const QSize kDoubleItemSize(189, 48);

// A spot of the host window that counts the presses reaching it.
class Probe : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    // The base handler isn't called, as it would ignore the event and pass the press on to the
    // host window.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

}  // namespace

// Qt Test runs init() and cleanup() around each data row, so a choice made in one row never shows
// in the next.
class TestDesktopCombos : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choosing_data();
    void choosing();
    void secondPressOnTheFieldOnlyCloses_data();
    void secondPressOnTheFieldOnlyCloses();
    void nearTheBottomTheListOpensAbove_data();
    void nearTheBottomTheListOpensAbove();

private:
    [[nodiscard]] bool ShowHost();
    // 0 is the single-line field, any other value the two-line one. The cast gives both branches
    // of the conditional a common type.
    LineEdit* Field(int which) const { return which == 0 ? static_cast<LineEdit*>(combo_) : double_combo_; }
    // Tests take this pointer before the list is opened, so the popup must exist once init() is
    // done and stay the same object while it opens and closes.
    Popup* PopupOf(int which) const { return Field(which)->findChild<Popup*>(); }
    [[nodiscard]] bool Open(int which);

    // Owns the fields and the probe as their Qt parent. The raw pointers below dangle from
    // cleanup() until the next init().
    std::unique_ptr<QWidget> host_;
    ComboLineEdit* combo_ = nullptr;
    DoubleLineItemComboLineEdit* double_combo_ = nullptr;
    Probe* probe_ = nullptr;
};

void TestDesktopCombos::init()
{
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
    host_ = std::make_unique<QWidget>();
    host_->setGeometry(kHostGeometry);

    combo_ = new ComboLineEdit(host_.get());
    combo_->setGeometry(kComboGeometry);
    ComboLineEditPopup::ComboLineEditParam param;
    // "One" is preselected, so tests that choose pick another entry, and an unchanged "One" shows
    // that nothing was chosen.
    param.checked_id = 1;
    param.items = {{1, QStringLiteral("One")}, {2, QStringLiteral("Two")}, {3, QStringLiteral("Three")}};
    param.item_size = kItemSize;
    combo_->InitComboLineEdit(param);

    double_combo_ = new DoubleLineItemComboLineEdit(host_.get());
    double_combo_->setGeometry(kDoubleComboGeometry);
    DoubleLineItemComboPopup::DoubleLineItemParam double_param;
    double_param.checked_id = 1;
    double_param.items = {{1, {QStringLiteral("One"), QStringLiteral("first")}},
                          {2, {QStringLiteral("Two"), QStringLiteral("second")}},
                          {3, {QStringLiteral("Three"), QStringLiteral("third")}}};
    double_param.item_size = kDoubleItemSize;
    double_combo_->InitComboLineEdit(double_param);

    probe_ = new Probe(host_.get());
    probe_->setGeometry(kProbeGeometry);
}

void TestDesktopCombos::cleanup()
{
    // Runs after a failed test too, so a list left open can't cover the next row's windows.
    host_.reset();
}

// Not part of init(), because a test may have to move the host before it is first shown.
bool TestDesktopCombos::ShowHost()
{
    host_->show();
    return DesktopDriver::WaitForPlaced(host_.get());
}

// Call only while the list is closed, since a press on the field of an open list closes it.
// Visibility is Qt's own flag, so the placement is awaited separately before positions are read.
bool TestDesktopCombos::Open(int which)
{
    if (!DesktopDriver::ClickCentre(Field(which))) return false;
    Popup* popup = PopupOf(which);
    return QTest::qWaitFor([popup] { return popup->isVisible(); }) && DesktopDriver::WaitForPlaced(popup);
}

void TestDesktopCombos::choosing_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("top");  // field-local; the shadow is 10 px wide
    // 32 - 10 + 4 = 26: the popup window starts at row 26 of the field, its 10 px shadow ends at
    // row 35, and the body starts at row 36, after a gap of rows 32 to 35.
    QTest::newRow("single line: body 4 px below") << 0 << kComboGeometry.height() - 10 + 4;
    QTest::newRow("two lines: on the bottom row") << 1 << kDoubleComboGeometry.height() - 1;
}

void TestDesktopCombos::choosing()
{
    QFETCH(int, which);
    QFETCH(int, top);
    QVERIFY(ShowHost());
    LineEdit* field = Field(which);
    Popup* popup = PopupOf(which);

    QVERIFY(Open(which));
    QVERIFY(field->GetRightButton1()->isChecked());
    QRect placed;
    QVERIFY(DesktopDriver::WindowGeometry(popup, &placed));
    // The body, inside the shadow, ends on the field's right edge.
    const int left = field->rect().right() + popup->GetShadowWidth() - popup->width();
    QCOMPARE(placed.topLeft(), field->mapToGlobal(QPoint(left, top)));

    const QList<QAbstractButton*> choices = popup->findChildren<QAbstractButton*>();
    // Also guards the index below.
    QCOMPARE(choices.size(), 3);
    QVERIFY(DesktopDriver::ClickCentre(choices[2]));

    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(field->GetLineEdit()->text(), QStringLiteral("Three"));
    QVERIFY(!field->GetRightButton1()->isChecked());
}

void TestDesktopCombos::secondPressOnTheFieldOnlyCloses_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("single line") << 0;
    QTest::newRow("two lines") << 1;
}

void TestDesktopCombos::secondPressOnTheFieldOnlyCloses()
{
    QFETCH(int, which);
    QVERIFY(ShowHost());
    LineEdit* field = Field(which);
    Popup* popup = PopupOf(which);
    QVERIFY(Open(which));

    QVERIFY(DesktopDriver::ClickCentre(field));
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!field->GetRightButton1()->isChecked());

    // Once a later press has come through, the list has still not opened again.
    QVERIFY(DesktopDriver::ClickCentre(probe_));
    // Presses arrive in order, so once the probe has counted this one, the field has had its
    // chance to react to the earlier press.
    QTRY_COMPARE(probe_->presses, 1);
    QVERIFY(!popup->isVisible());
    QVERIFY(!field->GetRightButton1()->isChecked());
    QCOMPARE(field->GetLineEdit()->text(), QStringLiteral("One"));
}

void TestDesktopCombos::nearTheBottomTheListOpensAbove_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("single line") << 0;
    QTest::newRow("two lines") << 1;
}

void TestDesktopCombos::nearTheBottomTheListOpensAbove()
{
    QFETCH(int, which);
    LineEdit* field = Field(which);
    Popup* popup = PopupOf(which);
    // With a bottom of 1079, the host goes to 1079 - 71 - 20 = 988, and the first field ends at
    // 1059, or lower by the height of a title bar.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The fields' row a little above the bottom of the screen: no room for a list below.
    host_->move(kHostGeometry.left(), available.bottom() - kComboGeometry.bottom() - 20);
    QVERIFY(ShowHost());
    const QRect field_rect(field->mapToGlobal(QPoint(0, 0)), field->size());
    // Fails if the window manager pushed the host back up. Under 60 px can't hold even three 32 px
    // rows.
    QVERIFY(field_rect.bottom() > available.bottom() - 60);

    QVERIFY(Open(which));
    QRect placed;
    QVERIFY(DesktopDriver::WindowGeometry(popup, &placed));
    const int s = popup->GetShadowWidth();
    // Only the body has to fit on the screen; the shadow may reach past its edge or over the
    // field.
    const QRect body = placed.marginsRemoved(QMargins(s, s, s, s));
    QVERIFY(available.contains(body));
    QVERIFY(body.bottom() < field_rect.top());

    const QList<QAbstractButton*> choices = popup->findChildren<QAbstractButton*>();
    QVERIFY(DesktopDriver::ClickCentre(choices[1]));
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(field->GetLineEdit()->text(), QStringLiteral("Two"));
}

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestDesktopCombos)
#include "tst_combos.moc"
