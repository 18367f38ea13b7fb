#include "search_block_view.h"

#include <orvane/utils/round_image.h>
#include <orvane/utils/url_image_loader.h>

#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace orvane {

namespace {

const QColor kDefaultBlockColor(255, 255, 255, 153);
const QColor kTextColor(QStringLiteral("#2A2D32"));
const QSize kPictureSize(16, 16);
constexpr int kHeight = 20;
constexpr int kFontPixelSize = 12;
// A block is its text plus this much: the picture and the paddings around it.
constexpr int kBlockExtraWidth = 32;
// Each block takes this much more of the strip's width ...
constexpr int kStripAllowance = 6;
// ... while they are drawn this far apart.
constexpr int kBlockSpacing = 4;
constexpr int kCornerRadius = 4;
constexpr int kPictureLeft = 6;
constexpr int kPictureTop = 2;
constexpr int kTextLeft = 26;
constexpr int kTextRightPadding = 6;

QFont BlockFont(QFont font)
{
    font.setPixelSize(kFontPixelSize);
    return font;
}

}  // namespace

SearchBlockView::SearchBlockView(QWidget* parent)
    : QWidget(parent), block_background_color_(kDefaultBlockColor)
{
    setFixedHeight(kHeight);
}

SearchBlockView::BlockItem SearchBlockView::MakeBlock(const QString& text) const
{
    BlockItem item;
    item.text = text;
    item.width = QFontMetrics(BlockFont(font())).horizontalAdvance(text) + kBlockExtraWidth;
    return item;
}

void SearchBlockView::AppendBlock(const QString& text, const QString& image_url)
{
    BlockItem item = MakeBlock(text);
    item.serial = ++next_serial_;
    const quint64 serial = item.serial;
    blocks_.append(item);
    refreshView();

    // The answer may come at once, later or never; it finds its block by serial, so a
    // block appended after a pop or a clear never gets another block's picture.
    QPointer<SearchBlockView> self(this);
    UrlImageLoader::Instance()->PromiseImageThenDo(image_url, [self, serial](const QImage& image) {
        if (self) self->OnImageArrived(serial, image);
    });
}

void SearchBlockView::AppendBlock(const QString& text, const QImage& image)
{
    BlockItem item = MakeBlock(text);
    item.serial = ++next_serial_;
    item.image = GetRoundImage(image, kPictureSize);
    blocks_.append(item);
    refreshView();
}

void SearchBlockView::OnImageArrived(quint64 serial, const QImage& image)
{
    for (BlockItem& item : blocks_) {
        if (item.serial == serial) {
            item.image = GetRoundImage(image, kPictureSize);
            update();
            return;
        }
    }
}

int SearchBlockView::BlockCount() const
{
    return blocks_.size();
}

void SearchBlockView::Clear()
{
    blocks_.clear();
    refreshView();
}

void SearchBlockView::PopBlock()
{
    if (!blocks_.isEmpty()) blocks_.removeLast();
    refreshView();
}

QColor SearchBlockView::BlockBackgroundColor() const
{
    return block_background_color_;
}

void SearchBlockView::SetBlockBackgroundColor(const QColor& color)
{
    block_background_color_ = color;
}

void SearchBlockView::refreshView()
{
    content_width_ = 0;
    for (const BlockItem& item : qAsConst(blocks_)) content_width_ += item.width + kStripAllowance;
    // Never wider than the blocks need; a layout may give less.
    setMaximumWidth(content_width_);
    updateGeometry();
    if (!IsLaidOut()) resize(content_width_, height());
    update();
}

bool SearchBlockView::IsLaidOut() const
{
    const QWidget* parent = parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<SearchBlockView*>(this)) >= 0;
}

QSize SearchBlockView::sizeHint() const
{
    // Without blocks the strip asks for nothing in particular, as before its first one.
    if (blocks_.isEmpty()) return QWidget::sizeHint();
    return QSize(content_width_, kHeight);
}

QSize SearchBlockView::minimumSizeHint() const
{
    return QSize(0, kHeight);
}

void SearchBlockView::renderItem(const BlockItem& item, QPainter* painter, int offset)
{
    const QRect box(offset, 0, item.width, height());
    painter->setPen(Qt::NoPen);
    painter->setBrush(block_background_color_);
    painter->drawRoundedRect(box, kCornerRadius, kCornerRadius);
    if (!item.image.isNull())
        painter->drawImage(QRect(QPoint(offset + kPictureLeft, kPictureTop), kPictureSize), item.image);
    painter->setPen(kTextColor);
    const QRect text_box(QPoint(offset + kTextLeft, box.top()),
                         QPoint(box.right() - kTextRightPadding, box.bottom()));
    painter->drawText(text_box, Qt::AlignCenter, item.text);
}

void SearchBlockView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(BlockFont(painter.font()));
    // Given less room than the blocks need, the strip shows the newest ones, at its
    // right end, and cuts the oldest off on the left.
    int x = std::min(0, width() - content_width_);
    for (const BlockItem& item : qAsConst(blocks_)) {
        renderItem(item, &painter, x);
        x += item.width + kBlockSpacing;
    }
}

}  // namespace orvane
