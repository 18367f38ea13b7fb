#include "combo_field_p.h"

#include "combo_choices_p.h"

#include <orvane/input/line_edits/line_edit.h>
#include <orvane/utils/screen_placement_p.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/windows/frames/round_shadow_frame.h>
#include <orvane/windows/popups/popup_owner_p.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

namespace orvane {
namespace {

// The point whose screen keeps the list.
QPoint AnchorOf(const LineEdit* field)
{
    return field->mapToGlobal(field->rect().center());
}

void MovePopup(LineEdit* field, RoundShadowFrame* popup, int y)
{
    const int shadow = popup->GetShadowWidth();
    const QSize size = popup->size();
    const QPoint preferred(field->rect().right() + shadow - size.width(), y);
    // The other side of the field: the body starts at its left edge, and lies above it as
    // far as it lies below it on the preferred side.
    const QPoint flipped(-shadow, field->height() - (y + size.height()));
    popup->move(PlaceOnScreen(AnchorOf(field), field->mapToGlobal(preferred), field->mapToGlobal(flipped),
                              size, QMargins(shadow, shadow, shadow, shadow))
                    .pos);
}

}  // namespace

void SetUpComboField(LineEdit* field, RoundShadowFrame* popup, Qt::Alignment alignment)
{
    QPushButton* arrow = field->GetRightButton1();
    QObject::connect(popup, &QObject::destroyed, arrow, [arrow] { arrow->setChecked(false); });
    ClosePopupWithOwner(popup, field);
    arrow->show();
    arrow->setCheckable(true);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    field->GetLineEdit()->setReadOnly(true);
    field->GetLineEdit()->setAlignment(alignment);
    field->SetHasClearBtn(false);
}

void OpenComboPopup(LineEdit* field, RoundShadowFrame* popup, int y)
{
    if (!CanOwnerShowPopup(field)) return;
    field->GetRightButton1()->setChecked(true);
    // Placed before it shows, so that it does not flash at its last place; the size the
    // choices ask for is known once the style and the layouts have been applied, and
    // cut to the screen.
    popup->ensurePolished();
    FitChoicesToScreen(popup, AnchorOf(field));
    MovePopup(field, popup, y);
    popup->show();
    MovePopup(field, popup, y);
    // The keyboard goes to the list, so that the arrows, Space, Return and Escape work it:
    // a window manager does not activate a tool window by itself.
    if (popup->isVisible()) popup->activateWindow();
}

void UpdateFocusAfterPopupClosed(LineEdit* field, RoundShadowFrame* popup)
{
    if (!CanOwnerShowPopup(field)) {
        field->SetFocus(false);
        return;
    }
    // A button is down only while the press that closed the popup is being delivered; that
    // press activates the window it is in.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        field->SetFocus(IsSelfOrChildrenUnderMouse(field, true));
        return;
    }
    // The keyboard goes back to the field's window, whose focus is still on the edit. A
    // window manager would do it; without one, nothing does.
    if (popup->isActiveWindow()) field->activateWindow();
}

}  // namespace orvane
