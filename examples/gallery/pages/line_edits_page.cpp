#include "line_edits_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/input/line_edits/line_edit.h>
#include <orvane/input/line_edits/line_edit_with_button.h>
#include <orvane/input/line_edits/name_line_edit.h>
#include <orvane/input/line_edits/password_line_edit.h>
#include <orvane/input/search/search_block_line_edit.h>
#include <orvane/input/search/search_line_edit.h>
#include <orvane/utils/url_image_loader.h>

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace gallery {

namespace {

using orvane::LineEdit;
using orvane::LineEditWithButton;

const QSize kFieldSize(240, 32);
const QSize kWideFieldSize(320, 32);
const QSize kWithButtonSize(320, 40);

const char* const kChipPicture = "qrc:/images/img_defaultavatar.png";
const char* const kChips[] = {"GALLERY_LINE_EDITS_CHIP_ANN", "GALLERY_LINE_EDITS_CHIP_BOB"};

// A row of states: the field in a state, empty or with a sample text.
struct StateRow {
    const char* caption;
    SampleState state;
    bool empty;
};

const StateRow kStates[] = {
    {"GALLERY_LINE_EDITS_STATE_EMPTY", SampleState::Normal, true},
    {"GALLERY_LINE_EDITS_STATE_HOVER", SampleState::Hover, false},
    {"GALLERY_LINE_EDITS_STATE_FOCUS", SampleState::Focus, false},
    {"GALLERY_LINE_EDITS_STATE_ERROR", SampleState::Error, false},
    {"GALLERY_LINE_EDITS_STATE_DISABLED", SampleState::Disabled, false},
};

// A field whose buttons the page shows for the picture, with the gaps they need.
template <typename Field>
class Sample : public Field {
public:
    Sample() : Field(nullptr) {}

    void ShowButtons(bool clear, bool right_1, bool right_2)
    {
        this->GetClearButton()->setVisible(clear);
        this->GetRightButton1()->setVisible(right_1);
        this->GetRightButton2()->setVisible(right_2);
        this->UpdateSpacings();
    }
};

template <typename Field>
Sample<Field>* NewField(const StateRow& row, const QSize& size, const char* text_key)
{
    auto* field = new Sample<Field>;
    field->setFixedSize(AdjustedSize(size));
    if (!row.empty) field->SetText(Text(text_key));
    ShowSampleState(field, row.state);
    // The focused field shows its clear button, as it does while one types.
    if (row.state == SampleState::Focus && !row.empty) field->ShowButtons(true, false, false);
    return field;
}

}  // namespace

LineEditsPage::LineEditsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_LINE_EDITS_INTRO"));
    AddLineEditRows();
    AddSearchRows();
    AddPresetRows();
    AddWithButtonRows();
}

void LineEditsPage::AddLineEditRows()
{
    QGridLayout* section = AddSection(QStringLiteral("LineEdit"));
    for (const StateRow& row : kStates) {
        auto* field = NewField<LineEdit>(row, kFieldSize, "GALLERY_LINE_EDITS_SAMPLE_TEXT");
        field->GetLineEdit()->setPlaceholderText(Text("GALLERY_LINE_EDITS_PLACEHOLDER"));
        AddRow(section, Text(row.caption), {field});
    }
    auto* borderless = NewField<LineEdit>(kStates[1], kFieldSize, "GALLERY_LINE_EDITS_SAMPLE_TEXT");
    borderless->SetBorderStyle(LineEdit::NoBorder);
    AddRow(section, Text("GALLERY_LINE_EDITS_NO_BORDER"), {borderless});
}

void LineEditsPage::AddSearchRows()
{
    QGridLayout* section = AddSection(QStringLiteral("SearchLineEdit"));
    for (const StateRow& row : kStates) {
        auto* field = NewField<orvane::SearchLineEdit>(row, kFieldSize, "GALLERY_LINE_EDITS_SEARCH_TEXT");
        AddRow(section, Text(row.caption), {field});
    }

    QGridLayout* chips = AddSection(QStringLiteral("SearchBlockLineEdit"));
    chips_field_ = NewField<orvane::SearchBlockLineEdit>(kStates[0], kWideFieldSize, nullptr);
    for (const char* chip : kChips) chips_field_->AppendBlock(Text(chip), QString::fromLatin1(kChipPicture));
    AddRow(chips, Text("GALLERY_LINE_EDITS_CHIPS"), {chips_field_});
}

void LineEditsPage::AddPresetRows()
{
    QGridLayout* section = AddSection(Text("GALLERY_LINE_EDITS_PRESETS"));
    AddRow(section, Text("GALLERY_LINE_EDITS_NAME_CAPTION"),
           {NewField<orvane::NameLineEdit>(kStates[0], kFieldSize, nullptr),
            NewField<orvane::NameLineEdit>(kStates[2], kFieldSize, "GALLERY_LINE_EDITS_ACCOUNT_TEXT")});

    auto* hidden =
        NewField<orvane::PasswordLineEdit>(kStates[2], kFieldSize, "GALLERY_LINE_EDITS_PASSWORD_TEXT");
    hidden->ShowButtons(false, true, true);
    auto* shown =
        NewField<orvane::PasswordLineEdit>(kStates[2], kFieldSize, "GALLERY_LINE_EDITS_PASSWORD_TEXT");
    shown->ShowButtons(false, false, true);
    shown->GetRightButton2()->setChecked(true);
    AddRow(section, Text("GALLERY_LINE_EDITS_PASSWORD_CAPTION"),
           {NewField<orvane::PasswordLineEdit>(kStates[0], kFieldSize, nullptr), hidden, shown});
}

void LineEditsPage::AddWithButtonRows()
{
    QGridLayout* section = AddSection(QStringLiteral("LineEditWithButton"));
    for (const StateRow& row : kStates) {
        auto* field = new LineEditWithButton;
        field->setFixedSize(AdjustedSize(kWithButtonSize));
        field->GetButton()->SetText(Text("GALLERY_LINE_EDITS_APPLY"));
        field->GetLineEdit()->setPlaceholderText(Text("GALLERY_LINE_EDITS_CODE_PLACEHOLDER"));
        if (!row.empty) field->SetText(Text("GALLERY_LINE_EDITS_CODE_TEXT"));
        ShowSampleState(field, row.state);
        if (row.state == SampleState::Focus)
            if (auto* clear = field->findChild<QPushButton*>(QStringLiteral("clear_button_"))) clear->show();
        AddRow(section, Text(row.caption), {field});
    }
}

bool LineEditsPage::IsReadyForScreenshot() const
{
    return orvane::UrlImageLoader::Instance()->IsImageInCache(QString::fromLatin1(kChipPicture));
}

}  // namespace gallery
