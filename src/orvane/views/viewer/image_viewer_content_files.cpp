#include "image_viewer_content.h"

#include "image_viewer_toast.h"

#include <orvane/look/translation_manager.h>

#include <QClipboard>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

namespace orvane {
namespace {

const char kDefaultFormat[] = "png";
const char kCopiedKey[] = "TRANS_7";

void WarnSaveFailed(const QString& name, const QString& reason)
{
    qWarning().noquote() << QStringLiteral("ImageViewer: could not save \"%1\": %2").arg(name, reason);
}

// Writes the picture next to `name` first and puts it in place only once it is complete,
// so a failure never leaves a damaged or emptied file behind.
void WriteImageFile(const QImage& image, const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    const QByteArray format = suffix.isEmpty() ? QByteArray(kDefaultFormat) : suffix.toLatin1();
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        WarnSaveFailed(name, file.errorString());
        return;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        file.cancelWriting();
        WarnSaveFailed(name, writer.errorString());
        return;
    }
    if (!file.commit()) WarnSaveFailed(name, file.errorString());
}

}  // namespace

void ImageViewerContent::OnButton6Clicked()
{
    if (current_path_.isEmpty() || current_image_.isNull()) return;
    // The dialog runs a nested event loop that may delete the view or page on: keep
    // what is to be saved, and touch no member afterwards.
    const QImage image = current_image_;
    const QString name =
        QFileDialog::getSaveFileName(this, tr("save file"), QFileInfo(current_path_).baseName(),
                                     QStringLiteral("Images (*.png)"), nullptr, QFileDialog::ShowDirsOnly);
    if (name.isEmpty()) return;
    WriteImageFile(image, name);
}

void ImageViewerContent::OnButton7Clicked()
{
    if (current_path_.isEmpty() || current_image_.isNull()) return;
    QGuiApplication::clipboard()->setImage(current_image_, QClipboard::Clipboard);
    toast_->SetText(TranslationManager::GetInstance()->GetTranslatedString(QLatin1String(kCopiedKey)));
}

}  // namespace orvane
