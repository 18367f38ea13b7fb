#include "combo_line_edit_popup.h"

#include "combo_choices_p.h"

#include <orvane/controls/buttons/button.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QPointer>

namespace orvane {
namespace {

const QSize kInitialFormSize(191, 102);

}  // namespace

ComboLineEditPopup::ComboLineEditPopup(QWidget* parent)
    : Popup(parent),
      choices_(std::make_unique<ComboChoices>(this, QStringLiteral("ComboLineEditPopup"), kInitialFormSize))
{
    QFrame* frame = choices_->GetFrame();
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    frame->setMinimumSize(0, 0);
    frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    SetAutoClose(true);
    SetSizeAdaptive(true);
    InitEvents();
}

ComboLineEditPopup::~ComboLineEditPopup() = default;

void ComboLineEditPopup::InitContentParam(const ComboLineEditParam& param)
{
    items_ = param.items;
    choices_->Fill(items_, param.checked_id, [this, &param](const QString& text) {
        auto* button = new Button(this);
        if (param.item_size.isValid()) button->setMinimumSize(param.item_size);
        button->SetText(text);
        return button;
    });
}

void ComboLineEditPopup::UpdateChecked(int id)
{
    choices_->Check(id);
}

void ComboLineEditPopup::closeEvent(QCloseEvent* event)
{
    // The base handler would announce SignalWillClose(); this popup only reports that
    // the choosing is over. The event stays accepted, so the popup hides.
    Q_UNUSED(event)
    emit CancelSelect(false);
}

void ComboLineEditPopup::OnButtonClicked(int button_id)
{
    QPointer<ComboLineEditPopup> alive(this);
    emit SelectComplete(button_id);
    if (alive) close();
}

void ComboLineEditPopup::InitEvents()
{
    connect(choices_->GetGroup(), qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton* button) { OnButtonClicked(choices_->IdOf(button)); });
}

}  // namespace orvane
