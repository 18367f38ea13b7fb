/*
 * Offers four drop-down switches and passes each choice on to the shared skin, style and
 * translation managers. The tables below drive it: a combo's item index is the index of the
 * matching table entry, both when the current state is read into the combos and when a choice is
 * applied. The constructor fills and selects before it connects, and after that a change of index
 * is what triggers an apply. Texts can be replaced at any time without disturbing the selection.
 */
#include "look_bar.h"

#include "gallery_text.h"

#include <orvane/look/skin_manager.h>
#include <orvane/look/style_manager.h>
#include <orvane/look/translation_manager.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace gallery {

namespace {

using orvane::SkinManager;
using orvane::StyleManager;
using orvane::TranslationManager;

// Room between the window's title and the first switch; the title bar gives the height.
constexpr int kBarMargin = 16;
constexpr int kSwitchSpacing = 8;
constexpr int kGroupSpacing = 20;

// One choice stated twice, because the skin and style managers each have their own enum for it.
struct Mode {
    const char* name_key;
    SkinManager::NeutralColorType skin;
    StyleManager::NeutralColorType style;
};

// The order here is the order of the combo's items, and kLightMode and kDarkMode are indexes into
// it, so all of them must change together.
const Mode kModes[] = {
    {"GALLERY_MODE_LIGHT", SkinManager::NeutralColorLight, StyleManager::NeutralColorLight},
    {"GALLERY_MODE_DARK", SkinManager::NeutralColorDark, StyleManager::NeutralColorDark},
};
constexpr int kLightMode = 0;
constexpr int kDarkMode = 1;

// The skin families that have a colour scale, the first being the one InitComponents
// sets, each with the component base colour closest to it.
struct BaseFamily {
    const char* name_key;
    SkinManager::BaseColorType skin;
    StyleManager::BaseColorType style;
};

// SelectCurrentState falls back to the first entry, so a change of order also changes that
// default.
const BaseFamily kBaseFamilies[] = {
    {"GALLERY_COLOUR_PG", SkinManager::BaseColorPG, StyleManager::BaseColorBCNM},
    {"GALLERY_COLOUR_PB", SkinManager::BaseColorPB, StyleManager::BaseColorBCNB},
    {"GALLERY_COLOUR_PR", SkinManager::BaseColorPR, StyleManager::BaseColorBCNW},
    {"GALLERY_COLOUR_R", SkinManager::BaseColorR, StyleManager::BaseColorRE},
};

struct FontSize {
    const char* name_key;
    StyleManager::FontSizeType type;
};

const FontSize kFontSizes[] = {
    {"GALLERY_FONT_SMALL", StyleManager::FontSizeSmall},
    {"GALLERY_FONT_NORMAL", StyleManager::FontSizeNormal},
    {"GALLERY_FONT_LARGE", StyleManager::FontSizeLarge},
    {"GALLERY_FONT_LARGER", StyleManager::FontSizeLarger},
    {"GALLERY_FONT_LARGEST", StyleManager::FontSizeLargest},
};

// Carries no name keys, as the translation manager supplies the language names itself.
const TranslationManager::LanguageType kLanguages[] = {
    TranslationManager::LanguageSimpleChinese,
    TranslationManager::LanguageEnglish,
};

// Keeps the items and the current index, so that no switch fires.
void SetItemTexts(QComboBox* combo, const QStringList& texts)
{
    // Adding the first item to an empty combo moves its index from -1 to 0, which would count as a
    // choice.
    const QSignalBlocker blocker(combo);
    for (int i = 0; i < texts.size(); ++i) {
        if (i < combo->count()) {
            combo->setItemText(i, texts[i]);
        } else {
            // Reached while the combo has fewer items than texts, as on the first call from the
            // constructor; later calls rename in place.
            combo->addItem(texts[i]);
        }
    }
}

// N is deduced from the array, so a table can grow without a separate count to keep in step.
template <typename Entry, int N>
QStringList Names(const Entry (&entries)[N])
{
    QStringList names;
    for (const Entry& entry : entries) {
        names.append(Text(entry.name_key));
    }
    return names;
}

// The index of the first entry for which `matches` holds, or -1.
template <typename Entry, int N, typename Predicate>
int IndexOf(const Entry (&entries)[N], Predicate matches)
{
    for (int i = 0; i < N; ++i) {
        if (matches(entries[i])) {
            return i;
        }
    }
    return -1;
}

}  // namespace

// The order matters. AddSwitch needs the layout in place, SelectCurrentState needs the items that
// RebuildTexts adds, and ApplyColours needs the valid indexes selected before it. The signals are
// connected last, so setting up the combos applies nothing by itself.
LookBar::LookBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("top_bar_"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kBarMargin, 0, kBarMargin, 0);
    layout->setSpacing(kSwitchSpacing);

    mode_ = AddSwitch(&mode_label_);
    base_ = AddSwitch(&base_label_);
    font_size_ = AddSwitch(&font_size_label_);
    language_ = AddSwitch(&language_label_);

    RebuildTexts();
    SelectCurrentState();
    // Called by hand, since nothing is connected yet: it brings both managers to the same colours,
    // also where the selection fell back to a first entry.
    ApplyColours();

    connect(mode_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LookBar::ApplyColours);
    connect(base_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LookBar::ApplyColours);
    connect(font_size_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LookBar::ApplyFontSize);
    connect(language_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LookBar::ApplyLanguage);
}

// Goes through the combo, so the switch shows the mode and its signal does the applying. If the
// mode is already selected, no signal comes and nothing is applied again.
void LookBar::SetDark(bool dark)
{
    mode_->setCurrentIndex(dark ? kDarkMode : kLightMode);
}

// Safe to call while a switch is being handled: GalleryWindow does so on a change of language or
// font size, and the selected indexes stay as they are.
void LookBar::RebuildTexts()
{
    mode_label_->setText(Text("GALLERY_MODE"));
    base_label_->setText(Text("GALLERY_BASE_COLOUR"));
    font_size_label_->setText(Text("GALLERY_FONT_SIZE"));
    language_label_->setText(Text("GALLERY_LANGUAGE"));

    SetItemTexts(mode_, Names(kModes));
    SetItemTexts(base_, Names(kBaseFamilies));
    SetItemTexts(font_size_, Names(kFontSizes));
    QStringList languages;
    for (TranslationManager::LanguageType language : kLanguages) {
        languages.append(TranslationManager::GetInstance()->GetLanguageName(language));
    }
    SetItemTexts(language_, languages);
}

// Appends a gap, a label and a combo, so switches stand in the order of the calls. The label goes
// out through `label` and both widgets stay empty until RebuildTexts. The bar's layout must
// already be a QHBoxLayout.
QComboBox* LookBar::AddSwitch(QLabel** label)
{
    auto* box = qobject_cast<QHBoxLayout*>(layout());
    box->addSpacing(kGroupSpacing);
    *label = new QLabel(this);
    (*label)->setObjectName(QStringLiteral("switch_label_"));
    box->addWidget(*label);
    auto* combo = new QComboBox(this);
    // Lets the combo's width follow its texts when the language changes.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->addWidget(combo);
    return combo;
}

// Turns the managers' state into table indexes. A skin of BaseColorPR and NeutralColorDark, for
// example, selects base entry 2 and mode entry 1.
void LookBar::SelectCurrentState()
{
    const QPair<int, int> skin = SkinManager::GetInstance()->GetSkinType();
    const int mode = IndexOf(kModes, [&skin](const Mode& entry) { return entry.skin == skin.second; });
    const int family =
        IndexOf(kBaseFamilies, [&skin](const BaseFamily& entry) { return entry.skin == skin.first; });
    const StyleManager::FontSizeType font_size_type = StyleManager::GetInstance()->GetFontSizeType();
    const int font_size =
        IndexOf(kFontSizes, [font_size_type](const FontSize& entry) { return entry.type == font_size_type; });
    const TranslationManager::LanguageType language_type =
        TranslationManager::GetInstance()->GetCurrentLanguageType();
    const auto language = std::find(std::begin(kLanguages), std::end(kLanguages), language_type);

    // Mode and base colour not offered here fall back to the first entry, which
    // ApplyColours then sets; a font size or language not offered selects no entry.
    mode_->setCurrentIndex(qMax(mode, 0));
    // IndexOf gives -1 for a family outside the table, and qMax turns that into 0; ApplyColours
    // depends on it, as it uses the index unchecked.
    base_->setCurrentIndex(qMax(family, 0));
    font_size_->setCurrentIndex(font_size);
    // The distance from the start of the array is the item index, so English gives 1.
    language_->setCurrentIndex(language == std::end(kLanguages) ? -1
                                                                : int(language - std::begin(kLanguages)));
}

// Serves both colour switches and reads both each time, because the managers take base and neutral
// colour together. Mode 1 with base 3 sets R and dark in the skin manager, RE and dark in the
// style manager.
void LookBar::ApplyColours()
{
    const Mode& mode = kModes[mode_->currentIndex()];
    const BaseFamily& family = kBaseFamilies[base_->currentIndex()];
    SkinManager::GetInstance()->SetSkinType(family.skin, mode.skin);
    StyleManager::GetInstance()->SetColorTypes(family.style, mode.style);
}

void LookBar::ApplyFontSize()
{
    // The index is -1 while the current size is not one of those offered, and must not reach the
    // table.
    if (font_size_->currentIndex() >= 0) {
        StyleManager::GetInstance()->SetFontSizeType(kFontSizes[font_size_->currentIndex()].type);
    }
}

void LookBar::ApplyLanguage()
{
    // As with the font size, -1 means that no offered language is selected, and the manager keeps
    // the one it has.
    if (language_->currentIndex() >= 0) {
        TranslationManager::GetInstance()->SetCurrentLanguageType(kLanguages[language_->currentIndex()],
                                                                  true);
    }
}

}  // namespace gallery
