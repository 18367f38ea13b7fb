// The chat editor and the clipboard: its content through copy, cut, paste and drag within
// and between editors, data from other programs at its worst, and pastes cut to the room
// left under the length limit, in one edit.
#include "rich_edit_fixtures.h"
#include "support/click_as_user.h"

#include <orvane/controls/text/text_browser.h>
#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>
#include <orvane/input/text_edits/text_edit.h>
#include <orvane/input/themed_edits/ux_text_edit.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvane;

namespace {

// Must equal the limit an editor has once ShowEditor() returns: dataFromOutsideAttachesNothing
// sets no limit of its own, yet expects exactly this many characters of an oversized paste.
constexpr int kMaxLength = 20000;
// Used in two ways: the watchdog counts it from init(), so showing the editor and every step of
// the row share it, while the tests' own timers count it from just before one paste or drop.
constexpr int kWatchdogMs = 5000;
constexpr QRect kOtherEditorRect(20, 230, 360, 60);

QTextCharFormat EmoticonEntry(const QString& path, bool natural)
{
    // Returning this as a QTextCharFormat loses nothing, since QTextImageFormat only adds
    // accessors and keeps its name and properties in the base format.
    QTextImageFormat entry;
    entry.setName(path);
    entry.setProperty(RichEditPropertyEmoticonPath, path);
    entry.setProperty(RichEditPropertyEmoticon, 1);
    entry.setProperty(RichEditPropertyEmoticonData1, QStringLiteral("smile"));
    // This value and the next hold markup and an image marker, so a copy that fails to escape
    // them, or that reads them as markup, changes the entry and fails the comparison.
    entry.setProperty(RichEditPropertyEmoticonData4, QStringLiteral("<4>&"));
    entry.setProperty(RichEditPropertyEmoticonData3, QStringLiteral("[img]x.png[/img]"));
    entry.setProperty(RichEditPropertyEmoticonUseNaturalSize, natural);
    return entry;
}

// Watches a paste from another thread. Past its time it counts as blocked, and it keeps
// opening `pipe` for writing, which lets a reader blocked on the pipe go on (with no
// data), so that a fault fails the test instead of hanging it.
class Watchdog {
public:
    // The thread starts inside the initialiser list, which runs in order of declaration, so the
    // pipe's name and the other members exist before Watch() touches them.
    explicit Watchdog(const QString& pipe) : pipe_(QFile::encodeName(pipe)), thread_([this] { Watch(); }) {}
    ~Watchdog()
    {
        {
            // The flag is set under the mutex so that it cannot fall between the waiter's check of
            // the predicate and its going to sleep. The wake-up would then be lost and the join
            // below would last until the deadline.
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // Stays true once set. The flag is atomic, so the test thread reads it without taking the
    // mutex that Watch() holds between its waits.
    bool Fired() const { return fired_; }

private:
    void Watch()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWatchdogMs);
        std::unique_lock<std::mutex> lock(mutex_);
        // Returns true only when the destructor has set done_. A spurious wake-up checks the
        // predicate and sleeps on, and false means that the deadline has passed.
        if (wake_.wait_until(lock, deadline, [this] { return done_; })) return;
        fired_ = true;
        // The wait releases the mutex, which lets the destructor set done_ and end the loop. It
        // goes on after the first success because the blocked thread may open the pipe again.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; })) {
            // With O_NONBLOCK, opening a pipe that has no reader fails at once instead of blocking
            // this thread too. With a reader waiting the open succeeds, and the close that follows
            // gives that reader an end of file.
            const int fd = ::open(pipe_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }

    const QByteArray pipe_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_{false};
    // Must stay the last member: declared earlier, the thread could run before the mutex, the
    // condition variable and the flags are constructed.
    std::thread thread_;
};

// Log lines with one web address each, or prose, of `size` characters at least.
QString Lines(int size, bool with_addresses)
{
    QString text;
    // Stops after the line that reaches `size`, so the text ends with a whole line and may be a
    // little longer than asked.
    for (int line = 0; text.size() < size; ++line) {
        text += with_addresses
                    ? QStringLiteral("12:00:%1 GET http://example.com/a/b?id=%1 took 3 ms\n").arg(line)
                    : QStringLiteral("line %1 of a long log without any address in it at all\n").arg(line);
    }
    return text;
}

// Repeats a 12 character piece without any line break, so the result is a single paragraph. For 64
// * 1024 = 65536 it takes 5462 pieces, which makes 65544 characters.
QString Addresses(int size)
{
    QString text;
    while (text.size() < size) text += QStringLiteral("http://a.bc ");
    return text;
}

// Keyed by MIME type, with the bytes as values, in the form dataFromOutsideAttachesNothing copies
// into a QMimeData.
QVariantMap PlainText(const QString& text)
{
    return {{QStringLiteral("text/plain"), text.toUtf8()}};
}

}  // namespace

// Qt Test runs initTestCase() once, then each _data function before the rows it makes, with init()
// and cleanup() around every row. The _data functions can therefore use pipe_ and picture_, but
// have no editor and no watchdog yet.
class RichEditClipboardTest : public QObject, private RichEditFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contentSurvivesEveryMove_data();
    void contentSurvivesEveryMove();
    void everyEditorThroughTheKeys_data();
    void everyEditorThroughTheKeys();
    void dataFromOutsideAttachesNothing_data();
    void dataFromOutsideAttachesNothing();
    void pasteIsOneEditCutToTheRoomLeft_data();
    void pasteIsOneEditCutToTheRoomLeft();
    void forgedContentIsBounded_data();
    void forgedContentIsBounded();

private:
    QString pipe_;
    QString picture_;
    // Each test function runs under one, up to its cleanup, so that a blocked read of the
    // pipe fails the test instead of hanging it.
    std::unique_ptr<Watchdog> watchdog_;
};

void RichEditClipboardTest::initTestCase()
{
    QVERIFY(files_.isValid());
    pipe_ = files_.filePath("pipe.png");
    // A named pipe with a picture's file name: whatever judges by the name takes it for a picture,
    // and whatever opens it for plain reading blocks until a writer comes. That makes an unwanted
    // read show up as a blocked test.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe_).constData(), 0600), 0);
    // Larger than the editor on purpose, so that the size shown after fitting differs from the
    // size of the file.
    picture_ = WritePicture(files_.filePath("photo.png"), QSize(1000, 500));
    QVERIFY(!picture_.isEmpty());
}

void RichEditClipboardTest::init()
{
    // Started before the editor is shown, so that a read of the pipe while showing it is released
    // as well.
    watchdog_ = std::make_unique<Watchdog>(pipe_);
    QVERIFY(ShowEditor());
}

void RichEditClipboardTest::cleanup()
{
    // The watchdog goes last: closing the editor or clearing the clipboard could still touch the
    // pipe, and both then run while it is watching. Qt Test calls this after a failed row too.
    CloseEditor();
    QApplication::clipboard()->clear();
    watchdog_.reset();
}

// ---------------------------------------------------------------------------------------
// Copy, cut, paste and drag

namespace {

// Ctrl and `key` pressed by the user with `editor` focused in its active window.
void PressCtrl(QWidget* editor, Qt::Key key)
{
    QWidget* window = editor->window();
    // A widget has the focus only while its window is the active one, so activation is waited for
    // before the focus is. A key sent earlier could reach another widget or none.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClick(window->windowHandle(), key, Qt::ControlModifier);
}

// A right click on the selection, then a click on the menu's "Copy", as the user does.
void CopyThroughTheMenu(RichEdit* editor)
{
    QWidget* window = editor->window();
    // Low on the left, below the content, where neither a picture nor the overlay scroll
    // bar takes the press; a right press never moves the selection.
    const QRect area = editor->viewport()->rect();
    // Mapped to the window because the events below go to the window's handle, not to the
    // viewport. For a viewport of height h the point is (4, h - 5) in the viewport's own
    // coordinates.
    const QPoint at = editor->viewport()->mapTo(window, area.bottomLeft() + QPoint(4, -4));
    QCursor::setPos(window->mapToGlobal(at));
    QTest::mouseMove(window->windowHandle(), at);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    auto* menu = editor->findChild<orvane::Menu*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Takes the first item found, so this relies on "Copy" coming first in the menu. An item
    // placed before it would be clicked instead.
    auto* copy = menu->findChild<orvane::MenuItem*>();
    QVERIFY(copy);
    ClickAsUser(copy);
    // An open menu would take the Ctrl+V that the caller sends next, so its closing is waited for.
    QTRY_VERIFY(!menu->isVisible());
}

}  // namespace

void RichEditClipboardTest::contentSurvivesEveryMove_data()
{
    QTest::addColumn<EntryList>("content");
    QTest::addColumn<EntryList>("expected");  // empty: the content as the source reads it

    const QString smile = WritePicture(files_.filePath("smile.png"), QSize(50, 30));
    // Both markers name pictures that exist, so an editor that resolved markers in typed text
    // would show images here rather than the text.
    const QString marked = "see [img]" + picture_ + "[/img] & [img]" + smile + "[/img]";

    QTest::newRow("text") << EntryList{TextEntry("just  words ")} << EntryList{};
    QTest::newRow("link with other text")
        << EntryList{TextEntry("go "), TextEntry("there", "https://example.com/a?b=<1>"), TextEntry(".")}
        << EntryList{};
    QTest::newRow("mention") << EntryList{TextEntry("hi "), TextEntry("@Ann ", "@42"), TextEntry("ok")}
                             << EntryList{};
    // The same file twice, differing only in the natural size flag, so the flag has to travel with
    // each emoticon and cannot be worked out from the picture.
    QTest::newRow("emoticons") << EntryList{TextEntry("a"), EmoticonEntry(smile, true),
                                            EmoticonEntry(smile, false)}
                               << EntryList{};
    QTest::newRow("picture") << EntryList{ImageEntry(picture_), TextEntry("caption")} << EntryList{};
    // The double line break makes an empty paragraph in the middle and the last entry leaves one
    // at the end; both must survive, and both are easy to lose at the edge of a fragment.
    QTest::newRow("across paragraphs")
        << EntryList{TextEntry("one"), TextEntry("\n\ntwo "), TextEntry("@Bo ", "@7"),
                     TextEntry("\n"),  ImageEntry(picture_),  TextEntry("\n")}
        << EntryList{};
    QTest::newRow("typed markup and markers stay text")
        << EntryList{TextEntry("<b>&amp;</b> " + marked + " http://example.com/typed")} << EntryList{};
    // The line break that parts the reply from the text goes with the reply: "\nhi " is expected
    // back as "hi ".
    QTest::newRow("reply is not copied")
        << EntryList{ReplyFormat(kThreeRows), TextEntry("\nhi "), TextEntry("@Ann ", "@42")}
        << EntryList{TextEntry("hi "), TextEntry("@Ann ", "@42")};
}

void RichEditClipboardTest::contentSurvivesEveryMove()
{
    QFETCH(EntryList, content);
    QFETCH(EntryList, expected);

    // What a list without the reply reads back as.
    QStringList wanted;
    if (!expected.isEmpty()) {
        RichEdit reference;
        reference.SetTextCharFormatList(expected);
        wanted = Described(&reference);
    }

    // Both extra editors are children of the window, which owns them, so nothing here deletes
    // them.
    auto* other = new RichEdit(window_.data());
    other->setGeometry(kOtherEditorRect);
    other->show();
    auto* bubble = new RichEdit(window_.data());
    bubble->setReadOnly(true);
    bubble->hide();

    // These strings steer the loop as well as naming the way in failures: the start picks the
    // branch and the ending "another" picks the target. Rewording one can change what it tests.
    const QStringList ways = {"copy into another",  "cut and paste",
                              "drag within",        "drag into another",
                              "copy from a bubble", "Ctrl+C, Ctrl+V into another",
                              "Ctrl+X, Ctrl+V",     "the menu's Copy, Ctrl+V into another"};
    for (const QString& way : ways) {
        editor_->clear();
        other->clear();
        // Nothing left from the way before: each way must put the content there itself.
        QGuiApplication::clipboard()->clear();
        RichEdit* source = way == "copy from a bubble" ? bubble : editor_.data();
        // The condition covers both alternatives before the "?". "drag into another" gives the
        // second editor, "copy from a bubble" gives it because a read-only source cannot take its
        // own content back, and "cut and paste" gives the source itself.
        RichEdit* target = way.endsWith("another") || source == bubble ? other : editor_.data();
        source->SetTextCharFormatList(content);
        const QStringList original = Described(source);
        // Without this, an editor that took no content would match a target that received none,
        // and the row would pass without moving anything.
        QVERIFY2(!original.isEmpty(), qPrintable(way));

        source->selectAll();
        if (way.startsWith("the menu")) {
            CopyThroughTheMenu(source);
            PressCtrl(target, Qt::Key_V);
        } else if (way.startsWith("Ctrl")) {
            // As the user does: the keys go to the focused editor through its window.
            PressCtrl(source, way.startsWith("Ctrl+X") ? Qt::Key_X : Qt::Key_C);
            // Source and target are the same only for Ctrl+X here. If the cut left the content in
            // place, the comparison at the end could pass without any paste.
            if (source == target) QVERIFY2(source->document()->isEmpty(), qPrintable(way));
            PressCtrl(target, Qt::Key_V);
        } else if (way == "cut and paste") {
            source->cut();
            QVERIFY2(source->document()->isEmpty(), qPrintable(way));
            target->paste();
        } else if (way.startsWith("drag")) {
            source->copy();
            // The drop gets a separate object, freed at the end of this branch, because the
            // clipboard owns the one it holds and may replace it.
            QScopedPointer<QMimeData> dragged(CopyOfClipboard());
            // A move drops what the source removed.
            if (source == target) source->textCursor().removeSelectedText();
            Drop(target, dragged.data());
        } else {
            source->copy();
            target->paste();
        }
        QCOMPARE(Described(target), expected.isEmpty() ? original : wanted);
        // The ways with two different editors all copy, so the source must read as it did before.
        if (source != target) QCOMPARE(Described(source), original);
    }
}

// ---------------------------------------------------------------------------------------
// The other editors, and image data, through the keys

namespace {

// UxTextEditHandingOver is a mode, not a class: MakeEditor() builds a UxTextEdit and turns on
// SetInsertFileEnable().
enum class Editor { TextBrowser, TextEdit, UxTextEdit, UxTextEditHandingOver, RichEdit };

QTextEdit* MakeEditor(Editor kind, QWidget* parent)
{
    switch (kind) {
        case Editor::TextBrowser:
            return new orvane::TextBrowser(parent);
        case Editor::TextEdit:
            return new orvane::TextEdit(parent);
        case Editor::UxTextEdit:
            return new orvane::UxTextEdit(parent);
        case Editor::UxTextEditHandingOver: {
            auto* edit = new orvane::UxTextEdit(parent);
            edit->SetInsertFileEnable(true);
            return edit;
        }
        // Leaves the switch for the return below it, so each enumerator has a case and the
        // function still returns on every path.
        case Editor::RichEdit:
            break;
    }
    return new RichEdit(parent);
}

// Compared with the size of the image that the signal carries, which shows that the image was
// handed over unscaled.
const QSize kClipboardImageSize(30, 20);

}  // namespace

// Lets the enum be a test data column. It has to stand outside any namespace and before the first
// addColumn<Editor>().
Q_DECLARE_METATYPE(Editor)

void RichEditClipboardTest::everyEditorThroughTheKeys_data()
{
    QTest::addColumn<Editor>("kind");
    QTest::addColumn<Qt::Key>("take");   // Ctrl+C or Ctrl+X on the first editor; none: image data
    QTest::addColumn<QString>("left");   // what the first editor holds afterwards
    QTest::addColumn<QString>("moved");  // what Ctrl+V gives the second
    const QString text = QStringLiteral("moved by the keys");
    // Nothing is expected in the second browser: it lets its text be copied but takes no paste.
    QTest::newRow("TextBrowser, Ctrl+C") << Editor::TextBrowser << Qt::Key_C << text << QString();
    QTest::newRow("TextEdit, Ctrl+C") << Editor::TextEdit << Qt::Key_C << text << text;
    QTest::newRow("TextEdit, Ctrl+X") << Editor::TextEdit << Qt::Key_X << QString() << text;
    QTest::newRow("UxTextEdit, Ctrl+C") << Editor::UxTextEdit << Qt::Key_C << text << text;
    QTest::newRow("UxTextEdit, Ctrl+X") << Editor::UxTextEdit << Qt::Key_X << QString() << text;
    QTest::newRow("UxTextEdit handing over, Ctrl+X")
        << Editor::UxTextEditHandingOver << Qt::Key_X << QString() << text;
    // Key_unknown stands for "no key, put an image on the clipboard". In this mode the document
    // stays empty and the image leaves through insertScreenshot, while the RichEdit row below
    // keeps it as one object character.
    QTest::newRow("UxTextEdit handing over, image data")
        << Editor::UxTextEditHandingOver << Qt::Key_unknown << QString() << QString();
    QTest::newRow("RichEdit, image data")
        << Editor::RichEdit << Qt::Key_unknown << QString() << QString(kObject);
}

void RichEditClipboardTest::everyEditorThroughTheKeys()
{
    QFETCH(Editor, kind);
    QFETCH(Qt::Key, take);
    QFETCH(QString, left);
    QFETCH(QString, moved);
    const QString text = QStringLiteral("moved by the keys");

    // Makes room for the source, which takes the same rectangle.
    editor_->hide();
    QTextEdit* source = MakeEditor(kind, window_.data());
    source->setGeometry(kEditorRect);
    QTextEdit* target = MakeEditor(kind, window_.data());
    target->setGeometry(kOtherEditorRect);
    for (QTextEdit* edit : {source, target}) {
        edit->setFocusPolicy(Qt::StrongFocus);
        edit->show();
    }
    // The string form looks the signal up at run time, which a QTextEdit pointer needs because its
    // class does not declare it. For a kind without the signal the spy records nothing, and the
    // count is read only for the one that hands images over.
    QSignalSpy screenshots(target, SIGNAL(insertScreenshot(QImage)));
    if (take == Qt::Key_unknown) {
        auto* data = new QMimeData;
        QImage image(kClipboardImageSize, QImage::Format_ARGB32);
        image.fill(Qt::red);
        data->setImageData(image);
        // The clipboard takes ownership of the data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(data);
    } else {
        source->setPlainText(text);
        source->selectAll();
        PressCtrl(source, take);
        // Checked before the paste, so that a failure tells whether taking the text or pasting it
        // went wrong.
        QCOMPARE(QApplication::clipboard()->text(), text);
    }
    QCOMPARE(source->toPlainText(), take == Qt::Key_unknown ? QString() : left);
    PressCtrl(target, Qt::Key_V);
    QCOMPARE(target->toPlainText(), moved);
    if (kind == Editor::UxTextEditHandingOver && take == Qt::Key_unknown) {
        // Handed over once, as the image it was.
        QCOMPARE(screenshots.count(), 1);
        QCOMPARE(screenshots.at(0).at(0).value<QImage>().size(), kClipboardImageSize);
    }
    if (kind == Editor::RichEdit) {
        auto* chat = static_cast<RichEdit*>(target);
        QCOMPARE(ImageNames(chat).size(), 1);
        // The clipboard held only pixels and no path, so the editor must have written them to a
        // file for the entry to name.
        QVERIFY(QFileInfo(ImageNames(chat).constFirst()).isFile());
    }
}

// ---------------------------------------------------------------------------------------
// Data from other programs

void RichEditClipboardTest::dataFromOutsideAttachesNothing_data()
{
    QTest::addColumn<QVariantMap>("formats");
    QTest::addColumn<QString>("text");          // what the editor holds afterwards
    QTest::addColumn<QStringList>("pictures");  // the only pictures it may hold

    const QString secret = files_.filePath("secret.png");
    QVERIFY(!WritePicture(secret, QSize(20, 20)).isEmpty());
    const QString unnamed = WritePicture(files_.filePath("unnamed"), QSize(20, 20));
    // Names the picture once as a bare path and once as a file address. With both images dropped,
    // the space before the first and the one between them remain, which gives the "hi  " with two
    // spaces in the rows below.
    const QString img = QStringLiteral("<p>hi <img src=\"%1\"> <img src=\"file://%1\"></p>").arg(secret);

    // A real picture, one without a suffix, a missing file and the pipe: the marker must stay text
    // for each, whatever its path leads to.
    for (const QString& path : {secret, unnamed, files_.filePath("missing.jpg"), pipe_}) {
        const QString text = "a [img]" + path + "[/img] b";
        QTest::newRow(qPrintable("marker: " + QFileInfo(path).fileName()))
            << PlainText(text) << text << QStringList{};
    }
    QTest::newRow("rich text only") << QVariantMap{{"application/x-qrichtext", img.toUtf8()}} << "hi  "
                                    << QStringList{};
    QTest::newRow("html with img") << QVariantMap{{"text/html", img.toUtf8()}} << "hi  " << QStringList{};
    // A file address, unlike a marker in text, does attach the file, here by its name alone. The
    // test then draws and opens it, and neither may read the pipe.
    QTest::newRow("file url of a pipe")
        << QVariantMap{{"text/uri-list", QUrl::fromLocalFile(pipe_).toEncoded() + "\r\n"}} << QString(kObject)
        << QStringList{pipe_};
    const QString addresses = Lines(1024 * 1024, true);
    QTest::newRow("1 MB of lines with addresses")
        << PlainText(addresses) << addresses.left(kMaxLength) << QStringList{};
    const QString prose = Lines(1024 * 1024, false);
    QTest::newRow("1 MB without addresses") << PlainText(prose) << prose.left(kMaxLength) << QStringList{};
    const QString paragraph = Addresses(64 * 1024);
    QTest::newRow("64 KB of addresses in one paragraph")
        << PlainText(paragraph) << paragraph.left(kMaxLength) << QStringList{};
}

void RichEditClipboardTest::dataFromOutsideAttachesNothing()
{
    QFETCH(QVariantMap, formats);
    QFETCH(QString, text);
    QFETCH(QStringList, pictures);

    // The same data goes in by paste and then by drop, with the same result expected. Both share
    // the row's one watchdog.
    for (const bool drop : {false, true}) {
        // Cleared before the spy exists, so that the change made by clearing is not counted below.
        editor_->clear();
        QSignalSpy changes(editor_.data(), &QTextEdit::textChanged);
        QElapsedTimer timer;
        timer.start();
        auto* data = new QMimeData;
        for (auto it = formats.cbegin(); it != formats.cend(); ++it)
            data->setData(it.key(), it.value().toByteArray());
        if (drop) {
            // A drop only borrows its data, so this branch frees it; in the other one the
            // clipboard becomes the owner.
            QScopedPointer<QMimeData> owned(data);
            Drop(editor_, owned.data());
        } else {
            QApplication::clipboard()->setMimeData(data);
            editor_->paste();
        }
        // The picture, if any, is drawn and opened in the viewer, and neither reads it.
        QCoreApplication::processEvents();
        if (!pictures.isEmpty())
            QTest::mouseDClick(editor_->viewport(), Qt::LeftButton, {}, CharacterPoint(editor_, 0));
        QVERIFY2(!watchdog_->Fired(), drop ? "the drop blocked" : "the paste blocked");
        QVERIFY2(timer.elapsed() < kWatchdogMs, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(ImageNames(editor_), pictures);
        QCOMPARE(editor_->toPlainText(), text);
        // A document counts its final paragraph separator as a character, even when empty, so one
        // is taken off.
        QVERIFY(editor_->document()->characterCount() - 1 <= kMaxLength);
        // However long the data, it must arrive as a single change: text inserted first and cut to
        // the limit afterwards in a separate edit would signal twice.
        QCOMPARE(changes.count(), 1);
    }
}

// ---------------------------------------------------------------------------------------
// The length limit and one edit

void RichEditClipboardTest::pasteIsOneEditCutToTheRoomLeft_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selection_start");
    QTest::addColumn<int>("selection_end");
    QTest::addColumn<int>("max_length");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");

    const QString big = Lines(3 * kMaxLength, true);
    // All 6 characters stay, so 20000 - 6 = 19994 of the pasted ones fit.
    QTest::newRow("at the caret, the text after it stays")
        << "abcXYZ" << 3 << 3 << kMaxLength << big << "abc" + big.left(kMaxLength - 6) + "XYZ";
    // The selected "XY" gives its room back: 4 characters stay and 19996 fit. The caret then
    // belongs at 19999, just before the "Z".
    QTest::newRow("over a selection")
        << "abcXYZ" << 3 << 5 << kMaxLength << big << "abc" + big.left(kMaxLength - 4) + "Z";
    QTest::newRow("within the limit, with links")
        << "ab" << 1 << 1 << kMaxLength << big.left(500) << "a" + big.left(500) + "b";
    // The emoji takes two UTF-16 units. With 2 of 5 used there is room for 3, which the "x" and
    // the whole pair fill.
    QTest::newRow("a pair of surrogates is not split")
        << "ab" << 2 << 2 << 5 << QString::fromUtf8("x\xF0\x9F\x98\x80y")
        << QString::fromUtf8("abx\xF0\x9F\x98\x80");
    // Room for 2 units would hold the "x" and half of the pair, so the pair is left out and the
    // text ends at 3, below the limit of 4.
    QTest::newRow("a pair that does not fit stays out")
        << "ab" << 2 << 2 << 4 << QString::fromUtf8("x\xF0\x9F\x98\x80y") << "abx";
    // Counted as one character each, the line ends let "ab\ncd\n" fill the limit of 6 exactly.
    // Counted as two, the text would stop after "cd".
    QTest::newRow("CR LF is one boundary") << "" << 0 << 0 << 6 << "ab\r\ncd\r\nef"
                                           << "ab\ncd\n";
}

void RichEditClipboardTest::pasteIsOneEditCutToTheRoomLeft()
{
    QFETCH(QString, before);
    QFETCH(int, selection_start);
    QFETCH(int, selection_end);
    QFETCH(int, max_length);
    QFETCH(QString, pasted);
    QFETCH(QString, after);

    editor_->SetMaxLength(max_length);
    editor_->setUndoRedoEnabled(true);  // off in every text browser unless the host turns it on
    // Also resets the undo history, so that the paste is the only step there is to undo.
    editor_->setPlainText(before);
    QTextCursor cursor = editor_->textCursor();
    cursor.setPosition(selection_start);
    cursor.setPosition(selection_end, QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);

    // Created after the text and the selection are set, so the spies count only what the paste
    // does.
    QSignalSpy changes(editor_.data(), &QTextEdit::textChanged);
    QSignalSpy at_texts(editor_.data(), &RichEdit::SignalPreviousCharacterIsNotAt);
    QApplication::clipboard()->setText(pasted);
    editor_->paste();

    QCOMPARE(editor_->toPlainText(), after);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(at_texts.count(), 1);
    // The caret stands where the pasted text ends.
    QCOMPARE(editor_->textCursor().position(), after.size() - (before.size() - selection_end));
    // One undo step takes all of it back.
    editor_->undo();
    QCOMPARE(editor_->toPlainText(), before);
}

// ---------------------------------------------------------------------------------------
// The editor's own copy data, forged

void RichEditClipboardTest::forgedContentIsBounded_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pictures");  // file name and size shown

    const QByteArray photo = QFile::encodeName(picture_);
    const QByteArray pipe = QFile::encodeName(pipe_);
    // `rest` holds further members and brings its own leading comma. The path goes in unescaped,
    // so it must contain no quote or backslash.
    const auto picture = [](const QByteArray& path, const QByteArray& rest) {
        return "{\"image\":\"" + path + "\"" + rest + "}";
    };
    // The 1000 x 500 picture fitted into the editor.
    const QString measured = QStringLiteral("photo.png 292x146");

    // A claim larger than the file's 1000 x 500 is ignored and the picture gets its fitted size.
    // The next row's claim lies within the file's size and is used as it stands.
    QTest::newRow("size beyond the picture") << "[" + picture(photo, ",\"width\":5000,\"height\":5000") + "]"
                                             << QString(kObject) << QStringList{measured};
    QTest::newRow("size within the picture") << "[" + picture(photo, ",\"width\":500,\"height\":250") + "]"
                                             << QString(kObject) << QStringList{"photo.png 500x250"};
    QTest::newRow("emoticon beyond its picture")
        << "[" + picture(photo, ",\"width\":100000,\"height\":100000,\"emoticon\":{}") + "]"
        << QString(kObject) << QStringList{"photo.png 26x26"};
    // Entries of the wrong type are skipped one by one without losing the rest of the list. The
    // "a" stays although its link is unusable, and an emoticon that is a list leaves an ordinary
    // picture, so two fitted pictures stand around the "a".
    QTest::newRow("huge, negative, fractional and wrong values")
        << "[" + picture(photo, ",\"width\":2e300,\"height\":-1.5") + ",{\"text\":5},{\"image\":[1]}," +
               "{\"text\":\"a\",\"href\":{}},7,null,\"x\"," +
               picture(photo, ",\"width\":-5,\"height\":10,\"emoticon\":[]") + "]"
        << QString(kObject) + "a" + kObject << QStringList{measured, measured};
    // The pipe cannot be measured without blocking, so the first entry keeps the size it states,
    // and the second gets 26x26 although it asks for its natural size.
    QTest::newRow("pipe") << "[" + picture(pipe, ",\"width\":20,\"height\":20") + "," +
                                 picture(pipe, ",\"emoticon\":{\"natural_size\":true}") + "]"
                          << QString(kObject) + kObject << QStringList{"pipe.png 20x20", "pipe.png 26x26"};
    // Content that cannot be used as a list, like this or the single object in the next row, makes
    // the paste fall back to the plain text that the test puts beside it.
    QTest::newRow("deep nesting") << QByteArray(100000, '[') + QByteArray(100000, ']') << "other program"
                                  << QStringList{};
    QTest::newRow("not a list") << QByteArray("{\"text\":\"x\"}") << "other program" << QStringList{};
    // The file named here is no picture, so these entries must add nothing. The "z" closing the
    // list shows that it was read to its end and not given up for the plain text.
    QByteArray files = "[";
    while (files.size() < 1024 * 1024) files += picture("/etc/passwd", QByteArray()) + ",";
    QTest::newRow("1 MB of entries naming no picture") << files + "{\"text\":\"z\"}]"
                                                       << "z" << QStringList{};
}

void RichEditClipboardTest::forgedContentIsBounded()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QFETCH(QStringList, pictures);

    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/x-orvane-rich-edit-content"), content);
    // The plain text beside the forged content makes a refusal visible: "other program" appears
    // only when the content as a whole was turned down.
    data->setText(QStringLiteral("other program"));
    QApplication::clipboard()->setMimeData(data);
    QElapsedTimer timer;
    timer.start();
    editor_->paste();
    // Paints at once, so that the time to draw the forged pictures, and a read of the pipe while
    // drawing, fall within the checks below.
    editor_->repaint();
    QCoreApplication::processEvents();
    QVERIFY(!watchdog_->Fired());
    QVERIFY2(timer.elapsed() < kWatchdogMs, qPrintable(QString::number(timer.elapsed())));

    QCOMPARE(editor_->toPlainText(), text);
    QStringList shown;
    for (const QTextCharFormat& entry : Content(editor_)) {
        if (entry.objectType() != RichEditImageObject) continue;
        const QTextImageFormat image = entry.toImageFormat();
        // Reads the size stored in the document's format, not the pixels on the screen.
        shown << QStringLiteral("%1 %2x%3")
                     .arg(QFileInfo(image.name()).fileName(), QString::number(image.width()),
                          QString::number(image.height()));
    }
    QCOMPARE(shown, pictures);
}

// Supplies main() with a QApplication, which widgets need. The include after it is there because a
// class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(RichEditClipboardTest)
#include "tst_rich_edit_clipboard.moc"
