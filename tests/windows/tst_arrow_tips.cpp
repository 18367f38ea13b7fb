/*
 * Runs the three tip classes, ArrowTip, UxArrowTip and Tip, on real windows and compares their
 * text width, position, visible carets and moments of hiding with values worked out by hand. A
 * test works against a fresh host window with two child widgets, against a bare rectangle, or
 * against a target at an edge of the screen, and drives the tips by calls, simulated mouse moves
 * or events sent directly. ArrowTip places itself within the call that shows it, while UxArrowTip
 * does so a turn of the event loop later, so its tests wait for full opacity before they measure.
 * The shared UxArrowTip and the Tip behind the static calls outlive a test, so cleanup() hides
 * them, whereas the shared ArrowTip dies with the host.
 */
#include "windows/screen_edges.h"

#include <orvane/controls/labels/multi_line_elide_label.h>
#include <orvane/controls/text/ux_text_browser.h>
#include <orvane/windows/tips/arrow_tip.h>
#include <orvane/windows/tips/tip.h>
#include <orvane/windows/tips/ux_arrow_tip.h>

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSvgWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>

#include <memory>
#include <new>

using orvane::ArrowTip;
using orvane::MultiLineElideLabel;
using orvane::Tip;
using orvane::UxArrowTip;
using orvane::UxTextBrowser;

namespace {

// In screen coordinates, while the two rectangles after it are in the host's own: the first
// child's top-left is at (140, 140) on the screen, its centre at (79, 54) in the host.
const QRect kHostGeometry(100, 100, 400, 300);
const QRect kFirstGeometry(40, 40, 80, 30);
const QRect kSecondGeometry(200, 40, 80, 30);
// Points of the host's own background, away from both children.
const QPoint kBackground(300, 200);
// A second background point, so that a move after one to kBackground is a real change of position.
// It also lies outside the 20 x 20 rectangle that one test puts around kBackground.
const QPoint kOtherBackground(320, 250);

// Borrowed pointers; the tip owns the carets. Each is named for the side of the tip it sits on,
// not for the direction of the tip: a tip to the left of its target shows the right caret.
struct Carets {
    QSvgWidget* left;
    QSvgWidget* up;
    QSvgWidget* right;
    QSvgWidget* down;
};

// The carets in the order the tips create them: left, up, right, down.
Carets CaretsOf(QWidget* tip)
{
    // Looks at direct children only, so an SVG widget deeper in the tip's content would not be
    // counted. The list follows the parent's child order, so raising or lowering a caret inside a
    // tip would change which one each index means.
    const QList<QSvgWidget*> all = tip->findChildren<QSvgWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The fixed indexes below depend on this count.
    Q_ASSERT(all.size() == 4);
    return {all[0], all[1], all[2], all[3]};
}

// Which carets are shown, as "LURD" with "-" for a hidden one.
QString VisibleCarets(QWidget* tip)
{
    // isVisibleTo() asks whether a caret would show if the tip did, so the answer is meaningful
    // for a tip that is itself hidden. A tip before its first showing therefore reports "LURD", as
    // none of its carets has been hidden yet.
    const Carets carets = CaretsOf(tip);
    QString result;
    result += carets.left->isVisibleTo(tip) ? QLatin1Char('L') : QLatin1Char('-');
    result += carets.up->isVisibleTo(tip) ? QLatin1Char('U') : QLatin1Char('-');
    result += carets.right->isVisibleTo(tip) ? QLatin1Char('R') : QLatin1Char('-');
    result += carets.down->isVisibleTo(tip) ? QLatin1Char('D') : QLatin1Char('-');
    return result;
}

// The carets in the middle of their sides of a tip of the size it has now.
void VerifyCaretsPlaced(QWidget* tip)
{
    // Hidden carets are checked too, so a caret has to be in place before it is needed. The carets
    // are 16 pixels along their side and 9 deep: in a tip of 200 x 46 they belong at (0, 15), (92,
    // 0), (191, 15) and (92, 37).
    const Carets carets = CaretsOf(tip);
    const int W = tip->width(), H = tip->height();
    QCOMPARE(carets.left->pos(), QPoint(0, (H - 16) / 2));
    QCOMPARE(carets.up->pos(), QPoint((W - 16) / 2, 0));
    QCOMPARE(carets.right->pos(), QPoint(W - 9, (H - 16) / 2));
    QCOMPARE(carets.down->pos(), QPoint((W - 16) / 2, H - 9));
}

// Finds the label by its object name, so renaming it in the tip makes this return null, which the
// callers dereference.
MultiLineElideLabel* LabelOf(ArrowTip* tip)
{
    return tip->findChild<MultiLineElideLabel*>(QStringLiteral("multi_line_label_"));
}

// Finds the browser by type alone; this relies on the tip holding a single one.
UxTextBrowser* BrowserOf(UxArrowTip* tip)
{
    return tip->findChild<UxTextBrowser*>();
}

// A text wider than any budget used here, without a line break.
QString LongText()
{
    // 60 times 5 characters, 300 in all. With spaces to break at and no newline, any second line
    // comes from wrapping to a width.
    return QString(QStringLiteral("word ")).repeated(60);
}

// Whether the side of `direction` has no room at `edge`.
bool NoRoomAt(const ScreenEdge& edge, int direction)
{
    // Directions are 0 left, 1 above, 2 right and 3 below. A corner blocks two of them, the
    // top-left one 0 and 1, but no entry of kScreenEdges blocks two opposite ones, so a flipped
    // tip has a side to go to.
    return (direction == 0 && edge.left) || (direction == 1 && edge.top) || (direction == 2 && edge.right) ||
           (direction == 3 && edge.bottom);
}

// Swaps 0 with 2 and 1 with 3; the remainder brings 3 + 2 = 5 back to 1.
int Opposite(int direction)
{
    return (direction + 2) % 4;
}

// The carets a tip on the side `direction` of its target shows, as VisibleCarets().
QString CaretsFacing(int direction)
{
    // Indexed by direction, which must be 0 to 3. The caret is on the side of the tip nearest the
    // target, so direction 0, left of it, gives the right caret.
    const char* const carets[] = {"--R-", "---D", "L---", "-U--"};
    return QLatin1String(carets[direction]);
}

// The tip's body: inside the 6-pixel margin its carets sit in.
QRect BodyOf(QWidget* tip)
{
    // A tip at (100, 100) of 112 x 42 has its body at (106, 106) of 100 x 30. The screen checks
    // use the body, so the transparent margin may reach up to 6 pixels past the edge.
    return tip->geometry().marginsRemoved(QMargins(6, 6, 6, 6));
}

// A tip of `gap` beside the widget `target` on the side `direction`: its body on the
// screen, clear of the target, its caret facing it.
void VerifyBeside(QWidget* tip, const QRect& target, int direction, int gap)
{
    // A failed check in this helper returns from the helper alone, not from the test that called
    // it; the failure is still recorded.
    const QRect body = BodyOf(tip);
    QVERIFY2(Available().contains(body), qPrintable(Describe(body)));
    switch (direction) {
        case 0:
            // right() is the last pixel inside, hence the + 1. A tip at x 10 and 100 wide has
            // right() 109, so with a gap of 8 the target has to start at 118. The other sides
            // count in the same way.
            QCOMPARE(tip->geometry().right() + 1 + gap, target.left());
            break;
        case 1:
            QCOMPARE(tip->geometry().bottom() + 1 + gap, target.top());
            break;
        case 2:
            QCOMPARE(tip->x(), target.right() + 1 + gap);
            break;
        // Direction 3; the callers pass no value outside 0 to 3.
        default:
            QCOMPARE(tip->y(), target.bottom() + 1 + gap);
            break;
    }
    QCOMPARE(VisibleCarets(tip), CaretsFacing(direction));
    VerifyCaretsPlaced(tip);
}

// Without `rect` the parameters hold a null rectangle, and the place has to come from an anchor or
// a registered widget. Fields not set here keep the defaults of Params.
ArrowTip::Params ArrowParams(const QString& text, int direction, const QRect& rect = QRect())
{
    ArrowTip::Params params;
    params.text = text;
    params.direction = direction;
    params.rect = rect;
    return params;
}

}  // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around every one and around
// every data row. A slot ending in _data fills the table for the slot of the same name, so the two
// have to agree on column names and types. The helpers below are not slots, which keeps them from
// being run as tests.
class TestArrowTips : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void arrowTipInitMakesOneTipThatEndsWithItsParent();
    void arrowTipShowsBelowARegisteredWidgetOnEnter();
    void arrowTipEnteringAnotherRegisteredWidgetShowsItsRecord();
    void arrowTipLabelWidth_data();
    void arrowTipLabelWidth();
    void arrowTipNewLineStartsALine();
    void arrowTipPlacedBesideARect_data();
    void arrowTipPlacedBesideARect();
    void arrowTipUnknownDirectionKeepsPlaceAndCarets();
    void arrowTipHidesOnAWindowMoveOffTheRect();
    void arrowTipHidesOnAWindowMoveOffTheAnchor();
    void arrowTipHidesOnDeactivationAndLeavingItsParent();
    void arrowTipUnRegisterWidget();
    void arrowTipRegistrationEndsWithItsWidget();

    void arrowTipsStayOnTheScreen_data();
    void arrowTipsStayOnTheScreen();
    void arrowTipsWithNoRoomOnEitherSideAreMovedInside_data();
    void arrowTipsWithNoRoomOnEitherSideAreMovedInside();
    void arrowTipsShownAgainLandWhereAFreshShowWould_data();
    void arrowTipsShownAgainLandWhereAFreshShowWould();
    void arrowTipMadeAChildWidgetKeepsItsSide();

    void uxArrowTipIsOneSharedWindow();
    void uxArrowTipTextWidth_data();
    void uxArrowTipTextWidth();
    void uxArrowTipShowsTransparentUntilPlaced();
    void uxArrowTipPlacement_data();
    void uxArrowTipPlacement();
    void uxArrowTipRegisteredWidgets();
    void uxArrowTipCaretsFollowANewSizeWhileShown();
    void uxArrowTipDeletingTheShownObjectHidesTheTip();
    void uxArrowTipRegisteredNonWidgetIsPlacedByItsRect();

    void tipShowsAtAPointOrBelowAnAnchor();
    void tipShownAgainIsCentredBySettledSize_data();
    void tipShownAgainIsCentredBySettledSize();
    void tipStaysOnTheScreen_data();
    void tipStaysOnTheScreen();

    void tipsWrapATextWiderThanTheScreen_data();
    void tipsWrapATextWiderThanTheScreen();

private:
    void MoveMouse(const QPoint& host_local);
    void ShowHost();

    // Owns both children and, after ArrowTip::Init(host_.get()), the shared ArrowTip. Resetting it
    // ends all of them.
    std::unique_ptr<QWidget> host_;
    // Children of host_, valid from init() until the host goes. A test that deletes one sets the
    // pointer to null; the child takes itself off the host's list, so the host does not delete it
    // again.
    QWidget* first_ = nullptr;
    QWidget* second_ = nullptr;
};

// Builds the host but leaves it hidden, since many tests need no window. The children are made
// before the host is shown, because a child added to a visible parent stays hidden until it is
// shown itself.
void TestArrowTips::init()
{
    host_ = std::make_unique<QWidget>();
    host_->setGeometry(kHostGeometry);
    first_ = new QWidget(host_.get());
    first_->setGeometry(kFirstGeometry);
    second_ = new QWidget(host_.get());
    second_->setGeometry(kSecondGeometry);
}

void TestArrowTips::cleanup()
{
    // The shared ArrowTip is a child of the host and ends with it.
    qApp->setLayoutDirection(Qt::LeftToRight);
    // Must come before the check below, which fails if a test left a shared ArrowTip under some
    // other parent.
    host_.reset();
    QVERIFY(!ArrowTip::GetTip());
    // The two other shared tips do not belong to the host, so they are hidden rather than
    // destroyed. Their text, size and position carry over into the next test.
    UxArrowTip::GetInstance()->hide();
    Tip::HideTip();
}

// Needed before MoveMouse(), which uses the host's native window. Parking the pointer on the
// background makes the next move into a child cross its border and so send an Enter.
void TestArrowTips::ShowHost()
{
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    host_->activateWindow();
    MoveMouse(kBackground);
}

// Takes a point in the host's coordinates. Setting the cursor makes QCursor::pos() agree with the
// event, and the simulated move delivers the event to the window. Doing one without the other
// could leave a tip deciding by a position that differs from the event's.
void TestArrowTips::MoveMouse(const QPoint& host_local)
{
    QCursor::setPos(host_->mapToGlobal(host_local));
    QTest::mouseMove(host_->windowHandle(), host_local);
}

void TestArrowTips::arrowTipInitMakesOneTipThatEndsWithItsParent()
{
    // Nothing to show or hide before Init.
    QVERIFY(!ArrowTip::GetTip());
    ArrowTip::ShowTip(ArrowParams(QStringLiteral("nowhere"), 3, QRect(0, 0, 10, 10)));
    ArrowTip::HideTip();

    ArrowTip::Init(host_.get());
    // A QPointer turns null when its object is destroyed, which is how the test sees below that
    // the tip ended with the host.
    QPointer<ArrowTip> tip = ArrowTip::GetTip();
    QVERIFY(tip);
    QCOMPARE(tip->parentWidget(), host_.get());
    QCOMPARE(tip->windowFlags(), Qt::ToolTip | Qt::FramelessWindowHint);
    QVERIFY(tip->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(tip->objectName(), QStringLiteral("ArrowTip"));
    QCOMPARE(tip->layout()->contentsMargins(), QMargins(6, 6, 6, 6));
    QCOMPARE(LabelOf(tip)->contentsMargins(), QMargins(12, 8, 12, 8));

    QWidget other;
    // A second Init while a tip exists must leave that tip and its parent as they are, so `other`
    // gets none yet.
    ArrowTip::Init(&other);
    QCOMPARE(ArrowTip::GetTip(), tip.data());

    // A tip of the host's own does not disturb the shared one.
    delete new ArrowTip;
    QCOMPARE(ArrowTip::GetTip(), tip.data());

    // Ends the tip through its parent. The shared pointer has to be cleared with it, or the Init
    // that follows would find a stale tip and make no new one.
    host_.reset();
    QVERIFY(tip.isNull());
    QVERIFY(!ArrowTip::GetTip());
    ArrowTip::Init(&other);
    QVERIFY(ArrowTip::GetTip());
    QCOMPARE(ArrowTip::GetTip()->parentWidget(), &other);
    // Here the tip is deleted directly rather than through its parent; cleanup() then checks that
    // GetTip() is null again.
    delete ArrowTip::GetTip();
}

void TestArrowTips::arrowTipShowsBelowARegisteredWidgetOnEnter()
{
    ArrowTip::Init(host_.get());
    ArrowTip* tip = ArrowTip::GetTip();
    // Registered before the host is shown: registering by itself shows nothing, as the check after
    // ShowHost() confirms.
    ArrowTip::RegisterWidgetDefault(first_, QStringLiteral("Below the widget"));
    ShowHost();
    QVERIFY(!tip->isVisible());

    MoveMouse(kFirstGeometry.center());
    QTRY_VERIFY(tip->isVisible());
    QCOMPARE(LabelOf(tip)->Text(), QStringLiteral("Below the widget"));
    // With the widget at (140, 140), 80 x 30, and a tip 130 wide, the tip belongs at x 140 + 40 -
    // 65 = 115 and y 140 + 30 + 8 = 178.
    const QPoint anchor = first_->mapToGlobal(QPoint(0, 0));
    QCOMPARE(tip->pos(), QPoint(anchor.x() + (first_->width() / 2 - tip->width() / 2),
                                anchor.y() + first_->height() + 8));
    QCOMPARE(VisibleCarets(tip), QStringLiteral("-U--"));
    // Checks the caret's size along with its place: 16 wide and 9 high, centred on the top side.
    QCOMPARE(CaretsOf(tip).up->geometry(), QRect((tip->width() - 16) / 2, 0, 16, 9));

    // Moving on within the widget keeps it; off the widget, the next window move hides it.
    MoveMouse(kFirstGeometry.center() + QPoint(5, 2));
    QVERIFY(tip->isVisible());
    MoveMouse(kBackground);
    MoveMouse(kOtherBackground);
    QVERIFY(!tip->isVisible());
}

void TestArrowTips::arrowTipEnteringAnotherRegisteredWidgetShowsItsRecord()
{
    ArrowTip::Init(host_.get());
    ArrowTip* tip = ArrowTip::GetTip();
    ArrowTip::RegisterWidgetDefault(first_, QStringLiteral("first"));
    // Direction 2 and no rectangle, so the tip has to stand to the right of the registered widget
    // itself.
    ArrowTip::RegisterWidget(second_, ArrowParams(QStringLiteral("second"), 2));
    ShowHost();

    MoveMouse(kFirstGeometry.center());
    QTRY_VERIFY(tip->isVisible());
    // Goes straight from one registered widget to the other. The text is waited for rather than
    // visibility, because the tip already shows for the first widget.
    MoveMouse(kSecondGeometry.center());
    QTRY_COMPARE(LabelOf(tip)->Text(), QStringLiteral("second"));
    QVERIFY(tip->isVisible());
    QCOMPARE(VisibleCarets(tip), QStringLiteral("L---"));
    // With the widget at (300, 140), 80 x 30, and a tip 42 high, x is 300 + 80 + 8 = 388 and y is
    // 140 + 15 - 21 = 134.
    const QPoint anchor = second_->mapToGlobal(QPoint(0, 0));
    QCOMPARE(tip->pos(), QPoint(anchor.x() + second_->width() + 8,
                                anchor.y() + (second_->height() / 2 - tip->height() / 2)));

    // A new record replaces the old one.
    ArrowTip::RegisterWidgetDefault(second_, QStringLiteral("second, again"));
    // The pointer was already inside second_ when the new record was made, so it has to go out and
    // come back to cause another Enter. The caret changes from left to up because the new record
    // is back to the default direction, below.
    MoveMouse(kBackground);
    MoveMouse(kSecondGeometry.center());
    QTRY_COMPARE(LabelOf(tip)->Text(), QStringLiteral("second, again"));
    QCOMPARE(VisibleCarets(tip), QStringLiteral("-U--"));
}

void TestArrowTips::arrowTipLabelWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max_width");
    QTest::addColumn<bool>("one_line");
    // The label's whole width when the text does not fit on one line: max_width less 36, so 500
    // gives 464 and 300 gives 264. Rows with one_line set do not use it.
    QTest::addColumn<int>("budget");
    QTest::newRow("short") << QStringLiteral("A short tip") << 500 << true << 464;
    QTest::newRow("line break") << QStringLiteral("A\nB") << 500 << false << 464;
    QTest::newRow("too long") << LongText() << 500 << false << 464;
    QTest::newRow("narrow budget") << LongText() << 300 << false << 264;
}

void TestArrowTips::arrowTipLabelWidth()
{
    QFETCH(QString, text);
    QFETCH(int, max_width);
    QFETCH(bool, one_line);
    QFETCH(int, budget);
    ArrowTip tip;
    ArrowTip::Params params = ArrowParams(text, 3, QRect(200, 200, 20, 20));
    params.max_width = max_width;
    tip.Show(params, nullptr);
    MultiLineElideLabel* label = LabelOf(&tip);
    // Measured with the label's own font, so the expected width follows whatever font the platform
    // gives.
    const int advance = QFontMetrics(label->font()).horizontalAdvance(text);
    // The text's advance plus the label's 12-pixel margins and 2 spare pixels.
    QCOMPARE(label->width(), one_line ? advance + 26 : budget);
    // The tip adds its 6-pixel margin on both sides: a label of 464 makes a tip of 476, within the
    // 500 asked for.
    QCOMPARE(tip.width(), label->width() + 12);
}

void TestArrowTips::arrowTipNewLineStartsALine()
{
    ArrowTip tip;
    tip.Show(ArrowParams(QStringLiteral("first line\nsecond line"), 3, QRect(200, 200, 20, 20)), nullptr);
    MultiLineElideLabel* label = LabelOf(&tip);
    // With a line spacing of 16, the three texts need heights of 48, 32 and 96: two lines, one
    // line, and seven lines cut to five, each with 8 pixels above and below.
    const int line = QFontMetrics(label->font()).lineSpacing();
    QCOMPARE(label->height(), 8 + 2 * line + 8);

    // The same words with a space for the newline, on the same tip: the second line came from the
    // newline and not from wrapping, and the label shrinks again.
    tip.Show(ArrowParams(QStringLiteral("first line second line"), 3, QRect(200, 200, 20, 20)), nullptr);
    QCOMPARE(label->height(), 8 + line + 8);

    // At most five lines.
    tip.Show(ArrowParams(QStringLiteral("1\n2\n3\n4\n5\n6\n7"), 3, QRect(200, 200, 20, 20)), nullptr);
    QCOMPARE(label->height(), 8 + 5 * line + 8);
}

// The caret strings are spelled out here instead of taken from CaretsFacing(), so this test also
// pins the direction numbers that helper assumes.
void TestArrowTips::arrowTipPlacedBesideARect_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("carets");
    QTest::newRow("left of it") << 0 << QStringLiteral("--R-");
    QTest::newRow("above") << 1 << QStringLiteral("---D");
    QTest::newRow("right of it") << 2 << QStringLiteral("L---");
    QTest::newRow("below") << 3 << QStringLiteral("-U--");
}

void TestArrowTips::arrowTipPlacedBesideARect()
{
    QFETCH(int, direction);
    QFETCH(QString, carets);
    ArrowTip::Init(host_.get());
    ArrowTip* tip = ArrowTip::GetTip();
    // right() 349, bottom() 319, centre (324, 309): room on every side.
    const QRect rect(300, 300, 50, 20);
    ArrowTip::ShowTip(ArrowParams(QStringLiteral("Beside a rectangle"), direction, rect));
    QVERIFY(tip->isVisible());
    const int W = tip->width();
    const int H = tip->height();
    // For a bare rectangle the right and lower sides count from right() and bottom(), the last
    // pixels inside: 349 + 8 = 357 and 319 + 8 = 327. That is one pixel nearer than for a widget,
    // where x + width + 8 would give 358.
    const QPoint expected[] = {
        {300 - 8 - W, 309 - H / 2}, {324 - W / 2, 300 - 8 - H}, {357, 309 - H / 2}, {324 - W / 2, 327}};
    QCOMPARE(tip->pos(), expected[direction]);
    QCOMPARE(VisibleCarets(tip), carets);

    VerifyCaretsPlaced(tip);
    ArrowTip::HideTip();
    QVERIFY(!tip->isVisible());
}

void TestArrowTips::arrowTipUnknownDirectionKeepsPlaceAndCarets()
{
    ArrowTip tip;
    // Before any showing no caret has been hidden, so all four count as visible.
    QCOMPARE(VisibleCarets(&tip), QStringLiteral("LURD"));
    tip.Show(ArrowParams(QStringLiteral("left"), 0, QRect(300, 300, 10, 10)), nullptr);
    // Taken after a valid showing, so that the unknown direction 7 below has a place and a caret
    // to keep. The text still changes; direction alone is ignored.
    const QPoint placed = tip.pos();
    tip.Show(ArrowParams(QStringLiteral("somewhere else"), 7, QRect(50, 50, 10, 10)), nullptr);
    QCOMPARE(tip.pos(), placed);
    QCOMPARE(VisibleCarets(&tip), QStringLiteral("--R-"));
    QCOMPARE(LabelOf(&tip)->Text(), QStringLiteral("somewhere else"));
}

void TestArrowTips::arrowTipHidesOnAWindowMoveOffTheRect()
{
    ArrowTip::Init(host_.get());
    ArrowTip* tip = ArrowTip::GetTip();
    ShowHost();
    // In screen coordinates, as the tip expects. In the host's own it covers x 290 to 309 and y
    // 190 to 209, so the move to (305, 205) stays inside and the one to (320, 250) leaves it.
    const QRect rect(host_->mapToGlobal(kBackground - QPoint(10, 10)), QSize(20, 20));
    ArrowTip::ShowTip(ArrowParams(QStringLiteral("rect"), 3, rect));
    QVERIFY(tip->isVisible());

    MoveMouse(kBackground + QPoint(5, 5));
    QVERIFY(tip->isVisible());
    MoveMouse(kOtherBackground);
    QVERIFY(!tip->isVisible());
}

// With no rectangle in the parameters, the anchor's own area decides whether the pointer is still
// over the target.
void TestArrowTips::arrowTipHidesOnAWindowMoveOffTheAnchor()
{
    ArrowTip::Init(host_.get());
    ArrowTip* tip = ArrowTip::GetTip();
    ShowHost();
    // Shown for an anchor the pointer is not over: the next move in a window hides it.
    tip->Show(ArrowParams(QStringLiteral("anchor"), 3), first_);
    QVERIFY(tip->isVisible());
    MoveMouse(kOtherBackground);
    QVERIFY(!tip->isVisible());
}

void TestArrowTips::arrowTipHidesOnDeactivationAndLeavingItsParent()
{
    ArrowTip::Init(host_.get());
    ArrowTip* tip = ArrowTip::GetTip();
    const ArrowTip::Params params = ArrowParams(QStringLiteral("tip"), 3, QRect(200, 200, 20, 20));

    ArrowTip::ShowTip(params);
    // sendEvent() delivers at once, so the tip's reaction can be checked on the next line without
    // waiting.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    QVERIFY(!tip->isVisible());

    // Shown again because the deactivation hid it. The Leave of a child must not hide the tip; the
    // Leave of the tip's parent must.
    ArrowTip::ShowTip(params);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(second_, &leave);
    QVERIFY(tip->isVisible());
    QCoreApplication::sendEvent(host_.get(), &leave);
    QVERIFY(!tip->isVisible());
}

void TestArrowTips::arrowTipUnRegisterWidget()
{
    ArrowTip::Init(host_.get());
    ArrowTip* tip = ArrowTip::GetTip();
    ArrowTip::RegisterWidgetDefault(first_, QStringLiteral("gone soon"));
    ArrowTip::UnRegisterWidget(first_);
    // second_ was never registered; removing it has to be harmless.
    ArrowTip::UnRegisterWidget(second_);
    ShowHost();
    MoveMouse(kFirstGeometry.center());
    // Lets pending events run, so that a tip shown late by the Enter would be caught by the check
    // below.
    QTest::qWait(0);
    QVERIFY(!tip->isVisible());

    ArrowTip::RegisterWidgetDefault(first_, QStringLiteral("back"));
    // The pointer is already over first_, so it has to leave and return before the new
    // registration can see an Enter.
    MoveMouse(kBackground);
    MoveMouse(kFirstGeometry.center());
    QTRY_VERIFY(tip->isVisible());
}

void TestArrowTips::arrowTipRegistrationEndsWithItsWidget()
{
    // A new widget built where a registered one was destroyed must not inherit its tip.
    ArrowTip::Init(host_.get());
    // Fixed storage guarantees that both widgets get the same address, which the heap would not. A
    // registry that kept a record under the bare address would take the second widget for the
    // first.
    alignas(QWidget) unsigned char storage[sizeof(QWidget)];
    auto* stale = new (storage) QWidget;
    ArrowTip::RegisterWidgetDefault(stale, QStringLiteral("stale"));
    // Ends the widget but not its storage. Its registration has to end at this point, before
    // another object takes over the address.
    stale->~QWidget();

    auto* fresh = new (storage) QWidget;
    QEvent enter(QEvent::Enter);
    // Nobody registered `fresh`, so its Enter must show nothing.
    QCoreApplication::sendEvent(fresh, &enter);
    QVERIFY(!ArrowTip::GetTip()->isVisible());

    // Registered anew, it is followed again.
    ArrowTip::RegisterWidgetDefault(fresh, QStringLiteral("fresh"));
    QCoreApplication::sendEvent(fresh, &enter);
    QVERIFY(ArrowTip::GetTip()->isVisible());
    QCOMPARE(LabelOf(ArrowTip::GetTip())->Text(), QStringLiteral("fresh"));
    // Placement new has no matching delete here, so the destructor is called by hand, while the
    // storage still exists.
    fresh->~QWidget();
}

// The two arrow tips, by kind: 0 ArrowTip, 1 UxArrowTip.
namespace {

// Far wider than the 60-pixel target of TargetAt(), so a tip centred on a target at the left or
// right edge would run off the screen unless moved.
const QString kEdgeText = QStringLiteral("A tip wider than its target, at the edge");

// Shows `text` on the side `direction` of `anchor` on a tip of `kind` and returns that
// tip once it is placed: `own` for an ArrowTip, the shared one for a UxArrowTip.
QWidget* ShowArrowTip(int kind, ArrowTip* own, const QString& text, int direction, QWidget* anchor,
                      const QRect& rect = QRect(), int max_width = ArrowTip::Params().max_width)
{
    // ArrowTip is placed when Show() returns, so there is nothing to wait for.
    if (kind == 0) {
        ArrowTip::Params params = ArrowParams(text, direction, rect);
        params.max_width = max_width;
        own->Show(params, anchor);
        return own;
    }
    // The caller's `own` is left untouched for this kind. The shared tip is returned, so two calls
    // give the same object, and a test has to save what it measured before showing it again. A tip
    // that does not become opaque in time gives null.
    UxArrowTip* tip = UxArrowTip::GetInstance();
    UxArrowTip::UiParams params;
    params.text = text;
    params.direction = direction;
    params.max_width = max_width;
    params.anchor = anchor;
    params.rect = rect;
    tip->Show(params);
    // Placed one turn later; a size that settles after that places it again.
    if (!QTest::qWaitFor([tip] { return tip->windowOpacity() == 1.0; })) return nullptr;
    QTest::qWait(20);
    return tip;
}

}  // namespace

void TestArrowTips::arrowTipsStayOnTheScreen_data()
{
    // 2 kinds x 4 directions x 8 edges x 2 layout directions make 128 rows. The expected flip
    // comes from NoRoomAt(): "left of, top-left corner" flips, "above, left edge" does not, and is
    // only moved along the edge.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<bool>("flips");
    QTest::addColumn<bool>("rightToLeft");
    const char* const kinds[] = {"ArrowTip", "UxArrowTip"};
    const char* const sides[] = {"left of", "above", "right of", "below"};
    for (int kind = 0; kind < 2; ++kind)
        for (int direction = 0; direction < 4; ++direction)
            for (const ScreenEdge& edge : kScreenEdges)
                for (bool rtl : {false, true})
                    QTest::addRow("%s %s, %s%s", kinds[kind], sides[direction], edge.name,
                                  rtl ? ", right to left" : "")
                        << kind << direction << TargetAt(edge) << NoRoomAt(edge, direction) << rtl;
}

// At each edge and corner of the screen, in each direction: the tip stays on its side
// where that has room, else opens on the other side with its caret flipped, and a tip
// wider than its target is moved along the edge to stay on the screen.
void TestArrowTips::arrowTipsStayOnTheScreen()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(QRect, target);
    QFETCH(bool, flips);
    QFETCH(bool, rightToLeft);
    // Set before any window is made, and put back by cleanup(). The expected side and caret stay
    // the same, as the tips' left and right do not swap in a right-to-left layout.
    if (rightToLeft) qApp->setLayoutDirection(Qt::RightToLeft);
    const auto anchor = ShownWindow(target);
    QVERIFY(anchor);
    // The window system may move the window some time after showing it. The tip goes by the
    // anchor's place on the screen, so that has to be settled first.
    QTRY_COMPARE(anchor->mapToGlobal(QPoint(0, 0)), target.topLeft());
    ArrowTip own;
    QWidget* tip = ShowArrowTip(kind, &own, kEdgeText, direction, anchor.get());
    QVERIFY(tip);
    // ArrowTip keeps a fixed gap of 8 pixels beside a widget; UxArrowTip takes its gap from the
    // parameters, left at the default here.
    const int gap = kind == 0 ? 8 : UxArrowTip::UiParams().spacing;
    VerifyBeside(tip, target, flips ? Opposite(direction) : direction, gap);
}

void TestArrowTips::arrowTipsWithNoRoomOnEitherSideAreMovedInside_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRect>("rect");
    const QRect a = Available();
    // Spans the screen from top to bottom, so there is no room above or below it; the next one
    // does the same for left and right. The rows ask for exactly the blocked directions.
    const QRect full_height(a.center().x(), a.top(), 40, a.height());
    const QRect full_width(a.left(), a.center().y(), a.width(), 40);
    QTest::newRow("ArrowTip above a full-height target") << 0 << 1 << full_height;
    QTest::newRow("ArrowTip left of a full-width target") << 0 << 0 << full_width;
    QTest::newRow("UxArrowTip below a full-height target") << 1 << 3 << full_height;
    QTest::newRow("UxArrowTip right of a full-width target") << 1 << 2 << full_width;
}

// Neither side has room: the tip is moved inside, its caret left as asked.
void TestArrowTips::arrowTipsWithNoRoomOnEitherSideAreMovedInside()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(QRect, rect);
    ArrowTip own;
    // Passes the rectangle without an anchor, so no window as large as the screen is needed.
    QWidget* tip = ShowArrowTip(kind, &own, kEdgeText, direction, nullptr, rect);
    QVERIFY(tip);
    // Only the body has to be on the screen; here the tip may cover its target, so VerifyBeside()
    // does not apply.
    QVERIFY2(Available().contains(BodyOf(tip)), qPrintable(Describe(BodyOf(tip))));
    QCOMPARE(VisibleCarets(tip), CaretsFacing(direction));
}

void TestArrowTips::arrowTipsShownAgainLandWhereAFreshShowWould_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("shorter");
    const char* const kinds[] = {"ArrowTip", "UxArrowTip"};
    const QRect middle(Available().center(), QSize(60, 30));
    // Leaves 150 pixels on its left, enough for "short" but not for the long text, which wraps to
    // several hundred. The first showing flips to the right and the second has to come back to the
    // left.
    const QRect near_left(Available().left() + 150, Available().center().y(), 60, 30);
    for (int kind = 0; kind < 2; ++kind)
        for (bool rtl : {false, true}) {
            const char* suffix = rtl ? ", right to left" : "";
            // The long text has no room on the left and goes right; the short one has.
            QTest::addRow("%s left of, near the left edge, shorter%s", kinds[kind], suffix)
                << kind << 0 << near_left << rtl << true;
            // Index 0 is the top edge, so "above" has to flip below; index 7 further on is the
            // bottom-right corner, so "right of" has to flip left. In these rows the text grows
            // while the tip stays flipped.
            QTest::addRow("%s above, top edge%s", kinds[kind], suffix)
                << kind << 1 << TargetAt(kScreenEdges[0]) << rtl << false;
            QTest::addRow("%s right of, bottom-right corner%s", kinds[kind], suffix)
                << kind << 2 << TargetAt(kScreenEdges[7]) << rtl << false;
            QTest::addRow("%s below, middle%s", kinds[kind], suffix) << kind << 3 << middle << rtl << false;
        }
}

// Shown again while it shows, with a longer or a shorter text: placed by its new size,
// with the caret of the side it then stands on, as a tip shown for the first time is.
void TestArrowTips::arrowTipsShownAgainLandWhereAFreshShowWould()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(QRect, target);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, shorter);
    if (rightToLeft) qApp->setLayoutDirection(Qt::RightToLeft);
    const auto anchor = ShownWindow(target);
    QVERIFY(anchor);
    QTRY_COMPARE(anchor->mapToGlobal(QPoint(0, 0)), target.topLeft());
    const QString first = shorter ? LongText() : QStringLiteral("short");
    const QString second = shorter ? QStringLiteral("short") : LongText();
    ArrowTip own;
    // Must still be visible when shown again below: the test is about changing a showing tip, not
    // about opening one.
    QWidget* tip = ShowArrowTip(kind, &own, first, direction, anchor.get());
    QVERIFY(tip && tip->isVisible());
    tip = ShowArrowTip(kind, &own, second, direction, anchor.get());
    QVERIFY(tip);
    // Saved as values before the tip is hidden, because for UxArrowTip `fresh` below is the same
    // object and would otherwise be compared with itself.
    const QRect again = tip->geometry();
    const QString carets = VisibleCarets(tip);

    // Makes the next showing of the shared tip start from hidden, as a first one does; for
    // ArrowTip, `fresh_own` is a new object anyway.
    tip->hide();
    ArrowTip fresh_own;
    QWidget* fresh = ShowArrowTip(kind, &fresh_own, second, direction, anchor.get());
    QVERIFY(fresh);
    QCOMPARE(again, fresh->geometry());
    QCOMPARE(carets, VisibleCarets(fresh));
    QVERIFY2(Available().contains(BodyOf(fresh)), qPrintable(Describe(BodyOf(fresh))));
}

// Placed in its parent's coordinates, a child tip above a target at the parent's top
// stands above it, outside the parent: no screen edge applies.
void TestArrowTips::arrowTipMadeAChildWidgetKeepsItsSide()
{
    QWidget stage;
    stage.setGeometry(QRect(Available().topLeft(), QSize(300, 200)));
    auto* tip = new ArrowTip(&stage);
    // Turns the tip from a window into an ordinary child of the stage, so its position is relative
    // to the stage. Done before the stage is shown, since changing window flags hides a widget.
    tip->setWindowFlags(Qt::Widget);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    const QRect target(0, 0, 40, 20);
    tip->Show(ArrowParams(QStringLiteral("inside"), 1, target), nullptr);
    // The target's centre is x (0 + 39) / 2 = 19. A tip 42 high ends up at y -8 - 42 = -50, a
    // negative value that must not be pulled back to 0.
    QCOMPARE(tip->pos(), QPoint(target.center().x() - tip->width() / 2, -8 - tip->height()));
    QCOMPARE(VisibleCarets(tip), CaretsFacing(1));
}

void TestArrowTips::uxArrowTipIsOneSharedWindow()
{
    UxArrowTip* tip = UxArrowTip::GetInstance();
    QVERIFY(tip);
    QCOMPARE(UxArrowTip::GetInstance(), tip);
    // Having no parent, it is not destroyed with any host, unlike the shared ArrowTip.
    QVERIFY(!tip->parent());
    QCOMPARE(tip->windowFlags(), Qt::ToolTip | Qt::FramelessWindowHint);
    QVERIFY(tip->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(tip->objectName(), QStringLiteral("UxArrowTip"));
    QCOMPARE(tip->layout()->contentsMargins(), QMargins(6, 6, 6, 6));
    auto* body = tip->findChild<QFrame*>(QStringLiteral("content_frame_"));
    QVERIFY(body);
    QCOMPARE(body->layout()->contentsMargins(), QMargins(12, 8, 12, 8));
    QCOMPARE(BrowserOf(tip)->parentWidget(), body);
    QCOMPARE(BrowserOf(tip)->font().pixelSize(), 14);
}

void TestArrowTips::uxArrowTipTextWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max_width");
    QTest::addColumn<bool>("one_line");
    // The width for the text: max_width less 12 + 12 for the frame's margins and 6 + 6 for the
    // tip's, so 500 - 36 = 464.
    QTest::addColumn<int>("budget");
    QTest::newRow("short") << QStringLiteral("A short tip") << 500 << true << 464;
    QTest::newRow("line break") << QStringLiteral("A\nB") << 500 << false << 464;
    QTest::newRow("too long") << LongText() << 500 << false << 464;
    QTest::newRow("narrow budget") << LongText() << 300 << false << 264;
}

void TestArrowTips::uxArrowTipTextWidth()
{
    QFETCH(QString, text);
    QFETCH(int, max_width);
    QFETCH(bool, one_line);
    QFETCH(int, budget);
    UxArrowTip* tip = UxArrowTip::GetInstance();
    UxArrowTip::UiParams params;
    params.text = text;
    params.max_width = max_width;
    params.rect = QRect(200, 200, 20, 20);
    tip->Show(params);
    UxTextBrowser* browser = BrowserOf(tip);
    const int advance = QFontMetrics(browser->font()).horizontalAdvance(text);
    // The browser gets 2 pixels more than its text or budget, so 464 becomes 466. The width is
    // already right when Show() returns, before the tip is placed.
    QCOMPARE(browser->width(), (one_line ? advance : budget) + 2);
    QCOMPARE(browser->toPlainText(), text);
    // Once laid out, a one-line text stays on one line.
    QTRY_COMPARE(tip->windowOpacity(), 1.0);
    // Lines can be counted only after the document is laid out, hence the wait above.
    if (one_line) QCOMPARE(browser->document()->firstBlock().layout()->lineCount(), 1);
}

void TestArrowTips::uxArrowTipShowsTransparentUntilPlaced()
{
    UxArrowTip* tip = UxArrowTip::GetInstance();
    // The shared tip may still be where an earlier test put it. Moving it away keeps the position
    // check below from passing on a leftover place.
    tip->move(0, 0);
    UxArrowTip::UiParams params;
    params.text = QStringLiteral("settling");
    params.rect = QRect(300, 300, 40, 20);
    tip->Show(params);
    // No event may be processed between Show() and these three checks, or the tip could already be
    // placed. Until then it is visible but fully transparent, with painting held back.
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->windowOpacity(), 0.0);
    QVERIFY(!tip->updatesEnabled());

    QTRY_COMPARE(tip->windowOpacity(), 1.0);
    QVERIFY(tip->updatesEnabled());
    // The rectangle covers x 300 to 339 and y 300 to 319, so its centre is x 319 and the tip
    // starts at y 319 + 8 = 327.
    QCOMPARE(tip->pos(), QPoint(319 - tip->width() / 2, 319 + 8));
    QCOMPARE(VisibleCarets(tip), QStringLiteral("-U--"));
    QCOMPARE(CaretsOf(tip).up->pos(), QPoint((tip->width() - 16) / 2, 0));
    // The down caret is hidden here but has to be in place all the same.
    QCOMPARE(CaretsOf(tip).down->pos(), QPoint((tip->width() - 16) / 2, tip->height() - 9));
}

void TestArrowTips::uxArrowTipPlacement_data()
{
    QTest::addColumn<int>("direction");
    // Counts only for direction 1, above. The rows for left and below set it to 20 to show that it
    // changes nothing there.
    QTest::addColumn<int>("offset_x");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QString>("carets");
    QTest::newRow("above, shifted") << 1 << 20 << 8 << QStringLiteral("---D");
    QTest::newRow("above, as a button asks") << 1 << 0 << 10 << QStringLiteral("---D");
    QTest::newRow("left, offset unused") << 0 << 20 << 8 << QStringLiteral("--R-");
    QTest::newRow("right") << 2 << 0 << 4 << QStringLiteral("L---");
    QTest::newRow("below, offset unused") << 3 << 20 << 12 << QStringLiteral("-U--");
}

void TestArrowTips::uxArrowTipPlacement()
{
    QFETCH(int, direction);
    QFETCH(int, offset_x);
    QFETCH(int, spacing);
    QFETCH(QString, carets);
    // Room on every side of the anchor.
    host_->move(300, 200);
    ShowHost();
    UxArrowTip* tip = UxArrowTip::GetInstance();
    UxArrowTip::UiParams params;
    params.text = QStringLiteral("Placed by its anchor");
    params.direction = direction;
    params.anchor = first_;
    params.rect = QRect(5, 5, 5, 5);  // not used with an anchor
    params.offset_x = offset_x;
    params.spacing = spacing;
    tip->Show(params);
    QTRY_COMPARE(tip->windowOpacity(), 1.0);

    // Read back from the widget, because move() places the window's frame and the content starts
    // further in.
    const QPoint p = first_->mapToGlobal(QPoint(0, 0));
    const int w = first_->width(), h = first_->height();
    const int W = tip->width(), H = tip->height();
    // Indexed by direction. For "above, shifted", with p at (340, 240) and a tip 200 wide, x is
    // 340 + 40 - 100 + 20 = 300 and y is 240 - H - 8.
    const QPoint expected[] = {{p.x() - W - spacing, p.y() + (h / 2 - H / 2)},
                               {p.x() + w / 2 - W / 2 + offset_x, p.y() - H - spacing},
                               {p.x() + w + spacing, p.y() + (h / 2 - H / 2)},
                               {p.x() + (w / 2 - W / 2), p.y() + h + spacing}};
    QCOMPARE(tip->pos(), expected[direction]);
    QCOMPARE(VisibleCarets(tip), carets);
}

void TestArrowTips::uxArrowTipRegisteredWidgets()
{
    UxArrowTip* tip = UxArrowTip::GetInstance();
    UxArrowTip::UiParams first;
    first.text = QStringLiteral("first");
    first.anchor = second_;  // replaced by the registered widget
    tip->RegisterWidget(first_, first);
    UxArrowTip::UiParams second;
    second.text = QStringLiteral("second");
    second.direction = 2;
    tip->RegisterWidget(second_, second);
    ShowHost();

    MoveMouse(kFirstGeometry.center());
    QTRY_COMPARE(tip->windowOpacity(), 1.0);
    QVERIFY(tip->isVisible());
    QCOMPARE(BrowserOf(tip)->toPlainText(), QStringLiteral("first"));
    const QPoint p = first_->mapToGlobal(QPoint(0, 0));
    QCOMPARE(tip->pos(),
             QPoint(p.x() + (first_->width() / 2 - tip->width() / 2), p.y() + first_->height() + 8));

    // One move off the widget is enough for this tip, while ArrowTip hides on a further move in
    // the window.
    MoveMouse(kBackground);
    QTRY_VERIFY(!tip->isVisible());

    MoveMouse(kSecondGeometry.center());
    QTRY_VERIFY(tip->isVisible());
    QCOMPARE(BrowserOf(tip)->toPlainText(), QStringLiteral("second"));
    QCOMPARE(VisibleCarets(tip), QStringLiteral("L---"));
}

// The pointer going on from a registered widget into a registered child of it sends no
// leave in between: the tip, still showing, takes the child's longer text.
void TestArrowTips::uxArrowTipCaretsFollowANewSizeWhileShown()
{
    UxArrowTip* tip = UxArrowTip::GetInstance();
    auto* child = new QWidget(first_);
    // Covers the right half of first_, x 40 to 79 of its 80 pixels. Made before ShowHost(), so it
    // appears with the host.
    child->setGeometry(40, 0, 40, 30);
    UxArrowTip::UiParams params;
    params.direction = 2;
    params.text = QStringLiteral("short");
    tip->RegisterWidget(first_, params);
    params.text = LongText();
    tip->RegisterWidget(child, params);
    ShowHost();

    // At x 10 the pointer is over first_ itself; the later move to x 60 is over the child.
    MoveMouse(kFirstGeometry.topLeft() + QPoint(10, 10));
    QTRY_COMPARE(tip->windowOpacity(), 1.0);
    const QSize short_size = tip->size();
    VerifyCaretsPlaced(tip);

    MoveMouse(kFirstGeometry.topLeft() + QPoint(60, 10));
    QTRY_COMPARE(BrowserOf(tip)->toPlainText(), LongText());
    QTRY_COMPARE(tip->windowOpacity(), 1.0);
    // Waits for the new size, so that the carets are measured against it and not against the size
    // of the short text.
    QTRY_VERIFY(tip->size() != short_size);
    QVERIFY(tip->isVisible());
    // The default budget of 500 leaves 464 for the text. The browser is 466 wide, and the margins
    // of 24 and 12 bring the tip to 502.
    QCOMPARE(tip->width(), 500 + 2);
    VerifyCaretsPlaced(tip);
    const QPoint p = child->mapToGlobal(QPoint(0, 0));
    QCOMPARE(tip->pos(),
             QPoint(p.x() + child->width() + 8, p.y() + (child->height() / 2 - tip->height() / 2)));
}

void TestArrowTips::uxArrowTipDeletingTheShownObjectHidesTheTip()
{
    UxArrowTip* tip = UxArrowTip::GetInstance();
    // Default parameters, without any text: the Enter still shows the tip, and that is all this
    // test needs.
    tip->RegisterWidget(first_, {});
    tip->RegisterWidget(second_, {});
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(first_, &enter);
    QVERIFY(tip->isVisible());

    // Another registered object going away leaves the tip alone.
    delete second_;
    second_ = nullptr;
    QVERIFY(tip->isVisible());
    delete first_;
    first_ = nullptr;
    // Checked without waiting, so the tip has to hide while the object is being destroyed, not in
    // a later turn.
    QVERIFY(!tip->isVisible());
}

void TestArrowTips::uxArrowTipRegisteredNonWidgetIsPlacedByItsRect()
{
    UxArrowTip* tip = UxArrowTip::GetInstance();
    QObject item;
    UxArrowTip::UiParams params;
    params.text = QStringLiteral("an item");
    params.anchor = first_;  // a non-widget gets no anchor
    params.rect = QRect(300, 300, 40, 20);
    params.direction = 2;
    tip->RegisterWidget(&item, params);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&item, &enter);
    QTRY_COMPARE(tip->windowOpacity(), 1.0);
    // The place comes from the rectangle, whose right() is 339, so x is 347; first_, given as the
    // anchor, must have no influence.
    QCOMPARE(tip->pos(), QPoint(339 + 8, 309 - tip->height() / 2));
    QCOMPARE(BrowserOf(tip)->toPlainText(), QStringLiteral("an item"));
}

void TestArrowTips::tipShowsAtAPointOrBelowAnAnchor()
{
    Tip::HideTip();  // nothing to hide yet
    Tip::Params params;
    params.text = QStringLiteral("plain tip");
    params.content_margins = QMargins(4, 3, 4, 3);
    // Four different widths, so that a mix-up of two sides would show in the positions below.
    params.shadow_widths = QMargins(5, 6, 7, 8);
    params.x = 250;
    params.y = 260;
    Tip::ShowTip(params);

    Tip* tip = nullptr;
    // The test reaches the shared Tip only through static calls, so it looks for it among the
    // application's top-level windows. With more than one Tip alive, the last one found would be
    // used.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<Tip*>(widget)) tip = candidate;
    QVERIFY(tip);
    QVERIFY(!tip->parent());
    QVERIFY(tip->isVisible());
    QVERIFY(tip->windowFlags().testFlag(Qt::ToolTip));
    QCOMPARE(tip->GetRadius(), 2);
    QCOMPARE(tip->GetShadowWidths(), QMargins(5, 6, 7, 8));
    auto* label = tip->findChild<QLabel*>();
    QCOMPARE(label->text(), QStringLiteral("plain tip"));
    QCOMPARE(label->contentsMargins(), QMargins(4, 3, 4, 3));
    // The body's top-left is at the point.
    QCOMPARE(tip->pos(), QPoint(245, 254));
    // The shadow lies outside the body, so the window starts 5 pixels further left and 6 further
    // up than the point: 250 - 5 = 245 and 260 - 6 = 254.
    QCOMPARE(tip->GetContainer()->mapToGlobal(QPoint(0, 0)), QPoint(250, 260));

    // No point and no anchor: where it was.
    params.x = 0;
    // Both coordinates at 0 stand for "no point", so the tip keeps its place though its text
    // changes.
    params.y = 0;
    params.text = QStringLiteral("again");
    Tip::ShowTip(params);
    QCOMPARE(tip->pos(), QPoint(245, 254));

    // An anchor wins over the point.
    ShowHost();
    params.anchor = first_;
    params.x = 10;
    params.y = 10;
    Tip::ShowTip(params);
    // With p at (140, 140), the anchor 80 x 30 and a window 112 wide, x is 140 + 40 - 56 - 5 = 119
    // and y is 140 + 30 - 6 + 8 = 172. The 6-pixel shadow then puts the body's top at 178, 8 below
    // the anchor.
    const QPoint p = first_->mapToGlobal(QPoint(0, 0));
    QCOMPARE(tip->pos(),
             QPoint(p.x() + first_->width() / 2 - tip->width() / 2 - 5, p.y() + first_->height() - 6 + 8));

    Tip::HideTip();
    QVERIFY(!tip->isVisible());
}

void TestArrowTips::tipShownAgainIsCentredBySettledSize_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("longer") << QStringLiteral("tip") << QStringLiteral("a much longer text for the same tip");
    QTest::newRow("shorter") << QStringLiteral("a much longer text for the same tip")
                             << QStringLiteral("tip");
}

// Shown again while it shows, the tip is centred below its anchor by the size of its new
// text, as a tip shown for the first time is.
void TestArrowTips::tipShownAgainIsCentredBySettledSize()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    ShowHost();
    Tip::Params params;
    params.content_margins = QMargins(4, 3, 4, 3);
    params.shadow_widths = QMargins(5, 5, 5, 5);
    params.anchor = first_;
    params.text = first;
    // Local objects instead of Tip::ShowTip(), so that the reused tip and a fresh one can exist
    // side by side and be compared.
    Tip tip;
    tip.Show(params);
    QVERIFY(tip.isVisible());
    params.text = second;
    tip.Show(params);

    Tip fresh;
    fresh.Show(params);
    QCOMPARE(tip.size(), fresh.size());
    QCOMPARE(tip.pos(), fresh.pos());
    const QPoint p = first_->mapToGlobal(QPoint(0, 0));
    // Comparing two tips would not notice an error they share, so the body's height on the screen
    // is checked against the anchor as well.
    QCOMPARE(tip.GetContainer()->mapToGlobal(QPoint(0, 0)).y(), p.y() + first_->height() + 8);
}

void TestArrowTips::tipStaysOnTheScreen_data()
{
    QTest::addColumn<QRect>("target");
    QTest::addColumn<bool>("atPoint");
    // For an anchor, whether the tip opens above it; for a point, whether the body ends at the
    // point's y. leftOfPoint is the same for x and is read only in the rows with a point.
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("leftOfPoint");
    const QRect a = Available();
    QTest::newRow("below an anchor in the middle")
        << QRect(a.center(), QSize(60, 30)) << false << false << false;
    QTest::newRow("above an anchor at the bottom edge")
        << TargetAt(kScreenEdges[1]) << false << true << false;
    QTest::newRow("above an anchor at the bottom-right corner")
        << TargetAt(kScreenEdges[7]) << false << true << false;
    QTest::newRow("below an anchor at the top-left corner")
        << TargetAt(kScreenEdges[4]) << false << false << false;
    // Rows at a point use the rectangle's position alone, so its size is left invalid.
    QTest::newRow("at a point in the middle") << QRect(a.center(), QSize()) << true << false << false;
    QTest::newRow("at a point near the bottom-right corner")
        << QRect(a.bottomRight() - QPoint(5, 5), QSize()) << true << true << true;
    QTest::newRow("at a point near the right edge")
        << QRect(QPoint(a.right() - 5, a.center().y()), QSize()) << true << false << true;
}

// Below an anchor at the bottom edge the tip opens above it; at a point near the
// bottom-right corner its body ends at the point instead of starting there.
void TestArrowTips::tipStaysOnTheScreen()
{
    QFETCH(QRect, target);
    QFETCH(bool, atPoint);
    QFETCH(bool, above);
    QFETCH(bool, leftOfPoint);
    std::unique_ptr<QWidget> anchor;
    Tip::Params params;
    params.text = QStringLiteral("A plain tip, wider than its anchor");
    params.content_margins = QMargins(4, 3, 4, 3);
    params.shadow_widths = QMargins(5, 6, 7, 8);
    if (atPoint) {
        params.x = target.x();
        params.y = target.y();
    } else {
        anchor = ShownWindow(target);
        QVERIFY(anchor);
        QTRY_COMPARE(anchor->mapToGlobal(QPoint(0, 0)), target.topLeft());
        params.anchor = anchor.get();
    }
    Tip tip;
    tip.Show(params);
    // Measured from the container, because the window's geometry includes the shadow, which may
    // reach past the screen.
    const QRect body(tip.GetContainer()->mapToGlobal(QPoint(0, 0)), tip.GetContainer()->size());
    QVERIFY2(Available().contains(body), qPrintable(Describe(body)));
    if (atPoint) {
        // Beside a point there is no gap: the body either starts on the point or has its last
        // pixel just before it.
        QCOMPARE(above ? body.bottom() + 1 : body.top(), target.y());
        QCOMPARE(leftOfPoint ? body.right() + 1 : body.left(), target.x());
    } else if (above) {
        // On an available area 1040 high and starting at 0, the 30-pixel target at the bottom edge
        // starts at 1010, so the body must end at 1002, 8 pixels above it.
        QCOMPARE(body.bottom() + 1 + 8, target.top());
    } else {
        QCOMPARE(body.top(), target.bottom() + 1 + 8);
    }

    // Shown again while it shows, with a longer text: where a fresh showing puts it.
    params.text = LongText().left(120);
    tip.Show(params);
    Tip fresh;
    fresh.Show(params);
    QCOMPARE(tip.geometry(), fresh.geometry());
}

void TestArrowTips::tipsWrapATextWiderThanTheScreen_data()
{
    QTest::addColumn<int>("kind");  // 0 ArrowTip, 1 UxArrowTip, 2 Tip
    // Used by the arrow tips only; the rows for Tip carry a value to fill the column.
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("anchored");
    QTest::newRow("ArrowTip below an anchor") << 0 << 3 << true;
    QTest::newRow("ArrowTip right of a rectangle") << 0 << 2 << false;
    QTest::newRow("UxArrowTip above an anchor") << 1 << 1 << true;
    QTest::newRow("UxArrowTip left of a rectangle") << 1 << 0 << false;
    QTest::newRow("Tip below an anchor") << 2 << 3 << true;
    QTest::newRow("Tip at a point") << 2 << 3 << false;
}

// A one-line text wider than the screen, with a width budget wider still: the text wraps
// within the screen's available width (the arrow tips' budget becomes that width) and
// the tip grows in height, its body on the screen.
void TestArrowTips::tipsWrapATextWiderThanTheScreen()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(bool, anchored);
    const QRect a = Available();
    const QString text = LongText();
    const QRect target(a.center(), QSize(60, 30));
    const auto anchor = anchored ? ShownWindow(target) : nullptr;
    // A null anchor is right in the rows without one; in the others it means that the window did
    // not appear.
    QVERIFY(!anchored || anchor);
    // Wider than the screen, so that the screen and not max_width limits the text.
    const int wide_budget = 4 * a.width();

    QWidget* tip = nullptr;
    ArrowTip own;
    Tip plain;
    // Shows a text on the tip of this row's kind, leaves that tip in `tip` and returns its body on
    // the screen. The body is the geometry less the 6-pixel margin for the arrow tips and the
    // container for Tip. If a UxArrowTip is not placed in time, `tip` is null and the rectangle
    // empty.
    const auto show = [&](const QString& shown) -> QRect {
        if (kind < 2) {
            tip = ShowArrowTip(kind, &own, shown, direction, anchor.get(), anchored ? QRect() : target,
                               wide_budget);
            return tip ? BodyOf(tip) : QRect();
        }
        Tip::Params params;
        params.text = shown;
        params.content_margins = QMargins(4, 3, 4, 3);
        params.shadow_widths = QMargins(5, 6, 7, 8);
        params.anchor = anchor.get();
        // Zero for both coordinates means no point, which leaves the anchor to decide.
        params.x = anchored ? 0 : target.x();
        params.y = anchored ? 0 : target.y();
        plain.Show(params);
        tip = &plain;
        return QRect(plain.GetContainer()->mapToGlobal(QPoint(0, 0)), plain.GetContainer()->size());
    };
    // The height of one line, taken from the same tip, is what the wrapped text has to exceed. It
    // has to be measured first, since the checks below look at the state after the long text.
    const int one_line_height = show(QStringLiteral("short")).height();
    const QRect body = show(text);
    QVERIFY(tip);
    QVERIFY2(a.contains(body), qPrintable(Describe(body)));
    QVERIFY2(body.height() > one_line_height, qPrintable(Describe(body)));
    if (kind == 0) {
        MultiLineElideLabel* label = LabelOf(&own);
        // Makes sure that the text really is wider than this screen; otherwise the wrapping would
        // prove nothing.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(text) > a.width());
        // The width less the same 36 pixels as in the width tests: 1884 on a screen 1920 wide. The
        // browser of UxArrowTip has 2 more, 1886.
        QCOMPARE(label->width(), a.width() - 36);
    } else if (kind == 1) {
        UxTextBrowser* browser = BrowserOf(UxArrowTip::GetInstance());
        QCOMPARE(browser->width(), a.width() - 36 + 2);
        QCOMPARE(browser->toPlainText(), text);
    } else {
        QCOMPARE(plain.findChild<QLabel*>()->text(), text);
    }
}

// Supplies main() with the application object that the widgets need. The include after it brings
// in the generated meta-object code, required because a class with Q_OBJECT is defined in a source
// file.
QTEST_MAIN(TestArrowTips)
#include "tst_arrow_tips.moc"
