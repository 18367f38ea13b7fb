/*
 * Lays a single line frame into a thin fixed-height widget and has the style manager colour it,
 * once during construction and again after each change of the colour types.
 */
#include "ux_menu_separator.h"

#include <orvane/look/style_manager.h>

#include <QHBoxLayout>

namespace orvane {
namespace {

constexpr QSize kFormSize(400, 49);
constexpr QMargins kLineInsets(6, 0, 6, 0);
constexpr int kSeparatorHeight = 6;

}  // namespace

UxMenuSeparator::UxMenuSeparator(QWidget* parent) : QFrame(parent)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("UxMenuSeparator"));
    resize(kFormSize);
    ui_.horizontal_layout = new QHBoxLayout(this);
    ui_.horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_.horizontal_layout->setSpacing(0);
    ui_.horizontal_layout->setContentsMargins(kLineInsets);
    // Must exist before OnColorTypesChanged() runs, which hands it to the style manager.
    ui_.line = new QFrame(this);
    ui_.line->setObjectName(QStringLiteral("line_"));
    ui_.line->setFrameShape(QFrame::HLine);
    ui_.line->setFrameShadow(QFrame::Plain);
    ui_.line->setLineWidth(0);
    ui_.line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui_.horizontal_layout->addWidget(ui_.line);

    // Overrides the height of the earlier resize(): the widget goes from 400 x 49 to 400 x 6, and
    // a layout cannot stretch it. At that width the insets leave 400 - 6 - 6 = 388 pixels for the
    // line.
    setFixedHeight(kSeparatorHeight);
    OnColorTypesChanged();
    // Queued, so the line is restyled from the event loop and not inside the style manager's emit.
    connect(StyleManager::GetInstance(), &StyleManager::SignalColorTypesChanged, this,
            &UxMenuSeparator::OnColorTypesChanged, Qt::QueuedConnection);
}

void UxMenuSeparator::SetId(int id)
{
    id_ = id;
}

int UxMenuSeparator::GetId() const
{
    return id_;
}

void UxMenuSeparator::OnColorTypesChanged()
{
    StyleManager::GetInstance()->AdjustLineStylesheet(ui_.line, StyleManager::LineStyleSubtle);
}

}  // namespace orvane
