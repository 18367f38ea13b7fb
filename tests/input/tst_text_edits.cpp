/*
 * Drives the text edits with key, mouse, clipboard and drop events as a user would, and checks the
 * text, signals, dynamic properties and undo history that follow. Qt Test runs init before each
 * test function and each data row, which gives a shown, active window holding one frame; cleanup
 * deletes that window with all its children, so rows share no widgets. Mime makers supply content
 * that Insert sends through Paste or Drop, while the undo tests take their edit from ShowEdit and
 * change it through DoStep. The system clipboard and the numbering of shown screenshots live
 * outside the window and carry over between tests.
 */
#include "support/click_as_user.h"

#include <orvane/controls/labels/ux_label.h>
#include <orvane/controls/scroll/scroll_bar.h>
#include <orvane/controls/text/text_browser.h>
#include <orvane/input/text_edits/text_edit.h>
#include <orvane/input/themed_edits/ux_text_edit.h>
#include <orvane/input/themed_edits/ux_text_edit_frame.h>
#include <orvane/look/style_manager.h>

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QUrl>

#include <functional>

using namespace orvane;

namespace {

// Screen coordinates, left of and above kWindowRect, which starts at (100, 100).
constexpr QPoint kOutsideWindows(10, 10);
constexpr QRect kWindowRect(100, 100, 400, 300);
constexpr QRect kFrameRect(20, 20, 300, 200);
// Window coordinates. The frame covers x 20 to 319 and y 20 to 219, so (360, 260) lies inside the
// 400 by 300 window but off the frame; even a 30 by 20 widget placed here still fits in the
// window.
constexpr QPoint kElsewhere(360, 260);
constexpr QPoint kDropPos(5, 5);

using MimeMaker = std::function<QMimeData*()>;

// The image is filled completely because QImage leaves its pixels uninitialised, and the tests
// compare what they receive with a fresh call by content.
QImage RedImage()
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// The caller gets ownership, as with the other makers: Paste passes it on to the clipboard, and
// Drop deletes it.
QMimeData* TextMime()
{
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("plain words"));
    return mime;
}

QMimeData* ImageMime()
{
    auto* mime = new QMimeData;
    mime->setImageData(RedImage());
    return mime;
}

QMimeData* UrlMime(const QList<QUrl>& urls, const QString& text = QString())
{
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    // What a browser puts beside a dragged link.
    if (!text.isEmpty()) mime->setText(text);
    return mime;
}

// The space would show up as %20 if an encoded URL were handed on in place of the local path.
const QString kFileA = QStringLiteral("/tmp/report one.pdf");
const QString kFileB = QStringLiteral("/tmp/photo.png");
const QUrl kWebUrl(QStringLiteral("https://example.com/page"));

QMimeData* TwoFilesMime()
{
    return UrlMime({QUrl::fromLocalFile(kFileA), QUrl::fromLocalFile(kFileB)});
}

QMimeData* WebUrlMime()
{
    return UrlMime({kWebUrl}, kWebUrl.toString());
}

// The web link comes first, so code that looked only at the first URL would miss the file behind
// it.
QMimeData* MixedUrlsMime()
{
    return UrlMime({kWebUrl, QUrl::fromLocalFile(kFileB)});
}

// Pastes with the keyboard, as a user does.
void Paste(QTextEdit* edit, QMimeData* mime)
{
    // The clipboard takes ownership of the data and keeps it after the test, so the caller must
    // not delete it.
    QGuiApplication::clipboard()->setMimeData(mime);
    // The key is sent straight to the edit, so pasting needs neither focus nor a visible widget.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void Drop(QTextEdit* edit, QMimeData* mime, const QPoint& at = kDropPos)
{
    // The drag events carry only the bare pointer, so the data has to live until all three have
    // been sent.
    QScopedPointer<QMimeData> owned(mime);
    QWidget* viewport = edit->viewport();
    // The position is in viewport coordinates, and the viewport is where a scroll area receives
    // its drag events. Enter and move come first as in a real drag, but the drop is sent whatever
    // the edit answered to them.
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
}

// Takes a maker and not finished data, because both routes use the data up: the clipboard keeps it
// or Drop deletes it. This lets a test insert the same content into two edits.
void Insert(QTextEdit* edit, const MimeMaker& make, bool drop)
{
    if (drop)
        Drop(edit, make());
    else
        Paste(edit, make());
}

// The names of the images in the document, in order.
QStringList ImageNames(const QTextDocument* document)
{
    // Plain text shows an image only as a placeholder character, so the names have to be read from
    // the character formats of the fragments.
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) names << format.toImageFormat().name();
        }
    return names;
}

// For "dropped_image_12" the prefix is cut off by its length and 12 is returned. The prefix itself
// is not compared, and a rest that is no number gives 0.
int NumberOf(const QString& dropped_name)
{
    return dropped_name.mid(QStringLiteral("dropped_image_").size()).toInt();
}

// A property that was never set gives an empty string, so a comparison with "false" also proves
// that the state has been set.
QString Prop(const QObject* object, const char* name)
{
    return object->property(name).toString();
}

}  // namespace

// This has to stand at global scope, which is why the unnamed namespace is closed around it, and
// before the first data column that uses the type.
Q_DECLARE_METATYPE(MimeMaker)

namespace {

enum class EditStep { Typing, InputMethod, LineBreak, Paste, Drop };

// One step as a user takes it; a drop lands at the end of the text.
void DoStep(QTextEdit* edit, EditStep step)
{
    switch (step) {
        case EditStep::Typing:
            // Five separate presses, but Qt joins characters typed in a row into one undo step,
            // which is what the undo tests expect.
            QTest::keyClicks(edit, QStringLiteral("hello"));
            break;
        case EditStep::InputMethod: {
            // A composed word, committed at once.
            QInputMethodEvent commit;
            // No key press comes with this event, so it reaches the text by a way that code
            // watching only keys does not see.
            commit.setCommitString(QStringLiteral("hello"));
            QCoreApplication::sendEvent(edit, &commit);
            break;
        }
        case EditStep::LineBreak:
            QTest::keyClick(edit, Qt::Key_Return);
            break;
        case EditStep::Paste:
            Paste(edit, [] {
                auto* mime = new QMimeData;
                mime->setText(QStringLiteral("pasted"));
                return mime;
            }());
            break;
        case EditStep::Drop: {
            // Held here for the whole case, since both the loop and the drop below use the same
            // data.
            QScopedPointer<QMimeData> mime(new QMimeData);
            mime->setText(QStringLiteral("dropped"));
            // The point 20 pixels right of the caret maps to the nearest text position. That is
            // the end of the text only if the caret already stands there, so callers move it to
            // the end first.
            const QPoint end = edit->cursorRect(edit->textCursor()).center() + QPoint(20, 0);
            for (QEvent::Type type : {QEvent::DragEnter, QEvent::DragMove}) {
                // The type argument lets one class stand for both events, sent in the order of a
                // real drag.
                QDragMoveEvent event(end, Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier, type);
                QCoreApplication::sendEvent(edit->viewport(), &event);
            }
            QDropEvent drop(end, Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit->viewport(), &drop);
            break;
        }
    }
}

// Counts the presses of one key chord that reach the object it watches, and takes them
// when asked, as a host's own key handling does.
class ChordCounter : public QObject {
public:
    ChordCounter(int key, Qt::KeyboardModifiers modifiers, bool take)
        : key_(key), modifiers_(modifiers), take_(take)
    {
    }

    int count = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Modifiers are compared as a whole, so a counter for plain Return does not count
        // Ctrl+Return, and the other way round. Presses that do not match go on untouched.
        if (key->key() != key_ || key->modifiers() != modifiers_) return false;
        ++count;
        // Returning true ends the delivery, so the watched object never handles the press; false
        // counts it and lets it through.
        return take_;
    }

private:
    int key_;
    Qt::KeyboardModifiers modifiers_;
    bool take_;
};

}  // namespace

Q_DECLARE_METATYPE(EditStep)

class TextEditsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void textEditIsAnEditableBorderedBrowser();
    void switchesOffInsertAsAnyTextEdit_data();
    void switchesOffInsertAsAnyTextEdit();
    void insertFileHandsContentToTheHost_data();
    void insertFileHandsContentToTheHost();
    void fullFrameStillHandsContentToTheHost_data();
    void fullFrameStillHandsContentToTheHost();
    void shownScreenshotsAreNumberedAcrossEdits();

    void frameForm();
    void emptyStateFromTheFirstChange();
    void maxLengthCutsTheEndInOneStep();
    void noLimitForZeroOrNegative_data();
    void noLimitForZeroOrNegative();
    void setTextIsPlain();
    void pressesMoveTheFocus();
    void focusByOtherMeansLeavesTheState();
    void hoverAndEnabledStates();

    void undoGivesBackEachStep_data();
    void undoGivesBackEachStep();
    void undoReachesTheStateBeforeTheOverflow_data();
    void undoReachesTheStateBeforeTheOverflow();
    void keysAtTheFullLimitStillReachTheHost_data();
    void keysAtTheFullLimitStillReachTheHost();

private:
    // The edit of `kind` shown in the window, with `limit` (below 0: none of its own).
    QTextEdit* ShowEdit(const QString& kind, int limit);

    void Click(const QPoint& window_local);
    void Click(QWidget* widget);

    QScopedPointer<QWidget> window_;
    // The window owns the frame as its child; this guard turns null when the window is deleted.
    QPointer<UxTextEditFrame> frame_;
};

void TextEditsTest::init()
{
    // The pointer is moved away before the window appears, so that its last position cannot put a
    // hover state on the frame.
    QCursor::setPos(kOutsideWindows);
    window_.reset(new QWidget);
    window_->setGeometry(kWindowRect);
    frame_ = new UxTextEditFrame(window_.data());
    frame_->setGeometry(kFrameRect);
    window_->show();
    // Focus needs an active window. If this check fails, Qt Test skips the test function but still
    // runs cleanup.
    QVERIFY(QTest::qWaitForWindowActive(window_.data()));
}

void TextEditsTest::cleanup()
{
    window_.reset();
}

void TextEditsTest::Click(const QPoint& window_local)
{
    ClickOn(window_.data(), window_local);
}

void TextEditsTest::Click(QWidget* widget)
{
    // Mapping works only for descendants of the window, so the widget must be inside it.
    Click(widget->mapTo(window_.data(), widget->rect().center()));
}

void TextEditsTest::textEditIsAnEditableBorderedBrowser()
{
    const QRect rect(0, 0, 200, 100);
    auto* browser = new TextBrowser(window_.data());
    auto* edit = new TextEdit(window_.data());
    browser->setGeometry(rect);
    edit->setGeometry(rect);
    browser->show();
    edit->show();
    // Both widgets have the same geometry, so the 4 pixels come from the type alone. The
    // comparison is retried because the bars may reach their places only after events have been
    // processed.
    QTRY_COMPARE(edit->GetVerticalScrollBar()->x(), browser->GetVerticalScrollBar()->x() - 4);

    QVERIFY(!edit->isReadOnly());
    QCOMPARE(Prop(edit, "uType"), QStringLiteral("has_border"));
    QTest::keyClicks(edit, QStringLiteral("typed"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("typed"));
    edit->setEnabled(false);
    QCOMPARE(Prop(edit, "uEnabled"), QStringLiteral("false"));
}

void TextEditsTest::switchesOffInsertAsAnyTextEdit_data()
{
    QTest::addColumn<MimeMaker>("make");
    QTest::addColumn<bool>("drop");

    QTest::newRow("pasted text") << MimeMaker(TextMime) << false;
    QTest::newRow("pasted image") << MimeMaker(ImageMime) << false;
    QTest::newRow("dropped image") << MimeMaker(ImageMime) << true;
    QTest::newRow("dropped files") << MimeMaker(TwoFilesMime) << true;
    QTest::newRow("dropped web link") << MimeMaker(WebUrlMime) << true;
}

// The screenshot switch alone changes nothing: it works with the insert-file switch.
void TextEditsTest::switchesOffInsertAsAnyTextEdit()
{
    QFETCH(MimeMaker, make);
    QFETCH(bool, drop);

    auto* edit = new UxTextEdit(window_.data());
    edit->SetScreenshotDisplay(true);
    // A plain QTextEdit receives the same content and its result is the expectation, so the test
    // does not have to fix what Qt itself does with images and links.
    auto* reference = new QTextEdit(window_.data());
    QSignalSpy files(edit, &UxTextEdit::insertFiles);
    QSignalSpy screenshots(edit, &UxTextEdit::insertScreenshot);

    Insert(edit, make, drop);
    Insert(reference, make, drop);

    QCOMPARE(edit->toPlainText(), reference->toPlainText());
    QCOMPARE(ImageNames(edit->document()), ImageNames(reference->document()));
    QCOMPARE(files.count(), 0);
    QCOMPARE(screenshots.count(), 0);
}

void TextEditsTest::insertFileHandsContentToTheHost_data()
{
    QTest::addColumn<MimeMaker>("make");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<int>("screenshots");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("inserted");

    QTest::newRow("pasted image") << MimeMaker(ImageMime) << false << 1 << QStringList() << QString();
    QTest::newRow("dropped image") << MimeMaker(ImageMime) << true << 1 << QStringList() << QString();
    // The data has an image entry, but the image in it is null: the host must get no signal and
    // the text must stay empty.
    QTest::newRow("unreadable image") << MimeMaker([] {
        auto* mime = new QMimeData;
        mime->setImageData(QImage());
        return mime;
    }) << false << 0 << QStringList() << QString();
    // Both paths are expected in a single signal, in the order of the URLs.
    QTest::newRow("two local files") << MimeMaker(TwoFilesMime) << true << 0 << QStringList{kFileA, kFileB}
                                     << QString();
    // The link is neither handed over nor put into the text; only the local file counts.
    QTest::newRow("web link among files")
        << MimeMaker(MixedUrlsMime) << true << 0 << QStringList{kFileB} << QString();
    // With no local file among the URLs nothing goes to the host, and the text that came beside
    // the link is inserted as usual.
    QTest::newRow("web link alone") << MimeMaker(WebUrlMime) << true << 0 << QStringList()
                                    << kWebUrl.toString();
    QTest::newRow("plain text") << MimeMaker(TextMime) << false << 0 << QStringList()
                                << QStringLiteral("plain words");
}

void TextEditsTest::insertFileHandsContentToTheHost()
{
    QFETCH(MimeMaker, make);
    QFETCH(bool, drop);
    QFETCH(int, screenshots);
    QFETCH(QStringList, files);
    QFETCH(QString, inserted);

    auto* edit = new UxTextEdit(window_.data());
    edit->SetInsertFileEnable(true);
    QSignalSpy file_spy(edit, &UxTextEdit::insertFiles);
    QSignalSpy screenshot_spy(edit, &UxTextEdit::insertScreenshot);

    Insert(edit, make, drop);

    QCOMPARE(screenshot_spy.count(), screenshots);
    // The count is compared first because a failed QCOMPARE leaves the function, so at(0) is never
    // read from an empty spy.
    if (screenshots) QCOMPARE(screenshot_spy.at(0).at(0).value<QImage>(), RedImage());
    QCOMPARE(file_spy.count(), files.isEmpty() ? 0 : 1);
    if (!files.isEmpty()) QCOMPARE(file_spy.at(0).at(0).toStringList(), files);
    QCOMPARE(edit->toPlainText(), inserted);
    // The screenshot display is not switched on here, so even an image given to the host must
    // leave no trace in the document.
    QVERIFY(ImageNames(edit->document()).isEmpty());
}

void TextEditsTest::fullFrameStillHandsContentToTheHost_data()
{
    QTest::addColumn<MimeMaker>("make");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<int>("screenshots");
    QTest::addColumn<int>("files");

    QTest::newRow("pasted image") << MimeMaker(ImageMime) << false << 1 << 0;
    QTest::newRow("dropped image") << MimeMaker(ImageMime) << true << 1 << 0;
    QTest::newRow("pasted files") << MimeMaker(TwoFilesMime) << false << 0 << 1;
    QTest::newRow("dropped files") << MimeMaker(TwoFilesMime) << true << 0 << 1;
}

void TextEditsTest::fullFrameStillHandsContentToTheHost()
{
    QFETCH(MimeMaker, make);
    QFETCH(bool, drop);
    QFETCH(int, screenshots);
    QFETCH(int, files);

    // None of it goes into the text, so a full text keeps none of it from the host.
    frame_->SetMaxLength(5);
    UxTextEdit* edit = frame_->GetTextEdit();
    edit->SetInsertFileEnable(true);
    edit->setPlainText(QStringLiteral("abcde"));
    edit->moveCursor(QTextCursor::End);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QSignalSpy file_spy(edit, &UxTextEdit::insertFiles);
    QSignalSpy screenshot_spy(edit, &UxTextEdit::insertScreenshot);

    // The caret is at the end of the text, so this point drops the content there and not near the
    // top left corner as kDropPos would.
    if (drop)
        Drop(edit, make(), edit->cursorRect().center() + QPoint(20, 0));
    else
        Paste(edit, make());

    QCOMPARE(screenshot_spy.count(), screenshots);
    QCOMPARE(file_spy.count(), files);
    QCOMPARE(edit->toPlainText(), QStringLiteral("abcde"));
}

void TextEditsTest::shownScreenshotsAreNumberedAcrossEdits()
{
    UxTextEdit* edits[2];
    for (UxTextEdit*& edit : edits) {
        edit = new UxTextEdit(window_.data());
        edit->SetInsertFileEnable(true);
        edit->SetScreenshotDisplay(true);
    }
    QSignalSpy screenshots(edits[0], &UxTextEdit::insertScreenshot);

    Paste(edits[0], ImageMime());
    const QStringList first = ImageNames(edits[0]->document());
    QCOMPARE(first.size(), 1);
    QVERIFY(first.at(0).startsWith(QStringLiteral("dropped_image_")));
    // Showing the screenshot in the text does not replace the signal; the host still gets it.
    QCOMPARE(screenshots.count(), 1);
    // The name in the text must also be the key of the image resource, or the document would have
    // nothing to draw.
    const QVariant shown = edits[0]->document()->resource(QTextDocument::ImageResource, QUrl(first.at(0)));
    QCOMPARE(shown.value<QImage>(), RedImage());

    Paste(edits[1], ImageMime());
    const QStringList second = ImageNames(edits[1]->document());
    QCOMPARE(second.size(), 1);
    // Compared with the first number and not with a fixed one, because the edits share the
    // numbering and earlier tests may have moved it on.
    QCOMPARE(NumberOf(second.at(0)), NumberOf(first.at(0)) + 1);
}

void TextEditsTest::frameForm()
{
    auto* layout = qobject_cast<QVBoxLayout*>(frame_->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(layout->spacing(), 4);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 8));

    UxTextEdit* edit = frame_->GetTextEdit();
    QCOMPARE(edit->objectName(), QStringLiteral("text_edit_"));
    QCOMPARE(layout->itemAt(0)->widget(), edit);
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(edit->font().pixelSize(), 14);
    // The cast gives both sides the same type, which QCOMPARE requires; lineHeight returns a
    // qreal.
    QCOMPARE(edit->textCursor().blockFormat().lineHeight(),
             qreal(StyleManager::GetInstance()->GetLineHeight(14, true)));

    auto* count_frame = frame_->findChild<QFrame*>(QStringLiteral("text_count_frame_"));
    QVERIFY(count_frame);
    QCOMPARE(layout->itemAt(1)->widget(), count_frame);
    // The counter row stays hidden until a call such as SetMaxLength or SetWordCountVisible shows
    // it.
    QVERIFY(count_frame->isHidden());
    auto* count_layout = qobject_cast<QHBoxLayout*>(count_frame->layout());
    QVERIFY(count_layout);
    QCOMPARE(count_layout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(count_layout->spacing(), 0);
    QCOMPARE(count_layout->contentsMargins(), QMargins(12, 0, 12, 0));
    QVERIFY(count_layout->itemAt(0)->spacerItem());
    auto* counter = frame_->findChild<UxLabel*>(QStringLiteral("word_count_label_"));
    QVERIFY(counter);
    QCOMPARE(count_layout->itemAt(1)->widget(), counter);
    // The form's initial text stands until the first count; SetMaxLength(10) on an empty edit
    // turns it into "0/10".
    QCOMPARE(counter->text(), QStringLiteral("TextLabel"));
    QCOMPARE(counter->font().pixelSize(), 12);

    // Built without a parent, so the scoped pointer has to delete it, and name, size and title are
    // the frame's own defaults.
    QScopedPointer<UxTextEditFrame> unnamed(new UxTextEditFrame);
    QCOMPARE(unnamed->objectName(), QStringLiteral("UxTextEditFrame"));
    QCOMPARE(unnamed->size(), QSize(400, 300));
    QCOMPARE(unnamed->windowTitle(), QStringLiteral("Frame"));

    // No state before its first update.
    for (const char* name : {"uTextEmpty", "uEnabled", "uFocus", "uHover"})
        QVERIFY2(!frame_->property(name).isValid(), name);
}

void TextEditsTest::emptyStateFromTheFirstChange()
{
    UxTextEdit* edit = frame_->GetTextEdit();
    QTest::keyClick(edit, Qt::Key_A);
    QCOMPARE(Prop(frame_, "uTextEmpty"), QStringLiteral("false"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(Prop(frame_, "uTextEmpty"), QStringLiteral("true"));
}

void TextEditsTest::maxLengthCutsTheEndInOneStep()
{
    frame_->SetMaxLength(10);
    auto* counter = frame_->findChild<UxLabel*>(QStringLiteral("word_count_label_"));
    QVERIFY(frame_->findChild<QFrame*>(QStringLiteral("text_count_frame_"))->isVisible());
    QCOMPARE(counter->text(), QStringLiteral("0/10"));

    UxTextEdit* edit = frame_->GetTextEdit();
    QTest::keyClicks(edit, QStringLiteral("abcde"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("ghij"));
    // The line break counts as a character: 5 letters, 1 break and 4 letters make 10.
    QCOMPARE(counter->text(), QStringLiteral("10/10"));

    // The eleventh character, typed at the start: the end goes, not the typed one.
    edit->moveCursor(QTextCursor::Start);
    // The X makes 11 characters, so the final j is cut and the count is back at 10.
    QTest::keyClick(edit, 'X');
    QCOMPARE(edit->toPlainText(), QStringLiteral("Xabcde\nghi"));
    QCOMPARE(counter->text(), QStringLiteral("10/10"));

    // A long paste is cut in a single edit, not one character at a time.
    edit->clear();
    // The spy starts after clear, so that the change made by clearing is not counted.
    QSignalSpy changes(edit, &QTextEdit::textChanged);
    Paste(edit, [] {
        auto* mime = new QMimeData;
        mime->setText(QString(500, QLatin1Char('z')));
        return mime;
    }());
    QCOMPARE(edit->toPlainText(), QString(10, QLatin1Char('z')));
    // One change for the paste and one for the cut are allowed. Removing the 490 extra characters
    // one by one would give hundreds.
    QVERIFY2(changes.count() <= 2, qPrintable(QString::number(changes.count())));
    QCOMPARE(counter->text(), QStringLiteral("10/10"));
}

void TextEditsTest::noLimitForZeroOrNegative_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("zero") << 0;
    QTest::newRow("minus one") << -1;
    QTest::newRow("minus five") << -5;
}

void TextEditsTest::noLimitForZeroOrNegative()
{
    QFETCH(int, limit);
    // The call still shows the counter, and the limit is printed as given, for example "30/0" or
    // "30/-5", while the text is left uncut.
    frame_->SetMaxLength(limit);
    const QString text(30, QLatin1Char('q'));
    QTest::keyClicks(frame_->GetTextEdit(), text);
    QCOMPARE(frame_->GetTextEdit()->toPlainText(), text);
    QVERIFY(frame_->findChild<QFrame*>(QStringLiteral("text_count_frame_"))->isVisible());
    QCOMPARE(frame_->findChild<UxLabel*>(QStringLiteral("word_count_label_"))->text(),
             QStringLiteral("30/%1").arg(limit));
}

void TextEditsTest::setTextIsPlain()
{
    frame_->SetText(QStringLiteral("first"));
    // Read as rich text, the tags would vanish and the entity would become a bare ampersand, so
    // the plain text would differ from the input.
    const QString markup = QStringLiteral("<b>bold?</b> &amp;");
    // The second call must replace the first text, not add to it.
    frame_->SetText(markup);
    QCOMPARE(frame_->GetTextEdit()->toPlainText(), markup);
    frame_->SetPlaceholderText(QStringLiteral("Say something"));
    QCOMPARE(frame_->GetTextEdit()->placeholderText(), QStringLiteral("Say something"));
}

void TextEditsTest::pressesMoveTheFocus()
{
    // The counter has to be visible, since it is clicked further down.
    frame_->SetWordCountVisible(true);
    UxTextEdit* edit = frame_->GetTextEdit();

    Click(edit);
    QVERIFY(edit->hasFocus());
    QCOMPARE(Prop(frame_, "uFocus"), QStringLiteral("true"));

    Click(kElsewhere);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(Prop(frame_, "uFocus"), QStringLiteral("false"));

    // Anywhere on the frame counts, the counter too.
    Click(frame_->findChild<UxLabel*>(QStringLiteral("word_count_label_")));
    QVERIFY(edit->hasFocus());
    QCOMPARE(Prop(frame_, "uFocus"), QStringLiteral("true"));

    // A disabled frame lets presses be.
    Click(kElsewhere);
    // The click before this has already set the state to "false", so a press that the disabled
    // frame acted on would show as "true".
    frame_->setEnabled(false);
    Click(edit);
    QCOMPARE(Prop(frame_, "uFocus"), QStringLiteral("false"));
}

void TextEditsTest::focusByOtherMeansLeavesTheState()
{
    auto* line_edit = new QLineEdit(window_.data());
    line_edit->setGeometry(QRect(kElsewhere, QSize(30, 20)));
    line_edit->show();
    // Makes Tab lead from the line edit to the text edit, so that focus arrives there without a
    // mouse press.
    QWidget::setTabOrder(line_edit, frame_->GetTextEdit());

    Click(line_edit);
    QVERIFY(line_edit->hasFocus());
    QCOMPARE(Prop(frame_, "uFocus"), QStringLiteral("false"));
    QTest::keyClick(line_edit, Qt::Key_Tab);
    QVERIFY(frame_->GetTextEdit()->hasFocus());
    // The edit has the focus, yet the state stays "false": uFocus follows mouse presses, not focus
    // changes.
    QCOMPARE(Prop(frame_, "uFocus"), QStringLiteral("false"));

    Click(frame_->GetTextEdit());
    QCOMPARE(Prop(frame_, "uFocus"), QStringLiteral("true"));
    line_edit->setFocus();
    // The same rule the other way round: the focus has left by code, and the state keeps the value
    // of the last press.
    QCOMPARE(Prop(frame_, "uFocus"), QStringLiteral("true"));
}

void TextEditsTest::hoverAndEnabledStates()
{
    Click(frame_->GetTextEdit());
    QCOMPARE(Prop(frame_, "uHover"), QStringLiteral("true"));
    Click(kElsewhere);
    QCOMPARE(Prop(frame_, "uHover"), QStringLiteral("false"));

    frame_->setEnabled(false);
    QCOMPARE(Prop(frame_, "uEnabled"), QStringLiteral("false"));
    frame_->setEnabled(true);
    QCOMPARE(Prop(frame_, "uEnabled"), QStringLiteral("true"));
}

// The window or the frame owns the returned edit, so callers must not delete it.
QTextEdit* TextEditsTest::ShowEdit(const QString& kind, int limit)
{
    if (kind == QLatin1String("frame")) {
        // A negative limit means no call at all. SetMaxLength(-1) would not be the same, because
        // it shows the counter.
        if (limit >= 0) frame_->SetMaxLength(limit);
        return frame_->GetTextEdit();
    }
    // The new edit gets the same rectangle as the frame, so the frame must not stay visible
    // beneath it.
    frame_->hide();
    QTextEdit* edit = nullptr;
    if (kind == QLatin1String("text edit")) {
        auto* text_edit = new TextEdit(window_.data());
        if (limit >= 0) text_edit->SetMaxLength(limit);
        edit = text_edit;
    } else {
        // This kind ignores the limit, so its data rows pass no room.
        edit = new UxTextEdit(window_.data());
    }
    edit->setGeometry(kFrameRect);
    edit->show();
    return edit;
}

void TextEditsTest::undoGivesBackEachStep_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<EditStep>("step");
    // The limit counted from the draft's end, -1 for none.
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("changes");

    const QPair<const char*, EditStep> steps[] = {{"typing", EditStep::Typing},
                                                  {"input method", EditStep::InputMethod},
                                                  {"line break", EditStep::LineBreak},
                                                  {"paste", EditStep::Paste},
                                                  {"drop", EditStep::Drop}};
    // The draft has 6 characters, so rooms of 100, 0 and 1 give limits of 106, 6 and 7. With room
    // 1 the words are cut to fit, while the line break, a single character, fills the limit
    // exactly. Each step gives 7 rows.
    for (const auto& step : steps) {
        for (const char* kind : {"text edit", "frame"}) {
            QTest::addRow("%s, %s below the limit", kind, step.first) << kind << step.second << 100 << true;
            QTest::addRow("%s, %s at the full limit", kind, step.first) << kind << step.second << 0 << false;
            QTest::addRow("%s, %s over the limit", kind, step.first) << kind << step.second << 1 << true;
        }
        QTest::addRow("themed edit, %s", step.first) << "themed edit" << step.second << -1 << true;
    }
}

void TextEditsTest::undoGivesBackEachStep()
{
    QFETCH(QString, kind);
    QFETCH(EditStep, step);
    QFETCH(int, room);
    QFETCH(bool, changes);

    const QString draft = QStringLiteral("draft ");
    QTextEdit* edit = ShowEdit(kind, room < 0 ? -1 : draft.size() + room);
    // Setting the whole text also clears the undo history, so the step under test is the only one
    // that can be undone.
    edit->setPlainText(draft);
    edit->moveCursor(QTextCursor::End);
    edit->setFocus();
    QVERIFY(!edit->document()->isUndoAvailable());

    DoStep(edit, step);
    const QString after = edit->toPlainText();
    if (!changes) {
        QCOMPARE(after, draft);
        // An edit that was refused must leave no undo step, or the user's next undo would seem to
        // do nothing.
        QVERIFY(!edit->document()->isUndoAvailable());
        return;
    }
    QVERIFY(after != draft);
    // The character count includes the separator that ends the last paragraph, so 1 is taken off.
    if (room >= 0) QVERIFY(edit->document()->characterCount() - 1 <= draft.size() + room);

    const QKeySequence redo_keys[] = {QKeySequence(Qt::CTRL + Qt::Key_Y),
                                      QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)};
    // Both redo chords have to work. Each round ends with the text as the step left it, so the
    // second starts from the same state as the first.
    for (const QKeySequence& redo : redo_keys) {
        QTest::keySequence(edit, QKeySequence::Undo);
        QCOMPARE(edit->toPlainText(), draft);
        // One undo must use up the whole history: the insertion and the cut that follows it belong
        // to a single step.
        QVERIFY(!edit->document()->isUndoAvailable());
        QTest::keySequence(edit, redo);
        QCOMPARE(edit->toPlainText(), after);
        QVERIFY(!edit->document()->isRedoAvailable());
    }
}

void TextEditsTest::undoReachesTheStateBeforeTheOverflow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text edit") << "text edit";
    QTest::newRow("frame") << "frame";
}

void TextEditsTest::undoReachesTheStateBeforeTheOverflow()
{
    QFETCH(QString, kind);
    QTextEdit* edit = ShowEdit(kind, 10);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("abcde"));
    // The paste is an undo step apart from the typing before it, so the text goes back from 10
    // characters to 5 and then to none.
    Paste(edit, [] {
        auto* mime = new QMimeData;
        mime->setText(QStringLiteral("fghij"));
        return mime;
    }());
    // The text is full and the caret is at its end, so the x changes nothing. It must not add an
    // undo step either, since the states listed below have no place for one.
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->toPlainText(), QStringLiteral("abcdefghij"));
    // Typed in the middle of the full text: it goes in, the end goes, in one step.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(1);
    edit->setTextCursor(cursor);
    // At position 1 the text would become "aYbcdefghij" with 11 characters; the j is cut, leaving
    // 10. The char overload types a capital letter.
    QTest::keyClick(edit, 'Y');
    QCOMPARE(edit->toPlainText(), QStringLiteral("aYbcdefghi"));

    const QStringList back{"abcdefghij", "abcde", ""};
    // Three undos take back the Y with its cut, the paste and the typing, in that order.
    for (const QString& text : back) {
        QTest::keySequence(edit, QKeySequence::Undo);
        QCOMPARE(edit->toPlainText(), text);
    }
    QVERIFY(!edit->document()->isUndoAvailable());
    for (const QString& text :
         {QStringLiteral("abcde"), QStringLiteral("abcdefghij"), QStringLiteral("aYbcdefghi")}) {
        QTest::keySequence(edit, QKeySequence::Redo);
        QCOMPARE(edit->toPlainText(), text);
    }
    QVERIFY(!edit->document()->isRedoAvailable());
}

void TextEditsTest::keysAtTheFullLimitStillReachTheHost_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("caret");
    for (const char* kind : {"text edit", "frame"}) {
        // Both caret positions matter, because a full text refuses a character at the end but lets
        // one in further inside and drops the last. In neither case may the key be kept from the
        // host.
        QTest::addRow("%s, caret at the end", kind) << kind << 5;
        QTest::addRow("%s, caret inside", kind) << kind << 2;
    }
}

void TextEditsTest::keysAtTheFullLimitStillReachTheHost()
{
    QFETCH(QString, kind);
    QFETCH(int, caret);

    QTextEdit* edit = ShowEdit(kind, 5);
    edit->setPlainText(QStringLiteral("abcde"));
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(caret);
    edit->setTextCursor(cursor);
    edit->setFocus();
    // The keys below go to the window, which passes them to the focus widget, so the edit must
    // have the focus first.
    QTRY_VERIFY(edit->hasFocus());
    // The host sends on Return with a filter of its own on the edit, and the window acts
    // on Ctrl+Return, which Qt's edits leave to their parents.
    ChordCounter send(Qt::Key_Return, Qt::NoModifier, true);
    // Qt runs the filter installed last first, so this one comes before filters that were put on
    // the edit earlier. Both counters are locals, and Qt drops a filter when it is destroyed.
    edit->installEventFilter(&send);
    ChordCounter window_chord(Qt::Key_Return, Qt::ControlModifier, false);
    window_->installEventFilter(&window_chord);

    // Sent to the native window and not to the edit, so the press takes the usual way through the
    // focus widget and, if left unhandled, on to its parents.
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
    // Each counter sees its own chord exactly once. A second count would mean that a press was
    // delivered twice.
    QCOMPARE(send.count, 1);
    QCOMPARE(window_chord.count, 1);
    // Return was taken before the edit could break the line, and Ctrl+Return passed through
    // without changing the text.
    QCOMPARE(edit->toPlainText(), QStringLiteral("abcde"));
}

// Creates the QApplication that widgets need and runs the slots. As the class is declared in a
// source file, its moc output has to be included after it.
QTEST_MAIN(TextEditsTest)
#include "tst_text_edits.moc"
