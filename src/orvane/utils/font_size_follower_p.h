#pragma once

#include <orvane/look/style_manager.h>

#include <QLatin1String>
#include <QMetaObject>
#include <QObject>
#include <QString>

namespace orvane {
namespace font_size_detail {

// Holds a receiver's connection to the font-size signal, as a child of the receiver.
// Every themed row and label follows that one signal, so the connection is dropped
// through the handle kept here: a disconnect by signal and receiver would search all of
// the signal's connections, and building N followers would cost N squared.
class Link : public QObject {
public:
    using QObject::QObject;
    QMetaObject::Connection connection;
};

// The object name of the link through which objects of class `Receiver` follow, one
// per class: a subclass that follows through a slot of its own keeps its link beside
// its base class's. No style sheet selects it.
template <typename Receiver>
QString LinkName()
{
    return QStringLiteral("orvane_font_size_link_") + QLatin1String(Receiver::staticMetaObject.className());
}

}  // namespace font_size_detail

// Makes `receiver` follow the style manager's font-size type through `slot`, queued, or
// stop following it. Calling it again never doubles the connection. Each class of the
// receiver follows through one slot only: its own, beside those of its base classes.
template <typename Receiver>
void FollowFontSizeType(Receiver* receiver, void (Receiver::*slot)(), bool follow)
{
    using font_size_detail::Link;
    const QString name = font_size_detail::LinkName<Receiver>();
    auto* link = static_cast<Link*>(receiver->template findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    if (!follow) {
        if (link) QObject::disconnect(link->connection);
        return;
    }
    if (!link) {
        link = new Link(receiver);
        link->setObjectName(name);
    }
    if (link->connection) return;
    link->connection = QObject::connect(StyleManager::GetInstance(), &StyleManager::SignalFontSizeTypeChanged,
                                        receiver, slot, Qt::QueuedConnection);
}

}  // namespace orvane
