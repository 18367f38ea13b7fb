/*
 * Builds a gallery page of the themed single-line edit frame. Every frame comes from MakeFrame,
 * which takes a height, a set of optional parts and a text. The three sections each vary one of
 * these aspects: the height, the parts, or the sample state together with the text. The
 * constructor adds them in that order below an intro paragraph.
 */
#include "ux_line_edit_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/input/themed_edits/ux_line_edit_frame.h>

#include <QGridLayout>

namespace gallery {

namespace {

// The object name of the frames that carry the themed sheet.
const char* const kSectionFrameName = "themed_edits_frame_";

using orvane::UxLineEditFrame;

constexpr char kSearchIcon[] = ":/components_images/ic_search.svg";
constexpr int kFrameWidth = 280;
constexpr int kMaxLength = 50;

// The values are bits, so parts combine with |: PartIcon | PartCounter is 3. Combining them yields
// an int, which is why MakeFrame takes `parts` as an int. A new part needs the next free bit, 4.
enum Part { PartNone = 0, PartIcon = 1, PartCounter = 2 };

// A frame of `height_type` with the parts asked for; the text, when given, shows the
// clear button.
UxLineEditFrame* MakeFrame(UxLineEditFrame::HeightType height_type, int parts, const QString& text)
{
    auto* frame = new UxLineEditFrame;
    frame->SetFontSizeChangeAware(true);
    frame->SetHeightType(height_type);
    frame->setFixedWidth(AdjustedValue(kFrameWidth));
    // The icon is a magnifier for searching, so asking for it changes the placeholder as well.
    frame->SetPlaceholderText(Text((parts & PartIcon) ? "GALLERY_UX_LINE_EDIT_SEARCH_PLACEHOLDER"
                                                      : "GALLERY_UX_LINE_EDIT_PLACEHOLDER"));
    if (parts & PartIcon) {
        frame->SetLeftIconPath(QString::fromLatin1(kSearchIcon));
        frame->SetLeftIconVisible(true);
    }
    // The counter has no switch of its own here: asking for it means setting a length limit, and a
    // frame without it is given none. The limit is in place before the text is set.
    if (parts & PartCounter) frame->SetMaxLength(kMaxLength);
    frame->SetText(text);
    return frame;
}

}  // namespace

UxLineEditPage::UxLineEditPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_UX_LINE_EDIT_INTRO"));
    AddHeights();
    AddParts();
    AddStates();
}

void UxLineEditPage::AddHeights()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_UX_LINE_EDIT_HEIGHTS"), kSectionFrameName);
    const struct {
        const char* caption_key;
        UxLineEditFrame::HeightType height_type;
    } heights[] = {{"GALLERY_UX_LINE_EDIT_LARGE", UxLineEditFrame::HeightLarge},
                   {"GALLERY_UX_LINE_EDIT_MEDIUM", UxLineEditFrame::HeightMedium},
                   {"GALLERY_UX_LINE_EDIT_SMALL", UxLineEditFrame::HeightSmall},
                   {"GALLERY_UX_LINE_EDIT_EXTRA_SMALL", UxLineEditFrame::HeightExtraSmall}};
    // Each height gets a pair: an empty frame with the icon, which shows its placeholder, and a
    // filled one with icon and counter.
    for (const auto& height : heights) {
        AddThemedRow(
            rows, Text(height.caption_key),
            {MakeFrame(height.height_type, PartIcon, QString()),
             MakeFrame(height.height_type, PartIcon | PartCounter, Text("GALLERY_UX_LINE_EDIT_SAMPLE"))});
    }
}

void UxLineEditPage::AddParts()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_UX_LINE_EDIT_PARTS"), kSectionFrameName);
    // The three rows share this text and the large height, so they differ only in their parts.
    const QString sample = Text("GALLERY_UX_LINE_EDIT_SAMPLE");
    AddThemedRow(rows, Text("GALLERY_UX_LINE_EDIT_PLAIN"),
                 {MakeFrame(UxLineEditFrame::HeightLarge, PartNone, sample)});
    AddThemedRow(rows, Text("GALLERY_UX_LINE_EDIT_WITH_ICON"),
                 {MakeFrame(UxLineEditFrame::HeightLarge, PartIcon, sample)});
    AddThemedRow(rows, Text("GALLERY_UX_LINE_EDIT_WITH_COUNTER"),
                 {MakeFrame(UxLineEditFrame::HeightLarge, PartCounter, sample)});
}

void UxLineEditPage::AddStates()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_UX_LINE_EDIT_STATES"), kSectionFrameName);
    const QString sample = Text("GALLERY_UX_LINE_EDIT_SAMPLE");
    // One entry makes one row. Normal appears twice, empty and filled; Hover is shown on empty
    // frames, Focus and Disabled on filled ones.
    const struct {
        const char* caption_key;
        SampleState state;
        bool filled;
    } states[] = {{"GALLERY_UX_LINE_EDIT_EMPTY", SampleState::Normal, false},
                  {"GALLERY_UX_LINE_EDIT_FILLED", SampleState::Normal, true},
                  {"GALLERY_UX_LINE_EDIT_HOVER", SampleState::Hover, false},
                  {"GALLERY_UX_LINE_EDIT_FOCUS", SampleState::Focus, true},
                  {"GALLERY_UX_LINE_EDIT_DISABLED", SampleState::Disabled, true}};
    for (const auto& row : states) {
        const QString text = row.filled ? sample : QString();
        // The two frames are held in a list first, so that the state can be applied to both before
        // the row takes them.
        const QVector<QWidget*> frames = {
            MakeFrame(UxLineEditFrame::HeightLarge, PartNone, text),
            MakeFrame(UxLineEditFrame::HeightLarge, PartIcon | PartCounter, text)};
        for (QWidget* frame : frames) ShowSampleState(frame, row.state);
        AddThemedRow(rows, Text(row.caption_key), frames);
    }
}

}  // namespace gallery
