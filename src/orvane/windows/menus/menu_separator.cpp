#include "menu_separator.h"

#include <QHBoxLayout>

namespace orvane {
namespace {

constexpr int kLineHeight = 1;

}  // namespace

MenuSeparator::MenuSeparator(QWidget* parent) : QFrame(parent)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("MenuSeparator"));
    ui_.horizontal_layout = new QHBoxLayout(this);
    ui_.horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_.horizontal_layout->setSpacing(0);
    ui_.horizontal_layout->setContentsMargins(QMargins());
    ui_.line = new QFrame(this);
    ui_.line->setObjectName(QStringLiteral("line_"));
    ui_.line->setFrameShape(QFrame::HLine);
    ui_.line->setFrameShadow(QFrame::Plain);
    ui_.line->setLineWidth(0);
    ui_.line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui_.horizontal_layout->addWidget(ui_.line);
    setFixedHeight(kLineHeight);
}

}  // namespace orvane
