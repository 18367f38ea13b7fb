#include "combo_choices_p.h"

#include <orvane/windows/popups/popup.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace orvane {
namespace {

// Room above the first choice and below the last.
constexpr int kChoicesVerticalMargin = 4;

}  // namespace

// Watches the popup's show and the buttons' keys.
class ComboChoices::Keys : public QObject {
public:
    Keys(Popup* popup, QButtonGroup* group) : QObject(popup), popup_(popup), group_(group)
    {
        popup->installEventFilter(this);
    }

    void Watch(QAbstractButton* button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::Show:
                if (watched == popup_) FocusStart();
                return false;
            case QEvent::KeyPress:
                return watched != popup_ && HandleKey(static_cast<QAbstractButton*>(watched),
                                                      static_cast<QKeyEvent*>(event)->key());
            default:
                return false;
        }
    }

private:
    void FocusStart()
    {
        const QList<QAbstractButton*> buttons = group_->buttons();
        if (buttons.isEmpty()) return;
        QAbstractButton* checked = group_->checkedButton();
        (checked ? checked : buttons.first())->setFocus(Qt::PopupFocusReason);
    }

    bool HandleKey(QAbstractButton* button, int key)
    {
        // In the order of the list, which is the order they were added in.
        const QList<QAbstractButton*> buttons = group_->buttons();
        const int index = buttons.indexOf(button);
        switch (key) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                if (index > 0) buttons[index - 1]->setFocus(Qt::BacktabFocusReason);
                return true;
            case Qt::Key_Down:
            case Qt::Key_Right:
                if (index >= 0 && index + 1 < buttons.size())
                    buttons[index + 1]->setFocus(Qt::TabFocusReason);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // A slot of the choice may delete the popup, and this filter with it.
                button->click();
                return true;
            default:
                return false;
        }
    }

    Popup* popup_;
    QButtonGroup* group_;
};

ComboChoices::ComboChoices(Popup* popup, const QString& default_name, const QSize& initial_size)
    : popup_(popup)
{
    frame_ = new QFrame(popup);
    frame_->setObjectName(default_name);
    frame_->resize(initial_size);
    auto* frame_layout = new QVBoxLayout(frame_);
    frame_layout->setObjectName(QStringLiteral("verticalLayout"));
    frame_layout->setSpacing(0);
    frame_layout->setContentsMargins(0, 0, 0, 0);

    auto* content_box = new QFrame(frame_);
    content_box->setObjectName(QStringLiteral("content_box_"));
    content_box->setFrameShape(QFrame::NoFrame);
    content_box->setFrameShadow(QFrame::Raised);
    buttons_layout_ = new QVBoxLayout(content_box);
    buttons_layout_->setObjectName(QStringLiteral("verticalLayout_2"));
    buttons_layout_->setSpacing(0);
    buttons_layout_->setContentsMargins(0, kChoicesVerticalMargin, 0, kChoicesVerticalMargin);
    frame_layout->addWidget(content_box);

    popup->SetContentWidget(frame_);
    group_ = new QButtonGroup(popup);
    keys_ = new Keys(popup, group_);
}

QFrame* ComboChoices::GetFrame() const
{
    return frame_;
}

QButtonGroup* ComboChoices::GetGroup() const
{
    return group_;
}

void ComboChoices::Check(int id)
{
    QAbstractButton* button = ids_.key(id, nullptr);
    if (button) button->setChecked(true);
}

int ComboChoices::IdOf(QAbstractButton* button) const
{
    return ids_.value(button);
}

void ComboChoices::Clear()
{
    const QList<QAbstractButton*> buttons = group_->buttons();
    for (QAbstractButton* button : buttons) {
        buttons_layout_->removeWidget(button);
        group_->removeButton(button);
        delete button;
    }
    ids_.clear();
}

void ComboChoices::Add(QAbstractButton* button, int id, bool checked)
{
    button->setSizePolicy(popup_->sizePolicy());
    button->setCheckable(true);
    buttons_layout_->addWidget(button);
    group_->addButton(button, id);
    ids_.insert(button, id);
    keys_->Watch(button);
    if (checked) button->setChecked(true);
}

}  // namespace orvane
