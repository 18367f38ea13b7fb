// The chat editor on a real desktop: typed keys come from the X server, the paste from
// the X clipboard, and Return moves the message into a read-only bubble.
#include "support/desktop_driver.h"

#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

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

bool Type(const QString& text)
{
    return DesktopDriver::Xdotool({"type", "--delay", QString::number(kTypingDelayMs), text});
}

}  // namespace

class TestDesktopChat : public QObject {
    Q_OBJECT
private slots:
    void init();
    void typeMentionPasteAndSend();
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
    connect(
        input, &RichEdit::SignalPreviousCharacterIsAt, input,
        [input]() { input->InsertAtText("42", "Ann", true); }, Qt::QueuedConnection);
    connect(input, &RichEdit::SignalReturnKeyPressed, input, [&]() {
        QList<QTextCharFormat> message;
        input->GetTextCharFormatList(message);
        bubble = new RichEdit(&window);
        bubble->setReadOnly(true);
        bubble->SetTextCharFormatList(message);
        layout->insertWidget(0, bubble);
        input->clear();
    });

    window.show();
    QVERIFY(DesktopDriver::WaitForPlaced(&window));
    QVERIFY(DesktopDriver::Click(input->mapToGlobal(input->rect().center())));
    QTRY_VERIFY(input->hasFocus());

    QVERIFY(Type("hi @"));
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

QTEST_MAIN(TestDesktopChat)
#include "tst_chat.moc"
