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

using namespace orvane;

namespace {

using Pieces = QList<QPair<QString, bool>>;

// Reaches the URL split, which the editors built on the browser reuse.
class SplittingBrowser : public TextBrowser {
public:
    using TextBrowser::GetSplitTextLinkList;
};

constexpr QPoint kWindowPos(100, 100);
constexpr QPoint kOutsideWindows(10, 10);
constexpr QRect kBrowserRect(20, 20, 200, 100);
constexpr QPoint kElsewhere(300, 200);
constexpr int kDefaultLimit = 20000;

// Lines 19.3 pixels high give a document height with a fraction.
void SetFractionalLineHeight(QTextDocument* document)
{
    QTextBlockFormat format;
    format.setLineHeight(19.3, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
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
    void heightFollowsTheDocument();
    void fixedLineHeight();
    void overlayBarScrollsTheText();
    void themedFontAndLineHeight();

private:
    void Click(const QPoint& window_local);

    QScopedPointer<QWidget> window_;
    QPointer<TextBrowser> browser_;
};

void TextBrowsersTest::init()
{
    // Each window is entered afresh: the cursor starts outside it.
    QCursor::setPos(kOutsideWindows);
    window_.reset(new QWidget);
    window_->setGeometry(QRect(kWindowPos, QSize(400, 300)));
    browser_ = new TextBrowser(window_.data());
    browser_->setGeometry(kBrowserRect);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
}

void TextBrowsersTest::cleanup()
{
    window_.reset();
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeNormal);
}

void TextBrowsersTest::Click(const QPoint& window_local)
{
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
    QTest::newRow("typed at the start of a full text")
        << kDefaultLimit << full << "XYZ" << QString("XYZ" + full.left(kDefaultLimit - 3));
    QTest::newRow("pasted far past the limit")
        << kDefaultLimit << lines << QString() << lines.left(kDefaultLimit);
    QTest::newRow("block separators count") << 3 << "ab\ncd" << QString() << "ab\n";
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
    QCOMPARE(browser_->toPlainText().size(), 50);
    browser_->append(QStringLiteral("d"));
    QCOMPARE(browser_->toPlainText(), QString(10, QLatin1Char('c')));
}

void TextBrowsersTest::emptyStateFollowsTheText()
{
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
    Click(kBrowserRect.center() + QPoint(5, 0));
    QCOMPARE(focus_in.count(), 1);
    QCOMPARE(focus_out.count(), 0);

    QTextCursor cursor = browser_->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    browser_->setTextCursor(cursor);

    Click(kElsewhere);
    QCOMPARE(browser_->property("uFocus").toString(), QStringLiteral("false"));
    QCOMPARE(focus_out.count(), 1);
    QCOMPARE(browser_->textCursor().position(), 0);
    QVERIFY(!browser_->textCursor().hasSelection());
    Click(kElsewhere + QPoint(5, 0));
    QCOMPARE(focus_out.count(), 1);
}

void TextBrowsersTest::hiddenBrowserIgnoresPresses()
{
    QSignalSpy focus_in(browser_.data(), &TextBrowser::SignalFocusIn);
    browser_->hide();
    Click(kBrowserRect.center());
    QCOMPARE(focus_in.count(), 0);
    QVERIFY(!browser_->property("uFocus").isValid());
}

void TextBrowsersTest::browserDeletedByItsFocusSignal()
{
    connect(browser_.data(), &TextBrowser::SignalFocusIn, browser_.data(),
            [this] { delete browser_.data(); });
    Click(kBrowserRect.center());
    QVERIFY(!browser_);
    Click(kElsewhere);
}

void TextBrowsersTest::hoverLeftAloneWhileFocused()
{
    QCursor::setPos(window_->mapToGlobal(kBrowserRect.center()));
    QTRY_COMPARE(browser_->property("uHover").toString(), QStringLiteral("true"));
    QCursor::setPos(window_->mapToGlobal(kElsewhere));
    QTRY_COMPARE(browser_->property("uHover").toString(), QStringLiteral("false"));

    // Focused, the browser keeps the hover state it had when the press came.
    Click(kBrowserRect.center());
    QCOMPARE(browser_->property("uFocus").toString(), QStringLiteral("true"));
    QCOMPARE(browser_->property("uHover").toString(), QStringLiteral("true"));
    QCursor::setPos(window_->mapToGlobal(kElsewhere));
    QTRY_VERIFY(!browser_->underMouse());
    QCOMPARE(browser_->property("uHover").toString(), QStringLiteral("true"));
}

void TextBrowsersTest::enabledAndBorderStates_data()
{
    QTest::addColumn<int>("border_style");
    QTest::addColumn<QString>("type");

    QTest::newRow("no border") << 0 << "no_border";
    QTest::newRow("border") << 1 << "has_border";
    QTest::newRow("unknown style") << 2 << "no_border";
}

void TextBrowsersTest::enabledAndBorderStates()
{
    QFETCH(int, border_style);
    QFETCH(QString, type);

    browser_->SetBorderStyle(static_cast<TextBrowser::BorderStyle>(border_style));
    QCOMPARE(browser_->property("uType").toString(), type);

    browser_->setEnabled(false);
    QCOMPARE(browser_->property("uEnabled").toString(), QStringLiteral("false"));
    browser_->setEnabled(true);
    QCOMPARE(browser_->property("uEnabled").toString(), QStringLiteral("true"));
}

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
    QTest::newRow("entities in a url") << "http://a.com/?q=1&amp;r=<i>";
    QTest::newRow("markup in plain text") << "a <b>bold</b> & more";
    QTest::newRow("lines") << "one\ntwo www.f.com/p\nthree";
    QTest::newRow("line break inside an address") << "a www\nf.com b";
    QTest::newRow("tab inside an address") << "a www\tf.com b";
}

void TextBrowsersTest::setTextShowsEveryCharacter()
{
    QFETCH(QString, text);

    browser_->SetText(text);
    QCOMPARE(browser_->toPlainText(), text);
    // Addresses are not links.
    QVERIFY(!browser_->toHtml().contains(QLatin1String("href")));
}

void TextBrowsersTest::heightFollowsTheDocument()
{
    QSignalSpy finished(browser_.data(), &TextBrowser::SignalAdjustHeightFinished);
    browser_->SetAutoAdjustHeight(true);
    browser_->SetAutoAdjustHeight(true);
    browser_->setPlainText(QStringLiteral("one\ntwo\nthree"));
    SetFractionalLineHeight(browser_->document());
    QTRY_VERIFY(finished.count() > 0);
    const qreal height = browser_->document()->size().height();
    QVERIFY(height > int(height));
    QCOMPARE(browser_->height(), int(height));

    auto* themed = new UxTextBrowser(window_.data());
    themed->setFixedWidth(200);
    themed->SetHeightAdaptive(true);
    themed->show();
    themed->setPlainText(QStringLiteral("one\ntwo"));
    SetFractionalLineHeight(themed->document());
    const qreal themed_height = themed->document()->size().height();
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
    for (int i = 0; i < 100; ++i) lines << QString::number(i);
    browser_->setPlainText(lines.join('\n'));
    ScrollBar* bar = browser_->GetVerticalScrollBar();
    QScrollBar* native = browser_->verticalScrollBar();
    QTRY_VERIFY(native->maximum() > 0);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), native->maximum());
    QCOMPARE(bar->geometry(), QRect(kBrowserRect.width() - 10 - 1, 1, 10, kBrowserRect.height() - 2));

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
    QCOMPARE(themed->textCursor().blockFormat().lineHeight(), qreal(manager->GetLineHeight(14, false)));
    QCOMPARE(themed->textCursor().blockFormat().lineHeightType(), int(QTextBlockFormat::MinimumHeight));
    QVERIFY(themed->findChild<UxScrollBar*>());

    manager->SetFontSizeType(StyleManager::FontSizeLargest);
    QCOMPARE(themed->font().pixelSize(), 14);  // not aware yet
    themed->SetFontSizeTypeChangeAware(true);
    QCOMPARE(themed->font().pixelSize(), 17);
    QCOMPARE(themed->textCursor().blockFormat().lineHeight(), qreal(manager->GetLineHeight(17, false)));

    // Later changes arrive queued; the paragraph height is taken at the next update.
    themed->SetIsParagragh(true);
    manager->SetFontSizeType(StyleManager::FontSizeSmall);
    QTRY_COMPARE(themed->font().pixelSize(), 13);
    QCOMPARE(themed->textCursor().blockFormat().lineHeight(), qreal(manager->GetLineHeight(13, true)));

    QFont source;
    source.setPixelSize(20);
    themed->SetFont(source);
    QCOMPARE(themed->font().pixelSize(), 19);
}

QTEST_MAIN(TextBrowsersTest)
#include "tst_text_browsers.moc"
