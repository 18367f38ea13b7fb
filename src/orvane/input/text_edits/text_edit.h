#pragma once

#include <orvane/controls/text/text_browser.h>
#include <orvane/orvane_export.h>

class QEvent;

namespace orvane {

// An editable TextBrowser (fixed-colour set): the browser's length limit, focus by click,
// hover and empty states, with a border and the overlay scroll bar pulled 4 pixels in
// from the right edge, clear of the border.
//
// Style sheets select it by "uType" ("has_border" from the start), "uEnabled",
// "uFocus", "uHover" and "uIsEmpty", as described for TextBrowser. On every change of
// the enabled state "uEnabled" is written and the edit re-polished, changed or not.
class ORVANE_EXPORT TextEdit : public TextBrowser {
    Q_OBJECT
public:
    explicit TextEdit(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace orvane
