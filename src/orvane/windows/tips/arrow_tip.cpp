/*
 * Shows a hover tip next to a widget or rectangle and hides it when the pointer moves on. Pointer
 * events reach eventFilter(), where an Enter is looked up in one table of registrations and leads
 * to Show() with the entered widget as anchor; ShowTip() reaches the same Show() without an
 * anchor. Show() keeps the request in members, fixes the label's width, settles the layout and
 * only then places the tip. The table belongs to no instance, so a tip that a host installs as a
 * filter itself answers for the same widgets.
 */
#include "arrow_tip.h"

#include "shared_tip_p.h"
#include "tip_carets_p.h"

#include <orvane/controls/labels/multi_line_elide_label.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/window_press_p.h>

#include <QCursor>
#include <QEvent>
#include <QHash>
#include <QVBoxLayout>

namespace orvane {
namespace {

const QMargins kOuterMargins(6, 6, 6, 6);
const QMargins kLabelMargins(12, 8, 12, 8);
constexpr int kMaxLineCount = 5;
constexpr int kGap = 8;
// Spare pixels beside a one-line text, so that it is not wrapped at its own width.
constexpr int kOneLineAllowance = 2;
const TipCaretFiles kCaretFiles{":/images/caret_left_solid.svg", ":/images/caret_up_solid.svg",
                                ":/images/caret_right_solid.svg", ":/images/caret_down_solid.svg"};
const char* const kLabelStyle = "background: black; border: none; border-radius: 4px; color: white;";

using SharedArrowTip = SharedTip<ArrowTip>;

// A registered widget's record, and the connection that drops it with its widget, so
// that a later object at the same address does not inherit it.
struct Registration {
    ArrowTip::Params params;
    QMetaObject::Connection end_with_widget;
};

// The registered widgets, for as long as the library is loaded.
QHash<QObject*, Registration>& Registrations()
{
    static QHash<QObject*, Registration> registrations;
    return registrations;
}

}  // namespace

ArrowTip::ArrowTip(QWidget* parent) : QFrame(parent)
{
    SetupUi();
    // The ToolTip flag makes the tip a window of its own even with a parent, so it is moved in
    // global coordinates; the parent still owns and deletes it.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const TipCarets carets = CreateTipCarets(this, kCaretFiles);
    left_arrow_ = carets.left;
    up_arrow_ = carets.up;
    right_arrow_ = carets.right;
    down_arrow_ = carets.down;
    ui_.multi_line_label->setStyleSheet(QString::fromLatin1(kLabelStyle));
    ui_.multi_line_label->SetMaxLineCount(kMaxLineCount);
    ui_.multi_line_label->setContentsMargins(kLabelMargins);
}

void ArrowTip::SetupUi()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ArrowTip"));
    setStyleSheet(QString());
    ui_.vertical_layout = new QVBoxLayout(this);
    ui_.vertical_layout->setObjectName(QStringLiteral("verticalLayout"));
    ui_.vertical_layout->setSpacing(0);
    // The tip cannot be resized freely: it takes the layout's size hint, so AdjustWidth() sizes
    // the whole tip by fixing the label's width alone.
    ui_.vertical_layout->setSizeConstraint(QLayout::SetFixedSize);
    ui_.vertical_layout->setContentsMargins(kOuterMargins);
    ui_.multi_line_label = new MultiLineElideLabel(this);
    ui_.multi_line_label->setObjectName(QStringLiteral("multi_line_label_"));
    ui_.vertical_layout->addWidget(ui_.multi_line_label);
}

void ArrowTip::Init(QWidget* parent)
{
    if (SharedArrowTip::Get()) return;
    auto* tip = new ArrowTip(parent);
    SharedArrowTip::Set(tip);
    QCoreApplication::instance()->installEventFilter(tip);
}

ArrowTip* ArrowTip::GetTip()
{
    return SharedArrowTip::Get();
}

void ArrowTip::ShowTip(const Params& params)
{
    if (ArrowTip* tip = SharedArrowTip::Get()) tip->Show(params, nullptr);
}

void ArrowTip::HideTip()
{
    if (ArrowTip* tip = SharedArrowTip::Get()) tip->hide();
}

void ArrowTip::RegisterWidget(QWidget* widget, const Params& params)
{
    if (!widget) return;
    Registration& registration = Registrations()[widget];
    registration.params = params;
    // True only for a new record. Registering a widget twice replaces its params and keeps the one
    // connection.
    if (!registration.end_with_widget)
        registration.end_with_widget =
            connect(widget, &QObject::destroyed, widget, [](QObject* gone) { Registrations().remove(gone); });
}

void ArrowTip::RegisterWidgetDefault(QWidget* widget, const QString& text)
{
    Params params;
    params.text = text;
    RegisterWidget(widget, params);
}

void ArrowTip::UnRegisterWidget(QWidget* widget)
{
    const auto registration = Registrations().constFind(widget);
    if (registration == Registrations().cend()) return;
    // Without this, registering the widget again would add a second connection beside the old one.
    disconnect(registration->end_with_widget);
    Registrations().erase(registration);
}

void ArrowTip::Show(const Params& params, QWidget* anchor)
{
    // Kept in members because resizeEvent() places the tip again with no params at hand.
    text_ = params.text;
    rect_ = params.rect;
    max_width_ = params.max_width;
    direction_ = params.direction;
    anchor_ = anchor;
    ShowCaretFor({left_arrow_, up_arrow_, right_arrow_, down_arrow_}, direction_);
    AdjustWidth();
    ui_.multi_line_label->SetText(text_);
    // A tip that already shows would get the size of its new text only through posted
    // layout requests, after it has been placed: it takes that size now, as a first
    // showing does.
    SettleLayouts(this);
    show();
    // Needed although resizeEvent() also places the tip: a new target with a text of unchanged
    // size brings no resize.
    AdjustPos();
}

bool ArrowTip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::ApplicationDeactivate:
            if (isVisible()) hide();
            break;
        case QEvent::MouseMove:
            if (isVisible() && IsWindowReceiver(watched)) HideIfPointerLeftTarget();
            break;
        case QEvent::Enter:
            OnEnter(watched);
            break;
        case QEvent::Leave:
            if (isVisible() && watched == parent()) hide();
            break;
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}

void ArrowTip::resizeEvent(QResizeEvent* event)
{
    AdjustPos();
    QFrame::resizeEvent(event);
}

void ArrowTip::AdjustWidth()
{
    MultiLineElideLabel* label = ui_.multi_line_label;
    const QMargins lm = label->contentsMargins();
    const TipTextFit fit =
        FitTipText(text_, label->font(), TipWidthOnScreen(this, max_width_, anchor_, rect_),
                   ui_.vertical_layout->contentsMargins(), lm);
    // A one-line text 100 pixels wide, with side margins of 12, gives a label of 100 + 12 + 12 + 2
    // = 126 pixels. Otherwise the label takes the whole budget.
    label->setFixedWidth(fit.one_line ? fit.text_width + lm.left() + lm.right() + kOneLineAllowance
                                      : fit.budget);
}

void ArrowTip::AdjustPos()
{
    const TipCarets carets{left_arrow_, up_arrow_, right_arrow_, down_arrow_};
    if (const auto placed =
            PlaceTip(this, direction_, anchor_, rect_, kGap, 0, ui_.vertical_layout->contentsMargins())) {
        move(placed->pos);
        // Flipped to the other side of its target, the tip points back at it.
        ShowCaretFor(carets, placed->direction);
    }
    // Runs even when no place was found, since the carets depend on the tip's size, which may have
    // changed.
    PlaceCarets(carets, size());
}

void ArrowTip::HideIfPointerLeftTarget()
{
    // A rectangle 50 wide at x 100 holds x 100 to 149, so a cursor at 150 hides the tip. A cursor
    // inside it still has to pass the anchor test; with neither target, a move hides nothing.
    if (rect_.isValid() && !rect_.contains(QCursor::pos()))
        hide();
    else if (anchor_ && !anchor_->underMouse())
        hide();
}

void ArrowTip::OnEnter(QObject* watched)
{
    const QHash<QObject*, Registration>& registrations = Registrations();
    const auto entry = registrations.constFind(watched);
    // The match is on the exact object: entering an unregistered child of a registered widget
    // hides the tip.
    if (entry == registrations.cend()) {
        if (isVisible()) hide();
        return;
    }
    // A copy, which stays valid if events delivered during Show() change the table.
    const Params params = entry->params;
    Show(params, qobject_cast<QWidget*>(watched));
    update();
}

}  // namespace orvane
