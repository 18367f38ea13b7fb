#include "date_edit_widget.h"

#include "date_picker.h"

#include <orvane/input/line_edits/edit_text_p.h>
#include <orvane/utils/screen_placement_p.h>
#include <orvane/windows/popups/popup_owner_p.h>

#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace orvane {
namespace {

const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
const QDate kDefaultMinDate(1997, 1, 1);
// Lets the press that gave the focus state finish before the picker shows.
constexpr int kPopupDelayMs = 50;
constexpr char kFocusProperty[] = "uFocus";

}  // namespace

DateEditWidget::DateEditWidget(QWidget* parent) : LineEdit(parent)
{
    GetLeftButton1()->hide();
    GetRightButton1()->show();
    UpdateSpacings();
    connect(GetLineEdit(), &QLineEdit::textChanged, this, &DateEditWidget::OnEditChanged);
    // The edit's only focus-in is the one SetFocus(true) gives it. Otherwise a press on
    // the edit would give it focus by mouse, and the window, activated again after the
    // picker closed by Escape, would give it to the first child that takes Tab focus: each
    // such focus-in would open the picker while the focus state is still on.
    GetLineEdit()->setFocusPolicy(Qt::NoFocus);
    // Nor can a paste, a drop or an undo from the edit's context menu change the text:
    // it changes through the picker and SetDate only.
    GetLineEdit()->setReadOnly(true);
    // LineEdit's application-wide filter already brings every event here, the inner
    // edit's focus-in included; a second filter on the field itself would run the
    // LineEdit filter twice for the field's own events and report each click twice.
}

DateEditWidget::~DateEditWidget() = default;

QDate DateEditWidget::GetDate()
{
    const QString text = GetLineEdit()->text();
    if (text.isEmpty()) return QDate();
    return QDate::fromString(text, kDateFormat);
}

void DateEditWidget::SetDate(const QDate& date)
{
    OnDateSelected(date);
}

void DateEditWidget::SetMinDate(const QDate& date)
{
    min_date_ = date;
}

void DateEditWidget::SetMaxDate(const QDate& date)
{
    max_date_ = date;
}

void DateEditWidget::SetHolderText(const QString& text)
{
    GetLineEdit()->setPlaceholderText(text);
}

bool DateEditWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::FocusIn:
            if (watched != GetLineEdit()) break;
            GetLineEdit()->clearFocus();
            QTimer::singleShot(kPopupDelayMs, this, [this] {
                if (property(kFocusProperty).toBool()) popupCalendar();
            });
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            NoteEscapeToPicker(watched, static_cast<QKeyEvent*>(event));
            break;
        default:
            break;
    }
    return LineEdit::eventFilter(watched, event);
}

void DateEditWidget::NoteEscapeToPicker(QObject* watched, const QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || !date_picker_ || !date_picker_->isVisible()) return;
    if (watched != date_picker_ && !date_picker_->isAncestorOf(qobject_cast<QWidget*>(watched))) return;
    // Qt tells the picker's window of the key before the picker sees it, and the picker
    // closes while the key is being delivered: the mark lasts until the delivery is over.
    closing_by_escape_ = true;
    QTimer::singleShot(0, this, [this] { closing_by_escape_ = false; });
}

void DateEditWidget::OnPickerWillClose()
{
    // Escape leaves the focus state on. Any other way of closing (a press outside, which
    // the picker consumes so the press never reaches this field; the application or the
    // picker losing activation; a choice) turns it off, so that the next press on the
    // field turns it on again and opens the picker.
    if (closing_by_escape_) return;
    SetFocus(false);
}

void DateEditWidget::OnDateSelected(QDate date)
{
    date_ = date;
    // A slot of sgnDateChanged may delete the field: the change is announced only once
    // the edit has finished with it.
    ReplaceEditText(GetLineEdit(), date.toString(kDateFormat));
}

void DateEditWidget::OnEditChanged(QString str)
{
    QPointer<DateEditWidget> alive(this);
    if (!str.isEmpty()) {
        GetRightButton1()->hide();
        UpdateSpacings();
        SetFocus(false);
        if (!alive) return;
    } else {
        GetRightButton1()->show();
        UpdateSpacings();
        if (isVisible()) popupCalendar();
    }
    emit sgnDateChanged(GetDate());
}

void DateEditWidget::popupCalendar()
{
    // Made once and owned by the field as its Qt child; made again only if a host deleted
    // it (from one of its signals, say).
    if (!CanOwnerShowPopup(this)) return;
    if (!date_picker_) {
        date_picker_ = new DatePicker(this);
        ClosePopupWithOwner(date_picker_, this);
        connect(date_picker_, &DatePicker::DateSelected, this, &DateEditWidget::OnDateSelected);
        connect(date_picker_, &DatePicker::SignalWillClose, this, &DateEditWidget::OnPickerWillClose);
    }
    DatePicker* picker = date_picker_;
    picker->SetMinDate(min_date_.isValid() ? min_date_ : kDefaultMinDate);
    picker->SetMaxDate(max_date_.isValid() ? max_date_ : QDate::currentDate());
    picker->InitSelected(date_);

    // The picker takes its content's size from its layout, which has not run before
    // the first show: run it now, so that the first placement uses the real height.
    picker->ensurePolished();
    if (picker->layout()) picker->layout()->activate();

    // Above the field, overlapping its top by the corner radius; where that leaves the
    // screen, below it, overlapping its bottom as much.
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const int radius = picker->GetRadius();
    const QPoint above(corner.x() - radius, corner.y() + radius - picker->height());
    const QPoint below(above.x(), corner.y() + height() - radius);
    const int shadow = picker->GetShadowWidth();
    picker->move(PlaceOnScreen(mapToGlobal(rect().center()), above, below, picker->size(),
                               QMargins(shadow, shadow, shadow, shadow))
                     .pos);
    picker->show();
}

}  // namespace orvane
