#include "tabs_page.h"

#include "../gallery_text.h"

#include <orvane/views/tabs/scroll_tab_bar_with_menu.h>
#include <orvane/views/tabs/tab_bar_frame.h>
#include <orvane/views/tabs/tab_frame.h>
#include <orvane/views/tabs/tab_widget.h>
#include <orvane/views/tabs/ux_tab_bar.h>

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

namespace gallery {

namespace {

using orvane::ScrollTabBarWithMenu;
using orvane::TabBarFrame;
using orvane::TabFrame;
using orvane::TabWidget;
using orvane::UxTabBar;

constexpr int kTabPixelSize = 14;
const QSize kTabIconSize(16, 16);
constexpr char kTabIcon[] = ":/components_images/ic_chat.svg";
constexpr int kStripWidth = 360;
constexpr int kStripHeight = 32;
constexpr int kStripTabs = 9;
const QSize kFrameSize(420, 160);
constexpr int kFramePages = 3;
constexpr char kThemedFrameName[] = "themed_tab_bars_";

QFont TabFont()
{
    QFont font;
    font.setPixelSize(kTabPixelSize);
    return font;
}

QStringList TabTexts()
{
    return {Text("GALLERY_TABS_MESSAGES"), Text("GALLERY_TABS_CONTACTS"), Text("GALLERY_TABS_FILES")};
}

// The text of page `number` (from 1), in the middle of the page.
QLabel* NumberedPage(int number)
{
    auto* page = new QLabel(Text("GALLERY_TABS_PAGE_TEXT").arg(number));
    page->setAlignment(Qt::AlignCenter);
    return page;
}

UxTabBar* MakeThemedBar(bool icons, int current)
{
    auto* bar = new UxTabBar;
    bar->SetFontSizeTypeChangeAware(true);
    for (const QString& text : TabTexts())
        bar->AddTab({TabFont(), text, icons ? kTabIconSize : QSize(),
                     icons ? QString::fromLatin1(kTabIcon) : QString()});
    bar->SetCurrentTabIndex(current);
    return bar;
}

TabBarFrame* MakeFixedColourBar(bool centred, int current)
{
    auto* bar = new TabBarFrame;
    for (const QString& text : TabTexts()) bar->AddTab(text);
    bar->SetTabHCenterAlignment(centred);
    bar->SetCurrentTab(current);
    bar->GetTab(2)->setEnabled(false);
    return bar;
}

}  // namespace

TabsPage::TabsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_TABS_INTRO"));
    AddThemedBars();
    AddFixedColourBars();
    AddScrollingStrips();
}

void TabsPage::AddThemedBars()
{
    // The themed bars take their look from the component sheet.
    QGridLayout* rows = AddThemedSection(Text("GALLERY_TABS_THEMED"), kThemedFrameName);
    AddThemedRow(rows, Text("GALLERY_TABS_TEXT_ONLY"), {MakeThemedBar(false, 0)});
    AddThemedRow(rows, Text("GALLERY_TABS_WITH_ICONS"), {MakeThemedBar(true, 1)});
}

void TabsPage::AddFixedColourBars()
{
    QGridLayout* section = AddSection(Text("GALLERY_TABS_FIXED"));
    AddRow(section, Text("GALLERY_TABS_LEFT_ALIGNED"), {MakeFixedColourBar(false, 0)});
    AddRow(section, Text("GALLERY_TABS_CENTRED"), {MakeFixedColourBar(true, 1)});
}

void TabsPage::AddScrollingStrips()
{
    QGridLayout* section = AddSection(Text("GALLERY_TABS_SCROLLING"));
    strip_ = new ScrollTabBarWithMenu;
    strip_->setFixedSize(kStripWidth, kStripHeight);
    for (int i = 0; i < kStripTabs; ++i) strip_->AddTab(Text("GALLERY_TABS_NUMBERED").arg(i + 1));
    strip_->installEventFilter(this);
    AddRow(section, Text("GALLERY_TABS_OVERFLOWING"), {strip_});

    frame_ = new TabFrame;
    frame_->setFixedSize(kFrameSize);
    for (int i = 0; i < kFramePages; ++i)
        frame_->AddTab(NumberedPage(i + 1), QString(), Text("GALLERY_TABS_NUMBERED").arg(i + 1));
    frame_->SetCurrentTab(1);
    frame_->installEventFilter(this);
    AddRow(section, Text("GALLERY_TABS_FRAME"), {frame_});

    auto* widget = new TabWidget;
    widget->setFixedSize(kFrameSize);
    for (int i = 0; i < kFramePages; ++i)
        widget->addTab(NumberedPage(i + 1), Text("GALLERY_TABS_NUMBERED").arg(i + 1));
    AddRow(section, Text("GALLERY_TABS_WIDGET"), {widget});
}

// A widget is shown after its own layout has placed its children, so the frame's strip
// has its final width by then as well.
bool TabsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (strip_ != nullptr && watched == strip_) {
            strip_->UpdateTabLayout();
        } else if (frame_ != nullptr && watched == frame_) {
            frame_->UpdateTabLayout();
        }
    }
    return GalleryPage::eventFilter(watched, event);
}

}  // namespace gallery
