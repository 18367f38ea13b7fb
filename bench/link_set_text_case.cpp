// Setting a message full of web addresses in a shown TextBrowser against
// QTextBrowser::setPlainText of the same text.
#include "cases.h"
#include "harness.h"

#include <orvane/controls/text/text_browser.h>

#include <QCoreApplication>
#include <QTextBrowser>

namespace bench {
namespace {

constexpr int kRuns = 9;
constexpr int kAddresses = 1500;
constexpr int kMessageLength = 35000;
// Our median may be at most twice Qt's.
constexpr double kBar = 2;

constexpr int kBrowserWidth = 600;
constexpr int kBrowserHeight = 400;

// kMessageLength characters: kAddresses addresses, each among a few words.
QString LinkHeavyMessage()
{
    const QString filler = QStringLiteral("and ");
    // 35,000 / 1,500 gives 23 whole characters per address, 34,500 in all; the missing 500 are
    // made up with filler at the end.
    const int segment = kMessageLength / kAddresses;
    QString text;
    text.reserve(kMessageLength + segment);
    for (int i = 0; i < kAddresses; ++i) {
        // Between 15 and 18 characters with the space, for numbers 0 to 1499, so cutting the piece
        // to 23 below removes only filler and never part of an address.
        QString piece = QStringLiteral("http://h%1.com/ ").arg(i);
        while (piece.size() < segment) piece += filler;
        text += piece.left(segment);
    }
    while (text.size() < kMessageLength) text += filler;
    // With the present numbers nothing is cut, as 125 fillers of 4 fill the gap exactly; it keeps
    // the length right for others.
    text.truncate(kMessageLength);
    return text;
}

// Nanoseconds that `set` takes in a shown `browser`, the layout that follows included.
template <typename Browser, typename Set>
double SetInShown(const QString& text, Set set)
{
    // The caller names the Browser type, since no argument reveals it. Each sample has a new one,
    // made and shown before the clock starts.
    Browser browser;
    browser.resize(kBrowserWidth, kBrowserHeight);
    browser.show();
    QCoreApplication::processEvents();
    const double elapsed = Elapsed([&] {
        set(browser, text);
        // Inside the clock, so work that the setter leaves to the event loop counts as well.
        QCoreApplication::processEvents();
    });
    Expect(browser.toPlainText() == text, "the text did not arrive whole");
    return elapsed;
}

}  // namespace

void BenchLinkSetText(Report& report)
{
    const QString text = LinkHeavyMessage();
    // Guards the figures in the case's name should the constants change.
    Expect(text.size() == kMessageLength && text.count(QStringLiteral("http://")) == kAddresses,
           "the message is not the one described");
    const Sample ours = [&text] {
        return SetInShown<orvane::TextBrowser>(text,
                                               [](orvane::TextBrowser& browser, const QString& message) {
                                                   // The limit comes first and equals the message
                                                   // length, so the text fits exactly and SetInShown
                                                   // can demand all of it. This call is timed along
                                                   // with SetText.
                                                   browser.SetMaxLength(kMessageLength);
                                                   browser.SetText(message);
                                               });
    };
    const Sample qt = [&text] {
        return SetInShown<QTextBrowser>(
            text, [](QTextBrowser& browser, const QString& message) { browser.setPlainText(message); });
    };
    report.AddTime(QStringLiteral("SetText 35000 chars, 1500 links, shown, vs setPlainText"),
                   SampleAlternately(kRuns, ours, qt), kBar);
}

}  // namespace bench
