#pragma once

#include <QTextEdit>

namespace orvane {

// Qt's browsers keep no undo history. The library's editors are browsers made editable:
// they undo and redo while editable, and a read-only display keeps no history (turning it
// off drops what there was). Run at every QEvent::ReadOnlyChange.
inline void FollowReadOnly(QTextEdit* edit)
{
    const bool undo = !edit->isReadOnly();
    if (edit->isUndoRedoEnabled() != undo) edit->setUndoRedoEnabled(undo);
}

}  // namespace orvane
