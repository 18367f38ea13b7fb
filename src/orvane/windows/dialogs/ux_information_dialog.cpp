/*
 * Puts a fixed-width text browser into the dialog's content frame and can run the dialog as one
 * blocking question. Show() ties the endings to a wait before anything is visible, fills in the
 * texts, shows the dialog, then blocks and turns the outcome into a ReturnCode. The dialog has no
 * parent, so Show() also has to delete it, and follows its lifetime through a guard that turns
 * null if it dies early.
 */
#include "ux_information_dialog.h"

#include "blocking_wait_p.h"

#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/controls/text/ux_text_browser.h>
#include <orvane/utils/pixel_font_p.h>

#include <QIcon>
#include <QPointer>
#include <QVBoxLayout>

namespace orvane {
namespace {

constexpr int kTextWidth = 360;
constexpr int kTextPixelSize = 14;

UxIconTextButton::ButtonType TypeFor(bool warning)
{
    return warning ? UxIconTextButton::ButtonTypeWarning : UxIconTextButton::ButtonTypeNormal;
}

}  // namespace

UxInformationDialog::UxInformationDialog(QWidget* parent) : UxDialog(parent)
{
    text_browser_ = new UxTextBrowser(this);
    SetSizeAdaptive(true);
    SetResizeTriggerMargin(0);
    // Named with its class so that the override below is skipped; the next line does the
    // override's other half.
    UxDialog::SetFontSizeTypeChangeAware(true);
    text_browser_->SetHeightAdaptive(true);
    text_browser_->setFixedWidth(kTextWidth);
    auto* layout = new QVBoxLayout(GetContentFrame());
    layout->setContentsMargins(QMargins());
    layout->addWidget(text_browser_);
    text_browser_->SetFont(PixelFont(kTextPixelSize));
}

void UxInformationDialog::SetContentText(const QString& text)
{
    text_browser_->setText(text);
}

void UxInformationDialog::SetFontSizeTypeChangeAware(bool aware)
{
    UxDialog::SetFontSizeTypeChangeAware(aware);
    // Switched on for either value of `aware`, so the height keeps following the text.
    text_browser_->SetHeightAdaptive(true);
}

UxInformationDialog::ReturnCode UxInformationDialog::Show(
    const QString& window_title, const QString& window_icon_path, const QString& title_text,
    const QString& content_text, const QString& button1_text, const QString& button2_text,
    QWidget* center_widget, bool button1_warning, bool button2_warning)
{
    auto* dialog = new UxInformationDialog();
    QPointer<UxInformationDialog> guard(dialog);
    // Connected before the dialog is shown, so an ending that arrives while it is being shown is
    // not missed.
    BlockingWait wait(dialog);
    wait.FinishOn(dialog, &UxDialog::SignalButton1Clicked, ReturnCodeButton1);
    wait.FinishOn(dialog, &UxDialog::SignalButton2Clicked, ReturnCodeButton2);
    wait.FinishOn(dialog, &UxWindow::SignalClosed, ReturnCodeNone);

    dialog->setWindowTitle(window_title);
    dialog->setWindowIcon(QIcon(window_icon_path));
    dialog->SetTitleText(title_text);
    dialog->SetContentText(content_text);
    dialog->SetButton1Text(button1_text);
    dialog->SetButton2Text(button2_text);
    dialog->ShowToCenter(center_widget);
    // Showing runs event handlers that may delete the dialog, and `dialog` would then dangle; the
    // guard is null in that case.
    if (guard) {
        dialog->GetDefaultButton1()->SetButtonType(TypeFor(button1_warning));
        dialog->GetDefaultButton2()->SetButtonType(TypeFor(button2_warning));
    }

    const auto result = ReturnCode(wait.Exec(ReturnCodeNone));
    // Null when the dialog was destroyed during the wait: nothing is left to delete.
    if (guard) {
        // Ended neither by a button nor by a close: the application is quitting, and no
        // later turn of the event loop may come to delete the dialog.
        if (wait.Finished())
            guard->deleteLater();
        else
            delete guard.data();
    }
    return result;
}

}  // namespace orvane
