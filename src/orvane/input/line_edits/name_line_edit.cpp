/*
 * Configures the inherited LineEdit once, in the constructor, showing the button first so that
 * UpdateSpacings() then works with its new visibility.
 */
#include "name_line_edit.h"

#include <orvane/look/translation_manager.h>

#include <QLineEdit>
#include <QPushButton>

namespace orvane {

NameLineEdit::NameLineEdit(QWidget* parent) : LineEdit(parent)
{
    GetRightButton1()->show();
    UpdateSpacings();
    GetLineEdit()->setPlaceholderText(
        TranslationManager::GetInstance()->GetTranslatedString(QStringLiteral("TRANS_INPUT_ACCOUNT")));
}

}  // namespace orvane
