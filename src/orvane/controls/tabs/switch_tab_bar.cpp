#include "switch_tab_bar.h"

#include <orvane/look/skin_manager.h>

#include <QFontMetrics>
#include <QMetaType>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVariantAnimation>

namespace orvane {
namespace {

constexpr int kSlideDuration = 100;  // ms
constexpr int kMargin = 2;           // between the row of tabs and every edge
constexpr int kTabTop = kMargin;
constexpr int kTabBottomExtra = 12;  // the inclusive bottom is the font's height plus this
constexpr int kTabRightExtra = 44;   // the inclusive right is the left plus the text's width plus this
constexpr qreal kHighlightRadius = 6;

SkinManager* Skin()
{
    return SkinManager::GetInstance();
}

// Lets hosts connect indexChanged across threads and spy on it: the signal's type name
// is not one the meta-type system knows by itself.
void RegisterIndexType()
{
    static const int id = qRegisterMetaType<int32_t>("int32_t");
    Q_UNUSED(id)
}

}  // namespace

SwitchTabBar::SwitchTabBar(QWidget* parent) : QWidget(parent)
{
    RegisterIndexType();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);

    // Only interpolates between two rectangles; the bar paints the values itself.
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(kSlideDuration);
    connect(animation_, &QVariantAnimation::valueChanged, this, &SwitchTabBar::animationValueChange);
    connect(animation_, &QVariantAnimation::finished, this, &SwitchTabBar::animationFinished);

    ReadColors();
    connect(Skin(), &SkinManager::signalUpdateStyle, this, &SwitchTabBar::ReadColors, Qt::DirectConnection);
}

void SwitchTabBar::updateTabStringList(const QVector<QString>& texts)
{
    // A new list starts the layout afresh, with the first tab current.
    animation_->stop();
    animating_ = false;
    tabs_.clear();
    current_index_ = 0;
    highlight_rect_ = QRect();
    total_width_ = 2 * kMargin;
    total_height_ = 2 * kMargin;

    for (int i = 0; i < texts.size(); ++i) {
        const QRect rect = calculatRects(texts.at(i), i);
        tabs_.append({rect, texts.at(i)});
    }
    setFixedHeight(total_height_);
    setFixedWidth(total_width_);
    update();
}

void SwitchTabBar::SetSwitchIndex(int index)
{
    if (index < 0 || index >= tabs_.size()) return;
    Select(index);
}

QSize SwitchTabBar::sizeHint() const
{
    return QSize(total_width_, total_height_);
}

QSize SwitchTabBar::minimumSizeHint() const
{
    return sizeHint();
}

QRect SwitchTabBar::calculatRects(QString text, int index)
{
    QFont font;
    font.setPixelSize(font_pixel_size_);
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);

    QRect rect;
    rect.setTop(kTabTop);
    rect.setBottom(metrics.height() + kTabBottomExtra);
    // An index past the end of the list is placed after its last tab.
    if (index <= 0 || tabs_.isEmpty()) {
        rect.setLeft(kMargin);
        rect.setRight(advance + kTabRightExtra);
        total_width_ += rect.width();
        total_height_ += rect.height();
        highlight_rect_ = rect;
    } else {
        const QRect& previous = tabs_.at(qMin(index, tabs_.size()) - 1).rect;
        rect.setLeft(previous.left() + previous.width());
        rect.setRight(rect.left() + advance + kTabRightExtra);
        total_width_ += rect.width();
    }
    return rect;
}

void SwitchTabBar::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < tabs_.size(); ++i) {
        if (tabs_.at(i).rect.contains(event->pos())) {
            if (i != current_index_) Select(i);
            return;
        }
    }
}

void SwitchTabBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    if (!tabs_.isEmpty()) {
        painter.setPen(highlight_color_);
        painter.setBrush(QBrush(highlight_color_, Qt::SolidPattern));
        const QRect highlight = animating_ ? highlight_rect_ : tabs_.at(current_index_).rect;
        painter.drawRoundedRect(highlight, kHighlightRadius, kHighlightRadius);
    }

    painter.setPen(text_color_);
    for (int i = 0; i < tabs_.size(); ++i) {
        painter.setFont(TabFont(i == current_index_));
        painter.drawText(tabs_.at(i).rect, Qt::AlignCenter, tabs_.at(i).text);
    }
    painter.end();

    QWidget::paintEvent(event);
}

void SwitchTabBar::animationValueChange(QVariant value)
{
    highlight_rect_ = value.toRect();
    update();
}

void SwitchTabBar::animationFinished()
{
    animating_ = false;
    update();
}

void SwitchTabBar::ReadColors()
{
    highlight_color_ = QColor(Skin()->getNeutralColorString(SkinManager::ColorNumber0));
    text_color_ = QColor(Skin()->getNeutralColorString(SkinManager::ColorNumber900));
}

void SwitchTabBar::Select(int index)
{
    // A selection during a slide starts a new one from the current tab.
    animation_->stop();
    animating_ = true;
    animation_->setStartValue(tabs_.at(current_index_).rect);
    animation_->setEndValue(tabs_.at(index).rect);
    animation_->start();

    current_index_ = index;
    emit indexChanged(index);
}

QFont SwitchTabBar::TabFont(bool current) const
{
    QFont font;
    font.setPixelSize(font_pixel_size_);
    font.setWeight(current ? QFont::Bold : QFont::Normal);
    return font;
}

}  // namespace orvane
