/*
 * Builds a gallery page for toasts and tooltips and drives them for screenshots. Buttons on the
 * page open the live ones: a themed toast over a framed area, a fixed-colour toast over its
 * button, and a bare toast window beside its button. Still copies of the fixed-colour toast sit in
 * the page itself. For a screenshot, PrepareScreenshot opens all four windows,
 * IsReadyForScreenshot tells when they can be pictured, ScreenshotWindows lists them, and
 * FinishScreenshot hides them again.
 */
#include "toasts_and_tooltips_page.h"

#include "../gallery_text.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/windows/toasts/toast_popup.h>
#include <orvane/windows/toasts/toast_window.h>
#include <orvane/windows/toasts/ux_toast.h>
#include <orvane/windows/tooltips/tool_tip.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace gallery {

namespace {

using orvane::Button;
using orvane::ToastPopup;
using orvane::ToastWindow;
using orvane::UxToast;

const QSize kThemedAreaSize(420, 120);
// A display time that outlasts any look at the page.
constexpr int kStillDisplayMs = 24 * 60 * 60 * 1000;
constexpr int kLiveDisplayMs = 3000;
// Between a button and the bare toast window beside it.
constexpr int kWindowGap = 8;

struct ToastType {
    const char* name_key;
    const char* text_key;
};

// The types in the order of both toasts' numbering; the themed toast has no progress.
const ToastType kTypes[] = {
    {"GALLERY_TOASTS_INFO", "GALLERY_TOASTS_INFO_TEXT"},
    {"GALLERY_TOASTS_SUCCESS", "GALLERY_TOASTS_SUCCESS_TEXT"},
    {"GALLERY_TOASTS_WARNING", "GALLERY_TOASTS_WARNING_TEXT"},
    {"GALLERY_TOASTS_ERROR", "GALLERY_TOASTS_ERROR_TEXT"},
    {"GALLERY_TOASTS_PROGRESS", "GALLERY_TOASTS_PROGRESS_TEXT"},
};
constexpr int kThemedTypeCount = 4;
// An index into kTypes, where 1 is the success entry. ShowFixedColourToast takes its text from
// this index but names ToastSuccess itself, so the two have to change together.
constexpr int kScreenshotType = 1;

struct ToolTipSide {
    const char* key;
    orvane::RoundShadowFrameArrowDir dir;
};

// The nub points at the button: a nub at the bottom puts the tip above it.
const ToolTipSide kToolTipSides[] = {
    {"GALLERY_TOOLTIPS_ABOVE", orvane::ArrowDirDownCenter},
    {"GALLERY_TOOLTIPS_BELOW", orvane::ArrowDirUpCenter},
    {"GALLERY_TOOLTIPS_RIGHT", orvane::ArrowDirLeftCenter},
    {"GALLERY_TOOLTIPS_LEFT", orvane::ArrowDirRightCenter},
};

Button* MakeButton(const QString& text)
{
    auto* button = new Button;
    button->SetTextButtonType(Button::TextButtonStroke);
    button->SetText(text);
    button->adjustSize();
    return button;
}

// Finds the tooltip's window by its object name among the application's top-level widgets. The
// result is null when no such widget exists, and callers have to allow for that.
QWidget* TooltipWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("ToolTipPrivate")) return widget;
    return nullptr;
}

// A fixed-colour toast made into a child widget, shown for good.
ToastPopup* MakeStillToast(int type)
{
    auto* toast = new ToastPopup;
    // With the plain widget flag the toast is laid out inside the page like its other contents,
    // instead of being a window of its own.
    toast->setWindowFlags(Qt::Widget);
    ToastPopup::Params params;
    params.text = Text(kTypes[type].text_key);
    // The cast relies on kTypes having the same order as the enum; moving an entry would pair a
    // text with the wrong look.
    params.type = static_cast<ToastPopup::ToastType>(type);
    params.display_ms = kStillDisplayMs;
    toast->SetParams(params);
    toast->Show();
    return toast;
}

}  // namespace

ToastsAndToolTipsPage::ToastsAndToolTipsPage(const QString& title, QWidget* parent)
    : GalleryPage(title, parent)
{
    ToastPopup::Initialize(this);
    // Searching before any still toast has been made, and among direct children only, keeps those
    // from being taken for the page's live popup.
    popup_ = findChild<ToastPopup*>(QString(), Qt::FindDirectChildrenOnly);
    AddThemedToasts();
    AddFixedColourToasts();
    AddToastWindow();
    AddToolTips();
}

void ToastsAndToolTipsPage::AddThemedToasts()
{
    QGridLayout* section = AddSection(Text("GALLERY_TOASTS_THEMED"));
    QVector<QWidget*> buttons;
    for (int type = 0; type < kThemedTypeCount; ++type) {
        Button* button = MakeButton(Text(kTypes[type].name_key));
        // `type` is captured by value because the click comes long after the loop has moved on.
        connect(button, &Button::clicked, this, [this, type] { ShowThemedToast(type, kLiveDisplayMs); });
        buttons.append(button);
    }
    AddRow(section, Text("GALLERY_TOASTS_TRY"), buttons);

    themed_area_ = new QFrame;
    themed_area_->setObjectName(QStringLiteral("gallery_toast_area_"));
    themed_area_->setFrameShape(QFrame::StyledPanel);
    themed_area_->setFixedSize(kThemedAreaSize);
    auto* layout = new QVBoxLayout(themed_area_);
    auto* label = new QLabel(Text("GALLERY_TOASTS_AREA"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    layout->addWidget(label);
    AddRow(section, QString(), {themed_area_});
}

void ToastsAndToolTipsPage::AddFixedColourToasts()
{
    QGridLayout* section = AddSection(Text("GALLERY_TOASTS_FIXED"));
    QVector<QWidget*> stills;
    for (int type = 0; type < int(sizeof(kTypes) / sizeof(kTypes[0])); ++type)
        stills.append(MakeStillToast(type));
    // The five stills are split over two rows: mid(0, 3) gives indexes 0 to 2, and mid(3) the
    // remaining 3 and 4.
    AddRow(section, Text("GALLERY_TOASTS_TYPES"), stills.mid(0, 3));
    AddRow(section, QString(), stills.mid(3));

    popup_target_ = MakeButton(Text("GALLERY_TOASTS_SHOW_HERE"));
    connect(popup_target_, &Button::clicked, this, [this] { ShowFixedColourToast(kLiveDisplayMs); });
    AddRow(section, Text("GALLERY_TOASTS_TRY"), {popup_target_});
}

void ToastsAndToolTipsPage::AddToastWindow()
{
    QGridLayout* section = AddSection(Text("GALLERY_TOASTS_BARE"));
    Button* short_text = MakeButton(Text("GALLERY_TOASTS_BARE_SHORT"));
    connect(short_text, &Button::clicked, this,
            [this, short_text] { ToggleToastWindow(short_text, "GALLERY_TOASTS_BARE_SHORT_TEXT"); });
    // Kept in a member, unlike the short-text button, because PrepareScreenshot opens the bare
    // window beside it.
    long_text_target_ = MakeButton(Text("GALLERY_TOASTS_BARE_LONG"));
    connect(long_text_target_, &Button::clicked, this,
            [this] { ToggleToastWindow(long_text_target_, "GALLERY_TOASTS_BARE_LONG_TEXT"); });
    AddRow(section, Text("GALLERY_TOASTS_BARE_HINT"), {short_text, long_text_target_});
}

void ToastsAndToolTipsPage::AddToolTips()
{
    QGridLayout* section = AddSection(Text("GALLERY_TOOLTIPS"));
    QVector<QWidget*> owners;
    for (const ToolTipSide& side : kToolTipSides) {
        Button* owner = MakeButton(Text(side.key));
        ToolTip::SetSingleLineToolTip(owner, Text("GALLERY_TOOLTIPS_TEXT"), side.dir);
        owners.append(owner);
    }
    // The first owner is the one whose tip shows above it, and PrepareScreenshot passes that same
    // arrow direction. Reordering kToolTipSides would break the match. The cast holds because the
    // loop puts only Button objects into the list.
    tooltip_owner_ = static_cast<Button*>(owners.first());
    AddRow(section, Text("GALLERY_TOOLTIPS_HOVER"), owners);
}

void ToastsAndToolTipsPage::ShowThemedToast(int type, int display_ms)
{
    UxToast::UiParams params;
    params.anchor = themed_area_;
    params.text = Text(kTypes[type].text_key);
    params.type = type;
    params.display_ms = display_ms;
    UxToast::GetIntance()->ShowToast(params);
}

void ToastsAndToolTipsPage::ShowFixedColourToast(int display_ms)
{
    ToastPopup::Params params;
    params.anchor = popup_target_;
    params.text = Text(kTypes[kScreenshotType].text_key);
    params.type = ToastPopup::ToastSuccess;
    params.display_ms = display_ms;
    ToastPopup::ShowToast(params, false);
}

// The host places the bare window: here just right of the button.
void ToastsAndToolTipsPage::ToggleToastWindow(Button* target, const char* text_key)
{
    ToastWindow* window = ToastWindow::GetInstance();
    // Both buttons share one window. A second click on the same button hides it, while a click on
    // the other one changes the text and moves it. The remembered target is not reset on hiding,
    // so it counts only while the window is visible.
    if (window->isVisible() && shown_window_target_ == target) {
        window->hide();
        return;
    }
    window->setToastText(Text(text_key));
    // The point is in the button's own coordinates: for a button 100 wide it is (108, 0), level
    // with the button's top edge, and is then mapped to the screen.
    window->move(target->mapToGlobal(QPoint(target->width() + kWindowGap, 0)));
    window->show();
    shown_window_target_ = target;
}

void ToastsAndToolTipsPage::PrepareScreenshot()
{
    ShowThemedToast(kScreenshotType, kStillDisplayMs);
    ShowFixedColourToast(kStillDisplayMs);
    // Without this hide, a window already open beside the long-text button would be closed by the
    // toggle below instead of shown.
    ToastWindow::GetInstance()->hide();
    ToggleToastWindow(long_text_target_, "GALLERY_TOASTS_BARE_LONG_TEXT");
    ToolTip::hide();
    ToolTip::ShowSingleLineToolTip(tooltip_owner_->mapToGlobal(QPoint(0, 0)), tooltip_owner_,
                                   Text("GALLERY_TOOLTIPS_TEXT"), orvane::ArrowDirDownCenter);
}

bool ToastsAndToolTipsPage::IsReadyForScreenshot() const
{
    // The themed toast turns opaque two event-loop turns after showing; the fixed-colour
    // one fades in.
    const UxToast* themed = UxToast::GetIntance();
    const QWidget* tooltip = TooltipWindow();
    // An opacity short of 1.0 counts as not ready, so a half-faded toast is not pictured. A
    // missing popup or tooltip gives false as well. The bare toast window is not part of the test.
    return themed->isVisible() && themed->windowOpacity() == 1.0 && popup_ && popup_->isVisible() &&
           popup_->Opacity() == 1.0 && tooltip && tooltip->isVisible();
}

QVector<GalleryPage::NamedWindow> ToastsAndToolTipsPage::ScreenshotWindows() const
{
    // The popup and the tooltip entries can be null; both exist once IsReadyForScreenshot has
    // returned true.
    return {{QStringLiteral("ux-toast"), UxToast::GetIntance()},
            {QStringLiteral("toast-popup"), popup_.data()},
            {QStringLiteral("toast-window"), ToastWindow::GetInstance()},
            {QStringLiteral("tooltip"), TooltipWindow()}};
}

void ToastsAndToolTipsPage::FinishScreenshot()
{
    UxToast::GetIntance()->hide();
    // The popup is held by a QPointer, which turns null if the toast is destroyed, hence the test.
    if (popup_) popup_->hide();
    ToastWindow::GetInstance()->hide();
    ToolTip::hide();
}

}  // namespace gallery
