/*
 * Hides or reveals the typed text and keeps the two right buttons in step with the pointer and
 * Caps Lock. Presses and key releases arrive through eventFilter(), focus changes through the base
 * class's signals, and both paths end in a new button visibility followed by UpdateSpacings().
 * Events are still passed on to LineEdit's filter.
 */
#include "password_line_edit.h"

#include <orvane/look/translation_manager.h>
#include <orvane/platform/caps_lock.h>
#include <orvane/utils/window_press_p.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace orvane {

PasswordLineEdit::PasswordLineEdit(QWidget* parent) : LineEdit(parent)
{
    QPushButton* eye = GetRightButton2();
    eye->setCheckable(true);
    GetLineEdit()->setEchoMode(QLineEdit::Password);
    GetLineEdit()->setPlaceholderText(
        TranslationManager::GetInstance()->GetTranslatedString(QStringLiteral("TRANS_INPUT_PWD")));
    // The eye starts unchecked, which matches the Password mode set above; toggled fires only on a
    // change.
    connect(eye, &QPushButton::toggled, this, &PasswordLineEdit::OnResetEchoMode);
    connect(this, &LineEdit::LineEditFocusIn, this, &PasswordLineEdit::OnFocusIn);
    connect(this, &LineEdit::LineEditFocusOut, this, &PasswordLineEdit::OnFocusOut);
}

bool PasswordLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    const int type = event->type();
    if (type != QEvent::MouseButtonPress && type != caps_event_type_)
        return LineEdit::eventFilter(watched, event);

    if (IsPressOnAnyWindow(watched, event) && isVisible()) {
        UpdateRightButtons();
        return LineEdit::eventFilter(watched, event);
    }
    if (type == caps_event_type_ && IsWindowReceiver(watched) && GetLineEdit()->hasFocus() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_CapsLock) {
        // The base filter runs first and may lead to slots that delete the field, so members are
        // touched afterwards only if this guard still holds.
        QPointer<PasswordLineEdit> alive(this);
        LineEdit::eventFilter(watched, event);
        if (!alive) return false;
        // The lock state alone decides here; the pointer counts again at the next
        // UpdateRightButtons().
        GetRightButton1()->setVisible(GetCapsLockOn());
        UpdateSpacings();
        return false;
    }
    return LineEdit::eventFilter(watched, event);
}

void PasswordLineEdit::OnResetEchoMode(bool checked)
{
    GetLineEdit()->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void PasswordLineEdit::OnFocusIn()
{
    UpdateRightButtons();
}

void PasswordLineEdit::OnFocusOut()
{
    UpdateRightButtons();
}

bool PasswordLineEdit::GetCapsLockOn() const
{
    return IsCapsLockOn();
}

void PasswordLineEdit::UpdateRightButtons()
{
    const bool under_mouse = testAttribute(Qt::WA_UnderMouse);
    GetRightButton1()->setVisible(GetCapsLockOn() && under_mouse);
    GetRightButton2()->setVisible(under_mouse);
    UpdateSpacings();
}

}  // namespace orvane
