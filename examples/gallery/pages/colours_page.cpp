/*
 * Builds a gallery page of colour swatches, recoloured icons and avatars. The constructor fills
 * the sections in order, and the small factories ahead of it turn a label, path or image function
 * into a PreviewTile that carries a paint callback. Swatches and icons hold a function returning
 * colour text rather than a finished colour, so the skin or style manager is asked again at every
 * paint. The callbacks can run after the method that built them has returned, so what they use is
 * captured by value or lives in static storage.
 */
#include "colours_page.h"

#include "../gallery_text.h"
#include "../preview_tile.h"

#include <orvane/look/skin_manager.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/round_image.h>
#include <orvane/utils/text_functions.h>

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace gallery {

namespace {

using orvane::SkinManager;
using orvane::StyleManager;

using ColourSource = std::function<QString()>;

// Sizes here are unscaled: they go through AdjustedSize or AdjustedValue before they reach a tile.
// The corner radius is the exception and is handed to the painter as it stands.
constexpr QSize kSwatchSize(44, 32);
constexpr qreal kSwatchRadius = 6.0;
constexpr QSize kIconSize(24, 24);
constexpr int kAvatarSize = 56;
constexpr int kGroupAvatarSize = 64;
// Must not exceed the four entries of kAvatars, because AvatarPaths indexes that array without
// checking the count.
constexpr int kMaxHeads = 4;
constexpr int kOpaqueAlpha = 255;
// 128 of 255 is about half opaque.
constexpr int kTranslucentAlpha = 128;

// The theme's icons, all drawn in one plain colour so that they can be recoloured.
const char* const kIcons[] = {
    ":/components_images/ic_search.svg",   ":/components_images/ic_add.svg",
    ":/components_images/ic_close.svg",    ":/components_images/ic_check.svg",
    ":/components_images/ic_star.svg",     ":/components_images/ic_heart.svg",
    ":/components_images/ic_bell.svg",     ":/components_images/ic_chat.svg",
    ":/components_images/ic_settings.svg", ":/components_images/ic_arrow_down.svg",
};

// An empty path stands for the default avatar where the drawing functions allow it.
const char* const kAvatars[] = {
    "",
    ":/gallery/avatar_sun.png",
    ":/gallery/avatar_waves.png",
    ":/gallery/avatar_leaf.png",
};
// Stands in for the empty entry of kAvatars where a function needs a real path.
constexpr char kDefaultAvatar[] = ":/images/img_defaultavatar.png";
// The avatar shown at several sizes, and those sizes.
constexpr char kSizedAvatar[] = ":/gallery/avatar_sun.png";
// Unscaled sides, also printed as captions, so a tile marked 48 measures AdjustedValue(48).
const int kAvatarSizes[] = {16, 24, 32, 40, 48, 64};

// One swatch of a skin scale: the label is only printed, while the number is what the skin manager
// is asked for.
struct ScaleShade {
    const char* label;
    int number;
};

const ScaleShade kSkinBaseShades[] = {
    {"5", SkinManager::ColorNumber5},     {"10", SkinManager::ColorNumber10},
    {"20", SkinManager::ColorNumber20},   {"30", SkinManager::ColorNumber30},
    {"40", SkinManager::ColorNumber40},   {"50", SkinManager::ColorNumber50},
    {"60", SkinManager::ColorNumber60},   {"70", SkinManager::ColorNumber70},
    {"80", SkinManager::ColorNumber80},   {"90", SkinManager::ColorNumber90},
    {"100", SkinManager::ColorNumber100},
};

// The neutral scale has its own steps, from 0 to 900, so it can't share the base table, which runs
// from 5 to 100.
const ScaleShade kSkinNeutralShades[] = {
    {"0", SkinManager::ColorNumber0},     {"20", SkinManager::ColorNumber20},
    {"50", SkinManager::ColorNumber50},   {"100", SkinManager::ColorNumber100},
    {"200", SkinManager::ColorNumber200}, {"300", SkinManager::ColorNumber300},
    {"400", SkinManager::ColorNumber400}, {"500", SkinManager::ColorNumber500},
    {"600", SkinManager::ColorNumber600}, {"700", SkinManager::ColorNumber700},
    {"800", SkinManager::ColorNumber800}, {"900", SkinManager::ColorNumber900},
};

// The component scales number their shades 1 .. 10 for "50" .. "900", and the neutral
// one adds 0 for "0".
const char* const kComponentShadeLabels[] = {"0",   "50",  "100", "200", "300", "400",
                                             "500", "600", "700", "800", "900"};
// Shade numbers double as indexes into kComponentShadeLabels: 1 gives "50" and 10 gives "900". A
// change to either bound must keep that array in step.
constexpr int kComponentFirstBaseShade = 1;
constexpr int kComponentLastShade = 10;

SkinManager* Skin()
{
    return SkinManager::GetInstance();
}

StyleManager* Style()
{
    return StyleManager::GetInstance();
}

// Turns a manager's colour text into a QColor. The result may be invalid, which MakeSwatch tests
// for before filling.
QColor ColourOf(const QString& text)
{
    return orvane::GetRgbaColor(text);
}

// The colour function is copied into both callbacks, so the fill and the detail text come from the
// same source but are fetched separately, each time they are needed.
PreviewTile* MakeSwatch(const QString& label, ColourSource colour)
{
    auto paint = [colour](QPainter* painter, const QRect& rect) {
        const QColor fill = ColourOf(colour());
        // Half a unit is taken off each side so that an outline one unit wide stays inside the
        // tile. For a 44 by 32 rectangle at the origin the path runs from 0.5 to 43.5 and from 0.5
        // to 31.5, and the stroke then reaches exactly the edges.
        const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
        QPen outline(ColourOf(Skin()->getNeutralColorString(SkinManager::ColorNumber200)));
        if (!fill.isValid()) {
            // A colour missing from the scheme: show the gap rather than a black box.
            outline.setStyle(Qt::DashLine);
        }
        painter->setPen(outline);
        // An invalid QColor would otherwise make a black brush, so the box is left unfilled and
        // only the dashed outline shows.
        painter->setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        painter->drawRoundedRect(box, kSwatchRadius, kSwatchRadius);
    };
    // Shows the raw text from the manager, with a dash when it is empty. Text that is present but
    // can't be parsed is still printed, beside a dashed box.
    auto detail = [colour]() {
        const QString text = colour();
        return text.isEmpty() ? QStringLiteral("-") : text;
    };
    return new PreviewTile(AdjustedSize(kSwatchSize), label, paint, detail);
}

// Keeps only the pointer to the path, so the caller must pass a string that outlives the tile, as
// the literals in kIcons do.
PreviewTile* MakeIcon(const char* path, ColourSource colour, int alpha)
{
    auto paint = [path, colour, alpha](QPainter* painter, const QRect& rect) {
        orvane::IconParams params;
        params.path = QString::fromUtf8(path);
        params.replaced_color1 = ColourOf(colour());
        // Has to follow the assignment above, which replaces the whole colour including its alpha.
        params.replaced_color1.setAlpha(alpha);
        params.size = rect.size();
        orvane::DrawIcon(painter, params, rect, painter->device()->devicePixelRatioF());
    };
    return new PreviewTile(AdjustedSize(kIconSize), QString(), paint);
}

// Draws an image made at device resolution into the tile's logical rectangle.
PreviewTile* MakePicture(int size, const QString& caption, std::function<QImage(const QSize&)> make)
{
    auto paint = [make](QPainter* painter, const QRect& rect) {
        painter->drawImage(rect, make(rect.size()));
    };
    // Scaled once here, so the rectangle the callback later receives is already in adjusted units.
    const int side = AdjustedValue(size);
    return new PreviewTile(QSize(side, side), caption, paint);
}

// Takes the first `count` avatars, so the lists grow from one end: 1 gives just the empty default
// path, 3 gives the default, the sun and the waves. `count` must lie between 0 and the length of
// kAvatars.
QVector<QString> AvatarPaths(int count)
{
    QVector<QString> paths;
    for (int i = 0; i < count; ++i) {
        paths.append(QString::fromUtf8(kAvatars[i]));
    }
    return paths;
}

}  // namespace

ColoursPage::ColoursPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddSkinScales();
    AddComponentColours();
    AddIcons();
    AddAvatars();
}

void ColoursPage::AddSkinScales()
{
    QVector<QWidget*> base;
    for (const ScaleShade& shade : kSkinBaseShades) {
        // Copied to a local so that the callback captures a plain number and not the loop's
        // reference.
        const int number = shade.number;
        base.append(MakeSwatch(QString::fromUtf8(shade.label),
                               [number] { return Skin()->getBaseColorString(number); }));
    }
    AddRow(AddSection(Text("GALLERY_SKIN_BASE_SCALE")), QString(), base);

    QVector<QWidget*> neutral;
    for (const ScaleShade& shade : kSkinNeutralShades) {
        const int number = shade.number;
        neutral.append(MakeSwatch(QString::fromUtf8(shade.label),
                                  [number] { return Skin()->getNeutralColorString(number); }));
    }
    AddRow(AddSection(Text("GALLERY_SKIN_NEUTRAL_SCALE")), QString(), neutral);
}

void ColoursPage::AddComponentColours()
{
    QVector<QWidget*> base;
    // Starts at 1 because only the neutral scale has a shade 0. That makes ten base swatches
    // against eleven neutral ones.
    for (int number = kComponentFirstBaseShade; number <= kComponentLastShade; ++number) {
        base.append(MakeSwatch(QString::fromUtf8(kComponentShadeLabels[number]), [number] {
            // The colour type is read inside the callback, not once before the loop, so a repaint
            // picks up the type that is current by then. The first of the pair selects the base
            // colour, the second the neutral one.
            return Style()->GetBaseColor(Style()->GetColorTypes().first, number);
        }));
    }
    AddRow(AddSection(Text("GALLERY_STYLE_BASE_COLOURS")), QString(), base);

    QVector<QWidget*> neutral;
    for (int number = 0; number <= kComponentLastShade; ++number) {
        neutral.append(MakeSwatch(QString::fromUtf8(kComponentShadeLabels[number]), [number] {
            return Style()->GetNeutralColor(Style()->GetColorTypes().second, number);
        }));
    }
    AddRow(AddSection(Text("GALLERY_STYLE_NEUTRAL_COLOURS")), QString(), neutral);
}

void ColoursPage::AddIcons()
{
    // One row of the section: the same icons in one colour and opacity. The caption is a key for
    // Text, not text to show.
    struct IconColour {
        const char* caption_key;
        ColourSource colour;
        int alpha;
    };
    // Shared by the first and last rows, which therefore differ in alpha alone: 255 against 128.
    const ColourSource base = [] { return Skin()->getBaseColorString(SkinManager::ColorNumber50); };
    const IconColour colours[] = {
        {"GALLERY_ICON_BASE", base, kOpaqueAlpha},
        {"GALLERY_ICON_TEXT", [] { return Skin()->getNeutralColorString(SkinManager::ColorNumber900); },
         kOpaqueAlpha},
        {"GALLERY_ICON_SECONDARY", [] { return Skin()->getNeutralColorString(SkinManager::ColorNumber500); },
         kOpaqueAlpha},
        {"GALLERY_ICON_ALERT",
         [] { return Skin()->getBaseColorString(SkinManager::BaseColorR, SkinManager::ColorNumber50); },
         kOpaqueAlpha},
        // A translucent colour also rewrites the icons' fill opacity.
        {"GALLERY_ICON_TRANSLUCENT", base, kTranslucentAlpha},
    };

    QGridLayout* section = AddSection(Text("GALLERY_RECOLOURED_ICONS"));
    for (const IconColour& row : colours) {
        QVector<QWidget*> icons;
        for (const char* path : kIcons) {
            icons.append(MakeIcon(path, row.colour, row.alpha));
        }
        AddRow(section, Text(row.caption_key), icons);
    }
}

void ColoursPage::AddAvatars()
{
    QGridLayout* round = AddSection(Text("GALLERY_ROUND_AVATARS"));
    QVector<QWidget*> images;
    QVector<QWidget*> pixmaps;
    for (const char* avatar : kAvatars) {
        const QString path = QString::fromUtf8(avatar);
        // The empty path is passed on unchanged, since GetRoundImage supplies the default avatar
        // itself.
        images.append(MakePicture(kAvatarSize, QString(), [path](const QSize& size) {
            return orvane::GetRoundImage(path, size, orvane::HeadPortritStatusNormal);
        }));
        // GetRoundPixmap has no default avatar of its own.
        const QString pixmap_path = path.isEmpty() ? QString::fromUtf8(kDefaultAvatar) : path;
        // MakePicture expects a function returning a QImage, so the pixmap tiles need a paint
        // callback of their own, with the same scaled side.
        auto paint = [pixmap_path](QPainter* painter, const QRect& rect) {
            painter->drawPixmap(rect, orvane::GetRoundPixmap(pixmap_path, rect.size()));
        };
        const int side = AdjustedValue(kAvatarSize);
        pixmaps.append(new PreviewTile(QSize(side, side), QString(), paint));
    }
    AddRow(round, QStringLiteral("GetRoundImage"), images);
    AddRow(round, QStringLiteral("GetRoundPixmap"), pixmaps);

    // One picture at several sizes: the crop stays round at each of them.
    QVector<QWidget*> sized;
    for (int size : kAvatarSizes) {
        sized.append(MakePicture(size, QString::number(size), [](const QSize& picture_size) {
            return orvane::GetRoundImage(QString::fromUtf8(kSizedAvatar), picture_size,
                                         orvane::HeadPortritStatusNormal);
        }));
    }
    AddRow(round, Text("GALLERY_SIZES"), sized);

    QGridLayout* group = AddSection(Text("GALLERY_GROUP_AVATARS"));
    QVector<QWidget*> squares;
    QVector<QWidget*> circles;
    // Each pass adds one tile to both rows, so a square and the circle in the same column show the
    // same heads. With four heads the list holds all of kAvatars, the empty default path first.
    for (int heads = 1; heads <= kMaxHeads; ++heads) {
        const QVector<QString> paths = AvatarPaths(heads);
        squares.append(MakePicture(kGroupAvatarSize, QString::number(heads), [paths](const QSize& size) {
            return orvane::GetMultiHeadImage(paths, size);
        }));
        circles.append(MakePicture(kGroupAvatarSize, QString::number(heads), [paths](const QSize& size) {
            return orvane::GetRoudMultiHeadImage(paths, size);
        }));
    }
    AddRow(group, QStringLiteral("GetMultiHeadImage"), squares);
    AddRow(group, QStringLiteral("GetRoudMultiHeadImage"), circles);
}

}  // namespace gallery
