/*
 * Checks buttons assembled from an icon label and a text label: their sizes, margins and spacing,
 * how these scale with the font size type, and the string-valued dynamic properties that publish
 * their state. The font size type belongs to the StyleManager singleton, so a change made for one
 * test would reach the next; cleanup() puts it back after each data row. Rows carry enum values as
 * plain ints, which lets them include numbers outside the named ones. A button that follows the
 * font size type updates through the event loop, so tests wait for a change they expect and run
 * pending events before claiming that nothing changed. The drop-down tests reach the two inner
 * buttons by object name.
 */
#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/controls/buttons/ux_check_button.h>
#include <orvane/controls/buttons/ux_drop_down_button.h>
#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/controls/buttons/ux_main_drop_down_button.h>
#include <orvane/controls/buttons/ux_stroke_button.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/look/style_manager.h>

#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using orvane::StyleManager;
using orvane::UxCheckButton;
using orvane::UxDropDownButton;
using orvane::UxIconButton;
using orvane::UxIconTextButton;
using orvane::UxLabel;
using orvane::UxMainButton;
using orvane::UxMainDropDownButton;
using orvane::UxRadioButton;
using orvane::UxStrokeButton;
using orvane::UxSwitchButton;

// QTest::addColumn and QFETCH carry values through the meta-type system, so the less common column
// types are declared to it here, ahead of the templates that use them.
Q_DECLARE_METATYPE(Qt::CheckState)
Q_DECLARE_METATYPE(QMargins)
Q_DECLARE_METATYPE(QList<Qt::CheckState>)

namespace {

const QString kArrowIcon = QStringLiteral(":/components_images/arrow_line_down.svg");

// Takes an int so that data rows can pass bare numbers as well as the StyleManager enumerators,
// which convert implicitly. The change is global and outlives the calling test function until
// cleanup() runs.
void SetFontSizeType(int type)
{
    StyleManager::GetInstance()->SetFontSizeType(static_cast<StyleManager::FontSizeType>(type));
}

// A drop-down button whose subclass fills only the halves it is asked to.
class PartialDropDownButton : public UxDropDownButton {
public:
    // With both flags false the button has no halves at all, the state in which the setters of the
    // base class have nothing to forward to.
    PartialDropDownButton(bool left, bool right)
    {
        if (left) CreateLeftButton(new UxMainButton(this));
        if (right) CreateRightButton(new UxMainButton(this));
    }
    // Kept apart from the constructor so that a row can also leave its halves uncombined.
    void CombineNow() { Combine(); }
};

// Returns null when the half was not created or has been deleted. The mainDropDown test relies on
// a hit, while dropDownWithoutHalves uses the null to skip the checks for a half its row lacks.
UxIconTextButton* Half(QWidget* drop_down, const char* name)
{
    return drop_down->findChild<UxIconTextButton*>(QString::fromLatin1(name));
}

}  // namespace

class TestThemedButtonContent : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void construction();
    void textLivesInLabel();
    void heightType_data();
    void heightType();
    void followsFontSizeTypeOnlyWhenAware();
    void freeConstraintFixesHeight();
    void buttonType_data();
    void buttonType();
    void iconOpacityFollowsEnabled();
    void presets_data();
    void presets();

    void checkCycle_data();
    void checkCycle();
    void setCheckStateEmitsOnChange();
    void strokeBorderColorType_data();
    void strokeBorderColorType();

    void mainDropDown();
    void dropDownArrowScaled_data();
    void dropDownArrowScaled();
    void dropDownWithoutHalves_data();
    void dropDownWithoutHalves();
};

// QtTest calls this after each test function and each data row, failed ones included. Without it a
// row that ends at the largest type would leave the next one with sizes scaled by 17 / 14.
void TestThemedButtonContent::cleanup()
{
    SetFontSizeType(StyleManager::FontSizeNormal);
}

void TestThemedButtonContent::construction()
{
    UxIconTextButton button;
    UxLabel* icon = button.GetIconLabel();
    UxLabel* text = button.GetTextLabel();
    QCOMPARE(button.property("uType"), QVariant(QStringLiteral("normal")));
    QCOMPARE(icon->objectName(), QStringLiteral("icon_label_"));
    QCOMPARE(text->objectName(), QStringLiteral("text_label_"));
    // The button is never shown here, so isVisible() would be false for both labels. isVisibleTo()
    // asks whether the label would appear if the button did, which tells a hidden label from one
    // merely waiting.
    QVERIFY(!icon->isVisibleTo(&button));
    QVERIFY(text->isVisibleTo(&button));
    QCOMPARE(button.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(button.layout()->spacing(), 0);
    QCOMPARE(button.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(button.layout()->indexOf(icon), 0);
    QCOMPARE(button.layout()->indexOf(text), 1);
    // A dynamic property that was never set reads back as an invalid QVariant. This pins down that
    // construction writes no hover or colour property, which is different from writing "false".
    QVERIFY(!button.property("uHover").isValid());
    QVERIFY(!button.property("uNeutralColorType").isValid());
}

void TestThemedButtonContent::textLivesInLabel()
{
    UxIconTextButton button;
    button.setText(QStringLiteral("old"));
    // Going through the base type checks that callers who know only UxButton reach the label as
    // well. The earlier setText() plants a text in QAbstractButton itself, which has to be cleared
    // or it would be there beside the label's.
    orvane::UxButton* base = &button;
    base->SetText(QStringLiteral("Send"));
    QVERIFY(button.text().isEmpty());
    QCOMPARE(button.GetText(), QStringLiteral("Send"));
    QCOMPARE(button.GetTextLabel()->text(), QStringLiteral("Send"));
}

void TestThemedButtonContent::heightType_data()
{
    QTest::addColumn<int>("height_type");
    QTest::addColumn<bool>("aware");
    QTest::addColumn<int>("font_size_type");
    QTest::addColumn<QSize>("icon_size");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("pixel_size");

    const QMargins small(8, 4, 8, 4);
    const QMargins large(12, 4, 12, 4);
    QTest::newRow("small") << 0 << false << 2 << QSize(12, 12) << small << 4 << 12;
    QTest::newRow("small, type 5, not aware") << 0 << false << 5 << QSize(12, 12) << small << 4 << 12;
    // 12 x 17 / 14 and 4 x 17 / 14, rounded; the font 3 pixels larger.
    QTest::newRow("small, type 5, aware") << 0 << true << 5 << QSize(15, 15) << small << 5 << 15;
    QTest::newRow("large") << 1 << false << 2 << QSize(16, 16) << large << 4 << 14;
    // 16 x 13 / 14 = 14.9 rounds to 15, while 4 x 13 / 14 = 3.7 rounds back to 4, so the spacing
    // looks untouched. The font is one pixel smaller, 13 for 14, and the margins are not scaled in
    // any row.
    QTest::newRow("large, type 1, aware") << 1 << true << 1 << QSize(15, 15) << large << 4 << 13;
    QTest::newRow("any other value is large") << 9 << false << 2 << QSize(16, 16) << large << 4 << 14;
}

void TestThemedButtonContent::heightType()
{
    QFETCH(int, height_type);
    QFETCH(bool, aware);
    QFETCH(int, font_size_type);

    // Set before the button exists, so the expected sizes come from the setters reading the
    // current type and not from a change notification.
    SetFontSizeType(font_size_type);
    UxIconTextButton button;
    button.SetFontSizeTypeChangeAware(aware);
    button.SetHeightType(static_cast<UxIconTextButton::HeightType>(height_type));

    QTEST(button.GetIconLabel()->size(), "icon_size");
    QTEST(button.layout()->contentsMargins(), "margins");
    QTEST(button.layout()->spacing(), "spacing");
    QTEST(button.GetTextLabel()->font().pixelSize(), "pixel_size");
}

void TestThemedButtonContent::followsFontSizeTypeOnlyWhenAware()
{
    UxIconTextButton aware;
    UxIconTextButton unaware;
    for (UxIconTextButton* button : {&aware, &unaware}) {
        // 14 is handy as a base value because 14 x 17 / 14 is exactly 17, with no rounding to blur
        // the result.
        button->SetSpacing(14);
        // QFont's constructor takes a point size only, hence the small lambda that sets a pixel
        // size.
        button->SetFont([] {
            QFont font;
            font.setPixelSize(14);
            return font;
        }());
    }
    aware.SetFontSizeTypeChangeAware(true);

    SetFontSizeType(StyleManager::FontSizeLargest);
    QCOMPARE(aware.layout()->spacing(), 14);  // queued
    QTRY_COMPARE(aware.layout()->spacing(), 17);
    QCOMPARE(aware.GetTextLabel()->font().pixelSize(), 17);
    // Gives a late update the chance to arrive, so that the unchanged values below mean the button
    // ignored the change and not that it had yet to hear of it.
    QCoreApplication::processEvents();
    QCOMPARE(unaware.layout()->spacing(), 14);
    QCOMPARE(unaware.GetTextLabel()->font().pixelSize(), 14);

    // Switching awareness off goes back to the unscaled 14 at once, although the global type is
    // still the largest.
    aware.SetFontSizeTypeChangeAware(false);
    QCOMPARE(aware.layout()->spacing(), 14);
    // Moves to yet another type, one that a button still following would react to once events are
    // processed.
    SetFontSizeType(StyleManager::FontSizeLarge);
    QCoreApplication::processEvents();
    QCOMPARE(aware.layout()->spacing(), 14);
}

void TestThemedButtonContent::freeConstraintFixesHeight()
{
    UxIconTextButton button;
    button.SetText(QStringLiteral("Send"));
    // With SetFixedSize the layout dictates the button's size. Once that is given up, the button
    // pins its own height by making minimum and maximum equal, while its width is left to the
    // surrounding layout.
    button.SetLayoutSizeConstraintFixedSize(false);
    QCOMPARE(button.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
    button.SetHeightType(UxIconTextButton::HeightLarge);
    // A 14 px line is 20 pixels high, plus the margins 4 and 4.
    QCOMPARE(button.GetTextLabel()->height(), 20);
    QCOMPARE(button.minimumHeight(), 28);
    QCOMPARE(button.maximumHeight(), 28);

    // 20 pixels of text plus 10 and 6 give 36, so the height must be worked out again when the
    // margins change, not only when the height type does.
    button.SetMargins(QMargins(0, 10, 0, 6));
    QCOMPARE(button.maximumHeight(), 36);

    // A hidden text label no longer decides the height.
    button.SetTextVisible(false);
    button.SetMargins(QMargins(0, 0, 0, 0));
    // With the text still counted, zero margins would bring the height down to 20. Staying at 36
    // shows that the last fixed height is kept.
    QCOMPARE(button.maximumHeight(), 36);
}

// Numbers other than 0 end up as warning here, unlike the border colour of the stroke button
// further down, which keeps its previous value when given an unknown one.
void TestThemedButtonContent::buttonType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::newRow("normal") << 0 << QStringLiteral("normal");
    QTest::newRow("warning") << 1 << QStringLiteral("warning");
    QTest::newRow("any other value") << 7 << QStringLiteral("warning");
}

void TestThemedButtonContent::buttonType()
{
    QFETCH(int, type);
    UxIconTextButton button;
    button.SetButtonType(static_cast<UxIconTextButton::ButtonType>(type));
    QTEST(button.property("uType").toString(), "value");
}

void TestThemedButtonContent::iconOpacityFollowsEnabled()
{
    UxIconTextButton button;
    // Disabled before the opacities are given, so the second value, the one for the disabled
    // state, has to be applied at once and not only at the next change of state.
    button.setEnabled(false);
    button.SetIconOpacity(0.9, 0.4);
    QCOMPARE(button.GetIconLabel()->GetIconParams().opacity, 0.4);
    button.setEnabled(true);
    QCOMPARE(button.GetIconLabel()->GetIconParams().opacity, 0.9);
    button.setEnabled(false);
    QCOMPARE(button.GetIconLabel()->GetIconParams().opacity, 0.4);
    QCOMPARE(button.property("uEnabled"), QVariant(QStringLiteral("false")));
}

void TestThemedButtonContent::presets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QSize>("icon_size");
    QTest::addColumn<int>("pixel_size");
    QTest::addColumn<bool>("text_visible");

    QTest::newRow("check") << 0 << false << 6 << QSize(16, 16) << 14 << true;
    QTest::newRow("radio") << 1 << true << 6 << QSize(16, 16) << 14 << true;
    QTest::newRow("switch") << 2 << true << 8 << QSize(28, 16) << 13 << true;
    // The invalid QSize and the -1 mark values that this kind does not promise; presets() skips
    // those two comparisons.
    QTest::newRow("icon") << 3 << false << 0 << QSize() << -1 << false;
}

void TestThemedButtonContent::presets()
{
    QFETCH(int, kind);
    QFETCH(QSize, icon_size);
    QFETCH(int, pixel_size);

    // Must stay declared before the unique_ptr. Locals are destroyed in reverse order, so the
    // button goes first and takes itself out of its parent's child list; the other way round the
    // parent would delete it and the unique_ptr would delete it again.
    QWidget parent;
    std::unique_ptr<UxIconTextButton> button;
    switch (kind) {
        case 0:
            button = std::make_unique<UxCheckButton>();
            break;
        case 1:
            button = std::make_unique<UxRadioButton>();
            break;
        case 2:
            button = std::make_unique<UxSwitchButton>(&parent);
            break;
        default:
            button = std::make_unique<UxIconButton>();
            break;
    }

    QTEST(button->isCheckable(), "checkable");
    QTEST(button->layout()->spacing(), "spacing");
    QVERIFY(button->GetIconLabel()->isVisibleTo(button.get()));
    QTEST(button->GetTextLabel()->isVisibleTo(button.get()), "text_visible");
    QCOMPARE(button->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    if (icon_size.isValid()) QCOMPARE(button->GetIconLabel()->size(), icon_size);
    if (pixel_size > 0) QCOMPARE(button->GetTextLabel()->font().pixelSize(), pixel_size);
}

void TestThemedButtonContent::checkCycle_data()
{
    QTest::addColumn<bool>("tristate");
    QTest::addColumn<QList<Qt::CheckState>>("states");
    QTest::addColumn<QStringList>("values");

    // The strings are the numeric values of Qt::CheckState: 0 unchecked, 1 partially checked, 2
    // checked. A tristate button passes through the middle state on its way from unchecked to
    // checked.
    QTest::newRow("two states") << false << QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked}
                                << QStringList{"2", "0", "2"};
    QTest::newRow("tristate") << true
                              << QList<Qt::CheckState>{Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked,
                                                       Qt::PartiallyChecked}
                              << QStringList{"1", "2", "0", "1"};
}

void TestThemedButtonContent::checkCycle()
{
    QFETCH(bool, tristate);
    QFETCH(QList<Qt::CheckState>, states);
    QFETCH(QStringList, values);

    UxCheckButton button;
    button.SetTristate(tristate);
    QSignalSpy changed(&button, &UxCheckButton::SignalCheckStateChanged);
    QVERIFY(!button.property("uCheckedState").isValid());

    // One click per expected state. Comparing the count with i + 1 in each round catches a click
    // that emits twice as well as one that emits nothing.
    for (int i = 0; i < states.size(); ++i) {
        button.click();
        QCOMPARE(button.GetCheckedState(), states.at(i));
        QCOMPARE(button.property("uCheckedState"), QVariant(values.at(i)));
        QCOMPARE(changed.count(), i + 1);
    }
    // The state is kept apart from QAbstractButton's own checked flag, which stays false
    // throughout. Callers must therefore ask GetCheckedState() and not isChecked().
    QVERIFY(!button.isChecked());
    QVERIFY(!button.property("uChecked").isValid());
}

void TestThemedButtonContent::setCheckStateEmitsOnChange()
{
    UxCheckButton button;
    QSignalSpy changed(&button, &UxCheckButton::SignalCheckStateChanged);
    // Unchecked is already the initial state, so the call is a no-op: it emits nothing and does
    // not even write the property.
    button.SetCheckState(Qt::Unchecked);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!button.property("uCheckedState").isValid());

    button.SetCheckState(Qt::PartiallyChecked);
    button.SetCheckState(Qt::PartiallyChecked);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(button.property("uCheckedState"), QVariant(QStringLiteral("1")));
    // A click from the middle state goes on to checked, tristate or not.
    button.click();
    QCOMPARE(button.GetCheckedState(), Qt::Checked);
}

void TestThemedButtonContent::strokeBorderColorType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::newRow("neutral") << 0 << QStringLiteral("neutral");
    QTest::newRow("base") << 1 << QStringLiteral("base");
    QTest::newRow("any other value leaves it") << 5 << QStringLiteral("neutral");
}

void TestThemedButtonContent::strokeBorderColorType()
{
    QFETCH(int, type);
    UxStrokeButton button;
    QCOMPARE(button.property("uBorderColorType"), QVariant(QStringLiteral("base")));
    // Moves away from the default "base" first. Otherwise the row for "base" would pass without
    // any change, and the row with the unknown value could not show that the previous colour is
    // kept.
    button.SetBorderColorType(UxStrokeButton::BorderColorNeutral);
    button.SetBorderColorType(static_cast<UxStrokeButton::BorderColorType>(type));
    QTEST(button.property("uBorderColorType").toString(), "value");
}

void TestThemedButtonContent::mainDropDown()
{
    UxMainDropDownButton button;
    UxIconTextButton* left = Half(&button, "left_button_");
    UxIconTextButton* right = Half(&button, "right_button_");
    QVERIFY(qobject_cast<UxMainButton*>(left));
    QVERIFY(qobject_cast<UxMainButton*>(right));

    // The layout holds three items, with the separator at index 1 between the halves, so the arrow
    // half sits at 2.
    QCOMPARE(button.layout()->indexOf(left), 0);
    QCOMPARE(button.layout()->indexOf(right), 2);
    auto* separator = qobject_cast<QFrame*>(button.layout()->itemAt(1)->widget());
    QVERIFY(separator);
    QCOMPARE(separator->frameShape(), QFrame::VLine);
    QCOMPARE(separator->styleSheet(),
             QStringLiteral("border: none; background: rgba(255, 255, 255, 0.3); max-width: 1px;"));

    // Left half large, arrow half a free-height icon without text.
    QCOMPARE(left->GetIconLabel()->GetIconParams().size, QSize(16, 16));
    QCOMPARE(right->GetIconLabel()->GetIconPath(), kArrowIcon);
    QCOMPARE(right->GetIconLabel()->size(), QSize(16, 16));
    QVERIFY(right->GetIconLabel()->isVisibleTo(right));
    QVERIFY(!right->GetTextLabel()->isVisibleTo(right));
    QCOMPARE(right->layout()->sizeConstraint(), QLayout::SetDefaultConstraint);

    button.SetText(QStringLiteral("Share"));
    QVERIFY(button.text().isEmpty());
    QCOMPARE(left->GetText(), QStringLiteral("Share"));

    // The left half sizes itself: a 20-pixel text line with margins of 10 makes it 40
    // high, and the arrow half a 40 x 40 square.
    left->SetMargins(QMargins(12, 10, 12, 10));
    // Sizes settle when the layout is processed in the event loop after showing, hence the waits.
    // The arrow half is compared without a wait of its own, so it must already be square by the
    // time the left half has reached its height.
    button.show();
    QTRY_COMPARE(left->height(), 40);
    QCOMPARE(right->size(), QSize(40, 40));
    QCOMPARE(right->minimumSize(), QSize(40, 40));
    QCOMPARE(right->maximumSize(), QSize(40, 40));
    QTRY_COMPARE(button.height(), 40);
}

void TestThemedButtonContent::dropDownArrowScaled_data()
{
    QTest::addColumn<int>("height_type");
    QTest::addColumn<QSize>("at_normal");
    QTest::addColumn<QSize>("at_largest");
    // 16 x 17 / 14 = 19.4 and 12 x 17 / 14 = 14.6, rounded.
    QTest::newRow("large") << 1 << QSize(16, 16) << QSize(19, 19);
    QTest::newRow("small") << 0 << QSize(12, 12) << QSize(15, 15);
}

void TestThemedButtonContent::dropDownArrowScaled()
{
    QFETCH(int, height_type);
    QFETCH(QSize, at_normal);
    QFETCH(QSize, at_largest);

    UxMainDropDownButton button;
    UxIconTextButton* right = Half(&button, "right_button_");
    button.SetHeightType(static_cast<UxDropDownButton::HeightType>(height_type));
    QCOMPARE(right->GetIconLabel()->size(), at_normal);

    // Scaled by the current type even without awareness, but not followed.
    SetFontSizeType(StyleManager::FontSizeLargest);
    QCoreApplication::processEvents();
    QCOMPARE(right->GetIconLabel()->size(), at_normal);
    // Setting the same height type again has to recompute the sizes. An early return for an
    // unchanged value would leave the arrow at its old size, 16 instead of 19 in the large row.
    button.SetHeightType(static_cast<UxDropDownButton::HeightType>(height_type));
    QCOMPARE(right->GetIconLabel()->size(), at_largest);

    SetFontSizeType(StyleManager::FontSizeNormal);
    // Turning awareness on rescales straight away: the arrow, last sized for the largest type, is
    // back at its normal size without any events being processed.
    button.SetFontSizeTypeChangeAware(true);
    QCOMPARE(right->GetIconLabel()->size(), at_normal);
    SetFontSizeType(StyleManager::FontSizeLargest);
    QTRY_COMPARE(right->GetIconLabel()->size(), at_largest);
    // The text half follows too.
    const int text_pixels = height_type == 0 ? 15 : 17;
    // The font grows by 3 pixels in both rows, from 12 to 15 and from 14 to 17.
    QTRY_COMPARE(Half(&button, "left_button_")->GetTextLabel()->font().pixelSize(), text_pixels);
}

void TestThemedButtonContent::dropDownWithoutHalves_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("combine");
    QTest::newRow("none") << false << false << false;
    QTest::newRow("none, combined") << false << false << true;
    QTest::newRow("left only") << true << false << true;
    QTest::newRow("right only") << false << true << false;
}

void TestThemedButtonContent::dropDownWithoutHalves()
{
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(bool, combine);

    // Each setter below forwards to a half that may be missing, so in the rows without halves
    // simply getting through the calls is the check.
    PartialDropDownButton button(left, right);
    if (combine) button.CombineNow();
    button.SetHeightType(UxDropDownButton::HeightSmall);
    button.SetText(QStringLiteral("Share"));
    button.SetFontSizeTypeChangeAware(true);
    SetFontSizeType(StyleManager::FontSizeLargest);
    QCoreApplication::processEvents();
    button.resize(200, 50);
    QVERIFY(button.text().isEmpty());

    if (UxIconTextButton* half = Half(&button, "left_button_")) {
        QCOMPARE(half->GetText(), QStringLiteral("Share"));
        // A half deleted later is forgotten.
        delete half;
        // The half was deleted from outside, so these calls would run into a dangling pointer if
        // the button still held on to it.
        button.SetText(QStringLiteral("Again"));
        button.SetHeightType(UxDropDownButton::HeightLarge);
    }
    if (UxIconTextButton* half = Half(&button, "right_button_")) {
        // The height type is small and the font size type the largest: 12 x 17 / 14 = 14.6,
        // rounded to 15.
        QCOMPARE(half->GetIconLabel()->size(), QSize(15, 15));
        delete half;
        button.SetHeightType(UxDropDownButton::HeightLarge);
    }
}

// The test class is defined in a source file and not in a header, so the moc output has to be
// included at the end, after the class.
QTEST_MAIN(TestThemedButtonContent)
#include "tst_themed_button_content.moc"
