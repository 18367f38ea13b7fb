/*
 * Checks that a RichEdit turns entries for text, links, mentions, replies and pictures into a
 * document and back without loss, and that it sizes, paints and pastes them as expected. Small
 * helpers build the entries, an editor takes them in, ReadList fetches them again and Describe
 * turns them into strings to compare; TextRuns and FirstImage look at the document's own formats
 * instead. The paste tests go through the clipboard and leave files in a folder that outlives the
 * run, so its contents are noted once at the start and newcomers are removed after each test. On
 * Unix the program also puts its own open64 in front of the C library's, which lets one test make
 * file creations fail.
 */
#include "rich_edit_fixtures.h"
#include "support/when_shown.h"

#include <orvane/input/chat/reply_text_object.h>
#include <orvane/input/chat/rich_edit.h>
#include <orvane/look/skin_manager.h>
#include <orvane/utils/text_functions.h>
#include <orvane/views/viewer/image_viewer.h>
#include <orvane/windows/menus/menu.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMimeData>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#endif

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
// A file system that creates a file and still reports its exclusive creation as failed,
// as one short of descriptors under a memory checker does: while `creations_to_fail` is
// above 0, each such creation counts it down and fails.
namespace {
// Atomic because open64 serves the whole process, and a thread of a library may open a file while
// a test sets the counter. At 0 the calls pass through unchanged.
std::atomic<int> creations_to_fail{0};
}

// A definition in the program itself is found before the one in the shared C library, so libraries
// that call open64 land here too. Its name, C linkage and signature must match for that to work.
extern "C" int open64(const char* path, int flags, ...)
{
    mode_t mode = 0;
    // The mode is passed when a file may be created. Reading an argument that the caller did not
    // pass is undefined, so for a plain open it stays 0 and is not looked at.
    if (flags & O_CREAT) {
        va_list args;
        va_start(args, flags);
        // Variadic arguments narrower than int arrive promoted to int, so the mode is read as int
        // and converted back.
        mode = mode_t(va_arg(args, int));
        va_end(args);
    }
    using Open = int (*)(const char*, int, ...);
    // RTLD_NEXT looks for the next definition after this one; a plain call to open64 would come
    // back here without end. The lookup is done once, on the first call.
    static const auto real_open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open64"));
    const int descriptor = real_open(path, flags, mode);
    // Only a creation that really succeeded is turned into a failure, so the new file stays on the
    // disk although the caller is told there is none. Opens without O_EXCL never use up the
    // counter.
    if (descriptor >= 0 && (flags & O_EXCL) && creations_to_fail > 0) {
        --creations_to_fail;
        close(descriptor);
        // Set after close(), which may change errno itself.
        errno = EMFILE;
        return -1;
    }
    return descriptor;
}
#endif

using namespace orvane;

namespace {

// More than one trip, so that a change which only shows when the output is fed in again is found
// too.
constexpr int kRoundTrips = 3;
// The width at which a read-only editor is expected to stop growing when SetMaxWidth was not
// called.
constexpr int kMaxWidth = 300;
// Default document margin 4 on both sides, and 2 pixels of slack.
constexpr int kWidthExtra = 10;
// The text colour expected of a mention.
const QColor kLinkColour(0x4b, 0xc4, 0xfc);

// An entry that is only flagged as a link and carries no href: the editor has to take the target
// from the text.
QTextCharFormat LinkEntry(const QString& content)
{
    QTextCharFormat entry = TextEntry(content);
    entry.setProperty(RichEditPropertyLinkFlag, true);
    return entry;
}

// The shown text and the target differ: id 42 and name Ann give the text "@Ann " with its closing
// blank and the href "@42".
QTextCharFormat MentionEntry(const QString& id, const QString& name)
{
    return TextEntry(QStringLiteral("@") + name + QLatin1Char(' '), QStringLiteral("@") + id);
}

QTextCharFormat ReplyEntry(const QList<pair_string_string_type>& rows)
{
    QTextCharFormat entry;
    entry.setObjectType(RichEditReplyObject);
    // The rows travel as one QVariant in the content property, where a text entry keeps its
    // string; the object type tells the two apart.
    entry.setProperty(RichEditPropertyContent, QVariant::fromValue(rows));
    return entry;
}

// What an entry means, so that lists compare readably.
QString Describe(const QTextCharFormat& entry)
{
    switch (entry.objectType()) {
        case RichEditReplyObject: {
            QStringList rows;
            for (const pair_string_string_type& row : ReplyTextObject::GetRows(entry))
                rows << row.first + QLatin1Char('=') + row.second;
            return QStringLiteral("reply[%1]").arg(rows.join(QLatin1Char('|')));
        }
        case RichEditImageObject:
            // Only the file name is printed, since the folder of the test pictures has another
            // path in each run.
            return QStringLiteral("image[%1 %2x%3]")
                .arg(QFileInfo(entry.stringProperty(QTextFormat::ImageName)).fileName(),
                     QString::number(entry.doubleProperty(QTextFormat::ImageWidth)),
                     QString::number(entry.doubleProperty(QTextFormat::ImageHeight)));
        default:
            // Both values go into a single arg() call, which replaces the markers in one pass.
            // With two chained calls, a content such as "%2" would itself be taken for a marker
            // and be filled with the href.
            return QStringLiteral("text[%1|%2]")
                .arg(entry.stringProperty(RichEditPropertyContent), entry.anchorHref());
    }
}

QStringList Describe(const EntryList& list)
{
    QStringList described;
    for (const QTextCharFormat& entry : list) described << Describe(entry);
    return described;
}

EntryList ReadList(RichEdit& edit)
{
    // The editor appends to the list it is given, so the reading starts from an empty one.
    EntryList list;
    edit.GetTextCharFormatList(list);
    return list;
}

// The formats of the document's characters that are not objects, with their text.
QList<QPair<QString, QTextCharFormat>> TextRuns(const QTextDocument* document)
{
    // Neighbouring characters of equal format share a fragment, so the number of runs tells where
    // the format changes. Paragraph breaks are not part of any run and an empty paragraph adds
    // none, while pictures do appear, which FirstImage relies on.
    QList<QPair<QString, QTextCharFormat>> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            runs.append({it.fragment().text(), it.fragment().charFormat()});
    return runs;
}

QTextImageFormat FirstImage(const QTextDocument* document)
{
    for (const auto& run : TextRuns(document))
        if (run.second.isImageFormat()) return run.second.toImageFormat();
    // Without a picture the result is an empty format with no name and a size of 0, so that the
    // caller's comparison fails instead of the program.
    return {};
}

// Returns the absolute path, as the tests compare it with the name stored in the document, or an
// empty string when saving fails. The suffix of the path selects the file format, and an existing
// file is overwritten, so data rows can reuse one name.
QString WritePicture(const QString& path, const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    if (!image.save(path)) return QString();
    return QFileInfo(path).absoluteFilePath();
}

void Paste(RichEdit& edit, const QImage& image)
{
    auto* mime = new QMimeData;
    mime->setImageData(image);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    edit.paste();
}

// Image data, 20 x 10, on the clipboard.
void PutRedImageOnClipboard()
{
    // Kept apart from the paste, so that a test can fill the clipboard first and make file
    // creation fail only for the paste itself.
    QImage red(20, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    auto* mime = new QMimeData;
    mime->setImageData(red);
    QApplication::clipboard()->setMimeData(mime);
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration and calls a test once per row
// of its _data function. The members live as long as the object, so the tests share both folders,
// and cleanup() keeps the files pasted by one test from shifting the numbers in the next.
class TestRichEditContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void DocumentToList();
    void RoundTripKeepsHostileContent_data();
    void RoundTripKeepsHostileContent();
    void LinkEntriesShowTheirText();
    void MentionLooksAndTargets();
    void InsertAtTextDeletesOnlyTheTypedAt_data();
    void InsertAtTextDeletesOnlyTheTypedAt();
    void ReplyBlock();
    void ReplyRowsPaintHover();
    void EmoticonSizes_data();
    void EmoticonSizes();
    void ImageSizes_data();
    void ImageSizes();
    void ImageShowsItsPicture();
    void ReadOnlyWidth_data();
    void ReadOnlyWidth();
    void ReadOnlyWidthWithPicturesAndMaxWidth();
    void PictureSizeIsReadFromTheFileHeader();
    void PastedImagesNeverReplaceFiles();
    void PastedImageGoesPastLinksInTheFolder();
    void PastedImageThatCannotBeWrittenIsNotInserted();
    void FailedCreationThatLeavesItsFileEndsThePaste();
    void ViewerAndMenuAreMadeOnFirstUse();

private:
    // File names are appended to it directly, so it has to end with a separator.
    QString temp_folder_;
    // The names found before the first test; cleanup() never removes these.
    QSet<QString> temp_entries_before_;
    // Holds the pictures the tests write themselves. It is deleted with its contents when the test
    // object goes, not after each test.
    QTemporaryDir pictures_;
};

void TestRichEditContent::initTestCase()
{
    // Chosen before any editor exists, since colours are compared later and must not depend on a
    // default skin.
    SkinManager::GetInstance()->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
    // A failure here makes Qt Test skip the tests, which could not write their pictures.
    QVERIFY(pictures_.isValid());
    temp_folder_ = GetTempImageSavePath();
    const QStringList before = QDir(temp_folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    temp_entries_before_ = QSet<QString>(before.begin(), before.end());
}

// Leaves the shared folder of pasted pictures as it was.
void TestRichEditContent::cleanup()
{
    // Listed anew each time, as the tests create files and folders in it; this runs after every
    // data row as well.
    const QStringList now = QDir(temp_folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& name : now) {
        if (temp_entries_before_.contains(name)) continue;
        const QString path = temp_folder_ + name;
        // PastedImagesNeverReplaceFiles makes a folder with a picture's name, and QFile::remove
        // does not delete folders.
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

void TestRichEditContent::DocumentToList()
{
    RichEdit edit;
    // A new document still has one empty paragraph, which must not become an entry.
    QVERIFY(ReadList(edit).isEmpty());

    edit.setPlainText(QStringLiteral("ab\ncd"));
    EntryList list{TextEntry(QStringLiteral("kept"))};
    edit.GetTextCharFormatList(list);  // appends, joining text to the last text entry
    // The break between two paragraphs belongs to the entry that starts the second one. So "ab"
    // joins "kept" to "keptab", and the next entry is "\ncd".
    QCOMPARE(Describe(list), QStringList({QStringLiteral("text[keptab|]"), QStringLiteral("text[\ncd|]")}));
    // objectType() would give 0 for a missing property; comparing the QVariant demands that the
    // property is really set.
    QCOMPARE(list.at(1).property(QTextFormat::ObjectType), QVariant(int(RichEditTextObject)));

    // Formatting other than the href is not a piece of its own.
    QTextCursor cursor(edit.document());
    // Bold on the first letter alone splits "ab" into the fragments "a" and "b", which still have
    // to come back as one entry.
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    QCOMPARE(Describe(ReadList(edit)),
             QStringList({QStringLiteral("text[ab|]"), QStringLiteral("text[\ncd|]")}));
}

void TestRichEditContent::RoundTripKeepsHostileContent_data()
{
    QTest::addColumn<EntryList>("list");
    QTest::addColumn<QString>("shown");

    // These characters take two UTF-16 units each, and the second emoji is followed by a skin tone
    // modifier. Text cut between any of these parts would come back different.
    const QString emoji = QStringLiteral("hi \U0001F600\U0001F44D\U0001F3FD there");
    // Each letter is followed by separate accents. Composing them, such as e and U+0301 into one
    // character, would look the same but change the string.
    const QString combining = QStringLiteral("e\u0301 a\u0308\u0323 n\u0303");
    // Rendered as plain HTML, runs of blanks would shrink to one and those at the edges would
    // vanish.
    const QString blanks = QStringLiteral("  a   b    c  ");
    // Unescaped, the tags would be taken as markup and "&amp;" would shrink to "&"; passed through
    // chained arg() calls, the percent signs would be replaced.
    const QString markup = QStringLiteral("<b>x</b> &amp; & \"q\" 'a' %1 %2 %3");

    QTest::newRow("emoji") << EntryList{TextEntry(emoji)} << emoji;
    QTest::newRow("combining marks") << EntryList{TextEntry(combining)} << combining;
    QTest::newRow("runs of blanks") << EntryList{TextEntry(blanks), TextEntry(QStringLiteral("\n  x  ")),
                                                 TextEntry(QStringLiteral("\n"))}
                                    << blanks + QStringLiteral("\n  x  \n");
    QTest::newRow("markup, quotes, %2") << EntryList{TextEntry(markup)} << markup;
    QTest::newRow("link text") << EntryList{TextEntry(QStringLiteral("see ")),
                                            TextEntry(QStringLiteral("http://a.com/?q=<x>&y=\"%2\"  z"),
                                                      QStringLiteral("http://a.com/?q=<x>&y=\"%2\"  z"))}
                               << QStringLiteral("see http://a.com/?q=<x>&y=\"%2\"  z");
    QTest::newRow("mention id and name")
        << EntryList{MentionEntry(QStringLiteral("<id> & \"%2\" %1"),
                                  QStringLiteral("An  \U0001F600 e\u0301 <&> '%2'")),
                     TextEntry(QStringLiteral("  after"))}
        << QStringLiteral("@An  \U0001F600 e\u0301 <&> '%2'   after");
    // The text ends in two blanks, one from the name and one that closes every mention. Trimming
    // would lose the first.
    QTest::newRow("mention name ending in a blank")
        << EntryList{MentionEntry(QStringLiteral("7"), QStringLiteral("Bo "))} << QStringLiteral("@Bo  ");
    // Each paragraph break starts an entry of its own, so the two breaks at the end stay two
    // entries and stand for two empty paragraphs.
    QTest::newRow("mixed paragraphs") << EntryList{MentionEntry(QStringLiteral("1"), QStringLiteral("Ann")),
                                                   TextEntry(QStringLiteral("a&b")),
                                                   TextEntry(QStringLiteral("\n%2<")),
                                                   MentionEntry(QStringLiteral("%1"), QStringLiteral("%2")),
                                                   TextEntry(QStringLiteral("\n")),
                                                   TextEntry(QStringLiteral("\n"))}
                                      << QStringLiteral("@Ann a&b\n%2<@%2 \n\n");
}

void TestRichEditContent::RoundTripKeepsHostileContent()
{
    QFETCH(EntryList, list);
    QFETCH(QString, shown);

    // Taken once before the loop, which overwrites the list with what each trip reads. Every trip
    // is thus compared with the first input and not merely with the trip before it.
    const QStringList expected = Describe(list);
    for (int trip = 0; trip < kRoundTrips; ++trip) {
        RichEdit edit;
        edit.SetTextCharFormatList(list);
        QCOMPARE(edit.toPlainText(), shown);
        list = ReadList(edit);
        QCOMPARE(Describe(list), expected);
    }
}

void TestRichEditContent::LinkEntriesShowTheirText()
{
    const QString address = QStringLiteral("http://x.org/<a href=\"y\">&amp;'%2'");
    RichEdit edit;
    edit.SetTextCharFormatList({TextEntry(QStringLiteral("go ")), LinkEntry(address)});
    QCOMPARE(edit.toPlainText(), QStringLiteral("go ") + address);
    // With the document's own link look, as an anchor in markup gets it.
    QTextDocument probe;
    // The look of an anchor is taken from Qt's own HTML import rather than written down here, as
    // it can vary with the palette.
    probe.setHtml(QStringLiteral("<a href=\"x\">x</a>"));
    const QTextCharFormat look = TextRuns(&probe).first().second;
    // Run 0 is "go ", run 1 is the link.
    const QTextCharFormat link = TextRuns(edit.document()).at(1).second;
    QCOMPARE(link.foreground(), look.foreground());
    QCOMPARE(link.fontUnderline(), look.fontUnderline());

    // A link entry comes back as a link to itself, and goes on being one.
    EntryList list = ReadList(edit);
    // One arg() call fills both places of %1, and as no second call follows, the "%2" inside the
    // address stays as it is.
    QCOMPARE(Describe(list),
             QStringList({QStringLiteral("text[go |]"), QStringLiteral("text[%1|%1]").arg(address)}));
    RichEdit again;
    again.SetTextCharFormatList(list);
    const auto runs = TextRuns(again.document());
    QCOMPARE(runs.size(), 2);
    // Here the anchor has to come from a list that an editor produced, not from LinkEntry.
    QVERIFY(runs.at(1).second.isAnchor());
    QCOMPARE(runs.at(1).second.anchorHref(), address);
}

void TestRichEditContent::MentionLooksAndTargets()
{
    RichEdit edit;
    edit.InsertAtText(QStringLiteral("42"), QStringLiteral("Ann"), false);
    QCOMPARE(edit.toPlainText(), QStringLiteral("@Ann "));
    const auto runs = TextRuns(edit.document());
    QCOMPARE(runs.size(), 1);  // every character, the blank included, is in the anchor
    const QTextCharFormat format = runs.first().second;
    QVERIFY(format.isAnchor());
    QCOMPARE(format.anchorHref(), QStringLiteral("@42"));
    QCOMPARE(format.foreground().color(), kLinkColour);
    // Mentions differ from links in this: they have the link colour but no underline.
    QVERIFY(!format.fontUnderline());
    QCOMPARE(Describe(ReadList(edit)), QStringList{QStringLiteral("text[@Ann |@42]")});
}

void TestRichEditContent::InsertAtTextDeletesOnlyTheTypedAt_data()
{
    // The first column is the name of a mention inserted beforehand, or empty for none; the last
    // is the whole text after inserting Ann.
    QTest::addColumn<QString>("mention_before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // The text from the typed @ up to the cursor goes: "@jo" is removed from "hello @jo", and the
    // mention takes its place.
    QTest::newRow("typed @ and two letters")
        << QString() << QStringLiteral("hello @jo") << QStringLiteral("hello @Ann ");
    QTest::newRow("no @") << QString() << QStringLiteral("hello jo") << QStringLiteral("hello jo@Ann ");
    QTest::newRow("@ just typed") << QString() << QStringLiteral("x@") << QStringLiteral("x@Ann ");
    // The only @ here belongs to Bob's mention. Searching the plain text for the last @ would find
    // it and delete "@Bob x y" altogether.
    QTest::newRow("earlier mention, no typed @")
        << QStringLiteral("Bob") << QStringLiteral("x y") << QStringLiteral("@Bob x y@Ann ");
    QTest::newRow("typed @ after a mention")
        << QStringLiteral("Bob") << QStringLiteral("x @y") << QStringLiteral("@Bob x @Ann ");
    // The deletion crosses the paragraph break, so "@a", the break and "b" are all replaced and a
    // single line is left.
    QTest::newRow("typed @ in an earlier paragraph")
        << QString() << QStringLiteral("@a\nb") << QStringLiteral("@Ann ");
}

void TestRichEditContent::InsertAtTextDeletesOnlyTheTypedAt()
{
    QFETCH(QString, mention_before);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    RichEdit edit;
    if (!mention_before.isEmpty()) edit.InsertAtText(QStringLiteral("1"), mention_before, false);
    const QStringList lines = typed.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Keys are typed one by one as a user would do it. Shift+Return gives the line break that
        // the comparison below expects as "\n".
        if (i > 0) QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(&edit, lines.at(i));
    }
    const QString before = mention_before.isEmpty() ? QString() : QStringLiteral("@%1 ").arg(mention_before);
    // Checked before the second insertion, so that a fault in typing is not mistaken for one in
    // the deletion.
    QCOMPARE(edit.toPlainText(), before + typed);

    edit.InsertAtText(QStringLiteral("42"), QStringLiteral("Ann"), true);
    QCOMPARE(edit.toPlainText(), expected);
    const EntryList list = ReadList(edit);
    QCOMPARE(Describe(list.last()), QStringLiteral("text[@Ann |@42]"));
    // The text typed behind Bob's mention must not have joined its anchor, and the deletion must
    // not have shortened it.
    if (!mention_before.isEmpty()) QCOMPARE(Describe(list.first()), QStringLiteral("text[@Bob |@1]"));
}

void TestRichEditContent::ReplyBlock()
{
    const QList<pair_string_string_type> rows{{QStringLiteral("u1"), QStringLiteral("first\nsecond line")},
                                              {QStringLiteral("u<2>"), QStringLiteral("& \"two\"")},
                                              {QStringLiteral("u3"), QStringLiteral("three")}};
    RichEdit edit;
    edit.resize(240, 200);
    QTest::keyClicks(&edit, QStringLiteral("hi"));
    edit.InsertReply(TextEntry(QStringLiteral("not a reply")), true);  // ignored
    QCOMPARE(edit.toPlainText(), QStringLiteral("hi"));

    edit.InsertReply(ReplyEntry(rows), true);
    // U+FFFC is the character that stands for an embedded object. The reply goes to the start
    // although the cursor is behind "hi", and the break after it shows up as "\nhi" in the list.
    QCOMPARE(edit.toPlainText(), QStringLiteral("\uFFFC\nhi"));
    const QStringList expected{Describe(ReplyEntry(rows)), QStringLiteral("text[\nhi|]")};
    QCOMPARE(Describe(ReadList(edit)), expected);

    // A row of 20 per quoted message.
    ReplyTextObject object;
    object.SetWidth(240);
    QCOMPARE(object.intrinsicSize(edit.document(), 0, ReplyEntry(rows)), QSizeF(240, 60));

    // Written back, the reply goes to the document start, ahead of text before it.
    RichEdit bubble;
    bubble.setReadOnly(true);
    bubble.SetTextCharFormatList({TextEntry(QStringLiteral("x")), ReplyEntry(rows)});
    // No break is added behind the reply here, unlike with InsertReply above. A list read from an
    // editor already carries that break in the following text entry, and a second one would make
    // the content grow.
    QCOMPARE(bubble.toPlainText(), QStringLiteral("\uFFFCx"));
    QCOMPARE(Describe(ReadList(bubble)),
             QStringList({Describe(ReplyEntry(rows)), QStringLiteral("text[x|]")}));
}

void TestRichEditContent::ReplyRowsPaintHover()
{
    const QList<pair_string_string_type> rows{{QStringLiteral("a"), QStringLiteral("one")},
                                              {QStringLiteral("b"), QStringLiteral("two")}};
    RichEdit edit;
    edit.resize(200, 100);
    edit.InsertReply(ReplyEntry(rows), true);

    // Starts as null, so that an editor without such a child fails at the check below instead of
    // crashing.
    ReplyTextObject* object = nullptr;
    for (ReplyTextObject* child : edit.findChildren<ReplyTextObject*>()) object = child;
    QVERIFY(object);
    // Rows count from 0, so this is the second one.
    object->SetHoverLine(1);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCOMPARE(object->GetWidth(), 200);  // follows the editor's width
    const QImage image = edit.viewport()->grab().toImage();
    const QColor hover(SkinManager::GetInstance()->getNeutralColorString(SkinManager::ColorNumber300));
    const int x = 150;  // right of the texts
    // Samples the middle of each row: with rows of 20, y is 30 for the hovered row and 10 for the
    // first, which must not have the hover colour.
    QCOMPARE(image.pixelColor(x, ReplyTextObject::kLineHeight + ReplyTextObject::kLineHeight / 2).rgb(),
             hover.rgb());
    QVERIFY(image.pixelColor(x, ReplyTextObject::kLineHeight / 2).rgb() != hover.rgb());
}

void TestRichEditContent::EmoticonSizes_data()
{
    QTest::addColumn<bool>("natural");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("fixed") << false << QSize(26, 26);
    // The natural size is scaled to a width of 40 with its proportions kept: 50 x 30 times 0.8 is
    // 40 x 24. The fixed size above ignores the proportions.
    QTest::newRow("natural 50 x 30") << true << QSize(40, 24);
}

void TestRichEditContent::EmoticonSizes()
{
    QFETCH(bool, natural);
    QFETCH(QSize, shown);
    const QString path =
        WritePicture(pictures_.filePath(QStringLiteral("smile.png")), QSize(50, 30), Qt::yellow);

    RichEdit edit;
    SysEmotParam param;
    param.data1 = QStringLiteral("d1");
    param.path = path;
    param.data3 = QStringLiteral("d3");
    param.data4 = QStringLiteral("d4");
    param.use_natural_size = natural;
    edit.InsertSysEmot(param);

    const QTextImageFormat inserted = FirstImage(edit.document());
    QCOMPARE(QSize(int(inserted.width()), int(inserted.height())), shown);
    // The size is kept twice, as the format's own width and height and in the emoticon properties,
    // and the two must agree.
    QCOMPARE(inserted.intProperty(RichEditPropertyEmoticonWidth), shown.width());
    QCOMPARE(inserted.intProperty(RichEditPropertyEmoticonHeight), shown.height());
    QCOMPARE(inserted.stringProperty(RichEditPropertyEmoticonPath), path);
    QCOMPARE(inserted.stringProperty(RichEditPropertyEmoticonData1), QStringLiteral("d1"));
    QCOMPARE(inserted.stringProperty(RichEditPropertyEmoticonData3), QStringLiteral("d3"));
    QCOMPARE(inserted.stringProperty(RichEditPropertyEmoticonData4), QStringLiteral("d4"));

    // A host entry without sizes gets them written into the list it passes.
    QTextImageFormat entry;
    entry.setName(path);
    entry.setProperty(RichEditPropertyEmoticon, 1);
    entry.setProperty(RichEditPropertyEmoticonUseNaturalSize, natural);
    // The list holds a copy, so the sizes are read from the list afterwards and not from `entry`.
    EntryList list{entry};
    RichEdit other;
    other.InsertTextCharFormatList(list);
    QCOMPARE(list.first().intProperty(RichEditPropertyEmoticonWidth), shown.width());
    QCOMPARE(list.first().intProperty(RichEditPropertyEmoticonHeight), shown.height());
    const QTextImageFormat written = FirstImage(other.document());
    QCOMPARE(QSize(int(written.width()), int(written.height())), shown);
}

void TestRichEditContent::ImageSizes_data()
{
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("shown");
    // The default maximum of 300 less the two margins of 4 leaves 292, and half of that is 146.
    QTest::newRow("read-only, wide") << true << QSize(1000, 500) << QSize(292, 146);
    // Neither side may be shown smaller than 40.
    QTest::newRow("read-only, tiny") << true << QSize(10, 10) << QSize(40, 40);
    // Only the width is limited; a tall picture keeps its full height.
    QTest::newRow("read-only, tall") << true << QSize(100, 3000) << QSize(100, 3000);
    // The editor is 200 wide, which leaves 192 between the margins.
    QTest::newRow("editable, into the editor") << false << QSize(1000, 500) << QSize(192, 96);
    // Scaled to 192 the height would be just under 4, so it is raised to 40 and the proportions
    // are given up.
    QTest::newRow("editable, thin") << false << QSize(1000, 20) << QSize(192, 40);
}

void TestRichEditContent::ImageSizes()
{
    QFETCH(bool, read_only);
    QFETCH(QSize, file);
    QFETCH(QSize, shown);
    const QString path = WritePicture(pictures_.filePath(QStringLiteral("picture.png")), file, Qt::blue);

    RichEdit edit;
    // Limits the editable rows only: the read-only ones expect up to 292, more than this width.
    edit.resize(200, 300);
    edit.setReadOnly(read_only);
    edit.SetTextCharFormatList({ImageEntry(path)});
    const QTextImageFormat inserted = FirstImage(edit.document());
    QCOMPARE(inserted.name(), path);
    QCOMPARE(QSize(int(inserted.width()), int(inserted.height())), shown);
}

void TestRichEditContent::ImageShowsItsPicture()
{
    // A name with blanks and URL escapes still finds its picture.
    const QString path =
        WritePicture(pictures_.filePath(QStringLiteral("a b%20c#d.png")), QSize(60, 60), QColor(Qt::red));
    RichEdit edit;
    edit.resize(300, 300);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.SetTextCharFormatList({ImageEntry(path)});
    // Polls with the event loop running, as the picture may arrive after the call has returned.
    QTRY_VERIFY(!edit.document()->resource(QTextDocument::ImageResource, QUrl(path)).isNull());
    // With a margin of 4 the 60 x 60 picture reaches from 4 to 63, so this point is well inside
    // it.
    QTRY_COMPARE(edit.viewport()->grab().toImage().pixelColor(30, 30), QColor(Qt::red));

    // Clearing the content drops the movies with it.
    edit.SetTextCharFormatList({});
    QTRY_VERIFY(edit.findChildren<QMovie*>().isEmpty());
}

void TestRichEditContent::ReadOnlyWidth_data()
{
    const QString word = QStringLiteral("word");
    const QString longer = QStringLiteral("a longer line");
    QTest::addColumn<EntryList>("list");
    QTest::addColumn<QStringList>("widest_line");  // its pieces, measured one by one

    QTest::newRow("one line") << EntryList{TextEntry(word)} << QStringList{word};
    // An empty list of pieces stands for the maximum width, which 200 letters m exceed in any
    // usual font.
    QTest::newRow("capped") << EntryList{TextEntry(QString(200, QLatin1Char('m')))} << QStringList();
    QTest::newRow("two lines: the wider")
        << EntryList{TextEntry(longer + QLatin1Char('\n') + word)} << QStringList{longer};
    // The break leads the second entry, whose text must therefore not be added to the line before
    // it.
    QTest::newRow("a break starts a line")
        << EntryList{TextEntry(longer), TextEntry(QLatin1Char('\n') + word)} << QStringList{longer};
    // The plain word and the mention stand on one line but are separate runs, so their widths are
    // measured one by one and summed.
    QTest::newRow("runs of one line add up")
        << EntryList{TextEntry(word), MentionEntry(QStringLiteral("1"), word)}
        << QStringList{word, QStringLiteral("@word ")};
}

void TestRichEditContent::ReadOnlyWidth()
{
    QFETCH(EntryList, list);
    QFETCH(QStringList, widest_line);
    RichEdit edit;
    edit.setReadOnly(true);
    const QFontMetricsF metrics(edit.font());
    qreal advance = 0;
    for (const QString& piece : widest_line) advance += metrics.horizontalAdvance(piece);
    // The fraction is cut off: an advance of 30.6 gives 30 + 10 = 40, and the tolerance of 1 below
    // lets an editor that rounds up to 41 pass.
    const int expected = widest_line.isEmpty() ? kMaxWidth : int(advance) + kWidthExtra;

    edit.SetTextCharFormatList(list);
    // Whole pixels of a fractional advance.
    QVERIFY2(std::abs(edit.width() - expected) <= 1,
             qPrintable(QStringLiteral("%1 != %2").arg(edit.width()).arg(expected)));
    // Equal limits mean that the width is fixed, so a layout cannot stretch or squeeze the editor.
    QCOMPARE(edit.minimumWidth(), edit.maximumWidth());
}

void TestRichEditContent::ReadOnlyWidthWithPicturesAndMaxWidth()
{
    const QString longer = QStringLiteral("a longer line");
    const QString word = QStringLiteral("word");
    const QSize picture_size(100, 50);
    const QString picture =
        WritePicture(pictures_.filePath(QStringLiteral("line.png")), picture_size, Qt::green);

    // A picture after a text of two lines adds to the second line only.
    RichEdit edit;
    edit.setReadOnly(true);
    edit.SetTextCharFormatList({TextEntry(longer + QLatin1Char('\n') + word), ImageEntry(picture)});
    const QFontMetricsF metrics(edit.font());
    // The wider of the two lines counts. Adding the picture to the whole text would wrongly give
    // the long line plus 100.
    const int expected = int(std::max(metrics.horizontalAdvance(longer),
                                      metrics.horizontalAdvance(word) + picture_size.width())) +
                         kWidthExtra;
    QVERIFY2(std::abs(edit.width() - expected) <= 1,
             qPrintable(QStringLiteral("%1 != %2").arg(edit.width()).arg(expected)));

    // The cap and the picture box follow SetMaxWidth, up as well as down.
    const QString wide =
        WritePicture(pictures_.filePath(QStringLiteral("wide.png")), QSize(1000, 500), Qt::blue);
    for (const int max_width : {200, 400}) {
        RichEdit bubble;
        bubble.setReadOnly(true);
        // Set before the content, which is measured and scaled against it.
        bubble.SetMaxWidth(max_width);
        bubble.SetTextCharFormatList({TextEntry(QString(200, QLatin1Char('m'))), ImageEntry(wide)});
        QCOMPARE(bubble.width(), max_width);
        const QTextImageFormat shown = FirstImage(bubble.document());
        // The slack of 2 is not part of the picture's box, only the two margins are: 200 leaves
        // 192 and a picture of 192 x 96, 400 leaves 392 and 392 x 196.
        const int box = max_width - (kWidthExtra - 2);
        QCOMPARE(QSize(int(shown.width()), int(shown.height())), QSize(box, box / 2));
    }
}

void TestRichEditContent::PictureSizeIsReadFromTheFileHeader()
{
    // Only the head of a 1000 x 500 picture: its size is known, its pixels are not. A
    // size found by decoding would fall back to the 40 x 40 minimum.
    QImage image(1000, 500, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(image.save(&buffer, "PNG"));
    const QString path = pictures_.filePath(QStringLiteral("head-only.png"));
    QFile head(path);
    QVERIFY(head.open(QIODevice::WriteOnly));
    constexpr int kHeadBytes = 64;  // the signature and the header chunk
    // A PNG starts with a signature of 8 bytes and a header chunk of 25 that holds the width and
    // height, so these 33 bytes are within the part written.
    head.write(bytes.left(kHeadBytes));
    // Closing writes out the buffered bytes, which the editor reads through the path.
    head.close();

    RichEdit edit;
    edit.setReadOnly(true);
    edit.SetTextCharFormatList({ImageEntry(path)});
    const QTextImageFormat shown = FirstImage(edit.document());
    QCOMPARE(QSize(int(shown.width()), int(shown.height())), QSize(292, 146));
}

void TestRichEditContent::PastedImagesNeverReplaceFiles()
{
    QImage red(20, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // Finds the lowest number from `from` on whose picture name is free, which is the one the
    // editor is expected to choose. A folder of that name counts as taken as well.
    const auto first_free = [this](int from) {
        while (QFileInfo::exists(temp_folder_ + QStringLiteral("%1.png").arg(from))) ++from;
        return from;
    };

    // Numbers from 0: 0 and 1 in a folder without pasted pictures.
    RichEdit edit;
    edit.resize(300, 300);
    // Both numbers are worked out before pasting, because the pastes take these very names.
    const int n0 = first_free(0);
    const int n1 = first_free(n0 + 1);
    Paste(edit, red);
    Paste(edit, red);
    const EntryList list = ReadList(edit);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).stringProperty(QTextFormat::ImageName),
             temp_folder_ + QStringLiteral("%1.png").arg(n0));
    QCOMPARE(list.at(1).stringProperty(QTextFormat::ImageName),
             temp_folder_ + QStringLiteral("%1.png").arg(n1));
    QCOMPARE(QImage(temp_folder_ + QStringLiteral("%1.png").arg(n1)).size(), red.size());

    // A second editor starts at 0 too, and passes over the files and folders in its way.
    const int taken_file = first_free(0);
    const int taken_folder = first_free(taken_file + 1);
    // The content is no picture, so any overwriting would show when the file is read again at the
    // end.
    QFile keep(temp_folder_ + QStringLiteral("%1.png").arg(taken_file));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("waiting to be sent");
    keep.close();
    QVERIFY(QDir(temp_folder_).mkdir(QStringLiteral("%1.png").arg(taken_folder)));

    RichEdit second;
    second.resize(300, 300);
    // Worked out after the file and the folder are in place. In a folder that was empty, the
    // pastes took 0 and 1, the file 2 and the folder 3, so 4 is expected.
    const int expected = first_free(0);
    Paste(second, red);
    QCOMPARE(ReadList(second).size(), 1);
    QCOMPARE(ReadList(second).first().stringProperty(QTextFormat::ImageName),
             temp_folder_ + QStringLiteral("%1.png").arg(expected));
    QVERIFY(keep.open(QIODevice::ReadOnly));
    QCOMPARE(keep.readAll(), QByteArray("waiting to be sent"));
}

void TestRichEditContent::PastedImageGoesPastLinksInTheFolder()
{
    // A link planted under the next free name would redirect a plain save to its target:
    // the file is created exclusively, so the link is passed over like any taken name.
    int free_number = 0;
    while (QFileInfo::exists(temp_folder_ + QStringLiteral("%1.png").arg(free_number))) ++free_number;
    const QString planted = temp_folder_ + QStringLiteral("%1.png").arg(free_number);
    const QString target = pictures_.filePath(QStringLiteral("redirected.png"));
    // The target does not exist, so QFileInfo::exists, which follows links, still calls the
    // planted name free. Only the attempt to create the file can discover the link.
    QVERIFY(QFile::link(target, planted));
    // A dangling link is not listed by cleanup(): remove it here whatever happens.
    struct RemoveLink {
        QString path;
        // Removes the link itself, not its target. A failing check returns from the test at once,
        // so a removal written at the end would be skipped.
        ~RemoveLink() { QFile::remove(path); }
    } remove_link{planted};

    QImage red(20, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    RichEdit edit;
    edit.resize(300, 300);
    Paste(edit, red);
    const EntryList list = ReadList(edit);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().stringProperty(QTextFormat::ImageName),
             temp_folder_ + QStringLiteral("%1.png").arg(free_number + 1));
    // Had the editor written through the link, the target would exist now.
    QVERIFY(!QFileInfo::exists(target));
}

void TestRichEditContent::PastedImageThatCannotBeWrittenIsNotInserted()
{
#if !defined(Q_OS_UNIX)
    QSKIP("needs POSIX descriptor limits");
#elif defined(__SANITIZE_ADDRESS__)
    // Their runtime opens files of its own while it checks, and misreports without.
    QSKIP("the sanitizers need free descriptors; the plain build runs this");
#else
    // No file can be opened once the process is out of descriptors.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
    RichEdit edit;
    edit.resize(300, 300);
    // Done while descriptors are still available, so that only the paste meets the limit.
    PutRedImageOnClipboard();

    // dup() returns the lowest unused number. With 0 to 6 in use that is 7, and a limit of 7 then
    // refuses every new descriptor while those already open go on working.
    const int lowest_free = dup(0);
    QVERIFY(lowest_free >= 0);
    close(lowest_free);
    rlimit exhausted = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again.
    exhausted.rlim_cur = rlim_t(lowest_free);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &exhausted), 0);
    // Announced before the paste. The message is then required too: the test fails if it does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^RichEdit: could not create")));
    edit.paste();
    // Restored before the result is checked, since a failing check would leave the function with
    // the process still out of descriptors.
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &saved), 0);
    QVERIFY(ReadList(edit).isEmpty());
#endif
}

void TestRichEditContent::FailedCreationThatLeavesItsFileEndsThePaste()
{
#if !defined(Q_OS_UNIX)
    QSKIP("needs the POSIX open call");
#else
    // Enough to tell one try from a search without end, which would fill the folder.
    constexpr int kFailures = 50;
    RichEdit edit;
    edit.resize(300, 300);
    PutRedImageOnClipboard();

    // Armed last, so that files created while making the editor or filling the clipboard do not
    // use up the failures.
    creations_to_fail = kFailures;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^RichEdit: could not create")));
    edit.paste();
    // Reads the rest and disarms open64 in one step, before any check can end the test. One try
    // leaves 49, so 50 - 49 = 1; a search that went on to further numbers would have used up all
    // 50.
    const int failed = kFailures - creations_to_fail.exchange(0);
    QCOMPARE(failed, 1);
    QVERIFY(ReadList(edit).isEmpty());
#endif
}

void TestRichEditContent::ViewerAndMenuAreMadeOnFirstUse()
{
    // Viewers left by other tests may exist, so the number is compared with this one and not with
    // 0.
    const int viewers_before = CountWindows<ImageViewer>();
    std::unique_ptr<RichEdit> edit(new RichEdit);
    edit->setPlainText(QStringLiteral("text"));
    QCOMPARE(CountWindows<ImageViewer>(), viewers_before);
    QVERIFY(edit->findChildren<Menu*>().isEmpty());

    // The context menu is made by the first request.
    edit->resize(200, 100);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
    // Sends the signal that a right click leads to, which spares the test from simulating the
    // mouse; the menu may appear with a delay, so the check waits for it.
    emit edit->customContextMenuRequested(QPoint(5, 5));
    QTRY_COMPARE(edit->findChildren<Menu*>().size(), 1);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestRichEditContent)
#include "tst_rich_edit_content.moc"
