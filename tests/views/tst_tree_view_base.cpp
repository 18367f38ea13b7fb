/*
 * Checks that each value set on the tree view lands both in the view's own Skin and in the Skin
 * its delegate paints from. Two tables pair a property name or setter with the Skin field it must
 * change, and the data-driven tests walk them row by row. Each such test changes one value on a
 * fresh view, makes the same change to a default Skin, and compares Snapshot() lists, so a stray
 * write to another field fails too. Further tests cover style sheets, a view with no delegate, a
 * deleted delegate and a parent widget.
 */
#include <orvane/views/trees/custome_skin_tree_view_base.h>

#include <QTest>

using namespace orvane;

namespace {

using Skin = CustomSkinTreeViewDelegateBase::Skin;
using View = CustomeSkinTreeViewBase;
using Delegate = CustomSkinTreeViewDelegateBase;

// Opens the values to the test, as a host's painting delegate reads them.
class ProbeDelegate : public CustomSkinTreeViewDelegateBase {
public:
    using CustomSkinTreeViewDelegateBase::CustomSkinTreeViewDelegateBase;
    const Skin& Values() const { return skin_; }
};

// A host view: it installs and records its delegate, when asked to have one.
class ProbeView : public CustomeSkinTreeViewBase {
public:
    explicit ProbeView(bool with_delegate, QWidget* parent = nullptr) : CustomeSkinTreeViewBase(parent)
    {
        if (!with_delegate) return;
        // setItemDelegate() does not take ownership, so the view is passed here as the parent.
        delegate = new ProbeDelegate(this);
        setItemDelegate(delegate);
        skin_delegate_ = delegate;
    }
    const Skin& Values() const { return skin_; }

    // This initializer runs before the constructor body, so the pointer set there survives, and it
    // stays null when no delegate was asked for.
    ProbeDelegate* delegate = nullptr;
};

struct ColourProperty {
    const char* name;
    // A pointer to member, so one table row can read or write the same field in the view's Skin,
    // the delegate's or an expected one.
    QColor Skin::*field;
};

// The 17 colour properties, in their order.
const ColourProperty kColourProperties[] = {
    {"background", &Skin::background},
    {"backgroundHover", &Skin::backgroundHover},
    {"backgroundSelected", &Skin::backgroundSelected},
    {"branchColor", &Skin::branchColor},
    {"branchColorHover", &Skin::branchColorHover},
    {"branchColorSelected", &Skin::branchColorSelected},
    {"tagBackgroundColor", &Skin::tagBackgroundColor},
    {"tagColor", &Skin::tagColor},
    {"color", &Skin::color},
    {"colorHover", &Skin::colorHover},
    {"colorSelected", &Skin::colorSelected},
    {"extandColor", &Skin::extandColor},
    {"leftIconReplacedColor", &Skin::leftIconReplacedColor},
    {"checkboxReplacedColorDisabled", &Skin::checkboxReplacedColorDisabled},
    {"checkboxReplacedColor", &Skin::checkboxReplacedColor},
    {"checkboxReplacedColorHover", &Skin::checkboxReplacedColorHover},
    {"checkboxReplacedColorChecked", &Skin::checkboxReplacedColorChecked},
};

struct NumberSetter {
    const char* name;
    // Calls need the inner parentheses, as in (view.*setter.set)(5), because a call binds tighter
    // than .* does.
    void (View::*set)(int);
    int Skin::*field;
};

// SetBranchIconInRight takes a bool and does not fit this signature, so it has a test of its own.
const NumberSetter kNumberSetters[] = {
    {"SetLeftMargin", &View::SetLeftMargin, &Skin::leftMargin},
    {"SetRightMargin", &View::SetRightMargin, &Skin::rightMargin},
    {"SetFontSize", &View::SetFontSize, &Skin::fontSize},
    {"SetDecorateIconSize", &View::SetDecorateIconSize, &Skin::decorateIconSize},
    {"SetDecorateIconLeftMargin", &View::SetDecorateIconLeftMargin, &Skin::decorateIconLeftMargin},
    {"SetTextLeftMargin", &View::SetTextLeftMargin, &Skin::textLeftMargin},
    {"SetBranchIconLeftMargin", &View::SetBranchIconLeftMargin, &Skin::branchIconLeftMargin},
    {"SetBranchIconSize", &View::SetBranchIconSize, &Skin::branchIconSize},
    {"SetTextExtraDescribeLeftMargin", &View::SetTextExtraDescribeLeftMargin,
     &Skin::textExtraDescribeLeftMargin},
    {"SetExternTagRightMargin", &View::SetExternTagRightMargin, &Skin::externTagRightMargin},
};

// Every value of a skin, so that two skins compare whole.
QVariantList Snapshot(const Skin& skin)
{
    // These three fields are in neither table. With the 17 colours and 10 numbers they make 30
    // values; a new Skin field must join a table or this list, or the comparisons will not notice
    // it.
    QVariantList values{skin.branchIconInRight, skin.rightIconReplacedColor, skin.checkboxSize};
    for (const ColourProperty& property : kColourProperties) values.append(skin.*property.field);
    for (const NumberSetter& setter : kNumberSetters) values.append(skin.*setter.field);
    return values;
}

// Differs from every default colour checked below, so a setter that does nothing cannot pass.
const QColor kNew(0x11, 0x22, 0x33);

}  // namespace

class TestTreeViewBase : public QObject {
    Q_OBJECT
private slots:
    void startsAtTheDefaults();
    void colourPropertiesReachTheDelegate_data();
    void colourPropertiesReachTheDelegate();
    void numbersReachTheDelegate_data();
    void numbersReachTheDelegate();
    void branchIconSideReachesTheDelegate();
    void styleSheetSetsTheColours();
    void withoutDelegateTheViewStillAnswers();
    void aDelegateThatDiedIsForgotten();
    void aViewWithAParentIsItsChild();
};

void TestTreeViewBase::startsAtTheDefaults()
{
    const ProbeView view(true);
    const QVariantList defaults = Snapshot(Skin());
    QCOMPARE(Snapshot(view.Values()), defaults);
    QCOMPARE(Snapshot(view.delegate->Values()), defaults);

    // The comparisons above only show that view and delegate agree with Skin. The literals below
    // pin the defaults themselves, which could otherwise change unnoticed.
    const Skin skin;
    QCOMPARE(skin.background, QColor(Qt::red));
    QCOMPARE(skin.backgroundHover, QColor(Qt::green));
    QCOMPARE(skin.backgroundSelected, QColor(Qt::green));
    QCOMPARE(skin.extandColor, QColor(Qt::blue));
    QCOMPARE(skin.branchColor, QColor(Qt::black));
    QCOMPARE(skin.branchColorHover, QColor("#0263FA"));
    QCOMPARE(skin.branchColorSelected, QColor("#0263FA"));
    QCOMPARE(skin.color, QColor(Qt::black));
    QCOMPARE(skin.colorHover, QColor(Qt::blue));
    QCOMPARE(skin.colorSelected, QColor(Qt::blue));
    // A default-constructed QColor is invalid, which tells "no colour given" apart from a real one
    // such as black.
    for (const QColor& unset :
         {skin.checkboxReplacedColor, skin.checkboxReplacedColorHover, skin.checkboxReplacedColorChecked,
          skin.checkboxReplacedColorDisabled, skin.tagColor, skin.tagBackgroundColor,
          skin.leftIconReplacedColor, skin.rightIconReplacedColor}) {
        QVERIFY(!unset.isValid());
    }
    // The extra parentheses keep the preprocessor from splitting the braced lists at their commas
    // into more macro arguments.
    QCOMPARE((QVector<int>{skin.leftMargin, skin.rightMargin, skin.checkboxSize, skin.fontSize,
                           skin.decorateIconSize, skin.decorateIconLeftMargin, skin.textLeftMargin,
                           skin.branchIconLeftMargin, skin.branchIconSize, skin.textExtraDescribeLeftMargin,
                           skin.externTagRightMargin}),
             (QVector<int>{8, 0, 24, 14, 32, 0, 12, 12, 16, 8, 4}));
    QCOMPARE(skin.branchIconInRight, false);
}

void TestTreeViewBase::colourPropertiesReachTheDelegate_data()
{
    QTest::addColumn<int>("index");
    // The row carries an index because a ColourProperty would first have to be registered as a
    // metatype. The row is named after the property, so a failure says which one broke.
    for (int i = 0; i < int(std::size(kColourProperties)); ++i) QTest::newRow(kColourProperties[i].name) << i;
}

void TestTreeViewBase::colourPropertiesReachTheDelegate()
{
    QFETCH(int, index);
    // setProperty() returns false for a name the class does not declare and stores a dynamic
    // property instead, so verifying its result catches a misspelt table entry.
    const ColourProperty& property = kColourProperties[index];
    ProbeView view(true);

    // Through the property, as a style sheet writes it; then through the getter.
    QVERIFY(view.setProperty(property.name, kNew));
    QCOMPARE(view.property(property.name).value<QColor>(), kNew);

    // Starts from the defaults and changes one field. For "colorHover" only that field becomes
    // #112233, and colorSelected must still be blue.
    Skin expected;
    expected.*property.field = kNew;
    QCOMPARE(Snapshot(view.delegate->Values()), Snapshot(expected));
    QCOMPARE(Snapshot(view.Values()), Snapshot(expected));
}

void TestTreeViewBase::numbersReachTheDelegate_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kNumberSetters)); ++i) QTest::newRow(kNumberSetters[i].name) << i;
}

void TestTreeViewBase::numbersReachTheDelegate()
{
    QFETCH(int, index);
    const NumberSetter& setter = kNumberSetters[index];
    ProbeView view(true);

    (view.*setter.set)(5);

    // No default number is 5, so the change always shows. For SetRightMargin, 0 becomes 5 while
    // leftMargin must stay 8.
    Skin expected;
    expected.*setter.field = 5;
    QCOMPARE(Snapshot(view.delegate->Values()), Snapshot(expected));
    QCOMPARE(Snapshot(view.Values()), Snapshot(expected));
}

void TestTreeViewBase::branchIconSideReachesTheDelegate()
{
    ProbeView view(true);
    view.SetBranchIconInRight(true);
    QVERIFY(view.delegate->Values().branchIconInRight);
    QVERIFY(view.Values().branchIconInRight);
}

void TestTreeViewBase::styleSheetSetsTheColours()
{
    ProbeView view(true);
    view.setStyleSheet(
        "QTreeView { qproperty-branchColorSelected: #112233; qproperty-colorHover: #112233; }");
    // Qualified qproperty- values are applied when the style polishes the widget. The view is
    // never shown, so polishing is forced here.
    view.ensurePolished();

    QCOMPARE(view.BranchColorSelected(), kNew);
    QCOMPARE(view.delegate->Values().branchColorSelected, kNew);
    QCOMPARE(view.delegate->Values().colorHover, kNew);
    // A colour the sheet does not name must keep its default.
    QCOMPARE(view.delegate->Values().branchColor, Skin().branchColor);
}

// With no delegate to pass values on to, the setters must still store them in the view, where the
// getters and properties read them back.
void TestTreeViewBase::withoutDelegateTheViewStillAnswers()
{
    ProbeView view(false);
    for (const ColourProperty& property : kColourProperties) QVERIFY(view.setProperty(property.name, kNew));
    for (const NumberSetter& setter : kNumberSetters) (view.*setter.set)(5);
    view.SetBranchIconInRight(true);

    QCOMPARE(view.Background(), kNew);
    QCOMPARE(view.ExtandColor(), kNew);
    QCOMPARE(view.CheckboxReplacedColorChecked(), kNew);
    for (const ColourProperty& property : kColourProperties) {
        QCOMPARE(view.property(property.name).value<QColor>(), kNew);
    }
    // One number stands for the rest here: the default 12 must have become 5.
    QCOMPARE(view.Values().branchIconLeftMargin, 5);
    QVERIFY(view.Values().branchIconInRight);
}

void TestTreeViewBase::aDelegateThatDiedIsForgotten()
{
    ProbeView view(true);
    // From here view.delegate dangles, so the test reads only through the view. The two setters
    // after it, one colour and one number, must run without touching the dead object.
    delete view.delegate;
    view.SetBranchColor(kNew);
    view.SetLeftMargin(5);
    QCOMPARE(view.BranchColor(), kNew);
}

void TestTreeViewBase::aViewWithAParentIsItsChild()
{
    QWidget parent;
    // Not deleted here: the parent on the stack owns the view and destroys it at the end of the
    // test.
    auto* view = new CustomeSkinTreeViewBase(&parent);
    QCOMPARE(view->parentWidget(), &parent);
    QVERIFY(!view->isWindow());
}

// Creates the QApplication that widgets need. The moc output is included after it because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTreeViewBase)
#include "tst_tree_view_base.moc"
