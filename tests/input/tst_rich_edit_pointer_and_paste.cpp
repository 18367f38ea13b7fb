// The chat editor under the pointer and from the clipboard: reply rows, hover, links,
// pictures, the copy menu, paste and drop.
#include "rich_edit_fixtures.h"

#include <orvane/controls/scroll/scroll_bar.h>
#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>
#include <orvane/utils/text_functions.h>
#include <orvane/views/viewer/image_viewer.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;

namespace {

// Expected text colour of a recognised link. pastedTextKeepsItsLinks compares it as a QColor, so
// the case of the hex digits does not matter.
const QString kLinkColour = QStringLiteral("#4bc4fc");

// Records what QDesktopServices is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // In the order of opening. init() empties it before every row, so a test sees only its own
    // URLs.
    QList<QUrl> opened;
public slots:
    // Has to stay a slot of this name: initTestCase() registers it by the string "Open", which Qt
    // looks up at run time, so a rename would still compile.
    void Open(const QUrl& url) { opened.append(url); }
};

// Counts the style passes a widget gets.
class CountingStyle : public QProxyStyle {
public:
    // A running total, which the hover test sets back to zero once the pointer is inside the
    // editor.
    int polishes = 0;
    using QProxyStyle::polish;
    // Only the widget overload counts. Passing the call on keeps the base style's work, so that
    // pixels grabbed under this style can be compared.
    void polish(QWidget* widget) override
    {
        ++polishes;
        QProxyStyle::polish(widget);
    }
};

// Gives back the path for building URLs, or an empty string when the file cannot be opened. An
// existing file is overwritten, and the content is on disk on return because QFile closes as it
// goes out of scope.
QString WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(content);
    return path;
}

}  // namespace

// Qt Test runs the private slots: a function with a _data partner once per row, with init() and
// cleanup() around each run. A row therefore starts with an editor just shown, while urls_ and the
// files written to files_ last from one test to the next. QObject has to stay the first base, as
// moc requires.
class RichEditPointerAndPasteTest : public QObject, private RichEditFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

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
    void filesPastedIntoAFullEditorReachTheHost();
    void pastedTextKeepsItsLinks();
    void pastedImageDataAndText();
    void picturesSurviveCutAndPasteWithinTheEditor();
    void markupFromOutsideIsTakenAsText();
    void dropsKeepMentionsLinksAndTheReplyWhole_data();
    void dropsKeepMentionsLinksAndTheReplyWhole();

private:
    // One recorder for all schemes, registered by address in initTestCase() and kept for the whole
    // run.
    UrlRecorder urls_;
};

void RichEditPointerAndPasteTest::initTestCase()
{
    QVERIFY(files_.isValid());
    // Schemes that must not be opened are registered as well: a URL let through by mistake lands
    // in the recorder and fails the comparison instead of starting a program. The empty scheme
    // catches hrefs such as "/etc/passwd" and "@42". A new scheme in clickedLinks_data() needs an
    // entry here.
    for (const char* scheme : {"http", "https", "ftp", "mailto", "file", "smb", "someapp", "javascript", ""})
        QDesktopServices::setUrlHandler(scheme, &urls_, "Open");
}

void RichEditPointerAndPasteTest::init()
{
    QVERIFY(ShowEditor());
    urls_.opened.clear();
}

void RichEditPointerAndPasteTest::cleanup()
{
    CloseEditor();
}

// ---------------------------------------------------------------------------------------
// Pointer

void RichEditPointerAndPasteTest::replyRowUnderTheRelease_data()
{
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("y");
    // Empty when the release hits no row, and then no signal may come.
    QTest::addColumn<QString>("uuid");

    QTest::newRow("second row") << false << 0 << 30 << "uuid-2";
    QTest::newRow("second row, read-only") << true << 0 << 30 << "uuid-2";
    // The release is given in viewport coordinates: y 30 with the view scrolled by 20 is 50 in the
    // document, which lies in the third row.
    QTest::newRow("scrolled by 20 yields the third") << false << 20 << 30 << "uuid-3";
    QTest::newRow("below the last row") << false << 0 << 65 << QString();
}

void RichEditPointerAndPasteTest::replyRowUnderTheRelease()
{
    QFETCH(bool, read_only);
    QFETCH(int, scroll);
    QFETCH(int, y);
    QFETCH(QString, uuid);

    editor_->InsertReply(ReplyFormat(kThreeRows), true);
    if (scroll) {
        // Enough paragraphs to scroll by 20.
        editor_->moveCursor(QTextCursor::End);
        // Shift+Return breaks the line; Return alone is the key that editorDeletedFromItsSignals()
        // expects to raise SignalReturnKeyPressed.
        for (int i = 0; i < 30; ++i) QTest::keyClick(editor_, Qt::Key_Return, Qt::ShiftModifier);
        // The range grows with the text, so the wait makes sure that a value of 20 can be reached
        // before it is set.
        QTRY_VERIFY(editor_->GetVerticalScrollBar()->maximum() >= scroll);
        editor_->GetVerticalScrollBar()->setPageStep(editor_->height());
        editor_->GetVerticalScrollBar()->setValue(scroll);
        // The value was set through GetVerticalScrollBar(). Unless it has reached Qt's own scroll
        // bar, the view has not moved and the row check below would mean nothing.
        QCOMPARE(editor_->verticalScrollBar()->value(), scroll);
    }
    // Comes after the block and the line breaks, since a read-only editor would not take the typed
    // keys.
    editor_->setReadOnly(read_only);

    QSignalSpy spy(editor_.data(), &RichEdit::SignalReplyClicked);
    // A release alone: the press would move the caret, and with it the view.
    QTest::mouseRelease(editor_->viewport(), Qt::LeftButton, {}, QPoint(40, y));
    QCOMPARE(spy.count(), uuid.isEmpty() ? 0 : 1);
    if (!uuid.isEmpty()) QCOMPARE(spy.first().at(0).toString(), uuid);
}

void RichEditPointerAndPasteTest::hoverRepolishesOnlyWhenTheRowChanges_data()
{
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<bool>("can_jump");
    QTest::addColumn<bool>("simplify");
    // Whether the highlight follows the pointer: in these rows it does for an editable editor, or
    // a read-only one that can jump, and does not for a simplified one.
    QTest::addColumn<bool>("follows");

    QTest::newRow("editable") << false << false << false << true;
    QTest::newRow("read-only") << true << false << false << false;
    QTest::newRow("read-only, can jump") << true << true << false << true;
    QTest::newRow("simplified") << false << false << true << false;
}

void RichEditPointerAndPasteTest::hoverRepolishesOnlyWhenTheRowChanges()
{
    QFETCH(bool, read_only);
    QFETCH(bool, can_jump);
    QFETCH(bool, simplify);
    QFETCH(bool, follows);

    editor_->InsertReply(ReplyFormat(kThreeRows), true);
    editor_->setReadOnly(read_only);
    editor_->SetReplayCanJumped(can_jump);
    editor_->SetSimplifyFunctions(simplify);
    // A widget does not take ownership of its style, and this one lives on the stack. The editor
    // is therefore given its default style back before the first check, because a failing check
    // returns at once.
    CountingStyle style;
    editor_->setStyle(&style);
    // The reference picture, taken before the pointer is moved over any reply row.
    const QImage before = editor_->grab().toImage();

    // Entering the editor re-polishes it for its hover state.
    QWidget* viewport = editor_->viewport();
    QTest::mouseMove(viewport, QPoint(40, 150));
    // Drops the passes from setting the style and from entering the editor, leaving only those
    // caused by rows.
    style.polishes = 0;
    // Three moves inside the second row: the first enters it, the other two must cost nothing.
    QTest::mouseMove(viewport, QPoint(40, 25));
    QTest::mouseMove(viewport, QPoint(41, 27));
    QTest::mouseMove(viewport, QPoint(42, 29));
    const int one_row = style.polishes;
    // Crosses into the third row. The counter is not reset, so two_rows includes the passes of
    // one_row.
    QTest::mouseMove(viewport, QPoint(42, 45));
    const int two_rows = style.polishes;
    const QImage after = editor_->grab().toImage();
    editor_->setStyle(nullptr);

    if (!follows) {
        // Being the running total, a zero here covers all four moves.
        QCOMPARE(two_rows, 0);
        QCOMPARE(after.pixel(5, 50), before.pixel(5, 50));
        return;
    }
    // One pass per row entered, each over the editor and its children.
    QVERIFY(one_row > 0);
    // If entering a row costs 4 passes, the counts are 4 and 8. Were every move to re-polish, they
    // would be 12 and 16, and 16 is not twice 12. The comparison thus catches needless passes
    // without knowing how many widgets the editor has.
    QCOMPARE(two_rows, 2 * one_row);
    QVERIFY(after.pixel(5, 50) != before.pixel(5, 50));  // the third row is highlighted
    // y 30 lies in the second row, which must have lost its highlight when the pointer left it.
    QCOMPARE(after.pixel(5, 30), before.pixel(5, 30));
}

void RichEditPointerAndPasteTest::editorDeletedFromItsSignals_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("reply clicked") << "reply";
    QTest::newRow("up key") << "up";
    QTest::newRow("down key") << "down";
    QTest::newRow("return key") << "return";
    QTest::newRow("files sent") << "files";
}

void RichEditPointerAndPasteTest::editorDeletedFromItsSignals()
{
    QFETCH(QString, how);
    editor_->InsertReply(ReplyFormat(kThreeRows), true);
    // A plain copy for the lambda and the connections; editor_ itself turns null on deletion,
    // which is what the last check waits for.
    RichEdit* editor = editor_;
    // Runs as a direct call inside the emission, so the editor is gone while its own emitting
    // function is still on the stack. That function and its callers must not touch the editor
    // after the signal.
    const auto remove = [editor]() { delete editor; };
    // All five are connected in every row. The first signal to fire deletes the editor and its
    // connections with it, so there is no second delete.
    connect(editor, &RichEdit::SignalReplyClicked, editor, remove);
    connect(editor, &RichEdit::SignalUpKeyPressed, editor, remove);
    connect(editor, &RichEdit::SignalDownKeyPressed, editor, remove);
    connect(editor, &RichEdit::SignalSendFiles, editor, remove);
    connect(editor, &RichEdit::SignalReturnKeyPressed, editor, remove);

    if (how == "reply") {
        Click(QPoint(40, 30));
    } else if (how == "files") {
        // No file is written at this path; the URL alone has to be enough for the signal.
        PutUrlsOnClipboard({QUrl::fromLocalFile(files_.filePath("a.pdf"))});
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "return") {
        QTest::keyClick(editor, Qt::Key_Return);
    } else {
        QTest::keyClick(editor, how == "up" ? Qt::Key_Up : Qt::Key_Down);
    }
    // Waits, since a signal may come only after the key event has returned, as with
    // SignalSendFiles in pastedUrls().
    QTRY_VERIFY(editor_.isNull());
}

void RichEditPointerAndPasteTest::pictureUnderThePointer()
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
    // "a" and "b" take positions 0 and 1 and the picture takes 2 as a single character, so 3 is
    // right behind it.
    after.setPosition(3);
    const QRect caret = editor_->cursorRect(after);
    // Half of the 60 by 50 picture, left and up from the caret's foot, which gives its middle.
    const QPoint on_picture(caret.left() - 30, caret.bottom() - 25);

    // A press selects it, so that it can be dragged.
    const QPoint local = editor_->viewport()->mapTo(window_.data(), on_picture);
    // The events go to the window, not to the viewport, so Qt itself finds the widget under the
    // point, as with a real mouse; the system cursor is moved to agree with them.
    QCursor::setPos(window_->mapToGlobal(local));
    QTest::mouseMove(window_->windowHandle(), local);
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, local);
    QCOMPARE(editor_->textCursor().selectedText(), QString(kObject));
    // Released on the same spot, so that no drag starts and the double-click begins with the
    // button up.
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, local);

    // A double-click opens it in the viewer.
    QTest::mouseDClick(editor_->viewport(), Qt::LeftButton, {}, on_picture);
    ImageViewer* viewer = nullptr;
    // The viewer is a window of its own, so it is looked for among the top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<ImageViewer*>(widget)) viewer = found;
    }
    QVERIFY(viewer);
    QTRY_VERIFY(viewer->isVisible());
    // Hidden so that the visibility check at the end can tell whether it was opened again.
    viewer->hide();

    // A double-click on text opens nothing.
    QTest::mouseDClick(editor_->viewport(), Qt::LeftButton, {}, CharacterPoint(editor_, 0));
    QVERIFY(!viewer->isVisible());
}

void RichEditPointerAndPasteTest::clickedLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QUrl>("opened");  // invalid: nothing is opened

    QTest::newRow("web") << "https://example.com/a?b=1" << QUrl("https://example.com/a?b=1");
    QTest::newRow("www") << "www.example.com/x" << QUrl("http://www.example.com/x");
    QTest::newRow("www with port") << "www.example.com:8080/x" << QUrl("http://www.example.com:8080/x");
    QTest::newRow("ftp") << "ftp://example.com/f" << QUrl("ftp://example.com/f");
    QTest::newRow("mail") << "mailto:ann@example.com" << QUrl("mailto:ann@example.com");
    // QUrl puts schemes in lower case, which is why the expected URL differs from the href.
    QTest::newRow("scheme in capitals") << "HTTPS://example.com" << QUrl("https://example.com");
    QTest::newRow("local file") << "file:///etc/passwd" << QUrl();
    QTest::newRow("no scheme") << "/etc/passwd" << QUrl();
    QTest::newRow("mention") << "@42" << QUrl();
    QTest::newRow("share") << "smb://host/share" << QUrl();
    QTest::newRow("handler of another program") << "someapp://run?x=1" << QUrl();
    QTest::newRow("script") << "javascript:alert(1)" << QUrl();
}

void RichEditPointerAndPasteTest::clickedLinks()
{
    QFETCH(QString, href);
    QFETCH(QUrl, opened);
    // Inserted with a ready-made link format, so that hrefs the editor would not recognise in
    // typed text can be tried too.
    editor_->textCursor().insertText("go there", LinkFormat(href));
    editor_->setReadOnly(true);
    QSignalSpy clicked(editor_.data(), &QTextBrowser::anchorClicked);
    // Character 3 is the "t" of "there", well inside the link.
    QTest::mouseClick(editor_->viewport(), Qt::LeftButton, {}, CharacterPoint(editor_, 3));
    QCOMPARE(clicked.count(), 1);
    // The signal carries the href unchanged even for links that are not opened; only the opening
    // is selective.
    QCOMPARE(clicked.first().at(0).toUrl(), QUrl(href));
    QCOMPARE(urls_.opened, opened.isValid() ? QList<QUrl>{opened} : QList<QUrl>{});
}

void RichEditPointerAndPasteTest::menuCopiesTheSelectionOfItsOpening()
{
    // Emptied first, so that "two" at the end can only come from the menu.
    QApplication::clipboard()->clear();
    QTest::keyClicks(editor_, "one two three");
    Click(CharacterPoint(editor_, 1));  // the editor has the focus
    QTextCursor cursor = editor_->textCursor();
    // Positions 4 to 7 of "one two three" enclose "two"; the right click on character 5 then falls
    // inside the selection.
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);

    Click(CharacterPoint(editor_, 5), Qt::RightButton);
    Menu* menu = editor_->findChild<Menu*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    MenuItem* item = menu->findChild<MenuItem*>();
    QVERIFY(item);

    // The press on the menu takes the focus, and the selection, from the editor.
    const QPoint on_item = item->mapTo(menu, item->rect().center());
    QCursor::setPos(menu->mapToGlobal(on_item));
    QTest::mouseMove(menu->windowHandle(), on_item);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, on_item);
    QTRY_VERIFY(!menu->isVisible());
    // With the selection gone by now, the copied text must have been taken when the menu opened.
    QVERIFY(!editor_->textCursor().hasSelection());
    QCOMPARE(QApplication::clipboard()->text(), QString("two"));
}

// ---------------------------------------------------------------------------------------
// Paste and drop

void RichEditPointerAndPasteTest::pastedUrls()
{
    // The suffix in capitals checks that pictures are recognised whatever its case.
    const QString picture = WritePicture(files_.filePath("shot.PNG"), QSize(20, 20));
    const QString document = WriteFile(files_.filePath("report.pdf"), "%PDF");
    // A picture by its name, but not a local file: it has to go to the host and not into the text.
    const QUrl remote("https://example.com/remote.png");
    QSignalSpy sent(editor_.data(), &RichEdit::SignalSendFiles);

    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(picture), QUrl::fromLocalFile(document), remote});
    QVERIFY(data->hasText());  // what must not be inserted a second time
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    editor_->paste();

    QCOMPARE(ImageNames(editor_), QStringList(picture));
    QCOMPARE(editor_->toPlainText(), QString(kObject));
    QTRY_COMPARE(sent.count(), 1);
    // Only what was not inserted is sent, in the order of the clipboard.
    QCOMPARE(sent.first().at(0).value<QList<QUrl>>(), QList<QUrl>({QUrl::fromLocalFile(document), remote}));
}

void RichEditPointerAndPasteTest::filesPastedIntoAFullEditorReachTheHost()
{
    // No room for a picture, but the host still gets the files, as from any other editor.
    const QString document = WriteFile(files_.filePath("report.pdf"), "%PDF");
    editor_->SetMaxLength(3);
    editor_->setFocus();
    // The keys below go to the window, which hands them to the focused widget; without the focus
    // they would miss the editor.
    QTRY_VERIFY(editor_->hasFocus());
    for (const char letter : {'a', 'b', 'c'}) QTest::keyClick(window_->windowHandle(), letter);
    QCOMPARE(editor_->toPlainText(), QStringLiteral("abc"));
    QSignalSpy sent(editor_.data(), &RichEdit::SignalSendFiles);

    PutUrlsOnClipboard({QUrl::fromLocalFile(document)});
    QTest::keyClick(window_->windowHandle(), Qt::Key_V, Qt::ControlModifier);

    QTRY_COMPARE(sent.count(), 1);
    QCOMPARE(sent.first().at(0).value<QList<QUrl>>(), QList<QUrl>{QUrl::fromLocalFile(document)});
    QCOMPARE(editor_->toPlainText(), QStringLiteral("abc"));
}

void RichEditPointerAndPasteTest::pastedTextKeepsItsLinks()
{
    // Two blanks, an unfinished percent escape and markup characters: each would change if the
    // text went through HTML or the link through URL encoding.
    QApplication::clipboard()->setText("see  http://example.com/a?x=%2 <now> & \"then\"");
    editor_->paste();
    QCOMPARE(
        TextEntries(editor_),
        QStringList({"|see  ", "http://example.com/a?x=%2|http://example.com/a?x=%2", "| <now> & \"then\""}));
    QTextCursor on_link(editor_->document());
    // "see  " takes 0 to 4 and the link starts at 5. A cursor at 10 reports the format of the
    // character before it, which is inside the link.
    on_link.setPosition(10);
    QCOMPARE(on_link.charFormat().foreground().color(), QColor(kLinkColour));
    QVERIFY(!on_link.charFormat().fontUnderline());

    // Moved into a bubble, the link stays a link.
    RichEdit bubble;
    bubble.setReadOnly(true);
    bubble.SetTextCharFormatList(Content(editor_));
    QCOMPARE(TextEntries(&bubble), TextEntries(editor_));
}

void RichEditPointerAndPasteTest::pastedImageDataAndText()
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
    // Image data has no file of its own, so the editor has to save it and use the saved file's
    // path as the picture's name.
    QVERIFY(names.first().startsWith(GetTempImageSavePath()));
    QCOMPARE(QImage(names.first()).size(), QSize(30, 20));
    QCOMPARE(editor_->toPlainText(), QString(kObject) + "caption");
}

void RichEditPointerAndPasteTest::picturesSurviveCutAndPasteWithinTheEditor()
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

    // The plain text on the clipboard has only a placeholder for the picture, so getting its file
    // name back shows that the paste uses richer data than the text.
    QTest::keyClick(editor_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ImageNames(editor_), QStringList(picture));
    QCOMPARE(editor_->toPlainText(), QString("a" + QString(kObject) + "b"));
}

void RichEditPointerAndPasteTest::markupFromOutsideIsTakenAsText()
{
    const QString secret = WriteFile(files_.filePath("secret.txt"), "secret");
    auto* data = new QMimeData;
    // HTML with no plain text beside it, naming an existing local file both as a picture and as a
    // link target.
    data->setHtml(QString("<p>hi <img src=\"%1\"> <a href=\"file://%1\">there</a></p>").arg(secret));
    QApplication::clipboard()->setMimeData(data);
    editor_->paste();
    QVERIFY(ImageNames(editor_).isEmpty());
    // Two blanks because the picture between them is left out, and no href before the bar because
    // the link is plain text now.
    QCOMPARE(TextEntries(editor_), QStringList({"|hi  there"}));
}

namespace {

enum class Dropped { Text, PictureFile, ImageData, OwnCopy };
enum class Target { Mention, Link, Reply };

// Text and href in one, as the editor writes links it recognises itself.
const QString kLinkText = QStringLiteral("www.example.com");

// The reply block, "ab ", a mention, a blank, a link and " end".
EntryList MessageWithEverything()
{
    // The line break at the start of the second entry closes the reply block's paragraph.
    return {ReplyFormat(kThreeRows),         TextEntry("\nab "),
            TextEntry("@Annabel ", "@42"),   TextEntry(" "),
            TextEntry(kLinkText, kLinkText), TextEntry(" end")};
}

}  // namespace

// QFETCH needs the enums as metatypes, and the declaration has to stand outside any namespace.
Q_DECLARE_METATYPE(Dropped)
Q_DECLARE_METATYPE(Target)

void RichEditPointerAndPasteTest::dropsKeepMentionsLinksAndTheReplyWhole_data()
{
    QTest::addColumn<Dropped>("dropped");
    QTest::addColumn<Target>("target");
    const QPair<const char*, Dropped> kinds[] = {{"text", Dropped::Text},
                                                 {"picture file", Dropped::PictureFile},
                                                 {"image data", Dropped::ImageData},
                                                 {"own copy", Dropped::OwnCopy}};
    const QPair<const char*, Target> targets[] = {
        {"mention", Target::Mention}, {"link", Target::Link}, {"reply block", Target::Reply}};
    for (const auto& kind : kinds) {
        for (const auto& target : targets)
            QTest::addRow("%s on the %s", kind.first, target.first) << kind.second << target.second;
    }
}

void RichEditPointerAndPasteTest::dropsKeepMentionsLinksAndTheReplyWhole()
{
    QFETCH(Dropped, dropped);
    QFETCH(Target, target);

    const QString picture = WritePicture(files_.filePath("dropped.png"), QSize(12, 12));
    QVERIFY(!picture.isEmpty());
    // The editor's own copy data: "b " and the mention.
    editor_->SetTextCharFormatList(MessageWithEverything());
    QTextCursor selection(editor_->document());
    // The reply is 0, its break 1 and "a" 2, so "b" is at 3; "b " and the nine characters of the
    // mention end at 14.
    selection.setPosition(3);
    selection.setPosition(14, QTextCursor::KeepAnchor);
    QCOMPARE(selection.selectedText(), QStringLiteral("b @Annabel "));
    editor_->setTextCursor(selection);
    editor_->copy();
    // Kept apart from the clipboard and owned here, as it is read again for every point.
    const QScopedPointer<QMimeData> own_copy(CopyOfClipboard());

    // Mention at 4 to 12, link at 14 to 28 (the reply and its break before "ab "); on the
    // reply block, its left end (position 0 to Qt) and its middle.
    const QString shown = editor_->toPlainText();
    QList<QPoint> points;
    if (target == Target::Reply) {
        points << QPoint(6, 5) << QPoint(6, 45) << CharacterPoint(editor_, 0);
    } else {
        const int start = target == Target::Mention ? 4 : 14;
        const int length = target == Target::Mention ? 9 : kLinkText.size();
        for (int position = start; position < start + length; ++position)
            points << CharacterPoint(editor_, position);
    }
    for (const QPoint& point : points) {
        const int position = editor_->cursorForPosition(point).position();
        // Starts each drop from the same message, so that earlier drops do not add up.
        editor_->SetTextCharFormatList(MessageWithEverything());
        QMimeData data;
        switch (dropped) {
            case Dropped::Text:
                data.setText(QStringLiteral("XY"));
                break;
            case Dropped::PictureFile:
                data.setUrls({QUrl::fromLocalFile(picture)});
                break;
            case Dropped::ImageData:
                data.setImageData(QImage(picture));
                break;
            case Dropped::OwnCopy:
                // Copies every format, including those that only the editor itself reads.
                for (const QString& format : own_copy->formats())
                    data.setData(format, own_copy->data(format));
                break;
        }
        Drop(editor_, &data, point);
        const QString after = editor_->toPlainText();
        QVERIFY2(after != shown, qPrintable(QStringLiteral("nothing dropped at %1").arg(position)));

        const EntryList content = Content(editor_);
        // Even a drop at the block's left end must not land before it.
        QCOMPARE(content.first().objectType(), int(RichEditReplyObject));
        int mentions = 0;
        int links = 0;
        for (const QTextCharFormat& entry : content) {
            const QString text = entry.stringProperty(RichEditPropertyContent);
            if (entry.anchorHref() == QLatin1String("@42")) {
                ++mentions;
                // A copied mention dropped next to it joins its run: the same mention twice.
                const QString mention = QStringLiteral("@Annabel ");
                // Two joined mentions have 18 characters, and 18 / 9 repeats the name twice, which
                // matches. With "XY" dropped inside, 11 / 9 gives one repeat, which differs; a
                // piece shorter than 9 is compared with an empty string and fails too.
                QVERIFY2(text == mention.repeated(text.size() / mention.size()),
                         qPrintable(QStringLiteral("at %1: %2").arg(position).arg(text)));
            } else if (entry.anchorHref() == kLinkText) {
                ++links;
                QVERIFY2(text == kLinkText, qPrintable(QStringLiteral("at %1: %2").arg(position).arg(text)));
            }
        }
        QVERIFY(mentions >= 1);
        // The editor's own copy has a mention but no link, so the mentions may grow while a second
        // link can only mean that the first was split.
        QCOMPARE(links, 1);
    }
}

QTEST_MAIN(RichEditPointerAndPasteTest)
#include "tst_rich_edit_pointer_and_paste.moc"
