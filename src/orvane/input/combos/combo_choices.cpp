#include "combo_choices_p.h"

#include <orvane/windows/popups/popup.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QVBoxLayout>

namespace orvane {
namespace {

// Room above the first choice and below the last.
constexpr int kChoicesVerticalMargin = 4;

}  // namespace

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
    if (checked) button->setChecked(true);
}

}  // namespace orvane
