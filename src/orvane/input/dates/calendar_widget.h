#pragma once

#include <orvane/orvane_export.h>

#include <QCalendarWidget>
#include <QColor>
#include <QFont>

class QPainter;
class QRect;

namespace orvane {

// The month grid of the date picker: a QCalendarWidget that paints its own day cells
// and takes its colours from properties, so that host style sheets give them as
// "qproperty-" entries by the property names below:
//     qproperty-bkColor                  cell background, weekday header background
//     qproperty-selectDateBkColor        fill behind the selected day ("#4BC4FC")
//     qproperty-selectDateTextColor      text of the selected day ("#FFFFFF")
//     qproperty-normalDateTextColor      days of the shown month, today too ("#18191B")
//     qproperty-currentDateTextColor     outline around today ("#4BC4FC")
//     qproperty-extraDateTextColor       days of the neighbouring months ("#9097A2")
//     qproperty-normalWeekTextColor      weekday header text ("#636974")
// and, stored for the host but not painted: dateAlertDotColor ("#4BC4FC"),
// currentDateBkColor ("#334BC4FC", alpha first), dateTextFont (the default font) and
// currentDayOfWeekTextColor ("#4BC4FC").
//
// bkColor starts invalid: cells and weekday header are then left unfilled and show
// whatever lies behind them.
//
// Set-up: short weekday names, no week numbers, no navigation bar, no grid, single
// selection, no date editing, weeks start on Sunday, fixed at 252 x 210; the seven
// columns share that width whatever the font. Its own style sheet makes Qt's selection
// background transparent, since the cells paint the selection themselves.
//
// The weekday header format (text normalWeekTextColor on bkColor) is applied by
// SetBkColor, SetNormalDateTextColor and SetNormalWeekTextColor; not at construction,
// so Qt's own header look stays until one of them is called. The other setters only
// store, and show at the next repaint.
//
// Qt emits the calendar's signals (clicked, activated, selectionChanged,
// currentPageChanged) from inside the grid's own mouse and key handling, which goes on
// using the grid afterwards: a slot of them must not delete the calendar or its window
// outright; it calls deleteLater() instead.
class ORVANE_EXPORT CalendarWidget : public QCalendarWidget {
    Q_OBJECT
    Q_PROPERTY(QColor bkColor READ BkColor WRITE SetBkColor)
    Q_PROPERTY(QColor selectDateBkColor READ SelectDateBkColor WRITE SetSelectDateBkColor)
    Q_PROPERTY(QColor dateAlertDotColor READ DateAlertDotColor WRITE SetDateAlertDotColor)
    Q_PROPERTY(QColor currentDateBkColor READ CurrentDateBkColor WRITE SetCurrentDateBkColor)
    Q_PROPERTY(QColor selectDateTextColor READ SelectDateTextColor WRITE SetSelectDateTextColor)
    Q_PROPERTY(QColor normalDateTextColor READ NormalDateTextColor WRITE SetNormalDateTextColor)
    Q_PROPERTY(QColor currentDateTextColor READ CurrentDateTextColor WRITE SetCurrentDateTextColor)
    Q_PROPERTY(QColor extraDateTextColor READ ExtraDateTextColor WRITE SetExtraDateTextColor)
    Q_PROPERTY(QFont dateTextFont READ DateTextFont WRITE SetDateTextFont)
    Q_PROPERTY(QColor normalWeekTextColor READ NormalWeekTextColor WRITE SetNormalWeekTextColor)
    Q_PROPERTY(
        QColor currentDayOfWeekTextColor READ CurrentDayOfWeekTextColor WRITE SetCurrentDayOfWeekTextColor)
public:
    explicit CalendarWidget(QWidget* parent = nullptr);

    QColor BkColor() const;
    void SetBkColor(const QColor& color);
    QColor SelectDateBkColor() const;
    void SetSelectDateBkColor(const QColor& color);
    QColor DateAlertDotColor() const;
    void SetDateAlertDotColor(const QColor& color);
    QColor CurrentDateBkColor() const;
    void SetCurrentDateBkColor(const QColor& color);
    QColor SelectDateTextColor() const;
    void SetSelectDateTextColor(const QColor& color);
    QColor NormalDateTextColor() const;
    void SetNormalDateTextColor(const QColor& color);
    QColor CurrentDateTextColor() const;
    void SetCurrentDateTextColor(const QColor& color);
    QColor ExtraDateTextColor() const;
    void SetExtraDateTextColor(const QColor& color);
    QFont DateTextFont() const;
    void SetDateTextFont(const QFont& font);
    QColor NormalWeekTextColor() const;
    void SetNormalWeekTextColor(const QColor& color);
    QColor CurrentDayOfWeekTextColor() const;
    void SetCurrentDayOfWeekTextColor(const QColor& color);

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    void ApplyWeekdayFormat();

    QColor bk_color_;
    QColor select_date_bk_color_;
    QColor date_alert_dot_color_;
    QColor current_date_bk_color_;
    QColor select_date_text_color_;
    QColor normal_date_text_color_;
    QColor current_date_text_color_;
    QColor extra_date_text_color_;
    QFont date_text_font_;
    QColor normal_week_text_color_;
    QColor current_day_of_week_text_color_;
};

}  // namespace orvane
