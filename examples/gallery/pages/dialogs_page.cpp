/*
 * Shows dialogs in three ways: as still pictures inside the page, as live dialogs opened by
 * buttons, and as two themed windows for the screenshot. The Make functions build the same content
 * for still and live use, and the parent passed in and the call to Still decide which it becomes.
 * OpenDialog and OpenModalBasic show a stored dialog and return at once, while the other three
 * handlers wait for an answer and write it to a label through ShowResult. The screenshot methods
 * show, poll, name and hide the themed pair created in the constructor.
 */
#include "dialogs_page.h"

#include "../gallery_text.h"

#include <orvane/controls/buttons/icon_text_button.h>
#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/controls/labels/label.h>
#include <orvane/windows/dialogs/dialog.h>
#include <orvane/windows/dialogs/modal_basic.h>
#include <orvane/windows/dialogs/modal_confirmation.h>
#include <orvane/windows/dialogs/ux_dialog.h>
#include <orvane/windows/dialogs/ux_information_dialog.h>

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace gallery {

namespace {

using orvane::Dialog;
using orvane::ModalBasic;
using orvane::ModalConfirmation;
using orvane::UxDialog;
using orvane::UxInformationDialog;

// The width matches kContentTextWidth, the fixed width of the label; the two must change together.
const QSize kDialogContentSize(280, 96);
constexpr int kContentTextWidth = 280;

// A dialog turned into a still picture inside the page: a child widget, not a window.
template <typename Frame>
Frame* Still(Frame* frame)
{
    // Replaces all the window flags, so the dialog type is dropped and the frame is laid out as an
    // ordinary child of the parent it was given.
    frame->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
    return frame;
}

// A word-wrapped line of text filling `frame`.
void PutText(QFrame* frame, const QString& text)
{
    // Installs a new layout, so `frame` must not have one already.
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(QMargins());
    auto* label = new QLabel(text, frame);
    label->setWordWrap(true);
    // A fixed height as well: the frames keep the size their content asks for, which
    // does not follow a label's height for its width.
    label->setFixedSize(kContentTextWidth, label->heightForWidth(kContentTextWidth));
    layout->addWidget(label);
}

// Used with the page's inner widget as parent for the still picture and with the page itself for
// the live dialog.
Dialog* MakeDialog(QWidget* parent)
{
    auto* dialog = new Dialog(parent);
    dialog->SetTitle(Text("GALLERY_DIALOG_TITLE"));
    // Gives 312 by 160 from a content size of 280 by 96. The extra 32 of width equals the two side
    // margins of 16 set below.
    dialog->SetContainerSizeWithoutShadow(kDialogContentSize.width() + 32, kDialogContentSize.height() + 64);
    PutText(dialog->GetContentFrame(), Text("GALLERY_DIALOG_BODY"));
    // Must come after PutText, which creates this layout and sets its margins to zero.
    dialog->GetContentFrame()->layout()->setContentsMargins(16, 0, 16, 0);
    return dialog;
}

// Makes no connections, because the still picture needs none; OpenModalBasic adds the ones that
// close the live box.
ModalBasic* MakeModalBasic(QWidget* parent)
{
    auto* box = new ModalBasic(parent, true);
    box->SetTitleText(Text("GALLERY_MODAL_TITLE"));
    box->SetCloseButtonVisible(true);
    PutText(box->GetContentFrame(), Text("GALLERY_MODAL_BODY"));
    box->SetBottomButton1Text(Text("GALLERY_MODAL_MORE"));
    box->GetBottomButton1()->GetIconLabel()->hide();  // a text link, without a picture
    box->SetBottomButton4Text(Text("TRANS_CANCEL"));
    box->SetBottomButton5Text(Text("GALLERY_MODAL_SEND"));
    return box;
}

// The texts are the same for every type, so the rows of the page differ only in what SetDialogType
// changes.
ModalConfirmation* MakeConfirmation(QWidget* parent, ModalConfirmation::DialogType type)
{
    auto* box = new ModalConfirmation(parent);
    box->SetDialogType(type);
    box->SetContent1Text(Text("GALLERY_CONFIRM_LINE1"));
    box->SetContent2Text(Text("GALLERY_CONFIRM_LINE2"));
    box->SetButton1Text(Text("TRANS_CANCEL"));
    box->SetButton2Text(Text("TRANS_OK1"));
    return box;
}

// Pairs a confirmation type with the translation key of its row caption.
struct TypeRow {
    ModalConfirmation::DialogType type;
    const char* caption_key;
};

const TypeRow kTypeRows[] = {
    {ModalConfirmation::DialogInformation, "GALLERY_CONFIRM_TYPE_INFORMATION"},
    {ModalConfirmation::DialogSuccess, "GALLERY_CONFIRM_TYPE_SUCCESS"},
    {ModalConfirmation::DialogError, "GALLERY_CONFIRM_TYPE_ERROR"},
    {ModalConfirmation::DialogWarning, "GALLERY_CONFIRM_TYPE_WARNING"},
};

// Every code other than Ok counts as cancelled, including one that comes from closing the box
// without pressing a button.
const char* ConfirmationResultKey(ModalConfirmation::ReturnCode code)
{
    return code == ModalConfirmation::ReturnCodeOk ? "GALLERY_RESULT_CONFIRMED" : "GALLERY_RESULT_CANCELLED";
}

const char* InformationResultKey(UxInformationDialog::ReturnCode code)
{
    // Each enumerator has its own case and there is no default, so a compiler can warn when a new
    // code is added. Until it gets a case, such a code falls through to the result for a closed
    // dialog.
    switch (code) {
        case UxInformationDialog::ReturnCodeButton1:
            return "GALLERY_RESULT_BUTTON1";
        case UxInformationDialog::ReturnCodeButton2:
            return "GALLERY_RESULT_BUTTON2";
        case UxInformationDialog::ReturnCodeNone:
            break;
    }
    return "GALLERY_RESULT_CLOSE";
}

}  // namespace

DialogsPage::DialogsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_DIALOGS_INTRO"));
    AddFixedColourDialogs();
    AddConfirmationTypes();
    // Creates result_label_, which ShowResult writes to without a null check.
    AddLiveDialogs();

    // The themed dialogs, as windows of the page, shown for its screenshot.
    ux_dialog_ = new UxDialog(this);
    ux_dialog_->SetTitleText(Text("GALLERY_UX_DIALOG_TITLE"));
    PutText(ux_dialog_->GetContentFrame(), Text("GALLERY_UX_DIALOG_BODY"));
    ux_dialog_->SetButton1Text(Text("TRANS_CANCEL"));
    ux_dialog_->SetButton2Text(Text("TRANS_OK1"));
    // Both buttons simply close the window, since nobody waits for its answer here.
    connect(ux_dialog_, &UxDialog::SignalButton1Clicked, ux_dialog_, &UxDialog::close);
    connect(ux_dialog_, &UxDialog::SignalButton2Clicked, ux_dialog_, &UxDialog::close);

    information_dialog_ = new UxInformationDialog(this);
    information_dialog_->SetTitleText(Text("GALLERY_INFO_TITLE"));
    information_dialog_->SetContentText(Text("GALLERY_INFO_TEXT"));
    information_dialog_->SetButton1Text(Text("GALLERY_INFO_LATER"));
    information_dialog_->SetButton2Text(Text("GALLERY_INFO_INSTALL"));
    // Only the second button is given the warning look; the first keeps its default.
    information_dialog_->GetDefaultButton2()->SetButtonType(orvane::UxIconTextButton::ButtonTypeWarning);
    // The signals and the slot are named through the base class UxDialog, from which the
    // information dialog inherits them.
    connect(information_dialog_, &UxDialog::SignalButton1Clicked, information_dialog_, &UxDialog::close);
    connect(information_dialog_, &UxDialog::SignalButton2Clicked, information_dialog_, &UxDialog::close);
}

void DialogsPage::AddFixedColourDialogs()
{
    QGridLayout* section = AddSection(Text("GALLERY_DIALOGS_FIXED"));
    // The parent is the widget that holds the page's content, not the page, because a still frame
    // is part of that content.
    AddRow(section, QStringLiteral("Dialog"), {Still(MakeDialog(widget()))});
    AddRow(section, QStringLiteral("ModalBasic"), {Still(MakeModalBasic(widget()))});
}

void DialogsPage::AddConfirmationTypes()
{
    QGridLayout* section = AddSection(QStringLiteral("ModalConfirmation"));
    for (const TypeRow& row : kTypeRows)
        AddRow(section, Text(row.caption_key), {Still(MakeConfirmation(widget(), row.type))});
}

void DialogsPage::AddLiveDialogs()
{
    QGridLayout* section = AddSection(Text("GALLERY_DIALOGS_LIVE"));
    auto* open_dialog = new QPushButton(Text("GALLERY_OPEN_DIALOG"));
    auto* open_modal = new QPushButton(Text("GALLERY_OPEN_MODAL"));
    auto* confirm = new QPushButton(Text("GALLERY_ASK_CONFIRM"));
    auto* question = new QPushButton(Text("GALLERY_ASK_QUESTION"));
    auto* information = new QPushButton(Text("GALLERY_SHOW_INFORMATION"));
    AddRow(section, QString(), {open_dialog, open_modal, confirm, question, information});
    // The placeholder in the outer text is filled with the text for no result, so the label reads
    // as a full sentence before any dialog has been answered.
    result_label_ = new QLabel(Text("GALLERY_LAST_RESULT").arg(Text("GALLERY_RESULT_NONE")));
    // A fixed name by which findChild can locate the label.
    result_label_->setObjectName(QStringLiteral("result_label_"));
    AddRow(section, QString(), {result_label_});

    connect(open_dialog, &QPushButton::clicked, this, &DialogsPage::OpenDialog);
    connect(open_modal, &QPushButton::clicked, this, &DialogsPage::OpenModalBasic);
    connect(confirm, &QPushButton::clicked, this, &DialogsPage::AskForConfirmation);
    connect(question, &QPushButton::clicked, this, &DialogsPage::AskQuestion);
    connect(information, &QPushButton::clicked, this, &DialogsPage::ShowInformation);
}

void DialogsPage::OpenDialog()
{
    // Built on the first click and kept, so later clicks show the same dialog again.
    if (!dialog_) dialog_ = MakeDialog(this);
    dialog_->ShowToCenter(this);
}

void DialogsPage::OpenModalBasic()
{
    if (!modal_basic_) {
        modal_basic_ = MakeModalBasic(this);
        // Connected only when the box is created. Doing it on every click would add a further
        // connection to the same box each time.
        connect(modal_basic_, &ModalBasic::SignalBottomButton4Clicked, modal_basic_, &ModalBasic::close);
        connect(modal_basic_, &ModalBasic::SignalBottomButton5Clicked, modal_basic_, &ModalBasic::close);
    }
    modal_basic_->ShowToCenter(this);
}

// The blocking calls run a nested event loop, in which the gallery may rebuild its
// pages (a change of language, say) and so delete this one.
void DialogsPage::AskForConfirmation()
{
    // Becomes null if the page is destroyed while the box is open. Everything after the blocking
    // call that touches a member has to be guarded by it.
    QPointer<DialogsPage> self(this);
    ModalConfirmation::Params params;
    params.parent = this;
    params.type = ModalConfirmation::DialogError;
    // The texts are looked up before the call, so an open box keeps the language it started with
    // as far as these strings go.
    params.content1_text = Text("GALLERY_CONFIRM_LINE1");
    params.content2_text = Text("GALLERY_CONFIRM_LINE2");
    params.custom_colors = true;
    const ModalConfirmation::ReturnCode code = ModalConfirmation::Show(params);
    // `code` is a local and stays valid either way; only the call on the page depends on `self`.
    if (self) ShowResult("GALLERY_CONFIRMATION_BOX", ConfirmationResultKey(code));
}

// Waits in the same way as AskForConfirmation and shares its mapping of codes, so choosing to stay
// or leave is reported as cancelled or confirmed.
void DialogsPage::AskQuestion()
{
    QPointer<DialogsPage> self(this);
    const ModalConfirmation::ReturnCode code = ModalConfirmation::ShowQuestionBox(
        this, Text("GALLERY_QUESTION"), Text("GALLERY_STAY"), Text("GALLERY_LEAVE"),
        Text("GALLERY_QUESTION_DETAIL"), true, true, Qt::WindowModal);
    if (self) ShowResult("GALLERY_QUESTION_BOX", ConfirmationResultKey(code));
}

void DialogsPage::ShowInformation()
{
    QPointer<DialogsPage> self(this);
    // The parent is the top-level window here, not the page. The returned code tells the two
    // buttons apart from a dialog that was closed without either.
    const UxInformationDialog::ReturnCode code = UxInformationDialog::Show(
        Text("GALLERY_INFO_TITLE"), QString(), Text("GALLERY_INFO_TITLE"), Text("GALLERY_INFO_TEXT"),
        Text("GALLERY_INFO_LATER"), Text("GALLERY_INFO_INSTALL"), window(), false, true);
    if (self) ShowResult("GALLERY_INFORMATION_DIALOG", InformationResultKey(code));
}

void DialogsPage::ShowResult(const char* dialog_key, const char* result_key)
{
    // Both values go into one arg call, which replaces the placeholders in a single pass. Chained
    // calls could mistake a percent sign and digit in the first translated text for the next
    // placeholder.
    const QString result = Text("GALLERY_RESULT_OF").arg(Text(dialog_key), Text(result_key));
    result_label_->setText(Text("GALLERY_LAST_RESULT").arg(result));
}

void DialogsPage::PrepareScreenshot()
{
    // Centred on the whole gallery window, while the live dialogs are centred on the page. Neither
    // call waits for an answer, so both windows are up together.
    ux_dialog_->ShowToCenter(window());
    information_dialog_->ShowToCenter(window());
}

// Visible alone is not enough, because a window is already visible at the start of its fade; at an
// opacity of 0.5 it still counts as not ready. The cast gives both list elements the same type,
// which the loop over a braced list needs.
bool DialogsPage::IsReadyForScreenshot() const
{
    // Both fade in over two turns of the event loop.
    for (const UxDialog* dialog : {ux_dialog_, static_cast<UxDialog*>(information_dialog_)})
        if (!dialog->isVisible() || dialog->windowOpacity() < 1.0) return false;
    return true;
}

// The names tell the two captures apart and the pointers remain owned by the page.
QVector<GalleryPage::NamedWindow> DialogsPage::ScreenshotWindows() const
{
    return {{QStringLiteral("ux-dialog"), ux_dialog_},
            {QStringLiteral("ux-information-dialog"), information_dialog_}};
}

void DialogsPage::FinishScreenshot()
{
    // Hidden, not deleted, so the next screenshot can show the same two windows again.
    ux_dialog_->hide();
    information_dialog_->hide();
}

}  // namespace gallery
