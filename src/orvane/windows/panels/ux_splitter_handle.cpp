/*
 * Caches one fill colour, chosen from the neutral colour type and the line style, and paints the
 * handle with it. Both the style manager's signal and the style setter go through the same slot,
 * which picks the colour again and schedules a repaint.
 */
#include "ux_splitter_handle.h"

#include <QPainter>

namespace orvane {
namespace {

// An alpha of 127 out of 255 lets about half of the background show through.
constexpr int kHalfOpaque = 127;
const QColor kNormalLight(206, 211, 219, kHalfOpaque);
const QColor kNormalDark(60, 60, 60, kHalfOpaque);
const QColor kSubtleLight(225, 229, 235, kHalfOpaque);
const QColor kSubtleDark(44, 44, 44, kHalfOpaque);

}  // namespace

UxSplitterHandle::UxSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
    // Picks the colour before the first paint, as fill_color_ starts out as an invalid colour.
    OnColorTypesChanged();
    connect(StyleManager::GetInstance(), &StyleManager::SignalColorTypesChanged, this,
            &UxSplitterHandle::OnColorTypesChanged);
}

void UxSplitterHandle::SetSplitterLineStyleType(StyleManager::LineStyleType line_style_type)
{
    line_style_type_ = line_style_type;
    OnColorTypesChanged();
}

void UxSplitterHandle::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), fill_color_);
}

void UxSplitterHandle::OnColorTypesChanged()
{
    const bool dark = StyleManager::GetInstance()->GetColorTypes().second == StyleManager::NeutralColorDark;
    if (line_style_type_ == StyleManager::LineStyleNormal)
        fill_color_ = dark ? kNormalDark : kNormalLight;
    else
        fill_color_ = dark ? kSubtleDark : kSubtleLight;
    update();
}

}  // namespace orvane
