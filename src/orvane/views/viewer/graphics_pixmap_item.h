#pragma once

#include <orvane/orvane_export.h>

#include <QGraphicsPixmapItem>

namespace orvane {

// The picture's item in the image viewer. It adds nothing to QGraphicsPixmapItem and
// keeps its defaults: fast (unsmoothed) transformation, position (0, 0).
class ORVANE_EXPORT GraphicsPixmapItem : public QGraphicsPixmapItem {
public:
    explicit GraphicsPixmapItem(QGraphicsItem* parent = nullptr);
};

}  // namespace orvane
