#pragma once

#include <orvane/orvane_export.h>

#include <QPushButton>
#include <QString>

namespace orvane {

// The push button of the themed components, and the base of the other themed buttons.
//
// It publishes its state to style sheets through dynamic properties holding strings,
// each write followed by a re-polish of the button and its descendants, on every event
// whether the value changed or not:
// - "uHover": "true" on enter, "false" on leave; never "true" while the button is
//   disabled (Qt still sends it enters), and rewritten on every enabled change, so one
//   enabled again under the pointer shows its hover;
// - "uPressed": "true" on a press, "false" on a release, and "false" when the button is
//   disabled (its release then never comes);
// - "uChecked": "true" or "false", on every toggle;
// - "uEnabled": "true" or "false", on every change of the enabled state;
// - "uNeutralColorType": "dark" or "light", on every change of the style manager's
//   colour types. None of these is set before its first event: a button built after
//   the host chose the dark scale has no "uNeutralColorType" until the next switch.
// While hovered it shows a pointing-hand cursor; leaving unsets the cursor, so a cursor
// set by the caller does not survive a hover.
//
// Tooltip: with a tooltip text set, resting the pointer on the button for the delay
// (300 ms unless changed) shows the text in the shared UxArrowTip, centred above the
// button and 10 pixels away; where the screen has no room above (a toolbar at the top of
// the screen), the tip opens below the button, and one that would stick out sideways is
// moved onto the screen. Leaving or pressing the button hides that shared tip,
// whoever it shows for; a button without tooltip text never touches it. The QWidget
// tooltip is not used.
//
// A slot of any of its signals but toggled may delete the button, and so may anything
// that runs while the tooltip delay is pending. A slot of toggled must use deleteLater(),
// since QAbstractButton still reaches the button after emitting toggled.
class ORVANE_EXPORT UxButton : public QPushButton {
    Q_OBJECT
public:
    explicit UxButton(QWidget* parent = nullptr);

    // Sets the QPushButton text; the subclasses with labels put it in their label.
    virtual void SetText(const QString& text);
    // An empty text means no tooltip.
    void SetTooltipText(const QString& text);
    // Milliseconds from entering the button to showing the tooltip; taken at the next
    // enter.
    void SetShowTooltipDelay(unsigned int ms);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnToggled();
    void OnColorTypesChanged();

private:
    void StartTooltipDelay();
    void ShowTooltip(quint64 serial);
    void CancelTooltip();

    bool tooltip_pending_ = false;
    QString tooltip_text_;
    unsigned int tooltip_delay_ = 300;
    // Counts enters, leaves and presses, so that a delay started before the last of
    // them shows nothing when it runs out.
    quint64 tooltip_serial_ = 0;
};

}  // namespace orvane
