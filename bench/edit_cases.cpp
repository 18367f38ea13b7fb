// Typing, pasting and setting text in the library's editors against QTextEdit and
// QTextBrowser.
#include "cases.h"
#include "harness.h"

#include <orvane/controls/text/text_browser.h>
#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/text_edits/text_edit.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace bench {
namespace {

constexpr int kKeystrokeRuns = 9;
constexpr int kKeystrokesPerRun = 10;
constexpr int kTypedCharacters = 19000;
// With its break a line takes 80 characters, so 19,000 characters are 237 full lines and 40
// characters of another.
constexpr int kLineLength = 79;  // and a line break
constexpr double kKeystrokeBar = 3;

constexpr int kPasteRuns = 5;
constexpr int kPastedBytes = 1024 * 1024;
constexpr int kAddressBytes = 64 * 1024;
constexpr double kPasteBar = 1.5;

constexpr int kSetTextRuns = 9;
// One unbroken word: without spaces the text offers no ordinary place to wrap a line.
constexpr int kSetTextLetters = 20000;
constexpr double kSetTextBar = 2;

constexpr int kEditorWidth = 600;
constexpr int kEditorHeight = 400;

using MakeEditor = std::function<std::unique_ptr<QTextEdit>()>;

// Prose of `length` characters (at least), in lines of kLineLength.
QString Prose(int length)
{
    // The phrase has 57 characters, so two copies (114) are cut to 79. Every line is therefore the
    // same, and a shorter Prose is always the beginning of a longer one; BenchPaste relies on
    // that.
    const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog, then rests. ");
    QString text;
    // The loop adds 80 characters while the text is at most length - 1, so it can reach length +
    // 79 before the cut, just what is reserved.
    text.reserve(length + kLineLength);
    while (text.size() < length) {
        QString line;
        while (line.size() < kLineLength) line += words;
        line.truncate(kLineLength);
        text += line + QLatin1Char('\n');
    }
    // Cuts the last line where needed, so the result has exactly `length` characters.
    text.truncate(length);
    return text;
}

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
    // Twelve characters with the space, so 64 KB takes 5,462 addresses and ends at 65,544
    // characters. No line break is added, which keeps it one paragraph.
    const QString address = QStringLiteral("http://a.bc ");
    QString text;
    text.reserve(size + address.size());
    while (text.size() < size) text += address;
    return text;
}

// Takes the editor over and hands it back on screen, with its first layout and paint already done,
// so that these do not enter the caller's timing.
std::unique_ptr<QTextEdit> Shown(std::unique_ptr<QTextEdit> editor)
{
    editor->resize(kEditorWidth, kEditorHeight);
    editor->show();
    QCoreApplication::processEvents();
    return editor;
}

void SendKey(QWidget* receiver, QEvent::Type type, Qt::Key key, const QString& text)
{
    // sendEvent() delivers before it returns, so the event can live on the stack.
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(receiver, &event);
}

// Nanoseconds per keystroke at the end of kTypedCharacters, including the repaint.
Sample KeystrokeIn(const MakeEditor& make)
{
    return [make] {
        const std::unique_ptr<QTextEdit> editor = Shown(make());
        editor->setPlainText(Prose(kTypedCharacters));
        editor->setFocus();
        // setPlainText() leaves the cursor at the start; without this move the letters would go in
        // before the prose and the check below would fail.
        editor->moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
        const double total = Elapsed([&] {
            for (int typed = 0; typed < kKeystrokesPerRun; ++typed) {
                SendKey(editor.get(), QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"));
                SendKey(editor.get(), QEvent::KeyRelease, Qt::Key_A, QStringLiteral("a"));
                // Events are handled after each key, so every letter pays for its own layout and
                // repaint instead of sharing one with the other nine.
                QCoreApplication::processEvents();
            }
        });
        // The prose ends in "lazy ", so ten letters at the end can only come from the keys sent.
        Expect(editor->toPlainText().endsWith(QString(kKeystrokesPerRun, QLatin1Char('a'))),
               "a keystroke was not typed");
        return total / kKeystrokesPerRun;
    };
}

// Nanoseconds of a paste into a shown editor, the layout and repaint included; what the
// editor then holds must begin with `start`.
Sample PasteInto(const MakeEditor& make, const QString& start)
{
    // The clipboard is read when the sample runs, not when it is made, so the caller must fill it
    // first and leave it alone until all samples are done.
    return [make, start] {
        const std::unique_ptr<QTextEdit> editor = Shown(make());
        const double elapsed = Elapsed([&] {
            editor->paste();
            QCoreApplication::processEvents();
        });
        // Only the beginning is compared, because an editor with a length limit need not keep the
        // whole text.
        Expect(editor->toPlainText().startsWith(start), "nothing was pasted");
        return elapsed;
    };
}

// `text` pasted into RichEdit against QTextEdit.
void AddRichEditPaste(Report& report, const QString& name, const QString& text)
{
    QApplication::clipboard()->setText(text);
    const QString start = text.left(text.indexOf(QLatin1Char(' '), text.indexOf(QLatin1String("http"))));
    const MakeEditor plain = [] { return std::make_unique<QTextEdit>(); };
    const MakeEditor rich_edit = [] { return std::unique_ptr<QTextEdit>(new orvane::RichEdit); };
    report.AddTime(name, SampleAlternately(kPasteRuns, PasteInto(rich_edit, start), PasteInto(plain, start)),
                   kPasteBar);
    // Only now have all the samples run; clearing earlier would leave the later ones nothing to
    // paste.
    QApplication::clipboard()->clear();
}

}  // namespace

void BenchKeystroke(Report& report)
{
    const MakeEditor rich_edit = [] { return std::unique_ptr<QTextEdit>(new orvane::RichEdit); };
    const MakeEditor text_edit = [] { return std::make_unique<QTextEdit>(); };
    report.AddTime(QStringLiteral("a keystroke after 19000 characters, RichEdit vs QTextEdit"),
                   SampleAlternately(kKeystrokeRuns, KeystrokeIn(rich_edit), KeystrokeIn(text_edit)),
                   kKeystrokeBar);
}

void BenchPaste(Report& report)
{
    QApplication::clipboard()->setText(Prose(kPastedBytes));
    const MakeEditor plain = [] { return std::make_unique<QTextEdit>(); };
    const MakeEditor text_edit = [] { return std::unique_ptr<QTextEdit>(new orvane::TextEdit); };
    const MakeEditor rich_edit = [] { return std::unique_ptr<QTextEdit>(new orvane::RichEdit); };
    // The first line without its break, which is also how the pasted megabyte begins.
    const QString start = Prose(kLineLength);
    report.AddTime(QStringLiteral("paste 1 MB, TextEdit vs QTextEdit"),
                   SampleAlternately(kPasteRuns, PasteInto(text_edit, start), PasteInto(plain, start)),
                   kPasteBar);
    report.AddTime(QStringLiteral("paste 1 MB, RichEdit vs QTextEdit"),
                   SampleAlternately(kPasteRuns, PasteInto(rich_edit, start), PasteInto(plain, start)),
                   kPasteBar);
    QApplication::clipboard()->clear();
}

// Link-heavy text: QTextEdit keeps every character; RichEdit keeps what fits under its
// length limit, with the addresses as links.
void BenchChatPaste(Report& report)
{
    AddRichEditPaste(report, QStringLiteral("paste 1 MB of log lines with addresses, RichEdit vs QTextEdit"),
                     LogLines(kPastedBytes));
    AddRichEditPaste(report, QStringLiteral("paste 64 KB of addresses in a paragraph, RichEdit vs QTextEdit"),
                     Addresses(kAddressBytes));
}

// Measures the call alone: the browsers are never shown and no events are handled inside the
// clock, unlike in BenchLinkSetText.
void BenchSetText(Report& report)
{
    const QString letters(kSetTextLetters, QLatin1Char('w'));
    // Each sample makes a new browser outside the timed block. Capturing by reference is enough,
    // as the samples run before this function returns.
    const Sample ours = [&letters] {
        orvane::TextBrowser browser;
        const double elapsed = Elapsed([&] { browser.SetText(letters); });
        Expect(browser.toPlainText() == letters, "SetText lost letters");
        return elapsed;
    };
    const Sample qt = [&letters] {
        QTextBrowser browser;
        const double elapsed = Elapsed([&] { browser.setPlainText(letters); });
        Expect(browser.toPlainText() == letters, "setPlainText lost letters");
        return elapsed;
    };
    report.AddTime(QStringLiteral("SetText of 20000 \"w\" vs QTextBrowser::setPlainText"),
                   SampleAlternately(kSetTextRuns, ours, qt), kSetTextBar);
}

}  // namespace bench
