/*
 * Puts a title bar and an empty content frame into the container of a shadowed frame and makes the
 * result a draggable dialog window. SetupUi() has to run first, since the flags, connections and
 * event filter that follow rely on the widgets it creates. Dragging works through that filter on
 * the title frame: a press stores an offset, and later moves place the window by it.
 */
#include "dialog.h"

#include "form_frame_p.h"

#include <orvane/controls/buttons/button.h>

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orvane {
namespace {

constexpr int kLayoutSpacing = 8;
const QMargins kLayoutMargins(0, 8, 0, 8);
constexpr int kTitleHeight = 40;
constexpr int kTitleSpacing = 20;
const QMargins kTitleMargins(16, 0, 16, 0);
constexpr int kTitleLabelHeight = 24;
constexpr QSize kCloseButtonSize(20, 20);

}  // namespace

Dialog::Dialog(QWidget* parent) : RoundShadowFrame(parent)
{
    SetupUi();
    setWindowFlags(windowFlags() | Qt::Dialog);
    SetSizeAdaptive(true);
    // The button takes focus by a click but is skipped by the Tab key.
    ui_.close_button->setFocusPolicy(Qt::ClickFocus);
    // Direct connections run in the order they were made, so close() has finished before
    // SignalCloseButtonClicked is emitted; swapping these two lines would reverse that.
    connect(ui_.close_button, &Button::clicked, this, &Dialog::close);
    connect(ui_.close_button, &Button::clicked, this, &Dialog::SignalCloseButtonClicked);
    ui_.title_frame->installEventFilter(this);
}

void Dialog::SetupUi()
{
    BuildTitledForm(GetContainer(),
                    {kLayoutSpacing, kLayoutMargins, kTitleHeight, kTitleSpacing, kTitleMargins,
                     kTitleLabelHeight, kCloseButtonSize},
                    &ui_);
}

QFrame* Dialog::GetContentFrame()
{
    return ui_.content_frame;
}

void Dialog::SetTitle(const QString& text)
{
    if (!text.isEmpty()) ui_.title_label->setText(text);
}

void Dialog::SetContainerSizeWithoutShadow(int w, int h)
{
    GetContainer()->setFixedSize(w, h);
}

void Dialog::SetContainerSizeWithoutShadow(QSize size)
{
    GetContainer()->setFixedSize(size);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_.title_frame) {
        // The title frame does not track the mouse, so moves come only while a button is
        // held down.
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                // The offset keeps the grabbed point under the pointer. With the dialog at (100,
                // 100), a press at (130, 110) stores (30, 10); moving the pointer to (200, 150)
                // then puts the dialog at (170, 140).
                press_pos_ = mapFromGlobal(QCursor::pos());
                break;
            case QEvent::MouseMove:
                move(QCursor::pos() - press_pos_);
                break;
            default:
                break;
        }
    }
    // Presses and moves are observed, not consumed: they go on to the base class like the other
    // events.
    return RoundShadowFrame::eventFilter(watched, event);
}

}  // namespace orvane
