#include "tabs_page.h"

#include "../gallery_text.h"

#include <orvane/views/tabs/scroll_tab_bar_with_menu.h>
#include <orvane/views/tabs/tab_bar_frame.h>
#include <orvane/views/tabs/tab_frame.h>
#include <orvane/views/tabs/tab_widget.h>
#include <orvane/views/tabs/ux_tab_bar.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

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
    auto* strip = new ScrollTabBarWithMenu;
    strip->setFixedSize(kStripWidth, kStripHeight);
    for (int i = 0; i < kStripTabs; ++i) strip->AddTab(Text("GALLERY_TABS_NUMBERED").arg(i + 1));
    // The strip lays itself out for overflow only when asked, once it has its size.
    QTimer::singleShot(0, strip, [strip] { strip->UpdateTabLayout(); });
    AddRow(section, Text("GALLERY_TABS_OVERFLOWING"), {strip});

    auto* frame = new TabFrame;
    frame->setFixedSize(kFrameSize);
    for (int i = 0; i < kFramePages; ++i) {
        auto* page = new QLabel(Text("GALLERY_TABS_PAGE_TEXT").arg(i + 1));
        page->setAlignment(Qt::AlignCenter);
        frame->AddTab(page, QString(), Text("GALLERY_TABS_NUMBERED").arg(i + 1));
    }
    frame->SetCurrentTab(1);
    QTimer::singleShot(0, frame, [frame] { frame->UpdateTabLayout(); });
    AddRow(section, Text("GALLERY_TABS_FRAME"), {frame});

    auto* widget = new TabWidget;
    widget->setFixedSize(kFrameSize);
    for (int i = 0; i < kFramePages; ++i)
        widget->addTab(new QLabel(Text("GALLERY_TABS_PAGE_TEXT").arg(i + 1)),
                       Text("GALLERY_TABS_NUMBERED").arg(i + 1));
    AddRow(section, Text("GALLERY_TABS_WIDGET"), {widget});
}

}  // namespace gallery
