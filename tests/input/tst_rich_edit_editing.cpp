// The chat editor as a user edits it: caret rules, mention signals, keys, pointer,
// links, the copy menu, paste and drop.
#include <orvane/controls/scroll/scroll_bar.h>
#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>
#include <orvane/utils/text_functions.h>
#include <orvane/views/viewer/image_viewer.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPointer>
#include <QProxyStyle>
#include <QScopedPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace orvane;

namespace {

// The window spans 100 to 500 across and 100 to 400 down on the screen, so kOutsideWindows at (10,
// 10) lies clear of it and a pointer parked there hovers over nothing.
constexpr QPoint kWindowPos(100, 100);
constexpr QPoint kOutsideWindows(10, 10);
// Viewport points written as plain numbers in the tests, such as (40, 150) or (5, 50), have to
// fall inside these 300 by 200 pixels.
constexpr QRect kEditorRect(20, 20, 300, 200);
const QString kLinkColour = QStringLiteral("#4bc4fc");
const QChar kObject = QChar::ObjectReplacementCharacter;
// The signals and QTextCursor::selectedText() carry paragraph breaks as this character, while
// toPlainText() gives '\n'. A table that mixes both kinds of text has to keep them apart.
const QChar kParagraph = QChar::ParagraphSeparator;
// Steps of a test that are not typed text.
const QString kBreak = QStringLiteral("<break>");
// A step is compared with these markers as a whole string, so a step made of typed text must not
// equal one of them.
const QString kMention = QStringLiteral("<mention>");
const QString kPicture = QStringLiteral("<picture>");

// How a test acts on the editor.
enum class Input { Keys, InputMethod };

// Records what QDesktopServices is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this slot by the name given to setUrlHandler(), so renaming it
    // compiles but breaks at run time.
    void Open(const QUrl& url) { opened.append(url); }
};

// Counts the style passes a widget gets.
class CountingStyle : public QProxyStyle {
public:
    int polishes = 0;
    using QProxyStyle::polish;
    // This overload alone counts. The using declaration above keeps the palette and application
    // overloads of polish() visible, which this override would otherwise hide.
    void polish(QWidget* widget) override
    {
        ++polishes;
        QProxyStyle::polish(widget);
    }
};

// Builds the char format that InsertReply() takes: an object type plus the rows wrapped in a
// QVariant. The meta types are registered on each call, so that registration has to bear being
// repeated.
QTextCharFormat ReplyFormat(const QList<pair_string_string_type>& rows)
{
    RegisterRichEditMetaTypes();
    QTextCharFormat format;
    format.setObjectType(RichEditReplyObject);
    format.setProperty(RichEditPropertyContent, QVariant::fromValue(rows));
    return format;
}

// The first string of a pair is what SignalReplyClicked reports. The pointer tests depend on there
// being three rows: y 25 to 30 falls in the second, 45 to 50 in the third, and 65 lies below the
// last.
const QList<pair_string_string_type> kThreeRows = {
    {"uuid-1", "first quoted"}, {"uuid-2", "second quoted"}, {"uuid-3", "third quoted"}};

// Sets the anchor and its href and nothing else, so a test that inserts text with it checks how
// the editor treats the anchor, not a colour or underline.
QTextCharFormat LinkFormat(const QString& href)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(href);
    return format;
}

QList<QTextCharFormat> Content(RichEdit* editor)
{
    QList<QTextCharFormat> list;
    editor->GetTextCharFormatList(list);
    return list;
}

// The hrefs and texts of the text entries, "href|text" each.
QStringList TextEntries(RichEdit* editor)
{
    QStringList entries;
    for (const QTextCharFormat& entry : Content(editor)) {
        // Replies and pictures are skipped. Plain text has no href, so its entry starts with the
        // bar: "x" followed by a mention of Ann gives "|x" and "@42|@Ann ".
        if (entry.objectType() == RichEditTextObject)
            entries << entry.anchorHref() + "|" + entry.stringProperty(RichEditPropertyContent);
    }
    return entries;
}

QStringList ImageNames(RichEdit* editor)
{
    QStringList names;
    for (const QTextCharFormat& entry : Content(editor)) {
        if (entry.objectType() == RichEditImageObject) names << entry.stringProperty(QTextFormat::ImageName);
    }
    return names;
}

// textCursor() returns a copy, so the moved cursor has to be set back before the editor sees it.
// Moving without KeepAnchor also drops a selection. The editor may correct the position, which the
// reply tests rely on.
void SetCaret(RichEdit* editor, int position)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
}

// Delivers text as an input method does, with a commit string and no key event. sendEvent()
// returns after the editor has handled it, so signals emitted directly have arrived by then.
void Commit(RichEdit* editor, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(editor, &event);
}

// The input method commits one character at a time, so both ways cause the same number of changes
// and the tables can expect one signal count for both.
void Enter(RichEdit* editor, const QString& text, Input input)
{
    if (input == Input::Keys)
        QTest::keyClicks(editor, text);
    else
        for (const QChar c : text) Commit(editor, QString(c));
}

// The viewport point in the middle of the character at `position`.
QPoint CharacterPoint(RichEdit* editor, int position)
{
    // A cursor of its own is used, so measuring leaves the editor's caret and selection alone. The
    // result is the middle between the left edges of this position and the next, which holds only
    // while both are on the same line.
    QTextCursor cursor(editor->document());
    cursor.setPosition(position);
    const QRect left = editor->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect right = editor->cursorRect(cursor);
    return QPoint((left.x() + right.x()) / 2, left.center().y());
}

// The format is passed explicitly, so a path without a suffix still gets a real PNG. A failed save
// returns an empty string, which the caller has to check where it matters.
QString WritePicture(const QString& path, const QSize& size, const char* format = "PNG")
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    if (!image.save(path, format)) return QString();
    return path;
}

// The file is closed, and so flushed, when `file` goes out of scope, which means the content is on
// disk once the caller has the path. An empty string means the file could not be opened.
QString WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(content);
    return path;
}

void PutUrlsOnClipboard(const QList<QUrl>& urls)
{
    // The clipboard takes ownership of the data, so it is neither deleted here nor kept on the
    // stack.
    auto* data = new QMimeData;
    data->setUrls(urls);
    QApplication::clipboard()->setMimeData(data);
}

}  // namespace

// Each data row gets a fresh window with one editor in it, built by init() and torn down by
// cleanup(). The tests drive the editor with synthetic keys, input method events, mouse events and
// clipboard data, then read the result back from its signals, its plain text and its list of char
// formats. The temporary folder and the URL recorder last for the whole run.
class RichEditEditingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase() runs once before the tests, init() and
    // cleanup() run around each data row, and a slot ending in _data fills the table for the test
    // it is named after.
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
    void replyRowUnderTheRelease_data();
    void replyRowUnderTheRelease();
    void hoverRepolishesOnlyWhenTheRowChanges_data();
    void hoverRepolishesOnlyWhenTheRowChanges();
    void editorDeletedFromItsSignals_data();
    void editorDeletedFromItsSignals();
    void pictureUnderThePointer();
    void clickedLinks_data();
    void clickedLinks();
    void menuCopiesTheSelectionOfItsOpening();
    void pastedUrls();
    void pastedTextKeepsItsLinks();
    void pastedImageMarkers_data();
    void pastedImageMarkers();
    void pastedImageDataAndText();
    void picturesSurviveCutAndPasteWithinTheEditor();
    void markupFromOutsideIsTakenAsText();

private:
    void Click(const QPoint& viewport_point, Qt::MouseButton button = Qt::LeftButton);

    // Owns the editor as a child widget, so resetting it deletes the editor too.
    QScopedPointer<QWidget> window_;
    // Turns null when the editor is deleted, whoever deletes it. editorDeletedFromItsSignals()
    // waits for exactly that.
    QPointer<RichEdit> editor_;
    // Shared by all tests of the run and removed with the test object. Files written by one test
    // are still there in the next, so a reused name means the file is overwritten.
    QTemporaryDir files_;
    // File names found in the temporary image folder before the test. cleanup() deletes what is
    // not in this list.
    QStringList temp_images_before_;
    // Registered as URL handler for the whole run, so it has to live as long as the test object.
    // init() empties its list, which lets a test compare it as a whole.
    UrlRecorder urls_;
};

void RichEditEditingTest::initTestCase()
{
    QVERIFY(files_.isValid());
    // URLs of these schemes go to the recorder instead of the desktop, so a test that opens a link
    // starts no browser and can check what would have been opened.
    for (const char* scheme : {"http", "https", "ftp", "file", ""})
        QDesktopServices::setUrlHandler(scheme, &urls_, "Open");
}

void RichEditEditingTest::init()
{
    // The pointer is moved away before the window appears, so a position left by the previous test
    // cannot put the new editor into its hover state.
    QCursor::setPos(kOutsideWindows);
    window_.reset(new QWidget);
    window_->setGeometry(QRect(kWindowPos, QSize(400, 300)));
    editor_ = new RichEdit(window_.data());
    editor_->setGeometry(kEditorRect);
    window_->show();
    // Click() sends its events through the native window handle, so the window has to be exposed
    // before a test begins.
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
    urls_.opened.clear();
    temp_images_before_ = QDir(GetTempImageSavePath()).entryList(QDir::Files);
}

void RichEditEditingTest::cleanup()
{
    // The window, and with it the editor, goes first, so the pictures are deleted after the editor
    // that showed them. If a test has already deleted the editor, it has left its parent's child
    // list and is not deleted twice.
    window_.reset();
    // Pictures the pastes saved go again.
    const QDir folder(GetTempImageSavePath());
    for (const QString& name : folder.entryList(QDir::Files)) {
        // Files that were in the folder before the test are kept, since the folder is the one the
        // program itself uses and not one made for the test.
        if (!temp_images_before_.contains(name)) QFile::remove(folder.filePath(name));
    }
}

// Goes through the window rather than straight to the viewport, so Qt itself picks the widget
// under the point and sends enter and move events on the way. The real cursor is placed there too,
// so code that asks QCursor::pos() gets the same point as the events carry.
void RichEditEditingTest::Click(const QPoint& viewport_point, Qt::MouseButton button)
{
    const QPoint local = editor_->viewport()->mapTo(window_.data(), viewport_point);
    QCursor::setPos(window_->mapToGlobal(local));
    QTest::mouseMove(window_->windowHandle(), local);
    QTest::mouseClick(window_->windowHandle(), button, {}, local);
}

// ---------------------------------------------------------------------------------------
// Typing and the mention signals

void RichEditEditingTest::atSignals_data()
{
    // The enum travels as an int because it is not declared as a meta type, and the test casts it
    // back.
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
        // A single "@" emits the "is @" signal and no "not @" signal, hence the count 0. The
        // mention then takes the place of the "@".
        QTest::addRow("%s: @", how) << i << false << "@" << true << QString() << 0 << "@Bo ";
        // Of the six characters, "h", "i", the space, "a" and "b" emit "not @", which makes 5. The
        // last one carries "ab", the text between the "@" and the caret.
        QTest::addRow("%s: two letters after @", how)
            << i << false << "hi @ab" << false << "ab" << 5 << "hi @Bo ";
        // Without an "@" the reported text is empty and the host's answer removes nothing, so the
        // mention is appended to "abc".
        QTest::addRow("%s: no @", how) << i << false << "abc" << false << QString() << 3 << "abc@Bo ";
        // The mention's own "@" must not be found by the search. Otherwise the answer would eat
        // into "@Ann ab" instead of leaving it whole.
        QTest::addRow("%s: @ of a mention is not typed", how)
            << i << true << "ab" << false << QString() << 2 << "@Ann ab@Bo ";
        QTest::addRow("%s: @ typed after a mention", how)
            << i << true << "@x" << false << "x" << 1 << "@Ann @Bo ";
    }
}

void RichEditEditingTest::atSignals()
{
    QFETCH(int, input);
    QFETCH(bool, mention_first);
    QFETCH(QString, typed);
    QFETCH(bool, at_last);
    QFETCH(QString, at_text);
    QFETCH(int, not_at_count);
    QFETCH(QString, answered);

    // Inserted before the spies exist, so its own signals are not counted. With false as last
    // argument the mention is just added at the caret; true, as used for the host's answer, also
    // replaces a typed "@" and what follows it.
    if (mention_first) editor_->InsertAtText("42", "Ann", false);
    QSignalSpy at(editor_.data(), &RichEdit::SignalPreviousCharacterIsAt);
    QSignalSpy not_at(editor_.data(), &RichEdit::SignalPreviousCharacterIsNotAt);
    Enter(editor_, typed, Input(input));

    QCOMPARE(not_at.count(), not_at_count);
    if (at_last) {
        QCOMPARE(at.count(), 1);
    } else {
        // last() needs a list that is not empty, so this check has to come first.
        QVERIFY(!not_at.isEmpty());
        QCOMPARE(not_at.last().at(0).toString(), at_text);
    }
    // The host's answer removes exactly the "@" and the text the signal reported.
    editor_->InsertAtText("7", "Bo", true);
    QCOMPARE(editor_->toPlainText(), answered);
}

void RichEditEditingTest::atSearchCrossesParagraphs_data()
{
    // Steps: kBreak starts a paragraph, kMention and kPicture insert one, else typed text.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("at_text");
    // The reported text holds U+2029 between paragraphs, but the answered text comes from
    // toPlainText() and holds '\n'.
    QTest::addColumn<QString>("answered");

    const QString p(kParagraph);
    QTest::newRow("@ in the paragraph before")
        << QStringList({"@ab", kBreak, "cd"}) << QString("ab" + p + "cd") << "@Bo ";
    // Two breaks in a row leave an empty paragraph, so two separators are reported between "a" and
    // "b". The answer removes everything from the "@" to the caret, both breaks included, and "x "
    // stays.
    QTest::newRow("@ two paragraphs up")
        << QStringList({"x @a", kBreak, kBreak, "b"}) << QString("a" + p + p + "b") << "x @Bo ";
    // The search runs back from the caret and stops at the mention, so the earlier "@ab " is not
    // found. Nothing is reported, nothing is removed, and the new mention lands after "cd".
    QTest::newRow("a mention in between ends the search")
        << QStringList({"@ab ", kMention, kBreak, "cd"}) << QString() << "@ab @Ann \ncd@Bo ";
    QTest::newRow("a picture in between ends the search")
        << QStringList({"@ab", kPicture, kBreak, "cd"}) << QString()
        << QString("@ab" + QString(kObject) + "\ncd@Bo ");
}

void RichEditEditingTest::atSearchCrossesParagraphs()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, at_text);
    QFETCH(QString, answered);

    QSignalSpy not_at(editor_.data(), &RichEdit::SignalPreviousCharacterIsNotAt);
    for (const QString& step : steps) {
        if (step == kBreak) {
            // Shift+Return makes a new paragraph, whereas Return alone would emit
            // SignalReturnKeyPressed and leave the text in one paragraph.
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
    // Earlier steps emit the signal as well, so only the last emission, after the final typed
    // character, is compared.
    QCOMPARE(not_at.last().at(0).toString(), at_text);
    editor_->InsertAtText("7", "Bo", true);
    QCOMPARE(editor_->toPlainText(), answered);
}

void RichEditEditingTest::textTypedNextToAMentionIsPlain_data()
{
    QTest::addColumn<int>("input");
    QTest::newRow("keys") << int(Input::Keys);
    QTest::newRow("input method") << int(Input::InputMethod);
}

void RichEditEditingTest::textTypedNextToAMentionIsPlain()
{
    QFETCH(int, input);
    Enter(editor_, "x", Input(input));
    editor_->InsertAtText("42", "Ann", false);
    Enter(editor_, "yz", Input(input));
    // Text typed right after the mention must not take over its anchor. If it did, "yz" would
    // carry the href "@42" or melt into the mention's entry instead of standing alone as "|yz".
    QCOMPARE(TextEntries(editor_), QStringList({"|x", "@42|@Ann ", "|yz"}));
}

void RichEditEditingTest::clickIntoAMentionSelectsItWhole()
{
    QTest::keyClicks(editor_, "ab ");
    editor_->InsertAtText("42", "Annabel", false);
    QTest::keyClicks(editor_, " cd");
    // "ab " fills positions 0 to 2 and "@Annabel " the nine positions from 3 to 11, so 6 is well
    // inside the mention. The selection has to start at 3 and include the mention's trailing
    // space, but not the space typed after it.
    Click(CharacterPoint(editor_, 6));
    QTRY_COMPARE(editor_->textCursor().selectedText(), QString("@Annabel "));
    QCOMPARE(editor_->textCursor().selectionStart(), 3);
}

void RichEditEditingTest::caretNeverStandsBeforeTheReply_data()
{
    QTest::addColumn<bool>("by_click");
    QTest::addColumn<int>("position");
    QTest::newRow("set to 0") << false << 0;
    QTest::newRow("set to 1") << false << 1;
    QTest::newRow("click on the reply") << true << 0;
}

void RichEditEditingTest::caretNeverStandsBeforeTheReply()
{
    QFETCH(bool, by_click);
    QFETCH(int, position);
    QTest::keyClicks(editor_, "hello");
    // Inserted this way the reply takes position 0 and its paragraph break position 1, so "hello"
    // starts at 2. That is why 0, 1 and a click on the reply all have to end at 2.
    editor_->InsertReply(ReplyFormat(kThreeRows), true);
    if (by_click)
        Click(QPoint(10, 5));
    else
        SetCaret(editor_, position);
    QTRY_COMPARE(editor_->textCursor().position(), 2);
    QVERIFY(!editor_->textCursor().hasSelection());
}

// ---------------------------------------------------------------------------------------
// Keys

enum class Setup { MentionAtEnd, MentionStartsParagraph, LinkAtEnd, PlainAtEnd, Selection, ReplyBefore };

void RichEditEditingTest::backspace_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("left");
    // One Backspace removes the mention as a unit, all five characters of "@Ann ", and leaves the
    // typed "ab ".
    QTest::newRow("after a mention") << int(Setup::MentionAtEnd) << "ab ";
    // The paragraph break before the mention has to survive. Removing one position too many would
    // join the empty paragraph to "ab".
    QTest::newRow("mention begins a paragraph")
        << int(Setup::MentionStartsParagraph) << QString("ab" + QString(kParagraph));
    // The whole link goes at once, as a mention does, while plain text in the next row loses a
    // single character.
    QTest::newRow("after a link") << int(Setup::LinkAtEnd) << "ab ";
    QTest::newRow("after plain text") << int(Setup::PlainAtEnd) << "a";
    QTest::newRow("selection") << int(Setup::Selection) << "ab";
    // With the caret at the first position after the reply, Backspace removes the reply and its
    // paragraph break together. The text "ab" behind them is untouched.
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
            // The insertion goes through a copy of the editor's cursor, yet the editor's own caret
            // ends up behind the link, since a cursor standing at the insertion point moves along
            // with the inserted text.
            editor->textCursor().insertText("http://example.com", LinkFormat("http://example.com"));
            break;
        }
        case Setup::PlainAtEnd:
            QTest::keyClicks(editor, "ab");
            break;
        case Setup::Selection: {
            QTest::keyClicks(editor, "abcd");
            QTextCursor cursor = editor->textCursor();
            // The first call sets anchor and position to 2, the second moves the position alone to
            // 4, which selects "cd".
            cursor.setPosition(2);
            cursor.setPosition(4, QTextCursor::KeepAnchor);
            editor->setTextCursor(cursor);
            break;
        }
        case Setup::ReplyBefore:
            QTest::keyClicks(editor, "ab");
            editor->InsertReply(ReplyFormat(kThreeRows), true);
            SetCaret(editor, 2);
            break;
    }
}

void RichEditEditingTest::backspace()
{
    QFETCH(int, setup);
    QFETCH(QString, left);
    Build(editor_, Setup(setup));
    QTest::keyClick(editor_, Qt::Key_Backspace);
    // toPlainText() has turned paragraph breaks into '\n', so they are turned back to match the
    // table.
    QCOMPARE(editor_->toPlainText().replace('\n', kParagraph), left);
    // The empty check comes first because first() must not be called on an empty list.
    QVERIFY(Content(editor_).isEmpty() || Content(editor_).first().objectType() != RichEditReplyObject);
}

void RichEditEditingTest::deleteKey_data()
{
    QTest::addColumn<QString>("before");  // text typed before the caret
    QTest::addColumn<bool>("mention");    // a mention after the caret
    QTest::addColumn<bool>("reply_only");
    QTest::addColumn<QString>("left");

    // The document is "ab@Ann cd" with the caret at 2. One Delete takes the five characters of the
    // mention and leaves "abcd".
    QTest::newRow("whole mention after the caret") << "ab" << true << false << "abcd";
    QTest::newRow("mention at the start") << QString() << true << false << "cd";
    QTest::newRow("plain character") << "ab" << false << false << "abd";
    // The document holds the reply object and nothing else, so an unchanged text is the single
    // object character.
    QTest::newRow("never the reply block") << QString() << false << true << QString(kObject);
}

void RichEditEditingTest::deleteKey()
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
        // There is no reply in this branch, so positions count from the first typed character and
        // the size of `before` is the position just in front of the mention.
        SetCaret(editor_, before.size());
    }
    QTest::keyClick(editor_, Qt::Key_Delete);
    QCOMPARE(editor_->toPlainText(), left);
}

void RichEditEditingTest::returnKey_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("simplify");
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("paragraphs");

    // Ctrl or Shift by itself starts a paragraph. Neither of them, or both together, signals
    // Return and leaves the text alone. Alt makes no difference, and in simplified mode Return
    // starts a paragraph without a signal.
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

void RichEditEditingTest::returnKey()
{
    QFETCH(int, modifiers);
    QFETCH(bool, simplify);
    QFETCH(bool, read_only);
    QFETCH(int, emitted);
    QFETCH(int, paragraphs);

    editor_->SetSimplifyFunctions(simplify);
    // Typed before the editor becomes read-only, since a read-only editor would refuse the keys.
    QTest::keyClicks(editor_, "ab");
    editor_->setReadOnly(read_only);
    QSignalSpy spy(editor_.data(), &RichEdit::SignalReturnKeyPressed);
    QTest::keyClick(editor_, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.count(), emitted);
    // Counts paragraphs, so a line separator, which breaks the line inside one paragraph, would
    // not raise it from 1 to 2.
    QCOMPARE(editor_->document()->blockCount(), paragraphs);
    QVERIFY(!editor_->toPlainText().contains(QChar::LineSeparator));
}

void RichEditEditingTest::readOnlyIsNeverChangedByAKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("ctrl+return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("shift+return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    // Qt reports the Enter key of the number pad as Key_Enter with the keypad modifier, a
    // different key code from Return.
    QTest::newRow("enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier);
}

void RichEditEditingTest::readOnlyIsNeverChangedByAKey()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    editor_->InsertReply(ReplyFormat(kThreeRows), true);
    QTest::keyClicks(editor_, "ab ");
    editor_->InsertAtText("42", "Ann", false);
    editor_->setReadOnly(true);
    // Gives the paste row something to insert. With an empty clipboard the row would pass without
    // showing anything.
    QApplication::clipboard()->setText("pasted");
    // HTML is compared rather than plain text, so a change of format counts as well. It is taken
    // after setReadOnly(), which leaves the keys as the one thing between both readings.
    const QString html = editor_->toHtml();

    // Position 2 is just after the reply, where Backspace could remove it; 5 is just before the
    // mention, where Delete could. characterCount() includes the final paragraph separator, so one
    // less is the last valid position, here 11 - 1 = 10.
    for (const int position : {2, 5, editor_->document()->characterCount() - 1}) {
        SetCaret(editor_, position);
        QTest::keyClick(editor_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(editor_->toHtml(), html);
}

// ---------------------------------------------------------------------------------------
// Pointer

void RichEditEditingTest::replyRowUnderTheRelease_data()
{
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("uuid");

    QTest::newRow("second row") << false << 0 << 30 << "uuid-2";
    QTest::newRow("second row, read-only") << true << 0 << 30 << "uuid-2";
    // The release is at y 30 in the viewport, but with the view scrolled by 20 that is y 50 in the
    // document, which lies in the third row. Without adding the scroll offset the second row would
    // be reported.
    QTest::newRow("scrolled by 20 yields the third") << false << 20 << 30 << "uuid-3";
    QTest::newRow("below the last row") << false << 0 << 65 << QString();
}

void RichEditEditingTest::replyRowUnderTheRelease()
{
    QFETCH(bool, read_only);
    QFETCH(int, scroll);
    QFETCH(int, y);
    QFETCH(QString, uuid);

    editor_->InsertReply(ReplyFormat(kThreeRows), true);
    if (scroll) {
        // Enough paragraphs to scroll by 20.
        editor_->moveCursor(QTextCursor::End);
        for (int i = 0; i < 30; ++i) QTest::keyClick(editor_, Qt::Key_Return, Qt::ShiftModifier);
        // The scroll range may be updated only after the keys are handled, so the test waits for
        // it. A value set too early would be cut to the old maximum.
        QTRY_VERIFY(editor_->GetVerticalScrollBar()->maximum() >= scroll);
        editor_->GetVerticalScrollBar()->setPageStep(editor_->height());
        editor_->GetVerticalScrollBar()->setValue(scroll);
        // The value is set on the editor's own scroll bar and read from the one Qt scrolls the
        // view by, which shows that the two are in step before the click.
        QCOMPARE(editor_->verticalScrollBar()->value(), scroll);
    }
    // Set after the paragraphs are made, because Shift+Return inserts nothing in a read-only
    // editor.
    editor_->setReadOnly(read_only);

    QSignalSpy spy(editor_.data(), &RichEdit::SignalReplyClicked);
    // A release alone: the press would move the caret, and with it the view.
    QTest::mouseRelease(editor_->viewport(), Qt::LeftButton, {}, QPoint(40, y));
    QCOMPARE(spy.count(), uuid.isEmpty() ? 0 : 1);
    if (!uuid.isEmpty()) QCOMPARE(spy.first().at(0).toString(), uuid);
}

void RichEditEditingTest::hoverRepolishesOnlyWhenTheRowChanges_data()
{
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<bool>("can_jump");
    QTest::addColumn<bool>("simplify");
    QTest::addColumn<bool>("follows");

    QTest::newRow("editable") << false << false << false << true;
    QTest::newRow("read-only") << true << false << false << false;
    QTest::newRow("read-only, can jump") << true << true << false << true;
    QTest::newRow("simplified") << false << false << true << false;
}

void RichEditEditingTest::hoverRepolishesOnlyWhenTheRowChanges()
{
    QFETCH(bool, read_only);
    QFETCH(bool, can_jump);
    QFETCH(bool, simplify);
    QFETCH(bool, follows);

    editor_->InsertReply(ReplyFormat(kThreeRows), true);
    editor_->setReadOnly(read_only);
    editor_->SetReplayCanJumped(can_jump);
    editor_->SetSimplifyFunctions(simplify);
    // Lives on the stack and is not owned by the editor, so it has to be taken off again before
    // the function returns.
    CountingStyle style;
    editor_->setStyle(&style);
    const QImage before = editor_->grab().toImage();

    // Entering the editor re-polishes it for its hover state.
    QWidget* viewport = editor_->viewport();
    QTest::mouseMove(viewport, QPoint(40, 150));
    // The passes caused by entering the editor are dropped here. The pointer rests at y 150, below
    // the reply, so the next move is the first one onto a row.
    style.polishes = 0;
    QTest::mouseMove(viewport, QPoint(40, 25));
    // y 25, 27 and 29 are all in the second row, so these two moves must not add a pass.
    QTest::mouseMove(viewport, QPoint(41, 27));
    QTest::mouseMove(viewport, QPoint(42, 29));
    const int one_row = style.polishes;
    QTest::mouseMove(viewport, QPoint(42, 45));
    const int two_rows = style.polishes;
    const QImage after = editor_->grab().toImage();
    // Done before the first check, because a failing QCOMPARE or QVERIFY returns at once and would
    // leave the editor with a style that no longer exists.
    editor_->setStyle(nullptr);

    if (!follows) {
        QCOMPARE(two_rows, 0);
        QCOMPARE(after.pixel(5, 50), before.pixel(5, 50));
        return;
    }
    // One pass per row entered, each over the editor and its children.
    QVERIFY(one_row > 0);
    // Suppose one pass polishes n widgets. Entering two rows gives n and then 2n. A pass on each
    // move would give 3n after three moves and 4n after four, which is not twice as much.
    QCOMPARE(two_rows, 2 * one_row);
    QVERIFY(after.pixel(5, 50) != before.pixel(5, 50));  // the third row is highlighted
    // The pointer has left the second row, so its pixel is back to the colour it had before the
    // hover.
    QCOMPARE(after.pixel(5, 30), before.pixel(5, 30));
}

void RichEditEditingTest::editorDeletedFromItsSignals_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("reply clicked") << "reply";
    QTest::newRow("up key") << "up";
    QTest::newRow("down key") << "down";
    QTest::newRow("return key") << "return";
    QTest::newRow("files sent") << "files";
}

void RichEditEditingTest::editorDeletedFromItsSignals()
{
    QFETCH(QString, how);
    editor_->InsertReply(ReplyFormat(kThreeRows), true);
    // A plain pointer is kept because editor_ turns null once the editor is gone. The lambda
    // deletes the sender while its signal is still being emitted, so the editor may not touch its
    // own members after such an emission.
    RichEdit* editor = editor_;
    const auto remove = [editor]() { delete editor; };
    connect(editor, &RichEdit::SignalReplyClicked, editor, remove);
    connect(editor, &RichEdit::SignalUpKeyPressed, editor, remove);
    connect(editor, &RichEdit::SignalDownKeyPressed, editor, remove);
    connect(editor, &RichEdit::SignalSendFiles, editor, remove);
    connect(editor, &RichEdit::SignalReturnKeyPressed, editor, remove);

    if (how == "reply") {
        Click(QPoint(40, 30));
    } else if (how == "files") {
        // No file is written at this path in the test; a local URL with this suffix is enough to
        // have it sent.
        PutUrlsOnClipboard({QUrl::fromLocalFile(files_.filePath("a.pdf"))});
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "return") {
        QTest::keyClick(editor, Qt::Key_Return);
    } else {
        QTest::keyClick(editor, how == "up" ? Qt::Key_Up : Qt::Key_Down);
    }
    // Waits instead of checking once, since a signal may be emitted later from the event loop
    // rather than during the click or key.
    QTRY_VERIFY(editor_.isNull());
}

void RichEditEditingTest::pictureUnderThePointer()
{
    const QString picture = WritePicture(files_.filePath("pointer.png"), QSize(60, 50));
    QVERIFY(!picture.isEmpty());
    QTest::keyClicks(editor_, "ab");
    PutUrlsOnClipboard({QUrl::fromLocalFile(picture)});
    editor_->paste();
    QTest::keyClicks(editor_, "cd");
    QCOMPARE(ImageNames(editor_), QStringList(picture));

    // The picture stands left of the cursor after it, on the line's bottom.
    QTextCursor after(editor_->document());
    // "a" and "b" take positions 0 and 1 and the picture takes 2, so the cursor at 3 stands at the
    // picture's right edge.
    after.setPosition(3);
    const QRect caret = editor_->cursorRect(after);
    // The picture is 60 by 50, so going 30 left and 25 up from its bottom right corner gives its
    // middle.
    const QPoint on_picture(caret.left() - 30, caret.bottom() - 25);

    // A press selects it, so that it can be dragged.
    const QPoint local = editor_->viewport()->mapTo(window_.data(), on_picture);
    QCursor::setPos(window_->mapToGlobal(local));
    QTest::mouseMove(window_->windowHandle(), local);
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, local);
    // Checked between press and release: the selection has to exist while the button is still
    // down, or a drag would have nothing to carry.
    QCOMPARE(editor_->textCursor().selectedText(), QString(kObject));
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, local);

    // A double-click opens it in the viewer.
    QTest::mouseDClick(editor_->viewport(), Qt::LeftButton, {}, on_picture);
    ImageViewer* viewer = nullptr;
    // The viewer is a window of its own and not a child of the editor, so it is looked for among
    // the top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<ImageViewer*>(widget)) viewer = found;
    }
    QVERIFY(viewer);
    QTRY_VERIFY(viewer->isVisible());
    // Hidden again so that the last check can tell whether the double-click on text has shown it.
    viewer->hide();

    // A double-click on text opens nothing.
    QTest::mouseDClick(editor_->viewport(), Qt::LeftButton, {}, CharacterPoint(editor_, 0));
    QVERIFY(!viewer->isVisible());
}

void RichEditEditingTest::clickedLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QUrl>("opened");  // invalid: nothing is opened

    QTest::newRow("web") << "https://example.com/a?b=1" << QUrl("https://example.com/a?b=1");
    // A link that starts with "www" and has no scheme is opened with http in front.
    QTest::newRow("www") << "www.example.com/x" << QUrl("http://www.example.com/x");
    // Taken as it stands, the part before the colon would parse as the URL's scheme, since dots
    // are allowed in one. The editor has to add http to this text as well and keep the port.
    QTest::newRow("www with port") << "www.example.com:8080/x" << QUrl("http://www.example.com:8080/x");
    // Links to local files, with or without a scheme, are reported by the signal but not opened.
    QTest::newRow("local file") << "file:///etc/passwd" << QUrl();
    QTest::newRow("no scheme") << "/etc/passwd" << QUrl();
    QTest::newRow("mention") << "@42" << QUrl();
}

void RichEditEditingTest::clickedLinks()
{
    QFETCH(QString, href);
    QFETCH(QUrl, opened);
    editor_->textCursor().insertText("go there", LinkFormat(href));
    editor_->setReadOnly(true);
    QSignalSpy clicked(editor_.data(), &QTextBrowser::anchorClicked);
    QTest::mouseClick(editor_->viewport(), Qt::LeftButton, {}, CharacterPoint(editor_, 3));
    // The signal comes once for each href in the table, with the URL as written. The choice of
    // what to open, and the added http, show only in the list of the recorder.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toUrl(), QUrl(href));
    QCOMPARE(urls_.opened, opened.isValid() ? QList<QUrl>{opened} : QList<QUrl>{});
}

void RichEditEditingTest::menuCopiesTheSelectionOfItsOpening()
{
    // Text left by an earlier test must not be able to satisfy the final check.
    QApplication::clipboard()->clear();
    QTest::keyClicks(editor_, "one two three");
    Click(CharacterPoint(editor_, 1));  // the editor has the focus
    QTextCursor cursor = editor_->textCursor();
    // "one " takes positions 0 to 3, so 4 to 7 selects "two". The right click below lands at 5,
    // inside the selection.
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);

    Click(CharacterPoint(editor_, 5), Qt::RightButton);
    Menu* menu = editor_->findChild<Menu*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // The click on the item goes to the menu's own native window, which has to be exposed before
    // it can take events.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    MenuItem* item = menu->findChild<MenuItem*>();
    QVERIFY(item);

    // The press on the menu takes the focus, and the selection, from the editor.
    const QPoint on_item = item->mapTo(menu, item->rect().center());
    QCursor::setPos(menu->mapToGlobal(on_item));
    QTest::mouseMove(menu->windowHandle(), on_item);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, on_item);
    QTRY_VERIFY(!menu->isVisible());
    // The editor has no selection any more, yet the clipboard holds "two". The copied text
    // therefore has to be remembered when the menu opens and cannot be read from the editor when
    // the item is clicked.
    QVERIFY(!editor_->textCursor().hasSelection());
    QCOMPARE(QApplication::clipboard()->text(), QString("two"));
}

// ---------------------------------------------------------------------------------------
// Paste and drop

void RichEditEditingTest::pastedUrls()
{
    // The upper-case suffix shows that pictures are recognised regardless of case.
    const QString picture = WritePicture(files_.filePath("shot.PNG"), QSize(20, 20));
    const QString document = WriteFile(files_.filePath("report.pdf"), "%PDF");
    const QUrl remote("https://example.com/remote.png");
    QSignalSpy sent(editor_.data(), &RichEdit::SignalSendFiles);

    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(picture), QUrl::fromLocalFile(document), remote});
    // QMimeData offers its URLs as text too when no text was set, so a paste that handled both
    // would insert the addresses next to the picture.
    QVERIFY(data->hasText());  // what must not be inserted a second time
    QApplication::clipboard()->setMimeData(data);
    editor_->paste();

    QCOMPARE(ImageNames(editor_), QStringList(picture));
    QCOMPARE(editor_->toPlainText(), QString(kObject));
    QTRY_COMPARE(sent.count(), 1);
    // One signal carries all URLs that were not inserted, in their clipboard order. The remote
    // picture is among them: its suffix alone does not make it an inserted image, as the file is
    // not local.
    QCOMPARE(sent.first().at(0).value<QList<QUrl>>(), QList<QUrl>({QUrl::fromLocalFile(document), remote}));
}

void RichEditEditingTest::pastedTextKeepsItsLinks()
{
    // The double space, the angle brackets and the quotes have to come through unchanged. The link
    // ends in an incomplete percent sequence, which a round trip through QUrl could rewrite, so
    // href and text are both compared as written.
    QApplication::clipboard()->setText("see  http://example.com/a?x=%2 <now> & \"then\"");
    editor_->paste();
    QCOMPARE(
        TextEntries(editor_),
        QStringList({"|see  ", "http://example.com/a?x=%2|http://example.com/a?x=%2", "| <now> & \"then\""}));
    QTextCursor on_link(editor_->document());
    // "see  " is five characters long, so the link starts at 5 and position 10 lies inside it.
    // charFormat() describes the character before the cursor.
    on_link.setPosition(10);
    QCOMPARE(on_link.charFormat().foreground().color(), QColor(kLinkColour));
    QVERIFY(!on_link.charFormat().fontUnderline());

    // Moved into a bubble, the link stays a link.
    RichEdit bubble;
    bubble.setReadOnly(true);
    // Filled while read-only: that setting stops the user's input, but not content set by the
    // program.
    bubble.SetTextCharFormatList(Content(editor_));
    QCOMPARE(TextEntries(&bubble), TextEntries(editor_));
}

void RichEditEditingTest::pastedImageMarkers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("picture");

    // The files are written while the table is built, before the first row runs. They stay in the
    // shared folder, so each row finds its file.
    QTest::newRow("picture") << WritePicture(files_.filePath("marked.png"), QSize(20, 20)) << true;
    // Nothing in the name says it is a picture, so it has to be recognised by its content.
    QTest::newRow("picture without suffix") << WritePicture(files_.filePath("noname"), QSize(20, 20)) << true;
    // There is no content to look at here, so the picture suffix decides and the marker still
    // becomes an image entry.
    QTest::newRow("missing picture file") << files_.filePath("missing.jpg") << true;
    // The file exists but is not a picture, so the marker stays in the text exactly as it was
    // pasted.
    QTest::newRow("any other file") << WriteFile(files_.filePath("secret.txt"), "secret") << false;
    QTest::newRow("folder") << files_.path() << false;
    QTest::newRow("empty") << QString() << false;
}

void RichEditEditingTest::pastedImageMarkers()
{
    QFETCH(QString, path);
    QFETCH(bool, picture);
    const QString marked = "[img]" + path + "[/img]";
    QApplication::clipboard()->setText("a " + marked + " b");
    editor_->paste();
    if (picture) {
        QCOMPARE(ImageNames(editor_), QStringList(QFileInfo(path).absoluteFilePath()));
        QCOMPARE(editor_->toPlainText(), QString("a " + QString(kObject) + " b"));
    } else {
        QVERIFY(ImageNames(editor_).isEmpty());
        QCOMPARE(editor_->toPlainText(), QString("a " + marked + " b"));
    }
}

void RichEditEditingTest::pastedImageDataAndText()
{
    auto* data = new QMimeData;
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    data->setImageData(image);
    data->setText("caption");
    QApplication::clipboard()->setMimeData(data);
    editor_->paste();

    const QStringList names = ImageNames(editor_);
    QCOMPARE(names.size(), 1);
    // Bare image data has no path, while an image entry names a file. The editor therefore saves
    // the data to the temporary image folder and uses that path; cleanup() removes the file again.
    QVERIFY(names.first().startsWith(GetTempImageSavePath()));
    QCOMPARE(QImage(names.first()).size(), QSize(30, 20));
    // The picture and the text are both inserted, the picture first. This differs from pasted
    // URLs, whose text form is left out.
    QCOMPARE(editor_->toPlainText(), QString(kObject) + "caption");
}

void RichEditEditingTest::picturesSurviveCutAndPasteWithinTheEditor()
{
    const QString picture = WritePicture(files_.filePath("moved.png"), QSize(20, 20));
    PutUrlsOnClipboard({QUrl::fromLocalFile(picture)});
    QTest::keyClicks(editor_, "a");
    editor_->paste();
    QTest::keyClicks(editor_, "b");

    QTest::keyClick(editor_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor_, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(editor_->toPlainText().isEmpty());
    // Other applications get Qt's own plain text.
    QCOMPARE(QApplication::clipboard()->text(), QString("a" + QString(kObject) + "b"));

    QTest::keyClick(editor_, Qt::Key_V, Qt::ControlModifier);
    // The same path comes back, not a new copy. The plain text on the clipboard has just an object
    // character for the picture, so the path has to travel in some other form of the data.
    QCOMPARE(ImageNames(editor_), QStringList(picture));
    QCOMPARE(editor_->toPlainText(), QString("a" + QString(kObject) + "b"));
}

void RichEditEditingTest::markupFromOutsideIsTakenAsText()
{
    const QString secret = WriteFile(files_.filePath("secret.txt"), "secret");
    auto* data = new QMimeData;
    // arg() replaces both occurrences of %1, so the image and the link name the same existing
    // file.
    data->setHtml(QString("<p>hi <img src=\"%1\"> <a href=\"file://%1\">there</a></p>").arg(secret));
    QApplication::clipboard()->setMimeData(data);
    editor_->paste();
    QVERIFY(ImageNames(editor_).isEmpty());
    // The tags are dropped and their text is kept, in a single entry without an href. The two
    // spaces are those that stood on either side of the image tag.
    QCOMPARE(TextEntries(editor_), QStringList({"|hi  there"}));
}

// The moc include below is needed because classes with Q_OBJECT are defined in this source file.
// Without it their meta-object code would be missing at link time.
QTEST_MAIN(RichEditEditingTest)
#include "tst_rich_edit_editing.moc"
