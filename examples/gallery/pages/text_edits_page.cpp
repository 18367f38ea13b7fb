#include "text_edits_page.h"

#include "../gallery_text.h"

#include <orvane/input/text_edits/text_edit.h>
#include <orvane/input/themed_edits/ux_text_edit.h>
#include <orvane/input/themed_edits/ux_text_edit_frame.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/widget_functions.h>

#include <QGridLayout>
#include <QLabel>

namespace gallery {

namespace {

// The object name of the frames that carry the themed sheet.
const char* const kSectionFrameName = "text_edits_frame_";

using orvane::StyleManager;
using orvane::UxTextEditFrame;

constexpr QSize kTextEditSize(240, 80);
constexpr QSize kFrameSize(300, 110);
constexpr int kMaxLength = 200;

enum class State { Normal, Empty, Filled, Hover, Focus, Disabled };

// The widgets write these states themselves on the pointer's enter and on presses;
// here they are set so that they show in a still picture.
void ShowState(QWidget* widget, State state)
{
    if (state == State::Disabled) widget->setEnabled(false);
    if (state == State::Hover) widget->setProperty("uHover", orvane::BoolToString(true));
    if (state == State::Focus) widget->setProperty("uFocus", orvane::BoolToString(true));
    orvane::Polish(widget, true);
}

orvane::TextEdit* MakeTextEdit(State state)
{
    auto* edit = new orvane::TextEdit;
    edit->setFixedSize(AdjustedSize(kTextEditSize));
    edit->setFont(AdjustedFont(kBodyPixelSize));
    edit->setPlaceholderText(Text("GALLERY_TEXT_EDITS_PLACEHOLDER"));
    edit->setPlainText(Text("GALLERY_TEXT_EDITS_SAMPLE"));
    ShowState(edit, state);
    return edit;
}

UxTextEditFrame* MakeFrame(State state)
{
    auto* frame = new UxTextEditFrame;
    frame->SetFontSizeTypeChangeAware(true);
    frame->setFixedSize(AdjustedSize(kFrameSize));
    frame->SetPlaceholderText(Text("GALLERY_TEXT_EDITS_PLACEHOLDER"));
    frame->SetMaxLength(kMaxLength);
    // The empty state is written at the first text change: a frame shown empty needs one.
    frame->SetText(state == State::Empty ? QString() : Text("GALLERY_TEXT_EDITS_SAMPLE"));
    ShowState(frame, state);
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
    AddRow(section, Text("GALLERY_TEXT_EDITS_NORMAL"), {MakeTextEdit(State::Normal)});
    AddRow(section, Text("GALLERY_TEXT_EDITS_FOCUS"), {MakeTextEdit(State::Focus)});
    AddRow(section, Text("GALLERY_TEXT_EDITS_DISABLED"), {MakeTextEdit(State::Disabled)});
}

void TextEditsPage::AddThemedEdits()
{
    QGridLayout* rows = AddThemedSection(Text("GALLERY_TEXT_EDITS_THEMED"), kSectionFrameName);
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
    const struct {
        const char* caption_key;
        State state;
    } states[] = {{"GALLERY_TEXT_EDITS_EMPTY", State::Empty},
                  {"GALLERY_TEXT_EDITS_FILLED", State::Filled},
                  {"GALLERY_TEXT_EDITS_HOVER", State::Hover},
                  {"GALLERY_TEXT_EDITS_FOCUS", State::Focus},
                  {"GALLERY_TEXT_EDITS_DISABLED", State::Disabled}};
    for (const auto& row : states) AddThemedRow(rows, Text(row.caption_key), {MakeFrame(row.state)});
}

}  // namespace gallery
