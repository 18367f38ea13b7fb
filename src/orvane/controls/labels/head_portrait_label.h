#pragma once

#include <orvane/orvane_export.h>

#include <QImage>
#include <QLabel>

namespace orvane {

// An avatar: paints its image stretched over the whole label, the aspect ratio not
// kept. Make the label square and give it a square (or round, see round_image.h)
// picture. The QLabel text and pixmap are not painted.
class ORVANE_EXPORT HeadPortraitLabel : public QLabel {
    Q_OBJECT
public:
    explicit HeadPortraitLabel(QWidget* parent = nullptr);

    // Stored only: the image shows at the next repaint.
    void SetImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace orvane
