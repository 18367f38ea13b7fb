/*
 * Passes the optional parent item straight on to Qt's pixmap item.
 */
#include "graphics_pixmap_item.h"

namespace orvane {

GraphicsPixmapItem::GraphicsPixmapItem(QGraphicsItem* parent) : QGraphicsPixmapItem(parent) {}

}  // namespace orvane
