#pragma once

#include <orvane/orvane_export.h>

#include <QSplitter>

class QSplitterHandle;
class QWidget;

namespace orvane {

// A splitter of the themed set: its handles are UxSplitterHandle, painted in the
// separator colour of the current neutral colour type.
class ORVANE_EXPORT UxSplitter : public QSplitter {
    Q_OBJECT
public:
    UxSplitter(Qt::Orientation orientation, QWidget* parent);

protected:
    QSplitterHandle* createHandle() override;
};

}  // namespace orvane
