#include "quick_widget.h"

#include <QQuickItem>

namespace orvane {

QuickWidget::QuickWidget(QWidget* parent) : QQuickWidget(parent)
{
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setClearColor(Qt::transparent);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    connect(this, &QQuickWidget::statusChanged, this, &QuickWidget::AdaptToRoot);
}

void QuickWidget::SetSizeAdaptive(bool adaptive)
{
    size_adaptive_ = adaptive;
}

QVariant QuickWidget::GetProperty(const QString& name) const
{
    const QQuickItem* root = rootObject();
    return root ? root->property(name.toUtf8().constData()) : QVariant();
}

void QuickWidget::SetProperty(const QString& name, const QVariant& value)
{
    if (QQuickItem* root = rootObject()) root->setProperty(name.toUtf8().constData(), value);
}

void QuickWidget::SetSkinColorProperty(const QString& name, SkinManager::ColorLibType color_lib_type,
                                       SkinManager::ColorNumber color_number)
{
    const auto apply = [this, name, color_lib_type, color_number] {
        SetProperty(name, SkinManager::GetInstance()->getColorString(color_lib_type, color_number));
    };
    apply();
    connect(SkinManager::GetInstance(), &SkinManager::signalUpdateStyle, this, apply);
}

void QuickWidget::AdaptToRoot(QQuickWidget::Status status)
{
    QQuickItem* root = rootObject();
    if (status != QQuickWidget::Ready || !size_adaptive_ || !root) return;

    // The connections end with the root, which a later source replaces.
    const auto take_width = [this, root] { setFixedWidth(static_cast<int>(root->implicitWidth())); };
    const auto take_height = [this, root] { setFixedHeight(static_cast<int>(root->implicitHeight())); };
    take_width();
    take_height();
    connect(root, &QQuickItem::implicitWidthChanged, this, take_width);
    connect(root, &QQuickItem::implicitHeightChanged, this, take_height);
}

}  // namespace orvane
