/*
 * Builds a gallery page of the themed buttons, laid out as captioned rows in themed sections.
 * Small factories make one button in a given state, and EveryState runs a factory over kStates to
 * fill a whole row. The section methods differ mainly in the set-up function they pass to those
 * factories. When all sections are in place, the constructor walks the finished widget tree once
 * and stamps the current neutral colour type on each UxButton in it, so that step has to stay
 * last.
 */
#include "themed_buttons_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/controls/buttons/ux_button.h>
#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/controls/buttons/ux_check_button.h>
#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/controls/buttons/ux_main_drop_down_button.h>
#include <orvane/controls/buttons/ux_stroke_button.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/widget_functions.h>

#include <QGridLayout>
#include <QVariant>

#include <functional>

namespace gallery {

namespace {

// The object name of the frames that carry the themed sheet.
const char* const kSectionFrameName = "themed_buttons_frame_";

using orvane::StyleManager;
using orvane::UxButton;
using orvane::UxIconTextButton;

constexpr char kAddIcon[] = ":/components_images/ic_add.svg";
constexpr char kSettingsIcon[] = ":/components_images/ic_settings.svg";
constexpr char kStarIcon[] = ":/components_images/ic_star.svg";
constexpr char kBellIcon[] = ":/components_images/ic_bell.svg";
// The icon is 20 wide and high with a margin of 6 on each side, which adds up to 6 + 20 + 6 = 32
// each way. These values are passed on as they are, without AdjustedSize.
constexpr QSize kIconButtonIconSize(20, 20);
constexpr QMargins kIconButtonMargins(6, 6, 6, 6);
constexpr unsigned int kTooltipDelay = 300;

// The order here is the order of the buttons from first to last in each row that runs through the
// states, so the rows of different kinds line up state by state.
const SampleState kStates[] = {SampleState::Normal, SampleState::Hover, SampleState::Pressed,
                               SampleState::Checked, SampleState::Disabled};

// Covers the five states listed in kStates. A state outside that list, such as Focus, takes the
// default branch to the last return, so a state added to kStates needs a case here as well.
const char* StateKey(SampleState state)
{
    switch (state) {
        case SampleState::Normal:
            return "GALLERY_UX_BUTTONS_NORMAL";
        case SampleState::Hover:
            return "GALLERY_UX_BUTTONS_HOVER";
        case SampleState::Pressed:
            return "GALLERY_UX_BUTTONS_PRESSED";
        case SampleState::Checked:
            return "GALLERY_UX_BUTTONS_CHECKED";
        case SampleState::Disabled:
            return "GALLERY_UX_BUTTONS_DISABLED";
        default:
            break;
    }
    return "";
}

// Shows a state in a still picture. A checked button is toggled, as a click toggles it.
void ShowState(UxButton* button, SampleState state)
{
    // setCheckable has to come first: Qt's setChecked does nothing on a button that is not
    // checkable. ShowSampleState still runs afterwards for the checked state too.
    if (state == SampleState::Checked) {
        button->setCheckable(true);
        button->setChecked(true);
    }
    ShowSampleState(button, state);
}

// A button of kind `Kind` with the text of its state, at the large height.
template <typename Kind>
Kind* MakeKind(SampleState state, const std::function<void(Kind*)>& set_up = {})
{
    auto* button = new Kind;
    button->SetFontSizeTypeChangeAware(true);
    button->SetHeightType(UxIconTextButton::HeightLarge);
    button->SetText(Text(StateKey(state)));
    // The set-up runs after the defaults, so it can replace them: AddHeights changes the height
    // and the text this way, and AddTooltip the text. It runs before ShowState, so the state is
    // applied to the finished button.
    if (set_up) set_up(button);
    ShowState(button, state);
    return button;
}

// The base UxButton gets its font set directly here, while the kinds made by MakeKind are told to
// follow font size changes and are given a height type.
UxButton* MakePlain(SampleState state)
{
    auto* button = new UxButton;
    button->setFont(AdjustedFont(kBodyPixelSize));
    button->SetText(Text(StateKey(state)));
    ShowState(button, state);
    return button;
}

UxIconTextButton* MakeIconButton(const char* icon, SampleState state)
{
    auto* button = new orvane::UxIconButton;
    button->SetFontSizeTypeChangeAware(true);
    button->SetIconPath(QString::fromLatin1(icon));
    button->SetIconSize(kIconButtonIconSize);
    button->SetMargins(kIconButtonMargins);
    // No text is set on an icon button, so the name of its state goes into the tooltip instead.
    button->SetTooltipText(Text(StateKey(state)));
    ShowState(button, state);
    return button;
}

// Serves the check box, the radio button and the switch. `Choice` needs a constructor that accepts
// nullptr, a SetText method and Qt's setEnabled; the checked state is left to the caller, because
// the check box has three values and the others two.
template <typename Choice>
Choice* MakeChoice(const char* key, bool disabled)
{
    auto* button = new Choice(nullptr);
    button->SetText(Text(key));
    button->setEnabled(!disabled);
    return button;
}

// Callers have to name `Kind` explicitly, since it cannot be deduced from a lambda passed as a
// std::function. The result is a vector of QWidget pointers, the form in which the other rows are
// gathered too.
template <typename Kind>
QVector<QWidget*> EveryState(const std::function<void(Kind*)>& set_up = {})
{
    QVector<QWidget*> buttons;
    for (const SampleState state : kStates) buttons.append(MakeKind<Kind>(state, set_up));
    return buttons;
}

// The buttons write "uNeutralColorType" on each change of colour types only, so a page
// built while the dark scale is current would show the light look until the next change.
void ShowNeutralColorType(QWidget* root)
{
    const bool dark = StyleManager::GetInstance()->GetColorTypes().second == StyleManager::NeutralColorDark;
    // The search goes through the whole tree below `root`, but finds only buttons that are already
    // in it.
    for (UxButton* button : root->findChildren<UxButton*>()) {
        button->setProperty("uNeutralColorType", dark ? QStringLiteral("dark") : QStringLiteral("light"));
        // Changing a dynamic property does not by itself make Qt evaluate style sheet rules that
        // select on it again, so each button is polished after its property is set.
        orvane::Polish(button, true);
    }
}

}  // namespace

ThemedButtonsPage::ThemedButtonsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddKinds();
    AddHeights();
    AddChoices();
    AddIconButtons();
    AddDropDowns();
    AddTooltip();
    // Has to follow all the Add calls: buttons of a section added later would be missed by the
    // search.
    ShowNeutralColorType(widget());
}

void ThemedButtonsPage::AddKinds()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_UX_BUTTONS_KINDS"), kSectionFrameName);
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_MAIN"), EveryState<orvane::UxMainButton>());
    // The warning button is no class of its own but a main button with another button type, set
    // before its state is applied.
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_WARNING"),
                 EveryState<orvane::UxMainButton>(
                     [](orvane::UxMainButton* b) { b->SetButtonType(UxIconTextButton::ButtonTypeWarning); }));
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_LIGHT"), EveryState<orvane::UxLightButton>());
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_STROKE"), EveryState<orvane::UxStrokeButton>());
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_STROKE_NEUTRAL"),
                 EveryState<orvane::UxStrokeButton>([](orvane::UxStrokeButton* b) {
                     b->SetBorderColorType(orvane::UxStrokeButton::BorderColorNeutral);
                 }));
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_TEXT"), EveryState<orvane::UxTextButton>());
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_LINK"), EveryState<orvane::UxLinkButton>());
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_ICON_TEXT"),
                 EveryState<UxIconTextButton>([](UxIconTextButton* b) {
                     b->SetIconVisible(true);
                     b->SetIconPath(QString::fromLatin1(kAddIcon));
                 }));

    // EveryState builds its buttons through MakeKind, which calls methods the plain button is not
    // given here, so this row is filled by its own loop over the same states.
    QVector<QWidget*> plain;
    for (const SampleState state : kStates) plain.append(MakePlain(state));
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_PLAIN"), plain);
}

void ThemedButtonsPage::AddHeights()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_UX_BUTTONS_HEIGHTS"), kSectionFrameName);
    const struct {
        const char* caption_key;
        UxIconTextButton::HeightType height_type;
    } heights[] = {{"GALLERY_UX_BUTTONS_SMALL", UxIconTextButton::HeightSmall},
                   {"GALLERY_UX_BUTTONS_LARGE", UxIconTextButton::HeightLarge}};
    for (const auto& height : heights) {
        QVector<QWidget*> buttons;
        // Replaces MakeKind's defaults: in the small row the button is first given HeightLarge and
        // then HeightSmall from here. `height` may be captured by reference because MakeKind calls
        // the set-up before it returns, within the same loop pass. Taking a UxIconTextButton lets
        // one lambda serve main, stroke, light and text buttons.
        auto with_icon = [&height](UxIconTextButton* b) {
            b->SetIconVisible(true);
            b->SetIconPath(QString::fromLatin1(kAddIcon));
            b->SetHeightType(height.height_type);
            b->SetText(Text("GALLERY_UX_BUTTONS_SEND"));
        };
        buttons.append(MakeKind<orvane::UxMainButton>(SampleState::Normal, with_icon));
        buttons.append(MakeKind<orvane::UxStrokeButton>(SampleState::Normal, with_icon));
        buttons.append(MakeKind<orvane::UxLightButton>(SampleState::Normal, with_icon));
        // Icon after the text.
        buttons.append(MakeKind<orvane::UxTextButton>(SampleState::Normal, [&](UxIconTextButton* b) {
            with_icon(b);
            b->SetLayoutDirection(Qt::RightToLeft);
        }));
        AddThemedRow(rows, Text(height.caption_key), buttons);
    }
}

void ThemedButtonsPage::AddChoices()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_UX_BUTTONS_CHOICES"), kSectionFrameName);

    QVector<QWidget*> checks;
    // The row ends up with five boxes: these three values, then one unchecked box under the mouse
    // and one that is checked and disabled.
    const Qt::CheckState check_states[] = {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked};
    for (const Qt::CheckState state : check_states) {
        auto* check = MakeChoice<orvane::UxCheckButton>("GALLERY_UX_BUTTONS_OPTION", false);
        check->SetTristate(true);
        check->SetCheckState(state);
        checks.append(check);
    }
    auto* hovered = MakeChoice<orvane::UxCheckButton>("GALLERY_UX_BUTTONS_OPTION", false);
    ShowState(hovered, SampleState::Hover);
    checks.append(hovered);
    auto* disabled_check = MakeChoice<orvane::UxCheckButton>("GALLERY_UX_BUTTONS_OPTION", true);
    disabled_check->SetCheckState(Qt::Checked);
    checks.append(disabled_check);
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_CHECK"), checks);

    // Fills a row with the four combinations of two flags, in the order off, off disabled, on, on
    // disabled. `make` receives only the disabled flag; the checked flag is set here, so one
    // lambda can serve both radio buttons and switches.
    auto toggles = [](auto make) {
        QVector<QWidget*> buttons;
        for (const bool checked : {false, true}) {
            for (const bool disabled : {false, true}) {
                auto* button = make(disabled);
                button->setChecked(checked);
                buttons.append(button);
            }
        }
        return buttons;
    };
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_RADIO"), toggles([](bool disabled) {
                     return MakeChoice<orvane::UxRadioButton>("GALLERY_UX_BUTTONS_OPTION", disabled);
                 }));
    AddThemedRow(rows, Text("GALLERY_UX_BUTTONS_SWITCH"), toggles([](bool disabled) {
                     return MakeChoice<orvane::UxSwitchButton>("GALLERY_UX_BUTTONS_NOTIFY", disabled);
                 }));
}

void ThemedButtonsPage::AddIconButtons()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_UX_BUTTONS_ICONS"), kSectionFrameName);
    const char* const icons[] = {kSettingsIcon, kStarIcon, kBellIcon};
    for (const char* icon : icons) {
        QVector<QWidget*> buttons;
        // The rows carry no caption; the five buttons of a row share one icon and differ only in
        // state and tooltip.
        for (const SampleState state : kStates) buttons.append(MakeIconButton(icon, state));
        AddThemedRow(rows, QString(), buttons);
    }
}

void ThemedButtonsPage::AddDropDowns()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_UX_BUTTONS_DROP_DOWN"), kSectionFrameName);
    const struct {
        const char* caption_key;
        // The drop-down button has a height type of its own, distinct from the one of
        // UxIconTextButton, so the table in AddHeights cannot be shared.
        orvane::UxDropDownButton::HeightType height_type;
    } heights[] = {{"GALLERY_UX_BUTTONS_LARGE", orvane::UxDropDownButton::HeightLarge},
                   {"GALLERY_UX_BUTTONS_SMALL", orvane::UxDropDownButton::HeightSmall}};
    for (const auto& height : heights) {
        QVector<QWidget*> buttons;
        // Each height gets an enabled button and then a disabled one, four in all. They are built
        // directly, as no hover, pressed or checked state is shown for them.
        for (const bool disabled : {false, true}) {
            auto* button = new orvane::UxMainDropDownButton;
            button->SetFontSizeTypeChangeAware(true);
            button->SetHeightType(height.height_type);
            button->SetText(Text("GALLERY_UX_BUTTONS_SHARE"));
            button->setEnabled(!disabled);
            buttons.append(button);
        }
        AddThemedRow(rows, Text(height.caption_key), buttons);
    }
}

void ThemedButtonsPage::AddTooltip()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_UX_BUTTONS_TOOLTIP"), kSectionFrameName);
    // The text set here replaces the name of the Normal state that MakeKind has just written.
    auto* button = MakeKind<orvane::UxStrokeButton>(SampleState::Normal, [](orvane::UxStrokeButton* b) {
        b->SetText(Text("GALLERY_UX_BUTTONS_TOOLTIP_BUTTON"));
        b->SetTooltipText(Text("GALLERY_UX_BUTTONS_TOOLTIP_TEXT"));
        b->SetShowTooltipDelay(kTooltipDelay);
    });
    AddThemedRow(rows, QString(), {button});
}

}  // namespace gallery
