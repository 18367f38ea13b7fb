#include "ux_text_edit_frame.h"

#include "input_frame_states_p.h"
#include "ux_text_edit_p.h"

#include <orvane/controls/labels/ux_label.h>
#include <orvane/input/themed_edits/ux_text_edit.h>
#include <orvane/utils/pixel_font_p.h>
#include <orvane/utils/text_limit_p.h>
#include <orvane/utils/window_press_p.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QSpacerItem>
#include <QTextDocument>
#include <QVBoxLayout>

namespace orvane {
namespace {

const char kTranslationContext[] = "UxTextEditFrame";
constexpr int kLayoutSpacing = 4;
constexpr int kLayoutBottomMargin = 8;
constexpr int kCountSideMargin = 12;
constexpr int kSpacerWidth = 40;
constexpr int kSpacerHeight = 20;
constexpr int kInitialWidth = 400;
constexpr int kInitialHeight = 300;
constexpr int kTextPixelSize = 14;
constexpr int kCountPixelSize = 12;

}  // namespace

struct UxTextEditFrame::Form {
    QVBoxLayout* verticalLayout = nullptr;
    UxTextEdit* text_edit_ = nullptr;
    QFrame* text_count_frame_ = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    UxLabel* word_count_label_ = nullptr;
};

// The text edit's last event filter: the host's own filters on the edit, and every
// application-wide one, see its keys and drops before the length limit acts on them.
class UxTextEditFrame::EditWatcher : public QObject {
public:
    explicit EditWatcher(UxTextEditFrame* frame) : QObject(frame), frame_(frame) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return frame_->FilterTextEdit(watched, event);
    }

private:
    UxTextEditFrame* frame_;
};

UxTextEditFrame::UxTextEditFrame(QWidget* parent) : QFrame(parent), ui_(new Form)
{
    SetUpForm();
    ui_->text_edit_->SetIsParagragh(true);
    ui_->text_count_frame_->hide();
    ui_->text_edit_->SetFont(PixelFont(kTextPixelSize));
    ui_->word_count_label_->SetFont(PixelFont(kCountPixelSize));
    connect(ui_->text_edit_, &QTextEdit::textChanged, this, &UxTextEditFrame::OnTextChanged);
    edit_watcher_ = new EditWatcher(this);
    ui_->text_edit_->installEventFilter(edit_watcher_);
    ui_->text_edit_->viewport()->installEventFilter(edit_watcher_);
    qApp->installEventFilter(this);
}

UxTextEditFrame::~UxTextEditFrame()
{
    // Before the children go: the text edit's events while it is deleted would reach a
    // frame no longer whole.
    delete edit_watcher_;
}

void UxTextEditFrame::SetUpForm()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("UxTextEditFrame"));
    resize(kInitialWidth, kInitialHeight);
    setWindowTitle(QCoreApplication::translate(kTranslationContext, "Frame"));

    ui_->verticalLayout = new QVBoxLayout(this);
    ui_->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui_->verticalLayout->setSpacing(kLayoutSpacing);
    ui_->verticalLayout->setContentsMargins(0, 0, 0, kLayoutBottomMargin);

    ui_->text_edit_ = new UxTextEdit(this);
    ui_->text_edit_->setObjectName(QStringLiteral("text_edit_"));
    ui_->verticalLayout->addWidget(ui_->text_edit_);

    ui_->text_count_frame_ = new QFrame(this);
    ui_->text_count_frame_->setObjectName(QStringLiteral("text_count_frame_"));
    ui_->horizontalLayout = new QHBoxLayout(ui_->text_count_frame_);
    ui_->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_->horizontalLayout->setSpacing(0);
    ui_->horizontalLayout->setContentsMargins(kCountSideMargin, 0, kCountSideMargin, 0);
    ui_->horizontalLayout->addItem(
        new QSpacerItem(kSpacerWidth, kSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui_->word_count_label_ = new UxLabel(ui_->text_count_frame_);
    ui_->word_count_label_->setObjectName(QStringLiteral("word_count_label_"));
    ui_->word_count_label_->setText(QCoreApplication::translate(kTranslationContext, "TextLabel"));
    ui_->horizontalLayout->addWidget(ui_->word_count_label_);
    ui_->verticalLayout->addWidget(ui_->text_count_frame_);
}

UxTextEdit* UxTextEditFrame::GetTextEdit()
{
    return ui_->text_edit_;
}

void UxTextEditFrame::SetMaxLength(int max_length)
{
    max_length_ = max_length;
    UpdateWordCountText();
    ui_->text_count_frame_->show();
}

void UxTextEditFrame::SetWordCountVisible(bool visible)
{
    ui_->text_count_frame_->setVisible(visible);
}

void UxTextEditFrame::SetText(const QString& text)
{
    ui_->text_edit_->clear();
    ui_->text_edit_->insertPlainText(text);
}

void UxTextEditFrame::SetPlaceholderText(const QString& text)
{
    ui_->text_edit_->setPlaceholderText(text);
}

void UxTextEditFrame::SetFontSizeTypeChangeAware(bool aware)
{
    ui_->text_edit_->SetFontSizeTypeChangeAware(aware);
    ui_->word_count_label_->SetFontSizeTypeChangeAware(aware);
}

void UxTextEditFrame::OnTextChanged()
{
    // The cut changes the text once more; that nested call finds nothing left to cut. It
    // belongs to the edit that went past the limit: one undo gives back the text from
    // before that edit.
    if (max_length_ > 0)
        CutTextToLength(ui_->text_edit_, max_length_,
                        ui_->text_edit_->isUndoRedoEnabled() ? CutUndo::JoinLastEdit : CutUndo::OwnStep);
    UpdateWordCountText();
    UpdateEmptyStyle(this, ui_->text_edit_->document()->isEmpty());
}

void UxTextEditFrame::UpdateWordCountText()
{
    const int count = EndPosition(ui_->text_edit_->document());
    ui_->word_count_label_->setText(
        QStringLiteral("%1/%2").arg(QString::number(count), QString::number(max_length_)));
}

void UxTextEditFrame::SetFocus(bool on)
{
    QPointer<UxTextEditFrame> alive(this);
    if (on)
        ui_->text_edit_->setFocus(Qt::OtherFocusReason);
    else
        ui_->text_edit_->clearFocus();
    // The focus events may have led to the frame's deletion.
    if (!alive) return;
    UpdateFocusStyle(this, ui_->text_edit_->hasFocus());
}

bool UxTextEditFrame::TakeUnderLimit(QObject* watched, QEvent* event)
{
    UxTextEdit* edit = ui_->text_edit_;
    if (watched != edit || max_length_ <= 0) return false;
    // The host's files and pictures take no room.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
        HandsToHost(edit, QGuiApplication::clipboard()->mimeData()))
        return false;
    const LimitFit fit = FitUnderLimit(edit, max_length_, event);
    if (fit == LimitFit::Fits) return false;
    // Delivered here, by the edit's last filter: what goes past the limit in one edit with
    // the cut it brings, one undo step; what would be typed or pasted at the end of a full
    // text, only to be cut again, not at all. A slot of the text change may delete the
    // frame.
    DeliverUnderLimit(edit, fit, event,
                      [edit](QEvent* delivered) { static_cast<QObject*>(edit)->event(delivered); });
    return true;
}

bool UxTextEditFrame::KeepsDropOut(QObject* watched, QDropEvent* event) const
{
    // Dropped at the end of a full text, it would only be cut again. Qt's drop is one edit
    // and its cut joins it anywhere else; a move within the edit makes room first.
    const UxTextEdit* edit = ui_->text_edit_;
    if (watched != edit->viewport() || max_length_ <= 0) return false;
    if (event->source() == edit || event->source() == edit->viewport()) return false;
    if (HandsToHost(edit, event->mimeData())) return false;
    if (EndPosition(edit->document()) < max_length_ || !edit->cursorForPosition(event->pos()).atEnd())
        return false;
    event->ignore();
    return true;
}

bool UxTextEditFrame::FilterTextEdit(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            return TakeUnderLimit(watched, event);
        case QEvent::Drop:
            return KeepsDropOut(watched, static_cast<QDropEvent*>(event));
        default:
            return false;
    }
}

bool UxTextEditFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (IsPressOnAnyWindow(watched, event) && isVisible() && isEnabled())
                SetFocus(testAttribute(Qt::WA_UnderMouse));
            // The frame may be gone: touch nothing of it.
            return false;
        default:
            return false;
    }
}

void UxTextEditFrame::enterEvent(QEvent* event)
{
    UpdateHoverStyle(this, true);
    QWidget::enterEvent(event);
}

void UxTextEditFrame::leaveEvent(QEvent* event)
{
    UpdateHoverStyle(this, false);
    QWidget::leaveEvent(event);
}

void UxTextEditFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        UpdateEnabledStyle(this, isEnabled());
        UpdateHoverStyle(this, underMouse());
    }
    QFrame::changeEvent(event);
}

}  // namespace orvane
