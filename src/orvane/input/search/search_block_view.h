#pragma once

#include <orvane/orvane_export.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class QPainter;

namespace orvane {

// A row of chips ("blocks"), each a small rounded box with a round 16 x 16 picture and
// a short text, as the block search field shows them in front of its text. The strip is
// 20 px high and exactly as wide as its blocks need: each block is its text's advance at
// 12 px in the strip's own font plus 32, and takes 6 px more of the strip's width
// (blocks are drawn 4 px apart, so the strip ends 2 px per block past the last one).
// That width is its size hint and its maximum; in a layout it may be given less, down
// to nothing, and then shows the newest blocks, ending at its right edge, with the
// oldest cut off on the left. Alone, it takes that width itself.
//
// A block's picture is given, or fetched by URL through UrlImageLoader. A fetched
// picture goes to the block that asked for it, when it is still there; a failed request
// leaves the block without a picture, and an answer that arrives after the strip is gone
// is dropped.
//
// Style sheets set the box colour through qproperty-blockBackgroundColor (white at 60 %
// by default). The text is drawn in #2A2D32.
class ORVANE_EXPORT SearchBlockView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor blockBackgroundColor READ BlockBackgroundColor WRITE SetBlockBackgroundColor)
public:
    struct BlockItem {
        QString text;
        QImage image;  // the round picture; null until it is known
        int width = 0;
        // Names the block to a picture that is still on its way.
        quint64 serial = 0;
    };

    explicit SearchBlockView(QWidget* parent = nullptr);

    void AppendBlock(const QString& text, const QString& image_url);
    void AppendBlock(const QString& text, const QImage& image);
    int BlockCount() const;
    void Clear();
    // Removes the last block; nothing when there is none.
    void PopBlock();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QColor BlockBackgroundColor() const;
    // Only stored: the next repaint uses it.
    void SetBlockBackgroundColor(const QColor& color);

protected:
    // Fits the size hint and the maximum width to the blocks (and the width, outside a
    // layout), and repaints.
    void refreshView();
    // Draws one block with its box starting at x `offset`.
    void renderItem(const BlockItem& item, QPainter* painter, int offset);
    void paintEvent(QPaintEvent* event) override;

private:
    BlockItem MakeBlock(const QString& text) const;
    void OnImageArrived(quint64 serial, const QImage& image);
    // In its parent's layout, which sets its width.
    bool IsLaidOut() const;

    QColor block_background_color_;
    QList<BlockItem> blocks_;
    quint64 next_serial_ = 0;
    // What the blocks need, the allowance past each included.
    int content_width_ = 0;
};

}  // namespace orvane
