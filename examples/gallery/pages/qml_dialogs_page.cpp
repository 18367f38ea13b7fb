#include "qml_dialogs_page.h"

#include "../gallery_text.h"

#include <orvane/qml/qml_confirmation_dialog.h>
#include <orvane/qml/qml_dialog.h>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QQmlError>
#include <QQuickItem>

namespace gallery {

namespace {

constexpr char kSampleContent[] = "qrc:/qml_components/dialog/SampleContent.qml";
// The look the theme's confirmation scene gives to type 1: a question with a warning.
constexpr int kConfirmationType = 1;

// The texts of the sample scene, by the scene's property names.
struct SceneText {
    const char* property;
    const char* key;
};

const SceneText kSceneTexts[] = {
    {"bodyText", "GALLERY_SAMPLE_BODY"},
    {"detailText", "GALLERY_SAMPLE_DETAIL"},
    {"showDetailsText", "GALLERY_SAMPLE_SHOW_DETAILS"},
    {"hideDetailsText", "GALLERY_SAMPLE_HIDE_DETAILS"},
};

QString QmlErrors(const QQuickWidget* widget)
{
    QStringList lines;
    for (const QQmlError& error : widget->errors()) {
        lines.append(error.toString());
    }
    return lines.join(QLatin1Char('\n'));
}

orvane::QmlConfirmationDialog* Confirmation()
{
    return orvane::QmlConfirmationDialog::GetInstance();
}

}  // namespace

QmlDialogsPage::QmlDialogsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_QML_INTRO"));
    QGridLayout* section = AddSection(QString());

    auto* open_content = new QPushButton(Text("GALLERY_OPEN_CONTENT_DIALOG"));
    auto* open_confirmation = new QPushButton(Text("GALLERY_OPEN_CONFIRMATION"));
    AddRow(section, QString(), {open_content, open_confirmation});

    result_label_ = new QLabel(Text("GALLERY_LAST_RESULT").arg(Text("GALLERY_RESULT_NONE")));
    result_label_->setObjectName(QStringLiteral("result_label_"));
    AddRow(section, QString(), {result_label_});

    connect(open_content, &QPushButton::clicked, this, &QmlDialogsPage::OpenContentDialog);
    connect(open_confirmation, &QPushButton::clicked, this, &QmlDialogsPage::OpenConfirmationDialog);

    content_dialog_ = new orvane::QmlDialog(this);
    connect(content_dialog_, &orvane::QmlDialog::signalButton1Clicked, this,
            [this] { ShowResult("GALLERY_CONTENT_DIALOG", "GALLERY_RESULT_BUTTON1"); });
    connect(content_dialog_, &orvane::QmlDialog::signalButton2Clicked, this,
            [this] { ShowResult("GALLERY_CONTENT_DIALOG", "GALLERY_RESULT_BUTTON2"); });
    connect(content_dialog_, &orvane::QmlDialog::signalCloseButtonClicked, this,
            [this] { ShowResult("GALLERY_CONTENT_DIALOG", "GALLERY_RESULT_CLOSE"); });

    connect(Confirmation(), &orvane::QmlConfirmationDialog::signalButton1Clicked, this, [this] {
        if (awaiting_confirmation_) {
            awaiting_confirmation_ = false;
            ShowResult("GALLERY_CONFIRMATION_DIALOG", "GALLERY_RESULT_BUTTON1");
        }
    });
    connect(Confirmation(), &orvane::QmlConfirmationDialog::signalButton2Clicked, this, [this] {
        if (awaiting_confirmation_) {
            awaiting_confirmation_ = false;
            ShowResult("GALLERY_CONFIRMATION_DIALOG", "GALLERY_RESULT_BUTTON2");
        }
    });
}

void QmlDialogsPage::OpenContentDialog()
{
    // The theme's frame has a title and two buttons of its own; give them our texts.
    content_dialog_->SetProperty(QStringLiteral("title"), Text("GALLERY_SAMPLE_TITLE"));
    content_dialog_->SetProperty(QStringLiteral("button1Text"), Text("TRANS_OK1"));
    content_dialog_->SetProperty(QStringLiteral("button2Text"), Text("TRANS_CANCEL"));
    content_dialog_->showDialog(QString::fromUtf8(kSampleContent));
    // The scene cannot look texts up itself; it shows ours.
    if (QQuickItem* content = content_dialog_->GetContentItem()) {
        for (const SceneText& text : kSceneTexts) content->setProperty(text.property, Text(text.key));
    }
}

void QmlDialogsPage::OpenConfirmationDialog()
{
    awaiting_confirmation_ = true;
    // The scene draws button 1 as the primary one.
    Confirmation()->showDialog(kConfirmationType, Text("GALLERY_CONFIRM_QUESTION"),
                               Text("GALLERY_CONFIRM_DETAIL"), Text("GALLERY_CONFIRM_DELETE"),
                               Text("TRANS_CANCEL"));
}

void QmlDialogsPage::ShowResult(const char* dialog_key, const char* result_key)
{
    const QString result = Text("GALLERY_RESULT_OF").arg(Text(dialog_key), Text(result_key));
    result_label_->setText(Text("GALLERY_LAST_RESULT").arg(result));
}

void QmlDialogsPage::PrepareScreenshot()
{
    OpenContentDialog();
    OpenConfirmationDialog();
}

bool QmlDialogsPage::IsReadyForScreenshot() const
{
    return content_dialog_->status() == QQuickWidget::Ready && content_dialog_->isVisible() &&
           content_dialog_->GetContentItem() != nullptr && Confirmation()->status() == QQuickWidget::Ready &&
           Confirmation()->isVisible();
}

QString QmlDialogsPage::ScreenshotError() const
{
    QStringList errors;
    for (const QQuickWidget* dialog : {static_cast<const QQuickWidget*>(content_dialog_),
                                       static_cast<const QQuickWidget*>(Confirmation())}) {
        if (dialog->status() == QQuickWidget::Error) {
            errors.append(QmlErrors(dialog));
        }
    }
    return errors.join(QLatin1Char('\n'));
}

QVector<GalleryPage::NamedWindow> QmlDialogsPage::ScreenshotWindows() const
{
    return {{QStringLiteral("qml-dialog-content"), content_dialog_},
            {QStringLiteral("qml-dialog-confirmation"), Confirmation()}};
}

void QmlDialogsPage::FinishScreenshot()
{
    content_dialog_->hide();
    Confirmation()->hide();
    awaiting_confirmation_ = false;
}

}  // namespace gallery
