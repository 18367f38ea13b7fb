#pragma once

#include <orvane/look/style_manager.h>

#include <QLatin1String>
#include <QMetaObject>
#include <QObject>

namespace orvane {
namespace font_size_detail {

// Holds one receiver's connection to the font-size signal, as a child of the receiver.
// Every themed row and label follows that one signal, so the connection is dropped
// through the handle kept here: a disconnect by signal and receiver would search all of
// the signal's connections, and building N followers would cost N squared.
class Link : public QObject {
public:
    using QObject::QObject;
    QMetaObject::Connection connection;
};

// The link's object name; no style sheet selects it.
constexpr char kLinkName[] = "orvane_font_size_link";

}  // namespace font_size_detail

// Makes `receiver` follow the style manager's font-size type through `slot`, queued, or
// stop following it. Calling it again never doubles the connection. A receiver follows
// through one slot only.
template <typename Receiver>
void FollowFontSizeType(Receiver* receiver, void (Receiver::*slot)(), bool follow)
{
    using font_size_detail::Link;
    auto* link = static_cast<Link*>(receiver->template findChild<QObject*>(
        QLatin1String(font_size_detail::kLinkName), Qt::FindDirectChildrenOnly));
    if (!follow) {
        if (link) QObject::disconnect(link->connection);
        return;
    }
    if (!link) {
        link = new Link(receiver);
        link->setObjectName(QLatin1String(font_size_detail::kLinkName));
    }
    if (link->connection) return;
    link->connection = QObject::connect(StyleManager::GetInstance(), &StyleManager::SignalFontSizeTypeChanged,
                                        receiver, slot, Qt::QueuedConnection);
}

}  // namespace orvane
