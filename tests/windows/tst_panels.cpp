/*
 * Checks a panel that slides in and out at the right edge of its parent, and the colours a
 * splitter handle paints. The panel tests build a Fixture, act on the panel and then look at its
 * geometry, its visibility and the count of SignalHide. Slides run in the event loop, so their end
 * is awaited, while the start is read straight after the call. The handle tests render the handle
 * into an image and compare its centre pixel. Both halves share the StyleManager singleton, which
 * is set back to light colours after each test.
 */
#include "support/click_as_user.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/look/style_manager.h>
#include <orvane/windows/dialogs/dialog.h>
#include <orvane/windows/frames/round_shadow_frame.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/panels/floating_frame.h>
#include <orvane/windows/panels/ux_splitter.h>
#include <orvane/windows/panels/ux_splitter_handle.h>

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

using orvane::Button;
using orvane::Dialog;
using orvane::FloatingFrame;
using orvane::Menu;
using orvane::RoundShadowFrame;
using orvane::StyleManager;
using orvane::UxSplitter;
using orvane::UxSplitterHandle;

namespace {

const QSize kParentSize(800, 600);
constexpr int kBodyWidth = 300;
const QRect kRelativeGeometry(0, 620, 200, 100);

// A shown parent frame of 800 x 600 (shadow 10 on every side) or a plain parent of that
// size, and a panel in it with a 300-pixel body holding a label.
struct Fixture {
    // Members are initialised in declaration order, so parent is already built when panel asks for
    // parent.get(). The panel is a plain pointer because its parent owns it.
    explicit Fixture(bool frame_parent = true)
        : parent(frame_parent ? new RoundShadowFrame : new QWidget), panel(new FloatingFrame(parent.get()))
    {
        parent->resize(kParentSize);
        parent->show();
        // This width leaves out the 10-pixel shadow on the panel's left, so the panel itself comes
        // out 310 wide.
        panel->SetWidth(kBodyWidth);
        label = new QLabel(QStringLiteral("body"), panel->GetContainer());
        auto* layout = new QVBoxLayout(panel->GetContainer());
        layout->addWidget(label);
    }
    // Shows the panel and waits until it has slid in.
    [[nodiscard]] bool SlideIn()
    {
        if (!QTest::qWaitForWindowExposed(parent.get())) return false;
        panel->Show();
        // The panel comes to rest against the inner right edge: 800 - 10 - 310 = 480 in a shadowed
        // frame, 800 - 0 - 310 = 490 in a plain parent. y is read after Show(), which has placed
        // the panel by then.
        const QPoint end(kParentSize.width() - (frame_parent() ? 10 : 0) - panel->width(), panel->y());
        return QTest::qWaitFor([this, end]() { return panel->pos() == end; });
    }
    bool frame_parent() const { return qobject_cast<RoundShadowFrame*>(parent.get()); }

    std::unique_ptr<QWidget> parent;
    FloatingFrame* panel;
    QLabel* label = nullptr;
};

// A shown splitter of two labels, and the handle between them.
struct ShownSplitter {
    explicit ShownSplitter(Qt::Orientation orientation) : splitter(orientation, nullptr)
    {
        splitter.addWidget(new QLabel(QStringLiteral("first")));
        splitter.addWidget(new QLabel(QStringLiteral("second")));
        splitter.setHandleWidth(kHandleWidth);
        splitter.resize(kSplitterSize);
        splitter.show();
        // Qt keeps handle 0, before the first widget, hidden, so index 1 is the one between the
        // labels. The cast gives null if the splitter made a handle of another type.
        handle = qobject_cast<UxSplitterHandle*>(splitter.handle(1));
    }
    bool Exposed() { return QTest::qWaitForWindowExposed(&splitter); }

    static constexpr int kHandleWidth = 6;
    static constexpr QSize kSplitterSize{200, 120};
    UxSplitter splitter;
    UxSplitterHandle* handle = nullptr;
};

// What the widget paints itself, over nothing.
QColor PaintedColour(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without render flags neither the window background nor the children are drawn, so the pixel
    // keeps the alpha the widget painted with.
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image.pixelColor(image.rect().center());
}

// Equal up to the rounding of premultiplied pixels.
bool Near(const QColor& a, const QColor& b)
{
    // At alpha 127 a channel of 206 is stored as 206 * 127 / 255 = 102.6, rounded to 103, and
    // reads back as 103 * 255 / 127 = 206.8. A step of one is therefore no painting error.
    return qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1 &&
           qAbs(a.blue() - b.blue()) <= 1 && qAbs(a.alpha() - b.alpha()) <= 1;
}

}  // namespace

// Qt Test runs the private slots as tests, apart from reserved names such as cleanup. A slot
// ending in _data fills the table for its namesake, which then runs once per row.
class TestPanels : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void panelForm();
    void slideIn_data();
    void slideIn();
    void closeButtonSlidesOutAndHides();
    void slideOutDuringSlideInTurnsBack();
    void pressAnywhere_data();
    void pressAnywhere();
    void relativeWidgetsLeaveTheListWhenDestroyedOrRemoved();
    void relativeWindowsItParentsGoWithIt_data();
    void relativeWindowsItParentsGoWithIt();

    void splitterMakesThemedHandles();
    void handleColour_data();
    void handleColour();
    void handleRepaintsOnColourTypeChange();
};

// Runs after each test and each data row, failed ones included. Without it a dark row would leak
// into the next test, and handleRepaintsOnColourTypeChange expects to start light.
void TestPanels::cleanup()
{
    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorLight);
}

void TestPanels::panelForm()
{
    Fixture f;
    // Showing a parent also shows children that were not hidden explicitly, and the fixture has
    // shown the parent, so this holds only if the panel keeps itself hidden.
    QVERIFY(!f.panel->isVisible());
    QCOMPARE(f.panel->GetShadowWidths(), QMargins(10, 0, 0, 0));
    QCOMPARE(f.panel->width(), kBodyWidth + 10);
    auto* close = f.panel->findChild<Button*>(QStringLiteral("close_button_"));
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(24, 24));
    f.panel->Show();
    // The button sits 24 pixels from the right edge and from the top: 310 - 24 - 24 = 262.
    QCOMPARE(close->pos(), QPoint(310 - 24 - 24, 24));
    QVERIFY(close->isVisible());
    f.panel->SetCloseButtonVisible(false);
    QVERIFY(!close->isVisible());
}

void TestPanels::slideIn_data()
{
    QTest::addColumn<bool>("frame_parent");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("end");
    // At the start only the panel's own shadow lies inside the parent: 800 - 10 (frame shadow) -
    // 10 (panel shadow) = 780, so the body begins at the inner edge, 790. The height is 600 - 2 *
    // 10 = 580.
    QTest::newRow("frame parent") << true << QRect(780, 10, 310, 580) << QPoint(480, 10);
    QTest::newRow("plain parent") << false << QRect(790, 0, 310, 600) << QPoint(490, 0);
}

void TestPanels::slideIn()
{
    QFETCH(bool, frame_parent);
    QFETCH(QRect, start);
    QFETCH(QPoint, end);
    Fixture f(frame_parent);
    QVERIFY(QTest::qWaitForWindowExposed(f.parent.get()));
    QSignalSpy hidden(f.panel, &FloatingFrame::SignalHide);

    f.panel->Show();
    // No event has been processed since Show(), so the slide has not moved the panel yet.
    QCOMPARE(f.panel->geometry(), start);
    QVERIFY(f.panel->isVisible());

    QTRY_COMPARE(f.panel->pos(), end);
    QCOMPARE(f.panel->height(), start.height());
    // The panel can reach its end position before the end of the slide is handled. One more
    // event-loop turn lets that happen, to show that a finished slide in neither hides the panel
    // nor emits SignalHide.
    QTest::qWait(0);
    QVERIFY(f.panel->isVisible());
    QCOMPARE(hidden.count(), 0);
}

void TestPanels::closeButtonSlidesOutAndHides()
{
    Fixture f;
    QVERIFY(f.SlideIn());
    QSignalSpy hidden(f.panel, &FloatingFrame::SignalHide);

    f.panel->findChild<Button*>(QStringLiteral("close_button_"))->click();
    // The signal comes twice per slide out: at once on the click, with the panel still on screen,
    // and again by the time the panel is hidden. Listeners must cope with both.
    QCOMPARE(hidden.count(), 1);
    QVERIFY(f.panel->isVisible());

    QTRY_VERIFY(!f.panel->isVisible());
    QCOMPARE(f.panel->pos(), QPoint(780, 10));
    QCOMPARE(hidden.count(), 2);
}

void TestPanels::slideOutDuringSlideInTurnsBack()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.parent.get()));
    QSignalSpy hidden(f.panel, &FloatingFrame::SignalHide);
    f.panel->Show();
    // No event-loop turn separates the two calls, so the slide in is still under way. The result
    // must match a full slide out: start position, hidden, two signals.
    f.panel->Hide();

    QTRY_VERIFY(!f.panel->isVisible());
    QCOMPARE(f.panel->pos(), QPoint(780, 10));
    QCOMPARE(hidden.count(), 2);
}

enum class Target { Outside, Child, Relative };
Q_DECLARE_METATYPE(Target)

void TestPanels::pressAnywhere_data()
{
    // The panel slides out only for an outside press with auto hide on; each other row changes one
    // of these two conditions.
    QTest::addColumn<bool>("auto_hide");
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("slides_out");
    QTest::newRow("outside") << true << Target::Outside << true;
    QTest::newRow("outside, auto hide off") << false << Target::Outside << false;
    QTest::newRow("child of the panel") << true << Target::Child << false;
    QTest::newRow("relative widget") << true << Target::Relative << false;
}

void TestPanels::pressAnywhere()
{
    QFETCH(bool, auto_hide);
    QFETCH(Target, target);
    QFETCH(bool, slides_out);
    Fixture f;
    // Declared after the fixture and so destroyed before it, while still registered: the panel has
    // to drop the entry by itself.
    QWidget relative;
    relative.setGeometry(kRelativeGeometry);
    relative.show();
    QVERIFY(QTest::qWaitForWindowExposed(&relative));
    f.panel->AppendRelativeWidget(&relative);
    f.panel->SetAudoHide(auto_hide);
    QVERIFY(f.SlideIn());
    QSignalSpy hidden(f.panel, &FloatingFrame::SignalHide);

    switch (target) {
        case Target::Outside:
            // Inside the parent but well left of the panel, which rests at x = 480.
            ClickOn(f.parent.get(), QPoint(100, 100));
            break;
        case Target::Child:
            ClickOn(f.parent.get(), f.label->mapTo(f.parent.get(), f.label->rect().center()));
            break;
        case Target::Relative:
            ClickOn(&relative, relative.rect().center());
            break;
    }

    if (slides_out) {
        QTRY_VERIFY(!f.panel->isVisible());
        QCOMPARE(hidden.count(), 2);
    } else {
        // A panel that stays put gives nothing to wait for, hence a fixed time in which a wrongly
        // started slide would show.
        QTest::qWait(200);  // longer than a slide
        QVERIFY(f.panel->isVisible());
        QCOMPARE(hidden.count(), 0);
    }
}

void TestPanels::relativeWidgetsLeaveTheListWhenDestroyedOrRemoved()
{
    Fixture f;
    auto relative = std::make_unique<QWidget>();
    relative->setGeometry(kRelativeGeometry);
    relative->show();
    QVERIFY(QTest::qWaitForWindowExposed(relative.get()));
    f.panel->AppendRelativeWidget(relative.get());
    f.panel->AppendRelativeWidget(relative.get());
    // One removal has to clear both entries, or the one left over would keep the panel open on the
    // press below.
    f.panel->RemoveRelativeWidget(relative.get());
    QVERIFY(f.SlideIn());

    // Both registrations are gone: a press over it now slides the panel out.
    ClickOn(relative.get(), relative->rect().center());
    QTRY_VERIFY(!f.panel->isVisible());

    // A destroyed relative widget is never looked at again.
    f.panel->AppendRelativeWidget(relative.get());
    relative.reset();
    QVERIFY(f.SlideIn());
    ClickOn(f.parent.get(), QPoint(100, 100));
    QTRY_VERIFY(!f.panel->isVisible());
}

void TestPanels::relativeWindowsItParentsGoWithIt_data()
{
    QTest::addColumn<bool>("delete_parent");
    QTest::newRow("the panel deleted") << false;
    QTest::newRow("the window deleted") << true;
}

// A dialog and a menu opened from the panel, as its header suggests: children of the
// panel and registered with it, shown, and destroyed with it. Their destruction comes
// after the panel's own members are gone (run under the address sanitizer to see it).
void TestPanels::relativeWindowsItParentsGoWithIt()
{
    QFETCH(bool, delete_parent);
    Fixture f;
    QVERIFY(f.SlideIn());
    auto* dialog = new Dialog(f.panel);
    auto* menu = new Menu(f.panel);
    f.panel->AppendRelativeWidget(dialog);
    f.panel->AppendRelativeWidget(menu);
    // A second entry for the dialog, so that its destruction meets a duplicate.
    f.panel->AppendRelativeWidget(dialog);
    dialog->show();
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QPointer<QWidget> dialog_guard(dialog);
    const QPointer<QWidget> menu_guard(menu);
    // Resetting the parent deletes the panel too and leaves f.panel dangling, so nothing below
    // uses it. Deleting the panel directly takes it off the parent's child list, so the fixture
    // does not delete it again.
    if (delete_parent)
        f.parent.reset();
    else
        delete f.panel;
    QVERIFY(!dialog_guard);
    QVERIFY(!menu_guard);
}

void TestPanels::splitterMakesThemedHandles()
{
    ShownSplitter splitter(Qt::Horizontal);
    QVERIFY(splitter.handle);
    QCOMPARE(splitter.handle->orientation(), Qt::Horizontal);
}

void TestPanels::handleColour_data()
{
    // An int column lets a row pass a bare 7, which is expected to paint the subtle colour.
    QTest::addColumn<int>("line_style");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("normal, light") << int(StyleManager::LineStyleNormal) << false
                                   << QColor(206, 211, 219, 127);
    QTest::newRow("normal, dark") << int(StyleManager::LineStyleNormal) << true << QColor(60, 60, 60, 127);
    QTest::newRow("subtle, light") << int(StyleManager::LineStyleSubtle) << false
                                   << QColor(225, 229, 235, 127);
    QTest::newRow("subtle, dark") << int(StyleManager::LineStyleSubtle) << true << QColor(44, 44, 44, 127);
    QTest::newRow("other value, dark") << 7 << true << QColor(44, 44, 44, 127);
}

void TestPanels::handleColour()
{
    QFETCH(int, line_style);
    QFETCH(bool, dark);
    QFETCH(QColor, colour);
    // Set before the splitter exists, so this covers the colours a new handle starts with;
    // handleRepaintsOnColourTypeChange covers a later change.
    StyleManager::GetInstance()->SetColorTypes(
        StyleManager::BaseColorBCNB, dark ? StyleManager::NeutralColorDark : StyleManager::NeutralColorLight);
    ShownSplitter splitter(Qt::Vertical);
    QVERIFY(splitter.Exposed());
    splitter.handle->SetSplitterLineStyleType(StyleManager::LineStyleType(line_style));
    const QColor painted = PaintedColour(splitter.handle);
    QVERIFY2(Near(painted, colour), qPrintable(painted.name(QColor::HexArgb)));
}

void TestPanels::handleRepaintsOnColourTypeChange()
{
    ShownSplitter splitter(Qt::Horizontal);
    QVERIFY(splitter.Exposed());
    const QColor light = PaintedColour(splitter.handle);
    // No line style was set, so this expects the subtle colour as the handle's default.
    QVERIFY2(Near(light, QColor(225, 229, 235, 127)), qPrintable(light.name(QColor::HexArgb)));

    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorDark);
    // No event-loop turn: the handle follows the signal at once.
    const QColor dark = PaintedColour(splitter.handle);
    QVERIFY2(Near(dark, QColor(44, 44, 44, 127)), qPrintable(dark.name(QColor::HexArgb)));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
