#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame_with_arrow.h>

#include <QString>

class QPoint;
class QWidget;

// Tooltips in a RoundShadowFrameWithArrow for chosen widgets, in place of Qt's plain
// ones. Register a tip and a nub direction per owner widget: when Qt asks the owner for
// its tooltip, the tip is shown in one shared tooltip window beside the owner and Qt's
// own tooltip does not appear. The window hides again when the pointer moves or scrolls
// over neither the owner nor the tip, and when the owner is destroyed. While it is
// visible no other tip is shown; the owner of the tip on show asking for that tip again
// has it placed anew, so a tip whose text changed, or whose owner moved, stays beside
// its owner.
//
// Placement, from the nub direction (the nub points at the owner): down places put the
// tip above the owner, up places below it, left places to its right and right places to
// its left; a centre place centres the tip on the owner, a near place puts the nub
// across from the owner's centre. The tip's body stays on the owner's screen: where the
// side has no room it opens across the owner (below instead of above, left instead of
// right), where a near place has none it takes the other near place, the nub flipped
// to face the owner (and given back its direction once the tip hides), and where
// neither has room it is moved inside the screen's available area. Without an owner
// the tip goes to the top-left corner of the screen holding `pos`.
//
// The tooltip window is a tooltip-type window: showing it takes neither activation nor
// focus from any window. It paints nothing of its own; only the tip shows.
//
// Ownership: a registered tip is the caller's. It stays a child of whatever it is a
// child of until it is first shown, then it becomes a child of the tooltip window. A
// registration ends with its owner. The one-line tips are the library's: each is
// deleted once it is replaced or its owner is destroyed.
//
// Warnings on Qt's message channel: "ToolTip::setToolTip: Unknown parent" and
// "ToolTip::toolTip: Unknown parent" for an owner without registration. Each showing
// also writes the owner's rectangle and the tip's size to the debug channel.
//
// Every member runs on the GUI thread, and needs the QApplication object; the tooltip
// window is made by the first call and ends with the application object.
class ORVANE_EXPORT ToolTip {
public:
    ToolTip() = delete;

    // Registers `tip` for `owner`, replacing an earlier registration, and hides the tip.
    // A null tip removes the registration. A null owner is not registered.
    static void setToolTip(QWidget* owner, orvane::RoundShadowFrameWithArrow* tip,
                           orvane::RoundShadowFrameArrowDir dir);
    // The tip registered for `owner`, null once that tip is destroyed.
    static QWidget* toolTip(QWidget* owner);

    // Shows `tip` for `owner` now, without registering it. `pos` picks the screen.
    static void show(const QPoint& pos, orvane::RoundShadowFrameWithArrow* tip, QWidget* owner,
                     orvane::RoundShadowFrameArrowDir dir);
    static void hide();

    // The margin of the tooltip window around the tip, 0 at start.
    static int margin();
    static void setMargin(int margin);
    // The window opacity of the tooltip window; at start the style's tooltip opacity.
    static double opacity();
    static void setOpacity(double opacity);

    // Makes a one-line tip of `text`, centred, as wide as the text, and registers it for
    // `owner`.
    static void SetSingleLineToolTip(QWidget* owner, const QString& text,
                                     orvane::RoundShadowFrameArrowDir dir);
    // Makes a one-line tip of `text` and shows it for `owner` now, without registering
    // it. While a one-line tip shows for `owner`, the new one takes its place there, so
    // a text that changed shows at once.
    static void ShowSingleLineToolTip(const QPoint& pos, QWidget* owner, const QString& text,
                                      orvane::RoundShadowFrameArrowDir dir);
};
