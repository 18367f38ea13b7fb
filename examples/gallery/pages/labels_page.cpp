#include "labels_page.h"

#include "../gallery_text.h"
#include "../sample_states.h"

#include <orvane/controls/labels/head_portrait_label.h>
#include <orvane/controls/labels/label.h>
#include <orvane/controls/labels/multi_line_elide_label.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/controls/layouts/ux_flow_layout.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/round_image.h>
#include <orvane/utils/text_functions.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace gallery {

namespace {

using orvane::StyleManager;

constexpr int kElidedWidth = 160;
constexpr int kWrappedWidth = 220;
constexpr int kMultiLineWidth = 260;
constexpr int kMultiLineMaxLines = 3;
constexpr int kMultiLineRoom = 2;
constexpr int kFixedIconSize = 24;
constexpr QSize kThemedIconSize(24, 24);
constexpr QSize kAvatarIconSize(40, 40);
constexpr int kAvatarBorder = 2;
constexpr double kTranslucentOpacity = 0.4;
constexpr int kTextPixelSize = 14;
constexpr int kAvatarSize = 48;
constexpr int kFlowWidth = 340;
constexpr int kFlowMargin = 8;
constexpr int kFlowSpacing = 8;
// The themed section's own grid: captions, then items.
constexpr int kThemedCaptionColumn = 0;
constexpr int kThemedFirstItemColumn = 1;
constexpr int kAllColumns = -1;
constexpr int kThemedColumnSpacing = 24;
constexpr int kThemedRowSpacing = 12;
constexpr int kThemedItemSpacing = 12;

constexpr char kStar[] = ":/components_images/ic_star.svg";
constexpr char kBell[] = ":/components_images/ic_bell.svg";
constexpr char kHeart[] = ":/components_images/ic_heart.svg";
const char* const kAvatars[] = {":/gallery/avatar_sun.png", ":/gallery/avatar_waves.png",
                                ":/gallery/avatar_leaf.png"};

// The object names to which the theme gives a look: clickable text and icons, and
// icons in the accent colour.
constexpr char kLinkLabel[] = "link_label_";
constexpr char kIconLinkLabel[] = "icon_link_label_";
constexpr char kAccentIconLabel[] = "accent_icon_label_";

const SampleState kStates[] = {SampleState::Normal, SampleState::Hover, SampleState::Pressed,
                               SampleState::Disabled};

QFont TextFont()
{
    QFont font;
    font.setPixelSize(kTextPixelSize);
    return font;
}

orvane::UxLabel* MakeLinkLabel(SampleState state)
{
    auto* label = new orvane::UxLabel;
    label->setObjectName(QString::fromLatin1(kLinkLabel));
    label->setText(Text("GALLERY_LABELS_LINK"));
    label->SetFontSizeTypeChangeAware(true);
    label->SetFont(TextFont());
    ShowSampleState(label, state);
    return label;
}

orvane::UxLabel* MakeIconLinkLabel(SampleState state)
{
    auto* label = new orvane::UxLabel;
    label->setObjectName(QString::fromLatin1(kIconLinkLabel));
    label->SetFontSizeTypeChangeAware(true);
    label->SetIconPath(QString::fromLatin1(kBell));
    label->SetIconSize(kThemedIconSize);
    ShowSampleState(label, state);
    return label;
}

// Shades of the component scales: 1 .. 10 for "50" .. "900", and 0 for the neutral "0".
constexpr int kNeutralShade0 = 0;
constexpr int kNeutralShade100 = 2;
constexpr int kNeutralShade200 = 3;
constexpr int kBaseShade500 = 5;

QColor ComponentBaseColour(int shade)
{
    StyleManager* style = StyleManager::GetInstance();
    return orvane::GetRgbaColor(style->GetBaseColor(style->GetColorTypes().first, shade));
}

QColor ComponentNeutralColour(int shade)
{
    StyleManager* style = StyleManager::GetInstance();
    return orvane::GetRgbaColor(style->GetNeutralColor(style->GetColorTypes().second, shade));
}

}  // namespace

LabelsPage::LabelsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddFixedColourLabels();
    AddThemedLabels();
    AddMultiLineLabels();
    AddAvatars();
    AddFlowLayout();
}

void LabelsPage::AddFixedColourLabels()
{
    QGridLayout* section = AddSection(Text("GALLERY_LABELS_FIXED"));

    auto* plain = new orvane::Label;
    plain->SetText(Text("GALLERY_LABELS_SHORT"));
    auto* disabled = new orvane::Label;
    disabled->SetText(Text("GALLERY_LABELS_SHORT"));
    disabled->setEnabled(false);
    AddRow(section, Text("GALLERY_LABELS_PLAIN"), {plain, disabled});

    // Cut to its width, with the whole text as its tooltip.
    auto* elided = new orvane::Label;
    elided->setFixedWidth(kElidedWidth);
    elided->SetAutoElide(true);
    elided->SetText(Text("GALLERY_LABELS_LONG"));
    AddRow(section, Text("GALLERY_LABELS_ELIDED"), {elided});

    QVector<QWidget*> icons;
    for (const char* path : {kStar, kBell, kHeart}) {
        auto* icon = new orvane::Label;
        icon->setFixedSize(kFixedIconSize, kFixedIconSize);
        icon->setObjectName(QString::fromLatin1(kAccentIconLabel));
        icon->SetIconPath(QString::fromLatin1(path));
        icons.append(icon);
    }
    AddRow(section, Text("GALLERY_LABELS_ICON"), icons);
}

void LabelsPage::AddThemedLabels()
{
    themed_frame_ = new QWidget(widget());
    themed_frame_->setObjectName(QStringLiteral("themed_labels_frame_"));
    auto* rows = new QGridLayout(themed_frame_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setHorizontalSpacing(kThemedColumnSpacing);
    rows->setVerticalSpacing(kThemedRowSpacing);

    QGridLayout* section = AddSection(Text("GALLERY_LABELS_THEMED"));
    AddRow(section, QString(), {themed_frame_});

    // The states share columns, so that each link stands above its icon; any other row
    // lines its widgets up on its own, across all the columns.
    int row = 0;
    auto add_row = [rows, &row](const QString& caption, const QVector<QWidget*>& widgets,
                                bool in_state_columns = false) {
        if (!caption.isEmpty()) {
            auto* caption_label = new QLabel(caption);
            caption_label->setObjectName(QStringLiteral("caption_"));
            rows->addWidget(caption_label, row, kThemedCaptionColumn);
        }
        if (in_state_columns) {
            for (int column = 0; column < widgets.size(); ++column)
                rows->addWidget(widgets.at(column), row, kThemedFirstItemColumn + column, Qt::AlignCenter);
        } else {
            auto* items = new QHBoxLayout;
            items->setSpacing(kThemedItemSpacing);
            for (QWidget* widget : widgets) items->addWidget(widget, 0, Qt::AlignVCenter);
            items->addStretch(1);
            rows->addLayout(items, row, kThemedFirstItemColumn, 1, kAllColumns);
        }
        ++row;
    };

    auto* text = new orvane::UxLabel;
    text->setText(Text("GALLERY_LABELS_SHORT"));
    text->SetFontSizeTypeChangeAware(true);
    text->SetFont(TextFont());
    // Without word wrap the label cuts its text to its width.
    auto* cut = new orvane::UxLabel;
    cut->setText(Text("GALLERY_LABELS_LONG"));
    cut->SetFontSizeTypeChangeAware(true);
    cut->SetFont(TextFont());
    cut->setFixedWidth(kElidedWidth);
    add_row(Text("GALLERY_LABELS_TEXT"), {text, cut});

    // With word wrap it takes as many lines as the text needs at its width.
    auto* wrapped = new orvane::UxLabel;
    wrapped->setWordWrap(true);
    wrapped->setText(Text("GALLERY_LABELS_LONG"));
    wrapped->resize(kWrappedWidth, wrapped->height());
    wrapped->SetFontSizeTypeChangeAware(true);
    wrapped->SetFont(TextFont());
    wrapped->setFixedWidth(kWrappedWidth);
    add_row(Text("GALLERY_LABELS_WRAPPED"), {wrapped});

    QVector<QWidget*> links;
    QVector<QWidget*> icon_links;
    for (const SampleState state : kStates) {
        links.append(MakeLinkLabel(state));
        icon_links.append(MakeIconLinkLabel(state));
    }
    add_row(Text("GALLERY_LABELS_STATES"), links, true);
    add_row(QString(), icon_links, true);

    auto* avatar_icon = new orvane::UxLabel;
    avatar_icon->SetIconPath(QString::fromLatin1(kStar));
    avatar_icon->SetIconSize(kAvatarIconSize);
    avatar_icon->SetIconRound(true);
    avatar_icon->SetIconBorderWidth(kAvatarBorder);
    auto* square_icon = new orvane::UxLabel;
    square_icon->setObjectName(QString::fromLatin1(kAccentIconLabel));
    square_icon->SetIconPath(QString::fromLatin1(kHeart));
    square_icon->SetIconSize(kAvatarIconSize);
    auto* faded_icon = new orvane::UxLabel;
    faded_icon->setObjectName(QString::fromLatin1(kAccentIconLabel));
    faded_icon->SetIconPath(QString::fromLatin1(kStar));
    faded_icon->SetIconSize(kThemedIconSize);
    faded_icon->SetIconOpacity(kTranslucentOpacity);

    FollowComponentSheet(themed_frame_);
    // The fills have no style-sheet property: they take the colours of the moment.
    auto apply_colours = [avatar_icon, square_icon] {
        avatar_icon->SetIconReplacedColor1(ComponentNeutralColour(kNeutralShade0));
        avatar_icon->SetIconBorderColor(ComponentNeutralColour(kNeutralShade200));
        avatar_icon->SetIconBackgroundColor(ComponentBaseColour(kBaseShade500));
        square_icon->SetIconBackgroundColor(ComponentNeutralColour(kNeutralShade100));
    };
    apply_colours();
    connect(StyleManager::GetInstance(), &StyleManager::SignalColorTypesChanged, themed_frame_,
            apply_colours);
    add_row(Text("GALLERY_LABELS_ICON"), {avatar_icon, square_icon, faded_icon});
}

void LabelsPage::AddMultiLineLabels()
{
    QGridLayout* section = AddSection(Text("GALLERY_LABELS_MULTI_LINE"));
    struct Sample {
        const char* caption_key;
        QString text;
        int max_lines;
        bool enabled;
    };
    const QString lines =
        Text("GALLERY_LABELS_FIRST_LINE") + QLatin1Char('\n') + Text("GALLERY_LABELS_SECOND_LINE");
    const QString long_text = Text("GALLERY_LABELS_LONG") + QLatin1Char(' ') + Text("GALLERY_LABELS_LONG");
    const Sample samples[] = {
        {"GALLERY_LABELS_LINE_BREAKS", lines, kMultiLineMaxLines, true},
        {"GALLERY_LABELS_MAX_THREE", long_text, kMultiLineMaxLines, true},
        {"GALLERY_LABELS_MAX_ONE", long_text, 1, true},
        {"GALLERY_LABELS_STATE_DISABLED", long_text, kMultiLineMaxLines, false},
    };
    for (const Sample& sample : samples) {
        auto* label = new orvane::MultiLineElideLabel(nullptr);
        label->setFixedWidth(kMultiLineWidth);
        // Room for glyphs that reach below the font's descent on the last line.
        label->setContentsMargins(0, kMultiLineRoom, 0, kMultiLineRoom);
        label->setFont(AdjustedFont(kTextPixelSize));
        label->SetMaxLineCount(sample.max_lines);
        label->SetText(sample.text);
        label->setEnabled(sample.enabled);
        AddRow(section, Text(sample.caption_key), {label});
    }
}

void LabelsPage::AddAvatars()
{
    QVector<QWidget*> square;
    QVector<QWidget*> round;
    for (const char* path : kAvatars) {
        auto* plain = new orvane::HeadPortraitLabel;
        plain->setFixedSize(kAvatarSize, kAvatarSize);
        plain->SetImage(QImage(QString::fromLatin1(path)));
        square.append(plain);

        auto* cropped = new orvane::HeadPortraitLabel;
        cropped->setFixedSize(kAvatarSize, kAvatarSize);
        cropped->SetImage(orvane::GetRoundImage(QString::fromLatin1(path), QSize(kAvatarSize, kAvatarSize),
                                                orvane::HeadPortritStatusNormal));
        round.append(cropped);
    }
    QGridLayout* section = AddSection(Text("GALLERY_LABELS_AVATARS"));
    AddRow(section, QString(), square);
    AddRow(section, QString(), round);
}

void LabelsPage::AddFlowLayout()
{
    auto* flow_frame = new QWidget;
    flow_frame->setObjectName(QStringLiteral("flow_frame_"));
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    flow_frame->setSizePolicy(policy);
    flow_frame->setFixedWidth(kFlowWidth);
    auto* flow = new orvane::UXFlowLayout(flow_frame, kFlowMargin, kFlowSpacing, kFlowSpacing);
    const QStringList tags = Text("GALLERY_LABELS_TAGS").split(QLatin1Char(','));
    for (const QString& text : tags) {
        auto* tag = new QPushButton(text.trimmed());
        flow->addWidget(tag);
    }
    // The last tag shows the disabled look.
    if (QLayoutItem* last = flow->itemAt(flow->count() - 1)) last->widget()->setEnabled(false);
    AddRow(AddSection(Text("GALLERY_LABELS_FLOW")), QString(), {flow_frame});
}

}  // namespace gallery
