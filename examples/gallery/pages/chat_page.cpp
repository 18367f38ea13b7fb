/*
 * Shows the rich text editor as a small chat: read-only bubbles above an input, followed by the
 * input in several states. Messages travel as lists of character formats, one entry for each piece
 * of text, link, mention, picture or quote. The opening messages are built by hand with the entry
 * helpers, while a sent one is read from the input; both go through the same bubble code. The
 * bubble layout and the input are members because sending needs them after construction.
 */
#include "chat_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>

#include <QFrame>
#include <QGridLayout>
#include <QTextImageFormat>
#include <QVBoxLayout>

namespace gallery {

namespace {

using orvane::RichEdit;

constexpr QSize kInputSize(380, 96);
constexpr QSize kStateSize(220, 64);
constexpr int kBubbleMaxWidth = 320;
constexpr int kBubbleSpacing = 10;

const QString kMentionId = QStringLiteral("ann");
const QString kLink = QStringLiteral("https://example.com/notes");
const QString kEmoticonFolder = QStringLiteral(":/images/emoticons/");
const QString kAnimatedPicture = QStringLiteral(":/images/chat_circling_dot.gif");

// Content-list entries as a host builds them.
QTextCharFormat TextEntry(const QString& text, const QString& href = QString())
{
    QTextCharFormat entry;
    entry.setObjectType(orvane::RichEditTextObject);
    entry.setProperty(orvane::RichEditPropertyContent, text);
    if (!href.isEmpty()) entry.setAnchorHref(href);
    return entry;
}

// Starts a new line before the text. An empty text gives just the break, which puts the animated
// picture below its caption.
QTextCharFormat BreakEntry(const QString& text)
{
    return TextEntry(QLatin1Char('\n') + text);
}

// As the editor gives a link back; written again in the editor's link colour.
QTextCharFormat LinkEntry(const QString& link)
{
    return TextEntry(link, link);
}

// The anchor carries "@" and the id, the visible text the name: id "ann" gives the anchor "@ann".
// The "@" tells a mention from a link, whose anchor is the address itself. The trailing space
// separates the name from what follows.
QTextCharFormat MentionEntry(const QString& id, const QString& name)
{
    return TextEntry(QStringLiteral("@%1 ").arg(name), QStringLiteral("@") + id);
}

// Returning the image format as a plain QTextCharFormat loses nothing, since Qt keeps the image
// name among the properties of the common base.
QTextCharFormat ImageEntry(const QString& path)
{
    QTextImageFormat entry;
    entry.setName(path);
    return entry;
}

// The path is stored twice, as the image name and as the emoticon property; the latter, with the
// emoticon flag, sets the entry apart from one made by ImageEntry.
QTextCharFormat EmoticonEntry(const QString& name, bool natural_size)
{
    const QString path = kEmoticonFolder + name + QStringLiteral(".png");
    QTextImageFormat entry;
    entry.setName(path);
    entry.setProperty(orvane::RichEditPropertyEmoticonPath, path);
    entry.setProperty(orvane::RichEditPropertyEmoticon, 1);
    entry.setProperty(orvane::RichEditPropertyEmoticonUseNaturalSize, natural_size);
    return entry;
}

// Each row pairs a message id with the quoted text, and the whole list travels as one QVariant in
// a single entry.
QTextCharFormat ReplyEntry(const QList<orvane::pair_string_string_type>& rows)
{
    orvane::RegisterRichEditMetaTypes();
    QTextCharFormat entry;
    entry.setObjectType(orvane::RichEditReplyObject);
    entry.setProperty(orvane::RichEditPropertyContent, QVariant::fromValue(rows));
    return entry;
}

// Font and size are adjusted once, here, and nothing in this function follows a later change of
// font size.
RichEdit* MakeInput(const QString& object_name, const QSize& size)
{
    auto* input = new RichEdit;
    input->setObjectName(object_name);
    input->setFont(AdjustedFont(kBodyPixelSize));
    input->setFixedSize(AdjustedSize(size));
    input->setPlaceholderText(Text("GALLERY_CHAT_PLACEHOLDER"));
    return input;
}

// The editor in a state, shown empty in the normal state and with a line of text in the
// others.
RichEdit* MakeStateInput(SampleState state)
{
    RichEdit* input = MakeInput(QStringLiteral("chat_input_"), kStateSize);
    if (state != SampleState::Normal) {
        QList<QTextCharFormat> sample = {TextEntry(Text("GALLERY_CHAT_SAMPLE"))};
        input->InsertTextCharFormatList(sample);
    }
    // Clears any focus before the state is applied, so that the focus look comes from the
    // requested state alone.
    input->clearFocus();
    ShowSampleState(input, state);
    return input;
}

}  // namespace

ChatPage::ChatPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_CHAT_INTRO"));
    AddConversation();
    AddInputStates();
}

void ChatPage::AddConversation()
{
    auto* conversation = new QFrame(widget());
    conversation->setObjectName(QStringLiteral("chat_conversation_"));
    auto* column = new QVBoxLayout(conversation);
    // Bubbles have a layout of their own above the input, so one added later still lands above it.
    // It must exist before the first AddBubble call.
    bubbles_ = new QVBoxLayout;
    bubbles_->setSpacing(AdjustedValue(kBubbleSpacing));
    column->addLayout(bubbles_);

    const QString name = Text("GALLERY_CHAT_MENTION_NAME");
    AddBubble({TextEntry(Text("GALLERY_CHAT_GREETING")), MentionEntry(kMentionId, name),
               TextEntry(Text("GALLERY_CHAT_NOTES")), LinkEntry(kLink)},
              false);
    // The answer begins with a break so that it stands below the two quoted messages. This is the
    // one bubble that allows jumping from its quote.
    AddBubble({ReplyEntry({{QStringLiteral("m1"), Text("GALLERY_CHAT_QUOTE_FIRST")},
                           {QStringLiteral("m2"), Text("GALLERY_CHAT_QUOTE_SECOND")}}),
               BreakEntry(Text("GALLERY_CHAT_ANSWER"))},
              true);
    AddBubble({TextEntry(Text("GALLERY_CHAT_EMOTICONS")), EmoticonEntry(QStringLiteral("smile"), false),
               EmoticonEntry(QStringLiteral("laugh"), false), EmoticonEntry(QStringLiteral("wow"), true)},
              false);
    AddBubble({TextEntry(Text("GALLERY_CHAT_ANIMATED")), BreakEntry(QString()), ImageEntry(kAnimatedPicture)},
              false);

    input_ = MakeInput(QStringLiteral("chat_input_"), kInputSize);
    column->addWidget(input_);
    // Connected after the opening messages are in place; from here on, new bubbles come from
    // OnSend.
    connect(input_, &RichEdit::SignalReturnKeyPressed, this, &ChatPage::OnSend);
    // A host would offer a list of people here; the page takes the first at once.
    connect(
        input_, &RichEdit::SignalPreviousCharacterIsAt, input_,
        [this]() { input_->InsertAtText(kMentionId, Text("GALLERY_CHAT_MENTION_NAME"), true); },
        Qt::QueuedConnection);

    AddRow(AddSection(Text("GALLERY_CHAT_CONVERSATION")), QString(), {conversation});
}

// Needs bubbles_ to be set. Width limit and automatic height are switched on before the message
// goes in, so the content arrives in a bubble already set up to fit it.
void ChatPage::AddBubble(const QList<QTextCharFormat>& message, bool can_jump)
{
    auto* bubble = new RichEdit;
    bubble->setObjectName(QStringLiteral("chat_bubble_"));
    bubble->setFont(AdjustedFont(kBodyPixelSize));
    bubble->setReadOnly(true);
    bubble->SetMaxWidth(AdjustedValue(kBubbleMaxWidth));
    bubble->SetReplayCanJumped(can_jump);
    bubble->SetAutoAdjustHeight(true);
    bubble->SetTextCharFormatList(message);
    bubbles_->addWidget(bubble, 0, Qt::AlignLeft);
}

// Copies the input's content into a new bubble and only then clears the input. An empty list adds
// no bubble and leaves the input as it is.
void ChatPage::OnSend()
{
    QList<QTextCharFormat> message;
    input_->GetTextCharFormatList(message);
    if (message.isEmpty()) return;
    AddBubble(message, false);
    input_->clear();
}

void ChatPage::AddInputStates()
{
    QGridLayout* section = AddSection(Text("GALLERY_CHAT_STATES"));
    AddRow(section, Text("GALLERY_CHAT_EMPTY"), {MakeStateInput(SampleState::Normal)});
    AddRow(section, Text("GALLERY_CHAT_HOVER"), {MakeStateInput(SampleState::Hover)});
    AddRow(section, Text("GALLERY_CHAT_FOCUS"), {MakeStateInput(SampleState::Focus)});
    AddRow(section, Text("GALLERY_CHAT_DISABLED"), {MakeStateInput(SampleState::Disabled)});
}

}  // namespace gallery
