#include "combo_choices_p.h"

#include <orvane/utils/screen_placement_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/windows/menus/menu_column_p.h>
#include <orvane/windows/popups/popup.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace orvane {
namespace {

// Room above the first choice and below the last.
constexpr int kChoicesVerticalMargin = 4;
const char kContentBoxName[] = "content_box_";

}  // namespace

// Watches the popup's show and wheel and the buttons' keys.
class ComboChoices::Keys : public QObject {
public:
    Keys(Popup* popup, QButtonGroup* group, MenuColumn* column)
        : QObject(popup), popup_(popup), group_(group), column_(column)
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
            case QEvent::Wheel:
                // What the buttons leave reaches the popup.
                return watched == popup_ && Scroll(static_cast<QWheelEvent*>(event));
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
        Focus(checked ? checked : buttons.first(), Qt::PopupFocusReason);
    }

    void Focus(QAbstractButton* button, Qt::FocusReason reason)
    {
        button->setFocus(reason);
        column_->Reveal(button);
    }

    bool Scroll(QWheelEvent* event)
    {
        const QList<QAbstractButton*> buttons = group_->buttons();
        if (!column_->IsCut() || buttons.isEmpty()) return false;
        column_->ScrollByWheel(event->angleDelta().y(), buttons.first()->height());
        event->accept();
        return true;
    }

    bool HandleKey(QAbstractButton* button, int key)
    {
        // In the order of the list, which is the order they were added in.
        const QList<QAbstractButton*> buttons = group_->buttons();
        const int index = buttons.indexOf(button);
        switch (key) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                if (index > 0) Focus(buttons[index - 1], Qt::BacktabFocusReason);
                return true;
            case Qt::Key_Down:
            case Qt::Key_Right:
                if (index >= 0 && index + 1 < buttons.size()) Focus(buttons[index + 1], Qt::TabFocusReason);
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
    MenuColumn* column_;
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
    content_box->setObjectName(QLatin1String(kContentBoxName));
    content_box->setFrameShape(QFrame::NoFrame);
    content_box->setFrameShadow(QFrame::Raised);
    buttons_layout_ = new MenuColumn(content_box);
    buttons_layout_->setObjectName(QStringLiteral("verticalLayout_2"));
    buttons_layout_->setSpacing(0);
    buttons_layout_->setContentsMargins(0, kChoicesVerticalMargin, 0, kChoicesVerticalMargin);
    frame_layout->addWidget(content_box);

    popup->SetContentWidget(frame_);
    group_ = new QButtonGroup(popup);
    keys_ = new Keys(popup, group_, buttons_layout_);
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

void FitChoicesToScreen(RoundShadowFrame* popup, const QPoint& anchor)
{
    auto* box = popup->findChild<QFrame*>(QLatin1String(kContentBoxName));
    auto* column = box ? dynamic_cast<MenuColumn*>(box->layout()) : nullptr;
    if (!column) return;
    column->SetHeightLimit(0);
    column->SetWidthLimit(0);
    SettleLayouts(popup);
    const QRect available = AvailableGeometryAt(anchor);
    if (available.isEmpty()) return;
    // Only the body, inside the shadow, must be on the screen.
    const QSize excess = popup->size().shrunkBy(popup->GetShadowWidths()) - available.size();
    // The popup takes the size its layouts ask for; a hidden one has not laid its
    // children out yet.
    const QSize full = column->sizeHint();
    if (excess.height() > 0) column->SetHeightLimit(full.height() - excess.height());
    if (excess.width() > 0) column->SetWidthLimit(full.width() - excess.width());
    if (excess.height() > 0 || excess.width() > 0) SettleLayouts(popup);
}

}  // namespace orvane
