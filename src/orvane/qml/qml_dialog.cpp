#include "qml_dialog.h"

#include "centring_p.h"
#include "qml_dialog_scene_p.h"

#include <QQuickItem>

namespace orvane {
namespace {
const char* const kFrameSource = "qrc:/qml_components/dialog/CDialogForQWidget.qml";
const char* const kContentSourceProperty = "contentSource";
const char* const kContentItemProperty = "contentItem";
}  // namespace

QPointer<QWidget> QmlDialog::default_reference_widget_;

QmlDialog::QmlDialog(QWidget* parent) : QuickWidget(parent)
{
    SetUpQmlDialogScene(this, QString::fromLatin1(kFrameSource),
                        {{SIGNAL(signalButton1Clicked()), SLOT(OnButton1Clicked())},
                         {SIGNAL(signalButton2Clicked()), SLOT(OnButton2Clicked())},
                         {SIGNAL(signalCloseButtonClicked()), SLOT(OnCloseButtonClicked())}});
}

void QmlDialog::showDialog(QString content_source)
{
    SetProperty(QString::fromLatin1(kContentSourceProperty), content_source);
    adjustSize();
    // Also when the size stays: the reference may have moved, or be another, since the
    // last showing.
    adjustPosition();
    show();
}

QQuickItem* QmlDialog::GetContentItem()
{
    return qobject_cast<QQuickItem*>(
        GetProperty(QString::fromLatin1(kContentItemProperty)).value<QObject*>());
}

void QmlDialog::setDefaultReferenceWidget(QWidget* widget)
{
    default_reference_widget_ = widget;
}

void QmlDialog::resizeEvent(QResizeEvent* event)
{
    adjustPosition();
    QuickWidget::resizeEvent(event);
}

void QmlDialog::OnButton1Clicked()
{
    hide();
    emit signalButton1Clicked();
}

void QmlDialog::OnButton2Clicked()
{
    hide();
    emit signalButton2Clicked();
}

void QmlDialog::OnCloseButtonClicked()
{
    hide();
    emit signalCloseButtonClicked();
}

void QmlDialog::adjustPosition()
{
    MoveToCentreOf(this, default_reference_widget_);
}

}  // namespace orvane
