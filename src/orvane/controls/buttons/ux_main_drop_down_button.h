#pragma once

#include <orvane/controls/buttons/ux_drop_down_button.h>
#include <orvane/orvane_export.h>

namespace orvane {

// The drop-down button made of two UxMainButtons, laid out at once.
class ORVANE_EXPORT UxMainDropDownButton : public UxDropDownButton {
    Q_OBJECT
public:
    explicit UxMainDropDownButton(QWidget* parent = nullptr);
};

}  // namespace orvane
