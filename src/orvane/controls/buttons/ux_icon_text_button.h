#pragma once

#include <orvane/controls/buttons/ux_button.h>
#include <orvane/orvane_export.h>

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

class QHBoxLayout;

namespace orvane {

class UxLabel;

// A UxButton whose content is an icon UxLabel and a text UxLabel side by side, and the
// base of the themed button presets.
//
// Style sheets select the labels by their object names, "icon_label_" and "text_label_"
// unless changed, and the button's look by "uType" ("normal" from construction on, or
// "warning") besides the states of UxButton. The icon label starts hidden; the text
// label is shown.
//
// Sizing. By default the layout fixes the button to the size its content asks for.
// With SetLayoutSizeConstraintFixedSize(false) the width is free and the height is
// fixed to the text label's height plus the top and bottom margins, worked out again
// by every call that changes one of them (while the text label is shown). Nothing
// fixes a height type until SetHeightType is called.
//
// Font size. After SetFontSizeTypeChangeAware(true) the labels and the spacing follow
// the style manager's font-size type, queued; spacing and icon size are given unscaled.
//
// Text: SetText puts the text in the text label and leaves text() of the QPushButton
// empty, so read it back with GetText().
class ORVANE_EXPORT UxIconTextButton : public UxButton {
    Q_OBJECT
public:
    // Any non-zero value acts as HeightLarge.
    enum HeightType {
        HeightSmall = 0,  // 12 x 12 icon, margins (8, 4, 8, 4), spacing 4, 12 px text
        HeightLarge = 1,  // 16 x 16 icon, margins (12, 4, 12, 4), spacing 4, 14 px text
    };
    Q_ENUM(HeightType)

    // Any non-zero value acts as ButtonTypeWarning.
    enum ButtonType {
        ButtonTypeNormal = 0,   // "uType" = "normal"
        ButtonTypeWarning = 1,  // "uType" = "warning"
    };
    Q_ENUM(ButtonType)

    explicit UxIconTextButton(QWidget* parent = nullptr);

    void SetText(const QString& text) override;
    QString GetText() const;
    UxLabel* GetIconLabel() const;
    UxLabel* GetTextLabel() const;

    void SetHeightType(HeightType height_type);
    // Through UxLabel::SetFont: only a font with a pixel size changes the text.
    void SetFont(const QFont& font);
    void SetFontSizeTypeChangeAware(bool aware);
    // Unscaled; scaled by the font-size type while font-size aware.
    void SetSpacing(int spacing);
    void SetMargins(const QMargins& margins);
    void SetLayoutSizeConstraintFixedSize(bool fixed);
    void SetButtonType(ButtonType button_type);
    // The icon label's opacity while the button is enabled and while it is disabled.
    void SetIconOpacity(double enabled, double disabled);
    void SetIconVisible(bool visible);
    // Also empties the QPushButton text.
    void SetTextVisible(bool visible);
    // The labels' object names, for style sheets; the button is re-polished.
    void SetIconObjectName(const QString& name);
    void SetTextObjectName(const QString& name);
    void SetTextAlignment(Qt::Alignment alignment);
    // Right to left puts the icon after the text.
    void SetLayoutDirection(Qt::LayoutDirection direction);

    // Forwarded to the icon label.
    void SetIconPath(const QString& path);
    void SetIconSize(const QSize& size);
    void SetIconRound(bool round);
    void SetIconBorderWidth(int width);
    void SetIconBorderColor(const QColor& color);
    void SetIconBackgroundColor(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnFontSizeTypeChanged();

private:
    void AdjustHeight();

    UxLabel* icon_label_ = nullptr;
    UxLabel* text_label_ = nullptr;
    QHBoxLayout* layout_ = nullptr;
    bool font_size_aware_ = false;
    bool fixed_size_constraint_ = true;
    int spacing_ = 0;
    double enabled_icon_opacity_ = 1.0;
    double disabled_icon_opacity_ = 1.0;
};

}  // namespace orvane
