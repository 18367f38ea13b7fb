#include "layout_functions.h"

#include <QBoxLayout>
#include <QColor>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPalette>
#include <QWidget>

namespace orvane {
namespace {

// The layout's first item, taken out of it; null once it is empty. Asking only while
// items are left keeps form layouts from warning about a bad index.
QLayoutItem* TakeFirst(QLayout* layout)
{
    return layout->count() > 0 ? layout->takeAt(0) : nullptr;
}

// Deletes every item of the layout. The widgets they arranged are left as they are.
void DeleteItems(QLayout* layout)
{
    while (QLayoutItem* item = TakeFirst(layout)) delete item;
}

// Takes the layout off its widget and deletes it on a later event-loop turn. A widget
// gives up its layout only to another widget, so a short-lived holder takes it; the
// layout is emptied first, as the holder would otherwise adopt the widgets it arranged.
void DiscardLater(QLayout* layout)
{
    DeleteItems(layout);
    auto* holder = new QWidget;
    holder->setLayout(layout);
    holder->deleteLater();
}

QBoxLayout* NewBoxLayout(bool vertical)
{
    if (vertical) return new QVBoxLayout;
    return new QHBoxLayout;
}

}  // namespace

void ClearLayout(QLayout* layout, bool delete_widgets)
{
    if (!layout) return;
    while (QLayoutItem* item = TakeFirst(layout)) {
        QWidget* widget = item->widget();
        delete item;
        if (!widget) continue;
        if (delete_widgets) {
            delete widget;
        } else {
            widget->setParent(nullptr);
            widget->hide();
        }
    }
}

QLayout* quGetOrCreateBoxLayout(QWidget* widget, bool vertical, int margin, int spacing)
{
    QLayout* layout = widget ? widget->layout() : nullptr;
    if (layout && !layout->inherits(vertical ? "QVBoxLayout" : "QHBoxLayout")) {
        DiscardLater(layout);
        layout = nullptr;
    }
    if (!layout) {
        layout = NewBoxLayout(vertical);
        if (widget) widget->setLayout(layout);
    }
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

void quInsertToLayout(QLayout* layout, int index, QWidget* widget, int stretch, Qt::Alignment alignment,
                      int row)
{
    if (!layout) return;
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        box->insertWidget(index, widget, stretch, alignment);
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->addWidget(widget, row, index, alignment);
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        form->insertRow(index, widget);
    } else {
        layout->addWidget(widget);
    }
}

void quSetBackgroundColor(QWidget* widget, const QColor& color)
{
    if (!widget) return;
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, widget->backgroundRole(), QBrush(color, Qt::SolidPattern));
    widget->setPalette(palette);
}

}  // namespace orvane
