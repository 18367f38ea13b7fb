/*
 * Fills a themed window's content area with a caller's frame above a button row, and forwards the
 * two default buttons as signals. SetupUi creates the widgets, the constructor then styles and
 * connects them, and the public setters change texts and visibility afterwards. Font-size changes
 * arrive at OnFontSizeTypeChanged, which applies the stored, unscaled button spacing again.
 * Several methods share a name with one in UxWindow, so calls meant for the base are written with
 * its name in front.
 */
#include "ux_dialog.h"

#include "form_frame_p.h"

#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/controls/buttons/ux_stroke_button.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/font_size_follower_p.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QVariant>

namespace orvane {
namespace {

constexpr int kMainSpacing = 20;
const QMargins kMainMargins(20, 20, 20, 20);
constexpr int kButtonRowSpacing = 12;
constexpr int kDefaultButtonsSpacing = 12;
constexpr int kButtonHeight = 28;
constexpr QSize kTitleButtonIconSize(16, 16);
const QMargins kTitleButtonMargins(4, 4, 4, 4);
// No bottom margin here: the gap under the title comes from the top value of kMainMargins, 20.
const QMargins kTitleMargins(20, 20, 20, 0);
constexpr int kTitleSpacing = 17;
constexpr int kTitlePixelSize = 18;
constexpr int kTitleWeight = 57;
const char* const kSelectorQualifierProperty = "uSelectorQualifier";
const char* const kSelectorQualifier = "UxDialog";

}  // namespace

UxDialog::UxDialog(QWidget* parent) : UxWindow(parent)
{
    // Must run before anything that uses ui_ or DefaultButtons(), whose pointers are null until
    // then.
    SetupUi();
    SetSizeAdaptive(true);
    SetMinButtonVisible(false);
    SetMaxRestoreButtonVisible(false);
    SetTitleButtonSize(kTitleButtonIconSize, kTitleButtonMargins);
    QLayout* title_layout = GetTitleFrame()->layout();
    title_layout->setContentsMargins(kTitleMargins);
    title_layout->setSpacing(kTitleSpacing);
    setProperty(kSelectorQualifierProperty, QString::fromLatin1(kSelectorQualifier));

    // These steps match SetFontSizeTypeChangeAware(true); a part added to one place has to be
    // added to the other.
    font_size_aware_ = true;
    UxWindow::SetFontSizeTypeChangeAware(true);
    for (UxIconTextButton* button : DefaultButtons()) button->SetFontSizeTypeChangeAware(true);
    FollowFontSizeType(this, &UxDialog::OnFontSizeTypeChanged, true);

    QFont title_font;
    title_font.setPixelSize(kTitlePixelSize);
    title_font.setWeight(kTitleWeight);
    SetTitleFont(title_font);
    ui_.main_layout->setContentsMargins(kMainMargins);
    ui_.main_layout->setSpacing(kMainSpacing);
    // The gap between the custom and the default container. It stays at 12, unlike the gap between
    // the two default buttons, which is scaled with the font-size type.
    ui_.buttons_layout->setSpacing(kButtonRowSpacing);
    for (UxIconTextButton* button : DefaultButtons()) {
        button->SetHeightType(UxIconTextButton::HeightLarge);
        button->SetButtonType(UxIconTextButton::ButtonTypeNormal);
    }
    connect(ui_.button_1, &UxButton::clicked, this, &UxDialog::SignalButton1Clicked);
    connect(ui_.button_2, &UxButton::clicked, this, &UxDialog::SignalButton2Clicked);
}

void UxDialog::SetupUi()
{
    // The qualified call matters: the dialog's own GetContentFrame() would return
    // ui_.content_frame, which is still null at this point.
    QFrame* area = UxWindow::GetContentFrame();
    ui_.main_layout = new QVBoxLayout(area);
    ui_.main_layout->setObjectName(QStringLiteral("main_layout_"));
    ui_.main_layout->setSpacing(kMainSpacing);

    ui_.content_frame = NewFormFrame(area, "content_frame_");
    ui_.main_layout->addWidget(ui_.content_frame);

    ui_.buttons_container = NewFormFrame(area, "buttons_container_");
    ui_.buttons_layout = new QHBoxLayout(ui_.buttons_container);
    ui_.buttons_layout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_.buttons_layout->setContentsMargins(QMargins());
    ui_.custom_buttons_container = NewFormFrame(ui_.buttons_container, "custom_buttons_container_");
    // Expanding makes this container take the spare width, which keeps the default buttons at the
    // right edge even while it is empty.
    ui_.custom_buttons_container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui_.buttons_layout->addWidget(ui_.custom_buttons_container);
    ui_.default_buttons_container = NewFormFrame(ui_.buttons_container, "default_buttons_container_");
    ui_.default_buttons_layout = new QHBoxLayout(ui_.default_buttons_container);
    ui_.default_buttons_layout->setObjectName(QStringLiteral("horizontalLayout_3"));
    ui_.default_buttons_layout->setSpacing(kDefaultButtonsSpacing);
    ui_.default_buttons_layout->setContentsMargins(QMargins());
    ui_.button_1 = new UxStrokeButton(ui_.default_buttons_container);
    ui_.button_1->setObjectName(QStringLiteral("button_1_"));
    ui_.button_2 = new UxMainButton(ui_.default_buttons_container);
    ui_.button_2->setObjectName(QStringLiteral("button_2_"));
    for (UxIconTextButton* button : DefaultButtons()) {
        button->setFixedHeight(kButtonHeight);
        ui_.default_buttons_layout->addWidget(button);
    }
    ui_.buttons_layout->addWidget(ui_.default_buttons_container);
    ui_.main_layout->addWidget(ui_.buttons_container);
}

std::array<UxIconTextButton*, 2> UxDialog::DefaultButtons() const
{
    return {ui_.button_1, ui_.button_2};
}

QFrame* UxDialog::GetContentFrame()
{
    return ui_.content_frame;
}

UxIconTextButton* UxDialog::GetDefaultButton1()
{
    return ui_.button_1;
}

UxIconTextButton* UxDialog::GetDefaultButton2()
{
    return ui_.button_2;
}

void UxDialog::SetButton1Text(const QString& text)
{
    // Runs on each call, so a caller who wants another border colour on this button has to set it
    // after the text.
    ui_.button_1->SetBorderColorType(UxStrokeButton::BorderColorNeutral);
    ui_.button_1->setVisible(!text.isEmpty());
    ui_.button_1->SetText(text);
}

void UxDialog::SetButton2Text(const QString& text)
{
    ui_.button_2->setVisible(!text.isEmpty());
    ui_.button_2->SetText(text);
}

void UxDialog::SetButtonContainerVisible(bool visible)
{
    // Independent of the buttons' own visibility. With both texts empty the buttons are hidden,
    // but the row itself stays in the main layout, along with the spacing of 20 above it, until
    // this is called with false.
    ui_.buttons_container->setVisible(visible);
}

void UxDialog::SetFontSizeTypeChangeAware(bool aware)
{
    font_size_aware_ = aware;
    // Without the qualifier this call would come back to this override and recurse without end.
    UxWindow::SetFontSizeTypeChangeAware(aware);
    for (UxIconTextButton* button : DefaultButtons()) button->SetFontSizeTypeChangeAware(aware);
    FollowFontSizeType(this, &UxDialog::OnFontSizeTypeChanged, aware);
}

void UxDialog::SetTitleText(const QString& text)
{
    // Hiding the bar leaves Escape working, because keyPressEvent clicks the close button from
    // code.
    SetTitleVisible(!text.isEmpty());
    UxWindow::SetTitleText(text);
}

void UxDialog::SetDefaultButtonsContainerSpacing(int spacing)
{
    // The caller's value is stored, not the scaled one, so that scaling does not pile up. If 12
    // were once scaled to 15, the next change would again start from 12 and not from 15.
    default_buttons_spacing_ = spacing;
    ui_.default_buttons_layout->setSpacing(
        StyleManager::GetInstance()->GetElementAdjustedValue(spacing, StyleManager::FontSizeCurrent));
}

void UxDialog::OnFontSizeTypeChanged()
{
    SetDefaultButtonsContainerSpacing(default_buttons_spacing_);
}

void UxDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is the title bar's close button, whether the bar shows or not: a receiver
    // of SignalCloseButtonClicked that keeps the dialog open keeps it open here too.
    if (event->key() == Qt::Key_Escape) {
        GetCloseButton()->click();
        // Nothing after the click touches the dialog, as a receiver may have closed it by then.
        return;
    }
    UxWindow::keyPressEvent(event);
}

}  // namespace orvane
