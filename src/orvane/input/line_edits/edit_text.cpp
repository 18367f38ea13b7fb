#include "edit_text_p.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

namespace orvane {

bool ReplaceEditText(QLineEdit* edit, const QString& text)
{
    QPointer<QLineEdit> alive(edit);
    if (edit->text() == text) return true;
    {
        const QSignalBlocker blocker(edit);
        // clear() keeps the step on the edit's undo stack, as the clear buttons want.
        if (text.isEmpty())
            edit->clear();
        else
            edit->setText(text);
    }
    emit edit->textChanged(edit->text());
    return !alive.isNull();
}

}  // namespace orvane
