// Pasting link-heavy text into the chat editor against QTextEdit: a long log with one web
// address a line, and a paragraph of nothing but addresses. QTextEdit keeps every
// character; RichEdit keeps what fits under its length limit, with the addresses as links.
#include "cases.h"
#include "harness.h"

#include <orvane/input/chat/rich_edit.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace bench {
namespace {

constexpr int kRuns = 5;
constexpr int kLogBytes = 1024 * 1024;
constexpr int kAddressBytes = 64 * 1024;
constexpr double kBar = 1.5;

constexpr int kEditorWidth = 600;
constexpr int kEditorHeight = 400;

using MakeEditor = std::function<std::unique_ptr<QTextEdit>()>;

// Log lines of at least `size` characters in all, each with one web address.
QString LogLines(int size)
{
    QString text;
    text.reserve(size + 80);
    for (int line = 0; text.size() < size; ++line)
        text += QStringLiteral("12:00:%1 GET http://example.com/api/items?id=%1 took 3 ms\n").arg(line);
    return text;
}

// One paragraph of at least `size` characters, all short web addresses.
QString Addresses(int size)
{
    const QString address = QStringLiteral("http://a.bc ");
    QString text;
    text.reserve(size + address.size());
    while (text.size() < size) text += address;
    return text;
}

// Nanoseconds of a paste into a shown editor, the layout and repaint included.
Sample PasteInto(const MakeEditor& make, const QString& start)
{
    return [make, start] {
        const std::unique_ptr<QTextEdit> editor = make();
        editor->resize(kEditorWidth, kEditorHeight);
        editor->show();
        QCoreApplication::processEvents();
        const double elapsed = Elapsed([&] {
            editor->paste();
            QCoreApplication::processEvents();
        });
        Expect(editor->toPlainText().startsWith(start), "nothing was pasted");
        return elapsed;
    };
}

void AddPaste(Report& report, const QString& name, const QString& text)
{
    QApplication::clipboard()->setText(text);
    const QString start = text.left(text.indexOf(QLatin1Char(' '), text.indexOf(QLatin1String("http"))));
    const MakeEditor plain = [] { return std::make_unique<QTextEdit>(); };
    const MakeEditor rich_edit = [] { return std::unique_ptr<QTextEdit>(new orvane::RichEdit); };
    report.AddTime(name, SampleAlternately(kRuns, PasteInto(rich_edit, start), PasteInto(plain, start)),
                   kBar);
    QApplication::clipboard()->clear();
}

}  // namespace

void BenchChatPaste(Report& report)
{
    AddPaste(report, QStringLiteral("paste 1 MB of log lines with addresses, RichEdit vs QTextEdit"),
             LogLines(kLogBytes));
    AddPaste(report, QStringLiteral("paste 64 KB of addresses in a paragraph, RichEdit vs QTextEdit"),
             Addresses(kAddressBytes));
}

}  // namespace bench
