#pragma once

#include "../gallery_page.h"

class QLabel;

namespace orvane {
class QmlDialog;
}

namespace gallery {

// QML dialogs: opens a QmlDialog with the theme's sample content and the application's
// QmlConfirmationDialog, and tells which button closed the last one.
//
// Object name for the host sheets: "result_label_".
class QmlDialogsPage : public GalleryPage {
    Q_OBJECT
public:
    QmlDialogsPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QString ScreenshotError() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void OpenContentDialog();
    void OpenConfirmationDialog();
    void ShowResult(const char* dialog_key, const char* result_key);

    orvane::QmlDialog* content_dialog_ = nullptr;
    QLabel* result_label_ = nullptr;
    // The confirmation dialog is shared by the whole application: only answers to this
    // page's own question are shown here.
    bool awaiting_confirmation_ = false;
};

}  // namespace gallery
