#pragma once

class QString;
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

// How many leading characters (UTF-16 units) of `text` a plain-text insertion can take
// within `room` document positions: a "\r\n" becomes one block separator, every other
// character takes one position, and neither a "\r\n" nor a pair of surrogates is split.
// `used`, when given, receives the positions they take. For editors that cut what they
// insert beforehand, so that a megabyte costs no more than what fits.
int CharactersWithin(const QString& text, int room, int* used = nullptr);

// The document's end position: its characters, counting the separators between blocks,
// the figure the limit above is measured in.
int EndPosition(QTextDocument* document);

}  // namespace orvane
