/*
 * Drives the text, icon, two-line and round buttons with window input and checks their signals,
 * properties, layout and pixels. NewButton() builds a chosen Kind behind a Button pointer, so one
 * data-driven test can cover several classes. MoveTo() and PressDragRelease() send input through
 * the window handle rather than to a widget, so the window has to be shown before they are called.
 * States reach style sheets as properties of two forms: uHover is a boolean, while uChecked,
 * uEnabled, uType and uBaseColorType are strings. Where a change may arrive later through the
 * event loop, as with hover and some layout passes, the checks wait with the QTRY macros.
 */
#include <orvane/controls/buttons/button.h>
#include <orvane/controls/buttons/check_and_switch_buttons.h>
#include <orvane/controls/buttons/circle_button.h>
#include <orvane/controls/buttons/double_line_button.h>
#include <orvane/controls/buttons/icon_text_button.h>
#include <orvane/controls/labels/label.h>

#include <QBoxLayout>
#include <QCursor>
#include <QFontMetrics>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using orvane::Button;
using orvane::CheckBoxButton;
using orvane::CircleButton;
using orvane::DoubleLineButton;
using orvane::IconTextButton;
using orvane::Label;
using orvane::SkinManager;
using orvane::SwitchButton;

// addColumn() and QFETCH carry values in QVariant, which needs these types declared. The macro
// specialises a Qt template, so it stands outside the unnamed namespace and ahead of the first
// use.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(QMargins)

namespace {

const QString kLongText = QStringLiteral("The quick brown fox jumps over the lazy dog");
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The kinds of button the shared tests build.
enum Kind { KindButton, KindIconText, KindCheckBox, KindSwitch, KindDoubleLine, KindCircle };
// Kind and Signal travel through the data tables as int, so they need no metatype declaration; the
// tests turn them back with a cast or a switch.
enum Signal { SignalClicked, SignalPressed, SignalReleased };

// The parent owns the new button, so the tests do not delete it themselves, apart from the one
// that is about deletion.
Button* NewButton(Kind kind, QWidget* parent)
{
    switch (kind) {
        case KindButton:
            return new Button(parent);
        case KindIconText:
            return new IconTextButton(parent);
        case KindCheckBox:
            return new CheckBoxButton(parent);
        case KindSwitch:
            return new SwitchButton(parent);
        case KindDoubleLine:
            return new DoubleLineButton(parent);
        case KindCircle:
            return new CircleButton(parent);
    }
    // Reached only with a value outside the enumeration, since each enumerator returns above.
    return nullptr;
}

// Moves the cursor to `pos` in the window as a user would, so that enter and leave
// events follow.
void MoveTo(QWidget* window, const QPoint& pos)
{
    // The real cursor and the synthetic event are given the same place. `pos` is in window
    // coordinates, and windowHandle() is null until the window has been created, so show it first.
    QCursor::setPos(window->mapToGlobal(pos));
    QTest::mouseMove(window->windowHandle(), pos);
}

// Presses at `from`, drags to `to` and releases there, all through the window.
void PressDragRelease(QWidget* window, const QPoint& from, const QPoint& to, Qt::MouseButton button)
{
    // No button pointer is involved: Qt finds the widget under `from` and, while it holds the
    // press, sends it the release even at a `to` outside it. That also lets the sequence finish
    // when the button is deleted halfway.
    MoveTo(window, from);
    QTest::mousePress(window->windowHandle(), button, {}, from);
    if (to != from) MoveTo(window, to);
    QTest::mouseRelease(window->windowHandle(), button, {}, to);
}

// Shows a window and waits until it and the layouts inside it have run.
bool ShowWindow(QWidget* window)
{
    // Roomy enough for the contents; geometry read before the window is exposed may not have been
    // laid out yet.
    window->resize(400, 200);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

bool IsBooleanProperty(QObject* object, const char* name, bool value)
{
    // The type is checked as well as the value, because the string "true" would also convert to
    // true. A property that was never set is an invalid QVariant and fails for both values, so
    // false here means explicitly false.
    const QVariant v = object->property(name);
    return v.userType() == QMetaType::Bool && v.toBool() == value;
}

}  // namespace

// Each test builds its own window or button on the stack; child buttons made with new go away with
// their parent.
class TestFixedColourButtons : public QObject {
    Q_OBJECT
private slots:
    void clicksOnLeftRelease_data();
    void clicksOnLeftRelease();
    void deletedFromOwnSignal_data();
    void deletedFromOwnSignal();
    void hoverAndCursor_data();
    void hoverAndCursor();
    void checkedAndEnabledStrings();
    void textButtonType_data();
    void textButtonType();
    void textButtonColor_data();
    void textButtonColor();
    void elidesOnlyWhenShown();
    void iconPainting_data();
    void iconPainting();

    void presets_data();
    void presets();
    void iconTextButtonText();
    void iconTextButtonUiParams();
    void switchOnlyIcon();

    void doubleLineMirrorsStates();
    void doubleLineUiParams();
};

void TestFixedColourButtons::clicksOnLeftRelease_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("dragOff");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left, inside") << Qt::LeftButton << false << true << 1;
    // Releasing outside still counts as a click, unlike a plain QAbstractButton, which clicks only
    // when the release is inside.
    QTest::newRow("left, dragged off") << Qt::LeftButton << true << true << 1;
    QTest::newRow("right") << Qt::RightButton << false << true << 0;
    QTest::newRow("right, dragged off") << Qt::RightButton << true << true << 0;
    // A disabled button must neither click nor change its check state.
    QTest::newRow("disabled") << Qt::LeftButton << false << false << 0;
}

void TestFixedColourButtons::clicksOnLeftRelease()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, dragOff);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(200, 100);
    auto* button = new Button(&window);
    button->setGeometry(10, 10, 60, 30);
    // Checkable, so that the check state gives a second witness: one click has to toggle it
    // exactly once.
    button->setCheckable(true);
    button->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &Button::clicked);

    // geometry() is in the parent's coordinates, which here are the window's, as
    // PressDragRelease() expects. The button ends at x = 69 and y = 39, so (150, 80) is well off
    // it.
    const QPoint inside = button->geometry().center();
    PressDragRelease(&window, inside, dragOff ? QPoint(150, 80) : inside, mouseButton);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(button->isChecked(), clicks == 1);
    // The button must not stay pressed, even when the release came from outside or from another
    // mouse button.
    QCOMPARE(button->isDown(), false);
}

// The table varies both the signal, for a plain button, and the class, for clicked, because each
// class may run code of its own after the signal returns.
void TestFixedColourButtons::deletedFromOwnSignal_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("signal");
    QTest::newRow("button, clicked") << int(KindButton) << false << int(SignalClicked);
    QTest::newRow("button, pressed") << int(KindButton) << false << int(SignalPressed);
    QTest::newRow("button, released") << int(KindButton) << false << int(SignalReleased);
    QTest::newRow("checkable button, clicked") << int(KindButton) << true << int(SignalClicked);
    QTest::newRow("icon text button, clicked") << int(KindIconText) << false << int(SignalClicked);
    QTest::newRow("check box, clicked") << int(KindCheckBox) << true << int(SignalClicked);
    QTest::newRow("switch, clicked") << int(KindSwitch) << true << int(SignalClicked);
    QTest::newRow("double line, clicked") << int(KindDoubleLine) << true << int(SignalClicked);
    QTest::newRow("circle, clicked") << int(KindCircle) << false << int(SignalClicked);
}

void TestFixedColourButtons::deletedFromOwnSignal()
{
    QFETCH(int, kind);
    QFETCH(bool, checkable);
    QFETCH(int, signal);

    QWidget window;
    window.resize(200, 100);
    // QPointer turns null when the button is destroyed, which is how the test learns of the
    // deletion.
    QPointer<Button> button = NewButton(Kind(kind), &window);
    button->setCheckable(checkable);
    button->setGeometry(10, 10, 60, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPointer<Button> guard = button;
    // Deletes at once, inside the emission, while the button's own event handler is still on the
    // stack; deleteLater() would put it off until the handler had finished and prove nothing. The
    // captured QPointer makes a second call harmless, since deleting null does nothing.
    auto remove = [guard] { delete guard.data(); };
    switch (signal) {
        case SignalClicked:
            connect(button, &Button::clicked, button, remove);
            break;
        case SignalPressed:
            connect(button, &Button::pressed, button, remove);
            break;
        case SignalReleased:
            connect(button, &Button::released, button, remove);
            break;
    }

    // On a label of the composite buttons, which lets the press through to the button.
    const QPoint inside = button->geometry().topLeft() + QPoint(5, 5);
    PressDragRelease(&window, inside, inside, Qt::LeftButton);
    // Fails as well if the chosen signal was never emitted, so the rest cannot pass by accident.
    QVERIFY(button.isNull());

    // The window goes on taking input where the button was.
    PressDragRelease(&window, inside, QPoint(150, 80), Qt::LeftButton);
    // Hovers over the spot the button has left, so that input is routed there again after the
    // deletion.
    MoveTo(&window, inside);
    QVERIFY(window.isVisible());
}

// The hover state has to work in both rows; the flag decides only whether the cursor changes with
// it.
void TestFixedColourButtons::hoverAndCursor_data()
{
    QTest::addColumn<bool>("changeCursor");
    QTest::newRow("pointing hand") << true;
    QTest::newRow("cursor left alone") << false;
}

void TestFixedColourButtons::hoverAndCursor()
{
    QFETCH(bool, changeCursor);

    QWidget window;
    window.resize(200, 100);
    // Rules on the boolean "uHover" are written as on the string properties.
    window.setStyleSheet(
        QStringLiteral("orvane--Button { background: #0000ff; border: none; }"
                       "orvane--Button[uHover=\"true\"] { background: #ff0000; }"));
    auto* button = new Button(&window);
    button->setGeometry(10, 10, 60, 30);
    button->SetEnterChangeMouseCursor(changeCursor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // In the button's own coordinates, for the grabbed image; MoveTo() below takes window
    // coordinates instead.
    const QPoint centre(30, 15);
    QCOMPARE(button->grab().toImage().pixelColor(centre), kBlue);

    MoveTo(&window, button->geometry().center());
    // The enter event may come through the event loop, so the test waits for it.
    QTRY_VERIFY(IsBooleanProperty(button, "uHover", true));
    // Qt does not re-evaluate a property selector by itself when the property changes; red shows
    // that the button has been polished again after uHover was set.
    QCOMPARE(button->grab().toImage().pixelColor(centre), kRed);
    // Qt sets this attribute when a widget gets a cursor of its own and clears it in
    // unsetCursor(), so it tells a pointing hand set here from an inherited cursor.
    QCOMPARE(button->testAttribute(Qt::WA_SetCursor), changeCursor);
    if (changeCursor) QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);

    MoveTo(&window, QPoint(150, 80));
    QTRY_VERIFY(IsBooleanProperty(button, "uHover", false));
    QCOMPARE(button->grab().toImage().pixelColor(centre), kBlue);
    // Holds in both rows: leaving gives up the button's own cursor, or there never was one.
    QVERIFY(!button->testAttribute(Qt::WA_SetCursor));
}

void TestFixedColourButtons::checkedAndEnabledStrings()
{
    Button button;
    // Neither property exists until the state first changes, so a rule that selects on "false"
    // does not match a fresh button.
    QVERIFY(!button.property("uChecked").isValid());
    QVERIFY(!button.property("uEnabled").isValid());

    button.setCheckable(true);
    // Needs setCheckable() first, or the state would not change and no property would appear.
    button.setChecked(true);
    QCOMPARE(button.property("uChecked").toString(), QStringLiteral("true"));
    button.setChecked(false);
    QCOMPARE(button.property("uChecked").toString(), QStringLiteral("false"));

    button.setEnabled(false);
    QCOMPARE(button.property("uEnabled").toString(), QStringLiteral("false"));
    button.setEnabled(true);
    QCOMPARE(button.property("uEnabled").toString(), QStringLiteral("true"));

    // A disabled parent disables the button too.
    QWidget parent;
    auto* child = new Button(&parent);
    parent.setEnabled(false);
    // The child's own setEnabled() was never called; the string has to follow the state that it
    // takes over from its parent.
    QCOMPARE(child->property("uEnabled").toString(), QStringLiteral("false"));
    // toString() would give "false" for a boolean too, so the type is checked on its own.
    QCOMPARE(child->property("uEnabled").userType(), int(QMetaType::QString));
}

void TestFixedColourButtons::textButtonType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::newRow("stroke") << int(Button::TextButtonStroke) << QStringLiteral("stroke");
    QTest::newRow("solid") << int(Button::TextButtonSolid) << QStringLiteral("solid");
    QTest::newRow("text") << int(Button::TextButtonText) << QStringLiteral("text");
    // An unknown value has to give an empty string, not keep the previous one.
    QTest::newRow("outside the enumeration") << 3 << QString();
}

void TestFixedColourButtons::textButtonType()
{
    QFETCH(int, type);
    QFETCH(QString, value);

    QWidget window;
    window.setStyleSheet(
        QStringLiteral("orvane--Button { background: #0000ff; border: none; }"
                       "orvane--Button[uType=\"solid\"] { background: #ff0000; }"));
    auto* button = new Button(&window);
    button->resize(40, 20);
    // Starts from "solid" so that the second call has something to replace. With type 3 the value
    // goes from "solid" to empty and the background from red to blue; a value left behind would
    // show as red.
    button->SetTextButtonType(Button::TextButtonSolid);
    button->SetTextButtonType(static_cast<Button::TextButtonType>(type));
    const QVariant property = button->property("uType");
    // An empty string is still a string here; an invalid QVariant, as from a property that is not
    // there, would fail.
    QCOMPARE(property.userType(), int(QMetaType::QString));
    QCOMPARE(property.toString(), value);
    // Re-polished at once: the style sheet follows the new value.
    QCOMPARE(button->grab().toImage().pixelColor(20, 10), value == QLatin1String("solid") ? kRed : kBlue);
}

void TestFixedColourButtons::textButtonColor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::newRow("PB") << int(SkinManager::BaseColorPB) << QStringLiteral("kBaseColorPB");
    QTest::newRow("PG") << int(SkinManager::BaseColorPG) << QStringLiteral("kBaseColorPG");
    // This colour type has no name to give, so the property is set to an empty string.
    QTest::newRow("without a name") << int(SkinManager::BaseColorB) << QString();
}

void TestFixedColourButtons::textButtonColor()
{
    QFETCH(int, type);
    QFETCH(QString, value);
    Button button;
    button.SetTextButtonColor(static_cast<SkinManager::BaseColorType>(type));
    QCOMPARE(button.property("uBaseColorType").userType(), int(QMetaType::QString));
    QCOMPARE(button.property("uBaseColorType").toString(), value);
}

// Follows one button through hide and show. SetText() keeps the full text, and the cut for display
// is made when the button is shown or when UpdateDisplayText() is called.
void TestFixedColourButtons::elidesOnlyWhenShown()
{
    Button button;
    button.resize(80, 30);
    button.SetAutoElide(true);
    button.SetText(kLongText);
    // Still hidden, so nothing has been cut although auto elide is on.
    QCOMPARE(button.text(), kLongText);

    // Expected texts are computed with the button's own font, so the test holds whichever font the
    // platform supplies.
    const QFontMetrics metrics(button.font());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // The cut leaves 2 pixels of the width free: 80 - 2 = 78.
    QCOMPARE(button.text(), metrics.elidedText(kLongText, Qt::ElideRight, 78));
    QVERIFY(button.text() != kLongText);

    // Visible: the new text shows in full until the next show.
    const QString other = kLongText + QStringLiteral(" again");
    button.SetText(other);
    QCOMPARE(button.text(), other);
    button.resize(120, 30);
    // Resizing a visible button does not cut the text again either.
    QCOMPARE(button.text(), other);
    button.hide();
    button.show();
    // Showing again cuts the latest full text to the new width: 120 - 2 = 118.
    QCOMPARE(button.text(), metrics.elidedText(other, Qt::ElideRight, 118));

    // An explicit cut takes its own width, whatever the button's.
    button.UpdateDisplayText(100);
    // The same 2 pixels come off the width passed in: 100 - 2 = 98, although the button is 120
    // wide.
    QCOMPARE(button.text(), metrics.elidedText(other, Qt::ElideRight, 98));

    // Auto elide off: shown in full.
    button.SetAutoElide(false);
    button.SetText(kLongText);
    button.hide();
    button.show();
    QCOMPARE(button.text(), kLongText);
}

void TestFixedColourButtons::iconPainting_data()
{
    QTest::addColumn<QString>("sizeRule");
    QTest::addColumn<QRect>("iconRect");
    QTest::newRow("fills the button") << QString() << QRect(0, 0, 40, 30);
    // Centred in 40 by 30: (40 - 16) / 2 = 12 and (30 - 16) / 2 = 7.
    QTest::newRow("centred at its size")
        << QStringLiteral("qproperty-iconSize: 16px 16px;") << QRect(12, 7, 16, 16);
}

void TestFixedColourButtons::iconPainting()
{
    QFETCH(QString, sizeRule);
    QFETCH(QRect, iconRect);

    // Black left half to red through the first pair, green right half to blue through
    // the second; everything set from a style sheet.
    Button button;
    button.setStyleSheet(QStringLiteral("orvane--Button { border: none; background: #ffffff;"
                                        " qproperty-iconPath: \":/buttons/two_halves.svg\";"
                                        " qproperty-iconBeReplacedColor1: #000000;"
                                        " qproperty-iconReplacedColor1: #ff0000;"
                                        " qproperty-iconBeReplacedColor2: #00ff00;"
                                        " qproperty-iconReplacedColor2: #0000ff; %1 }")
                             .arg(sizeRule));
    // The row's iconRect assumes this size; the two have to change together.
    button.resize(40, 30);
    // The qproperty- rules take effect when the widget is polished, which for a hidden widget has
    // not happened yet; without this the getters below would run too early.
    button.ensurePolished();
    QCOMPARE(button.IconPath(), QStringLiteral(":/buttons/two_halves.svg"));
    // Without a size rule the size stays invalid, and the icon then fills the button.
    QCOMPARE(button.IconSize().isValid(), !sizeRule.isEmpty());

    const QImage image = button.grab().toImage();
    // The column where the second colour starts. It is 20 in both rows: 0 + 40 / 2 and 12 + 16 /
    // 2.
    const int half = iconRect.left() + iconRect.width() / 2;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            QColor expected = Qt::white;
            if (iconRect.contains(x, y)) expected = x < half ? kRed : kBlue;
            // Compared exactly, without a tolerance, so a blended column at the seam or at the
            // icon's edge fails; the test stops at the first wrong pixel and names it.
            if (pixel != expected) QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestFixedColourButtons::presets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QSize>("iconSize");
    // Margins are in the order left, top, right, bottom, as in the QMargins constructor.
    QTest::newRow("icon text") << int(KindIconText) << false << QMargins(12, 6, 12, 6) << 4 << QSize(16, 16);
    QTest::newRow("check box") << int(KindCheckBox) << true << QMargins() << 8 << QSize(20, 20);
    QTest::newRow("switch") << int(KindSwitch) << true << QMargins() << 9 << QSize(27, 14);
}

void TestFixedColourButtons::presets()
{
    QFETCH(int, kind);
    QFETCH(bool, checkable);
    QFETCH(QMargins, margins);
    QFETCH(int, spacing);
    QFETCH(QSize, iconSize);

    QWidget window;
    // The cast gives null if the kind is not an IconTextButton, which the next check turns into a
    // failure instead of a crash.
    auto* button = qobject_cast<IconTextButton*>(NewButton(Kind(kind), &window));
    QVERIFY(button);
    const IconTextButton::UiParams params = button->GetUiParams();
    QCOMPARE(button->isCheckable(), checkable);
    QCOMPARE(params.margins, margins);
    QCOMPARE(params.spacing, spacing);
    QCOMPARE(params.icon_size, iconSize);
    QCOMPARE(params.direction, int(QBoxLayout::LeftToRight));

    Label* icon = button->GetIconLabel();
    Label* text = button->GetTextLabel();
    QCOMPARE(icon->objectName(), QStringLiteral("icon_label_"));
    QCOMPARE(text->objectName(), QStringLiteral("text_label_"));
    // Lets mouse events through to the button; otherwise a press on a label would not reach it
    // directly.
    QVERIFY(icon->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(text->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(text->alignment(), Qt::AlignVCenter);
    QVERIFY(button->hasMouseTracking());

    // The button takes exactly its content's size.
    button->SetText(QStringLiteral("Remember me"));
    QVERIFY(ShowWindow(&window));
    QCOMPARE(icon->size(), iconSize);
    // Only x is compared, since y depends on how tall the text is.
    QCOMPARE(icon->geometry().topLeft(), QPoint(margins.left(), icon->y()));
    // With the presets the text starts at 12 + 16 + 4 = 32, at 0 + 20 + 8 = 28 for the check box
    // and at 0 + 27 + 9 = 36 for the switch.
    QCOMPARE(text->x(), margins.left() + iconSize.width() + spacing);
    const int width =
        margins.left() + iconSize.width() + spacing + text->sizeHint().width() + margins.right();
    QCOMPARE(button->size().width(), width);
    // Equal minimum and maximum mean a fixed size, so a surrounding layout cannot stretch the
    // button.
    QCOMPARE(button->minimumSize(), button->maximumSize());
}

void TestFixedColourButtons::iconTextButtonText()
{
    QWidget window;
    auto* button = new IconTextButton(&window);
    button->SetText(kLongText);
    // The text lives in the label alone; the button's own text stays empty, even after the cut
    // below.
    QCOMPARE(button->text(), QString());
    QCOMPARE(button->GetTextLabel()->text(), kLongText);
    QCOMPARE(button->GetTextLabel()->toolTip(), kLongText);

    QVERIFY(ShowWindow(&window));
    Label* label = button->GetTextLabel();
    QCOMPARE(label->x(), 12 + 16 + 4);
    // Cut to the width given less the label's x and 2, which the label's own cut
    // narrows by 2 more.
    button->UpdateDisplayText(100);
    QCOMPARE(label->text(),
             QFontMetrics(label->font()).elidedText(kLongText, Qt::ElideRight, 100 - 32 - 2 - 2));
    QCOMPARE(label->toolTip(), kLongText);
    // Text() gives the full string and text() what is displayed, so a later cut can start again
    // from the whole.
    QCOMPARE(label->Text(), kLongText);
    QCOMPARE(button->text(), QString());
}

void TestFixedColourButtons::iconTextButtonUiParams()
{
    QWidget window;
    auto* button = new IconTextButton(&window);
    button->SetText(QStringLiteral("Save"));
    IconTextButton::UiParams params;
    // Four different margins, so that two swapped sides would show up in the positions below.
    params.margins = QMargins(1, 2, 3, 4);
    params.spacing = 5;
    params.icon_size = QSize(10, 12);
    params.direction = QBoxLayout::RightToLeft;
    button->SetUiParams(params);
    QVERIFY(ShowWindow(&window));

    Label* icon = button->GetIconLabel();
    Label* text = button->GetTextLabel();
    QCOMPARE(button->GetUiParams().direction, int(QBoxLayout::RightToLeft));
    QCOMPARE(icon->size(), QSize(10, 12));
    // From right to left the text comes first, at the left margin, and the icon follows it.
    QCOMPARE(text->x(), 1);
    // QRect::right() is the last column inside the rectangle, so + 1 gives the first one after it,
    // to which the spacing of 5 is added.
    QCOMPARE(icon->x(), text->geometry().right() + 1 + 5);
    QCOMPARE(button->width(), icon->geometry().right() + 1 + 3);
    const int row = qMax(12, text->height());
    // The taller of the two starts at the top margin, while the other may sit lower, hence the
    // minimum.
    QCOMPARE(qMin(icon->y(), text->y()), 2);
    QCOMPARE(button->height(), 2 + row + 4);
}

void TestFixedColourButtons::switchOnlyIcon()
{
    QWidget window;
    auto* button = new SwitchButton(&window);
    button->SetText(QStringLiteral("Notifications"));
    // Sized before SetOnlyIcon(), because the icon takes over the size that the button has.
    button->resize(40, 20);
    button->SetOnlyIcon(true);
    QVERIFY(ShowWindow(&window));
    Label* icon = button->GetIconLabel();
    QCOMPARE(icon->size(), QSize(40, 20));
    QCOMPARE(icon->pos(), QPoint(0, 0));
    QCOMPARE(button->GetUiParams().margins, QMargins());
    QCOMPARE(button->GetUiParams().spacing, 9);
    QVERIFY(button->GetTextLabel()->isHidden());
    // The button keeps 40 by 20 and does not shrink to the preset icon size of 27 by 14.
    QCOMPARE(button->size(), QSize(40, 20));

    // The icon follows the button's size.
    button->setFixedSize(50, 24);
    QCOMPARE(icon->size(), QSize(50, 24));
    // The size follows at once, but the position may need a layout pass, so only this check waits.
    QTRY_COMPARE(icon->pos(), QPoint(0, 0));
    QCOMPARE(button->size(), QSize(50, 24));

    // Switched off: the following stops and nothing is restored.
    button->SetOnlyIcon(false);
    button->setFixedSize(60, 30);
    QCOMPARE(icon->size(), QSize(50, 24));
    QCOMPARE(button->GetUiParams().margins, QMargins());
    // Following the button also wrote the size into the parameters, so the last size followed, 50
    // by 24, is what remains.
    QCOMPARE(button->GetUiParams().icon_size, QSize(50, 24));
    QVERIFY(button->GetTextLabel()->isHidden());
}

void TestFixedColourButtons::doubleLineMirrorsStates()
{
    QWidget window;
    window.resize(200, 100);
    auto* button = new DoubleLineButton(&window);
    button->setGeometry(10, 10, 120, 60);
    button->setCheckable(true);
    button->GetFirstLabel()->SetText(QStringLiteral("Ada"));
    button->GetSecondLabel()->SetText(QStringLiteral("ada@example.org"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Label* first = button->GetFirstLabel();
    Label* second = button->GetSecondLabel();
    QCOMPARE(first->objectName(), QStringLiteral("first_label_"));
    QCOMPARE(second->objectName(), QStringLiteral("second_label_"));
    QVERIFY(first->y() < second->y());
    QVERIFY(button->hasMouseTracking());

    // A click on a label reaches the button, and both labels follow its check state.
    MoveTo(&window, button->mapTo(&window, first->geometry().center()));
    QTRY_VERIFY(IsBooleanProperty(button, "uHover", true));
    // The labels are not waited for: once the button's property has changed, theirs have to agree
    // already.
    QVERIFY(IsBooleanProperty(first, "uHover", true));
    QVERIFY(IsBooleanProperty(second, "uHover", true));
    // The label's geometry is in the button's coordinates and has to be mapped to the window for
    // the click.
    const QPoint on_label = button->mapTo(&window, second->geometry().center());
    PressDragRelease(&window, on_label, on_label, Qt::LeftButton);
    QVERIFY(button->isChecked());
    for (Label* label : {first, second})
        QCOMPARE(label->property("uChecked").toString(), QStringLiteral("true"));
    QCOMPARE(button->property("uChecked").toString(), QStringLiteral("true"));
    // A change made from code, without a click, has to reach the labels too.
    button->setChecked(false);
    for (Label* label : {first, second})
        QCOMPARE(label->property("uChecked").toString(), QStringLiteral("false"));

    // Inside the window but off the button, which ends at x = 129 and y = 69, so that it gets a
    // leave event.
    MoveTo(&window, QPoint(190, 90));
    QTRY_VERIFY(IsBooleanProperty(button, "uHover", false));
    QVERIFY(IsBooleanProperty(first, "uHover", false));
    QVERIFY(IsBooleanProperty(second, "uHover", false));
}

void TestFixedColourButtons::doubleLineUiParams()
{
    QWidget window;
    auto* button = new DoubleLineButton(&window);
    // The presets are read before anything is set; the positions below follow from them.
    QCOMPARE(button->GetUiParams().margins, QMargins(14, 8, 14, 8));
    QCOMPARE(button->GetUiParams().spacing, 4);
    button->resize(200, 80);
    QVERIFY(ShowWindow(&window));
    Label* first = button->GetFirstLabel();
    Label* second = button->GetSecondLabel();
    QCOMPARE(first->pos(), QPoint(14, 8));
    // bottom() + 1 is the first row below the first label, and the spacing of 4 comes after it.
    QCOMPARE(second->y(), first->geometry().bottom() + 1 + 4);

    DoubleLineButton::UiParams params;
    params.margins = QMargins(2, 3, 4, 5);
    params.spacing = 7;
    button->SetUiParams(params);
    QCOMPARE(button->GetUiParams().margins, QMargins(2, 3, 4, 5));
    // New parameters on a visible button may be laid out by a later event; once the first label
    // has moved, the rest of that pass can be compared directly.
    QTRY_COMPARE(first->pos(), QPoint(2, 3));
    QCOMPARE(second->y(), first->geometry().bottom() + 1 + 7);
    // The second label ends 5 pixels above the button's lower edge, so the two labels share the
    // whole height between the margins.
    QCOMPARE(second->geometry().bottom() + 1 + 5, button->height());
}

QTEST_MAIN(TestFixedColourButtons)
#include "tst_fixed_colour_buttons.moc"
