#pragma once

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QDate>
#include <QRect>
#include <QTableView>

// Where a QCalendarWidget shows its days, found through its grid: row 0 is the weekday
// header, rows 1 to 6 the weeks.
namespace calendar_cells {

constexpr int kHeaderRow = 0;
constexpr int kFirstDateRow = 1;
constexpr int kLastDateRow = 6;
constexpr int kDaysPerWeek = 7;

inline QTableView* GridOf(const QCalendarWidget* calendar)
{
    return calendar->findChild<QTableView*>();
}

// The date a cell shows: days of the first row above 20 and of the last two rows below
// 15 belong to the neighbouring months.
inline QDate DateOfCell(const QCalendarWidget* calendar, int row, int column)
{
    const QAbstractItemModel* model = GridOf(calendar)->model();
    const int day = model->data(model->index(row, column)).toInt();
    QDate month(calendar->yearShown(), calendar->monthShown(), 1);
    if (row == kFirstDateRow && day > 20) month = month.addMonths(-1);
    if (row >= kLastDateRow - 1 && day < 15) month = month.addMonths(1);
    return QDate(month.year(), month.month(), day);
}

// The rectangle of the cell at (row, column), in the calendar's coordinates.
inline QRect CellAt(const QCalendarWidget* calendar, int row, int column)
{
    QTableView* grid = GridOf(calendar);
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    return QRect(grid->viewport()->mapTo(calendar, cell.topLeft()), cell.size());
}

// The rectangle of the cell that shows `date`, or an empty one.
inline QRect CellOf(const QCalendarWidget* calendar, const QDate& date)
{
    for (int row = kFirstDateRow; row <= kLastDateRow; ++row)
        for (int column = 0; column < kDaysPerWeek; ++column)
            if (DateOfCell(calendar, row, column) == date) return CellAt(calendar, row, column);
    return QRect();
}

}  // namespace calendar_cells
