#include "combo_field_p.h"

#include <orvane/input/line_edits/line_edit.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace orvane {
namespace {

void MovePopup(LineEdit* field, RoundShadowFrame* popup, int y)
{
    const int x = field->rect().right() + popup->GetShadowWidth() - popup->width();
    popup->move(field->mapToGlobal(QPoint(x, y)));
}

}  // namespace

void SetUpComboField(LineEdit* field, RoundShadowFrame* popup, Qt::Alignment alignment)
{
    QPushButton* arrow = field->GetRightButton1();
    QObject::connect(popup, &QObject::destroyed, arrow, [arrow] { arrow->setChecked(false); });
    arrow->show();
    arrow->setCheckable(true);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    field->GetLineEdit()->setReadOnly(true);
    field->GetLineEdit()->setAlignment(alignment);
    field->SetHasClearBtn(false);
}

void OpenComboPopup(LineEdit* field, RoundShadowFrame* popup, int y)
{
    if (!field->isEnabled()) return;
    field->GetRightButton1()->setChecked(true);
    // Placed before it shows, so that it does not flash at its last place; the size the
    // choices ask for is known once the style and the layout have been applied.
    popup->ensurePolished();
    popup->layout()->activate();
    MovePopup(field, popup, y);
    popup->show();
    MovePopup(field, popup, y);
}

}  // namespace orvane
