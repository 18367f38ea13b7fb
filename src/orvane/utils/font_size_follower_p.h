#pragma once

#include <orvane/look/style_manager.h>

namespace orvane {

// Makes `receiver` follow the style manager's font-size type through `slot`, queued, or
// stop following it. Calling it again never doubles the connection.
template <typename Receiver>
void FollowFontSizeType(Receiver* receiver, void (Receiver::*slot)(), bool follow)
{
    StyleManager* manager = StyleManager::GetInstance();
    QObject::disconnect(manager, &StyleManager::SignalFontSizeTypeChanged, receiver, slot);
    if (follow)
        QObject::connect(manager, &StyleManager::SignalFontSizeTypeChanged, receiver, slot,
                         Qt::QueuedConnection);
}

}  // namespace orvane
