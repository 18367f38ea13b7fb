/*
 * Exercises a plain and a themed text browser: length limit, focus and hover states, address
 * splitting, sizing to the text, and scrolling. Most tests share a window with one browser, made
 * anew for each run, and send input to the window so that presses outside the browser count too.
 * State is read back through dynamic properties, signals and the document. SetText is held against
 * a slow reference that inserts the same pieces one at a time. Size and hover changes may arrive
 * through the event loop, so many of those checks retry.
 */
#include <orvane/controls/scroll/scroll_bar.h>
#include <orvane/controls/scroll/ux_scroll_bar.h>
#include <orvane/controls/text/text_browser.h>
#include <orvane/controls/text/ux_text_browser.h>
#include <orvane/look/style_manager.h>

#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>
#include <QScopedPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include <limits>

using namespace orvane;

namespace {

using Pieces = QList<QPair<QString, bool>>;

// Reaches the URL split, which the editors built on the browser reuse.
class SplittingBrowser : public TextBrowser {
public:
    using TextBrowser::GetSplitTextLinkList;

    // The text inserted piece by piece, each an edit of its own, then cut once at its end
    // down to `limit` (a pair of surrogates across the limit going whole): slow, but what
    // SetText must give, character and format alike.
    void SetTextPieceByPiece(const QString& text, int limit)
    {
        // Lifts the browser's own limit, so that it cannot cut between two pieces; the one cut is
        // made by hand below.
        SetMaxLength(std::numeric_limits<int>::max());
        clear();
        for (const auto& piece : GetSplitTextLinkList(text)) {
            // Escaping keeps characters such as < and & as text, and pre-wrap keeps the tabs and
            // line breaks an address may hold.
            if (piece.second)
                insertHtml(QStringLiteral("<span style=\"white-space: pre-wrap;\">%1</span>")
                               .arg(piece.first.toHtmlEscaped()));
            else
                insertPlainText(piece.first);
        }
        // The plain text has one character for each block separator, so an index into it is also a
        // cursor position in the document.
        const QString plain = toPlainText();
        int cut = qMax(0, limit);
        // Also keeps plain.at(cut) below inside the string.
        if (cut >= plain.size()) return;
        // For "abcd" and a two-unit emoji with limit 5, units 4 and 5 form a pair, so the cut
        // moves back to 4 and no half character is left.
        if (cut > 0 && plain.at(cut - 1).isHighSurrogate() && plain.at(cut).isLowSurrogate()) --cut;
        QTextCursor cursor(document());
        cursor.setPosition(cut);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
};

// `count` addresses, each in a few words, as a message full of links reads.
QString LinkHeavyText(int count)
{
    QString text;
    for (int i = 0; i < count; ++i) text += QStringLiteral("see http://a%1.bc/p?q=%1 ok\n").arg(i);
    return text;
}

// Whether every block of the document is laid out in one line.
bool NoLineWrapped(const QTextDocument* document)
{
    // A block not yet laid out has no lines and would pass, so ask for the document's size first,
    // which completes the layout.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.layout()->lineCount() > 1) return false;
    return true;
}

// Screen position of the 400 by 300 window. It leaves the point (10, 10) outside, where the cursor
// can rest without hovering over anything.
constexpr QPoint kWindowPos(100, 100);
constexpr QPoint kOutsideWindows(10, 10);
// In window coordinates, covering x 20 to 219 and y 20 to 119. The point (300, 200) is therefore
// in the window but off the browser.
constexpr QRect kBrowserRect(20, 20, 200, 100);
constexpr QPoint kElsewhere(300, 200);
// Tests that depend on this limit pass it to SetMaxLength themselves.
constexpr int kDefaultLimit = 20000;

// Lines 19.3 pixels high give a document height with a fraction.
void SetFractionalLineHeight(QTextDocument* document)
{
    QTextBlockFormat format;
    format.setLineHeight(19.3, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    // Replaces the whole format of every block. Three such lines come to about 57.9 pixels before
    // any margins.
    cursor.setBlockFormat(format);
}

}  // namespace

class TextBrowsersTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void lengthLimitCutsAtTheEnd_data();
    void lengthLimitCutsAtTheEnd();
    void lengthLimitAppliesAtTheNextChange();
    void emptyStateFollowsTheText();
    void pressesMoveTheFocus();
    void hiddenBrowserIgnoresPresses();
    void browserDeletedByItsFocusSignal();
    void hoverLeftAloneWhileFocused();
    void enabledAndBorderStates_data();
    void enabledAndBorderStates();
    void urlSplit_data();
    void urlSplit();
    void urlSplitIsFast();
    void setTextShowsEveryCharacter_data();
    void setTextShowsEveryCharacter();
    void setTextIsOneEdit();
    void setTextMatchesPieceByPiece_data();
    void setTextMatchesPieceByPiece();
    void autoSizeFollowsTheText_data();
    void autoSizeFollowsTheText();
    void themedHeightFollowsTheText();
    void autoSizePinsNoWindowMinimum();
    void heightFollowsTheDocument();
    void fixedLineHeight();
    void overlayBarScrollsTheText();
    void themedFontAndLineHeight();

private:
    void Click(const QPoint& window_local);

    // Owns the browser. The QPointer below it turns null when the browser dies, whether with the
    // window or by a test's own hand.
    QScopedPointer<QWidget> window_;
    QPointer<TextBrowser> browser_;
};

void TextBrowsersTest::init()
{
    // Each window is entered afresh: the cursor starts outside it.
    QCursor::setPos(kOutsideWindows);
    window_.reset(new QWidget);
    window_->setGeometry(QRect(kWindowPos, QSize(400, 300)));
    // Made before the window is shown, so it appears along with it and needs no show() of its own.
    browser_ = new TextBrowser(window_.data());
    browser_->setGeometry(kBrowserRect);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
}

void TextBrowsersTest::cleanup()
{
    window_.reset();
    // The font size setting lives in a shared manager, so a test that changes it would otherwise
    // affect the themed browsers of later tests.
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeNormal);
}

void TextBrowsersTest::Click(const QPoint& window_local)
{
    // The real cursor is moved as well, so that hover agrees with the press. The events go to the
    // native window, and Qt picks the widget under the point, as it does for a user's click.
    QCursor::setPos(window_->mapToGlobal(window_local));
    QTest::mouseMove(window_->windowHandle(), window_local);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, window_local);
}

void TextBrowsersTest::lengthLimitCutsAtTheEnd_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("insertion");  // typed at the start, once the text is there
    QTest::addColumn<QString>("expected");

    const QString full(kDefaultLimit, QLatin1Char('a'));
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // 180000 characters too many.
    const QString lines = QStringLiteral("word\n").repeated(40000);
    // Three characters go in at the front, so the last three of the 20003 are lost and not the new
    // ones.
    QTest::newRow("typed at the start of a full text")
        << kDefaultLimit << full << "XYZ" << QString("XYZ" + full.left(kDefaultLimit - 3));
    QTest::newRow("pasted far past the limit")
        << kDefaultLimit << lines << QString() << lines.left(kDefaultLimit);
    // The line break is the third character, so the result keeps an empty second block.
    QTest::newRow("block separators count") << 3 << "ab\ncd" << QString() << "ab\n";
    // The emoji takes two UTF-16 units, so the text has 6 and the limit of 5 falls between them.
    // In the next row the limit of 6 falls just behind the pair.
    QTest::newRow("pair at the limit goes whole") << 5 << QString("abcd" + smile) << QString() << "abcd";
    QTest::newRow("pair before the limit stays")
        << 6 << QString("abcd" + smile + "e") << QString() << QString("abcd" + smile);
    QTest::newRow("limit 0") << 0 << "abc" << QString() << QString();
    QTest::newRow("negative limit") << -1 << "abc" << QString() << QString();
}

void TextBrowsersTest::lengthLimitCutsAtTheEnd()
{
    QFETCH(int, limit);
    QFETCH(QString, text);
    QFETCH(QString, insertion);
    QFETCH(QString, expected);

    browser_->SetMaxLength(limit);
    QElapsedTimer timer;
    timer.start();
    browser_->setPlainText(text);
    if (!insertion.isEmpty()) {
        // A new cursor on the document stands at position 0, wherever the browser's own cursor is.
        QTextCursor cursor(browser_->document());
        cursor.insertText(insertion);
    }
    // One cut, not a character at a time.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(browser_->toPlainText(), expected);
}

void TextBrowsersTest::lengthLimitAppliesAtTheNextChange()
{
    browser_->setPlainText(QString(50, QLatin1Char('c')));
    browser_->SetMaxLength(10);
    // Setting a limit leaves the present text alone. The append makes 52 characters, separator
    // included, and that change brings the cut to 10.
    QCOMPARE(browser_->toPlainText().size(), 50);
    browser_->append(QStringLiteral("d"));
    QCOMPARE(browser_->toPlainText(), QString(10, QLatin1Char('c')));
}

void TextBrowsersTest::emptyStateFollowsTheText()
{
    // The property does not exist until the text first changes, while IsEmpty() already answers
    // correctly.
    QVERIFY(!browser_->property("uIsEmpty").isValid());
    QVERIFY(browser_->IsEmpty());

    browser_->setPlainText(QStringLiteral("x"));
    QCOMPARE(browser_->property("uIsEmpty").toString(), QStringLiteral("false"));
    QVERIFY(!browser_->IsEmpty());

    browser_->clear();
    QCOMPARE(browser_->property("uIsEmpty").toString(), QStringLiteral("true"));
    QVERIFY(browser_->IsEmpty());
}

void TextBrowsersTest::pressesMoveTheFocus()
{
    browser_->setPlainText(QStringLiteral("some selectable text"));
    QSignalSpy focus_in(browser_.data(), &TextBrowser::SignalFocusIn);
    QSignalSpy focus_out(browser_.data(), &TextBrowser::SignalFocusOut);

    Click(kBrowserRect.center());
    QCOMPARE(browser_->property("uFocus").toString(), QStringLiteral("true"));
    // A second press inside the browser is no new focus, so the signal count stays at 1.
    Click(kBrowserRect.center() + QPoint(5, 0));
    QCOMPARE(focus_in.count(), 1);
    QCOMPARE(focus_out.count(), 0);

    // Selects positions 3 to 9, to show that losing the focus drops the selection and sends the
    // cursor back to the start.
    QTextCursor cursor = browser_->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    browser_->setTextCursor(cursor);

    Click(kElsewhere);
    QCOMPARE(browser_->property("uFocus").toString(), QStringLiteral("false"));
    QCOMPARE(focus_out.count(), 1);
    QCOMPARE(browser_->textCursor().position(), 0);
    QVERIFY(!browser_->textCursor().hasSelection());
    // Nor does a second press outside report the focus as lost again.
    Click(kElsewhere + QPoint(5, 0));
    QCOMPARE(focus_out.count(), 1);
}

void TextBrowsersTest::hiddenBrowserIgnoresPresses()
{
    QSignalSpy focus_in(browser_.data(), &TextBrowser::SignalFocusIn);
    browser_->hide();
    // Lands where the browser was before it was hidden.
    Click(kBrowserRect.center());
    QCOMPARE(focus_in.count(), 0);
    QVERIFY(!browser_->property("uFocus").isValid());
}

void TextBrowsersTest::browserDeletedByItsFocusSignal()
{
    // The browser is deleted while it is still handling the press. The later click elsewhere shows
    // that nothing left behind still reacts for it.
    connect(browser_.data(), &TextBrowser::SignalFocusIn, browser_.data(),
            [this] { delete browser_.data(); });
    Click(kBrowserRect.center());
    QVERIFY(!browser_);
    Click(kElsewhere);
}

void TextBrowsersTest::hoverLeftAloneWhileFocused()
{
    // Moves just the cursor. The enter and leave events come from the platform some time later,
    // hence the retries.
    QCursor::setPos(window_->mapToGlobal(kBrowserRect.center()));
    QTRY_COMPARE(browser_->property("uHover").toString(), QStringLiteral("true"));
    QCursor::setPos(window_->mapToGlobal(kElsewhere));
    QTRY_COMPARE(browser_->property("uHover").toString(), QStringLiteral("false"));

    // Focused, the browser keeps the hover state it had when the press came.
    Click(kBrowserRect.center());
    QCOMPARE(browser_->property("uFocus").toString(), QStringLiteral("true"));
    QCOMPARE(browser_->property("uHover").toString(), QStringLiteral("true"));
    QCursor::setPos(window_->mapToGlobal(kElsewhere));
    // Waits until Qt has seen the cursor leave. Without this, the unchanged hover state could
    // simply mean that the event was still to come.
    QTRY_VERIFY(!browser_->underMouse());
    QCOMPARE(browser_->property("uHover").toString(), QStringLiteral("true"));
}

void TextBrowsersTest::enabledAndBorderStates_data()
{
    QTest::addColumn<int>("border_style");
    QTest::addColumn<QString>("type");

    QTest::newRow("no border") << 0 << "no_border";
    QTest::newRow("border") << 1 << "has_border";
    // The value 2 is neither of the styles in the rows above and falls back to no border.
    QTest::newRow("unknown style") << 2 << "no_border";
}

void TextBrowsersTest::enabledAndBorderStates()
{
    QFETCH(int, border_style);
    QFETCH(QString, type);

    browser_->SetBorderStyle(static_cast<TextBrowser::BorderStyle>(border_style));
    QCOMPARE(browser_->property("uType").toString(), type);

    // Switched off first, because enabling a browser that is already enabled changes nothing and
    // would set no property.
    browser_->setEnabled(false);
    QCOMPARE(browser_->property("uEnabled").toString(), QStringLiteral("false"));
    browser_->setEnabled(true);
    QCOMPARE(browser_->property("uEnabled").toString(), QStringLiteral("true"));
}

// The flag marks an address. Joined together, the pieces give the text back. Text after the last
// address gets a piece even when it is empty, whereas nothing is put before an address that opens
// the text.
void TextBrowsersTest::urlSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Pieces>("pieces");

    QTest::newRow("word, url, word, url") << "see http://a.com/x?y=1 and www.b.org:8080/p"
                                          << Pieces{{"see ", false},
                                                    {"http://a.com/x?y=1", true},
                                                    {" and ", false},
                                                    {"www.b.org:8080/p", true},
                                                    {"", false}};
    QTest::newRow("no url") << "just words" << Pieces{{"just words", false}};
    QTest::newRow("one url") << "https://c.cn" << Pieces{{"https://c.cn", true}, {"", false}};
    QTest::newRow("empty") << "" << Pieces{{"", false}};
    QTest::newRow("two urls side by side")
        << "ftp://d.net www.e.io!"
        << Pieces{{"ftp://d.net", true}, {" ", false}, {"www.e.io", true}, {"!", false}};
    // The one-letter "c" is too short to end a host, so the host stops at "bb" and the rest, path
    // included, is plain text.
    QTest::newRow("host ends in the last 2 to 4 letters")
        << "http://a.bb.c/x" << Pieces{{"http://a.bb", true}, {".c/x", false}};
    QTest::newRow("any character after www") << "wwwXf.com" << Pieces{{"wwwXf.com", true}, {"", false}};
    QTest::newRow("markup characters in the path")
        << "http://a.com/x<b>y&z" << Pieces{{"http://a.com/x<b>y&z", true}, {"", false}};
}

void TextBrowsersTest::urlSplit()
{
    QFETCH(QString, text);
    QFETCH(Pieces, pieces);

    SplittingBrowser browser;
    QCOMPARE(browser.GetSplitTextLinkList(text), pieces);
}

void TextBrowsersTest::urlSplitIsFast()
{
    SplittingBrowser browser;
    // Each letter looks like the start of "www" and no address follows. Reading on to the end from
    // every one of them would take about 200 million steps.
    const QString text(20000, QLatin1Char('w'));
    QElapsedTimer timer;
    timer.start();
    const Pieces pieces = browser.GetSplitTextLinkList(text);
    QVERIFY2(timer.elapsed() < 100, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(pieces, (Pieces{{text, false}}));
}

void TextBrowsersTest::setTextShowsEveryCharacter_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("markup in a url") << "look: http://a.com/x<b>y end";
    // The entity has to appear as the five characters typed, not as a single &.
    QTest::newRow("entities in a url") << "http://a.com/?q=1&amp;r=<i>";
    QTest::newRow("markup in plain text") << "a <b>bold</b> & more";
    QTest::newRow("lines") << "one\ntwo www.f.com/p\nthree";
    // The character after "www" may be anything, even a line break or a tab, so these have to
    // survive inside an address piece.
    QTest::newRow("line break inside an address") << "a www\nf.com b";
    QTest::newRow("tab inside an address") << "a www\tf.com b";
}

void TextBrowsersTest::setTextShowsEveryCharacter()
{
    QFETCH(QString, text);

    browser_->SetText(text);
    // Compares the whole text, so a lost space, a swallowed tag or a decoded entity shows up.
    QCOMPARE(browser_->toPlainText(), text);
    // Addresses are not links.
    QVERIFY(!browser_->toHtml().contains(QLatin1String("href")));
}

void TextBrowsersTest::setTextIsOneEdit()
{
    // 35,000 characters with 1,500 addresses, in the shown browser.
    const QString text = LinkHeavyText(1500);
    QVERIFY(text.size() > 35000);
    // Just large enough that nothing of this text is cut.
    browser_->SetMaxLength(text.size());
    // undo() below has no effect unless the document keeps a history.
    browser_->setUndoRedoEnabled(true);
    QSignalSpy changes(browser_.data(), &QTextEdit::textChanged);
    QElapsedTimer timer;
    timer.start();
    browser_->SetText(text);
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(browser_->toPlainText(), text);
    // Clearing, then the whole text, which one undo step takes back.
    QCOMPARE(changes.count(), 2);
    browser_->undo();
    QCOMPARE(browser_->toPlainText(), QString());
    // Clearing the old text leaves no step of its own to undo.
    QVERIFY(!browser_->document()->isUndoAvailable());

    // Cut to the limit inside the same edit.
    changes.clear();
    browser_->SetMaxLength(kDefaultLimit);
    browser_->SetText(text);
    QCOMPARE(browser_->toPlainText(), text.left(kDefaultLimit));
    // Still two changes, so the cut does not announce itself as a third.
    QCOMPARE(changes.count(), 2);
    browser_->undo();
    QCOMPARE(browser_->toPlainText(), QString());

    // Only what fits goes in: a megabyte of addresses costs no more than the limit.
    const QString megabyte = QStringLiteral("http://a.bc ").repeated(1024 * 1024 / 12);
    timer.restart();
    browser_->SetText(megabyte);
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(browser_->toPlainText(), megabyte.left(kDefaultLimit));
}

void TextBrowsersTest::setTextMatchesPieceByPiece_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");

    const QString smile = QString::fromUcs4(U"\U0001F600");
    const QString links = LinkHeavyText(40);
    QTest::newRow("links and markup") << kDefaultLimit << "a <b> http://a.com/x<b>y &amp; www\nf.com\tend";
    QTest::newRow("line ends") << kDefaultLimit << "one\r\ntwo\rthree\n\nwww.f.com\r\n";
    QTest::newRow("empty") << kDefaultLimit << "";
    QTest::newRow("limit in plain text") << 200 << links;
    QTest::newRow("limit in an address") << 30 << "see http://a.bc/long/path/here and more";
    QTest::newRow("limit at an address") << 4 << "see http://a.bc/p tail";
    // CR LF becomes one separator in the document, so a limit of 4 keeps "abc" and its line end.
    // Counting in the raw text would split the pair.
    QTest::newRow("limit between CR and LF") << 4 << "abc\r\nde\r\nfg";
    // Six document characters are three letters with their line ends, which take 9 characters of
    // the raw text.
    QTest::newRow("limit after CR LF pairs") << 6 << "a\r\nb\r\nc\r\nd\r\ne";
    QTest::newRow("pair at the limit goes whole") << 5 << QString("abcd" + smile + "http://a.bc");
    QTest::newRow("pair before the limit stays") << 6 << QString("abcd" + smile + "ef");
    QTest::newRow("limit 0") << 0 << "http://a.bc x";
    QTest::newRow("negative limit") << -1 << "x http://a.bc";
    // Adding even 1 to this limit would overflow an int.
    QTest::newRow("largest limit") << std::numeric_limits<int>::max() << "x http://a.bc\r\ny";
    QTest::newRow("addresses past the limit")
        << kDefaultLimit << QStringLiteral("http://a.bc ").repeated(2000);
}

void TextBrowsersTest::setTextMatchesPieceByPiece()
{
    QFETCH(int, limit);
    QFETCH(QString, text);

    SplittingBrowser expected;
    expected.SetTextPieceByPiece(text, limit);
    browser_->SetMaxLength(limit);
    browser_->SetText(text);
    QCOMPARE(browser_->toPlainText(), expected.toPlainText());
    // The HTML covers formats as well as characters. The cursor's position and format matter too,
    // since they decide where and how text inserted next appears.
    QCOMPARE(browser_->toHtml(), expected.toHtml());
    QCOMPARE(browser_->textCursor().position(), expected.textCursor().position());
    QCOMPARE(browser_->textCursor().charFormat(), expected.textCursor().charFormat());
}

void TextBrowsersTest::autoSizeFollowsTheText_data()
{
    QTest::addColumn<bool>("width_too");
    QTest::addColumn<bool>("text_first");  // text given before switching on
    QTest::addColumn<QString>("text");

    // 24 words in 118 characters, meant to be wider than the 300 pixels the browser starts with.
    const QString sentence = QStringLiteral("word ").repeated(23) + QStringLiteral("end");
    QTest::newRow("height, one line") << false << false << "one line";
    QTest::newRow("height, switched on after the text") << false << true << "one line";
    QTest::newRow("width, one line") << true << false << "one line";
    QTest::newRow("width, switched on after the text") << true << true << "one line";
    QTest::newRow("width, 24 words") << true << false << sentence;
    QTest::newRow("width, two lines") << true << false << QString("short\n" + sentence);
}

void TextBrowsersTest::autoSizeFollowsTheText()
{
    QFETCH(bool, width_too);
    QFETCH(bool, text_first);
    QFETCH(QString, text);

    // A known width to start from: adapting just the height must leave it at 300.
    browser_->resize(300, 100);
    QCoreApplication::processEvents();
    if (text_first) browser_->SetText(text);
    browser_->SetAutoAdjustHeight(true);
    if (width_too) browser_->SetAutoAdjustWidth(true);
    if (!text_first) browser_->SetText(text);
    QCoreApplication::processEvents();

    QTextDocument* document = browser_->document();
    // The cast drops any fraction of a pixel.
    QCOMPARE(browser_->height(), int(document->size().height()));
    if (!width_too) {
        QCOMPARE(browser_->width(), 300);
        return;
    }
    // As wide as the longest line of the text, which wraps nowhere.
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, browser_->fontMetrics().horizontalAdvance(line));
    const int margins = int(2 * document->documentMargin());
    // One pixel of slack, as text widths may be fractional while the widget's width is whole.
    QVERIFY2(qAbs(browser_->width() - (widest + margins)) <= 1,
             qPrintable(QStringLiteral("%1 for %2").arg(browser_->width()).arg(widest + margins)));
    QVERIFY(NoLineWrapped(document));
    QCOMPARE(browser_->height(), int(document->size().height()));
}

void TextBrowsersTest::themedHeightFollowsTheText()
{
    auto* themed = new UxTextBrowser(window_.data());
    themed->setGeometry(QRect(kBrowserRect.topLeft(), QSize(300, 100)));
    themed->show();
    QCoreApplication::processEvents();
    themed->SetHeightAdaptive(true);
    themed->setPlainText(QStringLiteral("one line"));
    // The themed browser adds 2 pixels to the document's height before the fraction is dropped.
    QCOMPARE(themed->height(), int(themed->document()->size().height() + 2));
    // It started at 100, so this shows that it really shrank.
    QVERIFY(themed->height() < 100);

    // A fixed height set in between goes at the next text.
    themed->setFixedHeight(100);
    themed->setPlainText(QStringLiteral("another line"));
    QCOMPARE(themed->height(), int(themed->document()->size().height() + 2));
}

void TextBrowsersTest::autoSizePinsNoWindowMinimum()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* wide = new TextBrowser;
    auto* tall = new TextBrowser;
    // The layout hands both browsers to the window, which deletes them when the test ends.
    layout->addWidget(wide);
    layout->addWidget(tall);
    wide->SetAutoAdjustWidth(true);
    wide->SetAutoAdjustHeight(true);
    tall->SetAutoAdjustHeight(true);
    const QString sentence = QStringLiteral("word ").repeated(40);
    wide->SetText(QStringLiteral("short"));
    tall->SetText(sentence);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Widened, then shrunk as far as it goes: the wrapping browser follows each width.
    window.resize(2000, window.height());
    QTRY_COMPARE(tall->height(), int(tall->document()->size().height()));
    const int wide_height = tall->height();
    // Asks for less than the layout allows, so the window stops at its minimum.
    window.resize(1, 1);
    QTRY_COMPARE(tall->height(), int(tall->document()->size().height()));
    // Narrower lines wrap more often, so the same text needs more height.
    QVERIFY(tall->height() > wide_height);
    window.resize(2000, window.height());
    QTRY_COMPARE(tall->height(), wide_height);
    window.resize(1, 1);
    QTRY_COMPARE(window.size(), window.minimumSizeHint());
    // Taken while the short text is in place; after the long text has come and gone, both values
    // must return.
    const QSize smallest = window.size();
    const QSize least = window.minimumSize();

    // A long text widens the window; a short one again lets it shrink as before.
    wide->SetText(sentence);
    // The window is not resized here: it has to grow by itself to fit the unwrapped sentence.
    QTRY_VERIFY(window.width() > wide->fontMetrics().horizontalAdvance(sentence));
    wide->SetText(QStringLiteral("short"));
    QTRY_COMPARE(window.minimumSize(), least);
    window.resize(1, 1);
    QTRY_COMPARE(window.size(), smallest);
}

void TextBrowsersTest::heightFollowsTheDocument()
{
    QSignalSpy finished(browser_.data(), &TextBrowser::SignalAdjustHeightFinished);
    browser_->SetAutoAdjustHeight(true);
    // Switched on twice; the height must come out as if it had been done once.
    browser_->SetAutoAdjustHeight(true);
    browser_->setPlainText(QStringLiteral("one\ntwo\nthree"));
    SetFractionalLineHeight(browser_->document());
    QTRY_VERIFY(finished.count() > 0);
    const qreal height = browser_->document()->size().height();
    // Makes sure there is a fraction to drop, without which the next check would not tell rounding
    // down from rounding up.
    QVERIFY(height > int(height));
    QCOMPARE(browser_->height(), int(height));

    auto* themed = new UxTextBrowser(window_.data());
    themed->setFixedWidth(200);
    themed->SetHeightAdaptive(true);
    themed->show();
    themed->setPlainText(QStringLiteral("one\ntwo"));
    SetFractionalLineHeight(themed->document());
    const qreal themed_height = themed->document()->size().height();
    // Two lines of 19.3 and no margin make about 38.6, and with the 2 added the height is 40.
    QTRY_COMPARE(themed->height(), int(themed_height + 2));

    // Off: the height stays.
    browser_->SetAutoAdjustHeight(false);
    const int before = browser_->height();
    browser_->append(QStringLiteral("four"));
    QCOMPARE(browser_->height(), before);
}

void TextBrowsersTest::fixedLineHeight()
{
    browser_->setPlainText(QStringLiteral("line"));
    QTextBlockFormat indented;
    // Gives the block something to lose: setting a fixed line height replaces the whole block
    // format, so the indent falls back to 0.
    indented.setIndent(2);
    browser_->textCursor().setBlockFormat(indented);
    browser_->SetFixedLineHeight(30);
    const QTextBlockFormat format = browser_->document()->firstBlock().blockFormat();
    QCOMPARE(format.lineHeight(), 30.0);
    QCOMPARE(format.lineHeightType(), int(QTextBlockFormat::FixedHeight));
    QCOMPARE(format.indent(), 0);
}

void TextBrowsersTest::overlayBarScrollsTheText()
{
    QStringList lines;
    // A hundred lines cannot fit in a browser 100 pixels high, so there is something to scroll.
    for (int i = 0; i < 100; ++i) lines << QString::number(i);
    browser_->setPlainText(lines.join('\n'));
    ScrollBar* bar = browser_->GetVerticalScrollBar();
    QScrollBar* native = browser_->verticalScrollBar();
    QTRY_VERIFY(native->maximum() > 0);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), native->maximum());
    // A 10 pixel strip with 1 pixel free at the right, top and bottom: x is 200 - 10 - 1 = 189 and
    // the height is 98.
    QCOMPARE(bar->geometry(), QRect(kBrowserRect.width() - 10 - 1, 1, 10, kBrowserRect.height() - 2));

    // The two bars mirror each other: here the overlay moves the native one, and the End key below
    // moves them the other way round.
    bar->setValue(bar->maximum() / 2);
    QCOMPARE(native->value(), bar->maximum() / 2);

    browser_->setFocus();
    QTest::keyClick(browser_.data(), Qt::Key_End);
    QTRY_COMPARE(native->value(), native->maximum());
    QCOMPARE(bar->value(), native->maximum());
}

void TextBrowsersTest::themedFontAndLineHeight()
{
    StyleManager* manager = StyleManager::GetInstance();
    auto* themed = new UxTextBrowser(window_.data());
    QCOMPARE(themed->font().pixelSize(), 14);
    QCOMPARE(themed->document()->documentMargin(), 0.0);
    // Expected line heights come from the manager, so the test follows its table and fixes just
    // the font sizes.
    QCOMPARE(themed->textCursor().blockFormat().lineHeight(), qreal(manager->GetLineHeight(14, false)));
    QCOMPARE(themed->textCursor().blockFormat().lineHeightType(), int(QTextBlockFormat::MinimumHeight));
    QVERIFY(themed->findChild<UxScrollBar*>());

    manager->SetFontSizeType(StyleManager::FontSizeLargest);
    QCOMPARE(themed->font().pixelSize(), 14);  // not aware yet
    // Becoming aware takes over the current setting at once, from 14 to 17 pixels, without waiting
    // for another change.
    themed->SetFontSizeTypeChangeAware(true);
    QCOMPARE(themed->font().pixelSize(), 17);
    QCOMPARE(themed->textCursor().blockFormat().lineHeight(), qreal(manager->GetLineHeight(17, false)));

    // Later changes arrive queued; the paragraph height is taken at the next update.
    themed->SetIsParagragh(true);
    manager->SetFontSizeType(StyleManager::FontSizeSmall);
    // 14 pixels become 13 at the small setting. The retry lets the queued change arrive, and the
    // line height read next is the paragraph one.
    QTRY_COMPARE(themed->font().pixelSize(), 13);
    QCOMPARE(themed->textCursor().blockFormat().lineHeight(), qreal(manager->GetLineHeight(13, true)));

    QFont source;
    source.setPixelSize(20);
    // A font given from outside is adjusted as well: at the small setting 20 pixels become 19, one
    // less, just as 14 became 13.
    themed->SetFont(source);
    QCOMPARE(themed->font().pixelSize(), 19);
}

QTEST_MAIN(TextBrowsersTest)
#include "tst_text_browsers.moc"
