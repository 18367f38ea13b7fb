#pragma once

#include <orvane/orvane_export.h>

#include <QWidget>

namespace orvane {

// A plain widget that reports every resize, for content whose owner lays out around
// it.
class ORVANE_EXPORT ScrollBaseWidget : public QWidget {
    Q_OBJECT
public:
    explicit ScrollBaseWidget(QWidget* parent = nullptr);

signals:
    // Emitted after every resize, once the widget has its new size.
    void sgnContentResize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace orvane
