// Read-only RichEdit bubbles, as a conversation shows them, against QTextBrowser.
#include "cases.h"
#include "harness.h"

#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

namespace bench {
namespace {

// An odd number of runs makes the median a sample that was really taken, not the mean of two.
constexpr int kRuns = 5;
constexpr int kFewBubbles = 250;
constexpr int kManyBubbles = 1000;
// Each bar is the highest ratio of our median to Qt's that passes: if 250 browsers take 40 ms, 250
// bubbles may take 100 ms.
constexpr double kFewTimeBar = 2.5;
constexpr double kManyTimeBar = 4;
constexpr double kManyMemoryBar = 2;

// One long message: groups of a text run, a link and a mention, about 30,000 characters
// in one paragraph, with an emoticon every 50 groups; the limit leaves it whole.
constexpr int kLongGroups = 733;
constexpr int kEmoticonEvery = 50;
constexpr int kLongMaxLength = 100000;
constexpr double kLongTimeBar = 3;
// The three pieces are 21, 15 and 5 characters long, so a group has 41 and 733 groups have 30,053.
// The 14 emoticons, after groups 50 to 700, bring the message to 30,067, well under
// kLongMaxLength.
const QString kLongRun = QStringLiteral("and then we all met, ");
const QString kLongLink = QStringLiteral("www.example.com");
const QString kLongMention = QStringLiteral("@Ann ");

// Both kinds of bubble and the check in ExpectBubbles take their text from here, so the number
// alone tells what a bubble must hold.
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
    // The bubbles are made as children of the page, so destroying the returned pointer frees them
    // all and one sample leaves no widgets to the next.
    auto page = std::make_unique<QWidget>();
    new QVBoxLayout(page.get());
    for (int number = 0; number < count; ++number) add(page.get(), number);
    page->show();
    // The events that follow show(), such as layout and painting, are handled here, so their cost
    // falls inside whatever the caller measures.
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

// Runs after the clock has stopped. It checks the number of bubbles and the text of the last one,
// which is the last to be filled. `count` must be at least 1.
void ExpectBubbles(QWidget* page, int count)
{
    Expect(page->layout()->count() == count, "a bubble is missing");
    // Both kinds of bubble derive from QTextEdit, so one cast serves both sides of the comparison;
    // a null result fails the check before it is used.
    const auto* last = qobject_cast<QTextEdit*>(page->layout()->itemAt(count - 1)->widget());
    Expect(last && last->toPlainText() == MessageText(count - 1), "a bubble does not show its message");
}

Sample TimeOf(int count, const std::function<void(QWidget*, int)>& add)
{
    // `add` is copied into the sample, because the reference may be to a temporary that is gone by
    // the time SampleAlternately calls it.
    return [count, add] {
        std::unique_ptr<QWidget> page;
        // `page` lives outside the timed block, so building the conversation is measured and
        // tearing it down is not.
        const double elapsed = Elapsed([&] { page = ShowConversation(count, add); });
        ExpectBubbles(page.get(), count);
        return elapsed;
    };
}

// The difference in heap between an empty start and a conversation on screen. It is taken in
// samples apart from the timed ones, so neither measurement disturbs the other.
Sample HeapGrowthOf(int count, const std::function<void(QWidget*, int)>& add)
{
    return [count, add] {
        const double before = HeapInUse();
        const std::unique_ptr<QWidget> page = ShowConversation(count, add);
        // The result is computed before `page` is destroyed, so the widgets still count as in use.
        return HeapInUse() - before;
    };
}

QTextCharFormat TextEntry(const QString& content, const QString& href = QString())
{
    QTextCharFormat entry;
    entry.setObjectType(orvane::RichEditTextObject);
    entry.setProperty(orvane::RichEditPropertyContent, content);
    entry.setAnchorHref(href);
    return entry;
}

// The long message as a content list, and its text as a plain browser would show it.
struct LongMessage {
    QList<QTextCharFormat> list;
    QString text;
};

// Builds both forms in the same loop so that they stay equal in length. The link and the emoticon
// entries are made once and appended repeatedly; only the emoticon depends on the position.
LongMessage MakeLongMessage(const QString& emoticon)
{
    LongMessage message;
    QTextCharFormat link = TextEntry(kLongLink);
    link.setProperty(orvane::RichEditPropertyLinkFlag, true);
    QTextImageFormat face;
    face.setName(emoticon);
    face.setProperty(orvane::RichEditPropertyEmoticonPath, emoticon);
    face.setProperty(orvane::RichEditPropertyEmoticon, 1);
    for (int group = 0; group < kLongGroups; ++group) {
        message.list << TextEntry(kLongRun) << link << TextEntry(kLongMention, QStringLiteral("@42"));
        message.text += kLongRun + kLongLink + kLongMention;
        // Counting from 1 puts the first emoticon after group 50 rather than after the very first
        // group.
        if ((group + 1) % kEmoticonEvery == 0) {
            message.list << face;
            // An image takes one character in a text document, so the plain text gets one
            // placeholder for it and both sides hold the same count.
            message.text += QChar::ObjectReplacementCharacter;
        }
    }
    return message;
}

// A document counts its final paragraph separator too, so an empty one reports 1; taking that off
// makes the figure comparable with QString::size().
int Characters(const QTextEdit* edit)
{
    return edit->document()->characterCount() - 1;
}

void BenchLongBubble(Report& report)
{
    // The folder is deleted with this object. Being declared first it is destroyed last, so the
    // emoticon file exists for as long as the bubble that refers to it.
    QTemporaryDir folder;
    const QString emoticon = folder.filePath(QStringLiteral("face.png"));
    QImage face(24, 24, QImage::Format_ARGB32);
    face.fill(Qt::yellow);
    Expect(face.save(emoticon), "the emoticon could not be written");
    const LongMessage message = MakeLongMessage(emoticon);

    orvane::RichEdit bubble;
    bubble.setReadOnly(true);
    // The limit must be raised before the message is set, since the check below expects all 30,067
    // characters.
    bubble.SetMaxLength(kLongMaxLength);
    bubble.show();
    QTextBrowser browser;
    browser.show();
    QCoreApplication::processEvents();

    const Sample ours = [&] {
        // The same two widgets serve every run. Emptying them and handling the resulting events
        // before the clock starts keeps the removal of the previous message out of the time.
        bubble.clear();
        QCoreApplication::processEvents();
        const double elapsed = Elapsed([&] {
            bubble.SetTextCharFormatList(message.list);
            QCoreApplication::processEvents();
        });
        Expect(Characters(&bubble) == message.text.size(), "the bubble does not hold the whole message");
        return elapsed;
    };
    const Sample qt = [&] {
        browser.clear();
        QCoreApplication::processEvents();
        const double elapsed = Elapsed([&] {
            browser.setPlainText(message.text);
            QCoreApplication::processEvents();
        });
        Expect(Characters(&browser) == message.text.size(), "the browser does not hold the whole text");
        return elapsed;
    };
    report.AddTime(QStringLiteral("a 30,000-character message into a shown bubble vs setPlainText"),
                   SampleAlternately(kRuns, ours, qt), kLongTimeBar);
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
    BenchLongBubble(report);
}

}  // namespace bench
