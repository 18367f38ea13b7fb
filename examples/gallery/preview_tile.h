#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

namespace gallery {

// A painted tile: a picture of a fixed size above a caption and a detail line.
//
// The picture and the detail are asked for at every paint, so a tile always shows the
// colours of the moment; it repaints whenever the skin or the colour types change.
class PreviewTile : public QWidget {
    Q_OBJECT
public:
    using PaintPicture = std::function<void(QPainter* painter, const QRect& rect)>;
    using DetailText = std::function<QString()>;

    PreviewTile(const QSize& picture_size, const QString& caption, PaintPicture paint_picture,
                DetailText detail_text = DetailText(), QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont DetailFont() const;

    QSize picture_size_;
    QString caption_;
    PaintPicture paint_picture_;
    DetailText detail_text_;
};

}  // namespace gallery
