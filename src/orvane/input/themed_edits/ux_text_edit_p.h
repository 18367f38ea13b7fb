#pragma once

class QMimeData;

namespace orvane {

class UxTextEdit;

// Whether `edit`, its insert-file switch on, may hand `source` to the host
// (insertScreenshot, insertFiles) rather than insert it: what a length limit must not
// keep out. Of such data only web addresses alone go in as text after all.
bool HandsToHost(const UxTextEdit* edit, const QMimeData* source);

}  // namespace orvane
