#pragma once

#include <QFrame>
#include <QLatin1String>

namespace orvane {

// A frame of a dialog form: named for style sheets, with no frame shape of its own, so
// that the style sheets alone draw it.
inline QFrame* NewFormFrame(QWidget* parent, const char* object_name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(object_name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

}  // namespace orvane
