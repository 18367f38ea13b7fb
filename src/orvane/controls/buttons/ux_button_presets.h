#pragma once

#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/orvane_export.h>

namespace orvane {

// Ready-made UxIconTextButtons. Each only sets up its content in the constructor, and
// style sheets select it by its class name (for example "orvane--UxMainButton").

// Checkable; a 16 x 16 icon beside a 14 px text, 6 pixels apart. Unlike a radio button
// of Qt it is not exclusive on its own: put it in a QButtonGroup for that.
class ORVANE_EXPORT UxRadioButton : public UxIconTextButton {
    Q_OBJECT
public:
    explicit UxRadioButton(QWidget* parent = nullptr);
};

// The icon alone, without margins; the text label is hidden.
class ORVANE_EXPORT UxIconButton : public UxIconTextButton {
    Q_OBJECT
public:
    explicit UxIconButton(QWidget* parent = nullptr);
};

// Checkable; a 28 x 16 icon (the switch picture, from the style sheet by "uChecked")
// beside a 13 px text, 8 pixels apart. The text keeps 13 px whatever the font-size type
// until SetFontSizeTypeChangeAware(true).
class ORVANE_EXPORT UxSwitchButton : public UxIconTextButton {
    Q_OBJECT
public:
    explicit UxSwitchButton(QWidget* parent);
};

// These differ from UxIconTextButton only by their class names.
class ORVANE_EXPORT UxLightButton : public UxIconTextButton {
    Q_OBJECT
public:
    explicit UxLightButton(QWidget* parent = nullptr);
};

class ORVANE_EXPORT UxLinkButton : public UxIconTextButton {
    Q_OBJECT
public:
    explicit UxLinkButton(QWidget* parent = nullptr);
};

class ORVANE_EXPORT UxMainButton : public UxIconTextButton {
    Q_OBJECT
public:
    explicit UxMainButton(QWidget* parent = nullptr);
};

class ORVANE_EXPORT UxTextButton : public UxIconTextButton {
    Q_OBJECT
public:
    explicit UxTextButton(QWidget* parent = nullptr);
};

}  // namespace orvane
