#include "fixed_colour_buttons_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/buttons/check_and_switch_buttons.h>
#include <orvane/controls/buttons/circle_button.h>
#include <orvane/controls/buttons/double_line_button.h>
#include <orvane/controls/buttons/head_portrait_button.h>
#include <orvane/controls/buttons/icon_text_button.h>
#include <orvane/controls/labels/label.h>
#include <orvane/look/skin_manager.h>
#include <orvane/utils/widget_functions.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QVariant>

namespace gallery {

namespace {

using orvane::Button;
using orvane::CircleButton;
using orvane::SkinManager;

constexpr QSize kIconButtonSize(32, 32);
constexpr QSize kIconSize(16, 16);
constexpr int kElidedWidth = 120;
constexpr int kDoubleLineWidth = 200;
constexpr int kCircleSide = 48;
constexpr int kCircleTextPixelSize = 16;
constexpr int kRingWidth = 3;
constexpr int kRingMargin = 1;
constexpr int kAvatarInset = 5;
constexpr int kIconMargin = 14;
constexpr int kProgressStart = 90;
constexpr int kProgressSpan = -270;  // clockwise from twelve o'clock
constexpr QSize kOnlyIconSwitchSize(36, 20);

constexpr char kSettingsIcon[] = ":/components_images/ic_settings.svg";
constexpr char kAddIcon[] = ":/components_images/ic_add.svg";
constexpr char kStarIcon[] = ":/components_images/ic_star.svg";
constexpr char kAvatar[] = ":/gallery/avatar_sun.png";

// The object names to which the theme gives a look: an icon colour and a hover tint,
// and a text cut without side padding.
constexpr char kIconButtonName[] = "icon_button_";
constexpr char kElidedButtonName[] = "elided_button_";

// The circle buttons paint from their parameters alone, so they take fixed colours: the
// sky scale and neutral greys of the theme.
const QColor kSky(0x4C, 0xC3, 0xFF);
const QColor kSkyDeep(0x00, 0x7A, 0xB8);
const QColor kSkyPale(0xD6, 0xF1, 0xFF);
const QColor kGrey(0xB6, 0xBB, 0xC3);
const QColor kWhite(Qt::white);

const SampleState kStates[] = {SampleState::Normal, SampleState::Hover, SampleState::Pressed,
                               SampleState::Disabled};

const char* StateKey(SampleState state)
{
    switch (state) {
        case SampleState::Normal:
            return "GALLERY_BUTTONS_NORMAL";
        case SampleState::Hover:
            return "GALLERY_BUTTONS_HOVER";
        case SampleState::Pressed:
            return "GALLERY_BUTTONS_PRESSED";
        case SampleState::Disabled:
            return "GALLERY_BUTTONS_DISABLED";
        default:
            break;
    }
    return "";
}

Button* MakeTextButton(Button::TextButtonType type, SampleState state)
{
    auto* button = new Button;
    button->SetTextButtonType(type);
    button->SetText(Text(StateKey(state)));
    ShowButtonSampleState(button, state);
    return button;
}

Button* MakeIconButton(const char* icon, SampleState state)
{
    auto* button = new Button;
    button->setObjectName(QString::fromLatin1(kIconButtonName));
    button->setFixedSize(kIconButtonSize);
    button->SetIconPath(QString::fromLatin1(icon));
    button->SetIconSize(kIconSize);
    button->setToolTip(Text(StateKey(state)));
    ShowButtonSampleState(button, state);
    return button;
}

orvane::IconTextButton* MakeIconTextButton(SampleState state, QBoxLayout::Direction direction)
{
    auto* button = new orvane::IconTextButton;
    orvane::IconTextButton::UiParams params = button->GetUiParams();
    params.direction = direction;
    button->SetUiParams(params);
    button->GetIconLabel()->SetIconPath(QString::fromLatin1(kAddIcon));
    button->SetText(Text(StateKey(state)));
    ShowButtonSampleState(button, state);
    return button;
}

// A check box or a switch, checked or not, in a state.
template <typename Preset>
Preset* MakeToggle(const char* key, bool checked, SampleState state)
{
    auto* button = new Preset;
    button->SetText(Text(key));
    button->setChecked(checked);
    ShowButtonSampleState(button, state);
    return button;
}

orvane::DoubleLineButton* MakeDoubleLine(bool checked, SampleState state)
{
    auto* button = new orvane::DoubleLineButton;
    button->setCheckable(true);
    button->setChecked(checked);
    button->setFixedWidth(kDoubleLineWidth);
    button->GetFirstLabel()->SetText(Text("GALLERY_BUTTONS_ACCOUNT_NAME"));
    button->GetSecondLabel()->SetText(Text("GALLERY_BUTTONS_ACCOUNT_DETAIL"));
    ShowButtonSampleState(button, state);
    // The push button's size hint knows nothing of the labels: take the layout's height,
    // in the fonts the style sheet gives them.
    button->ensurePolished();
    button->setFixedHeight(button->layout()->sizeHint().height());
    // The labels mirror the hover as the button does when entered.
    for (QWidget* label : {button->GetFirstLabel(), button->GetSecondLabel()})
        label->setProperty("uHover", state == SampleState::Hover);
    orvane::Polish(button, true);
    return button;
}

void SetUpCircle(CircleButton* button, const CircleButton::UiParams& params, bool checked)
{
    button->setFixedSize(kCircleSide, kCircleSide);
    button->setCheckable(true);
    button->setChecked(checked);
    button->SetUiParams(params);
}

CircleButton* MakeCircle(const CircleButton::UiParams& params, bool checked)
{
    auto* button = new CircleButton;
    SetUpCircle(button, params, checked);
    return button;
}

// An avatar shows its picture from the start; the photo is cropped round.
CircleButton* MakeAvatar(bool ringed, bool checked)
{
    auto* button = new orvane::HeadPortraitButton;
    CircleButton::UiParams params = button->GetUiParams();
    params.icon_path = QString::fromLatin1(kAvatar);
    if (ringed) {
        params.border_width = kRingWidth;
        params.border_color = kGrey;
        params.checked_border_color = kSky;
        params.icon_margin = kAvatarInset;
    }
    SetUpCircle(button, params, checked);
    return button;
}

CircleButton::UiParams TextCircle()
{
    CircleButton::UiParams params;
    params.text = Text("GALLERY_BUTTONS_INITIAL");
    params.font.setPixelSize(AdjustedValue(kCircleTextPixelSize));
    params.font.setBold(true);
    params.bg_color = kSkyPale;
    params.checked_bg_color = kSky;
    params.text_color = kSkyDeep;
    params.checked_text_color = kWhite;
    return params;
}

CircleButton::UiParams RingCircle()
{
    CircleButton::UiParams params;
    params.border_width = kRingWidth;
    params.border_margin = kRingMargin;
    params.border_color = kGrey;
    params.checked_border_color = kSky;
    params.draw_icon = true;
    params.icon_path = QString::fromLatin1(kStarIcon);
    params.icon_color = kSkyDeep;
    params.icon_margin = kIconMargin;
    return params;
}

}  // namespace

FixedColourButtonsPage::FixedColourButtonsPage(const QString& title, QWidget* parent)
    : GalleryPage(title, parent)
{
    AddTextButtons();
    AddBaseColours();
    AddIconButtons();
    AddIconTextButtons();
    AddCheckBoxesAndSwitches();
    AddDoubleLineButtons();
    AddCircleButtons();
}

void FixedColourButtonsPage::AddTextButtons()
{
    QGridLayout* section = AddSection(Text("GALLERY_BUTTONS_TEXT_BUTTONS"));
    const struct {
        Button::TextButtonType type;
        const char* key;
    } looks[] = {
        {Button::TextButtonStroke, "GALLERY_BUTTONS_STROKE"},
        {Button::TextButtonSolid, "GALLERY_BUTTONS_SOLID"},
        {Button::TextButtonText, "GALLERY_BUTTONS_PLAIN_TEXT"},
    };
    for (const auto& look : looks) {
        QVector<QWidget*> buttons;
        for (const SampleState state : kStates) buttons.append(MakeTextButton(look.type, state));
        AddRow(section, Text(look.key), buttons);
    }

    // Cut to its width each time it is shown, with the whole text kept.
    auto* elided = new Button;
    elided->setObjectName(QString::fromLatin1(kElidedButtonName));
    elided->SetTextButtonType(Button::TextButtonStroke);
    elided->setFixedWidth(kElidedWidth);
    elided->SetAutoElide(true);
    elided->SetText(Text("GALLERY_BUTTONS_LONG_TEXT"));
    elided->setToolTip(Text("GALLERY_BUTTONS_LONG_TEXT"));
    AddRow(section, Text("GALLERY_BUTTONS_ELIDED"), {elided});
}

void FixedColourButtonsPage::AddBaseColours()
{
    QGridLayout* section = AddSection(Text("GALLERY_BUTTONS_BASE_COLOURS"));
    const struct {
        SkinManager::BaseColorType type;
        const char* key;
    } colours[] = {
        {SkinManager::BaseColorPB, "GALLERY_COLOUR_PB"},
        {SkinManager::BaseColorPR, "GALLERY_COLOUR_PR"},
        {SkinManager::BaseColorPG, "GALLERY_COLOUR_PG"},
    };
    for (const auto& colour : colours) {
        QVector<QWidget*> buttons;
        for (const Button::TextButtonType type :
             {Button::TextButtonStroke, Button::TextButtonSolid, Button::TextButtonText}) {
            for (const SampleState state : {SampleState::Normal, SampleState::Hover}) {
                Button* button = MakeTextButton(type, state);
                button->SetTextButtonColor(colour.type);
                buttons.append(button);
            }
        }
        AddRow(section, Text(colour.key), buttons);
    }
}

void FixedColourButtonsPage::AddIconButtons()
{
    QGridLayout* section = AddSection(Text("GALLERY_BUTTONS_ICON_BUTTONS"));
    QVector<QWidget*> buttons;
    for (const SampleState state : kStates) buttons.append(MakeIconButton(kSettingsIcon, state));
    AddRow(section, QString(), buttons);
}

void FixedColourButtonsPage::AddIconTextButtons()
{
    QGridLayout* section = AddSection(Text("GALLERY_BUTTONS_ICON_TEXT"));
    for (const QBoxLayout::Direction direction : {QBoxLayout::LeftToRight, QBoxLayout::RightToLeft}) {
        QVector<QWidget*> buttons;
        for (const SampleState state : kStates) buttons.append(MakeIconTextButton(state, direction));
        AddRow(section,
               Text(direction == QBoxLayout::LeftToRight ? "GALLERY_BUTTONS_ICON_FIRST"
                                                         : "GALLERY_BUTTONS_TEXT_FIRST"),
               buttons);
    }
}

void FixedColourButtonsPage::AddCheckBoxesAndSwitches()
{
    QGridLayout* section = AddSection(Text("GALLERY_BUTTONS_CHECK_AND_SWITCH"));
    using orvane::CheckBoxButton;
    using orvane::SwitchButton;
    constexpr char kCheckKey[] = "GALLERY_BUTTONS_REMEMBER";
    constexpr char kSwitchKey[] = "GALLERY_BUTTONS_NOTIFY";

    AddRow(section, Text("GALLERY_BUTTONS_CHECK_BOX"),
           {MakeToggle<CheckBoxButton>(kCheckKey, false, SampleState::Normal),
            MakeToggle<CheckBoxButton>(kCheckKey, false, SampleState::Hover),
            MakeToggle<CheckBoxButton>(kCheckKey, true, SampleState::Normal),
            MakeToggle<CheckBoxButton>(kCheckKey, false, SampleState::Disabled),
            MakeToggle<CheckBoxButton>(kCheckKey, true, SampleState::Disabled)});

    // Icon only: the switch picture takes the whole button.
    auto* only_icon = new SwitchButton;
    only_icon->setChecked(true);
    only_icon->resize(kOnlyIconSwitchSize);
    only_icon->SetOnlyIcon(true);
    AddRow(section, Text("GALLERY_BUTTONS_SWITCH"),
           {MakeToggle<SwitchButton>(kSwitchKey, false, SampleState::Normal),
            MakeToggle<SwitchButton>(kSwitchKey, false, SampleState::Hover),
            MakeToggle<SwitchButton>(kSwitchKey, true, SampleState::Normal),
            MakeToggle<SwitchButton>(kSwitchKey, false, SampleState::Disabled),
            MakeToggle<SwitchButton>(kSwitchKey, true, SampleState::Disabled), only_icon});
}

void FixedColourButtonsPage::AddDoubleLineButtons()
{
    QGridLayout* section = AddSection(Text("GALLERY_BUTTONS_DOUBLE_LINE"));
    AddRow(section, QString(),
           {MakeDoubleLine(false, SampleState::Normal), MakeDoubleLine(false, SampleState::Hover),
            MakeDoubleLine(true, SampleState::Normal), MakeDoubleLine(false, SampleState::Disabled)});
}

void FixedColourButtonsPage::AddCircleButtons()
{
    QGridLayout* section = AddSection(Text("GALLERY_BUTTONS_CIRCLE"));

    AddRow(section, Text("GALLERY_BUTTONS_CIRCLE_TEXT"),
           {MakeCircle(TextCircle(), false), MakeCircle(TextCircle(), true)});

    CircleButton::UiParams progress = RingCircle();
    progress.arc_start = kProgressStart;
    progress.arc_span = kProgressSpan;
    AddRow(section, Text("GALLERY_BUTTONS_CIRCLE_RING"),
           {MakeCircle(RingCircle(), false), MakeCircle(RingCircle(), true), MakeCircle(progress, false)});

    // Avatars: the photo cropped round, alone or inside a ring.
    AddRow(section, Text("GALLERY_BUTTONS_AVATAR"),
           {MakeAvatar(false, false), MakeAvatar(true, false), MakeAvatar(true, true)});
}

}  // namespace gallery
