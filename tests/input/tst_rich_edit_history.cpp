// The chat editor's undo history and length limit: every step a user or the host takes
// is one undo step that gives back exactly what was there before, and mentions and links
// go in whole or not at all.
#include "rich_edit_fixtures.h"

#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <functional>

using namespace orvane;

namespace {

// A limit that leaves every step room.
constexpr int kRoomy = 1000;

// One step under test, done to the editor shown in the fixture's window.
enum class Step {
    Typing,
    LineBreak,
    MentionReplacingTypedAt,
    Mention,
    Emoticon,
    PictureFile,
    ReplyBlock,
    PasteWithLinks,
    DropText,
    ContentList,
};

// Content that starts the history: written with SetTextCharFormatList, which leaves none.
EntryList Draft(const QString& text)
{
    return {TextEntry(text)};
}

void SetCaretToEnd(RichEdit* editor)
{
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    editor->setTextCursor(cursor);
}

}  // namespace

Q_DECLARE_METATYPE(Step)

class RichEditHistoryTest : public QObject, private RichEditFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keysUndoAndRedoOneStepEach_data();
    void keysUndoAndRedoOneStepEach();
    void undoReachesTheStateBeforeTheOverflow();
    void contentListStartsTheHistoryAnew();
    void contentListIsOneEdit();
    void readOnlyBubbleKeepsNoHistory();
    void mentionsAndLinksGoInWholeUnderTheLimit_data();
    void mentionsAndLinksGoInWholeUnderTheLimit();

private:
    void Do(Step step);
    QString picture_;
};

void RichEditHistoryTest::init()
{
    QVERIFY(ShowEditor());
    picture_ = WritePicture(files_.filePath("picture.png"), QSize(20, 10));
    QVERIFY(!picture_.isEmpty());
    editor_->setFocus();
}

void RichEditHistoryTest::cleanup()
{
    CloseEditor();
}

void RichEditHistoryTest::Do(Step step)
{
    switch (step) {
        case Step::Typing:
            QTest::keyClicks(editor_, QStringLiteral("hello"));
            break;
        case Step::LineBreak:
            QTest::keyClick(editor_, Qt::Key_Return, Qt::ShiftModifier);
            break;
        case Step::MentionReplacingTypedAt:
            editor_->InsertAtText(QStringLiteral("42"), QStringLiteral("Ann"), true);
            break;
        case Step::Mention:
            editor_->InsertAtText(QStringLiteral("42"), QStringLiteral("Ann"), false);
            break;
        case Step::Emoticon: {
            SysEmotParam param;
            param.path = picture_;
            editor_->InsertSysEmot(param);
            break;
        }
        case Step::PictureFile:
            PutUrlsOnClipboard({QUrl::fromLocalFile(picture_)});
            QTest::keyClick(editor_, Qt::Key_V, Qt::ControlModifier);
            break;
        case Step::ReplyBlock:
            editor_->InsertReply(ReplyFormat(kThreeRows), true);
            break;
        case Step::PasteWithLinks:
            QApplication::clipboard()->setText(QStringLiteral("see www.example.com and http://a.org/x ok"));
            QTest::keyClick(editor_, Qt::Key_V, Qt::ControlModifier);
            break;
        case Step::DropText: {
            QMimeData data;
            data.setText(QStringLiteral("dropped"));
            // Past the end of the last line: the drop goes in at the end.
            Drop(editor_, &data, QPoint(kEditorRect.width() - 10, kEditorRect.height() - 10));
            break;
        }
        case Step::ContentList: {
            QList<QTextCharFormat> list{TextEntry(QStringLiteral("more ")), TextEntry("@Bo ", "@7"),
                                        TextEntry(QStringLiteral(" end"))};
            editor_->InsertTextCharFormatList(list);
            break;
        }
    }
}

void RichEditHistoryTest::keysUndoAndRedoOneStepEach_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("draft");
    // The limit, counted from the draft's end: kRoomy for room enough.
    QTest::addColumn<int>("room");
    // Whether anything of the step goes in.
    QTest::addColumn<bool>("changes");

    const QString typed_at = QStringLiteral("hi @an");
    struct Row {
        const char* name;
        Step step;
        int partial_room;  // room at which part of the step still goes in, -1 for none
    };
    const Row rows[] = {
        {"typing", Step::Typing, 2},
        {"line break", Step::LineBreak, -1},
        {"mention replacing the typed @", Step::MentionReplacingTypedAt, -1},
        {"mention", Step::Mention, -1},
        {"emoticon", Step::Emoticon, -1},
        {"picture file", Step::PictureFile, -1},
        {"reply block", Step::ReplyBlock, -1},
        {"paste with links", Step::PasteWithLinks, 10},
        {"drop", Step::DropText, 3},
        {"content list", Step::ContentList, 2},
    };
    for (const Row& row : rows) {
        const QString draft = row.step == Step::MentionReplacingTypedAt ? typed_at : QStringLiteral("ab ");
        QTest::addRow("%s below the limit", row.name) << row.step << draft << kRoomy << true;
        QTest::addRow("%s at the full limit", row.name) << row.step << draft << 0 << false;
        if (row.partial_room > 0)
            QTest::addRow("%s over the limit", row.name) << row.step << draft << row.partial_room << true;
    }
    // The block and its paragraph break take two positions: with one left, the block
    // would push the end of the draft out.
    QTest::newRow("reply block with one position left")
        << Step::ReplyBlock << QStringLiteral("ab ") << 1 << false;
}

void RichEditHistoryTest::keysUndoAndRedoOneStepEach()
{
    QFETCH(Step, step);
    QFETCH(QString, draft);
    QFETCH(int, room);
    QFETCH(bool, changes);

    editor_->SetMaxLength(draft.size() + room);
    editor_->SetTextCharFormatList(Draft(draft));
    SetCaretToEnd(editor_);
    QVERIFY(!editor_->document()->isUndoAvailable());
    const QStringList before = Described(editor_);

    Do(step);
    QApplication::processEvents();
    const QStringList after = Described(editor_);
    QVERIFY(editor_->document()->characterCount() - 1 <= draft.size() + room);
    if (!changes) {
        // Kept out whole: no step that changes nothing.
        QCOMPARE(after, before);
        QVERIFY(!editor_->document()->isUndoAvailable());
        return;
    }
    QVERIFY(after != before);

    // Undo and redo by the keys of Qt's editors, both redo chords.
    const QKeySequence redo_keys[] = {QKeySequence(Qt::CTRL + Qt::Key_Y),
                                      QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)};
    for (const QKeySequence& redo : redo_keys) {
        QTest::keySequence(editor_, QKeySequence::Undo);
        QCOMPARE(Described(editor_), before);
        QVERIFY(!editor_->document()->isUndoAvailable());
        QTest::keySequence(editor_, redo);
        QCOMPARE(Described(editor_), after);
        QVERIFY(!editor_->document()->isRedoAvailable());
        QVERIFY(editor_->document()->isUndoAvailable());
    }
}

void RichEditHistoryTest::undoReachesTheStateBeforeTheOverflow()
{
    // Typed, pasted, then typed at the end of a full editor: the last key goes nowhere
    // and each undo goes one step back.
    editor_->SetMaxLength(10);
    QTest::keyClicks(editor_, QStringLiteral("abcde"));
    QApplication::clipboard()->setText(QStringLiteral("fghijkl"));
    QTest::keyClick(editor_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor_->toPlainText(), QStringLiteral("abcdefghij"));
    QTest::keyClick(editor_, Qt::Key_X);
    QCOMPARE(editor_->toPlainText(), QStringLiteral("abcdefghij"));

    QTest::keySequence(editor_, QKeySequence::Undo);
    QCOMPARE(editor_->toPlainText(), QStringLiteral("abcde"));
    QTest::keySequence(editor_, QKeySequence::Undo);
    QCOMPARE(editor_->toPlainText(), QString());
    QVERIFY(!editor_->document()->isUndoAvailable());
    QTest::keySequence(editor_, QKeySequence::Redo);
    QTest::keySequence(editor_, QKeySequence::Redo);
    QCOMPARE(editor_->toPlainText(), QStringLiteral("abcdefghij"));
    QVERIFY(!editor_->document()->isRedoAvailable());

    // In the middle of a full editor a typed key goes in and the end goes, in one step.
    QTextCursor cursor = editor_->textCursor();
    cursor.setPosition(2);
    editor_->setTextCursor(cursor);
    QTest::keyClick(editor_, Qt::Key_X);
    QCOMPARE(editor_->toPlainText(), QStringLiteral("abxcdefghi"));
    QTest::keySequence(editor_, QKeySequence::Undo);
    QCOMPARE(editor_->toPlainText(), QStringLiteral("abcdefghij"));
}

void RichEditHistoryTest::contentListStartsTheHistoryAnew()
{
    QTest::keyClicks(editor_, QStringLiteral("draft"));
    QVERIFY(editor_->document()->isUndoAvailable());
    editor_->SetTextCharFormatList({TextEntry(QStringLiteral("loaded ")), TextEntry("@Ann ", "@42")});
    QVERIFY(!editor_->document()->isUndoAvailable());
    QTest::keySequence(editor_, QKeySequence::Undo);
    QCOMPARE(TextEntries(editor_), (QStringList{"|loaded ", "@42|@Ann "}));
    // Editing goes on with a history of its own.
    QTest::keyClicks(editor_, QStringLiteral("x"));
    QTest::keySequence(editor_, QKeySequence::Undo);
    QCOMPARE(TextEntries(editor_), (QStringList{"|loaded ", "@42|@Ann "}));
}

void RichEditHistoryTest::contentListIsOneEdit()
{
    // Entry by entry, a long message was laid out again after each one: seconds for a
    // few thousand entries. One edit lays it out once.
    constexpr int kGroups = 300;
    EntryList list;
    QString shown;
    for (int group = 0; group < kGroups; ++group) {
        list << TextEntry(QStringLiteral("text ")) << TextEntry("@Ann ", "@42") << ImageEntry(picture_);
        shown += QStringLiteral("text @Ann ") + kObject;
    }
    editor_->setReadOnly(true);
    editor_->SetMaxLength(shown.size());
    QSignalSpy changes(editor_.data(), &QTextEdit::textChanged);
    QSignalSpy layouts(editor_->document()->documentLayout(), &QAbstractTextDocumentLayout::update);
    editor_->SetTextCharFormatList(list);
    QCOMPARE(editor_->toPlainText(), shown);
    // The clearing and the insertion.
    QVERIFY2(changes.count() <= 2, qPrintable(QString::number(changes.count())));
    QVERIFY2(layouts.count() <= 4, qPrintable(QString::number(layouts.count())));
}

void RichEditHistoryTest::readOnlyBubbleKeepsNoHistory()
{
    QTest::keyClicks(editor_, QStringLiteral("typed"));
    QVERIFY(editor_->document()->isUndoAvailable());
    editor_->setReadOnly(true);
    QVERIFY(!editor_->isUndoRedoEnabled());
    editor_->SetTextCharFormatList(Draft(QStringLiteral("a message")));
    editor_->InsertAtText(QStringLiteral("42"), QStringLiteral("Ann"), false);
    QVERIFY(!editor_->document()->isUndoAvailable());
    editor_->setReadOnly(false);
    QVERIFY(editor_->isUndoRedoEnabled());
    QVERIFY(!editor_->document()->isUndoAvailable());
}

void RichEditHistoryTest::mentionsAndLinksGoInWholeUnderTheLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<EntryList>("list");
    QTest::addColumn<QStringList>("entries");

    QTextCharFormat flagged = TextEntry(QStringLiteral("www.example.com"));
    flagged.setProperty(RichEditPropertyLinkFlag, true);
    const QString link = QStringLiteral("www.example.com");
    QTest::newRow("mention past the limit")
        << 8 << EntryList{TextEntry("ab "), TextEntry("@Annabel ", "@42")} << QStringList{"|ab "};
    QTest::newRow("mention just within") << 12 << EntryList{TextEntry("ab "), TextEntry("@Annabel ", "@42")}
                                         << QStringList{"|ab ", "@42|@Annabel "};
    QTest::newRow("host's link past the limit")
        << 10 << EntryList{TextEntry("ab "), flagged, TextEntry("z")} << QStringList{"|ab "};
    QTest::newRow("read-back link past the limit")
        << 10 << EntryList{TextEntry("ab "), TextEntry(link, link), TextEntry("z")} << QStringList{"|ab "};
    QTest::newRow("text is cut, and ends the list")
        << 5 << EntryList{TextEntry("abcdefg"), TextEntry("@Bo ", "@7")} << QStringList{"|abcde"};
}

void RichEditHistoryTest::mentionsAndLinksGoInWholeUnderTheLimit()
{
    QFETCH(int, limit);
    QFETCH(EntryList, list);
    QFETCH(QStringList, entries);

    // Written as a content list, and as the host's mention after typed text.
    editor_->SetMaxLength(limit);
    editor_->SetTextCharFormatList(list);
    QCOMPARE(TextEntries(editor_), entries);

    editor_->SetTextCharFormatList({});
    const QString typed = list.first().stringProperty(RichEditPropertyContent);
    QTest::keyClicks(editor_, typed);
    const QTextCharFormat second = list.at(1);
    if (!second.anchorHref().startsWith(QLatin1Char('@'))) return;
    const QString name = second.stringProperty(RichEditPropertyContent).mid(1).chopped(1);
    editor_->InsertAtText(second.anchorHref().mid(1), name, false);
    QCOMPARE(TextEntries(editor_), entries);
}

QTEST_MAIN(RichEditHistoryTest)
#include "tst_rich_edit_history.moc"
