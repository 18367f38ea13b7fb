#include "qml_confirmation_dialog.h"

#include "centring_p.h"
#include "qml_dialog_scene_p.h"

#include <QCoreApplication>

namespace orvane {
namespace {

const char* const kSceneSource = "qrc:/qml/dialog/CConfirmationDialogForQWidget.qml";

// The single dialog. A widget must not outlive the application object, so it is made on
// the heap and deleted from the application's destructor, while widgets may still be
// deleted; the guard then reads null and a later application gets a new dialog.
QPointer<QmlConfirmationDialog>& Instance()
{
    static QPointer<QmlConfirmationDialog> instance;
    return instance;
}

void DeleteInstance()
{
    delete Instance().data();
}

}  // namespace

QmlConfirmationDialog* QmlConfirmationDialog::GetInstance()
{
    QPointer<QmlConfirmationDialog>& instance = Instance();
    if (!instance) {
        instance = new QmlConfirmationDialog;
        qAddPostRoutine(&DeleteInstance);
    }
    return instance;
}

QmlConfirmationDialog::QmlConfirmationDialog() : QuickWidget(nullptr)
{
    SetUpQmlDialogScene(this, QString::fromLatin1(kSceneSource),
                        {{SIGNAL(signalButton1Clicked()), SLOT(OnButton1Clicked())},
                         {SIGNAL(signalButton2Clicked()), SLOT(OnButton2Clicked())}});
}

void QmlConfirmationDialog::showDialog(int type, QString content1_text, QString content2_text,
                                       QString button1_text, QString button2_text)
{
    SetProperty(QStringLiteral("type"), type);
    SetProperty(QStringLiteral("content1Text"), content1_text);
    SetProperty(QStringLiteral("content2Text"), content2_text);
    SetProperty(QStringLiteral("button1Text"), button1_text);
    SetProperty(QStringLiteral("button2Text"), button2_text);
    adjustPosition();
    show();
}

void QmlConfirmationDialog::setDefaultReferenceWidget(QWidget* widget)
{
    reference_widget_ = widget;
}

void QmlConfirmationDialog::resizeEvent(QResizeEvent* event)
{
    adjustSize();
    QuickWidget::resizeEvent(event);
}

void QmlConfirmationDialog::OnButton1Clicked()
{
    hide();
    emit signalButton1Clicked();
}

void QmlConfirmationDialog::OnButton2Clicked()
{
    hide();
    emit signalButton2Clicked();
}

void QmlConfirmationDialog::adjustPosition()
{
    MoveToCentreOf(this, reference_widget_);
}

}  // namespace orvane
