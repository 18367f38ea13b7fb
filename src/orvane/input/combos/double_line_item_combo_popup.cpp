#include "double_line_item_combo_popup.h"

#include "combo_choices_p.h"

#include <orvane/controls/buttons/double_line_button.h>
#include <orvane/controls/labels/label.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QPointer>

namespace orvane {
namespace {

const QSize kInitialFormSize(191, 140);

}  // namespace

DoubleLineItemComboPopup::DoubleLineItemComboPopup(QWidget* parent)
    : Popup(parent),
      choices_(
          std::make_unique<ComboChoices>(this, QStringLiteral("DoubleLineItemComboPopup"), kInitialFormSize))
{
    SetAutoClose(true);
    SetSizeAdaptive(true);
    InitEvents();
}

DoubleLineItemComboPopup::~DoubleLineItemComboPopup() = default;

void DoubleLineItemComboPopup::InitContentParam(const DoubleLineItemParam& param)
{
    items_ = param.items;
    choices_->Fill(items_, param.checked_id, [this, &param](const QPair<QString, QString>& lines) {
        auto* button = new DoubleLineButton(this);
        if (param.item_size.isValid()) button->setFixedSize(param.item_size);
        button->GetFirstLabel()->SetText(lines.first);
        button->GetSecondLabel()->SetText(lines.second);
        return button;
    });
}

void DoubleLineItemComboPopup::UpdateChecked(int id, int model_row)
{
    model_row_ = model_row;
    choices_->Check(id);
}

void DoubleLineItemComboPopup::closeEvent(QCloseEvent* event)
{
    // The base handler would announce SignalWillClose(); this popup only reports that
    // the choosing is over. The event stays accepted, so the popup hides.
    Q_UNUSED(event)
    emit CancelSelect(false);
}

void DoubleLineItemComboPopup::OnButtonClicked(int button_id)
{
    QPointer<DoubleLineItemComboPopup> alive(this);
    emit SelectComplete(button_id, model_row_);
    if (alive) close();
}

void DoubleLineItemComboPopup::InitEvents()
{
    connect(choices_->GetGroup(), qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton* button) { OnButtonClicked(choices_->IdOf(button)); });
}

}  // namespace orvane
