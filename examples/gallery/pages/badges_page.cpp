/*
 * Fills a gallery page with badge samples made in three ways: fixed-colour widgets, themed widgets
 * and badges painted directly onto a tile. The widget samples share one frame, a holder with a
 * grey square and a caption, and differ in the function that attaches the badge to that square.
 * For themed badges that function is itself built from a smaller setup function, so look and
 * corner can be combined freely. The constructor adds the sections one after another, ending with
 * the switch tab bars.
 */
#include "badges_page.h"

#include "../gallery_text.h"
#include "../preview_tile.h"

#include <orvane/controls/badges/badge.h>
#include <orvane/controls/badges/ux_badge.h>
#include <orvane/controls/tabs/switch_tab_bar.h>
#include <orvane/look/skin_manager.h>

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>

namespace gallery {

namespace {

using orvane::Badge;
using orvane::SkinManager;
using orvane::UxBadge;

// A sample: a square stand-in for an avatar or icon, with room around it for the
// badge that sits on its corner.
constexpr QSize kHolderSize(72, 64);
// Within the 72 x 64 holder, a 40 x 40 square at (16, 14) leaves 16 pixels on the left and right,
// 14 above and 10 below. Changing one of these three values shifts the room left for badges that
// overhang the square.
constexpr QPoint kReferencePos(16, 14);
constexpr QSize kReferenceSize(40, 40);
constexpr qreal kReferenceRadius = 8;
constexpr QSize kDotSize(10, 10);
// A border eats into the dot, so a bordered one is drawn larger.
constexpr QSize kBorderedDotSize(14, 14);
constexpr QSize kIconSize(18, 18);
constexpr int kBorderWidth = 2;
constexpr int kBadgePixelSize = 11;
constexpr QSize kPaintedTileSize(96, 40);
constexpr int kPaintedRightMargin = 8;
constexpr int kPaintedTop = 4;

constexpr char kIconPicture[] = ":/gallery/avatar_sun.png";
const QColor kCustomColour(0x7B, 0x61, 0xFF);

// Asks the skin manager on every call instead of keeping the colour, so paint functions that use
// it pick up the current skin at each repaint.
QColor Neutral(int number)
{
    return QColor(SkinManager::GetInstance()->getNeutralColorString(number));
}

// The pen is switched off because a painter would otherwise outline the square in its current pen
// colour.
void PaintReference(QPainter* painter, const QRect& rect)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(Neutral(SkinManager::ColorNumber200));
    painter->drawRoundedRect(rect, kReferenceRadius, kReferenceRadius);
}

// A holder with its reference square, and the caption below it. `attach` puts a badge
// on the reference; the badge is placed when the reference is first shown.
QWidget* MakeSample(const QString& caption, const std::function<void(QWidget*, QWidget*)>& attach)
{
    auto* sample = new QWidget;
    auto* column = new QVBoxLayout(sample);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* holder = new QWidget(sample);
    holder->setFixedSize(kHolderSize);
    // The holder has no layout, so the square must be positioned by hand.
    auto* reference = new PreviewTile(kReferenceSize, QString(), &PaintReference, {}, holder);
    reference->setGeometry(QRect(kReferencePos, kReferenceSize));
    // Runs once the square has its final geometry. The badge gets the holder as its parent, not
    // the square: Qt clips a child to its parent, which would cut off whatever overhangs the
    // corner.
    attach(holder, reference);
    column->addWidget(holder, 0, Qt::AlignHCenter);

    auto* label = new QLabel(caption, sample);
    // The name lets a style sheet address the captions without touching other labels.
    label->setObjectName(QStringLiteral("caption_"));
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label);
    return sample;
}

// Makes a sample with a fixed-colour badge. The caption is independent of the number, so the two
// must be changed together: the sample captioned "99+" passes 120.
QWidget* FixedBadge(const QString& caption, int type, int number, const QPoint& offset = QPoint(),
                    const QColor& colour = QColor())
{
    return MakeSample(caption, [=](QWidget* holder, QWidget* reference) {
        auto* badge = new Badge(holder);
        Badge::UiParams params;
        params.type = type;
        params.number = number;
        params.reference = reference;
        params.offset_x = offset.x();
        params.offset_y = offset.y();
        // A default-constructed QColor is invalid and here means that no colour was given. The
        // parameter then stays unset, as in the default colour sample; the custom colour sample
        // passes kCustomColour and gets its own copy.
        if (colour.isValid()) params.color.reset(new QColor(colour));
        badge->SetUiParams(params);
    });
}

using ThemedSetup = std::function<void(UxBadge*)>;

// Makes a sample with a themed badge. The setup decides what the badge shows, the position which
// corner it takes.
QWidget* ThemedBadge(const QString& caption, const ThemedSetup& setup,
                     UxBadge::PositionType position = UxBadge::PositionTopRight)
{
    return MakeSample(caption, [=](QWidget* holder, QWidget* reference) {
        auto* badge = new UxBadge(holder);
        badge->SetFontSizeTypeChangeAware(true);
        // The look is set before the badge is tied to its square, so its size, border and content
        // are already in place at that point.
        setup(badge);
        badge->SetReferenceWidget(reference, position);
    });
}

// The returned function runs after this one has returned, so it captures its values by copy;
// references would dangle. The same holds for Count and Picture.
ThemedSetup Dot(UxBadge::BackgroundColorType background, int border = 0)
{
    return [=](UxBadge* badge) {
        badge->SetBackgroundColorType(background);
        badge->SetBorderWidth(border);
        // With the border of 2 on each side, the 14-pixel dot keeps 14 - 2 * 2 = 10 pixels of
        // fill, the size of a dot without a border.
        badge->SetSize(border > 0 ? kBorderedDotSize : kDotSize);
    };
}

// Sets no size, unlike Dot and Picture, which give the badge a fixed one.
ThemedSetup Count(int number, int border = 0,
                  UxBadge::BackgroundColorType background = UxBadge::BackgroundColorRed)
{
    return [=](UxBadge* badge) {
        badge->SetBackgroundColorType(background);
        badge->SetBorderWidth(border);
        badge->SetNumber(number);
    };
}

ThemedSetup Picture(int border)
{
    return [=](UxBadge* badge) {
        badge->SetBorderWidth(border);
        badge->SetSize(kIconSize);
        badge->SetIconPath(QString::fromLatin1(kIconPicture));
    };
}

// Shows a badge with no badge widget behind it: the tile's own paint function draws it, as an item
// delegate might.
PreviewTile* PaintedBadge(int number)
{
    // The number is captured by copy because the tile calls this function later, on each repaint.
    // The parameters are built anew each time, so the tile colour and the adjusted font are those
    // of the moment.
    auto paint = [number](QPainter* painter, const QRect& rect) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Neutral(SkinManager::ColorNumber100));
        painter->drawRoundedRect(rect, kReferenceRadius, kReferenceRadius);

        UxBadge::BadgeParams params;
        params.number = number;
        params.font = AdjustedFont(kBadgePixelSize);
        params.color = QColor(0xFF, 0x57, 0x62);
        params.size = kDotSize;
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the edge.
        // For a rectangle from 0 with a width of 96, right() is 95 and the badge ends at 95 + 1 -
        // 8 = 88.
        params.right_x = rect.right() + 1 - kPaintedRightMargin;
        params.top_y = rect.top() + kPaintedTop;
        UxBadge::DrawBadge(painter, params);
    };
    return new PreviewTile(kPaintedTileSize, QString::number(number), paint);
}

// Makes a bar with three tabs, so `current` must lie in 0 .. 2.
orvane::SwitchTabBar* MakeSwitchTabBar(int current)
{
    auto* bar = new orvane::SwitchTabBar(nullptr);
    bar->updateTabStringList(
        {Text("GALLERY_TAB_CHATS"), Text("GALLERY_TAB_CONTACTS"), Text("GALLERY_TAB_FILES")});
    // The tabs must exist before one can be selected. For 0 the bar is left in the state it has
    // after receiving its tabs.
    if (current > 0) bar->SetSwitchIndex(current);
    return bar;
}

}  // namespace

BadgesPage::BadgesPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddFixedColourBadges();
    AddThemedBadges();
    AddPaintedBadges();
    AddSwitchTabBars();
}

void BadgesPage::AddFixedColourBadges()
{
    QGridLayout* section = AddSection(Text("GALLERY_BADGES_FIXED"));
    AddRow(section, Text("GALLERY_BADGES_LOOKS"),
           {FixedBadge(QStringLiteral("7"), Badge::TypeNumber, 7),
            FixedBadge(QStringLiteral("99+"), Badge::TypeNumber, 120),
            FixedBadge(Text("GALLERY_BADGES_RED_DOT"), Badge::TypeRedDot, 0),
            FixedBadge(Text("GALLERY_BADGES_GREY_DOT"), Badge::TypeGreyDot, 0),
            FixedBadge(Text("GALLERY_BADGES_DEFAULT_COLOUR"), Badge::TypeCustomNumber, 3),
            FixedBadge(Text("GALLERY_BADGES_CUSTOM_COLOUR"), Badge::TypeCustomNumber, 12, QPoint(),
                       kCustomColour),
            FixedBadge(Text("GALLERY_BADGES_NONE"), Badge::TypeNone, 0)});
    // The first two samples differ only in the vertical offset, so comparing them shows its
    // effect; the third moves a dot by negative offsets on both axes.
    AddRow(section, Text("GALLERY_BADGES_PLACEMENT"),
           {FixedBadge(QStringLiteral("(0, 0)"), Badge::TypeNumber, 5),
            FixedBadge(QStringLiteral("(0, 5)"), Badge::TypeNumber, 5, QPoint(0, 5)),
            FixedBadge(QStringLiteral("(-12, -4)"), Badge::TypeRedDot, 0, QPoint(-12, -4))});
}

void BadgesPage::AddThemedBadges()
{
    QGridLayout* section = AddSection(Text("GALLERY_BADGES_THEMED"));
    AddRow(section, Text("GALLERY_BADGES_DOTS"),
           {ThemedBadge(Text("GALLERY_BADGES_RED_DOT"), Dot(UxBadge::BackgroundColorRed)),
            ThemedBadge(Text("GALLERY_BADGES_GREY_DOT"), Dot(UxBadge::BackgroundColorGrey)),
            ThemedBadge(Text("GALLERY_BADGES_WITH_BORDER"), Dot(UxBadge::BackgroundColorRed, kBorderWidth))});
    // The values cover one, two and three digits as well as zero. The last plain count passes 100
    // under the caption "99+".
    AddRow(section, Text("GALLERY_BADGES_COUNTS"),
           {ThemedBadge(QStringLiteral("0"), Count(0)), ThemedBadge(QStringLiteral("5"), Count(5)),
            ThemedBadge(QStringLiteral("42"), Count(42)), ThemedBadge(QStringLiteral("99+"), Count(100)),
            ThemedBadge(Text("GALLERY_BADGES_WITH_BORDER"), Count(8, kBorderWidth)),
            ThemedBadge(Text("GALLERY_BADGES_GREY"), Count(23, 0, UxBadge::BackgroundColorGrey))});
    AddRow(section, Text("GALLERY_BADGES_PICTURES"),
           {ThemedBadge(Text("GALLERY_BADGES_PICTURE"), Picture(0)),
            ThemedBadge(Text("GALLERY_BADGES_WITH_BORDER"), Picture(kBorderWidth))});
    AddRow(section, Text("GALLERY_BADGES_CORNERS"),
           {ThemedBadge(Text("GALLERY_BADGES_TOP_RIGHT"), Count(3), UxBadge::PositionTopRight),
            ThemedBadge(Text("GALLERY_BADGES_BOTTOM_RIGHT"), Picture(kBorderWidth),
                        UxBadge::PositionBottomRight)});
}

// Uses the same numbers as the plain themed counts, so painted badges and badge widgets can be
// compared.
void BadgesPage::AddPaintedBadges()
{
    AddRow(AddSection(Text("GALLERY_BADGES_PAINTED")), QString(),
           {PaintedBadge(0), PaintedBadge(5), PaintedBadge(42), PaintedBadge(100)});
}

void BadgesPage::AddSwitchTabBars()
{
    QGridLayout* section = AddSection(Text("GALLERY_SWITCH_TAB_BAR"));
    AddRow(section, QString(), {MakeSwitchTabBar(0), MakeSwitchTabBar(1), MakeSwitchTabBar(2)});
}

}  // namespace gallery
