// The "u" state properties read what the widget is, whatever the host does to it while
// the user points at or presses it: no press survives a disable, no hover shows while
// disabled, and an enable under the pointer shows the hover again.

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/buttons/check_and_switch_buttons.h>
#include <orvane/controls/buttons/circle_button.h>
#include <orvane/controls/buttons/double_line_button.h>
#include <orvane/controls/buttons/head_portrait_button.h>
#include <orvane/controls/buttons/icon_text_button.h>
#include <orvane/controls/buttons/ux_button.h>
#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/controls/buttons/ux_check_button.h>
#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/controls/buttons/ux_stroke_button.h>
#include <orvane/controls/labels/label.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/controls/text/text_browser.h>
#include <orvane/input/line_edits/line_edit.h>
#include <orvane/input/line_edits/line_edit_with_button.h>
#include <orvane/input/line_edits/name_line_edit.h>
#include <orvane/input/line_edits/password_line_edit.h>
#include <orvane/input/search/search_line_edit.h>
#include <orvane/input/text_edits/text_edit.h>
#include <orvane/input/themed_edits/ux_line_edit_frame.h>
#include <orvane/input/themed_edits/ux_text_edit_frame.h>

#include <QCursor>
#include <QHBoxLayout>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

using namespace orvane;

namespace {

using Make = std::function<QWidget*(QWidget* parent)>;

template <typename T>
Make Plain()
{
    return [](QWidget* parent) { return new T(parent); };
}

// Which of the widget's states the table reads: "uPressed" only where the widget writes
// it. A text browser leaves "uHover" as it is while its press-given focus state is on.
enum States { HoverOnly, HoverAndPressed, HoverKeptByFocus };

// A window with the widget beside a spare area the pointer can go to.
struct Scene {
    explicit Scene(const Make& make)
    {
        window->setGeometry(100, 100, 400, 120);
        auto* layout = new QHBoxLayout(window.get());
        widget = make(window.get());
        widget->setMinimumSize(120, 60);
        layout->addWidget(widget);
        layout->addWidget(spare);
        spare->setMinimumSize(120, 60);
        window->show();
    }

    // Shown with the pointer beside the widget: Qt drops a move to where the pointer
    // already is, so the widget's enter then comes from a real move onto it.
    bool Shown()
    {
        if (!QTest::qWaitForWindowExposed(window.get())) return false;
        PointAt(spare);
        return true;
    }

    // The pointer goes to `target`'s centre, as a person moves it.
    void PointAt(QWidget* target)
    {
        const QPoint local = target->mapTo(window.get(), target->rect().center());
        QCursor::setPos(window->mapToGlobal(local));
        QTest::mouseMove(window->windowHandle(), local);
    }

    QPoint Centre() const { return widget->mapTo(window.get(), widget->rect().center()); }
    void Press() { QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, Centre()); }
    void Release() { QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, Centre()); }

    // The widgets that publish "uHover" for this one: itself, and the two labels of a
    // double-line button.
    QList<QWidget*> HoverHolders() const
    {
        QList<QWidget*> holders{widget};
        if (qobject_cast<DoubleLineButton*>(widget)) {
            for (Label* label : widget->findChildren<Label*>()) holders << label;
        }
        return holders;
    }

    bool HoverReads(bool expected) const
    {
        for (QWidget* holder : HoverHolders()) {
            const QVariant hover = holder->property("uHover");
            // Unset reads as not hovered.
            if ((hover.isValid() && hover.toString() == QLatin1String("true")) != expected) return false;
        }
        return true;
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget* widget = nullptr;
    QWidget* spare = new QWidget(window.get());
};

}  // namespace

Q_DECLARE_METATYPE(Make)

class TestPublishedStates : public QObject {
    Q_OBJECT
private slots:
    void pressedThenDisabled_data();
    void pressedThenDisabled();
    void hoveredWhileDisabled_data();
    void hoveredWhileDisabled();
};

namespace {

void AddWidgetRows()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<int>("states");
    QTest::addColumn<bool>("disableWindow");
    const struct {
        const char* name;
        Make make;
        States states;
    } kinds[] = {
        {"Button", Plain<Button>(), HoverOnly},
        {"IconTextButton", Plain<IconTextButton>(), HoverOnly},
        {"CheckBoxButton", Plain<CheckBoxButton>(), HoverOnly},
        {"SwitchButton", Plain<SwitchButton>(), HoverOnly},
        {"CircleButton", Plain<CircleButton>(), HoverOnly},
        {"HeadPortraitButton", Plain<HeadPortraitButton>(), HoverOnly},
        {"DoubleLineButton", Plain<DoubleLineButton>(), HoverOnly},
        {"UxButton", Plain<UxButton>(), HoverAndPressed},
        {"UxIconTextButton", Plain<UxIconTextButton>(), HoverAndPressed},
        {"UxStrokeButton", Plain<UxStrokeButton>(), HoverAndPressed},
        {"UxMainButton", Plain<UxMainButton>(), HoverAndPressed},
        {"UxTextButton", Plain<UxTextButton>(), HoverAndPressed},
        {"UxLightButton", Plain<UxLightButton>(), HoverAndPressed},
        {"UxLinkButton", Plain<UxLinkButton>(), HoverAndPressed},
        {"UxIconButton", Plain<UxIconButton>(), HoverAndPressed},
        {"UxRadioButton", Plain<UxRadioButton>(), HoverAndPressed},
        {"UxSwitchButton", Plain<UxSwitchButton>(), HoverAndPressed},
        {"UxCheckButton", Plain<UxCheckButton>(), HoverAndPressed},
        {"UxLabel", Plain<UxLabel>(), HoverAndPressed},
        {"LineEdit", Plain<LineEdit>(), HoverOnly},
        {"NameLineEdit", Plain<NameLineEdit>(), HoverOnly},
        {"PasswordLineEdit", Plain<PasswordLineEdit>(), HoverOnly},
        {"SearchLineEdit", Plain<SearchLineEdit>(), HoverOnly},
        {"LineEditWithButton", Plain<LineEditWithButton>(), HoverOnly},
        {"UxLineEditFrame", Plain<UxLineEditFrame>(), HoverOnly},
        {"UxTextEditFrame", Plain<UxTextEditFrame>(), HoverOnly},
        {"TextBrowser", Plain<TextBrowser>(), HoverKeptByFocus},
        {"TextEdit", Plain<TextEdit>(), HoverKeptByFocus},
    };
    for (const auto& kind : kinds) {
        QTest::addRow("%s, itself disabled", kind.name) << kind.make << int(kind.states) << false;
        QTest::addRow("%s, its window disabled", kind.name) << kind.make << int(kind.states) << true;
    }
}

}  // namespace

void TestPublishedStates::pressedThenDisabled_data()
{
    AddWidgetRows();
}

void TestPublishedStates::pressedThenDisabled()
{
    QFETCH(Make, make);
    QFETCH(int, states);
    QFETCH(bool, disableWindow);
    Scene scene(make);
    QVERIFY(scene.Shown());
    QWidget* disabled = disableWindow ? scene.window.get() : scene.widget;
    scene.PointAt(scene.widget);
    QTRY_VERIFY(scene.HoverReads(true));
    scene.Press();
    if (states == HoverAndPressed) QCOMPARE(scene.widget->property("uPressed").toString(), "true");

    disabled->setEnabled(false);
    scene.Release();
    QVERIFY(scene.HoverReads(false));
    if (states == HoverAndPressed) QCOMPARE(scene.widget->property("uPressed").toString(), "false");

    // Enabled again with the pointer still on it: hovered (unless the focus state holds
    // the hover as it was), not pressed.
    disabled->setEnabled(true);
    QVERIFY(scene.HoverReads(states != HoverKeptByFocus));
    if (states == HoverAndPressed) QCOMPARE(scene.widget->property("uPressed").toString(), "false");
}

void TestPublishedStates::hoveredWhileDisabled_data()
{
    AddWidgetRows();
}

void TestPublishedStates::hoveredWhileDisabled()
{
    QFETCH(Make, make);
    QFETCH(bool, disableWindow);
    Scene scene(make);
    QVERIFY(scene.Shown());
    QWidget* disabled = disableWindow ? scene.window.get() : scene.widget;
    disabled->setEnabled(false);
    scene.PointAt(scene.widget);
    QTRY_VERIFY(scene.widget->underMouse());
    QVERIFY(scene.HoverReads(false));

    disabled->setEnabled(true);
    QVERIFY(scene.HoverReads(true));
    scene.PointAt(scene.spare);
    QTRY_VERIFY(scene.HoverReads(false));
}

QTEST_MAIN(TestPublishedStates)
#include "tst_published_states.moc"
