// The chat editor as a user types in it: the mention signals, the caret rules and the
// keys.
#include "rich_edit_fixtures.h"

#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

using namespace orvane;

namespace {

// QTextDocument stores the end of a paragraph as U+2029, while toPlainText() returns it as '\n',
// so the expected texts below use one or the other depending on where the value comes from.
const QChar kParagraph = QChar::ParagraphSeparator;
// Steps of a test that are not typed text.
const QString kBreak = QStringLiteral("<break>");
const QString kMention = QStringLiteral("<mention>");
const QString kPicture = QStringLiteral("<picture>");

// How a test acts on the editor.
enum class Input { Keys, InputMethod };

// textCursor() hands out a copy, so the move takes effect when setTextCursor() gives it back.
// Moving without KeepAnchor takes the anchor along and so drops a selection.
void SetCaret(RichEdit* editor, int position)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
}

// Sends committed text straight to the editor as an input method does, with no key event, so
// handling that hangs on key presses alone would miss it.
void Commit(RichEdit* editor, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(editor, &event);
}

// With Input::InputMethod the text goes in as one commit per character, "ab" as "a" and then "b".
// That keeps the number of changes, and so the expected signal counts, equal to those of typed
// keys.
void Enter(RichEdit* editor, const QString& text, Input input)
{
    if (input == Input::Keys)
        QTest::keyClicks(editor, text);
    else
        for (const QChar c : text) Commit(editor, QString(c));
}

}  // namespace

// Qt Test runs init() and cleanup() around every data row, so the rows do not share an editor's
// content. A slot named X_data() fills the table that X() reads through QFETCH; the column names
// are matched at run time, and the types must agree. QObject stands first among the bases because
// moc requires it.
class RichEditTypingTest : public QObject, private RichEditFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void atSignals_data();
    void atSignals();
    void atSearchCrossesParagraphs_data();
    void atSearchCrossesParagraphs();
    void textTypedNextToAMentionIsPlain_data();
    void textTypedNextToAMentionIsPlain();
    void clickIntoAMentionSelectsItWhole();
    void caretNeverStandsBeforeTheReply_data();
    void caretNeverStandsBeforeTheReply();
    void backspace_data();
    void backspace();
    void deleteKey_data();
    void deleteKey();
    void returnKey_data();
    void returnKey();
    void readOnlyIsNeverChangedByAKey_data();
    void readOnlyIsNeverChangedByAKey();
};

// A failure here stops the run before the first test. files_ supplies the path of the picture that
// atSearchCrossesParagraphs() writes.
void RichEditTypingTest::initTestCase()
{
    QVERIFY(files_.isValid());
}

// When this check fails, Qt Test skips the row's test body, so no test goes on with an editor that
// did not come up.
void RichEditTypingTest::init()
{
    QVERIFY(ShowEditor());
}

// Runs after a failed row too, since a failed QCOMPARE or QVERIFY just returns from the function
// it stands in.
void RichEditTypingTest::cleanup()
{
    CloseEditor();
}

// ---------------------------------------------------------------------------------------
// Typing and the mention signals

void RichEditTypingTest::atSignals_data()
{
    // The enum travels as an int, because a column needs a type known to the meta-type system. The
    // test casts it back.
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("mention_first");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("at_last");      // the last change emitted "the character is @"
    QTest::addColumn<QString>("at_text");   // else what the last "not @" carried
    QTest::addColumn<int>("not_at_count");  // "not @" signals in all
    QTest::addColumn<QString>("answered");  // the text once the host has inserted a mention

    for (const Input input : {Input::Keys, Input::InputMethod}) {
        const char* how = input == Input::Keys ? "keys" : "input method";
        const int i = int(input);
        QTest::addRow("%s: @", how) << i << false << "@" << true << QString() << 0 << "@Bo ";
        // Six characters give one "@" signal and five others: "h", "i" and the space before it,
        // "a" and "b" after it. The answer then cuts "@ab" and keeps "hi ".
        QTest::addRow("%s: two letters after @", how)
            << i << false << "hi @ab" << false << "ab" << 5 << "hi @Bo ";
        // With no "@" to find, the signal carries empty text and the mention is added behind "abc"
        // without removing anything.
        QTest::addRow("%s: no @", how) << i << false << "abc" << false << QString() << 3 << "abc@Bo ";
        // The "@" of "@Ann " belongs to the mention, so the search back from "ab" must not stop at
        // it. Otherwise the answer would remove the mention as if it were search text.
        QTest::addRow("%s: @ of a mention is not typed", how)
            << i << true << "ab" << false << QString() << 2 << "@Ann ab@Bo ";
        QTest::addRow("%s: @ typed after a mention", how)
            << i << true << "@x" << false << "x" << 1 << "@Ann @Bo ";
    }
}

void RichEditTypingTest::atSignals()
{
    QFETCH(int, input);
    QFETCH(bool, mention_first);
    QFETCH(QString, typed);
    QFETCH(bool, at_last);
    QFETCH(QString, at_text);
    QFETCH(int, not_at_count);
    QFETCH(QString, answered);

    // The mention goes in before the spies exist, so signals caused by its insertion do not enter
    // the counts.
    if (mention_first) editor_->InsertAtText("42", "Ann", false);
    QSignalSpy at(editor_.data(), &RichEdit::SignalPreviousCharacterIsAt);
    QSignalSpy not_at(editor_.data(), &RichEdit::SignalPreviousCharacterIsNotAt);
    Enter(editor_, typed, Input(input));

    QCOMPARE(not_at.count(), not_at_count);
    if (at_last) {
        QCOMPARE(at.count(), 1);
    } else {
        // last() needs an element, so this check comes first and ends the test when nothing was
        // emitted.
        QVERIFY(!not_at.isEmpty());
        QCOMPARE(not_at.last().at(0).toString(), at_text);
    }
    // The host's answer removes exactly the "@" and the text the signal reported.
    editor_->InsertAtText("7", "Bo", true);
    QCOMPARE(editor_->toPlainText(), answered);
}

void RichEditTypingTest::atSearchCrossesParagraphs_data()
{
    // Steps: kBreak starts a paragraph, kMention and kPicture insert one, else typed text.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("at_text");
    QTest::addColumn<QString>("answered");

    const QString p(kParagraph);
    QTest::newRow("@ in the paragraph before")
        << QStringList({"@ab", kBreak, "cd"}) << QString("ab" + p + "cd") << "@Bo ";
    // The text after "@" is "a", two paragraph ends and "b". The answer removes them together with
    // the "@", so a single paragraph "x @Bo " is left.
    QTest::newRow("@ two paragraphs up")
        << QStringList({"x @a", kBreak, kBreak, "b"}) << QString("a" + p + p + "b") << "x @Bo ";
    // Going back from "cd" the search passes the break and meets the mention before it reaches
    // "@ab". It reports empty text, and the answer lands behind "cd" with nothing removed.
    QTest::newRow("a mention in between ends the search")
        << QStringList({"@ab ", kMention, kBreak, "cd"}) << QString() << "@ab @Ann \ncd@Bo ";
    QTest::newRow("a picture in between ends the search")
        << QStringList({"@ab", kPicture, kBreak, "cd"}) << QString()
        << QString("@ab" + QString(kObject) + "\ncd@Bo ");
}

// Plays the steps in order and looks at the last signal alone. That works because every row ends
// with typed text, so the last entry in the spy belongs to the final character.
void RichEditTypingTest::atSearchCrossesParagraphs()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, at_text);
    QFETCH(QString, answered);

    QSignalSpy not_at(editor_.data(), &RichEdit::SignalPreviousCharacterIsNotAt);
    for (const QString& step : steps) {
        if (step == kBreak) {
            // Shift+Return starts a paragraph. Return alone would emit SignalReturnKeyPressed and
            // leave the text as it is, as the rows of returnKey_data() show.
            QTest::keyClick(editor_, Qt::Key_Return, Qt::ShiftModifier);
        } else if (step == kMention) {
            editor_->InsertAtText("42", "Ann", false);
        } else if (step == kPicture) {
            PutUrlsOnClipboard({QUrl::fromLocalFile(WritePicture(files_.filePath("at.png"), QSize(20, 20)))});
            editor_->paste();
        } else {
            QTest::keyClicks(editor_, step);
        }
    }
    QVERIFY(!not_at.isEmpty());
    QCOMPARE(not_at.last().at(0).toString(), at_text);
    editor_->InsertAtText("7", "Bo", true);
    QCOMPARE(editor_->toPlainText(), answered);
}

void RichEditTypingTest::textTypedNextToAMentionIsPlain_data()
{
    QTest::addColumn<int>("input");
    QTest::newRow("keys") << int(Input::Keys);
    QTest::newRow("input method") << int(Input::InputMethod);
}

// Qt gives inserted text the format of the character before the caret, so "yz" would become part
// of the mention if the editor did not go back to a plain format. The three separate entries show
// that it does.
void RichEditTypingTest::textTypedNextToAMentionIsPlain()
{
    QFETCH(int, input);
    Enter(editor_, "x", Input(input));
    editor_->InsertAtText("42", "Ann", false);
    Enter(editor_, "yz", Input(input));
    QCOMPARE(TextEntries(editor_), QStringList({"|x", "@42|@Ann ", "|yz"}));
}

// "ab " fills positions 0 to 2 and "@Annabel " 3 to 11, so character 6 lies inside the name. The
// selection must start at 3 and take in the trailing space, although the click names a single
// point.
void RichEditTypingTest::clickIntoAMentionSelectsItWhole()
{
    QTest::keyClicks(editor_, "ab ");
    editor_->InsertAtText("42", "Annabel", false);
    QTest::keyClicks(editor_, " cd");
    Click(CharacterPoint(editor_, 6));
    QTRY_COMPARE(editor_->textCursor().selectedText(), QString("@Annabel "));
    QCOMPARE(editor_->textCursor().selectionStart(), 3);
}

void RichEditTypingTest::caretNeverStandsBeforeTheReply_data()
{
    QTest::addColumn<bool>("by_click");
    QTest::addColumn<int>("position");
    QTest::newRow("set to 0") << false << 0;
    QTest::newRow("set to 1") << false << 1;
    QTest::newRow("click on the reply") << true << 0;
}

// The reply block takes position 0 and its paragraph end position 1, so "hello" begins at 2, the
// first place where the caret may stand.
void RichEditTypingTest::caretNeverStandsBeforeTheReply()
{
    QFETCH(bool, by_click);
    QFETCH(int, position);
    QTest::keyClicks(editor_, "hello");
    editor_->InsertReply(ReplyFormat(kThreeRows), true);
    if (by_click)
        Click(QPoint(10, 5));
    else
        SetCaret(editor_, position);
    // Polled, so the editor may correct the caret after the click or the move has returned.
    QTRY_COMPARE(editor_->textCursor().position(), 2);
    QVERIFY(!editor_->textCursor().hasSelection());
}

// ---------------------------------------------------------------------------------------
// Keys

enum class Setup { MentionAtEnd, MentionStartsParagraph, LinkAtEnd, PlainAtEnd, Selection, ReplyBefore };

// Mentions and links go as units: "ab @Ann " becomes "ab " with one key press, while plain "ab"
// loses a single character. Where the mention begins a paragraph, the mention goes and the empty
// paragraph stays, hence the U+2029 behind "ab".
void RichEditTypingTest::backspace_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("left");
    QTest::newRow("after a mention") << int(Setup::MentionAtEnd) << "ab ";
    QTest::newRow("mention begins a paragraph")
        << int(Setup::MentionStartsParagraph) << QString("ab" + QString(kParagraph));
    QTest::newRow("after a link") << int(Setup::LinkAtEnd) << "ab ";
    QTest::newRow("after plain text") << int(Setup::PlainAtEnd) << "a";
    QTest::newRow("selection") << int(Setup::Selection) << "ab";
    QTest::newRow("after the reply block") << int(Setup::ReplyBefore) << "ab";
}

// Builds the document of `setup` with the caret at its end (or selecting "cd").
static void Build(RichEdit* editor, Setup setup)
{
    switch (setup) {
        case Setup::MentionAtEnd:
            QTest::keyClicks(editor, "ab ");
            editor->InsertAtText("42", "Ann", false);
            break;
        case Setup::MentionStartsParagraph:
            QTest::keyClicks(editor, "ab");
            QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
            editor->InsertAtText("42", "Ann", false);
            break;
        case Setup::LinkAtEnd: {
            QTest::keyClicks(editor, "ab ");
            // The text goes in through a copy of the cursor. The editor's own caret stood at the
            // same position, and Qt moves it behind inserted text, so it ends up after the link.
            editor->textCursor().insertText("http://example.com", LinkFormat("http://example.com"));
            break;
        }
        case Setup::PlainAtEnd:
            QTest::keyClicks(editor, "ab");
            break;
        case Setup::Selection: {
            QTest::keyClicks(editor, "abcd");
            QTextCursor cursor = editor->textCursor();
            // The first call puts anchor and position at 2, the second moves the position alone to
            // 4, which selects "cd".
            cursor.setPosition(2);
            cursor.setPosition(4, QTextCursor::KeepAnchor);
            editor->setTextCursor(cursor);
            break;
        }
        case Setup::ReplyBefore:
            QTest::keyClicks(editor, "ab");
            editor->InsertReply(ReplyFormat(kThreeRows), true);
            // Position 2 is the start of "ab", right behind the reply block. Backspace there has
            // to remove the block and its paragraph end together.
            SetCaret(editor, 2);
            break;
    }
}

void RichEditTypingTest::backspace()
{
    QFETCH(int, setup);
    QFETCH(QString, left);
    Build(editor_, Setup(setup));
    QTest::keyClick(editor_, Qt::Key_Backspace);
    QCOMPARE(editor_->toPlainText().replace('\n', kParagraph), left);
    // An empty document passes before first() is called, which needs an element.
    QVERIFY(Content(editor_).isEmpty() || Content(editor_).first().objectType() != RichEditReplyObject);
}

void RichEditTypingTest::deleteKey_data()
{
    QTest::addColumn<QString>("before");  // text typed before the caret
    QTest::addColumn<bool>("mention");    // a mention after the caret
    QTest::addColumn<bool>("reply_only");
    QTest::addColumn<QString>("left");

    // The document is "ab@Ann cd" with the caret at 2. One Delete takes the five characters of
    // "@Ann " and leaves "abcd".
    QTest::newRow("whole mention after the caret") << "ab" << true << false << "abcd";
    QTest::newRow("mention at the start") << QString() << true << false << "cd";
    QTest::newRow("plain character") << "ab" << false << false << "abd";
    QTest::newRow("never the reply block") << QString() << false << true << QString(kObject);
}

void RichEditTypingTest::deleteKey()
{
    QFETCH(QString, before);
    QFETCH(bool, mention);
    QFETCH(bool, reply_only);
    QFETCH(QString, left);

    if (reply_only) {
        editor_->InsertReply(ReplyFormat(kThreeRows), false);
        SetCaret(editor_, 0);
    } else {
        QTest::keyClicks(editor_, before);
        if (mention) editor_->InsertAtText("42", "Ann", false);
        QTest::keyClicks(editor_, "cd");
        // No reply block precedes the text here, so the length of the typed text is also the caret
        // position.
        SetCaret(editor_, before.size());
    }
    QTest::keyClick(editor_, Qt::Key_Delete);
    QCOMPARE(editor_->toPlainText(), left);
}

// In a writable editor Return either emits the signal or starts a paragraph, not both: the last
// two columns read 1 and 1, or 0 and 2. Ctrl and Shift each start a paragraph but together emit,
// and simplified mode makes Return alone start one.
void RichEditTypingTest::returnKey_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("simplify");
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("paragraphs");

    QTest::newRow("alone") << int(Qt::NoModifier) << false << false << 1 << 1;
    QTest::newRow("ctrl") << int(Qt::ControlModifier) << false << false << 0 << 2;
    QTest::newRow("shift") << int(Qt::ShiftModifier) << false << false << 0 << 2;
    QTest::newRow("ctrl+shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << false << false << 1 << 1;
    QTest::newRow("alt") << int(Qt::AltModifier) << false << false << 1 << 1;
    QTest::newRow("simplified") << int(Qt::NoModifier) << true << false << 0 << 2;
    // A bubble signals Return as the input box does, and inserts nothing.
    QTest::newRow("alone, read-only") << int(Qt::NoModifier) << false << true << 1 << 1;
    QTest::newRow("ctrl, read-only") << int(Qt::ControlModifier) << false << true << 0 << 1;
}

void RichEditTypingTest::returnKey()
{
    QFETCH(int, modifiers);
    QFETCH(bool, simplify);
    QFETCH(bool, read_only);
    QFETCH(int, emitted);
    QFETCH(int, paragraphs);

    editor_->SetSimplifyFunctions(simplify);
    QTest::keyClicks(editor_, "ab");
    // The text is typed first, because a read-only editor would not take it.
    editor_->setReadOnly(read_only);
    QSignalSpy spy(editor_.data(), &RichEdit::SignalReturnKeyPressed);
    QTest::keyClick(editor_, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.count(), emitted);
    // blockCount() counts paragraphs, so a soft line break inside a paragraph would leave it at 1
    // and fail the rows that expect 2.
    QCOMPARE(editor_->document()->blockCount(), paragraphs);
    QVERIFY(!editor_->toPlainText().contains(QChar::LineSeparator));
}

void RichEditTypingTest::readOnlyIsNeverChangedByAKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("ctrl+return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("shift+return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    QTest::newRow("enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier);
}

void RichEditTypingTest::readOnlyIsNeverChangedByAKey()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    editor_->InsertReply(ReplyFormat(kThreeRows), true);
    QTest::keyClicks(editor_, "ab ");
    editor_->InsertAtText("42", "Ann", false);
    editor_->setReadOnly(true);
    // The clipboard needs text of its own, or the paste row could pass for want of anything to
    // insert.
    QApplication::clipboard()->setText("pasted");
    // HTML shows a change of format as well as one of text. The copy is taken after the switch to
    // read-only, so the switch itself cannot cause a difference.
    const QString html = editor_->toHtml();

    // Position 2 is right behind the reply block and 5 right before the mention, as "ab " fills 2
    // to 4. characterCount() includes the final paragraph end, so one less is the last caret
    // position, here 10. In a writable editor Backspace at 2 or Delete at 5 would remove a whole
    // unit.
    for (const int position : {2, 5, editor_->document()->characterCount() - 1}) {
        SetCaret(editor_, position);
        QTest::keyClick(editor_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(editor_->toHtml(), html);
}

QTEST_MAIN(RichEditTypingTest)
#include "tst_rich_edit_typing.moc"
