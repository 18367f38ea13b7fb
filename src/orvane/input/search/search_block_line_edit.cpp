#include "search_block_line_edit.h"

#include <orvane/input/search/search_block_view.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace orvane {
namespace {

// The least width the edit keeps beside the chips, so that the user can still type.
constexpr int kTypingRoom = 80;

// Shows the chip strip while it holds chips; only then does the edit keep its room
// beside them, so that a field without chips narrows as any field does.
void ShowChips(SearchBlockLineEdit* field)
{
    const bool shown = field->BlockCount() > 0;
    field->GetBlockView()->setVisible(shown);
    field->GetLineEdit()->setMinimumWidth(shown ? kTypingRoom : 0);
}

}  // namespace

SearchBlockLineEdit::SearchBlockLineEdit(QWidget* parent) : SearchLineEdit(parent) {}

void SearchBlockLineEdit::AppendBlock(const QString& text, const QString& image_url)
{
    SearchBlockView* view = GetBlockView();
    view->AppendBlock(text, image_url);
    ShowChips(this);
    emit sgnBlockCountChanged(view->BlockCount());
}

int SearchBlockLineEdit::BlockCount() const
{
    return GetBlockView()->BlockCount();
}

void SearchBlockLineEdit::ClearBlock()
{
    SearchBlockView* view = GetBlockView();
    const int count = view->BlockCount();
    view->Clear();
    ShowChips(this);
    if (count > 0) emit sgnBlockCountChanged(0);
}

void SearchBlockLineEdit::PopBlock()
{
    SearchBlockView* view = GetBlockView();
    const int count = view->BlockCount();
    view->PopBlock();
    ShowChips(this);
    if (count > 0) emit sgnBlockCountChanged(view->BlockCount());
}

bool SearchBlockLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == GetLineEdit()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && GetLineEdit()->text().isEmpty() &&
            BlockCount() > 0) {
            QPointer<SearchBlockLineEdit> alive(this);
            PopBlock();
            // The receiver, our edit, went with the field: stop the key here, or Qt
            // would deliver it to the deleted edit.
            if (!alive) return true;
        }
    }
    return SearchLineEdit::eventFilter(watched, event);
}

}  // namespace orvane
