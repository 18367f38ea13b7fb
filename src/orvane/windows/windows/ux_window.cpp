/*
 * Builds a window on the body of its shadow frame: a title bar with a label, a custom area and
 * three buttons, above a content frame for the caller's widgets. The constructor creates these
 * before it sets fonts, styles and signals, since those steps use them. Showing goes through one
 * fade-in path, where the window appears nearly clear, waits some event-loop turns, is placed if
 * asked, and then turns opaque. Maximising is done by setting the geometry, with the shadow and
 * normal geometry kept for the way back, so Qt's own maximised state is not involved.
 */
#include "ux_window.h"

#include "edge_resize_p.h"

#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/look/style_manager.h>
#include <orvane/qml/centring_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/windows/frames/ux_shadow_border.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace orvane {
namespace {

// Nearly clear rather than clear, so that the window system maps and lays out the
// window while nobody sees it yet.
constexpr qreal kFadeInOpacity = 0.01;
constexpr qreal kFullOpacity = 1.0;
// Event-loop turns between showing and full opacity, by which the window is laid out
// and placed.
constexpr int kShowTurns = 2;
constexpr int kRectShowTurns = 1;

const QSize kFormSize(754, 353);
const QMargins kTitleMargins(12, 0, 12, 0);
// The upper limit for the three title buttons. The minimise and maximise buttons also take it as
// their minimum, which fixes them at 24 by 24.
const QSize kTitleButtonMaximum(24, 24);
const QSize kTitleButtonIconSize(24, 24);
const QMargins kTitleButtonMargins(4, 4, 4, 4);
constexpr int kTitlePixelSize = 18;

// Runs `step` `turns` zero-delay event-loop turns from now, unless `window` has gone.
void AfterTurns(QWidget* window, int turns, const std::function<void()>& step)
{
    // With no turns left the step runs at once, inside the caller's stack. For turns = 2, the
    // first timer calls back with 1, the second with 0, and the step runs on that second turn.
    if (turns <= 0) {
        step();
        return;
    }
    // The window is the timer's context object, so Qt drops the call once the window is destroyed.
    // That is what makes the raw pointer captured here usable.
    QTimer::singleShot(0, window, [window, turns, step] { AfterTurns(window, turns - 1, step); });
}

// Shows `window` nearly clear and, `turns` turns later, runs `placement` and makes the
// window opaque.
void ShowFadingIn(QWidget* window, int turns, const std::function<void()>& placement)
{
    // show() delivers events synchronously, and a handler may delete the window before it returns.
    QPointer<QWidget> alive(window);
    window->setWindowOpacity(kFadeInOpacity);
    window->show();
    if (!alive) return;
    AfterTurns(window, turns, [window, placement] {
        // Show() passes an empty function, and calling that would throw. The placement comes
        // before the opacity, so the jump to the new position happens while the window is nearly
        // clear.
        if (placement) placement();
        window->setWindowOpacity(kFullOpacity);
    });
}

}  // namespace

UxWindow::UxWindow(QWidget* parent)
    : UxShadowFrame(parent), drag_mode_(DragMode::None), resize_edge_(ResizeEdge::Left)
{
    SetupUi();
    // Qt::Window keeps this a top-level window even when it has a parent. The flags already set by
    // the base class are kept.
    setWindowFlags(windowFlags() | Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    // A button emits toggled() only when it is checkable, and maximising and restoring hang on
    // that signal.
    ui_.max_restore_button->setCheckable(true);
    for (UxIconButton* button : TitleButtons()) {
        // Inside a dialog, an auto-default button could be pressed by the Enter key.
        button->setAutoDefault(false);
        button->clearFocus();
    }
    ui_.vertical_layout_2->setContentsMargins(kTitleMargins);
    QFont title_font;
    title_font.setPixelSize(kTitlePixelSize);
    title_font.setWeight(QFont::Medium);
    SetTitleFont(title_font);
    SetTitleButtonSize(kTitleButtonIconSize, kTitleButtonMargins);
    ui_.line->hide();
    ApplyStyleSheet();
    // Queued, so the style sheet is rebuilt on a later event-loop turn and not inside the call
    // that changed the colours.
    connect(StyleManager::GetInstance(), &StyleManager::SignalColorTypesChanged, this,
            &UxWindow::OnColorTypesChanged, Qt::QueuedConnection);
    connect(ui_.min_button, &QPushButton::clicked, this, &UxWindow::OnMinButtonClicked);
    connect(ui_.max_restore_button, &QPushButton::toggled, this, &UxWindow::OnMaxRestoreButtonToggled);
    connect(ui_.close_button, &QPushButton::clicked, this, &UxWindow::OnCloseButtonClicked);
    // Installed on the application, the filter sees events of other widgets as well as this
    // window's own, so eventFilter() has to tell them apart.
    qApp->installEventFilter(this);
}

UxWindow::~UxWindow()
{
    // The application object may already be gone when the window is destroyed late in shutdown.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void UxWindow::SetupUi()
{
    // The form lives on the frame's body, inside the shadow.
    QFrame* body = UxShadowFrame::GetContentFrame();
    body->resize(kFormSize);
    // Lets the body receive move events while no mouse button is held.
    body->setMouseTracking(true);
    body->setFrameShape(QFrame::NoFrame);
    ui_.vertical_layout = new QVBoxLayout(body);
    ui_.vertical_layout->setObjectName(QStringLiteral("verticalLayout"));
    ui_.vertical_layout->setSpacing(0);
    ui_.vertical_layout->setContentsMargins(QMargins());

    ui_.title_frame = new QFrame(body);
    ui_.title_frame->setObjectName(QStringLiteral("title_frame_"));
    ui_.title_frame->setMinimumSize(QSize(0, 0));
    ui_.title_frame->setFrameShape(QFrame::NoFrame);
    ui_.vertical_layout_2 = new QVBoxLayout(ui_.title_frame);
    ui_.vertical_layout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    // Has no parent until addLayout() below hands it to the title's vertical layout, which then
    // owns it.
    ui_.horizontal_layout_2 = new QHBoxLayout();
    ui_.horizontal_layout_2->setObjectName(QStringLiteral("horizontalLayout_2"));

    ui_.title_label = new UxLabel(ui_.title_frame);
    ui_.title_label->setObjectName(QStringLiteral("title_label_"));
    ui_.title_label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui_.title_label->setText(QStringLiteral("TextLabel"));
    ui_.horizontal_layout_2->addWidget(ui_.title_label);

    ui_.title_custom_content_frame = new QFrame(ui_.title_frame);
    ui_.title_custom_content_frame->setObjectName(QStringLiteral("title_custom_content_frame_"));
    // Expanding takes the spare width of the title row, which keeps the buttons at its far end.
    ui_.title_custom_content_frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui_.title_custom_content_frame->setFrameShape(QFrame::NoFrame);
    ui_.horizontal_layout_2->addWidget(ui_.title_custom_content_frame);

    ui_.title_buttons_frame = new QFrame(ui_.title_frame);
    ui_.title_buttons_frame->setObjectName(QStringLiteral("title_buttons_frame_"));
    ui_.title_buttons_frame->setFrameShape(QFrame::NoFrame);
    ui_.horizontal_layout = new QHBoxLayout(ui_.title_buttons_frame);
    ui_.horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_.horizontal_layout->setContentsMargins(QMargins());
    // Each call appends to the button row, so the order of the calls below is the order on screen.
    const auto make_button = [this](const char* name, bool fixed_minimum) {
        auto* button = new UxIconButton(ui_.title_buttons_frame);
        button->setObjectName(QLatin1String(name));
        button->setText(QString());
        button->setFocusPolicy(Qt::ClickFocus);
        button->setMaximumSize(kTitleButtonMaximum);
        if (fixed_minimum) button->setMinimumSize(kTitleButtonMaximum);
        ui_.horizontal_layout->addWidget(button);
        return button;
    };
    ui_.min_button = make_button("min_button_", true);
    ui_.max_restore_button = make_button("max_restore_button_", true);
    ui_.close_button = make_button("close_button_", false);
    ui_.horizontal_layout_2->addWidget(ui_.title_buttons_frame);
    ui_.vertical_layout_2->addLayout(ui_.horizontal_layout_2);

    ui_.line = new QFrame(ui_.title_frame);
    ui_.line->setObjectName(QStringLiteral("line_"));
    ui_.line->setFrameShape(QFrame::HLine);
    ui_.line->setFrameShadow(QFrame::Sunken);
    ui_.vertical_layout_2->addWidget(ui_.line);
    ui_.vertical_layout->addWidget(ui_.title_frame);

    ui_.content_frame = new QFrame(body);
    ui_.content_frame->setObjectName(QStringLiteral("content_frame_"));
    // Takes the height that the title bar leaves over.
    ui_.content_frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    ui_.content_frame->setFrameShape(QFrame::NoFrame);
    ui_.vertical_layout->addWidget(ui_.content_frame);
}

QList<UxIconButton*> UxWindow::TitleButtons() const
{
    return {ui_.min_button, ui_.max_restore_button, ui_.close_button};
}

QFrame* UxWindow::GetTitleFrame() const
{
    return ui_.title_frame;
}

QFrame* UxWindow::GetTitleCustomContentFrame() const
{
    return ui_.title_custom_content_frame;
}

QFrame* UxWindow::GetTitleButtonsFrame() const
{
    return ui_.title_buttons_frame;
}

// Gives the area below the title, whereas the base class's version gives the whole body. SetupUi()
// therefore names the base version explicitly: the frame returned here does not exist yet at that
// point.
QFrame* UxWindow::GetContentFrame()
{
    return ui_.content_frame;
}

UxIconButton* UxWindow::GetMinButton() const
{
    return ui_.min_button;
}

UxIconButton* UxWindow::GetMaxRestoreButton() const
{
    return ui_.max_restore_button;
}

UxIconButton* UxWindow::GetCloseButton() const
{
    return ui_.close_button;
}

void UxWindow::SetFontSizeTypeChangeAware(bool aware)
{
    ui_.title_label->SetFontSizeTypeChangeAware(aware);
}

void UxWindow::SetLineVisible(bool visible)
{
    ui_.line->setVisible(visible);
}

void UxWindow::SetTitleText(const QString& text)
{
    ui_.title_label->setText(text);
}

void UxWindow::Show()
{
    ShowFadingIn(this, kShowTurns, {});
}

bool UxWindow::QueryShouldClose()
{
    return true;
}

void UxWindow::SetTitleFont(const QFont& font)
{
    title_font_ = font;
    ui_.title_label->SetFont(title_font_);
}

// Hides the whole bar, including the buttons, the custom area and the line, which are its
// children.
void UxWindow::SetTitleVisible(bool visible)
{
    ui_.title_frame->setVisible(visible);
}

void UxWindow::SetTitleTextVisible(bool visible)
{
    ui_.title_label->setVisible(visible);
}

void UxWindow::SetMinButtonVisible(bool visible)
{
    ui_.min_button->setVisible(visible);
}

void UxWindow::SetMaxRestoreButtonVisible(bool visible)
{
    ui_.max_restore_button->setVisible(visible);
}

void UxWindow::SetTitleButtonSize(const QSize& icon_size, const QMargins& margins)
{
    for (UxIconButton* button : TitleButtons()) {
        button->SetMargins(margins);
        button->SetIconSize(icon_size);
    }
}

void UxWindow::SetResizeTriggerMargin(int margin)
{
    resize_trigger_margin_ = margin;
}

void UxWindow::SetResizeable(bool resizeable)
{
    resizeable_ = resizeable;
}

bool UxWindow::GetResizeable() const
{
    return resizeable_;
}

void UxWindow::SetDoubleClickTitleEnabled(bool enabled)
{
    double_click_title_ = enabled;
}

void UxWindow::SetPopup(bool popup)
{
    popup_ = popup;
    SetStateProperty(this, "uPopup", popup, StateWrite::WhenChanged);
}

// Replaces the whole list. An entry reads as null once its widget is destroyed, so readers must
// check each one.
void UxWindow::SetExcludedPressedWidgetListForPopup(const QList<QPointer<QWidget>>& widgets)
{
    excluded_pressed_widgets_ = widgets;
}

// Changing window flags makes Qt hide a visible window, so the caller has to show it again
// afterwards.
void UxWindow::SetWindowStaysOnTop(bool on_top)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
}

bool UxWindow::IsWindowStaysOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Asking for the id creates the native window if there is none yet.
WId UxWindow::WinId()
{
    return winId();
}

void UxWindow::ShowToCenter(QWidget* widget)
{
    // The widget may be destroyed during the turns waited. The pointer then reads null and the
    // window is centred on its screen instead.
    QPointer<QWidget> target(widget);
    ShowFadingIn(this, kShowTurns, [this, target] { MoveToCenter(target.data()); });
}

void UxWindow::ShowToCenter(const QRect& rect)
{
    ShowFadingIn(this, kRectShowTurns, [this, rect] { MoveToCenter(rect); });
}

// Both forms centre by the size the current content gives the window: shown again with
// new content, a window reaches that size only through layout requests posted down its
// nested layouts, which may come after the turns that ShowToCenter() waits.
void UxWindow::MoveToCenter(QWidget* widget)
{
    SettleLayouts(this);
    // The available geometry leaves out space reserved by the system, such as a taskbar.
    const QPoint centre =
        widget ? widget->mapToGlobal(widget->rect().center()) : screen()->availableGeometry().center();
    MoveCentreToGlobal(this, centre);
}

void UxWindow::MoveToCenter(const QRect& rect)
{
    SettleLayouts(this);
    // The rectangle must be in global coordinates, as move() is for a top-level window. size() is
    // read only after the layouts have settled.
    move(CornerForCentre(rect.topLeft(), size()));
}

void UxWindow::ShowMaximized()
{
    // The geometry is set first, so the window already has its maximised size when it appears.
    Maximize();
    Show();
}

void UxWindow::ShowNormal()
{
    Restore();
    Show();
}

void UxWindow::InstallShortcuts() {}

void UxWindow::Maximize()
{
    // Only the first maximise saves: a second one would save the maximised state and
    // leave nothing to restore.
    if (!maximized_) {
        // The shadow must be read before the next line clears it, or Restore() would have none to
        // put back.
        saved_shadow_ = GetShadow();
        SetShadow(nullptr);
        normal_geometry_ = geometry();
        maximized_ = true;
    }
    // Runs on repeated calls too, so an already maximised window is fitted again to the screen it
    // is on.
    setGeometry(screen()->availableGeometry());
}

void UxWindow::Restore()
{
    // Without a valid saved geometry there is nothing to go back to, and the shadow and the flag
    // stay as they are.
    if (!normal_geometry_.isValid()) return;
    SetShadow(saved_shadow_);
    setGeometry(normal_geometry_);
    maximized_ = false;
}

void UxWindow::OnMinButtonClicked()
{
    showMinimized();
}

// Runs on toggled(), so setChecked() from code maximises or restores just as a click does.
void UxWindow::OnMaxRestoreButtonToggled(bool checked)
{
    Q_UNUSED(checked)
    // The button's state of this moment decides, not the state it was toggled to.
    if (ui_.max_restore_button->isChecked())
        Maximize();
    else
        Restore();
    // Goes through the fade-in again, which hides the window's relayout to its new geometry.
    Show();
}

void UxWindow::OnCloseButtonClicked()
{
    bool should_close = true;
    QPointer<UxWindow> alive(this);
    // A directly connected slot can clear the flag to keep the window open. It may also delete the
    // window, so the guard is tested before close() is called.
    emit SignalCloseButtonClicked(should_close);
    if (alive && should_close) close();
}

void UxWindow::OnColorTypesChanged()
{
    ApplyStyleSheet();
}

void UxWindow::ApplyStyleSheet()
{
    StyleManager* manager = StyleManager::GetInstance();
    setStyleSheet(manager->GetStyleSheet());
    manager->AdjustLineStylesheet(ui_.line, StyleManager::LineStyleNormal);
}

bool UxWindow::event(QEvent* event)
{
    // Ends a drag when the window loses activation, since the button release may then go
    // elsewhere. The event still reaches the base class.
    if (event->type() == QEvent::WindowDeactivate) drag_mode_ = DragMode::None;
    return UxShadowFrame::event(event);
}

void UxWindow::closeEvent(QCloseEvent* event)
{
    QPointer<UxWindow> alive(this);
    // Slots run before the base class handles the event, and one may delete the window, in which
    // case the base must not be called.
    emit SignalClosed();
    if (alive) UxShadowFrame::closeEvent(event);
}

}  // namespace orvane
