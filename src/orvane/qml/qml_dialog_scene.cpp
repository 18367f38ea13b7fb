#include "qml_dialog_scene_p.h"

#include "quick_widget.h"

#include <QQuickItem>
#include <QUrl>

namespace orvane {

void SetUpQmlDialogScene(QuickWidget* dialog, const QString& source, const QVector<RootSignalLink>& links)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->SetSizeAdaptive(true);
    QObject::connect(dialog, &QQuickWidget::statusChanged, dialog,
                     [dialog, links](QQuickWidget::Status status) {
                         QQuickItem* root = dialog->rootObject();
                         if (status != QQuickWidget::Ready || !root) return;
                         for (const RootSignalLink& link : links)
                             QObject::connect(root, link.root_signal, dialog, link.dialog_slot);
                     });
    dialog->setSource(QUrl(source));
}

}  // namespace orvane
