#pragma once

#include <orvane/orvane_export.h>

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace orvane {

// The themed badge: a dot, a count or a small round picture on a red or grey fill, with
// an optional border, for the corner of another widget. It follows the style manager's
// colour types (the border is white on the light neutral scale, black on the dark one)
// and, once SetFontSizeTypeChangeAware(true) is called, its font-size type.
//
// Place it as a child of a container that holds the reference widget (at any depth) and
// call SetReferenceWidget(). The badge follows the reference's moves and resizes and
// its own resizes; setting the reference or the offsets does not move it at once. Its
// right edge goes to the reference's right edge plus the x offset, its top to the
// reference's top minus the y offset (PositionTopRight) or its bottom to the reference's
// bottom plus the y offset (PositionBottomRight): with the default offsets of 2 it
// stands 2 pixels out past the corner. A reference outside the badge's parent is placed
// through global coordinates; for a badge without a parent the reference's top-left
// counts as (0, 0). The reference is not owned and is forgotten when destroyed; every
// reference ever given keeps the badge as its event filter, but only the current one
// moves it.
//
// Sizes. A number badge sizes itself to its text: with h the line height of its font
// (15 at the default 11 pixels) and b twice the border width, a text narrower than
// h - 2 gives a square of h + b, a wider one a pill of the text's width + b + 6 by
// h + b. Dot and icon badges take the size given to SetSize(), scaled by the current
// font-size type; without one they keep whatever size they have.
//
// Surprises: SetNumber() shows 0 and negative numbers as they are, while
// GetBadgeDisplayString() gives an empty text for them. A number badge keeps the border
// colour it had when the neutral colour type changes. The badge lets mouse events
// through to what lies beneath it.
//
// Resources: the icon path given to SetIconPath(), drawn round with DrawIcon().
class ORVANE_EXPORT UxBadge : public QFrame {
    Q_OBJECT
public:
    enum BackgroundColorType {
        BackgroundColorRed = 0,   // "#FF5762"
        BackgroundColorGrey = 1,  // "#B5BBC3"
    };
    Q_ENUM(BackgroundColorType)

    enum ContentType {
        ContentDot = 0,
        ContentNumber = 1,
        ContentIcon = 2,
    };
    Q_ENUM(ContentType)

    enum PositionType {
        PositionTopRight = 0,
        PositionBottomRight = 1,
    };
    Q_ENUM(PositionType)

    // What DrawBadge() paints: a shape whose right edge is at right_x and top at top_y.
    struct BadgeParams {
        int number = 0;  // negative: nothing; 0: a plain shape of `size`; above: a count
        QFont font;      // of the count; its line height is the shape's height
        QColor color;    // of the shape
        QSize size;      // of the plain shape
        int right_x = 0;
        int top_y = 0;
    };

    explicit UxBadge(QWidget* parent);

    // Makes the badge a number badge showing `number` ("99+" from 100 up).
    void SetNumber(int number);
    // Makes the badge an icon badge showing the picture at `path`, cropped round.
    void SetIconPath(const QString& path);
    void SetContentType(ContentType content_type);
    // The source font; only a font with a pixel size is applied, adjusted by the style
    // manager (its families, and its size when the badge is font-size aware).
    void SetFont(const QFont& font);
    // The size of dot and icon badges at the normal font-size type.
    void SetSize(const QSize& size);
    void SetBorderWidth(int border_width);
    void SetBackgroundColorType(BackgroundColorType background_color_type);
    void SetFontSizeTypeChangeAware(bool aware);
    // A null widget leaves the badge without a reference.
    void SetReferenceWidget(QWidget* reference, PositionType position);
    // Taken into account at the next placement.
    void SetOffset(int x, int y);

    ContentType GetContentType() const;
    int GetNumber() const;

    // For item delegates that paint badges instead of placing widgets. DrawBadge() saves
    // and restores the painter around each step; the render hints are the caller's.
    static void DrawBadge(QPainter* painter, const BadgeParams& params);
    // "99+" from 100 up, the number for 1 to 99, an empty text for 0 and below.
    static QString GetBadgeDisplayString(int number);
    static QRect GetBadgeRect(const BadgeParams& params);
    // `size` for a number of 0 or below, else the size of the count's pill.
    static QSize GetBadgeSize(const BadgeParams& params);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnColorTypesChanged();
    void OnFontSizeTypeChanged();

private:
    void ApplyFont();
    void AdjustSize();
    void AdjustPos();

    bool font_size_type_change_aware_ = false;
    BackgroundColorType background_color_type_ = BackgroundColorRed;
    ContentType content_type_ = ContentDot;
    QSize size_;
    QFont source_font_;
    int number_ = -1;
    QString icon_path_;
    int border_width_ = 0;
    QString display_text_;
    QColor border_color_;
    QPointer<QWidget> reference_;
    PositionType position_ = PositionTopRight;
    int offset_x_ = 2;
    int offset_y_ = 2;
};

}  // namespace orvane
