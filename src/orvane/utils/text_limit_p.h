#pragma once

class QTextDocument;
class QTextEdit;

namespace orvane {

// Cuts the document at its end so that its end position (characters, counting the
// separators between blocks) is at most `max_length`, in one edit. A character outside
// the basic plane that straddles the limit goes as a whole, so the result may be one
// shorter. A negative limit means no limit. Returns whether anything was cut.
//
// Safe to call from a textChanged() handler: the cut changes the text once more, and
// that second call finds nothing to cut.
bool CutTextToLength(QTextDocument* document, int max_length);
bool CutTextToLength(QTextEdit* edit, int max_length);

// The document's end position: its characters, counting the separators between blocks,
// the figure the limit above is measured in.
int EndPosition(QTextDocument* document);

}  // namespace orvane
