/*
 * Demonstrates a popup, a sliding side panel, the states of the panel's close button and two
 * splitter line styles, one section for each. The popup, its button, the stage and the live panel
 * are kept as members because the open and screenshot methods work on them after construction; the
 * other widgets are handed to the page and not touched again. For a screenshot the popup is opened
 * and the panel slid in, and the page reports ready once the panel has reached its resting place.
 */
#include "panels_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/look/style_manager.h>
#include <orvane/windows/frames/round_shadow_frame.h>
#include <orvane/windows/panels/floating_frame.h>
#include <orvane/windows/panels/ux_splitter.h>
#include <orvane/windows/panels/ux_splitter_handle.h>
#include <orvane/windows/popups/popup.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace gallery {

namespace {

using orvane::Button;
using orvane::FloatingFrame;
using orvane::StyleManager;

// The size of the popup's container alone; the popup window around it is sized by adjustSize() in
// OpenPopup.
const QSize kPopupBodySize(240, 120);
constexpr int kPopupGap = 4;
// Stage sizes include the shadow, so the positions computed below subtract its widths.
const QSize kStageSize(460, 220);
constexpr int kPanelBodyWidth = 200;
const QSize kStateStageSize(120, 80);
constexpr int kStatePanelBodyWidth = 90;
const QSize kSplitterSize(300, 90);
constexpr int kHandleWidth = 6;
const QMargins kBodyMargins(16, 16, 16, 16);

// A word-wrapped label on a transparent background.
QLabel* NewText(const char* key)
{
    auto* label = new QLabel(Text(key));
    label->setWordWrap(true);
    return label;
}

// Gives `frame`'s body a column holding `widget`, inside the usual margins.
void SetBody(QFrame* body, QWidget* widget)
{
    // The body must have no layout yet: Qt refuses to install a second one. Adding the widget
    // makes it a child of the body, which then owns it.
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kBodyMargins);
    layout->addWidget(widget);
}

// A small window body with a panel standing where it ends after sliding in, its close
// button shown in `state`: the button writes the same properties under the pointer.
QWidget* NewStatePanel(SampleState state)
{
    auto* stage = new orvane::RoundShadowFrame;
    stage->setFixedSize(kStateStageSize);
    auto* panel = new FloatingFrame(stage);
    panel->SetWidth(kStatePanelBodyWidth);
    const QMargins margins = stage->GetShadowWidths();
    // Puts the right edge of the panel on the inner edge of the shadow. It uses panel->width(),
    // not the body width constant, as the panel may be wider than its body. With a shadow of 10 on
    // all sides and a panel 100 wide, x is 120 - 10 - 100 = 10 and the height 80 - 10 - 10 = 60.
    panel->setGeometry(kStateStageSize.width() - margins.right() - panel->width(), margins.top(),
                       panel->width(), kStateStageSize.height() - margins.top() - margins.bottom());
    // The plain QWidget::show(), not the panel's own Show(), so it stands where it was put instead
    // of sliding.
    panel->show();
    // The panel creates this button itself, so it is looked up by type and object name; both must
    // match for findChild() to return it.
    auto* close = panel->findChild<Button*>(QStringLiteral("close_button_"));
    ShowButtonSampleState(close, state);
    return stage;
}

QWidget* NewSplitter(StyleManager::LineStyleType line_style)
{
    auto* splitter = new orvane::UxSplitter(Qt::Horizontal, nullptr);
    splitter->setFixedSize(kSplitterSize);
    splitter->setHandleWidth(kHandleWidth);
    for (const char* key : {"GALLERY_PANELS_LEFT", "GALLERY_PANELS_RIGHT"}) {
        auto* pane = new QLabel(Text(key));
        pane->setAlignment(Qt::AlignCenter);
        splitter->addWidget(pane);
    }
    // QSplitter's handle 0 is always hidden; handle 1 sits between the two panes and exists only
    // once both are added. If it is of another class the cast gives null and the line style stays
    // as it was.
    if (auto* handle = qobject_cast<orvane::UxSplitterHandle*>(splitter->handle(1)))
        handle->SetSplitterLineStyleType(line_style);
    return splitter;
}

}  // namespace

PanelsPage::PanelsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddPopup();
    AddSidePanel();
    AddCloseButtonStates();
    AddSplitters();
}

void PanelsPage::AddPopup()
{
    QGridLayout* section = AddSection(Text("GALLERY_PANELS_POPUP"));
    // The popup belongs to the page, so that it ends with it.
    popup_ = new orvane::Popup(this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kBodyMargins);
    column->addWidget(NewText("GALLERY_PANELS_POPUP_TEXT"));
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("popup_field_"));
    field->setPlaceholderText(Text("GALLERY_PANELS_POPUP_FIELD"));
    column->addWidget(field);
    popup_->SetContentWidget(content);
    // The fixed size goes on the container, so the content fills it whatever its own size hint.
    popup_->GetContainer()->setFixedSize(kPopupBodySize);

    popup_button_ = new QPushButton(Text("GALLERY_PANELS_POPUP_OPEN"));
    connect(popup_button_, &QPushButton::clicked, this, &PanelsPage::OpenPopup);
    AddRow(section, Text("GALLERY_PANELS_TRY"), {popup_button_});
}

void PanelsPage::AddSidePanel()
{
    QGridLayout* section = AddSection(Text("GALLERY_PANELS_SIDE_PANEL"));
    stage_ = new orvane::RoundShadowFrame;
    stage_->setFixedSize(kStageSize);
    SetBody(stage_->GetContainer(), NewText("GALLERY_PANELS_STAGE_TEXT"));

    // A child of the stage itself, not of its container, so its x counts from the outer edge of
    // the shadow. IsReadyForScreenshot depends on that.
    panel_ = new FloatingFrame(stage_);
    panel_->SetWidth(kPanelBodyWidth);
    SetBody(panel_->GetContainer(), NewText("GALLERY_PANELS_PANEL_TEXT"));
    // Starts the panel slid in, so the section shows it before a button is pressed.
    panel_->Show();

    auto* slide_in = new QPushButton(Text("GALLERY_PANELS_SLIDE_IN"));
    auto* slide_out = new QPushButton(Text("GALLERY_PANELS_SLIDE_OUT"));
    connect(slide_in, &QPushButton::clicked, panel_, &FloatingFrame::Show);
    connect(slide_out, &QPushButton::clicked, panel_, &FloatingFrame::Hide);
    // Pressing these buttons is a press outside the panel, which must not slide it out.
    panel_->AppendRelativeWidget(slide_in);
    panel_->AppendRelativeWidget(slide_out);
    AddRow(section, QString(), {stage_});
    AddRow(section, Text("GALLERY_PANELS_TRY"), {slide_in, slide_out});
}

void PanelsPage::AddCloseButtonStates()
{
    QGridLayout* section = AddSection(Text("GALLERY_PANELS_CLOSE_STATES"));
    AddRow(section, Text("GALLERY_LABELS_STATES"),
           {NewStatePanel(SampleState::Normal), NewStatePanel(SampleState::Hover),
            NewStatePanel(SampleState::Pressed), NewStatePanel(SampleState::Disabled)});
}

void PanelsPage::AddSplitters()
{
    QGridLayout* section = AddSection(Text("GALLERY_PANELS_SPLITTER"));
    AddRow(section, Text("GALLERY_PANELS_SUBTLE"), {NewSplitter(StyleManager::LineStyleSubtle)});
    AddRow(section, Text("GALLERY_PANELS_NORMAL"), {NewSplitter(StyleManager::LineStyleNormal)});
}

void PanelsPage::OpenPopup()
{
    // Settles the window size before it is moved and shown. The offset is the full button height
    // plus the gap: a button 30 high puts the popup at 34, leaving 4 pixels free.
    popup_->adjustSize();
    popup_->move(popup_button_->mapToGlobal(QPoint(0, popup_button_->height() + kPopupGap)));
    popup_->show();
}

void PanelsPage::PrepareScreenshot()
{
    OpenPopup();
    // The panel may have been slid out by its button since construction, so it is called in again.
    panel_->Show();
}

// Compares the position exactly, so a panel still on its way gives false. With a stage 460 wide, a
// right shadow of 10 and a panel 210 wide, it rests at x 240.
bool PanelsPage::IsReadyForScreenshot() const
{
    // The panel has slid in when its right edge meets the right edge of the body.
    const int slid_in_x = stage_->width() - stage_->GetShadowWidths().right() - panel_->width();
    return popup_->isVisible() && panel_->isVisible() && panel_->x() == slid_in_x;
}

// Lists the popup alone: the panel is a child widget inside the page, not a window.
QVector<GalleryPage::NamedWindow> PanelsPage::ScreenshotWindows() const
{
    return {{QStringLiteral("popup"), popup_}};
}

// The panel stays slid in, as it was after construction; only the popup lies over the page and has
// to go.
void PanelsPage::FinishScreenshot()
{
    popup_->hide();
}

}  // namespace gallery
