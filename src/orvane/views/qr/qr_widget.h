#pragma once

#include <orvane/orvane_export.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace orvane {

// Paints a text as a QR symbol, scaled to the widget's width.
//
// The symbol starts at the top-left corner with no quiet zone around it; its side is
// the widget's width, whatever the height. Only the dark modules are painted, without
// antialiasing, so the widget's own background shows through the light ones: give the
// widget (or what lies behind it) a light background and leave a margin around it for
// readers. The symbol is at least version 7 (45 modules); the encoder picks the
// smallest version from 7 up that holds the text.
//
// A text that Latin-1 can hold is encoded as its Latin-1 bytes; any other text as its
// UTF-8 bytes in 8-bit mode, whatever the hint. Every byte counts, a NUL included:
// a text holding one is encoded whole as 8-bit data. Nothing is painted, and no error is
// reported, when the text cannot be encoded: an empty text, a hint other than 2 or 3,
// a level outside 0 .. 3, or more data than the largest symbol holds.
class ORVANE_EXPORT QRWidget : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString text;
        QColor foreground = QColor(Qt::black);  // the dark modules
        QColor background = QColor(Qt::white);  // kept and returned; not painted
        bool case_sensitive = true;
        int hint = 2;         // encode mode: 2 8-bit data, 3 Kanji
        int level = 2;        // error correction: 0 L, 1 M, 2 Q, 3 H
        double ratio = 0.23;  // kept and returned; not used
        QImage image;         // kept and returned; not used
    };

    explicit QRWidget(QWidget* parent = nullptr);

    Params GetParams() const;
    // Takes every field and repaints.
    void SetParams(const Params& params);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Params params_;
};

}  // namespace orvane
