// The chat editor on a real desktop: typed keys come from the X server, the paste from
// the X clipboard, and Return moves the message into a read-only bubble.
#include "support/desktop_driver.h"

#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextImageFormat>
#include <QVBoxLayout>

#include <memory>

using orvane::RichEdit;

namespace {

constexpr QRect kWindowGeometry(100, 100, 360, 300);
constexpr int kTypingDelayMs = 30;
const QString kLink = QStringLiteral("https://example.com/page");

// "href|text" for every text entry of the editor's content list.
QStringList TextEntries(RichEdit* editor)
{
    QList<QTextCharFormat> list;
    editor->GetTextCharFormatList(list);
    QStringList entries;
    for (const QTextCharFormat& entry : list) {
        if (entry.objectType() == orvane::RichEditTextObject)
            entries << entry.anchorHref() + "|" + entry.stringProperty(orvane::RichEditPropertyContent);
    }
    return entries;
}

// Every entry of the content list with all its properties, so that lists compare exactly.
QStringList Entries(RichEdit* editor)
{
    QList<QTextCharFormat> list;
    editor->GetTextCharFormatList(list);
    QStringList entries;
    for (const QTextCharFormat& entry : list) {
        QStringList parts{QString::number(entry.objectType())};
        const QMap<int, QVariant> properties = entry.properties();
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            parts << QString::number(it.key()) + "=" + it.value().toString();
        entries << parts.join(' ');
    }
    return entries;
}

bool Type(const QString& text)
{
    return DesktopDriver::Xdotool({"type", "--delay", QString::number(kTypingDelayMs), text});
}

// The host's member list: the first typed "@" offers Ann, whose mention goes in its
// place. Once only, so that an undo that gives the "@" back leaves it there.
void OfferMention(RichEdit* input)
{
    auto offered = std::make_shared<bool>(false);
    QObject::connect(
        input, &RichEdit::SignalPreviousCharacterIsAt, input,
        [input, offered]() {
            if (*offered) return;
            *offered = true;
            input->InsertAtText("42", "Ann", true);
        },
        Qt::QueuedConnection);
}

// Shows the window and clicks the editor, which then has the keyboard.
bool ShowAndFocus(QWidget* window, RichEdit* input)
{
    window->show();
    return DesktopDriver::WaitForPlaced(window) &&
           DesktopDriver::Click(input->mapToGlobal(input->rect().center())) &&
           QTest::qWaitFor([input] { return input->hasFocus(); });
}

}  // namespace

class TestDesktopChat : public QObject {
    Q_OBJECT
private slots:
    void init();
    void typeMentionPasteAndSend();
    void cutAndPasteKeepMentionAndEmoticon();
};

void TestDesktopChat::init()
{
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
}

void TestDesktopChat::typeMentionPasteAndSend()
{
    QWidget window;
    window.setGeometry(kWindowGeometry);
    auto* layout = new QVBoxLayout(&window);
    auto* input = new RichEdit(&window);
    layout->addStretch();
    layout->addWidget(input);
    QPointer<RichEdit> bubble;

    // The host: "@" offers a mention, which it inserts in place of the typed "@"; Return
    // sends the message into a bubble.
    OfferMention(input);
    connect(input, &RichEdit::SignalReturnKeyPressed, input, [&]() {
        QList<QTextCharFormat> message;
        input->GetTextCharFormatList(message);
        bubble = new RichEdit(&window);
        bubble->setReadOnly(true);
        bubble->SetTextCharFormatList(message);
        layout->insertWidget(0, bubble);
        input->clear();
    });

    QVERIFY(ShowAndFocus(&window, input));

    // Undo takes back a typed word, and a picked mention gives the typed "@" back; redo
    // (Ctrl+Shift+Z, which this desktop's key bindings give Qt's editors) puts the mention
    // in again.
    QVERIFY(Type("draft"));
    QTRY_COMPARE(input->toPlainText(), QString("draft"));
    QVERIFY(DesktopDriver::Key("ctrl+z"));
    QTRY_VERIFY(input->toPlainText().isEmpty());
    QVERIFY(Type("hi @"));
    QTRY_COMPARE(input->toPlainText(), QString("hi @Ann "));
    QVERIFY(DesktopDriver::Key("ctrl+z"));
    QTRY_COMPARE(TextEntries(input), QStringList{"|hi @"});
    QVERIFY(DesktopDriver::Key("ctrl+shift+z"));
    QTRY_COMPARE(input->toPlainText(), QString("hi @Ann "));
    QVERIFY(Type("ok "));
    QGuiApplication::clipboard()->setText("see " + kLink + " now");
    QVERIFY(DesktopDriver::Key("ctrl+v"));
    const QStringList expected = {"|hi ", "@42|@Ann ", "|ok see ", kLink + "|" + kLink, "| now"};
    QTRY_COMPARE(TextEntries(input), expected);

    QVERIFY(DesktopDriver::Key("Return"));
    QTRY_VERIFY(bubble);
    QVERIFY(bubble->isReadOnly());
    QCOMPARE(TextEntries(bubble), expected);
    QCOMPARE(bubble->toPlainText(), "hi @Ann ok see " + kLink + " now");
    QVERIFY(input->toPlainText().isEmpty());
}

// Through the X clipboard: a cut and a paste give the mention its id and the emoticon its
// data strings and size back.
void TestDesktopChat::cutAndPasteKeepMentionAndEmoticon()
{
    QTemporaryDir files;
    QVERIFY(files.isValid());
    QImage picture(50, 30, QImage::Format_ARGB32);
    picture.fill(Qt::yellow);
    const QString smile = files.filePath("smile.png");
    QVERIFY(picture.save(smile));

    QWidget window;
    window.setGeometry(kWindowGeometry);
    auto* layout = new QVBoxLayout(&window);
    auto* input = new RichEdit(&window);
    layout->addWidget(input);
    OfferMention(input);
    QVERIFY(ShowAndFocus(&window, input));

    QVERIFY(Type("hi @"));
    QTRY_COMPARE(input->toPlainText(), QString("hi @Ann "));
    orvane::SysEmotParam emoticon;
    emoticon.data1 = "smile";
    emoticon.path = smile;
    emoticon.data3 = "<3>";
    emoticon.data4 = "[img]x.png[/img]";
    emoticon.use_natural_size = true;
    input->InsertSysEmot(emoticon);
    QVERIFY(Type(" ok"));
    QTRY_COMPARE(input->toPlainText(), "hi @Ann " + QString(QChar::ObjectReplacementCharacter) + " ok");
    const QStringList written = Entries(input);

    QVERIFY(DesktopDriver::Key("ctrl+a"));
    QVERIFY(DesktopDriver::Key("ctrl+x"));
    QTRY_VERIFY(input->document()->isEmpty());
    QVERIFY(DesktopDriver::Key("ctrl+v"));
    QTRY_COMPARE(Entries(input), written);
    QList<QTextCharFormat> list;
    input->GetTextCharFormatList(list);
    QCOMPARE(list.at(1).anchorHref(), QString("@42"));
    const QTextImageFormat pasted = list.at(2).toImageFormat();
    QCOMPARE(QSize(int(pasted.width()), int(pasted.height())), QSize(40, 24));
    QCOMPARE(pasted.stringProperty(orvane::RichEditPropertyEmoticonData4), QString("[img]x.png[/img]"));
}

QTEST_MAIN(TestDesktopChat)
#include "tst_chat.moc"
