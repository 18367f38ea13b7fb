// Every popup, tip, toast, tooltip and dialog of the library shown again while it shows,
// as a host does when a text changes or the target moves: with a longer text, with a
// shorter one and at another anchor. Once settled it must stand exactly where a fresh
// show of the same content puts it: a new instance, or for the shared instances the same
// one hidden and shown anew. Each row compares the window's geometry and those of its
// visible direct children (the carets and bodies that point at the target).
#include <orvane/orvane.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QQuickItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace orvane;

namespace {

const QRect kHostGeometry(0, 0, 800, 600);
// The two anchors differ in size as well as in place, so the corner, the centre and the width a
// window may take from its target change together.
const QRect kAnchorGeometries[] = {{100, 100, 80, 30}, {420, 260, 140, 40}};
const QString kShort = QStringLiteral("Short");
// Eight words and 40 characters, against one word and 5 characters in kShort. The cases below
// derive list lengths, picture widths and repeat counts from these numbers.
const QString kLong = QStringLiteral("A longer text, so that each window grows");
// How long a window must keep its place to count as settled: several turns of the
// event loop, also in the slower sanitizer builds.
constexpr int kSettledMs = 150;
// Long enough that nothing fades or times out while a row runs.
constexpr int kDisplayMs = 60000;
// How far from the first window the one for the fresh show starts: a show that does not
// place the window then cannot pass for a fresh one.
const QPoint kParkingShift(-3000, -3000);

// The words of `text`, one list item each: a longer text makes a longer list.
QList<QPair<int, QString>> Items(const QString& text)
{
    // Ids count from 1: kShort gives the single item {1, "Short"}, kLong gives eight, from {1,
    // "A"} to {8, "grows"}.
    QList<QPair<int, QString>> items;
    const QStringList words = text.split(QLatin1Char(' '));
    for (int i = 0; i < words.size(); ++i) items.append({i + 1, words.at(i)});
    return items;
}

void FillModel(QStandardItemModel* model, const QString& text)
{
    // A second show fills the model of a popup that is already open, so the old rows go first;
    // otherwise the new words would be added below them. The model owns the items appended to it.
    model->clear();
    for (const auto& item : Items(text)) model->appendRow(new QStandardItem(item.second));
}

QPoint BelowLeft(QWidget* anchor)
{
    // bottomLeft() of a QRect is the last pixel inside it, so an anchor 30 high gives the local
    // point (0, 29), and a popup moved there overlaps the anchor by one pixel row.
    return anchor->mapToGlobal(anchor->rect().bottomLeft());
}

// The centre of `anchor` on the screen, as the rectangle the centring forms take.
QRect CentreOf(QWidget* anchor)
{
    // For the first anchor, 80 by 30, the local centre is (39, 14), which is (139, 114) in the
    // host. A rectangle of one pixel leaves the size of the anchor out of the centring.
    return QRect(anchor->mapToGlobal(anchor->rect().center()), QSize(1, 1));
}

// What the row compares: the window and its visible direct children.
QString Placement(QWidget* window)
{
    QString text;
    // The temporary QDebug writes to the string and is done with it at the end of the statement,
    // so the text is complete before the children are appended.
    QDebug(&text).nospace() << window->geometry();
    // Child geometries are relative to the window, so a caret that moves within an unmoved window
    // still changes the text. Children that are windows themselves, such as an attached menu, have
    // a screen position of their own and are left out.
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(window) && !child->isWindow())
            QDebug(&text).nospace() << " " << child->metaObject()->className() << child->geometry();
    return text;
}

// A label that takes its text, for the windows whose content is the caller's.
QLabel* AddLabel(QWidget* parent)
{
    // A second layout cannot be installed on a widget that has one, so an existing layout is used.
    // A new QVBoxLayout installs itself on the parent given to it.
    auto* layout = parent->layout() ? parent->layout() : new QVBoxLayout(parent);
    auto* label = new QLabel(parent);
    layout->addWidget(label);
    return label;
}

// A text browser sized to one line of `text`, as the tooltip helpers size theirs.
void SetTipText(RoundShadowFrameWithArrow* tip, const QString& text)
{
    TextBrowser* browser = tip->GetTextBrowser();
    // The height stays at 32 and the width follows the text, so a change of text changes the tip
    // in one dimension. The size is fixed here because the tip takes it from the browser.
    browser->setFixedSize(browser->fontMetrics().horizontalAdvance(text) + 2, 32);
    browser->SetText(text);
}

// Moves `object`, when it is a window, far from `from`, where no show puts it.
void Park(QObject* object, const QPoint& from)
{
    auto* window = qobject_cast<QWidget*>(object);
    // Does nothing for null, which some shared kinds return from make(), and for widgets inside
    // the host, such as the selector buttons and the side panel, whose place is set by show().
    if (window && window->isWindow()) window->move(from + kParkingShift);
}

// The shown top-level window of type `T`: the shared window of a static form.
template <typename T>
T* SharedWindow()
{
    // Hidden windows are passed over, so this gives null before the first show of a static form.
    // Callers look the window up again after showing it.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(widget); window && window->isVisible()) return window;
    return nullptr;
}

QWidget* TooltipWindow()
{
    // Found by object name, whether it shows or not, unlike SharedWindow(). Settle() is what then
    // waits for it to become visible.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("ToolTipPrivate")) return widget;
    return nullptr;
}

// The pointer moves onto `widget` in its window, coming from elsewhere in that window
// when `from_corner`, so that the widget sees an enter.
void PointAt(QWidget* widget, bool from_corner)
{
    QWidget* top = widget->window();
    // The window must have been shown before this: windowHandle() is null for a widget that has no
    // native window yet, and the events below are sent to that handle.
    const QPoint local = widget->mapTo(top, widget->rect().center());
    if (from_corner) QTest::mouseMove(top->windowHandle(), QPoint(1, 1));
    // The real pointer is moved as well as the event sent, so code that asks QCursor::pos() gets
    // the same place as code that reads the event.
    QCursor::setPos(top->mapToGlobal(local));
    QTest::mouseMove(top->windowHandle(), local);
}

// Hovering the row named "more" of `menu` opens `submenu` once the menu shows (Settle()
// waits for it). When the submenu shows already, the pointer comes back to the row from
// the submenu, as a user's does, so the submenu is asked for while it shows.
template <typename MenuType>
QWidget* OpenSubmenu(MenuType* menu, MenuType* submenu)
{
    // A themed menu takes the pointer once it is painted.
    if (!QTest::qWaitForWindowExposed(menu) || !QTest::qWaitFor([menu] { return menu->updatesEnabled(); }))
        return submenu;
    // The row is found by the object name its case gives it in make(); a case that uses this
    // helper must set that name.
    auto* more = menu->template findChild<QWidget*>(QStringLiteral("more"));
    if (!submenu->isVisible()) {
        PointAt(more, true);
        return submenu;
    }
    // The first call enters the submenu. The second leaves out the detour by the corner, so the
    // pointer comes to the row straight from the submenu and crosses no other place of the menu's
    // window.
    PointAt(submenu, true);
    PointAt(more, false);
    return submenu;
}

// Qt's tooltip window, which QmlNativeTooltip shows.
QWidget* NativeTooltipWindow()
{
    // The class is private to Qt, so it is matched by name and not by a cast. Hidden labels are
    // skipped, since one may linger after its text was taken away.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
    return nullptr;
}

}  // namespace

// Settle() and stop the row when it failed.
#define SETTLE(window)                          \
    do {                                        \
        Settle(window);                         \
        if (QTest::currentTestFailed()) return; \
    } while (false)

// The cases are a table filled once. The data function makes three rows from an entry and passes
// its index, and the test function uses that index to find the make and show functions. The host
// and its anchors are new for each row, so nothing placed in one host carries over to the next.
class TestShowAgain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shownAgainLandsAsAFreshShow_data();
    void shownAgainLandsAsAFreshShow();

private:
    // One kind of window: how to make one (the shared instance, for those that have
    // one) and how a host shows it with a text at an anchor. show() returns the window
    // to measure.
    struct Case {
        // May return null for a form whose window is made or found by showing it; show() then
        // ignores the object it is given.
        std::function<QObject*()> make;
        // Called twice on the same object and once for the fresh show, so it must set all that
        // depends on the text and the anchor and must not add content again. What is added once
        // belongs in make().
        std::function<QWidget*(QObject*, const QString&, QWidget*)> show;
        // A shared instance is hidden between the shows and outlives the row; one that is not
        // shared is deleted by Forget().
        bool shared = false;
    };

    void AddCases();
    void Add(const char* name, Case showing) { cases_.append({QString::fromLatin1(name), showing}); }
    // Turns the event loop until `window` shows and has kept its place for kSettledMs.
    void Settle(QWidget* window);
    void Forget(QObject* object, bool shared);

    // Filled before the rows are made and left alone afterwards: the rows hold indexes into it and
    // the test function keeps a reference to an entry.
    QList<QPair<QString, Case>> cases_;
    std::unique_ptr<QWidget> host_;
    // Owned by the host, so these pointers are valid from init() until cleanup() resets the host.
    QWidget* anchors_[2] = {};
    // The owner of the registered tooltip: it stands where the row's anchor is.
    QWidget* tooltip_owner_ = nullptr;
    // Guarded, because the tip can be deleted with its parent, and the cases test this pointer to
    // decide whether a new tip is needed.
    QPointer<RoundShadowFrameWithArrow> tooltip_tip_;
    // The direction the current tip was registered with. It means something only while that tip
    // exists, so it is compared after the null check.
    RoundShadowFrameArrowDir tooltip_direction_ = ArrowDirDownCenter;
};

void TestShowAgain::initTestCase()
{
    // No host exists yet at this point. The functions stored here capture this and read host_ and
    // tooltip_owner_ when they are called, so they get the widgets of the running row.
    AddCases();
}

void TestShowAgain::init()
{
    host_ = std::make_unique<QWidget>();
    host_->setGeometry(kHostGeometry);
    for (int i = 0; i < 2; ++i) {
        // Made before the host shows, so that the anchors become visible with it. A child added to
        // a visible parent would stay hidden until shown on its own.
        anchors_[i] = new QWidget(host_.get());
        anchors_[i]->setGeometry(kAnchorGeometries[i]);
    }
    // Gets no geometry here: the tooltip cases put it on the anchor of the show in hand.
    tooltip_owner_ = new QWidget(host_.get());
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
}

void TestShowAgain::cleanup()
{
    // Instances that outlive the row are hidden here as well as in Forget(), because a row that
    // fails returns before it gets there.
    UxArrowTip::GetInstance()->hide();
    UxToast::GetIntance()->hide();
    ToastWindow::GetInstance()->hide();
    ToolTip::hide();
    QmlNativeTooltip::GetInstance()->hideText();
    // Once shown, the registered tip belongs to the tooltip window, not to its owner.
    delete tooltip_tip_;
    // Takes the anchors, the tooltip owner and the widgets that cases made inside the host. The
    // tip goes first, while its QPointer still tells whether it exists.
    host_.reset();
}

// QVERIFY returns from this function alone, so a failure here does not stop the caller. The test
// function therefore goes through the SETTLE macro, which checks for a failure and returns.
void TestShowAgain::Settle(QWidget* window)
{
    QVERIFY(window);
    QString last;
    QElapsedTimer unchanged;
    const auto settled = [window, &last, &unchanged] {
        // Opacity is part of the check, so a window still fading in counts as unsettled, but it is
        // not part of Placement() and so not of the final comparison.
        const QString now = Placement(window) + QString::number(window->windowOpacity());
        // The timer is invalid on the first call, which starts it. Each later change starts it
        // again: a window that last moves 100 ms after the first look settles at about 250 ms.
        if (now != last || !unchanged.isValid()) {
            last = now;
            unchanged.start();
        }
        return window->isVisible() && unchanged.elapsed() >= kSettledMs;
    };
    // The macro runs the event loop between checks, which is what lets animations and delayed
    // layouts go on. A window that stays hidden or keeps changing fails after three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 3000);
}

void TestShowAgain::Forget(QObject* object, bool shared)
{
    // The object can be null or something other than a widget, so the cast decides whether there
    // is a window to hide. The tooltip forms have no object at all, hence the separate calls that
    // follow.
    if (shared) {
        if (auto* window = qobject_cast<QWidget*>(object)) window->hide();
        ToolTip::hide();
        // Qt's tooltip lingers after hideText(): gone at once, the next one is new.
        QmlNativeTooltip::GetInstance()->hideText();
        if (QWidget* native = NativeTooltipWindow()) native->hide();
        return;
    }
    // For a selector or a menu this takes the attached popup too, which is its descendant. The
    // measured window may therefore be gone after this call, so its placement must be read before.
    delete object;
}

void TestShowAgain::shownAgainLandsAsAFreshShow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first_text");
    QTest::addColumn<QString>("second_text");
    QTest::addColumn<int>("second_anchor");
    // An entry named "Tip" yields "Tip, longer", "Tip, shorter" and "Tip, another anchor". The
    // first two keep the anchor and change the text, the third keeps the text and changes the
    // anchor, so a failing row tells which of the two was not followed.
    for (int kind = 0; kind < cases_.size(); ++kind) {
        const QByteArray tag = cases_.at(kind).first.toUtf8();
        QTest::newRow(tag + ", longer") << kind << kShort << kLong << 0;
        QTest::newRow(tag + ", shorter") << kind << kLong << kShort << 0;
        QTest::newRow(tag + ", another anchor") << kind << kShort << kShort << 1;
    }
}

void TestShowAgain::shownAgainLandsAsAFreshShow()
{
    QFETCH(int, kind);
    QFETCH(QString, first_text);
    QFETCH(QString, second_text);
    QFETCH(int, second_anchor);
    const Case& showing = cases_.at(kind).second;

    QObject* instance = showing.make();
    QWidget* window = showing.show(instance, first_text, anchors_[0]);
    SETTLE(window);
    // Shown again with no hide in between, and it must be the same window: a form that answers
    // with a second window fails here. The next check runs before the event loop turns, so a
    // window that closed to reopen later fails too.
    QCOMPARE(showing.show(instance, second_text, anchors_[second_anchor]), window);
    QVERIFY(window->isVisible());
    SETTLE(window);
    // Both values are taken before Forget(), which hides the window or deletes it.
    const QString again = Placement(window);
    const QPoint again_pos = window->pos();
    Forget(instance, showing.shared);

    QObject* fresh = showing.make();
    // Shared kinds may have no object, so the window already measured is moved away instead.
    // Starting 3000 pixels up and left of the first result, a show that forgets to place its
    // window gives a different text and fails the comparison.
    Park(showing.shared ? window : fresh, again_pos);
    QWidget* fresh_window = showing.show(fresh, second_text, anchors_[second_anchor]);
    SETTLE(fresh_window);
    const QString expected = Placement(fresh_window);
    // Comes before the comparison, because QCOMPARE returns from the function when it fails and
    // the fresh instance would be left behind.
    Forget(fresh, showing.shared);
    QCOMPARE(again, expected);
}

// In each entry the cast in show() must match the type that make() returns, since static_cast does
// not check it. An entry without a last value is not shared, and its instance is deleted after
// use.
void TestShowAgain::AddCases()
{
    // Tips and tooltips.
    Add("ArrowTip", {[] { return new ArrowTip; },
                     [](QObject* object, const QString& text, QWidget* anchor) {
                         auto* tip = static_cast<ArrowTip*>(object);
                         ArrowTip::Params params;
                         params.text = text;
                         tip->Show(params, anchor);
                         return tip;
                     }});
    Add("UxArrowTip", {[] { return UxArrowTip::GetInstance(); },
                       [](QObject* object, const QString& text, QWidget* anchor) {
                           auto* tip = static_cast<UxArrowTip*>(object);
                           UxArrowTip::UiParams params;
                           params.text = text;
                           params.direction = 0;
                           params.anchor = anchor;
                           tip->Show(params);
                           return tip;
                       },
                       true});
    Add("Tip", {[] { return new Tip; },
                [](QObject* object, const QString& text, QWidget* anchor) {
                    auto* tip = static_cast<Tip*>(object);
                    Tip::Params params;
                    params.text = text;
                    // The margins and shadow are the same for all shows of this kind, so a
                    // difference in size can come from the text alone.
                    params.content_margins = QMargins(8, 4, 8, 4);
                    params.shadow_widths = QMargins(6, 6, 6, 6);
                    params.anchor = anchor;
                    tip->Show(params);
                    return tip;
                }});
    // The registered tip's text changes, or its owner moves, and the pointer resting on
    // the owner asks for its tooltip again.
    const std::pair<const char*, RoundShadowFrameArrowDir> tooltip_directions[] = {
        {"ToolTip", ArrowDirDownCenter},
        {"ToolTip pointing up", ArrowDirUpCenter},
        {"ToolTip pointing left", ArrowDirLeftCenter},
        {"ToolTip pointing right", ArrowDirRightTop},
    };
    for (const auto& [name, direction] : tooltip_directions) {
        // The direction is captured through an initializer because the names of a structured
        // binding cannot be captured plainly in C++17.
        Add(name, {[] { return static_cast<QObject*>(nullptr); },
                   [this, direction = direction](QObject*, const QString& text, QWidget* anchor) -> QWidget* {
                       // The owner and the anchors are children of the same host, so the geometry
                       // can be copied without mapping it.
                       tooltip_owner_->setGeometry(anchor->geometry());
                       // The tip is made and registered by the first show of a row. The second
                       // show finds it and changes its text in place, which is the situation under
                       // test; a new tip there would hide a stale size.
                       if (!tooltip_tip_ || tooltip_direction_ != direction) {
                           delete tooltip_tip_.data();
                           tooltip_tip_ = new RoundShadowFrameWithArrow(tooltip_owner_);
                           tooltip_tip_->SetArrowDir(direction);
                           tooltip_direction_ = direction;
                           ToolTip::setToolTip(tooltip_owner_, tooltip_tip_, direction);
                       }
                       SetTipText(tooltip_tip_, text);
                       const QPoint local = tooltip_owner_->rect().center();
                       // The same event Qt sends when the pointer has rested on a widget. Sending
                       // it by hand leaves out the wait and the need for a real pointer on the
                       // owner.
                       QHelpEvent event(QEvent::ToolTip, local, tooltip_owner_->mapToGlobal(local));
                       QApplication::sendEvent(tooltip_owner_, &event);
                       return TooltipWindow();
                   },
                   true});
    }
    // The same tip shown for an owner without registering it, and the one-line form.
    // The owner moves to the anchor, as above.
    Add("ToolTip::show", {[] { return static_cast<QObject*>(nullptr); },
                          [this](QObject*, const QString& text, QWidget* anchor) -> QWidget* {
                              tooltip_owner_->setGeometry(anchor->geometry());
                              // Nothing is registered with setToolTip() here, so the direction
                              // goes to show() with the call and tooltip_direction_ is left as it
                              // is.
                              if (!tooltip_tip_) tooltip_tip_ = new RoundShadowFrameWithArrow(tooltip_owner_);
                              SetTipText(tooltip_tip_, text);
                              // CentreOf() gives a rectangle of one pixel, so its top left corner
                              // is the centre itself.
                              ToolTip::show(CentreOf(tooltip_owner_).topLeft(), tooltip_tip_, tooltip_owner_,
                                            ArrowDirDownCenter);
                              return TooltipWindow();
                          },
                          true});
    Add("ToolTip::ShowSingleLineToolTip",
        {[] { return static_cast<QObject*>(nullptr); },
         [this](QObject*, const QString& text, QWidget* anchor) -> QWidget* {
             tooltip_owner_->setGeometry(anchor->geometry());
             ToolTip::ShowSingleLineToolTip(CentreOf(tooltip_owner_).topLeft(), tooltip_owner_, text,
                                            ArrowDirUpCenter);
             return TooltipWindow();
         },
         true});
    // Qt's own tooltip, as a QML scene asks for it.
    Add("QmlNativeTooltip", {[] { return static_cast<QObject*>(nullptr); },
                             [](QObject*, const QString& text, QWidget* anchor) -> QWidget* {
                                 QmlNativeTooltip::GetInstance()->showText(BelowLeft(anchor), text);
                                 // Null when Qt shows no label, and Settle() then fails on its
                                 // first check.
                                 return NativeTooltipWindow();
                             },
                             true});
    Add("RoundShadowFrameWithArrow", {[] {
                                          auto* frame = new RoundShadowFrameWithArrow;
                                          // Flags are changed before the first show, since
                                          // setWindowFlags() hides a widget that is already
                                          // visible.
                                          frame->setWindowFlags(frame->windowFlags() | Qt::ToolTip);
                                          return frame;
                                      },
                                      [](QObject* object, const QString& text, QWidget* anchor) {
                                          auto* frame = static_cast<RoundShadowFrameWithArrow*>(object);
                                          SetTipText(frame, text);
                                          frame->ShowToCenter(CentreOf(anchor));
                                          return frame;
                                      }});

    // The static forms, on their shared windows; the first show of a row makes the window.
    Add("Tip::ShowTip", {[] { return static_cast<QObject*>(SharedWindow<Tip>()); },
                         [](QObject*, const QString& text, QWidget* anchor) -> QWidget* {
                             Tip::Params params;
                             params.text = text;
                             params.content_margins = QMargins(8, 4, 8, 4);
                             params.shadow_widths = QMargins(6, 6, 6, 6);
                             params.anchor = anchor;
                             Tip::ShowTip(params);
                             // Looked up after the call, because on the first show the window may
                             // not have existed when make() ran.
                             return SharedWindow<Tip>();
                         },
                         true});
    Add("ArrowTip::ShowTip", {[this] {
                                  // The host is new in each row, so Init() runs in make() and gets
                                  // the current one before GetTip() is asked for the instance.
                                  ArrowTip::Init(host_.get());
                                  return static_cast<QObject*>(ArrowTip::GetTip());
                              },
                              [](QObject* object, const QString& text, QWidget* anchor) -> QWidget* {
                                  ArrowTip::Params params;
                                  params.text = text;
                                  // This form takes a rectangle and no widget, so the anchor's
                                  // corner is mapped to the screen and its size added by hand.
                                  params.rect = QRect(anchor->mapToGlobal(QPoint()), anchor->size());
                                  ArrowTip::ShowTip(params);
                                  return static_cast<ArrowTip*>(object);
                              },
                              true});
    Add("ToastPopup::ShowToast", {[] { return static_cast<QObject*>(SharedWindow<ToastPopup>()); },
                                  [](QObject*, const QString& text, QWidget* anchor) -> QWidget* {
                                      ToastPopup::Params params;
                                      params.anchor = anchor;
                                      params.text = text;
                                      params.display_ms = kDisplayMs;
                                      ToastPopup::ShowToast(params, true);
                                      return SharedWindow<ToastPopup>();
                                  },
                                  true});

    // Toasts.
    Add("ToastPopup", {[] { return new ToastPopup; },
                       [](QObject* object, const QString& text, QWidget* anchor) {
                           auto* toast = static_cast<ToastPopup*>(object);
                           ToastPopup::Params params;
                           params.anchor = anchor;
                           params.text = text;
                           params.display_ms = kDisplayMs;
                           toast->SetParams(params);
                           toast->Show();
                           return toast;
                       }});
    Add("ToastWindow", {[] { return ToastWindow::GetInstance(); },
                        [](QObject* object, const QString& text, QWidget* anchor) {
                            auto* toast = static_cast<ToastWindow*>(object);
                            toast->setToastText(text);
                            // The host places this toast itself. The text is set before the move,
                            // so a toast that shifts itself when its size changes is put back at
                            // the anchor's corner.
                            toast->move(anchor->mapToGlobal(QPoint(0, 0)));
                            toast->show();
                            return toast;
                        },
                        true});
    Add("UxToast", {[] { return UxToast::GetIntance(); },
                    [](QObject* object, const QString& text, QWidget* anchor) {
                        auto* toast = static_cast<UxToast*>(object);
                        UxToast::UiParams params;
                        params.anchor = anchor;
                        params.text = text;
                        params.display_ms = kDisplayMs;
                        toast->ShowToast(params);
                        return toast;
                    },
                    true});

    // Dialogs, shown without waiting and centred on the anchor.
    Add("Dialog", {[] {
                       auto* dialog = new Dialog;
                       // The label is added once, in make(). Each show finds it and replaces its
                       // text; adding it in show() would leave two labels after the second call
                       // and one in the fresh dialog.
                       AddLabel(dialog->GetContentFrame());
                       return dialog;
                   },
                   [](QObject* object, const QString& text, QWidget* anchor) {
                       auto* dialog = static_cast<Dialog*>(object);
                       dialog->GetContentFrame()->findChild<QLabel*>()->setText(text);
                       // The title gets the text as well as the label, so both the title row and
                       // the content can decide the width.
                       dialog->SetTitle(text);
                       dialog->ShowToCenter(CentreOf(anchor));
                       return dialog;
                   }});
    Add("ModalBasic", {[] {
                           auto* box = new ModalBasic;
                           AddLabel(box->GetContentFrame());
                           return box;
                       },
                       [](QObject* object, const QString& text, QWidget* anchor) {
                           auto* box = static_cast<ModalBasic*>(object);
                           box->GetContentFrame()->findChild<QLabel*>()->setText(text);
                           // The text also goes onto a button, so the bottom row has to be laid
                           // out again along with the content.
                           box->SetBottomButton4Text(text);
                           box->ShowToCenter(CentreOf(anchor));
                           return box;
                       }});
    Add("ModalConfirmation", {[] { return new ModalConfirmation; },
                              [](QObject* object, const QString& text, QWidget* anchor) {
                                  auto* box = static_cast<ModalConfirmation*>(object);
                                  box->SetContent1Text(text);
                                  box->SetContent2Text(text);
                                  box->ShowToCenter(CentreOf(anchor));
                                  return box;
                              }});
    Add("UxDialog", {[] {
                         auto* dialog = new UxDialog;
                         AddLabel(dialog->GetContentFrame());
                         return dialog;
                     },
                     [](QObject* object, const QString& text, QWidget* anchor) {
                         auto* dialog = static_cast<UxDialog*>(object);
                         dialog->GetContentFrame()->findChild<QLabel*>()->setText(text);
                         dialog->SetTitleText(text);
                         dialog->SetButton2Text(text);
                         dialog->ShowToCenter(CentreOf(anchor));
                         return dialog;
                     }});
    Add("UxWindow", {[] {
                         auto* window = new UxWindow;
                         AddLabel(window->GetContentFrame());
                         return window;
                     },
                     [](QObject* object, const QString& text, QWidget* anchor) {
                         auto* window = static_cast<UxWindow*>(object);
                         // Repeated three times, the texts are 15 and 120 characters long, which
                         // sets the widths of the two contents further apart.
                         window->GetContentFrame()->findChild<QLabel*>()->setText(text.repeated(3));
                         window->SetTitleText(text);
                         // A window keeps the size it has: the host sizes it to the text,
                         // once the layouts know it.
                         for (int i = 0; i < 3; ++i)
                             QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                         // Comes after the layout requests and before the centring: adjustSize()
                         // reads the size hint the layouts have worked out, and ShowToCenter()
                         // needs the final size to find the corner.
                         window->adjustSize();
                         window->ShowToCenter(CentreOf(anchor));
                         return window;
                     }});
    Add("Window", {[] {
                       auto* window = new Window;
                       window->SetContentWidget(new QLabel);
                       return window;
                   },
                   [](QObject* object, const QString& text, QWidget* anchor) {
                       auto* window = static_cast<Window*>(object);
                       window->findChild<QLabel*>()->setText(text.repeated(3));
                       // A new text posts layout requests that the event loop would deliver later.
                       // A null receiver stands for all objects, so they are handled now; without
                       // this adjustSize() could still see the size of the old text.
                       for (int i = 0; i < 3; ++i)
                           QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                       window->adjustSize();
                       window->ShowToCenter(CentreOf(anchor));
                       return window;
                   }});
    // A picture as wide as the text is long, in the viewer's fixed window.
    Add("ImageViewer", {[] { return new ImageViewer; },
                        [](QObject* object, const QString& text, QWidget* anchor) {
                            auto* viewer = static_cast<ImageViewer*>(object);
                            // The pictures are 100 by 100 for kShort and 800 by 100 for kLong, so
                            // the content changes its shape and not just its scale.
                            QImage picture(QSize(20 * text.size(), 100), QImage::Format_RGB32);
                            // A QImage made from a size holds undefined pixels until it is filled.
                            picture.fill(Qt::darkCyan);
                            viewer->SetImage(picture);
                            viewer->ShowToCenter(CentreOf(anchor));
                            return viewer;
                        }});
    // The viewer's notice, as a window of its own placed below the anchor.
    Add("ImageViewerToast", {[] {
                                 auto* toast = new ImageViewerToast;
                                 toast->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
                                 return toast;
                             },
                             [](QObject* object, const QString& text, QWidget* anchor) {
                                 auto* toast = static_cast<ImageViewerToast*>(object);
                                 toast->SetText(text);
                                 // Moved after the text is set, so the place asked for last is the
                                 // one below the anchor.
                                 toast->move(BelowLeft(anchor));
                                 toast->show();
                                 return toast;
                             }});
    // The QML dialogs centre on their reference; a wide or a narrow content.
    Add("QmlDialog", {[] { return new QmlDialog; },
                      [](QObject* object, const QString& text, QWidget* anchor) {
                          auto* dialog = static_cast<QmlDialog*>(object);
                          // Set before showDialog(), since the dialog is centred on this widget
                          // when it shows.
                          QmlDialog::setDefaultReferenceWidget(anchor);
                          dialog->showDialog(QStringLiteral("qrc:/bridge/sized.qml"));
                          // Read after showDialog() has loaded the scene, and skipped when there
                          // is no item. Only kLong asks for the wide form: 40 is more than 5,
                          // while kShort, compared with its own length, is not.
                          if (QQuickItem* content = dialog->GetContentItem())
                              content->setProperty("wide", text.size() > kShort.size());
                          return dialog;
                      }});
    Add("QmlConfirmationDialog", {[] { return QmlConfirmationDialog::GetInstance(); },
                                  [](QObject* object, const QString& text, QWidget* anchor) {
                                      auto* dialog = static_cast<QmlConfirmationDialog*>(object);
                                      dialog->setDefaultReferenceWidget(anchor);
                                      dialog->showDialog(0, text, text);
                                      return dialog;
                                  },
                                  true});
    Add("UxInformationDialog", {[] { return new UxInformationDialog; },
                                [](QObject* object, const QString& text, QWidget* anchor) {
                                    auto* dialog = static_cast<UxInformationDialog*>(object);
                                    // Whole-number division gives 5 / 4 = 1 and 40 / 4 = 10, so
                                    // the short text appears once and the long one grows to 400
                                    // characters. A text under four characters would leave the
                                    // dialog empty.
                                    dialog->SetContentText(text.repeated(text.size() / 4));
                                    dialog->ShowToCenter(CentreOf(anchor));
                                    return dialog;
                                }});

    // Popups and menus, placed by their owner below the anchor.
    Add("Popup", {[] {
                      auto* popup = new Popup;
                      popup->SetSizeAdaptive(true);
                      popup->SetContentWidget(new QLabel);
                      return popup;
                  },
                  [](QObject* object, const QString& text, QWidget* anchor) {
                      auto* popup = static_cast<Popup*>(object);
                      // The label made above is reached through the popup, so the text of a popup
                      // that already shows changes in place.
                      popup->findChild<QLabel*>()->setText(text);
                      popup->move(BelowLeft(anchor));
                      popup->show();
                      return popup;
                  }});
    Add("Menu", {[] {
                     auto* menu = new Menu;
                     auto* item = new MenuItem;
                     // SetItemText() in the show function addresses the row by this number, so the
                     // two must stay equal.
                     item->setProperty("uItemEnum", 1);
                     menu->AddItem(item);
                     return menu;
                 },
                 [](QObject* object, const QString& text, QWidget* anchor) {
                     auto* menu = static_cast<Menu*>(object);
                     menu->SetItemText(1, text);
                     menu->move(BelowLeft(anchor));
                     menu->show();
                     return menu;
                 }});
    Add("UxMenu", {[] {
                       auto* menu = new UxMenu;
                       for (int id = 1; id <= 8; ++id) {
                           auto* item = new UxMenuItem;
                           item->SetId(id);
                           menu->AddItem(item);
                       }
                       return menu;
                   },
                   [](QObject* object, const QString& text, QWidget* anchor) {
                       auto* menu = static_cast<UxMenu*>(object);
                       // The eight rows are made once and keep their number; a change of text
                       // alters their width. This sets the case apart from the list popups, where
                       // a longer text means more rows.
                       for (int id = 1; id <= 8; ++id) menu->SetItemText(id, text);
                       menu->Show(BelowLeft(anchor));
                       return menu;
                   }});
    // A submenu open beside its row: its text changes, or the menu opens elsewhere, and
    // the pointer comes back to the row.
    Add("Menu's submenu", {[] {
                               auto* menu = new Menu;
                               auto* more = new MenuItem;
                               more->setObjectName(QStringLiteral("more"));
                               more->setProperty("uItemEnum", 1);
                               // This row keeps the short text throughout, so the outer menu has
                               // the same size in both shows and a difference comes from the
                               // submenu or the anchor.
                               more->SetText(kShort);
                               // As a child of the menu the submenu is found by findChild() in the
                               // show function and is deleted with it.
                               auto* submenu = new Menu(menu);
                               auto* row = new MenuItem;
                               row->setProperty("uItemEnum", 2);
                               submenu->AddItem(row);
                               more->SetAttachedMenu(submenu);
                               menu->AddItem(more);
                               return menu;
                           },
                           [](QObject* object, const QString& text, QWidget* anchor) -> QWidget* {
                               auto* menu = static_cast<Menu*>(object);
                               auto* submenu = menu->findChild<Menu*>();
                               // Number 2 is the submenu's row; the row that opens it has number 1
                               // in the outer menu.
                               submenu->SetItemText(2, text);
                               // In the row with another anchor the menu moves while its submenu
                               // is open, so the submenu must follow to the new place of its row.
                               menu->move(BelowLeft(anchor));
                               menu->show();
                               // The submenu is the window that is measured, while the outer menu
                               // is the instance that gets parked and deleted.
                               return OpenSubmenu(menu, submenu);
                           }});
    Add("UxMenu's submenu", {[] {
                                 auto* menu = new UxMenu;
                                 auto* more = new UxMenuItem;
                                 more->setObjectName(QStringLiteral("more"));
                                 more->SetId(1);
                                 more->SetText(kShort);
                                 // The parent is the row, not the menu. findChild() searches the
                                 // whole tree below the menu, so it still reaches the submenu once
                                 // the row has been added.
                                 auto* submenu = new UxMenu(more);
                                 auto* row = new UxMenuItem;
                                 row->SetId(2);
                                 submenu->AddItem(row);
                                 more->SetAttachedMenu(submenu);
                                 menu->AddItem(more);
                                 return menu;
                             },
                             [](QObject* object, const QString& text, QWidget* anchor) -> QWidget* {
                                 auto* menu = static_cast<UxMenu*>(object);
                                 auto* submenu = menu->findChild<UxMenu*>();
                                 submenu->SetItemText(2, text);
                                 menu->Show(BelowLeft(anchor));
                                 return OpenSubmenu(menu, submenu);
                             }});
    Add("ListViewPopup", {[] { return new ListViewPopup; },
                          [](QObject* object, const QString& text, QWidget* anchor) {
                              auto* popup = static_cast<ListViewPopup*>(object);
                              // The model changes while the popup may be showing: it is emptied
                              // and then gets one row or eight, and Show() has to size the list to
                              // the last state.
                              FillModel(popup->GetModel(), text);
                              popup->move(BelowLeft(anchor));
                              popup->Show();
                              return popup;
                          }});
    Add("UxListViewPopup", {[] {
                                auto* popup = new UxListViewPopup;
                                // The popup is the model's parent, so the model is deleted with
                                // it. The cast in the show function relies on this being the model
                                // set here.
                                popup->SetModel(new QStandardItemModel(popup));
                                return popup;
                            },
                            [](QObject* object, const QString& text, QWidget* anchor) {
                                auto* popup = static_cast<UxListViewPopup*>(object);
                                FillModel(static_cast<QStandardItemModel*>(popup->GetModel()), text);
                                popup->move(BelowLeft(anchor));
                                popup->Show();
                                return popup;
                            }});
    Add("SortFilterListViewPopup", {[] { return new SortFilterListViewPopup; },
                                    [](QObject* object, const QString& text, QWidget* anchor) {
                                        auto* popup = static_cast<SortFilterListViewPopup*>(object);
                                        // The words go into the source model, behind the sorting
                                        // and filtering one that the view shows.
                                        FillModel(popup->GetSourceModel(), text);
                                        popup->move(BelowLeft(anchor));
                                        popup->Show();
                                        return popup;
                                    }});
    // The text is not used, since the languages are the popup's own. The longer and shorter rows
    // therefore check a plain repeated show at the same anchor.
    Add("LanguageSelectorPopup", {[] { return new LanguageSelectorPopup; },
                                  [](QObject* object, const QString&, QWidget* anchor) {
                                      auto* popup = static_cast<LanguageSelectorPopup*>(object);
                                      popup->move(BelowLeft(anchor));
                                      popup->Show();
                                      return popup;
                                  }});
    Add("ComboLineEditPopup", {[] { return new ComboLineEditPopup; },
                               [](QObject* object, const QString& text, QWidget* anchor) {
                                   auto* popup = static_cast<ComboLineEditPopup*>(object);
                                   ComboLineEditPopup::ComboLineEditParam param;
                                   for (const auto& item : Items(text))
                                       param.items.insert(item.first, item.second);
                                   // The whole parameter is built and handed over again on each
                                   // show, so the popup must replace its rows and not add to them.
                                   popup->InitContentParam(param);
                                   popup->move(BelowLeft(anchor));
                                   popup->show();
                                   return popup;
                               }});
    Add("DoubleLineItemComboPopup", {[] { return new DoubleLineItemComboPopup; },
                                     [](QObject* object, const QString& text, QWidget* anchor) {
                                         auto* popup = static_cast<DoubleLineItemComboPopup*>(object);
                                         DoubleLineItemComboPopup::DoubleLineItemParam param;
                                         for (const auto& item : Items(text))
                                             param.items.insert(item.first, {item.second, text});
                                         // The second line of an item is the whole text, so kLong
                                         // gives eight items that are also wide, while kShort
                                         // gives a single narrow one.
                                         popup->InitContentParam(param);
                                         popup->move(BelowLeft(anchor));
                                         popup->show();
                                         return popup;
                                     }});
    Add("DatePicker",
        {[] { return new DatePicker; },
         [](QObject* object, const QString& text, QWidget* anchor) {
             auto* picker = static_cast<DatePicker*>(object);
             // Months of six and of four week rows.
             picker->InitSelected(text.size() > kShort.size() ? QDate(2026, 5, 15) : QDate(2026, 2, 10));
             picker->move(BelowLeft(anchor));
             picker->show();
             return picker;
         }});

    // Selectors: the host changes the items and moves the button, then opens the list
    // again in the same turn.
    Add("UxSelectorButton", {[this] {
                                 auto* button = new UxSelectorButton(host_.get());
                                 button->SetDirection(UxSelectorButton::PopupUp);
                                 button->show();
                                 return button;
                             },
                             [](QObject* object, const QString& text, QWidget* anchor) -> QWidget* {
                                 auto* button = static_cast<UxSelectorButton*>(object);
                                 button->SetItemList(Items(text));
                                 // The button moves before the list is opened again, so a list
                                 // that used the earlier place of its button would land beside the
                                 // old anchor.
                                 button->setGeometry(anchor->geometry());
                                 // A button ignores setChecked() with the state it already has, so
                                 // it must be unchecked for the next line to open the list again.
                                 // On the first show it is unchecked already and this does
                                 // nothing.
                                 button->setChecked(false);
                                 button->setChecked(true);
                                 // The list is the window to measure. The button is the instance,
                                 // and deleting it takes the list along.
                                 return button->GetListViewPopup();
                             }});
    Add("Select", {[this] {
                       auto* select = new Select(host_.get());
                       select->show();
                       return select;
                   },
                   [](QObject* object, const QString& text, QWidget* anchor) -> QWidget* {
                       auto* select = static_cast<Select*>(object);
                       // The list is emptied by hand before the new items are set; the
                       // UxSelectorButton case leaves that to SetItemList().
                       select->GetPopup()->GetSourceModel()->clear();
                       select->SetItemList(Items(text));
                       select->setGeometry(anchor->geometry());
                       select->setChecked(false);
                       select->setChecked(true);
                       // As with the other selector, the popup is measured and not the button that
                       // was clicked open.
                       return select->GetPopup();
                   }});

    // The side panel slides into its parent frame, sized by the text.
    Add("FloatingFrame", {[this] {
                              // The frame belongs to the host, and Forget() deletes the panel
                              // alone. The fresh show therefore gets a second frame, and both
                              // frames go when cleanup() resets the host.
                              auto* parent = new RoundShadowFrame(host_.get());
                              auto* panel = new FloatingFrame(parent);
                              AddLabel(panel->GetContainer());
                              parent->show();
                              return panel;
                          },
                          [](QObject* object, const QString& text, QWidget* anchor) {
                              auto* panel = static_cast<FloatingFrame*>(object);
                              // Gives the frame room for the panel: 280 by 230 at the first anchor
                              // and 340 by 240 at the second, which still fits in the host. The
                              // panel's geometry is relative to this frame, so another anchor
                              // shows up in the comparison through the frame's size, not its
                              // place.
                              panel->parentWidget()->setGeometry(anchor->geometry().adjusted(0, 0, 200, 200));
                              panel->GetContainer()->findChild<QLabel*>()->setText(text);
                              // A quarter of the text's width plus 40 keeps the panel narrow
                              // beside its frame: a text 240 pixels wide gives 100. The new width
                              // is set before Show(), so a panel that is already out has to settle
                              // at it.
                              panel->SetWidth(panel->fontMetrics().horizontalAdvance(text) / 4 + 40);
                              panel->Show();
                              return panel;
                          }});
}

QTEST_MAIN(TestShowAgain)
#include "tst_show_again.moc"
