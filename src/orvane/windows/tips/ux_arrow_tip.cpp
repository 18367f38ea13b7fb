#include "ux_arrow_tip.h"

#include "shared_tip_p.h"
#include "tip_carets_p.h"

#include <orvane/controls/text/ux_text_browser.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/pixel_font_p.h>
#include <orvane/utils/settle_layouts_p.h>

#include <QEvent>
#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane {
namespace {

const QMargins kOuterMargins(6, 6, 6, 6);
const QMargins kBodyMargins(12, 8, 12, 8);
constexpr int kInitialTextWidth = 200;
constexpr int kFontPixelSize = 14;
// Spare pixels beside the text, so that a one-line text is not wrapped at its own width.
constexpr int kTextAllowance = 2;
const TipCaretFiles kCaretFiles{
    ":/components_images/caret_left_solid.svg", ":/components_images/caret_up_solid.svg",
    ":/components_images/caret_right_solid.svg", ":/components_images/caret_down_solid.svg"};
const char* const kTextStyle = "background: transparent; color: #FFFFFF;";
const char* const kBodyStyle = "background: rgba(0, 0, 0, 0.8); border-radius: 4px;";

using SharedUxArrowTip = SharedTip<UxArrowTip>;

}  // namespace

UxArrowTip* UxArrowTip::GetInstance()
{
    UxArrowTip* tip = SharedUxArrowTip::Get();
    if (!tip) {
        tip = new UxArrowTip(nullptr);
        SharedUxArrowTip::Set(tip);
    }
    return tip;
}

UxArrowTip::UxArrowTip(QWidget* parent) : QFrame(parent)
{
    SetupUi();
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const TipCarets carets = CreateTipCarets(this, kCaretFiles);
    left_arrow_ = carets.left;
    up_arrow_ = carets.up;
    right_arrow_ = carets.right;
    down_arrow_ = carets.down;

    text_browser_ = new UxTextBrowser(this);
    text_browser_->setFixedWidth(kInitialTextWidth);
    text_browser_->SetHeightAdaptive(true);
    text_browser_->SetFont(StyleManager::GetInstance()->GetAdjustedFont(PixelFont(kFontPixelSize), false));
    text_browser_->setStyleSheet(QString::fromLatin1(kTextStyle));
    ui_.content_frame->setStyleSheet(QString::fromLatin1(kBodyStyle));
    ui_.grid_layout->setContentsMargins(kBodyMargins);
    ui_.grid_layout->addWidget(text_browser_);
    ui_.vertical_layout->setSizeConstraint(QLayout::SetFixedSize);
}

void UxArrowTip::SetupUi()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("UxArrowTip"));
    setStyleSheet(QString());
    ui_.vertical_layout = new QVBoxLayout(this);
    ui_.vertical_layout->setObjectName(QStringLiteral("verticalLayout"));
    ui_.vertical_layout->setSpacing(0);
    ui_.vertical_layout->setContentsMargins(kOuterMargins);
    ui_.content_frame = new QFrame(this);
    ui_.content_frame->setObjectName(QStringLiteral("content_frame_"));
    ui_.content_frame->setFrameShape(QFrame::StyledPanel);
    ui_.content_frame->setFrameShadow(QFrame::Raised);
    ui_.grid_layout = new QGridLayout(ui_.content_frame);
    ui_.grid_layout->setObjectName(QStringLiteral("gridLayout"));
    ui_.vertical_layout->addWidget(ui_.content_frame);
}

void UxArrowTip::RegisterWidget(QObject* object, const UiParams& params)
{
    if (!object) return;
    UiParams record = params;
    record.anchor = object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
    const bool first = !widget_hash_.contains(object);
    widget_hash_.insert(object, record);
    object->installEventFilter(this);
    if (first)
        connect(object, &QObject::destroyed, this, [this](QObject* gone) { OnRegisteredDestroyed(gone); });
}

void UxArrowTip::Show(const UiParams& params)
{
    ui_params_ = params;
    shown_for_ = params.anchor.data();
    // An anchor that dies while its tip shows takes the tip with it, registered or not.
    if (QWidget* anchor = params.anchor.data())
        connect(anchor, &QObject::destroyed, this, &UxArrowTip::OnShownForDestroyed, Qt::UniqueConnection);
    AdjustArrowsVisible();
    AdjustTextBrowserWidth();
    text_browser_->setText(ui_params_.text);
    // Shown transparent and without painting until the layout has settled and the tip
    // stands in its place.
    setWindowOpacity(0);
    show();
    setUpdatesEnabled(false);
    QTimer::singleShot(0, this, [this] {
        // Placed by the size of the new text: a caret shown or hidden below lays the tip
        // out at once, and a size still pending would then place it again from inside
        // this placement.
        SettleLayouts(this);
        AdjustArrowPos();
        AdjustPos();
        setUpdatesEnabled(true);
        setWindowOpacity(1);
    });
}

bool UxArrowTip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Enter: {
            const auto entry = widget_hash_.constFind(watched);
            if (entry == widget_hash_.cend()) break;
            const UiParams params = *entry;
            Show(params);
            shown_for_ = watched;
            update();
            break;
        }
        case QEvent::Leave:
            if (isVisible() && watched == ui_params_.anchor.data()) hide();
            break;
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}

void UxArrowTip::resizeEvent(QResizeEvent* event)
{
    // A tip shown again while it shows settles to its new size only after the placement
    // turn; the carets go with every size.
    AdjustArrowPos();
    AdjustPos();
    QFrame::resizeEvent(event);
}

void UxArrowTip::AdjustArrowsVisible()
{
    ShowCaretFor({left_arrow_, up_arrow_, right_arrow_, down_arrow_}, ui_params_.direction);
}

void UxArrowTip::AdjustTextBrowserWidth()
{
    const TipTextFit fit =
        FitTipText(ui_params_.text, text_browser_->font(),
                   TipWidthOnScreen(this, ui_params_.max_width, ui_params_.anchor, ui_params_.rect),
                   ui_.vertical_layout->contentsMargins(), ui_.grid_layout->contentsMargins());
    text_browser_->setFixedWidth((fit.one_line ? fit.text_width : fit.budget) + kTextAllowance);
}

void UxArrowTip::AdjustArrowPos()
{
    PlaceCarets({left_arrow_, up_arrow_, right_arrow_, down_arrow_}, size());
}

void UxArrowTip::AdjustPos()
{
    const auto placed =
        PlaceTip(this, ui_params_.direction, ui_params_.anchor, ui_params_.rect, ui_params_.spacing,
                 ui_params_.offset_x, ui_.vertical_layout->contentsMargins());
    if (!placed) return;
    move(placed->pos);
    // Flipped to the other side of its target, the tip points back at it.
    ShowCaretFor({left_arrow_, up_arrow_, right_arrow_, down_arrow_}, placed->direction);
}

void UxArrowTip::OnRegisteredDestroyed(QObject* object)
{
    widget_hash_.remove(object);
    OnShownForDestroyed(object);
}

void UxArrowTip::OnShownForDestroyed(QObject* object)
{
    if (shown_for_ != object) return;
    shown_for_ = nullptr;
    if (isVisible()) hide();
}

}  // namespace orvane
