#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/popups/popup.h>

#include <QMap>
#include <QSize>
#include <QString>

#include <memory>

class QCloseEvent;

namespace orvane {

class ComboChoices;

// The drop-down list of ComboLineEdit: a Popup holding one checkable Button per entry,
// stacked in ascending id order, of which one at a time is checked. It closes itself on
// a choice and by the closing rules of Popup (auto close on); it takes the size its
// buttons ask for, cut to the screen when its field opens it.
//
// Object names for style sheets: "ComboLineEditPopup" (the content frame, when it has no
// name of its own), "content_box_" (the frame around the buttons: 4 px above the first
// and below the last). The buttons carry Button's state properties ("uChecked",
// "uHover", "uEnabled").
//
// Surprises:
// - A second InitContentParam() replaces the choices: the buttons of the first call are
//   taken out of the list and deleted at once.
// - Closing emits CancelSelect(false), not SignalWillClose().
// - A slot of SelectComplete() may delete the popup (or its owner).
class ORVANE_EXPORT ComboLineEditPopup : public Popup {
    Q_OBJECT
public:
    struct ComboLineEditParam {
        int checked_id = 0;
        // Id to text, listed in ascending id order.
        QMap<int, QString> items;
        // The least size of each button.
        QSize item_size = QSize(189, 32);
    };

    explicit ComboLineEditPopup(QWidget* parent = nullptr);
    ~ComboLineEditPopup() override;

    // One checkable button per entry; the one of `checked_id` is checked.
    void InitContentParam(const ComboLineEditParam& param);
    // Checks the button of `id`; nothing when there is none.
    void UpdateChecked(int id);

signals:
    // A button was clicked; the popup closes right after.
    void SelectComplete(int id);
    // The popup closed, by a choice or otherwise.
    void CancelSelect(bool setcheck = false);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnButtonClicked(int button_id);

private:
    void InitEvents();

    std::unique_ptr<ComboChoices> choices_;
    QMap<int, QString> items_;
};

}  // namespace orvane
