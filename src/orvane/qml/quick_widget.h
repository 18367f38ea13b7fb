#pragma once

#include <orvane/look/skin_manager.h>
#include <orvane/orvane_export.h>

#include <QQuickWidget>
#include <QString>
#include <QVariant>

namespace orvane {

// A QQuickWidget that stays transparent, stacks above its sibling widgets, can take the
// size of its QML root object, and can feed skin colours into root properties.
//
// The root object fills the widget (SizeRootObjectToView). With size adaptation on, the
// widget instead fixes its width and height to the root's implicitWidth and
// implicitHeight (truncated to whole pixels) once the source is ready, and follows them
// whenever they change; the QML content then decides the widget's size.
//
// Root properties are reached by name. Until a source has loaded (and when it fails to
// load) there is no root: GetProperty gives an invalid QVariant, SetProperty does
// nothing, and SetSkinColorProperty sets nothing at once but still follows the skin, so
// the first skin change after a root has loaded sets the property.
class ORVANE_EXPORT QuickWidget : public QQuickWidget {
    Q_OBJECT
public:
    explicit QuickWidget(QWidget* parent = nullptr);

    // Only stored: it takes effect the next time a source becomes ready, so set it
    // before setSource.
    void SetSizeAdaptive(bool adaptive);

    QVariant GetProperty(const QString& name) const;
    void SetProperty(const QString& name, const QVariant& value);

    // Sets the root property `name` to the colour string of the skin, and sets it again
    // from the same colour on every skin change. Every call adds one more follower, so
    // call it once per property.
    void SetSkinColorProperty(const QString& name, SkinManager::ColorLibType color_lib_type,
                              SkinManager::ColorNumber color_number);

private:
    void AdaptToRoot(QQuickWidget::Status status);

    bool size_adaptive_ = false;
};

}  // namespace orvane
