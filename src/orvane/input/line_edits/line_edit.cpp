/*
 * Builds the input row once, then keeps its style properties, margins and gaps in step with the
 * mouse, the text and the enabled state. The constructor lets Form create the children, hides the
 * optional ones and only then installs the field as an event filter on the application. From there
 * presses arrive through eventFilter, which drives SetFocus, while edits arrive through
 * textChanged and OnTextChanged. Both paths set the clear button's visibility first and call
 * UpdateSpacings after it, because the gaps are worked out from the buttons shown. The focus,
 * hover and error states have no member of their own: the dynamic properties hold them, and the
 * setters compare against those.
 */
#include "line_edit.h"

#include "edit_text_p.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/input/search/search_block_view.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/utils/window_press_p.h>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QSpacerItem>

namespace orvane {

namespace {

const QSize kInitialSize(520, 85);
const QSize kButtonSize(16, 16);
const QSize kInitialGapSize(4, 20);
constexpr int kLeftGap = 4;
constexpr int kButtonGap = 8;

// Edit font pixel size -> left and right inset of a bordered field.
constexpr int kLargeFontPixelSize = 14;
constexpr int kLargeFontInset = 12;
constexpr int kSmallFontPixelSize = 12;
constexpr int kSmallFontInset = 8;

// The parent owns the button. It refuses keyboard focus, so clicking it leaves the focus in the
// edit, which OnTextChanged relies on when it asks edit->hasFocus().
Button* MakeButton(const char* name, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(kButtonSize);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The starting size lasts only until the constructor's UpdateSpacings(), which resizes all four
// gaps. The layout takes ownership once the gap is added to it.
QSpacerItem* MakeGap()
{
    return new QSpacerItem(kInitialGapSize.width(), kInitialGapSize.height(), QSizePolicy::Fixed,
                           QSizePolicy::Minimum);
}

// A width of 0 makes the gap vanish without taking it out of the layout. The height is 0 so that a
// gap never adds to the row's height. changeSize() does not tell the layout, so the caller has to
// invalidate it.
void SetGap(QSpacerItem* gap, int width)
{
    gap->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

}  // namespace

// Plain pointers to what SetUp creates. The widgets belong to the frame and the gaps to the
// layout, so deleting a Form frees none of them.
struct LineEdit::Form {
    QHBoxLayout* main_layout_ = nullptr;
    Button* left_button_1_ = nullptr;
    QSpacerItem* left_gap = nullptr;
    SearchBlockView* wgt_block_view = nullptr;
    QLineEdit* line_edit_ = nullptr;
    QSpacerItem* edit_gap = nullptr;
    Button* clear_button_ = nullptr;
    QSpacerItem* clear_gap = nullptr;
    Button* right_button_1_ = nullptr;
    QSpacerItem* right_gap = nullptr;
    Button* right_button_2_ = nullptr;

    void SetUp(QFrame* frame)
    {
        if (frame->objectName().isEmpty()) frame->setObjectName(QStringLiteral("LineEdit"));
        frame->resize(kInitialSize);
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

        main_layout_ = new QHBoxLayout(frame);
        main_layout_->setObjectName(QStringLiteral("main_layout_"));
        // Spacing and margins are 0 because the distances come from elsewhere: those between items
        // from the four gap items, the left and right insets from the frame's contents margins,
        // which UpdateMargins() sets.
        main_layout_->setSpacing(0);
        main_layout_->setContentsMargins(0, 0, 0, 0);

        left_button_1_ = MakeButton("left_button_1_", frame);
        left_button_1_->setFlat(true);
        left_gap = MakeGap();
        wgt_block_view = new SearchBlockView(frame);
        wgt_block_view->setObjectName(QStringLiteral("wgt_block_view"));
        line_edit_ = new QLineEdit(frame);
        line_edit_->setObjectName(QStringLiteral("line_edit_"));
        // Expanding lets the edit take the width that the fixed-size buttons and the gaps leave
        // over.
        line_edit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        line_edit_->setFrame(false);
        edit_gap = MakeGap();
        clear_button_ = MakeButton("clear_button_", frame);
        clear_button_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        clear_button_->setFlat(true);
        clear_gap = MakeGap();
        right_button_1_ = MakeButton("right_button_1_", frame);
        right_button_1_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        right_button_1_->setFlat(true);
        right_gap = MakeGap();
        right_button_2_ = MakeButton("right_button_2_", frame);

        // The order of these calls is the order on screen. No gap item stands between the chip
        // strip and the edit.
        main_layout_->addWidget(left_button_1_);
        main_layout_->addItem(left_gap);
        main_layout_->addWidget(wgt_block_view);
        main_layout_->addWidget(line_edit_);
        main_layout_->addItem(edit_gap);
        main_layout_->addWidget(clear_button_);
        main_layout_->addItem(clear_gap);
        main_layout_->addWidget(right_button_1_);
        main_layout_->addItem(right_gap);
        main_layout_->addWidget(right_button_2_);
    }
};

LineEdit::LineEdit(QWidget* parent) : QFrame(parent), form_(new Form)
{
    form_->SetUp(this);
    form_->line_edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    form_->left_button_1_->hide();
    form_->clear_button_->hide();
    form_->right_button_1_->hide();
    form_->right_button_2_->hide();

    // This needs the buttons hidden already: with none shown, all four gaps become 0.
    UpdateSpacings();
    UpdateEnabledStyle(true);
    SetBorderStyle(HasBorder);

    connect(form_->clear_button_, &QPushButton::clicked, this, &LineEdit::OnRightButton1Clicked);
    connect(form_->line_edit_, &QLineEdit::textChanged, this, &LineEdit::OnTextChanged);

    form_->wgt_block_view->hide();
    // Comes last, since eventFilter() reads form_ and the edit for events of any object in the
    // application.
    qApp->installEventFilter(this);
}

LineEdit::~LineEdit()
{
    // The filter goes before form_, which it reads. The application object may already be gone
    // when the field is destroyed late, hence the check.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    delete form_;
}

QPushButton* LineEdit::GetLeftButton1() const
{
    return form_->left_button_1_;
}

QPushButton* LineEdit::GetClearButton() const
{
    return form_->clear_button_;
}

QPushButton* LineEdit::GetRightButton1() const
{
    return form_->right_button_1_;
}

QPushButton* LineEdit::GetRightButton2() const
{
    return form_->right_button_2_;
}

QLineEdit* LineEdit::GetLineEdit() const
{
    return form_->line_edit_;
}

SearchBlockView* LineEdit::GetBlockView() const
{
    return form_->wgt_block_view;
}

void LineEdit::SetText(const QString& text)
{
    QLineEdit* edit = form_->line_edit_;
    // ReplaceEditText() also returns true when the text was the same, so the caret moves to 0 in
    // that case too. On false the edit no longer exists, and neither it nor the field may be
    // touched.
    if (ReplaceEditText(edit, text)) edit->setCursorPosition(0);
}

void LineEdit::SetHasClearBtn(bool has_clear_btn)
{
    has_clear_btn_ = has_clear_btn;
}

void LineEdit::SetBorderStyle(BorderStyle style)
{
    border_style_ = style;
    SetStateProperty(this, "uType",
                     style == HasBorder ? QStringLiteral("has_border") : QStringLiteral("no_border"));
    UpdateMargins();
}

void LineEdit::SetError(bool error)
{
    // A property that was never written reads as false, so SetError(false) on a new field writes
    // nothing and causes no re-polish.
    if (property("uError").toBool() != error) SetStateProperty(this, "uError", error);
}

void LineEdit::SetHover(bool hover)
{
    if (property("uHover").toBool() != hover) SetStateProperty(this, "uHover", hover);
}

void LineEdit::SetFocus(bool focus)
{
    if (property("uFocus").toBool() == focus) return;

    QLineEdit* edit = form_->line_edit_;
    // The signals below may run a slot that deletes the field, so the property is written only if
    // this pointer still holds.
    QPointer<LineEdit> alive(this);
    if (focus) {
        edit->setFocus(Qt::OtherFocusReason);
        // setFocus() does not place the caret at the end by itself, so it is moved explicitly,
        // after the focus has arrived.
        edit->setCursorPosition(edit->text().length());
        form_->clear_button_->setVisible(!edit->text().isEmpty() && has_clear_btn_);
        UpdateSpacings();
        emit LineEditFocusIn();
    } else {
        edit->clearFocus();
        edit->setCursorPosition(0);
        form_->clear_button_->hide();
        UpdateSpacings();
        emit LineEditFocusOut();
    }
    if (!alive) return;
    SetStateProperty(this, "uFocus", focus);
}

// Sees the events of every object, so the switch drops unrelated types first. Font, style and
// margin events only refresh the insets. A press goes on to one of two branches: a window press
// settles the focus state, and any other press may count as a click on the field. A return of true
// stops the event; that happens only when its receiver has been deleted.
bool LineEdit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            break;
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
        case QEvent::Show:
            // The insets come from the edit's font alone, and every change of it reaches
            // the edit as a FontChange; a style sheet's font may also arrive with the
            // other three, before any FontChange.
            if (watched == form_->line_edit_) UpdateMargins();
            return false;
        case QEvent::ContentsRectChange:
            // The frame's style, shape or a caller may have set its margins anew: the
            // insets still come from the edit's font. Setting equal margins sends nothing,
            // so this settles at once.
            if (watched == this) UpdateMargins();
            return false;
        default:
            return false;
    }

    if (!isVisible() || !isEnabled()) return false;
    if (IsPressOnAnyWindow(watched, event)) {
        // Two lifetimes are watched because they can end separately: a slot may delete the field
        // while the pressed window lives on, or the window as well.
        QPointer<LineEdit> alive(this);
        QPointer<QObject> receiver(watched);
        SetFocus(IsSelfOrChildrenUnderMouse(this, false));
        // A slot of the focus signals deleted the window that got this press: Qt would
        // deliver it there next.
        if (!receiver) return true;
        // SetFocus() returns early when the state does not change, so the gaps are refreshed here
        // for those presses too.
        if (alive) UpdateSpacings();
        return false;
    }
    if (watched == form_->line_edit_) UpdateMargins();
    if (IsClickTarget(watched)) {
        QPointer<LineEdit> alive(this);
        emit LineEditClicked();
        // A slot deleted the field, and with it the receiver of this press: stop the
        // press here, or Qt would deliver it to the deleted child.
        if (!alive) return true;
    }
    return false;
}

// The chip strip is not in the list. A press it ignores is passed up to the frame by Qt and then
// matches `this`.
bool LineEdit::IsClickTarget(const QObject* watched) const
{
    return watched == this || watched == form_->line_edit_ || watched == form_->left_button_1_ ||
           watched == form_->right_button_1_ || watched == form_->right_button_2_ ||
           watched == form_->clear_button_;
}

// Starts from the current margins, so top and bottom pass through unchanged. With a border, a 14
// px font gives 12 left and right and a 12 px font gives 8. A 13 px font matches neither branch,
// and a font set in points reports a pixel size of -1, so both keep what was there.
void LineEdit::UpdateMargins()
{
    QMargins margins = contentsMargins();
    if (border_style_ != NoBorder) {
        const int pixel_size = form_->line_edit_->font().pixelSize();
        if (pixel_size == kLargeFontPixelSize) {
            margins.setLeft(kLargeFontInset);
            margins.setRight(kLargeFontInset);
        } else if (pixel_size == kSmallFontPixelSize) {
            margins.setLeft(kSmallFontInset);
            margins.setRight(kSmallFontInset);
        }
    } else {
        margins.setLeft(0);
        margins.setRight(0);
    }
    // Setting margins sends ContentsRectChange, which leads back here through eventFilter(). The
    // second pass finds them equal and ends the round.
    if (margins != contentsMargins()) setContentsMargins(margins);
}

// Gives a gap width only where something shown stands on both sides of it. Clear button alone:
// edit gap 8, the others 0. Clear button and right button 2: edit gap 8, clear gap 0, right gap 8,
// so the hidden right button 1 between them leaves no double space.
void LineEdit::UpdateSpacings()
{
    form_->main_layout_->invalidate();
    // isVisible() would not do here: it is false for every child until the field itself is on
    // screen, and the constructor already needs the answer.
    const bool left = IsVisibleToParent(form_->left_button_1_);
    const bool clear = IsVisibleToParent(form_->clear_button_);
    const bool right_1 = IsVisibleToParent(form_->right_button_1_);
    const bool right_2 = IsVisibleToParent(form_->right_button_2_);
    SetGap(form_->left_gap, left ? kLeftGap : 0);
    SetGap(form_->edit_gap, clear || right_1 || right_2 ? kButtonGap : 0);
    SetGap(form_->clear_gap, clear && right_1 ? kButtonGap : 0);
    SetGap(form_->right_gap, right_2 && (clear || right_1) ? kButtonGap : 0);
}

void LineEdit::UpdateMarginsAndSpacings()
{
    UpdateMargins();
    UpdateSpacings();
}

void LineEdit::enterEvent(QEvent* event)
{
    SetHover(ShownHover(this, true));
    QFrame::enterEvent(event);
}

void LineEdit::leaveEvent(QEvent* event)
{
    SetHover(false);
    QFrame::leaveEvent(event);
}

void LineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        UpdateEnabledStyle(isEnabled());
        // Enabling a field that already lies under the pointer brings no enter event, so the hover
        // state is worked out again from underMouse().
        SetHover(ShownHover(this, underMouse()));
    }
    QFrame::changeEvent(event);
}

// Connected in the constructor, so it runs before slots that users of the edit connect later, one
// of which may delete the field. It asks for real keyboard focus, not "uFocus": text set by code
// in an unfocused field does not bring up the clear button.
void LineEdit::OnTextChanged()
{
    UpdateEmptyStyle();
    const QLineEdit* edit = form_->line_edit_;
    form_->clear_button_->setVisible(!edit->text().isEmpty() && edit->hasFocus() && has_clear_btn_ &&
                                     isEnabled());
    UpdateSpacings();
}

void LineEdit::OnRightButton1Clicked()
{
    QLineEdit* edit = form_->line_edit_;
    // Emptying the text runs OnTextChanged(), which hides the clear button and closes its gap
    // before this call returns. The focus is set only if the edit survived the slots.
    if (ReplaceEditText(edit, QString())) edit->setFocus(Qt::OtherFocusReason);
}

void LineEdit::UpdateEmptyStyle()
{
    SetStateProperty(this, "uIsEmpty", form_->line_edit_->text().isEmpty(), StateWrite::WhenChanged);
}

void LineEdit::UpdateEnabledStyle(bool /*enabled*/)
{
    // Asks the widget itself because a field made under a disabled parent starts disabled,
    // although the constructor passes true.
    const bool enabled = isEnabled();
    SetStateProperty(this, "uEnabled", enabled);
    SetStateProperty(form_->line_edit_, "uEnabled", enabled);
    SetStateProperty(form_->right_button_1_, "uEnabled", enabled);
}

}  // namespace orvane
