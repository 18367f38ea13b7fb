/*
 * Drives a UxLineEditFrame inside a real, active window with simulated mouse, key and focus input,
 * then reads back its child widgets, its sizes and the dynamic properties it writes on itself. The
 * fixture builds a new window, frame and counting style before a test and takes them down
 * afterwards in a fixed order, because the frame uses the style without owning it. Children are
 * looked up by object name, so those names are part of what is tested. State properties are read
 * as strings in which "never written" differs from "false", and the style's polish count shows
 * whether a state was written again needlessly. Table-driven tests take their rows from the slot
 * of the same name ending in _data.
 */
#include "support/click_as_user.h"

#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/input/themed_edits/ux_line_edit_frame.h>
#include <orvane/look/style_manager.h>

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCursor>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QScopedPointer>
#include <QTest>

#include <iterator>

using namespace orvane;

namespace {

// Screen coordinates, up and left of the window's corner at (100, 100), so a resting cursor does
// not hover over the frame.
constexpr QPoint kOutsideWindows(10, 10);
const QRect kWindowGeometry(100, 100, 640, 240);
constexpr QPoint kFramePos(20, 20);
// Window coordinates. A 520 x 36 frame at (20, 20) ends above y = 56, so y = 200 is bare window
// below it.
constexpr QPoint kElsewhere(320, 200);
// The maximum length QLineEdit starts with. The counter shows it as the limit until SetMaxLength
// is called.
constexpr int kDefaultMaxLength = 32767;

// Counts the polish calls that reach the style for one widget, whoever makes them.
class PolishCounter : public QProxyStyle {
public:
    using QProxyStyle::polish;
    // Overriding this overload would hide the ones for QApplication and QPalette, hence the using
    // declaration above. The base class must still be called, or the widget would miss its normal
    // polishing.
    void polish(QWidget* widget) override
    {
        if (widget == watched) ++polished;
        QProxyStyle::polish(widget);
    }
    // Not owned. While it is null no widget matches, so nothing is counted.
    QWidget* watched = nullptr;
    int polished = 0;
};

// Returns a marker for a property that was never set. An invalid QVariant would otherwise turn
// into an empty string, and a failed comparison would not show that the property is missing.
QString State(const QWidget* widget, const char* name)
{
    const QVariant value = widget->property(name);
    return value.isValid() ? value.toString() : QStringLiteral("<absent>");
}

}  // namespace

// Qt Test calls init and cleanup around each test function, and again for each data row, so no row
// sees the text, focus or polish count left by another.
class UxLineEditFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void form();
    void emptyStateWrittenOnlyOnChange();
    void hoverWrittenOnlyOnChange();
    void pressesMoveTheFocus_data();
    void pressesMoveTheFocus();
    void keyboardFocusShows();
    void deletedByTheClearButtonsClick();
    void clearButtonClearsAndFocuses();
    void clearButtonFollowsEnabled_data();
    void clearButtonFollowsEnabled();
    void wordCounter();
    void heightPresets_data();
    void heightPresets();
    void unknownHeightTypeRecomputesOnly();
    void fontSizeAwareness_data();
    void fontSizeAwareness();
    void limitNeverSplitsACharacter_data();
    void limitNeverSplitsACharacter();

private:
    void Click(QWidget* target);
    void Click(const QPoint& window_local);
    QLineEdit* Edit() const { return frame_->GetLineEdit(); }
    UxLabel* Counter() const { return frame_->findChild<UxLabel*>(QStringLiteral("word_count_label_")); }
    // Looks the button up on each call instead of caching it. It goes through frame_, so it must
    // not be called once the frame has been deleted.
    UxIconButton* ClearButton() const
    {
        return frame_->findChild<UxIconButton*>(QStringLiteral("clear_button_"));
    }

    // Declared first, so that it outlives the widgets that use it.
    QScopedPointer<PolishCounter> style_;
    // Owns the frame through the parent link. frame_ is a QPointer, so it turns null when the
    // frame dies, whether with the window or earlier inside a test.
    QScopedPointer<QWidget> window_;
    QPointer<UxLineEditFrame> frame_;
};

void UxLineEditFrameTest::init()
{
    // Moved before the window appears, so that showing it does not put the frame under the cursor
    // and write uHover early.
    QCursor::setPos(kOutsideWindows);
    window_.reset(new QWidget);
    window_->setGeometry(kWindowGeometry);
    frame_ = new UxLineEditFrame(window_.data());
    frame_->move(kFramePos);
    // The left icon is hidden in a new frame. Showing it gives it a place in the layout, which the
    // press test needs to click on it.
    frame_->SetLeftIconPath(QStringLiteral(":/no/such/icon.svg"));
    frame_->SetLeftIconVisible(true);
    style_.reset(new PolishCounter);
    // QWidget::setStyle takes no ownership, so style_ has to stay alive until the frame is gone.
    frame_->setStyle(style_.data());
    style_->watched = frame_;
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.data()));
    // The activation gave the edit the focus; each test starts without it.
    Edit()->clearFocus();
    QVERIFY(!Edit()->hasFocus());
    // Setting the style, showing the window and moving the focus may all have polished the frame.
    // Counting from zero here lets tests compare with exact numbers such as 1 and 2.
    style_->polished = 0;
}

void UxLineEditFrameTest::cleanup()
{
    // The window goes first and takes the frame with it, while the style the frame uses still
    // exists.
    window_.reset();
    style_.reset();
    // The style manager is a singleton that outlives the window, so a font size left by one test
    // would change the figures in the next.
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeNormal);
    // The size change is followed through queued calls. Delivering them now keeps them from
    // reaching the next test.
    QCoreApplication::sendPostedEvents();
}

// Maps the centre of the target into window coordinates, so both overloads click by position in
// the window. The target must be visible and laid out, or the point means nothing.
void UxLineEditFrameTest::Click(QWidget* target)
{
    Click(target->mapTo(window_.data(), target->rect().center()));
}

void UxLineEditFrameTest::Click(const QPoint& window_local)
{
    ClickOn(window_.data(), window_local);
}

void UxLineEditFrameTest::form()
{
    // The cast gives null for any other layout class, so this checks the type as well as the
    // presence of a layout.
    auto* layout = qobject_cast<QHBoxLayout*>(frame_->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("main_layout_"));
    const char* const order[] = {"left_icon_label_", "line_edit_", "word_count_label_", "clear_button_"};
    QCOMPARE(layout->count(), int(std::size(order)));
    for (int i = 0; i < layout->count(); ++i)
        QCOMPARE(layout->itemAt(i)->widget()->objectName(), QString::fromLatin1(order[i]));

    QVERIFY(!Edit()->hasFrame());
    QCOMPARE(Edit()->textMargins(), QMargins(0, -4, 0, 0));
    QVERIFY(!Edit()->testAttribute(Qt::WA_MacShowFocusRect));
    QCOMPARE(Edit()->sizePolicy(), QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    QCOMPARE(Edit()->minimumWidth(), 0);
    QCOMPARE(ClearButton()->GetIconLabel()->objectName(), QStringLiteral("icon_"));
    QCOMPARE(ClearButton()->minimumSize(), QSize(16, 16));
    QCOMPARE(ClearButton()->maximumSize(), QSize(16, 16));
    QVERIFY(ClearButton()->isFlat());
    QCOMPARE(Counter()->text(), QStringLiteral("TextLabel"));

    // Has no parent and is never shown, so it exposes the defaults before init's changes or any
    // event can touch them.
    QScopedPointer<UxLineEditFrame> unnamed(new UxLineEditFrame);
    QCOMPARE(unnamed->objectName(), QStringLiteral("UxLineEditFrame"));
    QCOMPARE(unnamed->size(), QSize(520, 36));
    QCOMPARE(unnamed->windowTitle(), QStringLiteral("Frame"));
    // isHidden is used because isVisible is false for every child of a window that is not shown,
    // and would prove nothing here.
    for (const char* name : {"left_icon_label_", "word_count_label_", "clear_button_"})
        QVERIFY2(unnamed->findChild<QWidget*>(QString::fromLatin1(name))->isHidden(), name);
    // No state is written at construction. A style sheet rule that matches "false" therefore does
    // not apply until the first write.
    for (const char* name : {"uTextEmpty", "uEnabled", "uFocus", "uHover"})
        QVERIFY2(!unnamed->property(name).isValid(), name);
}

void UxLineEditFrameTest::emptyStateWrittenOnlyOnChange()
{
    QCOMPARE(State(frame_, "uTextEmpty"), QStringLiteral("<absent>"));

    // Keys are sent straight to the edit, which stays without focus, so no uFocus write adds to
    // the polish count.
    QTest::keyClick(Edit(), Qt::Key_A);
    QCOMPARE(State(frame_, "uTextEmpty"), QStringLiteral("false"));
    QCOMPARE(style_->polished, 1);

    QTest::keyClick(Edit(), Qt::Key_B);
    QCOMPARE(Edit()->text(), QStringLiteral("ab"));
    QCOMPARE(style_->polished, 1);

    // The text goes from "ab" to "a" and is still not empty, so the count stays at 1. Only the
    // next Backspace reaches the empty text and brings the second polish.
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    QCOMPARE(style_->polished, 1);
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    QCOMPARE(State(frame_, "uTextEmpty"), QStringLiteral("true"));
    QCOMPARE(style_->polished, 2);
}

void UxLineEditFrameTest::hoverWrittenOnlyOnChange()
{
    QCOMPARE(State(frame_, "uHover"), QStringLiteral("<absent>"));
    const QPoint inside = Edit()->mapTo(window_.data(), Edit()->rect().center());
    // The real cursor and the synthetic move are given the same point, so that the window system
    // and Qt agree on where the mouse is.
    QCursor::setPos(window_->mapToGlobal(inside));
    QTest::mouseMove(window_->windowHandle(), inside);
    // Enter and leave can arrive later through the event loop, so the state is polled instead of
    // read once.
    QTRY_COMPARE(State(frame_, "uHover"), QStringLiteral("true"));
    const int after_enter = style_->polished;
    QCOMPARE(after_enter, 1);

    // A second Enter without a Leave between them. uHover is already "true", so nothing may be
    // written or polished.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(frame_, &enter);
    QCOMPARE(style_->polished, after_enter);

    QCursor::setPos(window_->mapToGlobal(kElsewhere));
    QTest::mouseMove(window_->windowHandle(), kElsewhere);
    QTRY_COMPARE(State(frame_, "uHover"), QStringLiteral("false"));
    QCOMPARE(style_->polished, after_enter + 1);
}

void UxLineEditFrameTest::pressesMoveTheFocus_data()
{
    QTest::addColumn<QString>("target");  // a child's object name, or empty for outside
    QTest::addColumn<bool>("focused_before");
    QTest::addColumn<bool>("focused_after");

    QTest::newRow("on the left icon") << "left_icon_label_" << false << true;
    QTest::newRow("on the counter") << "word_count_label_" << false << true;
    QTest::newRow("on the edit") << "line_edit_" << false << true;
    QTest::newRow("outside") << QString() << true << false;
}

void UxLineEditFrameTest::pressesMoveTheFocus()
{
    QFETCH(QString, target);
    QFETCH(bool, focused_before);
    QFETCH(bool, focused_after);

    // A limit makes the counter visible. Without it the counter row would have no laid-out label
    // to press.
    frame_->SetMaxLength(10);
    if (focused_before) {
        Click(Edit());
        QVERIFY(Edit()->hasFocus());
    }
    if (target.isEmpty())
        Click(kElsewhere);
    else
        Click(frame_->findChild<QWidget*>(target));
    QCOMPARE(Edit()->hasFocus(), focused_after);
    // A QVariant holding a bool turns into "true" or "false", the same text that State returns.
    // Focus and uFocus are checked separately because either could go wrong alone.
    QCOMPARE(State(frame_, "uFocus"), QVariant(focused_after).toString());
}

// Unlike the press-only frames, this one shows focus however the edit got it.
void UxLineEditFrameTest::keyboardFocusShows()
{
    auto* other = new QLineEdit(window_.data());
    other->setGeometry(QRect(kElsewhere, QSize(30, 20)));
    other->show();
    // Puts the edit directly after the other field, so that one Tab is enough to reach it.
    QWidget::setTabOrder(other, Edit());

    Click(other);
    QVERIFY(other->hasFocus());
    // Already written as "false" rather than absent, since the edit gained and lost the focus in
    // init.
    QCOMPARE(State(frame_, "uFocus"), QStringLiteral("false"));
    QTest::keyClick(other, Qt::Key_Tab);
    QVERIFY(Edit()->hasFocus());
    QCOMPARE(State(frame_, "uFocus"), QStringLiteral("true"));
    other->setFocus();
    QCOMPARE(State(frame_, "uFocus"), QStringLiteral("false"));
}

void UxLineEditFrameTest::deletedByTheClearButtonsClick()
{
    frame_->SetText(QStringLiteral("text"));
    // The connection is direct, so the frame and the button inside it are destroyed while the
    // button is still emitting clicked. Code that runs after the emission must not touch either of
    // them.
    connect(ClearButton(), &QPushButton::clicked, frame_, [this] { delete frame_.data(); });

    Click(ClearButton());
    QVERIFY(frame_.isNull());
    // The window goes on taking presses.
    Click(kElsewhere);
}

void UxLineEditFrameTest::clearButtonClearsAndFocuses()
{
    QVERIFY(!ClearButton()->isVisible());
    frame_->SetText(QStringLiteral("abc"));
    QVERIFY(ClearButton()->isVisible());
    QVERIFY(!Edit()->hasFocus());

    Click(ClearButton());
    QCOMPARE(frame_->GetText(), QString());
    QVERIFY(Edit()->hasFocus());
    QVERIFY(!ClearButton()->isVisible());
    QCOMPARE(State(frame_, "uTextEmpty"), QStringLiteral("true"));
}

void UxLineEditFrameTest::clearButtonFollowsEnabled_data()
{
    QTest::addColumn<bool>("through_parent");

    QTest::newRow("frame disabled") << false;
    QTest::newRow("parent disabled") << true;
}

void UxLineEditFrameTest::clearButtonFollowsEnabled()
{
    QFETCH(bool, through_parent);
    // Disabling a parent also disables its children without a setEnabled call on the frame itself.
    // The frame has to follow its effective state, not just direct calls.
    QWidget* switched = through_parent ? window_.data() : static_cast<QWidget*>(frame_);

    frame_->SetText(QStringLiteral("abc"));
    switched->setEnabled(false);
    QVERIFY(!ClearButton()->isVisible());
    QCOMPARE(State(frame_, "uEnabled"), QStringLiteral("false"));

    // Typed or set while disabled, the text brings no button either.
    frame_->SetText(QStringLiteral("abcd"));
    QVERIFY(!ClearButton()->isVisible());

    switched->setEnabled(true);
    QVERIFY(ClearButton()->isVisible());
    QCOMPARE(State(frame_, "uEnabled"), QStringLiteral("true"));
}

void UxLineEditFrameTest::wordCounter()
{
    QVERIFY(!Counter()->isVisible());
    QTest::keyClicks(Edit(), QStringLiteral("ab"));
    // The counter text is kept up to date while the label is hidden, so it is correct the moment a
    // limit shows it.
    QCOMPARE(Counter()->text(), QStringLiteral("2/%1").arg(kDefaultMaxLength));
    QVERIFY(!Counter()->isVisible());

    frame_->SetMaxLength(50);
    QVERIFY(Counter()->isVisible());
    QCOMPARE(Counter()->text(), QStringLiteral("2/50"));
    QTest::keyClick(Edit(), Qt::Key_C);
    QCOMPARE(Counter()->text(), QStringLiteral("3/50"));

    frame_->SetWordCountVisible(false);
    QVERIFY(!Counter()->isVisible());

    // A shorter maximum cuts the text and the counter follows.
    frame_->SetMaxLength(2);
    QCOMPARE(frame_->GetText(), QStringLiteral("ab"));
    QCOMPARE(Counter()->text(), QStringLiteral("2/2"));
}

void UxLineEditFrameTest::heightPresets_data()
{
    QTest::addColumn<int>("height_type");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<int>("edit_pixels");
    QTest::addColumn<int>("counter_pixels");
    QTest::addColumn<QSize>("clear_icon");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("edit_height");
    QTest::addColumn<int>("frame_height");

    // The frame height is the edit height plus the margin above and below: 20 + 2 * 8 = 36 here,
    // and 17 + 2 * 4 = 25 for extra small. Change these columns together.
    QTest::newRow("large") << int(UxLineEditFrame::HeightLarge) << QSize(16, 16) << 14 << 12 << QSize(16, 16)
                           << 8 << 20 << 36;
    QTest::newRow("medium") << int(UxLineEditFrame::HeightMedium) << QSize(14, 14) << 14 << 12
                            << QSize(14, 14) << 6 << 20 << 32;
    QTest::newRow("small") << int(UxLineEditFrame::HeightSmall) << QSize(14, 14) << 14 << 12 << QSize(14, 14)
                           << 4 << 20 << 28;
    QTest::newRow("extra small") << int(UxLineEditFrame::HeightExtraSmall) << QSize(12, 12) << 12 << 10
                                 << QSize(12, 12) << 4 << 17 << 25;
}

void UxLineEditFrameTest::heightPresets()
{
    QFETCH(int, height_type);
    QFETCH(QSize, icon);
    QFETCH(int, edit_pixels);
    QFETCH(int, counter_pixels);
    QFETCH(QSize, clear_icon);
    QFETCH(int, margin);
    QFETCH(int, edit_height);
    QFETCH(int, frame_height);

    // From another preset, so that every figure has to change.
    const auto other = height_type == UxLineEditFrame::HeightExtraSmall ? UxLineEditFrame::HeightLarge
                                                                        : UxLineEditFrame::HeightExtraSmall;
    frame_->SetHeightType(other);
    frame_->SetHeightType(static_cast<UxLineEditFrame::HeightType>(height_type));

    QCOMPARE(frame_->GetLeftIconLabel()->size(), icon);
    QCOMPARE(Edit()->font().pixelSize(), edit_pixels);
    QCOMPARE(Counter()->font().pixelSize(), counter_pixels);
    QCOMPARE(ClearButton()->GetIconLabel()->size(), clear_icon);
    const QMargins margins = frame_->layout()->contentsMargins();
    QCOMPARE(margins, QMargins(12, margin, 8, margin));
    QCOMPARE(Edit()->height(), edit_height);
    // Equal bounds mean a fixed height, so the layout cannot stretch the edit when the frame's
    // height changes.
    QCOMPARE(Edit()->minimumHeight(), Edit()->maximumHeight());
    QCOMPARE(frame_->height(), frame_height);
    QCOMPARE(frame_->minimumHeight(), frame_->maximumHeight());
    QCOMPARE(frame_->layout()->spacing(), 8);
}

void UxLineEditFrameTest::unknownHeightTypeRecomputesOnly()
{
    frame_->SetHeightType(UxLineEditFrame::HeightExtraSmall);
    QMargins margins = frame_->layout()->contentsMargins();
    // A top margin that no preset uses. If the call below applied a preset, it would be
    // overwritten.
    margins.setTop(10);
    frame_->layout()->setContentsMargins(margins);

    frame_->SetHeightType(static_cast<UxLineEditFrame::HeightType>(7));
    QCOMPARE(frame_->layout()->contentsMargins(), margins);
    QCOMPARE(frame_->GetLeftIconLabel()->size(), QSize(12, 12));
    QCOMPARE(Edit()->font().pixelSize(), 12);
    QCOMPARE(Counter()->font().pixelSize(), 10);
    // The height counts the top margin twice. The bottom margin is still 4, and adding the two
    // real margins would give 31 instead of 37.
    QCOMPARE(frame_->height(), 17 + 2 * 10);
}

void UxLineEditFrameTest::fontSizeAwareness_data()
{
    QTest::addColumn<bool>("aware");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<int>("edit_pixels");
    QTest::addColumn<int>("counter_pixels");
    QTest::addColumn<int>("frame_height");

    // The largest type: fonts 3 pixels larger, sizes x 17 / 14.
    QTest::newRow("off") << false << QSize(16, 16) << 14 << 12 << 36;
    // Worked from the large preset with whole pixels kept: icons 16 * 17 / 14 = 19, edit height 20
    // * 17 / 14 = 24, fonts 14 + 3 = 17 and 12 + 3 = 15. The margin of 8 is not scaled.
    QTest::newRow("on") << true << QSize(19, 19) << 17 << 15 << 24 + 2 * 8;
}

void UxLineEditFrameTest::fontSizeAwareness()
{
    QFETCH(bool, aware);
    QFETCH(QSize, icon);
    QFETCH(int, edit_pixels);
    QFETCH(int, counter_pixels);
    QFETCH(int, frame_height);

    frame_->SetFontSizeChangeAware(aware);
    QCOMPARE(frame_->height(), 36);
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeLargest);
    // Followed queued: nothing has changed yet.
    QCOMPARE(Edit()->font().pixelSize(), 14);

    // Delivers the queued update before comparing. In the "off" row the font is 14 already, so
    // without this the check would pass before a wrong update could arrive.
    QCoreApplication::sendPostedEvents();
    QTRY_COMPARE(Edit()->font().pixelSize(), edit_pixels);
    QCOMPARE(frame_->height(), frame_height);
    QCOMPARE(frame_->GetLeftIconLabel()->size(), icon);
    QCOMPARE(ClearButton()->GetIconLabel()->size(), icon);
    QCOMPARE(Counter()->font().pixelSize(), counter_pixels);

    // Turned off again, the frame goes back to the unscaled figures at once.
    frame_->SetFontSizeChangeAware(false);
    QCOMPARE(Edit()->font().pixelSize(), 14);
    QCOMPARE(frame_->height(), 36);
}

void UxLineEditFrameTest::limitNeverSplitsACharacter_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");

    // One character that takes two UTF-16 units. QString lengths and the limit count units, so a
    // plain cut can fall between the halves.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // outside the basic plane
    // With a limit of 5, "abcd" plus the face is 6 units and the cut would fall inside the face,
    // so it is dropped whole. After "abc" it ends exactly at 5 and stays.
    QTest::newRow("set") << "set" << QString() << "abcd" + face << "abcd";
    QTest::newRow("typed after four") << "typed"
                                      << "abcd" << face << "abcd";
    QTest::newRow("typed after three") << "typed"
                                       << "abc" << face << "abc" + face;
    QTest::newRow("pasted") << "pasted"
                            << "ab"
                            << "xy" + face << "abxy";
    QTest::newRow("limit set over a longer text") << "limit"
                                                  << "abcd" + face + "e" << QString() << "abcd";
}

void UxLineEditFrameTest::limitNeverSplitsACharacter()
{
    QFETCH(QString, how);
    QFETCH(QString, start);
    QFETCH(QString, input);
    QFETCH(QString, kept);

    // The "limit" row needs its 7 units in place before the limit arrives. The other rows need the
    // limit first, so that it acts on the input.
    if (how == QLatin1String("limit")) frame_->SetText(start);
    frame_->SetMaxLength(5);
    if (how != QLatin1String("limit")) frame_->SetText(start);
    Edit()->setFocus();
    // Puts the cursor after the start text without selecting it, so the input is appended and
    // replaces nothing.
    Edit()->end(false);
    if (how == QLatin1String("set")) {
        frame_->SetText(input);
    } else if (how == QLatin1String("typed")) {
        // Sends both halves in one key event, as one typed character. QTest::keyClicks would send
        // each unit as a key of its own.
        QTest::sendKeyEvent(QTest::Click, Edit(), Qt::Key_unknown, input, Qt::NoModifier);
    } else if (how == QLatin1String("pasted")) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(frame_->GetText(), kept);
    // The counter counts units too: "abc" plus the face shows "5/5", although a reader sees four
    // characters.
    QCOMPARE(Counter()->text(), QStringLiteral("%1/5").arg(kept.size()));
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(UxLineEditFrameTest)
#include "tst_ux_line_edit_frame.moc"
