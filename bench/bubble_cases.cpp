// Read-only RichEdit bubbles, as a conversation shows them, against QTextBrowser.
#include "cases.h"
#include "harness.h"

#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>

#include <QCoreApplication>
#include <QList>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

namespace bench {
namespace {

constexpr int kRuns = 5;
constexpr int kFewBubbles = 250;
constexpr int kManyBubbles = 1000;
constexpr double kFewTimeBar = 2.5;
constexpr double kManyTimeBar = 4;
constexpr double kManyMemoryBar = 2;

QString MessageText(int number)
{
    return QStringLiteral("Message %1: the meeting moved to Thursday, same room, bring the figures.")
        .arg(number);
}

QList<QTextCharFormat> MessageList(int number)
{
    QTextCharFormat text;
    text.setObjectType(orvane::RichEditTextObject);
    text.setProperty(orvane::RichEditPropertyContent, MessageText(number));
    return {text};
}

// A conversation page holding `count` bubbles made by `add`, shown and laid out.
std::unique_ptr<QWidget> ShowConversation(int count, const std::function<void(QWidget*, int)>& add)
{
    auto page = std::make_unique<QWidget>();
    new QVBoxLayout(page.get());
    for (int number = 0; number < count; ++number) add(page.get(), number);
    page->show();
    QCoreApplication::processEvents();
    return page;
}

void AddRichEdit(QWidget* page, int number)
{
    auto* bubble = new orvane::RichEdit(page);
    bubble->setReadOnly(true);
    bubble->SetTextCharFormatList(MessageList(number));
    page->layout()->addWidget(bubble);
}

void AddTextBrowser(QWidget* page, int number)
{
    auto* bubble = new QTextBrowser(page);
    bubble->setPlainText(MessageText(number));
    page->layout()->addWidget(bubble);
}

void ExpectBubbles(QWidget* page, int count)
{
    Expect(page->layout()->count() == count, "a bubble is missing");
    const auto* last = qobject_cast<QTextEdit*>(page->layout()->itemAt(count - 1)->widget());
    Expect(last && last->toPlainText() == MessageText(count - 1), "a bubble does not show its message");
}

Sample TimeOf(int count, const std::function<void(QWidget*, int)>& add)
{
    return [count, add] {
        std::unique_ptr<QWidget> page;
        const double elapsed = Elapsed([&] { page = ShowConversation(count, add); });
        ExpectBubbles(page.get(), count);
        return elapsed;
    };
}

Sample HeapGrowthOf(int count, const std::function<void(QWidget*, int)>& add)
{
    return [count, add] {
        const double before = HeapInUse();
        const std::unique_ptr<QWidget> page = ShowConversation(count, add);
        return HeapInUse() - before;
    };
}

}  // namespace

void BenchBubbles(Report& report)
{
    report.AddTime(
        QStringLiteral("build and show 250 read-only RichEdit vs QTextBrowser"),
        SampleAlternately(kRuns, TimeOf(kFewBubbles, AddRichEdit), TimeOf(kFewBubbles, AddTextBrowser)),
        kFewTimeBar);
    report.AddTime(
        QStringLiteral("build and show 1000 read-only RichEdit vs QTextBrowser"),
        SampleAlternately(kRuns, TimeOf(kManyBubbles, AddRichEdit), TimeOf(kManyBubbles, AddTextBrowser)),
        kManyTimeBar);
    report.AddMemory(QStringLiteral("  heap of the 1000 bubbles"),
                     SampleAlternately(kRuns, HeapGrowthOf(kManyBubbles, AddRichEdit),
                                       HeapGrowthOf(kManyBubbles, AddTextBrowser)),
                     kManyMemoryBar);
}

}  // namespace bench
