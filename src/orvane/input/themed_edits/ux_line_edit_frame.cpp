/*
 * Builds a row of icon, line edit, counter and clear button, and keeps its look in step with the
 * line edit. Typed, set and cleared text alike reach OnTextChanged, which refreshes the button,
 * the counter and the empty state. Sizes flow from a height preset into line_edit_font_ and the
 * margins; OnFontSizeChanged turns these into fixed heights, so it has to run after either
 * changes. Presses and focus events come in through a filter on the whole application, which the
 * destructor removes before the children go.
 */
#include "ux_line_edit_frame.h"

#include "input_frame_states_p.h"

#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/font_size_follower_p.h>
#include <orvane/utils/pixel_font_p.h>
#include <orvane/utils/text_limit_p.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/utils/window_press_p.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

namespace orvane {
namespace {

const char kTranslationContext[] = "UxLineEditFrame";
const QSize kFormSize(520, 50);
const QSize kLineEditMinimumSize(0, 30);
const QSize kClearButtonSize(16, 16);
constexpr int kLayoutSpacing = 8;
constexpr int kLayoutLeftMargin = 12;
constexpr int kLayoutRightMargin = 8;
constexpr int kDefaultEditPixelSize = 14;
// Raises the text by 4 pixels, so that it sits on the line the designs draw it on.
const QMargins kLineEditTextMargins(0, -4, 0, 0);

struct HeightPreset {
    QSize icon_size;
    int edit_pixel_size;
    int counter_pixel_size;
    QSize clear_icon_size;
    int vertical_margin;
};

// Indexed by UxLineEditFrame::HeightType.
const HeightPreset kHeightPresets[] = {
    {QSize(16, 16), 14, 12, QSize(16, 16), 8},  // HeightLarge
    {QSize(14, 14), 14, 12, QSize(14, 14), 6},  // HeightMedium
    {QSize(14, 14), 14, 12, QSize(14, 14), 4},  // HeightSmall
    {QSize(12, 12), 12, 10, QSize(12, 12), 4},  // HeightExtraSmall
};
// Four rows make 0 to 3 the valid indexes; a new HeightType needs its row at the position of its
// value.
constexpr int kHeightPresetCount = int(sizeof(kHeightPresets) / sizeof(kHeightPresets[0]));

}  // namespace

// Owns none of these: they are children of the frame, which QWidget's destructor deletes after ui_
// itself is gone. Code that runs while they die must not go through ui_.
struct UxLineEditFrame::Form {
    QHBoxLayout* main_layout_ = nullptr;
    UxLabel* left_icon_label_ = nullptr;
    QLineEdit* line_edit_ = nullptr;
    UxLabel* word_count_label_ = nullptr;
    UxIconButton* clear_button_ = nullptr;
};

// SetUpForm() has to come first, since the later steps use the pointers it fills. The font given
// here only lasts until SetHeightType() applies its preset.
UxLineEditFrame::UxLineEditFrame(QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Form>()), line_edit_font_(PixelFont(kDefaultEditPixelSize))
{
    SetUpForm();
    SetHeightType(HeightLarge);

    // Not following the font-size type until the host asks: the children learn it, and
    // the frame, whose current type SetHeightType() has applied, makes no connection.
    ui_->left_icon_label_->SetFontSizeTypeChangeAware(false);
    ui_->word_count_label_->SetFontSizeTypeChangeAware(false);
    ui_->clear_button_->SetFontSizeTypeChangeAware(false);

    ui_->left_icon_label_->hide();
    ui_->line_edit_->setTextMargins(kLineEditTextMargins);
    ui_->line_edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui_->word_count_label_->hide();
    ui_->clear_button_->hide();
    ui_->clear_button_->SetIconObjectName(QStringLiteral("icon_"));

    // Only the sides are replaced: top and bottom already hold the preset's 8 pixels, from which
    // the frame's fixed height has been worked out.
    const QMargins margins = ui_->main_layout_->contentsMargins();
    ui_->main_layout_->setContentsMargins(kLayoutLeftMargin, margins.top(), kLayoutRightMargin,
                                          margins.bottom());

    connect(ui_->line_edit_, &QLineEdit::textChanged, this, &UxLineEditFrame::OnTextChanged);
    connect(ui_->clear_button_, &QPushButton::clicked, this, &UxLineEditFrame::OnClearButtonClicked);
    // The filter has to sit on the application, because a press outside the frame, which takes the
    // focus away, is never delivered to the frame or its children.
    qApp->installEventFilter(this);
}

UxLineEditFrame::~UxLineEditFrame()
{
    // The children die after this body; their last focus events must not reach a
    // half-destroyed frame.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void UxLineEditFrame::SetUpForm()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("UxLineEditFrame"));
    resize(kFormSize);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    ui_->main_layout_ = new QHBoxLayout(this);
    ui_->main_layout_->setObjectName(QStringLiteral("main_layout_"));
    ui_->main_layout_->setSpacing(kLayoutSpacing);

    ui_->left_icon_label_ = new UxLabel(this);
    ui_->left_icon_label_->setObjectName(QStringLiteral("left_icon_label_"));
    ui_->left_icon_label_->setText(QString());
    ui_->main_layout_->addWidget(ui_->left_icon_label_);

    ui_->line_edit_ = new QLineEdit(this);
    ui_->line_edit_->setObjectName(QStringLiteral("line_edit_"));
    ui_->line_edit_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui_->line_edit_->setMinimumSize(kLineEditMinimumSize);
    ui_->line_edit_->setFrame(false);
    ui_->line_edit_->setValidator(NewWholeCharacterValidator(ui_->line_edit_));
    ui_->main_layout_->addWidget(ui_->line_edit_);

    ui_->word_count_label_ = new UxLabel(this);
    ui_->word_count_label_->setObjectName(QStringLiteral("word_count_label_"));
    ui_->word_count_label_->setText(QCoreApplication::translate(kTranslationContext, "TextLabel"));
    ui_->main_layout_->addWidget(ui_->word_count_label_);

    ui_->clear_button_ = new UxIconButton(this);
    ui_->clear_button_->setObjectName(QStringLiteral("clear_button_"));
    ui_->clear_button_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui_->clear_button_->setMinimumSize(kClearButtonSize);
    // With minimum and maximum equal, the button keeps 16 by 16 pixels of the row, even when a
    // preset gives it a 12 by 12 icon.
    ui_->clear_button_->setMaximumSize(kClearButtonSize);
    ui_->clear_button_->setStyleSheet(QString());
    ui_->clear_button_->setFlat(true);
    ui_->clear_button_->setText(QString());
    ui_->main_layout_->addWidget(ui_->clear_button_);

    setWindowTitle(QCoreApplication::translate(kTranslationContext, "Frame"));
}

void UxLineEditFrame::SetHeightType(HeightType height_type)
{
    height_type_ = height_type;
    // The enum is a plain int underneath, so a cast value such as -1 or 4 can arrive; it must not
    // index the table, and the previous preset's fonts, icons and margins stay.
    if (height_type_ >= 0 && height_type_ < kHeightPresetCount) {
        const HeightPreset& preset = kHeightPresets[height_type_];
        ui_->left_icon_label_->SetIconSize(preset.icon_size);
        line_edit_font_ = PixelFont(preset.edit_pixel_size);
        ui_->word_count_label_->SetFont(PixelFont(preset.counter_pixel_size));
        ui_->clear_button_->SetIconSize(preset.clear_icon_size);
        const QMargins margins = ui_->main_layout_->contentsMargins();
        ui_->main_layout_->setContentsMargins(margins.left(), preset.vertical_margin, margins.right(),
                                              preset.vertical_margin);
    }
    OnFontSizeChanged();
}

// The flag is stored before OnFontSizeChanged() reads it. That direct call applies the current
// type now; the connection only brings later changes.
void UxLineEditFrame::SetFontSizeChangeAware(bool aware)
{
    font_size_aware_ = aware;
    ui_->left_icon_label_->SetFontSizeTypeChangeAware(aware);
    ui_->word_count_label_->SetFontSizeTypeChangeAware(aware);
    ui_->clear_button_->SetFontSizeTypeChangeAware(aware);
    OnFontSizeChanged();
    FollowFontSizeType(this, &UxLineEditFrame::OnFontSizeChanged, aware);
}

void UxLineEditFrame::SetMaxLength(int max_length)
{
    QPointer<UxLineEditFrame> alive(this);
    // Cutting a longer text emits textChanged; a nested event loop run from one of its
    // slots may delete the frame.
    ui_->line_edit_->setMaxLength(max_length);
    if (!alive) return;
    // Needed even when nothing was cut, as textChanged is then not emitted: "ab" under a new limit
    // of 10 must read "2/10".
    UpdateWordNumber();
    ui_->word_count_label_->show();
}

// Leaves the limit alone. A counter hidden here comes back with the next SetMaxLength().
void UxLineEditFrame::SetWordCountVisible(bool visible)
{
    ui_->word_count_label_->setVisible(visible);
}

void UxLineEditFrame::SetLeftIconPath(const QString& path)
{
    ui_->left_icon_label_->SetIconPath(path);
}

void UxLineEditFrame::SetLeftIconVisible(bool visible)
{
    ui_->left_icon_label_->setVisible(visible);
}

void UxLineEditFrame::SetPlaceholderText(const QString& text)
{
    ui_->line_edit_->setPlaceholderText(text);
}

// Setting the text already there emits no textChanged, so an empty text set on a new frame leaves
// "uTextEmpty" absent.
void UxLineEditFrame::SetText(const QString& text)
{
    ui_->line_edit_->setText(text);
}

QString UxLineEditFrame::GetText()
{
    return ui_->line_edit_->text();
}

// The frame keeps ownership. A maximum length set directly on the line edit reaches the counter
// only with the next text change.
QLineEdit* UxLineEditFrame::GetLineEdit()
{
    return ui_->line_edit_;
}

UxLabel* UxLineEditFrame::GetLeftIconLabel()
{
    return ui_->left_icon_label_;
}

// Sees the events of the whole application, so it sorts by type first, and returns false
// throughout so that each event still reaches its target.
bool UxLineEditFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The focus change may delete the frame: nothing below touches it.
            if (IsPressOnAnyWindow(watched, event) && isVisible() && isEnabled()) {
                if (IsSelfOrChildrenUnderMouse(this, true))
                    ui_->line_edit_->setFocus(Qt::OtherFocusReason);
                else
                    ui_->line_edit_->clearFocus();
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Focus events of other objects, the clear button among them, do not count; the
            // event's type alone gives the new state.
            if (watched == ui_->line_edit_) UpdateFocusStyle(this, event->type() == QEvent::FocusIn);
            break;
        default:
            break;
    }
    return false;
}

void UxLineEditFrame::enterEvent(QEvent* event)
{
    UpdateHoverStyle(this, true);
    QFrame::enterEvent(event);
}

// Moving onto a child, such as the clear button, sends the frame no leave event, so hover holds
// across the whole row.
void UxLineEditFrame::leaveEvent(QEvent* event)
{
    UpdateHoverStyle(this, false);
    QFrame::leaveEvent(event);
}

void UxLineEditFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        UpdateEnabledStyle(this, isEnabled());
        // A frame enabled under a resting pointer gets no enter event, so the hover state has to
        // be asked for here.
        UpdateHoverStyle(this, underMouse());
        UpdateClearButtonVisible();
    }
    QFrame::changeEvent(event);
}

// Starts from the unadjusted line_edit_font_ each time, never from the font the edit has now, so
// repeated calls do not scale an already scaled size.
void UxLineEditFrame::OnFontSizeChanged()
{
    StyleManager* style_manager = StyleManager::GetInstance();
    const QFont font = style_manager->GetAdjustedFont(line_edit_font_, font_size_aware_);
    ui_->line_edit_->setFont(font);
    const int line_edit_height = style_manager->GetLineHeight(font.pixelSize(), false);
    ui_->line_edit_->setFixedHeight(line_edit_height);
    // Twice the top margin stands for both, as the presets set top and bottom alike. A line height
    // of 20 with HeightSmall gives 20 + 2 * 4 = 28 pixels.
    setFixedHeight(line_edit_height + 2 * ui_->main_layout_->contentsMargins().top());
}

// Reads the line edit instead of taking the signal's argument, so the three updates use the
// current text even if an earlier slot has changed it.
void UxLineEditFrame::OnTextChanged()
{
    UpdateClearButtonVisible();
    UpdateWordNumber();
    UpdateEmptyStyle(this, ui_->line_edit_->text().isEmpty());
}

void UxLineEditFrame::OnClearButtonClicked()
{
    QPointer<UxLineEditFrame> alive(this);
    // A nested event loop run from a slot of textChanged may delete the frame.
    ui_->line_edit_->clear();
    if (!alive) return;
    // Clearing has just hidden the button through OnTextChanged(), and Qt moves the focus on from
    // a focused widget that hides; this puts it in the line edit. It stays last, as a focus change
    // may delete the frame.
    ui_->line_edit_->setFocus(Qt::OtherFocusReason);
}

// Both numbers count UTF-16 units, so one character outside the basic plane under a limit of 10
// reads "2/10".
void UxLineEditFrame::UpdateWordNumber()
{
    const QLineEdit* line_edit = ui_->line_edit_;
    ui_->word_count_label_->setText(QStringLiteral("%1/%2").arg(QString::number(line_edit->text().length()),
                                                                QString::number(line_edit->maxLength())));
}

// Runs on text and on enabled changes, since either can flip the result: a disabled frame holding
// "a" hides the button, and enabling it shows the button with no text change.
void UxLineEditFrame::UpdateClearButtonVisible()
{
    // Focus plays no part: the button shows whenever there is something to clear.
    ui_->clear_button_->setVisible(isEnabled() && !ui_->line_edit_->text().isEmpty());
}

}  // namespace orvane
