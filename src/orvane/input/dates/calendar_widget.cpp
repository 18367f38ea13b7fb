#include "calendar_widget.h"

#include <orvane/utils/pixel_font_p.h>

#include <QHeaderView>
#include <QPainter>
#include <QPen>
#include <QTableView>
#include <QTextCharFormat>

namespace orvane {
namespace {

const QSize kFixedSize(252, 210);
constexpr int kDayFontPixelSize = 14;
// The band behind a day number: the full cell width, centred on the cell's middle.
constexpr int kBandHalfHeight = 12;
constexpr int kBandHeight = 24;
constexpr qreal kBandRadius = 2;
// Today's outline sits this far inside the band.
constexpr int kTodayInset = 1;
constexpr int kTodayPenWidth = 1;

const QColor kDefaultSelectDateBkColor(QStringLiteral("#4BC4FC"));
const QColor kDefaultDateAlertDotColor(QStringLiteral("#4BC4FC"));
const QColor kDefaultCurrentDateBkColor(QStringLiteral("#334BC4FC"));
const QColor kDefaultSelectDateTextColor(QStringLiteral("#FFFFFF"));
const QColor kDefaultNormalDateTextColor(QStringLiteral("#18191B"));
const QColor kDefaultCurrentDateTextColor(QStringLiteral("#4BC4FC"));
const QColor kDefaultExtraDateTextColor(QStringLiteral("#9097A2"));
const QColor kDefaultNormalWeekTextColor(QStringLiteral("#636974"));
const QColor kDefaultCurrentDayOfWeekTextColor(QStringLiteral("#4BC4FC"));

// Saturday and Sunday first, then the working days, as the header is styled.
constexpr Qt::DayOfWeek kWeekdays[] = {Qt::Saturday,  Qt::Sunday,   Qt::Monday, Qt::Tuesday,
                                       Qt::Wednesday, Qt::Thursday, Qt::Friday};

}  // namespace

CalendarWidget::CalendarWidget(QWidget* parent)
    : QCalendarWidget(parent),
      select_date_bk_color_(kDefaultSelectDateBkColor),
      date_alert_dot_color_(kDefaultDateAlertDotColor),
      current_date_bk_color_(kDefaultCurrentDateBkColor),
      select_date_text_color_(kDefaultSelectDateTextColor),
      normal_date_text_color_(kDefaultNormalDateTextColor),
      current_date_text_color_(kDefaultCurrentDateTextColor),
      extra_date_text_color_(kDefaultExtraDateTextColor),
      normal_week_text_color_(kDefaultNormalWeekTextColor),
      current_day_of_week_text_color_(kDefaultCurrentDayOfWeekTextColor)
{
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setNavigationBarVisible(false);
    setGridVisible(false);
    setSelectionMode(QCalendarWidget::SingleSelection);
    setDateEditEnabled(false);
    setFirstDayOfWeek(Qt::Sunday);
    setFixedSize(kFixedSize);
    // The cells paint the selection themselves.
    setStyleSheet(QStringLiteral("selection-background-color: transparent"));
    // The grid's columns may be no narrower than the widest glyph of the font, which in
    // a font with wide CJK or symbol glyphs pushes Saturday or Sunday out of the fixed
    // width; the seven days always share it.
    if (auto* grid = findChild<QTableView*>()) {
        grid->horizontalHeader()->setMinimumSectionSize(0);
        grid->verticalHeader()->setMinimumSectionSize(0);
    }
}

QColor CalendarWidget::BkColor() const
{
    return bk_color_;
}

void CalendarWidget::SetBkColor(const QColor& color)
{
    bk_color_ = color;
    ApplyWeekdayFormat();
}

QColor CalendarWidget::SelectDateBkColor() const
{
    return select_date_bk_color_;
}

void CalendarWidget::SetSelectDateBkColor(const QColor& color)
{
    select_date_bk_color_ = color;
}

QColor CalendarWidget::DateAlertDotColor() const
{
    return date_alert_dot_color_;
}

void CalendarWidget::SetDateAlertDotColor(const QColor& color)
{
    date_alert_dot_color_ = color;
}

QColor CalendarWidget::CurrentDateBkColor() const
{
    return current_date_bk_color_;
}

void CalendarWidget::SetCurrentDateBkColor(const QColor& color)
{
    current_date_bk_color_ = color;
}

QColor CalendarWidget::SelectDateTextColor() const
{
    return select_date_text_color_;
}

void CalendarWidget::SetSelectDateTextColor(const QColor& color)
{
    select_date_text_color_ = color;
}

QColor CalendarWidget::NormalDateTextColor() const
{
    return normal_date_text_color_;
}

void CalendarWidget::SetNormalDateTextColor(const QColor& color)
{
    normal_date_text_color_ = color;
    ApplyWeekdayFormat();
}

QColor CalendarWidget::CurrentDateTextColor() const
{
    return current_date_text_color_;
}

void CalendarWidget::SetCurrentDateTextColor(const QColor& color)
{
    current_date_text_color_ = color;
}

QColor CalendarWidget::ExtraDateTextColor() const
{
    return extra_date_text_color_;
}

void CalendarWidget::SetExtraDateTextColor(const QColor& color)
{
    extra_date_text_color_ = color;
}

QFont CalendarWidget::DateTextFont() const
{
    return date_text_font_;
}

void CalendarWidget::SetDateTextFont(const QFont& font)
{
    date_text_font_ = font;
}

QColor CalendarWidget::NormalWeekTextColor() const
{
    return normal_week_text_color_;
}

void CalendarWidget::SetNormalWeekTextColor(const QColor& color)
{
    normal_week_text_color_ = color;
    ApplyWeekdayFormat();
}

QColor CalendarWidget::CurrentDayOfWeekTextColor() const
{
    return current_day_of_week_text_color_;
}

void CalendarWidget::SetCurrentDayOfWeekTextColor(const QColor& color)
{
    current_day_of_week_text_color_ = color;
}

void CalendarWidget::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    painter->save();
    // Qt would fill with an invalid colour as opaque black: without a background colour
    // the cell stays unfilled.
    if (bk_color_.isValid()) painter->fillRect(rect, bk_color_);

    painter->setFont(PixelFont(kDayFontPixelSize));
    painter->setRenderHint(QPainter::Antialiasing);

    QRect band = rect;
    band.setTop(rect.center().y() - kBandHalfHeight);
    band.setBottom(band.top() + kBandHeight);
    const QString day = QString::number(date.day());

    if (date == selectedDate()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(select_date_bk_color_);
        painter->drawRoundedRect(band, kBandRadius, kBandRadius);
        painter->setPen(select_date_text_color_);
    } else if (date == QDate::currentDate()) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(current_date_text_color_, kTodayPenWidth, Qt::SolidLine, Qt::RoundCap));
        painter->drawRoundedRect(band.adjusted(kTodayInset, kTodayInset, -kTodayInset, -kTodayInset),
                                 kBandRadius, kBandRadius);
        painter->setPen(normal_date_text_color_);
    } else if (date.month() == monthShown()) {
        painter->setPen(normal_date_text_color_);
    } else {
        painter->setPen(extra_date_text_color_);
    }
    painter->drawText(band, Qt::AlignCenter, day);
    painter->restore();
}

void CalendarWidget::ApplyWeekdayFormat()
{
    QTextCharFormat format;
    format.setForeground(normal_week_text_color_);
    // Without a background colour the header keeps the palette's, rather than black.
    if (bk_color_.isValid()) format.setBackground(bk_color_);
    for (Qt::DayOfWeek day : kWeekdays) setWeekdayTextFormat(day, format);
}

}  // namespace orvane
