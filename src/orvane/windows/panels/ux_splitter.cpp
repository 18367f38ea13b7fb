/*
 * Gives QSplitter a UxSplitterHandle, in the splitter's orientation, whenever it asks for a
 * handle.
 */
#include "ux_splitter.h"

#include "ux_splitter_handle.h"

namespace orvane {

UxSplitter::UxSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {}

QSplitterHandle* UxSplitter::createHandle()
{
    return new UxSplitterHandle(orientation(), this);
}

}  // namespace orvane
