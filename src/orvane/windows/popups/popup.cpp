#include "popup.h"

#include <orvane/utils/widget_functions.h>
#include <orvane/utils/window_press_p.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane {
namespace {

const QSize kInitialContainerSize(400, 300);

// Looked up by name, so that the popup needs nothing from the menus and dialogs that
// are built on it or beside it.
constexpr char kMenuClassName[] = "orvane::Menu";
constexpr char kUxMenuClassName[] = "orvane::UxMenu";
constexpr char kModalConfirmationClassName[] = "orvane::ModalConfirmation";

bool HasVisibleDescendant(const QObject* root, const char* class_name)
{
    const QList<QWidget*> descendants = root->findChildren<QWidget*>();
    for (const QWidget* widget : descendants)
        if (widget->isVisible() && widget->inherits(class_name)) return true;
    return false;
}

// Whether the list of the combo box is open. The list is looked for among the box's
// children rather than through QComboBox::view(), which would create it.
bool IsComboListOpen(const QComboBox* combo)
{
    const QList<QAbstractItemView*> views = combo->findChildren<QAbstractItemView*>();
    for (const QAbstractItemView* view : views)
        if (view->isVisible()) return true;
    return false;
}

}  // namespace

struct Popup::Form {
    QVBoxLayout* main_layout = nullptr;
};

Popup::Popup(QWidget* parent) : RoundShadowFrame(parent), form_(std::make_unique<Form>())
{
    QFrame* container = GetContainer();
    container->resize(kInitialContainerSize);
    form_->main_layout = new QVBoxLayout(container);
    form_->main_layout->setObjectName(QStringLiteral("main_layout_"));
    form_->main_layout->setSpacing(0);
    form_->main_layout->setContentsMargins(0, 0, 0, 0);
    setWindowFlags(windowFlags() | Qt::Tool);
    qApp->installEventFilter(this);
}

Popup::~Popup() = default;

void Popup::SetContentWidget(QWidget* widget)
{
    form_->main_layout->addWidget(widget);
}

void Popup::SetAutoClose(bool auto_close)
{
    auto_close_ = auto_close;
}

void Popup::SetOverlayClose(bool overlay_close)
{
    overlay_close_ = overlay_close;
}

void Popup::SetDeactivateClose(bool deactivate_close)
{
    deactivate_close_ = deactivate_close;
}

bool Popup::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return IsPressOnAnyWindow(watched, event) && HandleOutsidePress();
        case QEvent::ApplicationDeactivate:
            if (deactivate_close_ && isVisible()) close();
            return false;
        case QEvent::WindowDeactivate:
        case QEvent::KeyPress:
            return watched == this && HandleOwnEvent(event);
        case QEvent::Hide:
            if (watched == this) close_after_deactivation_ = false;
            NoteMenuClosedByPress(watched);
            return false;
        case QEvent::MouseButtonRelease:
            menu_closed_by_press_ = false;
            return false;
        default:
            return false;
    }
}

bool Popup::HandleOutsidePress()
{
    const bool menu_closed_by_this_press = menu_closed_by_press_;
    menu_closed_by_press_ = false;
    if (!isVisible() || !auto_close_ || IsSelfOrChildrenUnderMouse(this, true)) return false;
    if (overlay_close_ && (menu_closed_by_this_press || !isTopState())) return false;
    // Swallowed: the press that dismisses the popup must not also act on what lies below.
    close();
    return true;
}

bool Popup::HandleOwnEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        if (!deactivate_close_ || !isTopState() || !isVisible()) return false;
        // Qt goes on to tell this window of its activation change after the deactivation,
        // and a slot of SignalWillClose may delete it: close once that delivery is over,
        // unless the popup has been hidden meanwhile (shown again, it is a fresh show).
        close_after_deactivation_ = true;
        QTimer::singleShot(0, this, [this] {
            if (!close_after_deactivation_) return;
            close_after_deactivation_ = false;
            close();
        });
        return true;
    }
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !isVisible() || !isTopState())
        return false;
    close();
    return true;
}

void Popup::NoteMenuClosedByPress(QObject* watched)
{
    // A button is down only while a press is being delivered or during a drag; the
    // release clears what a drag left behind.
    if (!overlay_close_ || QGuiApplication::mouseButtons() == Qt::NoButton) return;
    if (!watched->inherits(kMenuClassName) && !watched->inherits(kUxMenuClassName)) return;
    for (const QObject* ancestor = watched->parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor == this) {
            menu_closed_by_press_ = true;
            return;
        }
    }
}

bool Popup::isTopState()
{
    const QList<Popup*> popups = findChildren<Popup*>();
    for (const Popup* popup : popups)
        if (popup->isVisible()) return false;
    if (HasVisibleDescendant(this, kMenuClassName) || HasVisibleDescendant(this, kUxMenuClassName))
        return false;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows)
        if (window->isVisible() && window->inherits(kModalConfirmationClassName)) return false;
    const QList<QComboBox*> combos = findChildren<QComboBox*>();
    for (const QComboBox* combo : combos)
        if (IsComboListOpen(combo)) return false;
    return true;
}

}  // namespace orvane
