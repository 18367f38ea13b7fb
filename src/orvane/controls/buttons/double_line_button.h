#pragma once

#include <orvane/controls/buttons/button.h>
#include <orvane/orvane_export.h>

#include <QMargins>

class QVBoxLayout;

namespace orvane {

class Label;

// A Button holding two stacked Labels, "first_label_" over "second_label_", as the
// choices of a two-line list.
//
// The labels let every mouse event through to the button and mirror its state for style
// sheets: "uChecked" ("true" or "false") on each toggle, and "uHover" (a boolean value,
// as on the button) on enter and leave, never true while the button is disabled. The
// button sets its own states as Button does.
//
// The size hint is QPushButton's, which does not count the labels: give the button its
// height, for instance layout()->sizeHint().height() once the labels have their texts.
class ORVANE_EXPORT DoubleLineButton : public Button {
    Q_OBJECT
public:
    struct UiParams {
        QMargins margins = QMargins(14, 8, 14, 8);
        int spacing = 4;
    };

    explicit DoubleLineButton(QWidget* parent = nullptr);

    Label* GetFirstLabel() const;
    Label* GetSecondLabel() const;

    UiParams GetUiParams() const;
    // Stores the record and applies its margins and spacing.
    void SetUiParams(const UiParams& params);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnToggled(bool checked);

private:
    // "uHover" on both labels, none while the button is disabled.
    void SetLabelsHover(bool hover);
    Label* first_label_ = nullptr;
    Label* second_label_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    UiParams ui_params_;
};

}  // namespace orvane
