#include "window.h"

#include "edge_resize_p.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/window_press_p.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace orvane {
namespace {

const QSize kFormSize(754, 353);
constexpr int kLeftFrameWidth = 60;
constexpr int kTitleHeight = 36;
constexpr int kTitleSpacing = 14;
const QMargins kTitleMargins(0, 0, 8, 0);
const QSize kTitleSpacerSize(579, 20);
const QSize kTitleButtonSize(20, 20);

}  // namespace

Window::Window(QWidget* parent)
    : RoundShadowFrame(parent), drag_mode_(DragMode::None), resize_edge_(ResizeEdge::Left)
{
    SetupUi();
    setWindowFlags(windowFlags() | Qt::Window);
    ui_.min_button->hide();
    ui_.max_button->hide();
    ui_.max_button->setCheckable(true);
    ui_.left_frame->hide();
    connect(ui_.min_button, &QPushButton::clicked, this, &Window::OnMinButtonClicked);
    connect(ui_.max_button, &QPushButton::toggled, this, &Window::OnMaxButtonToggled);
    connect(ui_.close_button, &QPushButton::clicked, this, &Window::OnCloseButtonClicked);
    qApp->installEventFilter(this);
}

Window::~Window()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void Window::SetupUi()
{
    QFrame* container = GetContainer();
    if (container->objectName().isEmpty()) container->setObjectName(QStringLiteral("Window"));
    container->resize(kFormSize);
    container->setMouseTracking(true);
    container->setFrameShape(QFrame::NoFrame);
    ui_.horizontal_layout = new QHBoxLayout(container);
    ui_.horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_.horizontal_layout->setSpacing(0);
    ui_.horizontal_layout->setContentsMargins(QMargins());

    ui_.left_frame = new QFrame(container);
    ui_.left_frame->setObjectName(QStringLiteral("left_frame_"));
    ui_.left_frame->setMinimumSize(QSize(kLeftFrameWidth, 0));
    ui_.left_frame->setMaximumSize(QSize(kLeftFrameWidth, QWIDGETSIZE_MAX));
    ui_.left_frame->setFrameShape(QFrame::NoFrame);
    ui_.left_frame->setFrameShadow(QFrame::Plain);
    ui_.left_layout = new QVBoxLayout(ui_.left_frame);
    ui_.left_layout->setObjectName(QStringLiteral("left_layout_"));
    ui_.left_layout->setSpacing(0);
    ui_.left_layout->setContentsMargins(QMargins());
    ui_.horizontal_layout->addWidget(ui_.left_frame);

    ui_.right_frame = new QFrame(container);
    ui_.right_frame->setObjectName(QStringLiteral("right_frame_"));
    ui_.right_frame->setFrameShape(QFrame::NoFrame);
    ui_.vertical_layout = new QVBoxLayout(ui_.right_frame);
    ui_.vertical_layout->setObjectName(QStringLiteral("verticalLayout"));
    ui_.vertical_layout->setSpacing(0);
    ui_.vertical_layout->setContentsMargins(QMargins());

    ui_.title_frame = new QFrame(ui_.right_frame);
    ui_.title_frame->setObjectName(QStringLiteral("title_frame_"));
    ui_.title_frame->setMinimumSize(QSize(0, kTitleHeight));
    ui_.title_frame->setMaximumSize(QSize(QWIDGETSIZE_MAX, kTitleHeight));
    ui_.title_frame->setStyleSheet(QString());
    ui_.title_frame->setFrameShape(QFrame::NoFrame);
    ui_.title_frame->setFrameShadow(QFrame::Plain);
    ui_.horizontal_layout_2 = new QHBoxLayout(ui_.title_frame);
    ui_.horizontal_layout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    ui_.horizontal_layout_2->setSpacing(kTitleSpacing);
    ui_.horizontal_layout_2->setContentsMargins(kTitleMargins);
    ui_.horizontal_spacer = new QSpacerItem(kTitleSpacerSize.width(), kTitleSpacerSize.height(),
                                            QSizePolicy::Expanding, QSizePolicy::Minimum);
    ui_.horizontal_layout_2->addItem(ui_.horizontal_spacer);
    const auto make_button = [this](const char* name) {
        auto* button = new Button(ui_.title_frame);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(kTitleButtonSize);
        button->setText(QString());
        button->setFlat(true);
        ui_.horizontal_layout_2->addWidget(button);
        return button;
    };
    ui_.min_button = make_button("min_button_");
    ui_.max_button = make_button("max_button_");
    ui_.close_button = make_button("close_button_");
    ui_.close_button->setStyleSheet(QString());
    ui_.vertical_layout->addWidget(ui_.title_frame);

    ui_.content_frame = new QFrame(ui_.right_frame);
    ui_.content_frame->setObjectName(QStringLiteral("content_frame_"));
    ui_.content_frame->setFrameShape(QFrame::NoFrame);
    ui_.content_frame->setFrameShadow(QFrame::Plain);
    ui_.content_layout = new QVBoxLayout(ui_.content_frame);
    ui_.content_layout->setObjectName(QStringLiteral("content_layout_"));
    ui_.content_layout->setSpacing(0);
    ui_.content_layout->setContentsMargins(QMargins());
    ui_.vertical_layout->addWidget(ui_.content_frame);
    ui_.horizontal_layout->addWidget(ui_.right_frame);
}

void Window::SetContentWidget(QWidget* widget)
{
    ui_.content_layout->addWidget(widget);
}

void Window::SetContentLayoutMargins(const QMargins& margins)
{
    ui_.content_layout->setContentsMargins(margins);
}

QMargins Window::GetContentLayoutMargins() const
{
    return ui_.content_layout->contentsMargins();
}

void Window::SetLeftWidget(QWidget* widget)
{
    ui_.left_layout->addWidget(widget);
    ui_.left_frame->show();
}

void Window::SetTitleVisible(bool visible)
{
    ui_.title_frame->setVisible(visible);
}

void Window::SetTitleFrameFixedHeight(int height)
{
    ui_.title_frame->setFixedHeight(height);
}

void Window::SetButtonAlignment(Qt::Alignment alignment)
{
    ui_.horizontal_layout_2->setAlignment(alignment);
}

void Window::SetButtonSpacing(int spacing)
{
    ui_.horizontal_layout_2->setSpacing(spacing);
}

void Window::SetButtonFixedSize(const QSize& size)
{
    for (Button* button : {ui_.min_button, ui_.max_button, ui_.close_button}) button->setFixedSize(size);
}

void Window::SetMinButtonVisible(bool visible)
{
    ui_.min_button->setVisible(visible);
}

void Window::SetMaxButtonVisible(bool visible)
{
    ui_.max_button->setVisible(visible);
}

void Window::SetMaxButtonChecked(bool checked)
{
    ui_.max_button->setChecked(checked);
}

void Window::SetDragAllEnabled(bool enabled)
{
    drag_all_ = enabled;
}

void Window::SetResizeTriggerMargin(int margin)
{
    resize_trigger_margin_ = margin;
}

int Window::GetResizeTriggerMargin() const
{
    return resize_trigger_margin_;
}

void Window::OnMinButtonClicked()
{
    showMinimized();
}

void Window::OnMaxButtonToggled(bool checked)
{
    Q_UNUSED(checked)
    // The window's state decides, so that every toggle switches.
    if (isFullScreen())
        LeaveFullScreen();
    else
        EnterFullScreen();
}

void Window::EnterFullScreen()
{
    saved_margin_ = resize_trigger_margin_;
    normal_geometry_ = geometry();
    saved_radius_ = GetRadius();
    saved_shadow_width_ = GetShadowWidth();
    resize_trigger_margin_ = 0;
    SetRadius(0);
    SetShadowWidth(0);
    showFullScreen();
}

void Window::LeaveFullScreen()
{
    RestoreDecorations();
    showNormal();
}

void Window::RestoreDecorations()
{
    resize_trigger_margin_ = saved_margin_;
    SetRadius(saved_radius_);
    SetShadowWidth(saved_shadow_width_);
}

void Window::OnCloseButtonClicked()
{
    hide();
    emit CloseButtonClicked();
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    RoundShadowFrame::mouseMoveEvent(event);
}

void Window::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        SetStateProperty(ui_.max_button, "uSelfDefinedData",
                         isFullScreen() ? QStringLiteral("restore") : QStringLiteral("maxsize"));
    RoundShadowFrame::changeEvent(event);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            OnPress(watched, static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            if (watched == this) drag_mode_ = DragMode::None;
            break;
        case QEvent::MouseButtonDblClick:
            if (watched == ui_.title_frame) {
                QPointer<Window> alive(this);
                ui_.max_button->toggle();
                if (!alive) return false;
            }
            break;
        case QEvent::MouseMove:
            if (IsWindowReceiver(watched)) OnMove(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Enter:
        case QEvent::Leave:
            // Qt Quick content keeps its own mouse handling while the cursor is over it.
            if (watched->inherits("QQuickWidget") || watched->inherits("QQuickView"))
                over_quick_content_ = event->type() == QEvent::Enter;
            break;
        default:
            break;
    }
    return RoundShadowFrame::eventFilter(watched, event);
}

int Window::ResizeBand() const
{
    return GetShadowWidth() + resize_trigger_margin_;
}

void Window::OnPress(QObject* watched, QMouseEvent* event)
{
    if (watched == ui_.title_frame || watched == ui_.left_frame || (drag_all_ && watched == GetContainer())) {
        drag_mode_ = DragMode::Move;
    } else if (watched == this && resize_trigger_margin_ > 0) {
        const int band = ResizeBand();
        if (rect().marginsRemoved(QMargins(band, band, band, band)).contains(event->pos())) return;
        drag_mode_ = DragMode::Resize;
    } else {
        return;
    }
    press_geometry_ = geometry();
    press_position_ = event->globalPos();
}

void Window::OnMove(QMouseEvent* event)
{
    if (over_quick_content_) return;
    SetCursor();
    if (drag_mode_ == DragMode::None) return;

    const QPoint global = event->globalPos();
    const QPoint travel = global - press_position_;
    if (drag_mode_ == DragMode::Move) {
        if (!isFullScreen()) {
            move(press_geometry_.topLeft() + travel);
            return;
        }
        // Measured on the screen the window covers, which need not start at (0, 0).
        const QPoint screen_origin = screen()->geometry().topLeft();
        const int full_width = press_geometry_.width();
        RestoreDecorations();
        showNormal();
        move(RestoredTopLeft(global, screen_origin, normal_geometry_.width(), full_width));
        press_geometry_ = geometry();
        return;
    }
    const std::optional<QRect> resized =
        DraggedGeometry(press_geometry_, resize_edge_, travel, minimumSize(), MinimumRule::Refuse);
    if (resized) setGeometry(*resized);
}

void Window::SetCursor()
{
    if (resize_trigger_margin_ <= 0) return;
    const std::optional<EdgeHit> hit = EdgeAt(mapFromGlobal(QCursor::pos()), size(), ResizeBand());
    if (hit) {
        // The edge a resize drags is the one it started on: a fast move across the band
        // of another edge must not switch it midway.
        if (drag_mode_ != DragMode::Resize) resize_edge_ = hit->edge;
        if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != hit->shape) setCursor(hit->shape);
    } else if (testAttribute(Qt::WA_SetCursor)) {
        unsetCursor();
    }
}

}  // namespace orvane
