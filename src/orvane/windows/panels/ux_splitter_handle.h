#pragma once

#include <orvane/look/style_manager.h>
#include <orvane/orvane_export.h>

#include <QColor>
#include <QSplitterHandle>

class QPaintEvent;
class QSplitter;

namespace orvane {

// The handle of UxSplitter: it fills its whole rectangle with a half-transparent
// separator colour and paints nothing else. The colour follows the neutral colour type
// of StyleManager at once, with a direct connection, and the line style type
// (LineStyleSubtle at start):
//
//                     light                  dark
//   LineStyleNormal   rgba(206,211,219,127)  rgba(60,60,60,127)
//   LineStyleSubtle   rgba(225,229,235,127)  rgba(44,44,44,127)
//
// Any value other than LineStyleNormal paints as LineStyleSubtle.
class ORVANE_EXPORT UxSplitterHandle : public QSplitterHandle {
    Q_OBJECT
public:
    UxSplitterHandle(Qt::Orientation orientation, QSplitter* parent);

    // Stores the type and repaints in its colour.
    void SetSplitterLineStyleType(StyleManager::LineStyleType line_style_type);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnColorTypesChanged();

private:
    QColor fill_color_;
    StyleManager::LineStyleType line_style_type_ = StyleManager::LineStyleSubtle;
};

}  // namespace orvane
