#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/popups/popup.h>

#include <QMap>
#include <QPair>
#include <QSize>
#include <QString>

#include <memory>

class QCloseEvent;

namespace orvane {

class ComboChoices;

// The drop-down list of DoubleLineItemComboLineEdit: a Popup holding one checkable
// DoubleLineButton per entry (first line over second line), stacked in ascending id
// order, of which one at a time is checked. It closes itself on a choice and by the
// closing rules of Popup (auto close on); it takes the size its buttons ask for, cut to
// the screen when its field opens it.
//
// Object names for style sheets: "DoubleLineItemComboPopup" (the content frame, when it
// has no name of its own), "content_box_" (the frame around the buttons: 4 px above the
// first and below the last); the buttons' labels are "first_label_" and
// "second_label_". The buttons and their labels carry "uChecked" and "uHover".
//
// Surprises:
// - A second InitContentParam() replaces the choices: the buttons of the first call are
//   taken out of the list and deleted at once.
// - Closing emits CancelSelect(false), not SignalWillClose().
// - A slot of SelectComplete() may delete the popup (or its owner).
// - The model row is only carried: UpdateChecked() stores it and SelectComplete()
//   hands it back.
class ORVANE_EXPORT DoubleLineItemComboPopup : public Popup {
    Q_OBJECT
public:
    struct DoubleLineItemParam {
        int checked_id = 0;
        // Id to first and second line, listed in ascending id order.
        QMap<int, QPair<QString, QString>> items;
        // The fixed size of each button.
        QSize item_size = QSize(189, 48);
    };

    explicit DoubleLineItemComboPopup(QWidget* parent = nullptr);
    ~DoubleLineItemComboPopup() override;

    // One checkable button per entry; the one of `checked_id` is checked.
    void InitContentParam(const DoubleLineItemParam& param);
    // Stores `model_row`, then checks the button of `id` (nothing when there is none).
    void UpdateChecked(int id, int model_row);

signals:
    // A button was clicked; the popup closes right after.
    void SelectComplete(int id, int model_row = -1);
    // The popup closed, by a choice or otherwise.
    void CancelSelect(bool setcheck = false);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnButtonClicked(int button_id);

private:
    void InitEvents();

    std::unique_ptr<ComboChoices> choices_;
    QMap<int, QPair<QString, QString>> items_;
    int model_row_ = -1;
};

}  // namespace orvane
