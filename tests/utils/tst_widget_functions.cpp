/*
 * Exercises the orvane helper functions that polish widgets, test whether the cursor is over them
 * and search their parent chain. Most tests share one small window that init() builds and
 * cleanup() destroys around each test function and each data row, so a test may hide, mark or
 * delete its widgets freely. Tests of mouse position move the real cursor through window-local
 * points turned into screen points, then compare the helpers' geometric answer with the one based
 * on Qt's enter and leave record. The polish, parent search and floating frame tests build their
 * own widget trees on the stack.
 */
#include <orvane/utils/widget_functions.h>
#include <orvane/windows/panels/floating_frame.h>
#include <orvane/windows/popups/popup.h>

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScopedPointer>
#include <QTest>

using namespace orvane;

namespace {

// A window-local point is this much less than its screen point: local 5,5 is 105,105 on screen
// where the platform keeps the requested position.
constexpr QPoint kWindowPos(100, 100);
constexpr QSize kWindowSize(200, 200);
// Child geometry inside the window.
constexpr QRect kChildRect(10, 10, 50, 50);
// A grandchild placed outside its parent's rect, still inside the window.
constexpr QRect kOutlierRect(80, 80, 40, 40);
// Inside the window but in neither child rect: the child covers 10 to 59 on both axes, the outlier
// 80 to 119.
constexpr QPoint kFarAway(5, 5);

}  // namespace

class WidgetFunctionsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void polishReappliesPropertyRules();
    void geometricHitTests_data();
    void geometricHitTests();
    void hitTestFollowsEnterAndLeave_data();
    void hitTestFollowsEnterAndLeave();
    void hiddenWidgetLeftMarkedAsEntered();
    void listHitTestSkipsDeletedWidgets();
    void selfOrChildrenFindsDescendantsOutsideTheRect();
    void visibleToParent();
    void parentWidgetSearch_data();
    void parentWidgetSearch();
    void floatingFramesNearestFirst();
    void nullWidgetsAreHarmless();

private:
    // Needs a live window_, since the mapping depends on where the window is now.
    QPoint Global(QPoint window_local) const { return window_->mapToGlobal(window_local); }

    // Owns the whole tree. child_ and outlier_ are plain pointers into it, valid only while the
    // window lives, and a test that deletes one of them itself must not use it again.
    QScopedPointer<QWidget> window_;
    QWidget* child_ = nullptr;
    QWidget* outlier_ = nullptr;
};

void WidgetFunctionsTest::init()
{
    window_.reset(new QWidget);
    window_->setGeometry(QRect(kWindowPos, kWindowSize));
    child_ = new QWidget(window_.data());
    child_->setGeometry(kChildRect);
    outlier_ = new QWidget(child_);
    // Geometry is relative to the parent, so the window-local 80,80 becomes 70,70 inside child_,
    // beyond its 50 by 50 area.
    outlier_->setGeometry(kOutlierRect.translated(-kChildRect.topLeft()));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
    // Parks the cursor off both children, or a position left by an earlier test could count as a
    // hit in this one.
    QCursor::setPos(Global(kFarAway));
}

void WidgetFunctionsTest::cleanup()
{
    window_.reset();
}

void WidgetFunctionsTest::polishReappliesPropertyRules()
{
    QWidget top;
    // Qt evaluates property selectors when a widget is polished, so setting uHover later does not
    // change the colour until the style is applied again.
    top.setStyleSheet(
        QStringLiteral("QLabel { color: #000000; } QLabel[uHover=\"true\"] { color: #ff0000; }"));
    auto* frame = new QFrame(&top);
    auto* label = new QLabel(frame);
    top.ensurePolished();
    label->ensurePolished();
    const QColor before = label->palette().color(QPalette::WindowText);
    QCOMPARE(before, QColor(Qt::black));

    label->setProperty("uHover", BoolToString(true));
    // Without the children flag only top itself is polished, so the label keeps the old colour
    // despite its new property.
    Polish(&top, false);
    QCOMPARE(label->palette().color(QPalette::WindowText), before);

    // The label is a grandchild of top, with the frame between them, so this also shows that the
    // flag reaches below direct children.
    Polish(&top, true);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));

    label->setProperty("uHover", BoolToString(false));
    Polish(label, false);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void WidgetFunctionsTest::geometricHitTests_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("expected");

    QTest::newRow("inside") << kChildRect.center() << false << true;
    QTest::newRow("top-left corner") << kChildRect.topLeft() << false << true;
    // QRect::bottomRight() is the last point inside, here 59,59, so 60,60 is the first point
    // outside on the diagonal.
    QTest::newRow("just past bottom-right") << kChildRect.bottomRight() + QPoint(1, 1) << false << false;
    QTest::newRow("outside") << kFarAway << false << false;
    QTest::newRow("hidden, cursor over its rect") << kChildRect.center() << true << false;
}

void WidgetFunctionsTest::geometricHitTests()
{
    QFETCH(QPoint, cursor);
    QFETCH(bool, hidden);
    QFETCH(bool, expected);

    child_->setHidden(hidden);
    QCursor::setPos(Global(cursor));
    // Stops here if the platform did not move the cursor, as the hit tests below would then say
    // nothing about the helpers.
    QCOMPARE(QCursor::pos(), Global(cursor));

    // The default form must agree with the explicit geometric one, including for a hidden widget
    // with the cursor over its rect.
    QCOMPARE(IsUnderMouse(child_), expected);
    QCOMPARE(UnderMouseOverride(child_), expected);
    QCOMPARE(IsUnderMouse(child_, true), expected);
}

void WidgetFunctionsTest::hitTestFollowsEnterAndLeave_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<bool>("inside");

    QTest::newRow("over the child") << kChildRect.center() << false << true << true;
    QTest::newRow("elsewhere in the window") << kFarAway << false << false << false;
    // Mouse events pass through the child, so it is never entered though the cursor is
    // over it: only the geometric form sees it.
    QTest::newRow("over a child transparent for the mouse") << kChildRect.center() << true << false << true;
}

void WidgetFunctionsTest::hitTestFollowsEnterAndLeave()
{
    QFETCH(QPoint, cursor);
    QFETCH(bool, transparent);
    QFETCH(bool, entered);
    QFETCH(bool, inside);

    child_->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    // The offscreen cursor sends the window its enter and move events, which Qt turns
    // into enter and leave events for the widgets.
    QCursor::setPos(Global(cursor));
    // Enter events may arrive through the event loop, which this runs until the window is marked
    // as entered.
    QTRY_VERIFY(window_->underMouse());
    QCOMPARE(child_->underMouse(), entered);

    QCOMPARE(IsUnderMouse(child_, false), entered);
    QCOMPARE(IsUnderMouse(child_, true), inside);
    QCOMPARE(IsUnderMouse(QList<QPointer<QWidget>>{child_}, false), entered);
    QCOMPARE(IsSelfOrChildrenUnderMouse(child_, false), entered);
    QCOMPARE(IsSelfOrChildrenUnderMouse(child_, true), inside);
}

void WidgetFunctionsTest::hiddenWidgetLeftMarkedAsEntered()
{
    // Qt's record of an enter the widget received, kept while it is hidden.
    child_->hide();
    // underMouse() reads this attribute, so the widget now reports an enter although it is hidden.
    child_->setAttribute(Qt::WA_UnderMouse, true);

    QVERIFY(!IsUnderMouse(child_, false));
    QVERIFY(!IsUnderMouse(QList<QPointer<QWidget>>{child_}, false));
    // The search over a widget and its children trusts the record alone.
    QVERIFY(IsSelfOrChildrenUnderMouse(child_, false));
}

void WidgetFunctionsTest::listHitTestSkipsDeletedWidgets()
{
    // Same rect as child_, so both list entries are hit until one is deleted.
    auto* gone = new QWidget(window_.data());
    gone->setGeometry(kChildRect);
    gone->show();
    QList<QPointer<QWidget>> widgets{gone, child_};
    QCursor::setPos(Global(kChildRect.center()));
    QVERIFY(IsUnderMouse(widgets, true));

    // The QPointer in the list turns null by itself. The next check passes through child_, so a
    // null entry must be skipped, not end the search.
    delete gone;
    QVERIFY(IsUnderMouse(widgets, true));

    QCursor::setPos(Global(kFarAway));
    QVERIFY(!IsUnderMouse(widgets, true));

    QCursor::setPos(Global(kChildRect.center()));
    // Takes outlier_ with it, so neither may be used until init() builds new ones. The list now
    // holds only null pointers.
    delete child_;
    child_ = nullptr;
    QVERIFY(!IsUnderMouse(widgets, true));
    QVERIFY(!IsUnderMouse(QList<QPointer<QWidget>>(), true));
}

void WidgetFunctionsTest::selfOrChildrenFindsDescendantsOutsideTheRect()
{
    // The centre, near 99,99, lies outside child_ but inside its child, so only the search through
    // the children can find it.
    QCursor::setPos(Global(kOutlierRect.center()));
    QVERIFY(!IsUnderMouse(child_));
    QVERIFY(IsSelfOrChildrenUnderMouse(child_, true));

    outlier_->hide();
    QVERIFY(!IsSelfOrChildrenUnderMouse(child_, true));

    QCursor::setPos(Global(kChildRect.center()));
    QVERIFY(IsSelfOrChildrenUnderMouse(child_, true));
    // A hit on the parent does not count for the child: the cursor is over child_, while outlier_
    // is hidden and elsewhere.
    QVERIFY(!IsSelfOrChildrenUnderMouse(outlier_, true));
}

void WidgetFunctionsTest::visibleToParent()
{
    QWidget parent;
    auto* shown = new QWidget(&parent);
    auto* hidden = new QWidget(&parent);
    hidden->hide();
    // The parent itself is never shown: only isVisibleTo() sees the child as visible.
    QVERIFY(!shown->isVisible());
    QVERIFY(IsVisibleToParent(shown));
    QVERIFY(!IsVisibleToParent(hidden));

    // With no parent to relate to, the widget's own visibility decides: this one was never shown,
    // while window_ was.
    QVERIFY(!IsVisibleToParent(&parent));
    QVERIFY(IsVisibleToParent(window_.data()));
}

void WidgetFunctionsTest::parentWidgetSearch_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("class_name");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<QString>("expected");

    // The chain is top > popup > modal (a QFrame) > label > leaf.
    QTest::newRow("top-level ancestor") << "leaf"
                                        << "" << false << false << "top";
    QTest::newRow("no parent: itself") << "lonely"
                                       << "" << false << false << "lonely";
    QTest::newRow("nearest popup") << "leaf"
                                   << "" << false << true << "popup";
    QTest::newRow("nearest modal") << "leaf"
                                   << "" << true << false << "modal";
    // Either flag is enough for a match, so the first fitting widget on the way up wins; the modal
    // frame comes before the popup.
    QTest::newRow("modal before popup") << "leaf"
                                        << "" << true << true << "modal";
    QTest::newRow("start matches itself") << "popup"
                                          << "" << false << true << "popup";
    QTest::newRow("exact class") << "leaf"
                                 << "QLabel" << false << false << "label";
    // QLabel derives from QFrame, so the label matches before the modal frame, which is a plain
    // QFrame further up.
    QTest::newRow("base class") << "leaf"
                                << "QFrame" << false << false << "label";
    QTest::newRow("namespaced class") << "leaf"
                                      << "orvane::Popup" << false << false << "popup";
    // The meta-object's name includes the namespace, so nothing matches and the search ends at the
    // topmost ancestor instead of returning null.
    QTest::newRow("name without namespace") << "leaf"
                                            << "Popup" << false << false << "top";
    // The leaf is no popup, yet it is returned: a class match suffices even when the popup flag is
    // set too.
    QTest::newRow("start matches the class") << "leaf"
                                             << "QWidget" << false << true << "leaf";
}

void WidgetFunctionsTest::parentWidgetSearch()
{
    QFETCH(QString, start);
    QFETCH(QString, class_name);
    QFETCH(bool, modal);
    QFETCH(bool, popup);
    QFETCH(QString, expected);

    QWidget top;
    top.setObjectName("top");
    auto* popup_widget = new Popup(&top);
    popup_widget->setObjectName("popup");
    auto* modal_frame = new QFrame(popup_widget);
    modal_frame->setObjectName("modal");
    // Only this property makes the frame modal; it is never shown.
    modal_frame->setWindowModality(Qt::ApplicationModal);
    auto* label = new QLabel(modal_frame);
    label->setObjectName("label");
    auto* leaf = new QWidget(label);
    leaf->setObjectName("leaf");
    QWidget lonely;
    lonely.setObjectName("lonely");

    // findChild() looks through the descendants of top only, so lonely, which stands outside the
    // tree, is picked by name.
    QWidget* from = start == lonely.objectName() ? &lonely : top.findChild<QWidget*>(start);
    QVERIFY(from);
    QWidget* found = GetParentWidget(from, class_name, modal, popup);
    QVERIFY(found);
    QCOMPARE(found->objectName(), expected);
}

void WidgetFunctionsTest::floatingFramesNearestFirst()
{
    FloatingFrame outer;
    auto* plain = new QWidget(&outer);
    auto* inner = new FloatingFrame(plain);
    auto* leaf = new FloatingFrame(inner);
    auto* below = new QWidget(leaf);

    // The start counts when it is a floating frame itself, and plain is skipped without ending the
    // walk. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    QCOMPARE(GetParentFloatingFrames(leaf), (QList<QWidget*>{leaf, inner, &outer}));
    QCOMPARE(GetParentFloatingFrames(below), (QList<QWidget*>{leaf, inner, &outer}));
    QCOMPARE(GetParentFloatingFrames(plain), QList<QWidget*>{&outer});
    QVERIFY(GetParentFloatingFrames(window_.data()).isEmpty());
}

void WidgetFunctionsTest::nullWidgetsAreHarmless()
{
    // Passes if it merely returns; the calls below must also answer false, null or an empty list.
    Polish(nullptr, true);
    QVERIFY(!IsUnderMouse(nullptr));
    QVERIFY(!IsUnderMouse(nullptr, false));
    QVERIFY(!IsSelfOrChildrenUnderMouse(nullptr, true));
    QVERIFY(!IsVisibleToParent(nullptr));
    QVERIFY(!GetParentWidget(nullptr, QString(), false, false));
    QVERIFY(GetParentFloatingFrames(nullptr).isEmpty());
}

QTEST_MAIN(WidgetFunctionsTest)
#include "tst_widget_functions.moc"
