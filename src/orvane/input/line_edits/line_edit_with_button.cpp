/*
 * Runs an input row with a text edit, a clear button that comes and goes, and a text button that
 * stays. Form builds the row, and the constructor connects the edit and the clear button before it
 * installs the field as an event filter on the application. Mouse presses seen by that filter
 * switch the focus state through SetFocus, and text changes reach OnTextChanged; both decide
 * whether the clear button shows. Focus, hover and error states are kept in dynamic properties,
 * which the setters read back to skip a write that changes nothing.
 */
#include "line_edit_with_button.h"

#include "edit_text_p.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/utils/window_press_p.h>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

namespace orvane {

namespace {

const QSize kInitialSize(520, 60);
const QSize kClearButtonSize(16, 16);
constexpr int kSpacing = 8;
constexpr int kMargin = 6;

}  // namespace

// Holds pointers only: the frame owns the widgets and the layout, so they outlive a deleted Form
// until the frame's own destructor runs.
struct LineEditWithButton::Form {
    QHBoxLayout* main_layout_ = nullptr;
    QLineEdit* line_edit_ = nullptr;
    Button* clear_button_ = nullptr;
    Button* button_ = nullptr;

    void SetUp(QFrame* frame)
    {
        if (frame->objectName().isEmpty()) frame->setObjectName(QStringLiteral("LineEditWithButton"));
        frame->resize(kInitialSize);
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

        main_layout_ = new QHBoxLayout(frame);
        main_layout_->setObjectName(QStringLiteral("main_layout_"));
        // The box layout leaves out the spacing of hidden widgets, so one fixed value is enough
        // here. When the clear button appears, the edit gives up 24 px: 16 for the button and 8
        // for the spacing.
        main_layout_->setSpacing(kSpacing);
        main_layout_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);

        line_edit_ = new QLineEdit(frame);
        line_edit_->setObjectName(QStringLiteral("line_edit_"));
        line_edit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        line_edit_->setFrame(false);

        clear_button_ = new Button(frame);
        clear_button_->setObjectName(QStringLiteral("clear_button_"));
        clear_button_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        clear_button_->setFixedSize(kClearButtonSize);
        clear_button_->setFlat(true);
        // Without this a click would take the keyboard focus from the edit before the text is
        // emptied.
        clear_button_->setFocusPolicy(Qt::NoFocus);

        button_ = new Button(frame);
        button_->setObjectName(QStringLiteral("button_"));
        // With the size limits lifted below, the button is at least as wide as its size hint and
        // fills the row's height: 48 px at the initial height of 60, after the two margins of 6.
        button_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        button_->setMinimumSize(0, 0);
        button_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

        main_layout_->addWidget(line_edit_);
        main_layout_->addWidget(clear_button_);
        main_layout_->addWidget(button_);
    }
};

LineEditWithButton::LineEditWithButton(QWidget* parent) : QFrame(parent), form_(new Form)
{
    form_->SetUp(this);
    form_->line_edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    form_->clear_button_->hide();
    form_->button_->show();
    form_->button_->SetTextButtonType(Button::TextButtonSolid);

    connect(form_->clear_button_, &QPushButton::clicked, this, &LineEditWithButton::OnClearButtonClicked);
    connect(form_->line_edit_, &QLineEdit::textChanged, this, &LineEditWithButton::OnTextChanged);
    UpdateEnabledStyle(true);
    // Installed once form_ is complete, because presses anywhere in the application lead to code
    // that uses it.
    qApp->installEventFilter(this);
}

LineEditWithButton::~LineEditWithButton()
{
    // Taken off before form_ is deleted, and only if the application object still exists.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    delete form_;
}

QLineEdit* LineEditWithButton::GetLineEdit() const
{
    return form_->line_edit_;
}

Button* LineEditWithButton::GetButton() const
{
    return form_->button_;
}

void LineEditWithButton::SetText(const QString& text)
{
    QLineEdit* edit = form_->line_edit_;
    // The caret is touched only when the edit survived the slots of textChanged(). Setting the
    // same text again still moves the caret to 0.
    if (ReplaceEditText(edit, text)) edit->setCursorPosition(0);
}

void LineEditWithButton::SetFocus(bool focus)
{
    if (property("uFocus").toBool() == focus) return;

    QLineEdit* edit = form_->line_edit_;
    // Guards the write after the signal: a slot of LineEditFocusIn or LineEditFocusOut may delete
    // the field. Until that write, slots still read the old "uFocus".
    QPointer<LineEditWithButton> alive(this);
    if (focus) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->setCursorPosition(edit->text().length());
        // No gaps need updating after this, as the layout's own spacing follows the button's
        // visibility.
        form_->clear_button_->setVisible(!edit->text().isEmpty());
        emit LineEditFocusIn();
    } else {
        edit->clearFocus();
        edit->setCursorPosition(0);
        form_->clear_button_->hide();
        emit LineEditFocusOut();
    }
    if (!alive) return;
    SetStateProperty(this, "uFocus", focus);
}

void LineEditWithButton::SetHover(bool hover)
{
    // An unset property reads as false, so the first write happens only when the pointer enters.
    if (property("uHover").toBool() != hover) SetStateProperty(this, "uHover", hover);
}

void LineEditWithButton::SetErrorState(bool error)
{
    if (property("uError").toBool() != error) SetStateProperty(this, "uError", error);
}

// Only presses count, and only while the field is visible and enabled; otherwise the focus state
// stays as it was. After SetFocus() the code reads nothing but the local pointer, since the field
// itself may be gone by then.
bool LineEditWithButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress) return false;
    if (!IsPressOnAnyWindow(watched, event) || !isVisible() || !isEnabled()) return false;
    QPointer<QObject> receiver(watched);
    SetFocus(IsSelfOrChildrenUnderMouse(this, true));
    // A slot of the focus signals deleted the window that got this press: Qt would
    // deliver it there next.
    return !receiver;
}

void LineEditWithButton::enterEvent(QEvent* event)
{
    SetHover(ShownHover(this, true));
    QFrame::enterEvent(event);
}

void LineEditWithButton::leaveEvent(QEvent* event)
{
    SetHover(false);
    QFrame::leaveEvent(event);
}

void LineEditWithButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        UpdateEnabledStyle(isEnabled());
        // The pointer may already be over the field when it is enabled or disabled, and no enter
        // event follows then.
        SetHover(ShownHover(this, underMouse()));
    }
    QFrame::changeEvent(event);
}

void LineEditWithButton::OnTextChanged()
{
    const QLineEdit* edit = form_->line_edit_;
    // All three conditions must hold, so text set by code while the edit lacks keyboard focus
    // leaves the button hidden. Emptying the text hides it at once.
    form_->clear_button_->setVisible(!edit->text().isEmpty() && edit->hasFocus() && isEnabled());
    UpdateEmptyStyle();
}

void LineEditWithButton::OnClearButtonClicked()
{
    QLineEdit* edit = form_->line_edit_;
    // An empty QString takes the clear() path of ReplaceEditText(), which keeps the step on the
    // undo stack.
    if (ReplaceEditText(edit, QString())) edit->setFocus(Qt::OtherFocusReason);
}

void LineEditWithButton::UpdateEmptyStyle()
{
    SetStateProperty(this, "uIsEmpty", form_->line_edit_->text().isEmpty(), StateWrite::WhenChanged);
}

void LineEditWithButton::UpdateEnabledStyle(bool /*enabled*/)
{
    // Reads the real state, which also covers a field created inside a disabled parent.
    SetStateProperty(this, "uEnabled", isEnabled());
}

}  // namespace orvane
