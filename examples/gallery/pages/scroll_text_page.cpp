#include "scroll_text_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/controls/scroll/scroll_base_widget.h>
#include <orvane/controls/scroll/scroll_content_widget.h>
#include <orvane/controls/text/text_browser.h>
#include <orvane/controls/text/ux_text_browser.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace gallery {

namespace {

constexpr QSize kScrolledSize(220, 120);
// The themed browser has no border of its own: its scrolled samples fill a panel of the
// fixed-colour browser's size, inside the panel's outline from the host sheet, with the
// text as far in as in that browser and the bar at the panel's right edge.
constexpr QMargins kPanelPadding(4, 4, 0, 0);
constexpr QSize kStateSize(176, 64);
// The bordered states share a row; the borderless and the empty browser follow below.
constexpr int kStatesPerRow = 4;
constexpr QSize kColumnSize(220, 150);
constexpr QSize kRowSize(320, 40);
constexpr QSize kResizeReportSize(220, 40);
constexpr int kAutoHeightWidth = 220;
constexpr int kScrolledLines = 30;
constexpr int kColumnItems = 8;
constexpr int kRowItems = 10;
constexpr int kColumnItemHeight = 36;
constexpr int kRowItemWidth = 72;
constexpr int kTextPixelSize = 14;
constexpr int kThemedBrowserSpacing = 12;

// The fixed browser in each state, then without its border, then empty.
struct StateSample {
    SampleState state;
    orvane::TextBrowser::BorderStyle border;
    bool empty;
};

const StateSample kStates[] = {
    {SampleState::Normal, orvane::TextBrowser::HasBorder, false},
    {SampleState::Hover, orvane::TextBrowser::HasBorder, false},
    {SampleState::Focus, orvane::TextBrowser::HasBorder, false},
    {SampleState::Disabled, orvane::TextBrowser::HasBorder, false},
    {SampleState::Normal, orvane::TextBrowser::NoBorder, false},
    {SampleState::Normal, orvane::TextBrowser::HasBorder, true},
};

QString NumberedLines(const char* key, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << Text(key).arg(i);
    return lines.join(QLatin1Char('\n'));
}

QSize Scaled(const QSize& size)
{
    return AdjustedSize(size);
}

// Lays the document out now, so that the scroll range is known before the pointer
// comes.
void LayOutNow(QTextEdit* edit)
{
    edit->document()->documentLayout()->documentSize();
}

void SendEnter(QWidget* widget)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

orvane::TextBrowser* MakeStateBrowser(const StateSample& sample)
{
    auto* browser = new orvane::TextBrowser;
    browser->setFixedSize(Scaled(kStateSize));
    browser->SetBorderStyle(sample.border);
    browser->SetText(Text("GALLERY_TEXT_SAMPLE"));
    if (sample.empty) browser->clear();
    ShowSampleState(browser, sample.state);
    return browser;
}

orvane::UxTextBrowser* MakeThemedBrowser(const QString& text)
{
    auto* browser = new orvane::UxTextBrowser;
    browser->SetFontSizeTypeChangeAware(true);
    browser->setPlainText(text);
    return browser;
}

QLabel* MakeItem(const QString& text)
{
    auto* item = new QLabel(text);
    item->setObjectName(QStringLiteral("scroll_item_"));
    item->setAlignment(Qt::AlignCenter);
    return item;
}

}  // namespace

ScrollTextPage::ScrollTextPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddScrollBars();
    AddScrollContainers();
    AddTextBrowsers();
}

QWidget* ScrollTextPage::ThemedFrame(QWidget* content)
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("themed_scroll_frame_"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // Aligned, so that a browser of fixed width keeps the frame to its own width.
    layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
    FollowComponentSheet(frame);
    return frame;
}

void ScrollTextPage::AddScrollBars()
{
    QGridLayout* section = AddSection(Text("GALLERY_SCROLL_BARS"));
    const QString lines = NumberedLines("GALLERY_SCROLL_LINE", kScrolledLines);
    for (const bool over : {false, true}) {
        auto* browser = new orvane::TextBrowser;
        browser->setFixedSize(Scaled(kScrolledSize));
        browser->SetBorderStyle(orvane::TextBrowser::HasBorder);
        browser->setPlainText(lines);
        auto* themed = MakeThemedBrowser(lines);
        QWidget* panel = ThemedFrame(themed);
        panel->setObjectName(QStringLiteral("themed_scroll_panel_"));
        panel->setFixedSize(Scaled(kScrolledSize));
        panel->layout()->setContentsMargins(kPanelPadding);
        panel->layout()->setAlignment(themed, Qt::Alignment());
        if (over) {
            hovered_browser_ = browser;
            hovered_themed_browser_ = themed;
        }
        AddRow(section, Text(over ? "GALLERY_SCROLL_POINTER_OVER" : "GALLERY_SCROLL_POINTER_AWAY"),
               {browser, panel});
    }
}

void ScrollTextPage::AddScrollContainers()
{
    QGridLayout* section = AddSection(Text("GALLERY_SCROLL_CONTAINER"));

    auto* column = new orvane::ScrollContentWidget;
    column->setFixedSize(Scaled(kColumnSize));
    for (int i = 1; i <= kColumnItems; ++i) {
        QLabel* item = MakeItem(Text("GALLERY_SCROLL_ITEM").arg(i));
        item->setFixedHeight(AdjustedValue(kColumnItemHeight));
        column->AddWidget(item);
    }
    hovered_column_ = column;
    AddRow(section, Text("GALLERY_SCROLL_COLUMN"), {column});

    // A row hides its bar for good and scrolls by the wheel alone.
    auto* row = new orvane::ScrollContentWidget(orvane::ScrollContentWidget::LayoutHorizontal, nullptr);
    row->setFixedSize(Scaled(kRowSize));
    row->SetScrollVisible(false);
    for (int i = 1; i <= kRowItems; ++i) {
        QLabel* item = MakeItem(Text("GALLERY_SCROLL_ITEM").arg(i));
        item->setFixedWidth(AdjustedValue(kRowItemWidth));
        row->AddWidget(item);
    }
    AddRow(section, Text("GALLERY_SCROLL_ROW"), {row});

    // The plain base widget says its size whenever it changes.
    auto* base = new orvane::ScrollBaseWidget;
    base->setObjectName(QStringLiteral("scroll_base_sample_"));
    base->setAttribute(Qt::WA_StyledBackground);
    base->setFixedSize(Scaled(kResizeReportSize));
    auto* report = new QLabel(base);
    report->setObjectName(QStringLiteral("caption_"));
    report->setAlignment(Qt::AlignCenter);
    auto* base_layout = new QVBoxLayout(base);
    base_layout->addWidget(report);
    connect(base, &orvane::ScrollBaseWidget::sgnContentResize, report, [base, report] {
        report->setText(Text("GALLERY_SCROLL_BASE_SIZE")
                            .arg(QString::number(base->width()), QString::number(base->height())));
    });
    AddRow(section, Text("GALLERY_SCROLL_BASE"), {base});
}

void ScrollTextPage::AddTextBrowsers()
{
    QGridLayout* section = AddSection(Text("GALLERY_TEXT_BROWSERS"));

    QVector<QWidget*> states;
    for (const StateSample& sample : kStates) states.append(MakeStateBrowser(sample));
    AddRow(section, Text("GALLERY_TEXT_FIXED"), states.mid(0, kStatesPerRow));
    AddRow(section, QString(), states.mid(kStatesPerRow));

    auto* auto_height = new orvane::TextBrowser;
    auto_height->setFixedWidth(AdjustedValue(kAutoHeightWidth));
    auto_height->SetAutoAdjustHeight(true);
    auto_height->SetText(Text("GALLERY_TEXT_LONG"));
    AddRow(section, Text("GALLERY_TEXT_AUTO_HEIGHT"), {auto_height});

    QFont font;
    font.setPixelSize(kTextPixelSize);
    auto* themed = MakeThemedBrowser(Text("GALLERY_TEXT_LONG"));
    themed->setFixedWidth(AdjustedValue(kAutoHeightWidth));
    themed->SetHeightAdaptive(true);
    auto* paragraph = MakeThemedBrowser(Text("GALLERY_TEXT_LONG"));
    paragraph->setFixedWidth(AdjustedValue(kAutoHeightWidth));
    paragraph->SetIsParagragh(true);
    paragraph->SetFont(font);
    paragraph->SetHeightAdaptive(true);
    auto* disabled = MakeThemedBrowser(Text("GALLERY_TEXT_LONG"));
    disabled->setFixedWidth(AdjustedValue(kAutoHeightWidth));
    disabled->SetHeightAdaptive(true);
    disabled->setEnabled(false);
    auto* themed_row = new QWidget;
    auto* themed_layout = new QHBoxLayout(themed_row);
    themed_layout->setContentsMargins(0, 0, 0, 0);
    themed_layout->setSpacing(kThemedBrowserSpacing);
    for (QWidget* browser :
         {static_cast<QWidget*>(themed), static_cast<QWidget*>(paragraph), static_cast<QWidget*>(disabled)})
        themed_layout->addWidget(browser, 0, Qt::AlignLeft | Qt::AlignTop);
    AddRow(section, Text("GALLERY_TEXT_THEMED"), {ThemedFrame(themed_row)});
}

void ScrollTextPage::PrepareScreenshot()
{
    // The fixed-colour bars fade in on their parent's enter; the themed bar reads the
    // pointer position itself.
    if (hovered_browser_) {
        LayOutNow(hovered_browser_);
        SendEnter(hovered_browser_);
    }
    if (hovered_column_) SendEnter(hovered_column_->GetScrollArea());
    if (hovered_themed_browser_) {
        LayOutNow(hovered_themed_browser_);
        QCursor::setPos(hovered_themed_browser_->mapToGlobal(hovered_themed_browser_->rect().center()));
        SendEnter(hovered_themed_browser_);
    }
}

}  // namespace gallery
