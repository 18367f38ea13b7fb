#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>

class QHBoxLayout;

namespace orvane {

// A line between the rows of a UxMenu: 6 pixels high, with the line inset by 6 pixels
// on the left and right, in the subtle separator colour of the current colour types
// (followed on every change). Its id (-1 at start) addresses it in
// UxMenu::SetSeparatorVisible(). Object names: the separator "UxMenuSeparator" (unless
// it has a name), "horizontalLayout", "line_".
class ORVANE_EXPORT UxMenuSeparator : public QFrame {
    Q_OBJECT
public:
    explicit UxMenuSeparator(QWidget* parent = nullptr);

    void SetId(int id);
    int GetId() const;

private slots:
    void OnColorTypesChanged();

private:
    struct Form {
        QHBoxLayout* horizontal_layout = nullptr;
        QFrame* line = nullptr;
    };

    Form ui_;
    int id_ = -1;
};

}  // namespace orvane
