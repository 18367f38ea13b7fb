#pragma once

#include <orvane/orvane_export.h>

#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QString>

class QHBoxLayout;

namespace orvane {

class UxIconTextButton;

// A split button: a text half on the left and a square arrow half on the right, with a
// one-pixel translucent white line between them. The halves are UxIconTextButtons that
// a subclass supplies (see UxMainDropDownButton): it passes them to CreateLeftButton and
// CreateRightButton and then calls Combine, which lays them out. Clicks go to the halves,
// not to this button; reach them by their object names, "left_button_" and
// "right_button_".
//
// The arrow half is always as wide as it is high, following the left half's height,
// and shows ":/components_images/arrow_line_down.svg" at 16 x 16 (12 x 12 for
// HeightSmall), scaled by the style manager's current font-size type whether or not
// the button is font-size aware; font-size awareness makes the text half and the arrow
// follow later changes.
//
// The setters may be called before the halves exist, or after one of them was deleted:
// what they would do to a missing half is skipped, and an arrow size not chosen yet by
// Combine or SetHeightType leaves the arrow half's icon alone.
class ORVANE_EXPORT UxDropDownButton : public QPushButton {
    Q_OBJECT
public:
    // Any non-zero value acts as HeightLarge.
    enum HeightType {
        HeightSmall = 0,
        HeightLarge = 1,
    };
    Q_ENUM(HeightType)

    explicit UxDropDownButton(QWidget* parent = nullptr);

    void SetHeightType(HeightType height_type);
    // Puts the text in the left half; text() of this button stays empty.
    void SetText(const QString& text);
    void SetFontSizeTypeChangeAware(bool aware);

protected:
    // The left half: named "left_button_" and watched for its resizes.
    virtual void CreateLeftButton(UxIconTextButton* button);
    // The right half: named "right_button_", free height, the arrow icon, no margins and
    // no text.
    virtual void CreateRightButton(UxIconTextButton* button);
    // Lays out the left half, the line and the right half, and gives the left half the
    // large height type. Call it once, after both halves are created.
    void Combine();

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnFontSizeTypeChanged();

private:
    void ApplyArrowSize();

    QPointer<UxIconTextButton> left_button_;
    QPointer<UxIconTextButton> right_button_;
    QHBoxLayout* layout_ = nullptr;
    bool font_size_aware_ = false;
    QSize arrow_size_;
};

}  // namespace orvane
