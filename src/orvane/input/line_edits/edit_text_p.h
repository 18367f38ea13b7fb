#pragma once

class QLineEdit;
class QString;

namespace orvane {

// Replaces the text of `edit` and announces the change with the edit's own
// textChanged() only once the edit has finished its update: a slot of a signal that
// follows from the text (a date field's sgnDateChanged, say) may delete the field and
// the edit with it, and the edit must not be inside setText() or clear() then. Nothing
// is announced when the text stays the same. Returns whether the edit still exists.
bool ReplaceEditText(QLineEdit* edit, const QString& text);

}  // namespace orvane
