#pragma once

#include "../gallery_page.h"

class QLabel;

namespace orvane {
class Dialog;
class ModalBasic;
class UxDialog;
class UxInformationDialog;
}  // namespace orvane

namespace gallery {

// The dialogs: the fixed-colour Dialog, ModalBasic and ModalConfirmation (one of each
// type) as still pictures in the page, buttons that open each dialog for real (the
// blocking boxes answer in a result line), and the themed UxDialog and
// UxInformationDialog, which a screenshot opens as windows.
//
// Object name for the host sheets: "result_label_".
class DialogsPage : public GalleryPage {
    Q_OBJECT
public:
    DialogsPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void AddFixedColourDialogs();
    void AddConfirmationTypes();
    void AddLiveDialogs();
    void OpenDialog();
    void OpenModalBasic();
    void AskForConfirmation();
    void AskQuestion();
    void ShowInformation();
    void ShowResult(const char* dialog_key, const char* result_key);

    orvane::Dialog* dialog_ = nullptr;
    orvane::ModalBasic* modal_basic_ = nullptr;
    orvane::UxDialog* ux_dialog_ = nullptr;
    orvane::UxInformationDialog* information_dialog_ = nullptr;
    QLabel* result_label_ = nullptr;
};

}  // namespace gallery
