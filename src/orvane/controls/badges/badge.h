#pragma once

#include <orvane/orvane_export.h>

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

namespace orvane {

// A small fixed-colour mark for the corner of another widget: a count on a red, blue or
// custom pill, or a red or grey dot.
//
// Place it as a child of a container that holds the reference widget (at any depth) and
// hand it the reference in SetUiParams(). The badge watches the reference's move and
// resize events and follows it; it is not moved by SetUiParams() itself, only at the
// reference's next move or resize. A reference that is not inside the badge's parent is
// placed through global coordinates; for a badge without a parent the reference's
// top-left counts as (0, 0). The reference is not owned: when it is destroyed the badge
// forgets it. Every reference ever given keeps the badge as its event filter, but only
// the current one moves it.
//
// Placement: with both offsets 0 the badge's centre sits on the reference's top-right
// corner; otherwise its top-left goes to the reference's top-right corner plus the
// offsets, so offsets (0, 5) already put the badge's left edge on the reference's right
// edge.
//
// The badge paints itself on a translucent background, without frame; its text is white
// at 11 pixels, in the widget's font family.
class ORVANE_EXPORT Badge : public QFrame {
    Q_OBJECT
public:
    // The values of UiParams::type.
    enum Type {
        TypeNumber = 0,        // the number on "#FF4F54"
        TypeRedDot = 1,        // a 10 x 10 dot in "#FF4F54"
        TypeGreyDot = 2,       // a 10 x 10 dot in "#C3C6CB"
        TypeCustomNumber = 3,  // the number on UiParams::color, or on "#4CC3FF" without one
        TypeNone = 4,          // nothing painted; the type a badge starts with
    };

    struct UiParams {
        int type = TypeNone;
        int number = 0;  // shown as "99+" from 100 up
        QWidget* reference = nullptr;
        int offset_x = 0;
        int offset_y = 0;
        QSharedPointer<QColor> color;  // shared with the badge, not copied
    };

    explicit Badge(QWidget* parent);

    // The current parameters; the reference reads null once it has been destroyed.
    UiParams GetUiParams() const;

    // Stores the parameters and sizes the badge: the number types get a fixed height of
    // 14 and the text's width plus 8, the dots 10 x 10; TypeNone and unknown types keep
    // the size they have and paint nothing.
    void SetUiParams(const UiParams& params);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void AdjustPos();
    QFont TextFont() const;

    int type_ = TypeNone;
    int number_ = 0;
    QPointer<QWidget> reference_;
    int offset_x_ = 0;
    int offset_y_ = 0;
    QSharedPointer<QColor> color_;
    QString display_text_;
};

}  // namespace orvane
