#include "frames_and_tips_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/text/text_browser.h>
#include <orvane/windows/frames/border_button_frame.h>
#include <orvane/windows/frames/round_shadow_frame.h>
#include <orvane/windows/frames/round_shadow_frame_with_arrow.h>
#include <orvane/windows/frames/ux_shadow_frame.h>
#include <orvane/windows/tips/arrow_tip.h>
#include <orvane/windows/tips/tip.h>
#include <orvane/windows/tips/ux_arrow_tip.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace gallery {

namespace {

using orvane::ArrowTip;
using orvane::Button;
using orvane::RoundShadowFrameArrowDir;
using orvane::Tip;
using orvane::UxArrowTip;

const QSize kFrameBodySize(160, 72);
constexpr int kWideShadow = 16;
constexpr int kRoundRadius = 12;
const QSize kBorderButtonSize(34, 22);
const QSize kBorderButtonIconSize(12, 12);
constexpr int kNubTextWidth = 150;
// Room around a target and its tip on a still stage.
constexpr int kTipStageMargin = 4;
constexpr int kLiveTargetSpacing = 12;
// The gap after a caption, as on every page.
constexpr int kCaptionSpacing = 24;
// How often a screenshot looks whether the live tips have come up.
constexpr int kPicturePollMs = 20;
const QMargins kPlainTipMargins(12, 6, 12, 6);
const QMargins kPlainTipShadows(10, 10, 10, 10);
// What UxButton asks of the themed tip, so the gallery shows it the same way.
constexpr int kThemedTipAbove = 1;
constexpr int kThemedTipSpacing = 10;

constexpr char kArrowIcon[] = ":/components_images/ic_arrow_down.svg";

// Fixed-colour tip directions: the side of the target the tip is put on.
constexpr int kTipLeft = 0;
constexpr int kTipAbove = 1;
constexpr int kTipRight = 2;
constexpr int kTipBelow = 3;

// The cells of the live row: the targets in the middle row, with a row above and one
// below for the pictures of the tips a screenshot shows.
enum LiveRow { kRowAbove = 0, kRowTargets = 1, kRowBelow = 2 };
enum LiveColumn { kColumnCaption = 0, kColumnFixed = 1, kColumnThemed = 2, kColumnPlain = 3 };

const SampleState kStates[] = {SampleState::Normal, SampleState::Hover, SampleState::Checked,
                               SampleState::Disabled};

// A target for the tips: a stroke text button.
Button* MakeTarget(const char* key, QWidget* parent = nullptr)
{
    auto* target = new Button(parent);
    target->SetTextButtonType(Button::TextButtonStroke);
    target->SetText(Text(key));
    target->adjustSize();
    return target;
}

// A fixed-colour arrow tip made into a child of a stage, beside a target on that stage.
// Without parent-window flags the tip is placed in the stage's coordinates. The stage is
// as large as the pair: the tip is shown once to learn where it goes, then the pair is
// moved to the stage's corner and the tip shown again, so that it keeps its place when
// it lays itself out later.
QWidget* MakeArrowTipStage(int direction)
{
    auto* stage = new QWidget;
    Button* target = MakeTarget("GALLERY_TIPS_TARGET", stage);
    auto* tip = new ArrowTip(stage);
    tip->setWindowFlags(Qt::Widget);
    // The sizes below come from the host sheet's fonts and paddings.
    stage->ensurePolished();
    target->adjustSize();

    ArrowTip::Params params;
    params.text = Text("GALLERY_TIPS_ARROW_TEXT");
    params.rect = target->geometry();
    params.direction = direction;
    tip->Show(params, nullptr);

    const QRect pair = target->geometry() | tip->geometry();
    target->move(target->pos() + QPoint(kTipStageMargin, kTipStageMargin) - pair.topLeft());
    params.rect = target->geometry();
    tip->Show(params, nullptr);
    stage->setFixedSize(pair.size() + QSize(2 * kTipStageMargin, 2 * kTipStageMargin));
    return stage;
}

// A place for the picture of a live tip, empty and hidden until a screenshot fills it.
QLabel* MakeTipPicture(QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setVisible(false);
    return picture;
}

// Shows `window` as a still picture, `gap` pixels from its target, which lies on
// `target_side` of the picture.
void ShowTipPicture(QLabel* picture, QWidget* window, int gap, Qt::Edge target_side)
{
    const int room = std::max(gap, 0);
    picture->setContentsMargins(0, target_side == Qt::TopEdge ? room : 0, 0,
                                target_side == Qt::BottomEdge ? room : 0);
    picture->setPixmap(window->grab());
    picture->setVisible(true);
}

Tip* SharedPlainTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* tip = qobject_cast<Tip*>(widget)) return tip;
    return nullptr;
}

// The top edge of `widget` on the screen, and the first line below the widget.
int GlobalTop(const QWidget* widget)
{
    return widget->mapToGlobal(QPoint(0, 0)).y();
}

int GlobalBottom(const QWidget* widget)
{
    return GlobalTop(widget) + widget->height();
}

}  // namespace

FramesAndTipsPage::FramesAndTipsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    picture_timer_.setInterval(kPicturePollMs);
    connect(&picture_timer_, &QTimer::timeout, this, &FramesAndTipsPage::TakeTipPictures);
    AddRoundShadowFrames();
    AddBorderButtonFrames();
    AddNubFrames();
    AddArrowTips();
    AddLiveTips();
}

void FramesAndTipsPage::AddRoundShadowFrames()
{
    QGridLayout* section = AddSection(Text("GALLERY_TIPS_FRAMES"));
    QVector<QWidget*> frames;
    for (const bool wide : {false, true}) {
        auto* frame = new orvane::RoundShadowFrame;
        if (wide) {
            frame->SetShadowWidth(kWideShadow);
            frame->SetRadius(kRoundRadius);
        }
        auto* body = new QVBoxLayout(frame->GetContainer());
        auto* label = new QLabel(Text(wide ? "GALLERY_TIPS_FRAME_WIDE" : "GALLERY_TIPS_FRAME_DEFAULT"));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        body->addWidget(label);
        frame->GetContainer()->setFixedSize(kFrameBodySize);
        frames.append(frame);
    }
    // The themed frame takes the component sheet on itself, again on every change of
    // colour types.
    auto* themed = new orvane::UxShadowFrame;
    auto* themed_body = new QVBoxLayout(themed->GetContentFrame());
    auto* themed_label = new QLabel(Text("GALLERY_TIPS_FRAME_THEMED"));
    themed_label->setAlignment(Qt::AlignCenter);
    themed_label->setWordWrap(true);
    themed_body->addWidget(themed_label);
    themed->GetContentFrame()->setFixedSize(kFrameBodySize);
    FollowComponentSheet(themed);
    frames.append(themed);
    AddRow(section, QString(), frames);
}

void FramesAndTipsPage::AddBorderButtonFrames()
{
    QGridLayout* section = AddSection(Text("GALLERY_TIPS_BORDER_BUTTON"));
    QVector<QWidget*> frames;
    for (const SampleState state : kStates) {
        auto* frame = new orvane::BorderButtonFrame;
        frame->GetContainer()->setFixedSize(kBorderButtonSize);
        Button* button = frame->GetButton();
        button->SetIconPath(QString::fromLatin1(kArrowIcon));
        button->SetIconSize(kBorderButtonIconSize);
        ShowButtonSampleState(button, state);
        frames.append(frame);
    }
    AddRow(section, Text("GALLERY_TIPS_STATES"), frames);
}

void FramesAndTipsPage::AddNubFrames()
{
    QGridLayout* section = AddSection(Text("GALLERY_TIPS_NUB_FRAMES"));
    QVector<QWidget*> frames;
    for (const RoundShadowFrameArrowDir dir : {orvane::ArrowDirLeftCenter, orvane::ArrowDirUpLeft,
                                               orvane::ArrowDirRightBottom, orvane::ArrowDirDownCenter}) {
        auto* frame = new orvane::RoundShadowFrameWithArrow;
        frame->SetArrowDir(dir);
        orvane::TextBrowser* text = frame->GetTextBrowser();
        text->setFixedWidth(kNubTextWidth);
        text->SetAutoAdjustHeight(true);
        text->SetText(Text("GALLERY_TIPS_NUB_TEXT"));
        frames.append(frame);
    }
    AddRow(section, QString(), frames);
}

void FramesAndTipsPage::AddArrowTips()
{
    QGridLayout* section = AddSection(Text("GALLERY_TIPS_ARROW_TIPS"));
    AddRow(section, QString(), {MakeArrowTipStage(kTipBelow), MakeArrowTipStage(kTipAbove)});
    AddRow(section, QString(), {MakeArrowTipStage(kTipLeft), MakeArrowTipStage(kTipRight)});
}

void FramesAndTipsPage::AddLiveTips()
{
    QGridLayout* section = AddSection(Text("GALLERY_TIPS_LIVE"));

    // The shared fixed-colour tip lives with this page and follows the registered target.
    ArrowTip::Init(this);
    Button* fixed_target = MakeTarget("GALLERY_TIPS_HOVER_FIXED");
    ArrowTip::RegisterWidgetDefault(fixed_target, Text("GALLERY_TIPS_ARROW_TEXT"));

    themed_target_ = MakeTarget("GALLERY_TIPS_HOVER_THEMED");
    UxArrowTip::UiParams themed;
    themed.text = Text("GALLERY_TIPS_THEMED_TEXT");
    themed.direction = kThemedTipAbove;
    themed.spacing = kThemedTipSpacing;
    UxArrowTip::GetInstance()->RegisterWidget(themed_target_, themed);

    plain_target_ = MakeTarget("GALLERY_TIPS_CLICK_PLAIN");
    connect(plain_target_, &Button::clicked, this, &FramesAndTipsPage::ShowPlainTip);

    // The caption belongs to the targets' row, not to the pictures around it.
    auto* stage = new QWidget;
    auto* cells = new QGridLayout(stage);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setHorizontalSpacing(kLiveTargetSpacing);
    cells->setVerticalSpacing(0);
    auto* caption = new QLabel(Text("GALLERY_TIPS_TRY"), stage);
    caption->setObjectName(QStringLiteral("caption_"));
    caption->setContentsMargins(0, 0, kCaptionSpacing - kLiveTargetSpacing, 0);
    cells->addWidget(caption, kRowTargets, kColumnCaption, Qt::AlignLeft | Qt::AlignVCenter);
    cells->addWidget(fixed_target, kRowTargets, kColumnFixed, Qt::AlignCenter);
    cells->addWidget(themed_target_, kRowTargets, kColumnThemed, Qt::AlignCenter);
    cells->addWidget(plain_target_, kRowTargets, kColumnPlain, Qt::AlignCenter);
    themed_picture_ = MakeTipPicture(stage);
    cells->addWidget(themed_picture_, kRowAbove, kColumnThemed, Qt::AlignHCenter | Qt::AlignBottom);
    plain_picture_ = MakeTipPicture(stage);
    cells->addWidget(plain_picture_, kRowBelow, kColumnPlain, Qt::AlignHCenter | Qt::AlignTop);
    AddRow(section, QString(), {stage});
}

void FramesAndTipsPage::ShowThemedTip()
{
    UxArrowTip::UiParams params;
    params.text = Text("GALLERY_TIPS_THEMED_TEXT");
    params.direction = kThemedTipAbove;
    params.anchor = themed_target_;
    params.spacing = kThemedTipSpacing;
    UxArrowTip::GetInstance()->Show(params);
}

void FramesAndTipsPage::ShowPlainTip()
{
    Tip::Params params;
    params.text = Text("GALLERY_TIPS_PLAIN_TEXT");
    params.content_margins = kPlainTipMargins;
    params.shadow_widths = kPlainTipShadows;
    params.anchor = plain_target_;
    Tip::ShowTip(params);
}

void FramesAndTipsPage::PrepareScreenshot()
{
    // The tips are shown at the first tick, once the page has been laid out, so that
    // they come up beside the targets' final places.
    live_tips_shown_ = false;
    pictures_taken_ = false;
    picture_timer_.start();
}

bool FramesAndTipsPage::IsReadyForScreenshot() const
{
    return pictures_taken_;
}

void FramesAndTipsPage::FinishScreenshot()
{
    picture_timer_.stop();
    live_tips_shown_ = false;
    pictures_taken_ = false;
    for (QLabel* picture : {themed_picture_, plain_picture_}) {
        picture->setVisible(false);
        picture->clear();
    }
    HideLiveTips();
}

void FramesAndTipsPage::TakeTipPictures()
{
    if (!live_tips_shown_) {
        ShowThemedTip();
        ShowPlainTip();
        live_tips_shown_ = true;
        return;
    }
    // The themed tip is ready once it stands in its place and is opaque.
    UxArrowTip* themed = UxArrowTip::GetInstance();
    Tip* plain = SharedPlainTip();
    if (!themed->isVisible() || !qFuzzyCompare(themed->windowOpacity(), 1.0) || plain == nullptr ||
        !plain->isVisible()) {
        return;
    }
    picture_timer_.stop();
    ShowTipPicture(themed_picture_, themed, GlobalTop(themed_target_) - GlobalBottom(themed), Qt::BottomEdge);
    ShowTipPicture(plain_picture_, plain, GlobalTop(plain) - GlobalBottom(plain_target_), Qt::TopEdge);
    HideLiveTips();
    pictures_taken_ = true;
}

void FramesAndTipsPage::HideLiveTips()
{
    UxArrowTip::GetInstance()->hide();
    Tip::HideTip();
}

}  // namespace gallery
