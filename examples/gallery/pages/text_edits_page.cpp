/*
 * Builds a gallery page of multi-line text edits, each frozen in one sample state. The constructor
 * adds an intro paragraph and then three sections in a fixed order: fixed-colour edits, one themed
 * edit that accepts inserted files, and themed frames. The helpers in the unnamed namespace return
 * one configured widget per call, and the section methods hand these to a row with a caption.
 * Captions and contents are looked up by key through Text, and sizes pass through AdjustedSize.
 */
#include "text_edits_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/input/text_edits/text_edit.h>
#include <orvane/input/themed_edits/ux_text_edit.h>
#include <orvane/input/themed_edits/ux_text_edit_frame.h>

#include <QGridLayout>

namespace gallery {

namespace {

// The object name of the frames that carry the themed sheet.
const char* const kSectionFrameName = "text_edits_frame_";

using orvane::UxTextEditFrame;

constexpr QSize kTextEditSize(240, 80);
constexpr QSize kFrameSize(300, 110);
constexpr int kMaxLength = 200;

orvane::TextEdit* MakeTextEdit(SampleState state)
{
    auto* edit = new orvane::TextEdit;
    edit->setFixedSize(AdjustedSize(kTextEditSize));
    edit->setFont(AdjustedFont(kBodyPixelSize));
    edit->setPlaceholderText(Text("GALLERY_TEXT_EDITS_PLACEHOLDER"));
    edit->setPlainText(Text("GALLERY_TEXT_EDITS_SAMPLE"));
    // The state goes on last, when the edit already has its size, font and text.
    ShowSampleState(edit, state);
    return edit;
}

// `filled` is separate from `state` because the Normal state appears twice, once empty and once
// with text.
UxTextEditFrame* MakeFrame(SampleState state, bool filled)
{
    auto* frame = new UxTextEditFrame;
    frame->SetFontSizeTypeChangeAware(true);
    frame->setFixedSize(AdjustedSize(kFrameSize));
    frame->SetPlaceholderText(Text("GALLERY_TEXT_EDITS_PLACEHOLDER"));
    frame->SetMaxLength(kMaxLength);
    // The empty state is written at the first text change: a frame shown empty needs one.
    frame->SetText(filled ? Text("GALLERY_TEXT_EDITS_SAMPLE") : QString());
    ShowSampleState(frame, state);
    return frame;
}

}  // namespace

TextEditsPage::TextEditsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_TEXT_EDITS_INTRO"));
    AddTextEdits();
    AddThemedEdits();
    AddFrames();
}

void TextEditsPage::AddTextEdits()
{
    QGridLayout* section = AddSection(Text("GALLERY_TEXT_EDITS_FIXED"));
    AddRow(section, Text("GALLERY_TEXT_EDITS_NORMAL"), {MakeTextEdit(SampleState::Normal)});
    AddRow(section, Text("GALLERY_TEXT_EDITS_FOCUS"), {MakeTextEdit(SampleState::Focus)});
    AddRow(section, Text("GALLERY_TEXT_EDITS_DISABLED"), {MakeTextEdit(SampleState::Disabled)});
}

void TextEditsPage::AddThemedEdits()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_TEXT_EDITS_THEMED"), kSectionFrameName);
    // Made in place rather than by MakeTextEdit, which builds the fixed-colour class and sets its
    // font directly. This one follows font size changes itself and is shown in no particular
    // sample state.
    auto* edit = new orvane::UxTextEdit;
    edit->setObjectName(QStringLiteral("sample_text_edit_"));
    edit->SetFontSizeTypeChangeAware(true);
    edit->setFixedSize(AdjustedSize(kTextEditSize));
    // Pasted files and images go to the host; this page has no use for them.
    edit->SetInsertFileEnable(true);
    edit->setPlainText(Text("GALLERY_TEXT_EDITS_INSERT_SAMPLE"));
    AddThemedRow(rows, Text("GALLERY_TEXT_EDITS_INSERT_FILES"), {edit});
}

void TextEditsPage::AddFrames()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_TEXT_EDITS_FRAME"), kSectionFrameName);
    // One entry makes one row, in this order. The loop takes its length from the table, so a
    // further state needs only a new entry with its caption key.
    const struct {
        const char* caption_key;
        SampleState state;
        bool filled;
    } states[] = {{"GALLERY_TEXT_EDITS_EMPTY", SampleState::Normal, false},
                  {"GALLERY_TEXT_EDITS_FILLED", SampleState::Normal, true},
                  {"GALLERY_TEXT_EDITS_HOVER", SampleState::Hover, true},
                  {"GALLERY_TEXT_EDITS_FOCUS", SampleState::Focus, true},
                  {"GALLERY_TEXT_EDITS_DISABLED", SampleState::Disabled, true}};
    for (const auto& row : states)
        AddThemedRow(rows, Text(row.caption_key), {MakeFrame(row.state, row.filled)});
}

}  // namespace gallery
