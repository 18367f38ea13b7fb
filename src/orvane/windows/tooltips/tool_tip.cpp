/*
 * Forwards each static call to the one ToolTipPrivate window, which holds the registrations, the
 * margin and the opacity, so nothing is stored here. The one-line variants first have the window
 * make a tip, then register or show it, and release it if it was not taken.
 */
#include "tool_tip.h"

#include "tool_tip_private_p.h"

using orvane::RoundShadowFrameArrowDir;
using orvane::RoundShadowFrameWithArrow;
using orvane::ToolTipPrivate;

void ToolTip::setToolTip(QWidget* owner, RoundShadowFrameWithArrow* tip, RoundShadowFrameArrowDir dir)
{
    ToolTipPrivate::instance()->SetToolTip(owner, tip, dir);
}

QWidget* ToolTip::toolTip(QWidget* owner)
{
    return ToolTipPrivate::instance()->ToolTipOf(owner);
}

void ToolTip::show(const QPoint& pos, RoundShadowFrameWithArrow* tip, QWidget* owner,
                   RoundShadowFrameArrowDir dir)
{
    // The result is dropped: while another tip is visible this call may show nothing, and the
    // caller keeps its tip either way.
    ToolTipPrivate::instance()->ShowToolTip(pos, tip, owner, dir);
}

void ToolTip::hide()
{
    ToolTipPrivate::instance()->hide();
}

int ToolTip::margin()
{
    return ToolTipPrivate::instance()->Margin();
}

void ToolTip::setMargin(int margin)
{
    ToolTipPrivate::instance()->SetMargin(margin);
}

double ToolTip::opacity()
{
    return ToolTipPrivate::instance()->windowOpacity();
}

void ToolTip::setOpacity(double opacity)
{
    ToolTipPrivate::instance()->setWindowOpacity(opacity);
}

void ToolTip::SetSingleLineToolTip(QWidget* owner, const QString& text, RoundShadowFrameArrowDir dir)
{
    ToolTipPrivate* window = ToolTipPrivate::instance();
    RoundShadowFrameWithArrow* tip = window->MakeSingleLineTip(owner, text, dir);
    window->SetToolTip(owner, tip, dir);
    // Not taken (no owner): nothing would ever delete it.
    window->ReleaseIfUnused(tip);
}

void ToolTip::ShowSingleLineToolTip(const QPoint& pos, QWidget* owner, const QString& text,
                                    RoundShadowFrameArrowDir dir)
{
    ToolTipPrivate* window = ToolTipPrivate::instance();
    RoundShadowFrameWithArrow* tip = window->MakeSingleLineTip(owner, text, dir);
    // Refused, for instance while another owner's tip shows, the new tip is neither registered nor
    // on show and would linger unused.
    if (!window->ShowToolTip(pos, tip, owner, dir)) window->ReleaseIfUnused(tip);
}
