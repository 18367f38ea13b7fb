#include "frames_and_tips_page.h"

#include "../gallery_text.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/text/text_browser.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/windows/frames/border_button_frame.h>
#include <orvane/windows/frames/round_shadow_frame.h>
#include <orvane/windows/frames/round_shadow_frame_with_arrow.h>
#include <orvane/windows/tips/arrow_tip.h>
#include <orvane/windows/tips/tip.h>
#include <orvane/windows/tips/ux_arrow_tip.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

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
const QSize kTipStageSize(300, 120);
const QMargins kPlainTipMargins(12, 6, 12, 6);
const QMargins kPlainTipShadows(10, 10, 10, 10);
// What UxButton asks of the themed tip, so the gallery shows it the same way.
constexpr int kThemedTipAbove = 1;
constexpr int kThemedTipSpacing = 10;

constexpr char kArrowIcon[] = ":/components_images/ic_arrow_down.svg";

enum class State { Normal, Hover, Checked, Disabled };

const State kStates[] = {State::Normal, State::Hover, State::Checked, State::Disabled};

// A target for the tips: a stroke text button.
Button* MakeTarget(const char* key, QWidget* parent = nullptr)
{
    auto* target = new Button(parent);
    target->SetTextButtonType(Button::TextButtonStroke);
    target->SetText(Text(key));
    target->adjustSize();
    return target;
}

// Shows a state in a still picture: the button writes the same properties on hover.
void ShowState(Button* button, State state)
{
    button->setCheckable(true);
    button->setChecked(state == State::Checked);
    button->setEnabled(state != State::Disabled);
    button->setProperty("uHover", state == State::Hover);
    orvane::Polish(button, true);
}

// A fixed-colour arrow tip made into a child of a stage, beside a target on that stage.
// Without parent-window flags the tip is placed in the stage's coordinates.
QWidget* MakeArrowTipStage(int direction, const QPoint& target_pos)
{
    auto* stage = new QWidget;
    stage->setFixedSize(kTipStageSize);
    Button* target = MakeTarget("GALLERY_TIPS_TARGET", stage);
    target->move(target_pos);
    auto* tip = new ArrowTip(stage);
    tip->setWindowFlags(Qt::Widget);
    ArrowTip::Params params;
    params.text = Text("GALLERY_TIPS_ARROW_TEXT");
    params.rect = target->geometry();
    params.direction = direction;
    tip->Show(params, nullptr);
    return stage;
}

Tip* SharedPlainTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* tip = qobject_cast<Tip*>(widget)) return tip;
    return nullptr;
}

}  // namespace

FramesAndTipsPage::FramesAndTipsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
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
        body->addWidget(label);
        frame->GetContainer()->setFixedSize(kFrameBodySize);
        frames.append(frame);
    }
    AddRow(section, QString(), frames);
}

void FramesAndTipsPage::AddBorderButtonFrames()
{
    QGridLayout* section = AddSection(Text("GALLERY_TIPS_BORDER_BUTTON"));
    QVector<QWidget*> frames;
    for (const State state : kStates) {
        auto* frame = new orvane::BorderButtonFrame;
        frame->GetContainer()->setFixedSize(kBorderButtonSize);
        Button* button = frame->GetButton();
        button->SetIconPath(QString::fromLatin1(kArrowIcon));
        button->SetIconSize(kBorderButtonIconSize);
        ShowState(button, state);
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
    // Each target sits where its tip has room: below, above, to the left and right.
    const int middle_x = kTipStageSize.width() / 2 - 30;
    const int middle_y = kTipStageSize.height() / 2 - 12;
    AddRow(section, QString(),
           {MakeArrowTipStage(3, QPoint(middle_x, 8)),
            MakeArrowTipStage(1, QPoint(middle_x, kTipStageSize.height() - 36))});
    AddRow(section, QString(),
           {MakeArrowTipStage(0, QPoint(kTipStageSize.width() - 70, middle_y)),
            MakeArrowTipStage(2, QPoint(8, middle_y))});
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

    AddRow(section, Text("GALLERY_TIPS_TRY"), {fixed_target, themed_target_, plain_target_});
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
    ShowThemedTip();
    ShowPlainTip();
}

bool FramesAndTipsPage::IsReadyForScreenshot() const
{
    const UxArrowTip* themed = UxArrowTip::GetInstance();
    return themed->isVisible() && qFuzzyCompare(themed->windowOpacity(), 1.0) && SharedPlainTip() &&
           SharedPlainTip()->isVisible();
}

QVector<GalleryPage::NamedWindow> FramesAndTipsPage::ScreenshotWindows() const
{
    return {{QStringLiteral("themed-arrow-tip"), UxArrowTip::GetInstance()},
            {QStringLiteral("plain-tip"), SharedPlainTip()}};
}

void FramesAndTipsPage::FinishScreenshot()
{
    UxArrowTip::GetInstance()->hide();
    Tip::HideTip();
}

}  // namespace gallery
