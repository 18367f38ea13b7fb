/*
 * Answers questions about widgets from their live state: where the cursor is, what is visible,
 * which ancestor matches. The geometric hit tests all end in CursorInsideRect(), which maps the
 * global cursor position into the widget, while the others rely on QWidget::underMouse(). The
 * ancestor searches climb parentWidget(), and Polish() goes the other way, down through the
 * descendants.
 */
#include "widget_functions.h"

#include <QCursor>
#include <QStyle>
#include <QWidget>

namespace orvane {
namespace {

// Both names are compared with meta-object class names at run time, so renaming either class or
// moving its namespace makes the tests fail without a compile error.
constexpr const char kPopupClassName[] = "orvane::Popup";
constexpr const char kFloatingFrameClassName[] = "orvane::FloatingFrame";

bool CursorInsideRect(const QWidget* widget)
{
    return widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

}  // namespace

void Polish(QWidget* widget, bool recursive)
{
    if (!widget) return;
    QStyle* style = widget->style();
    style->polish(widget);
    if (!recursive) return;
    const QList<QWidget*> descendants = widget->findChildren<QWidget*>();
    for (QWidget* child : descendants) style->polish(child);
}

QString BoolToString(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool IsUnderMouse(QWidget* widget)
{
    return widget && widget->isVisible() && CursorInsideRect(widget);
}

bool UnderMouseOverride(QWidget* widget)
{
    return IsUnderMouse(widget);
}

bool IsUnderMouse(QWidget* widget, bool geometric)
{
    if (!widget || !widget->isVisible()) return false;
    return geometric ? CursorInsideRect(widget) : widget->underMouse();
}

bool IsUnderMouse(const QList<QPointer<QWidget>>& widgets, bool geometric)
{
    for (const QPointer<QWidget>& widget : widgets) {
        if (widget && IsUnderMouse(widget.data(), geometric)) return true;
    }
    return false;
}

bool IsSelfOrChildrenUnderMouse(QWidget* widget, bool geometric)
{
    if (!widget) return false;
    // The one-argument IsUnderMouse() brings its own visibility check; the bare underMouse() has
    // none, unlike the two-argument overload.
    const auto passes = [geometric](QWidget* candidate) {
        return geometric ? IsUnderMouse(candidate) : candidate->underMouse();
    };
    if (passes(widget)) return true;
    const QList<QWidget*> descendants = widget->findChildren<QWidget*>();
    for (QWidget* child : descendants) {
        if (passes(child)) return true;
    }
    return false;
}

bool IsVisibleToParent(QWidget* widget)
{
    if (!widget) return false;
    if (QWidget* parent = widget->parentWidget()) return widget->isVisibleTo(parent);
    return widget->isVisible();
}

QWidget* GetParentWidget(QWidget* widget, const QString& class_name, bool stop_at_modal, bool stop_at_popup)
{
    const QByteArray name = class_name.toUtf8();
    while (widget) {
        if (stop_at_modal && widget->isModal()) return widget;
        if (stop_at_popup && widget->inherits(kPopupClassName)) return widget;
        if (!name.isEmpty() && widget->inherits(name.constData())) return widget;
        // The climb crosses window borders: a dialog that has a parent leads on to its owner, so
        // with no match the owner's top-most ancestor is returned, not the dialog.
        QWidget* parent = widget->parentWidget();
        if (!parent) return widget;
        widget = parent;
    }
    // Reached only when the function was called with a null widget.
    return nullptr;
}

QList<QWidget*> GetParentFloatingFrames(QWidget* widget)
{
    QList<QWidget*> frames;
    for (; widget; widget = widget->parentWidget()) {
        if (widget->inherits(kFloatingFrameClassName)) frames.append(widget);
    }
    return frames;
}

}  // namespace orvane
