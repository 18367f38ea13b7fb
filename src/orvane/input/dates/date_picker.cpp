#include "date_picker.h"

#include "calendar_widget.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/labels/label.h>
#include <orvane/look/translation_manager.h>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace orvane {
namespace {

const QSize kContentSize(284, 351);
constexpr int kNavigationHeight = 40;
constexpr int kMaxExtent = QWIDGETSIZE_MAX;
const QMargins kNavigationMargins(16, 12, 16, 12);
const QMargins kCalendarMargins(12, 8, 12, 8);
const QMargins kBottomMargins(12, 8, 12, 8);
const QSize kNavigationButtonSize(16, 16);
const QSize kNavigationGap(12, 20);
const QSize kBottomStretch(40, 20);
const QSize kCalendarSize(260, 210);
constexpr int kTodayButtonHeight = 20;
const QSize kOkButtonSize(52, 28);

Button* MakeNavigationButton(const char* name, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(kNavigationButtonSize);
    button->setMaximumSize(kNavigationButtonSize);
    return button;
}

QSpacerItem* MakeNavigationGap()
{
    return new QSpacerItem(kNavigationGap.width(), kNavigationGap.height(), QSizePolicy::Fixed,
                           QSizePolicy::Fixed);
}

QString Translated(const char* key)
{
    return TranslationManager::GetInstance()->GetTranslatedString(QString::fromLatin1(key));
}

}  // namespace

// The children of the content frame, in the order they are laid out.
struct DatePicker::Ui {
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    Button* pre_year_btn_ = nullptr;
    QSpacerItem* horizontalSpacer_3 = nullptr;
    Button* pre_month_btn_ = nullptr;
    Label* date_label_ = nullptr;
    Button* next_month_btn_ = nullptr;
    QSpacerItem* horizontalSpacer_4 = nullptr;
    Button* next_year_btn_ = nullptr;
    QWidget* widget = nullptr;
    QGridLayout* gridLayout = nullptr;
    CalendarWidget* calendarWidget = nullptr;
    QFrame* line = nullptr;
    QFrame* operate_frame_ = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    Button* today_btn_ = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    Button* ok_btn_ = nullptr;

    void setupUi(QFrame* content);
};

void DatePicker::Ui::setupUi(QFrame* content)
{
    if (content->objectName().isEmpty()) content->setObjectName(QStringLiteral("DatePicker"));
    content->resize(kContentSize);
    verticalLayout = new QVBoxLayout(content);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    frame_2 = new QFrame(content);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setMinimumSize(0, kNavigationHeight);
    frame_2->setMaximumSize(kMaxExtent, kNavigationHeight);
    frame_2->setFrameShape(QFrame::NoFrame);
    horizontalLayout_2 = new QHBoxLayout(frame_2);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(kNavigationMargins);
    pre_year_btn_ = MakeNavigationButton("pre_year_btn_", frame_2);
    horizontalLayout_2->addWidget(pre_year_btn_);
    horizontalSpacer_3 = MakeNavigationGap();
    horizontalLayout_2->addItem(horizontalSpacer_3);
    pre_month_btn_ = MakeNavigationButton("pre_month_btn_", frame_2);
    horizontalLayout_2->addWidget(pre_month_btn_);
    date_label_ = new Label(frame_2);
    date_label_->setObjectName(QStringLiteral("date_label_"));
    date_label_->setAlignment(Qt::AlignCenter);
    horizontalLayout_2->addWidget(date_label_);
    next_month_btn_ = MakeNavigationButton("next_month_btn_", frame_2);
    horizontalLayout_2->addWidget(next_month_btn_);
    horizontalSpacer_4 = MakeNavigationGap();
    horizontalLayout_2->addItem(horizontalSpacer_4);
    next_year_btn_ = MakeNavigationButton("next_year_btn_", frame_2);
    horizontalLayout_2->addWidget(next_year_btn_);
    verticalLayout->addWidget(frame_2);

    widget = new QWidget(content);
    widget->setObjectName(QStringLiteral("widget"));
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(kCalendarMargins);
    calendarWidget = new CalendarWidget(widget);
    calendarWidget->setObjectName(QStringLiteral("calendarWidget"));
    calendarWidget->setMinimumSize(kCalendarSize);
    calendarWidget->setMaximumSize(kCalendarSize);
    gridLayout->addWidget(calendarWidget, 0, 0);
    verticalLayout->addWidget(widget);

    line = new QFrame(content);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(line);

    operate_frame_ = new QFrame(content);
    operate_frame_->setObjectName(QStringLiteral("operate_frame_"));
    operate_frame_->setFrameShape(QFrame::NoFrame);
    horizontalLayout = new QHBoxLayout(operate_frame_);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(kBottomMargins);
    today_btn_ = new Button(operate_frame_);
    today_btn_->setObjectName(QStringLiteral("today_btn_"));
    today_btn_->setMinimumHeight(kTodayButtonHeight);
    today_btn_->setMaximumHeight(kTodayButtonHeight);
    horizontalLayout->addWidget(today_btn_);
    horizontalSpacer = new QSpacerItem(kBottomStretch.width(), kBottomStretch.height(),
                                       QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    ok_btn_ = new Button(operate_frame_);
    ok_btn_->setObjectName(QStringLiteral("ok_btn_"));
    ok_btn_->setMinimumSize(kOkButtonSize);
    ok_btn_->setMaximumSize(kOkButtonSize);
    horizontalLayout->addWidget(ok_btn_);
    verticalLayout->addWidget(operate_frame_);

    content->setWindowTitle(QObject::tr("Frame"));
}

DatePicker::DatePicker(QWidget* parent) : Popup(parent), ui_(std::make_unique<Ui>())
{
    auto* content = new QFrame(this);
    ui_->setupUi(content);
    SetContentWidget(content);
    SetAutoClose(true);
    SetSizeAdaptive(true);
    SetOverlayClose(true);
    SetDeactivateClose(true);
    Init();
}

DatePicker::~DatePicker() = default;

void DatePicker::InitSelected(const QDate& date)
{
    ui_->calendarWidget->setSelectedDate(date);
    ui_->calendarWidget->showSelectedDate();
}

void DatePicker::SetMinDate(const QDate& date)
{
    ui_->calendarWidget->setMinimumDate(date);
}

void DatePicker::SetMaxDate(const QDate& date)
{
    ui_->calendarWidget->setMaximumDate(date);
}

void DatePicker::SetLanguage(const QLocale& locale)
{
    ui_->calendarWidget->setLocale(locale);
}

void DatePicker::SetBottomVisible(bool visible)
{
    ui_->operate_frame_->setVisible(visible);
    ui_->line->setVisible(visible);
    CalendarWidget* calendar = ui_->calendarWidget;
    // At most one connection each: hiding the row twice must still confirm a day only once.
    disconnect(calendar, &QCalendarWidget::clicked, this, &DatePicker::OnDayClicked);
    disconnect(calendar, &QCalendarWidget::activated, this, &DatePicker::OnDayClicked);
    if (visible) return;
    // Queued: the calendar emits these from inside its own mouse and key handling, which
    // goes on using the calendar afterwards, and a slot of DateSelected may delete this
    // popup. Without the row there is no OK button to reach: Return or Enter on a day
    // (the calendar's activated) confirms it as a click does.
    connect(calendar, &QCalendarWidget::clicked, this, &DatePicker::OnDayClicked, Qt::QueuedConnection);
    connect(calendar, &QCalendarWidget::activated, this, &DatePicker::OnDayClicked, Qt::QueuedConnection);
}

void DatePicker::OnDayClicked(const QDate& day)
{
    // Hidden since the click, or given another date, the popup no longer offers that day.
    if (!isVisible() || ui_->calendarWidget->selectedDate() != day) return;
    OnDateSelected();
}

void DatePicker::SetDateLabel(int year, int month)
{
    // A language without the text shows the key, which has no place markers to fill.
    static const QRegularExpression kPlaceMarker(QStringLiteral("%[1-9]"));
    const QString text = Translated("DATE_PICKER_TOP_LABEL");
    ui_->date_label_->SetText(
        text.contains(kPlaceMarker) ? text.arg(QString::number(year), QString::number(month)) : text);
}

void DatePicker::OnTodayBtnClicked()
{
    ui_->calendarWidget->showToday();
    ui_->calendarWidget->setSelectedDate(QDate::currentDate());
}

void DatePicker::OnDateSelected()
{
    QPointer<DatePicker> alive(this);
    emit DateSelected(ui_->calendarWidget->selectedDate());
    if (alive) close();
}

void DatePicker::Init()
{
    CalendarWidget* calendar = ui_->calendarWidget;
    calendar->setLocale(QLocale(QLocale::Chinese, QLocale::AnyCountry));
    ui_->ok_btn_->SetText(Translated("TRANS_OK1"));
    ui_->today_btn_->SetText(Translated("TODAY"));

    connect(ui_->pre_month_btn_, &QPushButton::clicked, calendar, &QCalendarWidget::showPreviousMonth);
    connect(ui_->next_month_btn_, &QPushButton::clicked, calendar, &QCalendarWidget::showNextMonth);
    connect(ui_->pre_year_btn_, &QPushButton::clicked, calendar, &QCalendarWidget::showPreviousYear);
    connect(ui_->next_year_btn_, &QPushButton::clicked, calendar, &QCalendarWidget::showNextYear);
    connect(calendar, &QCalendarWidget::currentPageChanged, this, &DatePicker::SetDateLabel);
    connect(ui_->today_btn_, &QPushButton::clicked, this, &DatePicker::OnTodayBtnClicked);
    connect(ui_->ok_btn_, &QPushButton::clicked, this, &DatePicker::OnDateSelected);

    const QDate selected = calendar->selectedDate();
    SetDateLabel(selected.year(), selected.month());
}

}  // namespace orvane
