#pragma once

#include <orvane/windows/frames/round_shadow_frame_with_arrow.h>

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QWidget>

class QEvent;
class QHideEvent;
class QPaintEvent;
class QVBoxLayout;

namespace orvane {

// The one tooltip window behind ToolTip, and its registry of owners. It is a child of
// the desktop widget, so it ends with the application object; a later call then makes
// a new one. It watches the events of the whole application: the tooltip requests of
// registered owners (which it consumes) and the pointer's moves and wheel turns.
class ToolTipPrivate : public QWidget {
    Q_OBJECT
public:
    static ToolTipPrivate* instance();
    ~ToolTipPrivate() override;

    void SetToolTip(QWidget* owner, RoundShadowFrameWithArrow* tip, RoundShadowFrameArrowDir dir);
    QWidget* ToolTipOf(QWidget* owner) const;
    // False when the window was already showing another tip, or this tip for another
    // owner, and so left `tip` alone. The tip already showing for `owner` is placed anew;
    // so is a one-line tip of `owner`'s in place of the one-line tip showing for it.
    bool ShowToolTip(const QPoint& pos, RoundShadowFrameWithArrow* tip, QWidget* owner,
                     RoundShadowFrameArrowDir dir);

    int Margin() const;
    void SetMargin(int margin);

    // A one-line tip of `text` made for `owner`. It is the window's to delete: once it is
    // replaced, or when its owner is destroyed.
    RoundShadowFrameWithArrow* MakeSingleLineTip(QWidget* owner, const QString& text,
                                                 RoundShadowFrameArrowDir dir);
    // Deletes `tip` when it is one of the window's own that nothing holds any more.
    void ReleaseIfUnused(RoundShadowFrameWithArrow* tip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window paints nothing of its own and ignores the pointer entering it.
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    using Entry = QPair<QPointer<RoundShadowFrameWithArrow>, RoundShadowFrameArrowDir>;

    explicit ToolTipPrivate(QWidget* parent);

    // Where the window goes, and the nub that then faces the owner.
    struct Placement {
        QPoint pos;
        RoundShadowFrameArrowDir nub;
    };

    void Place(const QPoint& pos, RoundShadowFrameWithArrow* tip);
    Placement CalculatePos(const QPoint& screen_point, RoundShadowFrameWithArrow* tip) const;
    QPoint StartPoint(const RoundShadowFrameWithArrow* tip, RoundShadowFrameArrowDir dir) const;
    QMargins AroundBody(RoundShadowFrameWithArrow* tip) const;
    void FitOneLineTip(RoundShadowFrameWithArrow* tip, const QPoint& screen_point);
    void RestoreFlippedNub();
    RoundShadowFrameWithArrow* ShownTip() const;
    bool IsRegistered(const RoundShadowFrameWithArrow* tip) const;
    void WatchOwner(QWidget* owner);
    void Discard(RoundShadowFrameWithArrow* tip);
    void OnOwnerDestroyed(QObject* owner);
    void OnOwnTipDestroyed(QObject* tip);
    void HidePointerLeft(const QPoint& global_pos);

    // Keyed by the owner's address, which is never followed: an entry ends on the
    // owner's destroyed(), when a guarded key would already read as null.
    QHash<const QObject*, Entry> tips_;
    QVBoxLayout* box_layout_ = nullptr;
    QPointer<QWidget> current_owner_;
    // The owner of the tip on show, compared only: it may be gone.
    const QObject* shown_for_ = nullptr;
    RoundShadowFrameArrowDir current_dir_ = ArrowDirDownCenter;
    // The tip whose nub was flipped to face its owner from across it, and the direction
    // it was shown with.
    QPointer<RoundShadowFrameWithArrow> flipped_nub_tip_;
    RoundShadowFrameArrowDir nub_before_flip_ = ArrowDirDownCenter;
    // A one-line tip: the address of the owner it was made for, and the width of its
    // text browser with the text on one line.
    struct OwnTip {
        const QObject* owner = nullptr;
        int one_line_width = 0;
    };
    QHash<const QObject*, OwnTip> own_tips_;
};

}  // namespace orvane
