#include "image_viewer_content.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/utils/image_source_p.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace orvane {
namespace {

// One spelling per file, so that a relative or roundabout path finds its listed entry.
QString AbsoluteLocalPath(const QString& path)
{
    QString file = path;
    const QUrl url(path, QUrl::TolerantMode);
    if (url.isLocalFile()) file = url.toLocalFile();
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

}  // namespace

void ImageViewerContent::SetImagePath(const QString& path)
{
    image_paths_.clear();
    const QString file = AbsoluteLocalPath(path);
    const QDir folder = QFileInfo(file).dir();
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    // The folder's listing leaves hidden files out, the requested one included, which
    // then could not be shown. It is listed in its place among the others; the other
    // hidden files stay out of the paging.
    const QStringList names = folder.entryList(folder.filter() | QDir::Hidden);
    for (const QString& name : names) {
        const QFileInfo entry(folder.absolutePath() + QLatin1Char('/') + name);
        if (!formats.contains(entry.suffix().toLower().toLatin1())) continue;
        const QString entry_path = QDir::cleanPath(entry.absoluteFilePath());
        if (entry.isHidden() && entry_path != file) continue;
        image_paths_.append(entry_path);
    }
    if (image_paths_.isEmpty()) return;
    SetCurrentImageIndex(image_paths_.indexOf(file));
}

void ImageViewerContent::SetCurrentImageIndex(int index)
{
    const int count = image_paths_.size();
    if (index < 0 || index >= count) return;

    const bool several = count > 1;
    pre_image_button_->setVisible(several);
    next_image_button_->setVisible(several);
    pre_image_button_->setEnabled(index != 0);
    next_image_button_->setEnabled(index != count - 1);

    current_index_ = index;
    current_path_ = image_paths_.at(index);
    // Only a regular file is read: a named pipe or a device behind an image name (a link
    // in the folder may point at one) would block the read until something writes to it,
    // and so would one that an SVG names.
    current_image_ = ReadImageFile(current_path_);
    ShowImage(current_image_);
}

void ImageViewerContent::OnPrePageButtonClicked()
{
    SetCurrentImageIndex(--current_index_);
}

void ImageViewerContent::OnNextPageButtonClicked()
{
    SetCurrentImageIndex(++current_index_);
}

}  // namespace orvane
