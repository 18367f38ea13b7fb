#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>

class QHBoxLayout;

namespace orvane {

// A one-pixel horizontal line between the rows of a Menu. Its colour comes from the
// host's style sheets. Object names: the separator "MenuSeparator" (unless it has a
// name), "horizontalLayout", "line_".
class ORVANE_EXPORT MenuSeparator : public QFrame {
    Q_OBJECT
public:
    explicit MenuSeparator(QWidget* parent = nullptr);

private:
    struct Form {
        QHBoxLayout* horizontal_layout = nullptr;
        QFrame* line = nullptr;
    };

    Form ui_;
};

}  // namespace orvane
