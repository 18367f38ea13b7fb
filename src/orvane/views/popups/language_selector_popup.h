#pragma once

#include <orvane/orvane_export.h>
#include <orvane/views/popups/list_view_popup.h>

#include <QModelIndex>

class QShowEvent;

namespace orvane {

// A ListViewPopup listing the two languages of TranslationManager, simplified Chinese
// first, English second, each under its translated name (GetLanguageName). Releasing
// a row hides the popup and makes that row's language current, saved to the settings.
//
// Rows are 28 high, two at most. The current language's row shows a check mark
// (":/images/button/check.svg", drawn by the delegate in its own colours at 16 x 16);
// the other row keeps the mark's room empty so that both texts line up. The mark is
// set again every time the popup is shown, so it follows changes of the language made
// elsewhere. Each row's language number is in kItemEnumRole.
//
// The language is switched (and SignalLanguageTypeChanged sent) before the popup passes
// the release on as ItemMouseButtonRelease. A slot of either signal may delete the popup
// or its window, as a host that rebuilds its window for the new language does; the
// choice is made all the same.
//
// Resources loaded: ":/images/button/check.svg", supplied by the host's theme.
class ORVANE_EXPORT LanguageSelectorPopup : public ListViewPopup {
    Q_OBJECT
public:
    explicit LanguageSelectorPopup(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnLanguageSelected(QModelIndex index);

private:
    void MarkCurrentLanguage();
};

}  // namespace orvane
