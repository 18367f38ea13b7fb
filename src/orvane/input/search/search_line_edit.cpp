/*
 * Turns text changes of the edit into search reports, either directly or through a single-shot
 * timer. OnInputTextChanged() stores the latest text and restarts the timer, and OnDelayTimerOut()
 * sends what was stored last.
 */
#include "search_line_edit.h"

#include <orvane/look/translation_manager.h>

#include <QLineEdit>
#include <QPushButton>

namespace orvane {

SearchLineEdit::SearchLineEdit(QWidget* parent) : LineEdit(parent)
{
    GetLeftButton1()->show();
    UpdateSpacings();
    GetLineEdit()->setPlaceholderText(
        TranslationManager::GetInstance()->GetTranslatedString(QStringLiteral("TRANS_SEARCH")));
    connect(GetLineEdit(), &QLineEdit::textChanged, this, &SearchLineEdit::OnInputTextChanged);
    delay_timer_.setSingleShot(true);
    connect(&delay_timer_, &QTimer::timeout, this, &SearchLineEdit::OnDelayTimerOut);
}

void SearchLineEdit::SetTriggerDelayTimeMs(int delay_ms)
{
    trigger_delay_ms_ = delay_ms;
}

void SearchLineEdit::OnInputTextChanged(const QString& text)
{
    if (trigger_delay_ms_ < 0) {
        emit sgnTriggerSearch(text);
        return;
    }
    delay_timer_.stop();
    pending_text_ = text;
    // With a delay of 300, changes at 0, 100 and 250 ms give one report, at about 550 ms, carrying
    // the third text.
    delay_timer_.start(trigger_delay_ms_);
}

void SearchLineEdit::OnDelayTimerOut()
{
    // Taken first: a slot may delete the field.
    const QString text = pending_text_;
    pending_text_.clear();
    emit sgnTriggerSearch(text);
}

}  // namespace orvane
