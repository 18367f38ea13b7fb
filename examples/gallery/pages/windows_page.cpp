/*
 * Shows two kinds of library window, once as still child widgets inside the page and once as real
 * windows opened by buttons. The stills are built, filled and given their look a single time by
 * the helpers in the unnamed namespace. The two live windows are created with the page and kept in
 * live_themed_ and live_fixed_, so the open and screenshot methods can use them without null
 * checks, showing and hiding the same pair again and again. For a screenshot, PrepareScreenshot
 * comes first, IsReadyForScreenshot tells when both windows can be captured, and FinishScreenshot
 * puts them away.
 */
#include "windows_page.h"

#include "../gallery_text.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/windows/windows/ux_window.h>
#include <orvane/windows/windows/window.h>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QVariant>

namespace gallery {

namespace {

using orvane::UxWindow;
using orvane::Window;

const QSize kStillContentSize(260, 110);
const QSize kLiveContentSize(420, 240);
const QSize kLeftColumnContentSize(60, 60);
// The live windows stand apart, so that a screenshot sees each one whole.
constexpr int kLiveWindowGap = 40;

enum class TitleLook { Rest, Hover, Pressed, Maximized };

// A word-wrapped, centred line of text.
QLabel* MakeText(const char* key)
{
    auto* label = new QLabel(Text(key));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// The layout installs itself on the content widget, so the widget must not have one yet; Qt
// refuses a second.
void FillContent(QWidget* content, const char* key)
{
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(MakeText(key));
}

// Shows a look in a still picture: the buttons write the same properties under the
// pointer, on a press and when the window maximises; the button is not really toggled,
// so the picture does not maximise.
void ShowTitleLook(UxWindow* window, TitleLook look)
{
    const auto show = [](QWidget* button, const char* name) {
        button->setProperty(name, orvane::BoolToString(true));
        // A style sheet does not notice a changed property by itself, so the button has to be
        // polished again before the new look shows. The value is written as the text from
        // BoolToString, not as a bool.
        orvane::Polish(button, true);
    };
    switch (look) {
        case TitleLook::Rest:
            break;
        case TitleLook::Hover:
            show(window->GetMinButton(), "uHover");
            break;
        case TitleLook::Pressed:
            show(window->GetCloseButton(), "uPressed");
            break;
        case TitleLook::Maximized:
            show(window->GetMaxRestoreButton(), "uChecked");
            break;
    }
}

// A window made into a child widget, so that it sits in the page.
template <typename Kind>
Kind* MakeStill()
{
    auto* window = new Kind;
    // Takes away the window type before the widget goes into the page; otherwise it could open as
    // a window of its own.
    window->setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
    // Keeps the page's layout from stretching the picture beyond its size hint.
    window->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return window;
}

UxWindow* MakeThemedStill(TitleLook look, bool popup)
{
    auto* window = MakeStill<UxWindow>();
    window->SetTitleText(Text("GALLERY_WINDOWS_TITLE"));
    window->SetFontSizeTypeChangeAware(true);
    if (popup) {
        window->SetPopup(true);
        window->SetMinButtonVisible(false);
        window->SetMaxRestoreButtonVisible(false);
        window->SetLineVisible(true);
    }
    // Fixing the content fixes the picture: the window gets its size from this frame and the parts
    // around it. The live windows set only a minimum, so that they can be resized.
    window->GetContentFrame()->setFixedSize(kStillContentSize);
    FillContent(window->GetContentFrame(), popup ? "GALLERY_WINDOWS_POPUP_TEXT" : "GALLERY_WINDOWS_CONTENT");
    ShowTitleLook(window, look);
    return window;
}

Window* MakeFixedColourStill(bool full_screen_look)
{
    auto* window = MakeStill<Window>();
    window->SetMinButtonVisible(true);
    window->SetMaxButtonVisible(true);
    auto* left = MakeText("GALLERY_WINDOWS_LEFT");
    left->setMinimumSize(kLeftColumnContentSize);
    window->SetLeftWidget(left);
    auto* content = new QWidget;
    content->setFixedSize(kStillContentSize);
    FillContent(content, "GALLERY_WINDOWS_CONTENT");
    window->SetContentWidget(content);
    if (full_screen_look) {
        // What full screen takes off, and what the button reads meanwhile.
        window->SetShadowWidth(0);
        window->SetRadius(0);
        // The button is found by its object name, so the name here must match the one that Window
        // gives it.
        auto* max_button = window->findChild<orvane::Button*>(QStringLiteral("max_button_"));
        // Changes only what the button shows. The window itself never enters full screen, which
        // would take it out of the page.
        max_button->setProperty("uSelfDefinedData", QStringLiteral("restore"));
        orvane::Polish(max_button, true);
    }
    return window;
}

}  // namespace

WindowsPage::WindowsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_WINDOWS_INTRO"));
    AddThemedWindows();
    AddFixedColourWindows();
    AddLiveWindows();
}

void WindowsPage::AddThemedWindows()
{
    QGridLayout* section = AddSection(Text("GALLERY_WINDOWS_THEMED"));
    AddRow(section, Text("GALLERY_WINDOWS_AT_REST"),
           {MakeThemedStill(TitleLook::Rest, false), MakeThemedStill(TitleLook::Hover, false)});
    AddRow(section, Text("GALLERY_WINDOWS_PRESSED_MAXIMIZED"),
           {MakeThemedStill(TitleLook::Pressed, false), MakeThemedStill(TitleLook::Maximized, false)});
    AddRow(section, Text("GALLERY_WINDOWS_POPUP"), {MakeThemedStill(TitleLook::Rest, true)});
}

void WindowsPage::AddFixedColourWindows()
{
    QGridLayout* section = AddSection(Text("GALLERY_WINDOWS_FIXED"));
    // One to a row: side by side, the two would make the page twice as wide as the others.
    AddRow(section, Text("GALLERY_WINDOWS_NORMAL"), {MakeFixedColourStill(false)});
    AddRow(section, Text("GALLERY_WINDOWS_FULL_SCREEN"), {MakeFixedColourStill(true)});
}

void WindowsPage::AddLiveWindows()
{
    QGridLayout* section = AddSection(Text("GALLERY_WINDOWS_LIVE"));
    auto* open_themed = new QPushButton(Text("GALLERY_WINDOWS_OPEN_THEMED"));
    auto* open_fixed = new QPushButton(Text("GALLERY_WINDOWS_OPEN_FIXED"));
    AddRow(section, QString(), {open_themed, open_fixed});
    // The buttons only show windows that already exist, so pressing one again brings up the same
    // window, not a second one.
    connect(open_themed, &QPushButton::clicked, this, &WindowsPage::OpenThemedWindow);
    connect(open_fixed, &QPushButton::clicked, this, &WindowsPage::OpenFixedColourWindow);

    // Windows of their own, which go with the page.
    live_themed_ = new UxWindow(this);
    live_themed_->SetTitleText(Text("GALLERY_WINDOWS_THEMED"));
    live_themed_->SetFontSizeTypeChangeAware(true);
    live_themed_->GetContentFrame()->setMinimumSize(kLiveContentSize);
    FillContent(live_themed_->GetContentFrame(), "GALLERY_WINDOWS_TRY");

    live_fixed_ = new Window(this);
    live_fixed_->SetMinButtonVisible(true);
    live_fixed_->SetMaxButtonVisible(true);
    auto* content = MakeText("GALLERY_WINDOWS_TRY");
    content->setMinimumSize(kLiveContentSize);
    live_fixed_->SetContentWidget(content);
}

void WindowsPage::OpenThemedWindow()
{
    // The size has to be settled before the window is centred, because its position is worked out
    // from its size.
    live_themed_->adjustSize();
    live_themed_->ShowToCenter(window());
}

void WindowsPage::OpenFixedColourWindow()
{
    live_fixed_->adjustSize();
    live_fixed_->show();
    live_fixed_->MoveToCenter(window());
}

// Both sizes are settled first, since the positions depend on the widths. Windows of 460 and 440
// with the gap of 40 take 940 pixels; around a screen centre of 960 the first starts at 960 - 470
// = 490 and the second at 490 + 460 + 40 = 990. The available geometry leaves out areas such as a
// task bar.
void WindowsPage::PrepareScreenshot()
{
    live_themed_->adjustSize();
    live_fixed_->adjustSize();
    const QRect screen = window()->screen()->availableGeometry();
    const int width = live_themed_->width() + kLiveWindowGap + live_fixed_->width();
    const QPoint left(screen.center().x() - width / 2, screen.top() + kLiveWindowGap);
    live_themed_->move(left);
    live_themed_->Show();
    live_fixed_->move(left + QPoint(live_themed_->width() + kLiveWindowGap, 0));
    live_fixed_->show();
}

bool WindowsPage::IsReadyForScreenshot() const
{
    // Being visible is not enough for the themed window: while its opacity is below one, a picture
    // would catch it half transparent.
    return live_themed_->isVisible() && live_themed_->windowOpacity() == 1.0 && live_fixed_->isVisible();
}

QVector<GalleryPage::NamedWindow> WindowsPage::ScreenshotWindows() const
{
    return {{QStringLiteral("ux-window"), live_themed_}, {QStringLiteral("window"), live_fixed_}};
}

// Hides the windows without deleting them, so that the buttons and a later screenshot can show
// them again.
void WindowsPage::FinishScreenshot()
{
    live_themed_->hide();
    live_fixed_->hide();
}

}  // namespace gallery
