#include "tool_tip_private_p.h"

#include <orvane/controls/text/text_browser.h>
#include <orvane/qml/centring_p.h>
#include <orvane/utils/screen_placement_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/text_width_on_screen_p.h>

#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace orvane {
namespace {

// A tooltip-type window: the window manager neither decorates nor activates it, so
// showing it takes activation and focus from no window.
constexpr Qt::WindowFlags kWindowFlags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
constexpr double kFullOpacityHint = 255.0;
// Where RoundShadowFrameWithArrow draws a nub in a "near" place: this far from the
// container's corner, and this long.
constexpr int kNubCornerGap = 12;
constexpr int kNubLength = 16;
// Spare pixels beside a one-line text, so that it is not wrapped at its own width.
constexpr int kSingleLineAllowance = 2;
constexpr int kSingleLineHeight = 32;

ToolTipPrivate* g_instance = nullptr;

// The nub across the owner on the horizontal axis: a tip right of the owner goes to its
// left, one above or below it extending right of the owner's centre extends left of it.
RoundShadowFrameArrowDir MirroredX(RoundShadowFrameArrowDir dir)
{
    switch (dir) {
        case ArrowDirLeftCenter:
            return ArrowDirRightCenter;
        case ArrowDirLeftTop:
            return ArrowDirRightTop;
        case ArrowDirLeftBottom:
            return ArrowDirRightBottom;
        case ArrowDirRightCenter:
            return ArrowDirLeftCenter;
        case ArrowDirRightTop:
            return ArrowDirLeftTop;
        case ArrowDirRightBottom:
            return ArrowDirLeftBottom;
        case ArrowDirUpLeft:
            return ArrowDirUpRight;
        case ArrowDirUpRight:
            return ArrowDirUpLeft;
        case ArrowDirDownLeft:
            return ArrowDirDownRight;
        case ArrowDirDownRight:
            return ArrowDirDownLeft;
        case ArrowDirUpCenter:
        case ArrowDirDownCenter:
            break;
    }
    return dir;
}

// The nub across the owner on the vertical axis: a tip below the owner goes above it,
// one beside it extending below the owner's centre extends above it.
RoundShadowFrameArrowDir MirroredY(RoundShadowFrameArrowDir dir)
{
    switch (dir) {
        case ArrowDirUpCenter:
            return ArrowDirDownCenter;
        case ArrowDirUpLeft:
            return ArrowDirDownLeft;
        case ArrowDirUpRight:
            return ArrowDirDownRight;
        case ArrowDirDownCenter:
            return ArrowDirUpCenter;
        case ArrowDirDownLeft:
            return ArrowDirUpLeft;
        case ArrowDirDownRight:
            return ArrowDirUpRight;
        case ArrowDirLeftTop:
            return ArrowDirLeftBottom;
        case ArrowDirLeftBottom:
            return ArrowDirLeftTop;
        case ArrowDirRightTop:
            return ArrowDirRightBottom;
        case ArrowDirRightBottom:
            return ArrowDirRightTop;
        case ArrowDirLeftCenter:
        case ArrowDirRightCenter:
            break;
    }
    return dir;
}

}  // namespace

ToolTipPrivate* ToolTipPrivate::instance()
{
    if (!g_instance) g_instance = new ToolTipPrivate(QApplication::desktop());
    return g_instance;
}

ToolTipPrivate::ToolTipPrivate(QWidget* parent) : QWidget(parent, kWindowFlags)
{
    setWindowFlags(kWindowFlags);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    box_layout_ = new QVBoxLayout(this);
    setPalette(QToolTip::palette());
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / kFullOpacityHint);
    box_layout_->setContentsMargins(0, 0, 0, 0);
    // The window is exactly the tip and its margin, so that the tip stands where the
    // placement puts the window.
    box_layout_->setSizeConstraint(QLayout::SetFixedSize);
    qApp->installEventFilter(this);
    setObjectName(QStringLiteral("ToolTipPrivate"));
}

ToolTipPrivate::~ToolTipPrivate()
{
    if (qApp) qApp->removeEventFilter(this);
    if (g_instance == this) g_instance = nullptr;
}

void ToolTipPrivate::SetToolTip(QWidget* owner, RoundShadowFrameWithArrow* tip, RoundShadowFrameArrowDir dir)
{
    if (!tip) {
        const auto entry = tips_.find(owner);
        if (entry == tips_.end()) {
            qWarning("ToolTip::setToolTip: Unknown parent");
            return;
        }
        RoundShadowFrameWithArrow* removed = entry->first;
        tips_.erase(entry);
        ReleaseIfUnused(removed);
        return;
    }
    if (!owner) return;
    tip->hide();
    Entry& entry = tips_[owner];
    RoundShadowFrameWithArrow* replaced = entry.first;
    entry = Entry(tip, dir);
    WatchOwner(owner);
    if (replaced != tip) ReleaseIfUnused(replaced);
}

QWidget* ToolTipPrivate::ToolTipOf(QWidget* owner) const
{
    const auto entry = tips_.constFind(owner);
    if (entry == tips_.cend()) {
        qWarning("ToolTip::toolTip: Unknown parent");
        return nullptr;
    }
    return entry->first;
}

bool ToolTipPrivate::ShowToolTip(const QPoint& pos, RoundShadowFrameWithArrow* tip, QWidget* owner,
                                 RoundShadowFrameArrowDir dir)
{
    if (!tip) return false;
    if (isVisible()) {
        // The tip already showing, asked for again by its owner: its text may have
        // changed or the owner moved, so it is placed anew. Any other tip waits, except
        // a new one-line tip for the owner of the one-line tip on show, which is that
        // owner's text changed: it takes the old one's place.
        RoundShadowFrameWithArrow* shown = ShownTip();
        if (!owner || owner != current_owner_) return false;
        if (tip != shown) {
            if (!shown || !own_tips_.contains(tip) || own_tips_.value(shown).owner != owner) return false;
            box_layout_->removeWidget(shown);
            shown->hide();
            box_layout_->addWidget(tip);
            tip->show();
            ReleaseIfUnused(shown);
        }
        current_dir_ = dir;
        SettleLayouts(this);
        Place(pos, tip);
        return true;
    }

    RoundShadowFrameWithArrow* previous = ShownTip();
    if (previous && previous != tip) {
        box_layout_->removeWidget(previous);
        previous->hide();
        ReleaseIfUnused(previous);
    }
    box_layout_->addWidget(tip);
    tip->show();
    current_owner_ = owner;
    shown_for_ = owner;
    current_dir_ = dir;
    if (owner) WatchOwner(owner);

    Place(pos, tip);
    show();
    // Now with the size the window really has.
    Place(pos, tip);
    return true;
}

void ToolTipPrivate::Place(const QPoint& pos, RoundShadowFrameWithArrow* tip)
{
    // The owner's screen, or without an owner the one holding `pos`, else the window's.
    QPoint screen_point = current_owner_ ? current_owner_->mapToGlobal(current_owner_->rect().center()) : pos;
    if (!QGuiApplication::screenAt(screen_point)) screen_point = screen()->geometry().center();
    FitOneLineTip(tip, screen_point);
    const Placement placed = CalculatePos(screen_point, tip);
    move(placed.pos);
    if (placed.nub != current_dir_) {
        if (!flipped_nub_tip_) nub_before_flip_ = current_dir_;
        flipped_nub_tip_ = tip;
        tip->SetArrowDir(placed.nub);
    } else if (flipped_nub_tip_ == tip) {
        RestoreFlippedNub();
    }
    tip->update();
}

// The nub a tip was given, back once it no longer stands across its owner.
void ToolTipPrivate::RestoreFlippedNub()
{
    if (flipped_nub_tip_) flipped_nub_tip_->SetArrowDir(nub_before_flip_);
    flipped_nub_tip_ = nullptr;
}

void ToolTipPrivate::hideEvent(QHideEvent* event)
{
    RestoreFlippedNub();
    QWidget::hideEvent(event);
}

int ToolTipPrivate::Margin() const
{
    return box_layout_->contentsMargins().left();
}

void ToolTipPrivate::SetMargin(int margin)
{
    box_layout_->setContentsMargins(margin, margin, margin, margin);
}

RoundShadowFrameWithArrow* ToolTipPrivate::MakeSingleLineTip(QWidget* owner, const QString& text,
                                                             RoundShadowFrameArrowDir dir)
{
    auto* tip = new RoundShadowFrameWithArrow(owner);
    tip->SetArrowDir(dir);
    TextBrowser* browser = tip->GetTextBrowser();
    QTextDocument* document = browser->document();
    document->setDocumentMargin(0);
    const int one_line_width = browser->fontMetrics().horizontalAdvance(text) + kSingleLineAllowance;
    browser->setFixedWidth(one_line_width);
    browser->SetAutoAdjustHeight(true);
    QTextOption option = document->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    document->setDefaultTextOption(option);
    document->setDocumentMargin(0);
    browser->setFixedHeight(kSingleLineHeight);
    browser->setAlignment(Qt::AlignHCenter);
    browser->SetText(text);

    own_tips_.insert(tip, OwnTip{owner, one_line_width});
    connect(tip, &QObject::destroyed, this, &ToolTipPrivate::OnOwnTipDestroyed);
    if (owner) WatchOwner(owner);
    return tip;
}

void ToolTipPrivate::ReleaseIfUnused(RoundShadowFrameWithArrow* tip)
{
    if (!tip || !own_tips_.contains(tip) || IsRegistered(tip) || tip == ShownTip()) return;
    Discard(tip);
}

bool ToolTipPrivate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::ToolTip: {
            const auto found = tips_.constFind(watched);
            if (found == tips_.cend() || !found->first || !watched->isWidgetType()) return false;
            const Entry entry = *found;
            const auto* help = static_cast<QHelpEvent*>(event);
            ShowToolTip(help->globalPos(), entry.first, static_cast<QWidget*>(watched), entry.second);
            return true;
        }
        case QEvent::MouseMove:
            if (current_owner_) HidePointerLeft(static_cast<QMouseEvent*>(event)->globalPos());
            return false;
        case QEvent::Wheel:
            if (current_owner_) HidePointerLeft(static_cast<QWheelEvent*>(event)->globalPosition().toPoint());
            return false;
        default:
            return false;
    }
}

void ToolTipPrivate::enterEvent(QEvent*) {}

void ToolTipPrivate::paintEvent(QPaintEvent*) {}

ToolTipPrivate::Placement ToolTipPrivate::CalculatePos(const QPoint& screen_point,
                                                       RoundShadowFrameWithArrow* tip) const
{
    qDebug() << "base_rect " << (current_owner_ ? current_owner_->rect() : QRect());
    qDebug() << "tooltip_size " << tip->size();

    // Where the nub's side has no room, the tip opens across the owner, and where a near
    // place has none, it takes the other near place: the nub flips with it.
    const RoundShadowFrameArrowDir across_x = MirroredX(current_dir_);
    const RoundShadowFrameArrowDir across_y = MirroredY(current_dir_);
    const QPoint start = StartPoint(tip, current_dir_);
    const QPoint flipped(StartPoint(tip, across_x).x(), StartPoint(tip, across_y).y());
    // Only the tip's body must be on the screen, not the window's margin and the shadow
    // ring around it, so that the nub still touches the owner at the screen's edge.
    const ScreenPlacement placed = PlaceOnScreen(screen_point, start, flipped, sizeHint(), AroundBody(tip));
    RoundShadowFrameArrowDir nub = current_dir_;
    if (placed.flipped_x) nub = MirroredX(nub);
    if (placed.flipped_y) nub = MirroredY(nub);
    return {placed.pos, nub};
}

// Beside the owner, on the side the nub points to: above it for a nub at the bottom,
// below it for one at the top, to its right for one on the left and to its left for one
// on the right. Along that side a centre nub centres the tip on the owner, a near one
// faces the owner's centre.
QPoint ToolTipPrivate::StartPoint(const RoundShadowFrameWithArrow* tip, RoundShadowFrameArrowDir dir) const
{
    if (!current_owner_) return QPoint(0, 0);
    const QPoint g = current_owner_->mapToGlobal(QPoint(0, 0));
    const QSize o = current_owner_->size();
    const QSize t = tip->size();
    // From the tip's left or top edge to the centre of a nub in a near place.
    const int nub_centre = tip->GetShadowWidth() + kNubCornerGap + kNubLength / 2;
    const int owner_centre_x = g.x() + o.width() / 2;
    const int owner_centre_y = g.y() + o.height() / 2;

    const int centred_x = CentredStart(g.x(), o.width(), t.width());
    const int near_left_x = owner_centre_x - nub_centre;
    const int near_right_x = owner_centre_x - (t.width() - nub_centre);
    const int centred_y = CentredStart(g.y(), o.height(), t.height());
    const int near_top_y = owner_centre_y - nub_centre;
    const int near_bottom_y = owner_centre_y - (t.height() - nub_centre);
    const int above = g.y() - t.height();
    const int below = g.y() + o.height();
    const int left_of = g.x() - t.width();
    const int right_of = g.x() + o.width();

    switch (dir) {
        case ArrowDirLeftCenter:
            return {right_of, centred_y};
        case ArrowDirLeftTop:
            return {right_of, near_top_y};
        case ArrowDirLeftBottom:
            return {right_of, near_bottom_y};
        case ArrowDirRightCenter:
            return {left_of, centred_y};
        case ArrowDirRightTop:
            return {left_of, near_top_y};
        case ArrowDirRightBottom:
            return {left_of, near_bottom_y};
        case ArrowDirUpCenter:
            return {centred_x, below};
        case ArrowDirUpLeft:
            return {near_left_x, below};
        case ArrowDirUpRight:
            return {near_right_x, below};
        case ArrowDirDownCenter:
            return {centred_x, above};
        case ArrowDirDownLeft:
            return {near_left_x, above};
        case ArrowDirDownRight:
            return {near_right_x, above};
    }
    return QPoint(0, 0);
}

// The window's margin and the tip's shadow ring: what lies around the tip's body.
QMargins ToolTipPrivate::AroundBody(RoundShadowFrameWithArrow* tip) const
{
    return box_layout_->contentsMargins() + tip->GetShadowWidths();
}

// One of the window's one-line tips is as wide as its text where its body then fits the
// screen it shows on; a wider text wraps within the screen's width, and the browser,
// following its document, grows in height.
void ToolTipPrivate::FitOneLineTip(RoundShadowFrameWithArrow* tip, const QPoint& screen_point)
{
    const auto own = own_tips_.constFind(tip);
    if (own == own_tips_.cend()) return;
    const int one_line_width = own->one_line_width;
    TextBrowser* browser = tip->GetTextBrowser();
    browser->setFixedWidth(one_line_width);
    SettleLayouts(this);
    const int text_width = TextWidthOnScreen(this, one_line_width, AroundBody(tip), screen_point);
    if (text_width == 0) return;
    browser->setFixedWidth(text_width);
    SettleLayouts(this);
}

RoundShadowFrameWithArrow* ToolTipPrivate::ShownTip() const
{
    QLayoutItem* item = box_layout_->itemAt(0);
    return item ? qobject_cast<RoundShadowFrameWithArrow*>(item->widget()) : nullptr;
}

bool ToolTipPrivate::IsRegistered(const RoundShadowFrameWithArrow* tip) const
{
    for (const Entry& entry : tips_)
        if (entry.first == tip) return true;
    return false;
}

void ToolTipPrivate::WatchOwner(QWidget* owner)
{
    connect(owner, &QObject::destroyed, this, &ToolTipPrivate::OnOwnerDestroyed, Qt::UniqueConnection);
}

// Takes one of the window's own tips out of use and deletes it later, since the caller
// may be running inside one of its events.
void ToolTipPrivate::Discard(RoundShadowFrameWithArrow* tip)
{
    own_tips_.remove(tip);
    if (tip == ShownTip()) {
        box_layout_->removeWidget(tip);
        current_owner_ = nullptr;
        shown_for_ = nullptr;
        hide();
    }
    tip->hide();
    tip->deleteLater();
}

void ToolTipPrivate::OnOwnerDestroyed(QObject* owner)
{
    tips_.remove(owner);
    // The one-line tips still children of the owner are gone with it; those the window
    // has taken over are not.
    QList<const QObject*> made;
    for (auto own = own_tips_.cbegin(); own != own_tips_.cend(); ++own)
        if (own->owner == owner) made.append(own.key());
    for (const QObject* tip : made)
        Discard(static_cast<RoundShadowFrameWithArrow*>(const_cast<QObject*>(tip)));
    if (shown_for_ == owner) {
        shown_for_ = nullptr;
        hide();
    }
}

void ToolTipPrivate::OnOwnTipDestroyed(QObject* tip)
{
    own_tips_.remove(tip);
}

void ToolTipPrivate::HidePointerLeft(const QPoint& global_pos)
{
    const QRect owner_rect(current_owner_->mapToGlobal(current_owner_->rect().topLeft()),
                           current_owner_->mapToGlobal(current_owner_->rect().bottomRight()));
    const RoundShadowFrameWithArrow* tip = ShownTip();
    const QRect tip_rect = tip ? QRect(pos(), tip->size()) : QRect();
    if (owner_rect.contains(global_pos) || tip_rect.contains(global_pos)) return;
    current_owner_ = nullptr;
    shown_for_ = nullptr;
    if (isVisible()) QTimer::singleShot(0, this, &QWidget::hide);
}

}  // namespace orvane
