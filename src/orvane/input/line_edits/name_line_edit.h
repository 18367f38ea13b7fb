#pragma once

#include <orvane/input/line_edits/line_edit.h>
#include <orvane/orvane_export.h>

namespace orvane {

// The account-name field: a LineEdit showing right button 1 ("right_button_1_", whose
// picture the style sheets give) and the placeholder of the translation key
// "TRANS_INPUT_ACCOUNT".
class ORVANE_EXPORT NameLineEdit : public LineEdit {
    Q_OBJECT
public:
    explicit NameLineEdit(QWidget* parent = nullptr);
};

}  // namespace orvane
