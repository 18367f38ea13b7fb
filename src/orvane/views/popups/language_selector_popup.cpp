/*
 * Builds a short list of languages, marks the current one and switches to the one whose row is
 * released. The constructor stores each language's number in its row under kItemEnumRole, and that
 * number links the other steps: MarkCurrentLanguage compares it with the current language of
 * TranslationManager, and OnLanguageSelected reads it back to make the switch. The current
 * language is not cached here, so the marks are worked out again on each show.
 */
#include "language_selector_popup.h"

#include <orvane/look/translation_manager.h>
#include <orvane/utils/image_params.h>
#include <orvane/views/lists/list_delegate.h>
#include <orvane/views/lists/list_view.h>
#include <orvane/views/popups/item_enum_role.h>

#include <QShowEvent>
#include <QStandardItem>
#include <QStandardItemModel>

namespace orvane {

namespace {

constexpr int kRowHeight = 28;
constexpr int kFontSize = 14;
constexpr int kSideMargin = 12;
constexpr int kTextLeftMargin = 8;
constexpr int kCheckIconSize = 16;
const char* const kCheckIconPath = ":/images/button/check.svg";

const TranslationManager::LanguageType kListedLanguages[] = {
    TranslationManager::LanguageSimpleChinese,
    TranslationManager::LanguageEnglish,
};
// Follows the table: its two entries give 2, and a third would raise both the rows added and the
// row cap.
constexpr int kListedLanguageCount = int(sizeof(kListedLanguages) / sizeof(kListedLanguages[0]));

}  // namespace

LanguageSelectorPopup::LanguageSelectorPopup(QWidget* parent) : ListViewPopup(parent)
{
    // Neither setter recomputes the height, so both come before the rows, whose insertion does.
    // Two rows give 2 x 28 + 10 + 10 = 76, plus twice the shadow width.
    SetRowHeight(kRowHeight);
    SetMaxRowCount(kListedLanguageCount);

    const TranslationManager* translations = TranslationManager::GetInstance();
    for (const TranslationManager::LanguageType language : kListedLanguages) {
        auto* item = new QStandardItem(translations->GetLanguageName(language));
        item->setData(static_cast<int>(language), kItemEnumRole);
        GetModel()->appendRow(item);
    }
    MarkCurrentLanguage();
    ResetHeight();

    ListView* view = GetView();
    view->SetFontSize(kFontSize);
    view->SetLeftMargin(kSideMargin);
    view->SetRightMargin(kSideMargin);
    view->SetTextLeftMargin(kTextLeftMargin);
    view->SetLeftIcon1Size(kCheckIconSize);
    // The choice comes before the release is passed on, so that a slot of the popup's
    // ItemMouseButtonRelease that deletes the popup does not lose it.
    disconnect(view, &ListView::ItemMouseButtonRelease, this, &ListViewPopup::ItemMouseButtonRelease);
    connect(view, &ListView::ItemMouseButtonRelease, this, &LanguageSelectorPopup::OnLanguageSelected);
    connect(view, &ListView::ItemMouseButtonRelease, this, &ListViewPopup::ItemMouseButtonRelease);
}

void LanguageSelectorPopup::showEvent(QShowEvent* event)
{
    // The language may have changed elsewhere since the popup was last open.
    MarkCurrentLanguage();
    ListViewPopup::showEvent(event);
}

void LanguageSelectorPopup::OnLanguageSelected(QModelIndex index)
{
    if (!index.isValid()) return;
    hide();
    // Read before the switch, because a slot reacting to the new language may delete the popup and
    // with it the model behind the index. For the same reason no member is touched after the
    // switch.
    const auto language = static_cast<TranslationManager::LanguageType>(index.data(kItemEnumRole).toUInt());
    TranslationManager::GetInstance()->SetCurrentLanguageType(language, true);
}

void LanguageSelectorPopup::MarkCurrentLanguage()
{
    const int current = TranslationManager::GetInstance()->GetCurrentLanguageType();
    QStandardItemModel* model = GetModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row);
        // The unmarked row keeps an empty icon so that its text stays in line.
        SvgParams mark;
        if (item->data(kItemEnumRole).toInt() == current) mark.path = QString::fromLatin1(kCheckIconPath);
        item->setData(QVariant::fromValue(mark), ListDelegate::kLeftIconSvgRole);
    }
}

}  // namespace orvane
