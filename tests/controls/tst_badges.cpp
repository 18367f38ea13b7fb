/*
 * Checks the size, the painted pixels and the position of the two badge widgets, Badge and
 * UxBadge, and the static functions that measure and draw a badge without a widget. init() builds
 * a fresh scene of two shown windows for every test row; cleanup() deletes it and restores the
 * process-wide style. Placement tests attach the badge first and then move or resize the
 * reference, since it is those events that place the badge. Text widths are measured rather than
 * written down, and colours are read from a grabbed image.
 */
#include <orvane/controls/badges/badge.h>
#include <orvane/controls/badges/ux_badge.h>
#include <orvane/look/style_manager.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScopedPointer>
#include <QTest>

using namespace orvane;

namespace {

// The scene: a window holding the badges' parent (the container), which holds the
// reference two levels down; a second reference beside the container; a third one in a
// window of its own.
constexpr QRect kWindowRect(100, 100, 400, 300);
constexpr QRect kContainerRect(20, 10, 300, 200);
constexpr QRect kHolderRect(30, 40, 200, 100);
constexpr QRect kReferenceRect(10, 5, 50, 20);
// (30, 40) + (10, 5), in the coordinates of the container, which is the badge's parent.
constexpr QPoint kReferenceInContainer(40, 45);  // holder + reference
constexpr QRect kOutsideRect(100, 150, 50, 20);
// (100, 150) - (20, 10): the reference and the container share the window as parent, so the
// container's origin is taken off.
constexpr QPoint kOutsideInContainer(80, 140);
constexpr QRect kOtherWindowRect(600, 450, 50, 20);
// The width the reference grows to, which sends it a resize event.
constexpr int kGrownWidth = 70;
// Moving a widget to where it already stands sends no event, so the shift must not be zero.
constexpr QPoint kNudge(5, 0);

constexpr QSize kDotSize(10, 10);
constexpr int kBadgePixelSize = 11;
// Height of a UxBadge number without border, and also the width of one whose text is narrow enough
// to stay square.
constexpr int kLineHeight = 15;  // of an 11-pixel font

// Badge and UxBadge have their own reds and greys. The reds differ by 8 in green, more than Near()
// tolerates, so one set cannot stand in for the other.
const QColor kBadgeRed(0xFF, 0x4F, 0x54);
const QColor kBadgeGrey(0xC3, 0xC6, 0xCB);
const QColor kBadgeBlue(0x4C, 0xC3, 0xFF);
const QColor kUxRed(0xFF, 0x57, 0x62);
const QColor kUxGrey(0xB5, 0xBB, 0xC3);
const QColor kIconBlue(0x20, 0x50, 0xE0);
const QColor kCustom(0x20, 0xA0, 0x40);
constexpr char kIconPath[] = ":/badges/blue_square.svg";

// The first three say where the reference is. NoParent is about the badge instead: it has no
// parent, and its reference is the nested one.
enum Where { Nested, BesideParent, OtherWindow, NoParent };

QImage Grab(QWidget* widget)
{
    // One fixed format lets alpha be read whatever format the platform's pixmaps have; the tests
    // take alpha 0 as not painted.
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool Near(const QColor& actual, const QColor& expected)
{
    // Leaves room for rounding while blending. Alpha gets no such room and must match exactly.
    constexpr int kTolerance = 2;
    return qAbs(actual.red() - expected.red()) <= kTolerance &&
           qAbs(actual.green() - expected.green()) <= kTolerance &&
           qAbs(actual.blue() - expected.blue()) <= kTolerance && actual.alpha() == expected.alpha();
}

bool IsBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0) return false;
        }
    }
    return true;
}

// Whether some opaque pixel is clearly lighter than `fill`: white text on it.
bool HasWhiteText(const QImage& image, const QColor& fill)
{
    // Antialiased text is rarely pure white, so a partial blend counts too. White on kBadgeRed
    // sums to 0 + 176 + 171 = 347, and about a third of that is enough. Half-transparent edge
    // pixels of the shape are left out by the alpha test.
    constexpr int kLighter = 100;  // summed over the channels
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int red = c.red() - fill.red();
            const int green = c.green() - fill.green();
            const int blue = c.blue() - fill.blue();
            if (c.alpha() == 255 && red >= 0 && green >= 0 && blue >= 0 && red + green + blue > kLighter)
                return true;
        }
    }
    return false;
}

QFont PixelFont(int pixel_size)
{
    // Keeps the application's default family, so widths measured with it fit a badge only while
    // the badge draws in that family too.
    QFont font;
    font.setPixelSize(pixel_size);
    return font;
}

int Advance(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace

class BadgesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void badgeSizesAndParams_data();
    void badgeSizesAndParams();
    void badgeOffsets_data();
    void badgeOffsets();
    void badgePaint_data();
    void badgePaint();

    void placementInParentCoordinates_data();
    void placementInParentCoordinates();
    void onlyTheLiveCurrentReferenceMovesTheBadge_data();
    void onlyTheLiveCurrentReferenceMovesTheBadge();

    void uxNumberSizes_data();
    void uxNumberSizes();
    void uxDotAndIconSizes_data();
    void uxDotAndIconSizes();
    void uxPlacement_data();
    void uxPlacement();
    void uxFill_data();
    void uxFill();
    void uxBorderFollowsNeutralType_data();
    void uxBorderFollowsNeutralType();
    void uxFollowsFontSizeWhenAware_data();
    void uxFollowsFontSizeWhenAware();

    void displayString_data();
    void displayString();
    void staticGeometry_data();
    void staticGeometry();
    void pointSizedFontGivesAPositiveHeight();
    void drawBadge_data();
    void drawBadge();

private:
    QWidget* MakeBadge(bool ux, QWidget* parent, QWidget* reference);
    QPoint ReferenceOrigin(Where where) const;
    QWidget* Reference(Where where) const;

    QScopedPointer<QWidget> window_;
    QScopedPointer<QWidget> other_window_;
    // Owned by window_ through the parent chain; valid from init() to cleanup().
    QWidget* container_ = nullptr;
    QWidget* reference_ = nullptr;
    QWidget* outside_ = nullptr;
};

void BadgesTest::init()
{
    window_.reset(new QWidget);
    window_->setGeometry(kWindowRect);
    container_ = new QWidget(window_.data());
    container_->setGeometry(kContainerRect);
    auto* holder = new QWidget(container_);
    holder->setGeometry(kHolderRect);
    reference_ = new QWidget(holder);
    reference_->setGeometry(kReferenceRect);
    outside_ = new QWidget(window_.data());
    outside_->setGeometry(kOutsideRect);
    other_window_.reset(new QWidget);
    other_window_->setGeometry(kOtherWindowRect);
    // Qt holds back the move and resize events of a hidden widget until it is shown, and the
    // placement tests depend on getting them at once.
    window_->show();
    other_window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
    QVERIFY(QTest::qWaitForWindowExposed(other_window_.data()));
}

void BadgesTest::cleanup()
{
    // Takes the container, the references and any badge still parented to the container with it.
    // The raw pointers dangle until the next init().
    window_.reset();
    other_window_.reset();
    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorLight);
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeNormal);
    // Queued slot calls travel as MetaCall events. Delivering them now keeps a style change made
    // here from reaching the next test's badge.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// A Badge red dot with offsets (0, 5), or a 10 x 10 UxBadge dot with the default
// offsets, on `reference`; shown when it has a parent, so that it gets its own resizes.
QWidget* BadgesTest::MakeBadge(bool ux, QWidget* parent, QWidget* reference)
{
    QWidget* made = nullptr;
    if (ux) {
        auto* badge = new UxBadge(parent);
        badge->SetSize(kDotSize);
        badge->SetReferenceWidget(reference, UxBadge::PositionTopRight);
        made = badge;
    } else {
        auto* badge = new Badge(parent);
        Badge::UiParams params;
        params.type = Badge::TypeRedDot;
        params.reference = reference;
        // One non-zero offset is enough to keep Badge from centring itself on the corner: its top
        // left goes to corner + offset, here 5 pixels below the corner.
        params.offset_y = 5;
        badge->SetUiParams(params);
        made = badge;
    }
    // Without a parent, show() would open a window of its own. Such a badge also has no owner, so
    // the caller must delete it.
    if (parent) made->show();
    return made;
}

QWidget* BadgesTest::Reference(Where where) const
{
    switch (where) {
        case BesideParent:
            return outside_;
        case OtherWindow:
            return other_window_.data();
        // Covers Nested and NoParent.
        default:
            return reference_;
    }
}

QPoint BadgesTest::ReferenceOrigin(Where where) const
{
    switch (where) {
        case Nested:
            return kReferenceInContainer;
        case BesideParent:
            return kOutsideInContainer;
        case OtherWindow:
            // A window's geometry is in screen coordinates, so the difference of the two origins
            // less the container's own offset gives container coordinates. With both windows where
            // they were asked to be this is (600 - 100 - 20, 450 - 100 - 10) = (480, 340); the
            // real geometry is read because the window system may place them elsewhere.
            return other_window_->geometry().topLeft() - window_->geometry().topLeft() -
                   kContainerRect.topLeft();
        case NoParent:
            break;
    }
    // With no parent to map into, the reference's top left is expected to count as (0, 0).
    return QPoint();
}

void BadgesTest::badgeSizesAndParams_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");  // empty for the types without text
    QTest::addColumn<QSize>("size");    // for the types without text

    // Must equal the size given by resize() in badgeSizesAndParams(), which TypeNone leaves alone.
    const QSize kept(33, 21);
    QTest::newRow("number") << int(Badge::TypeNumber) << 7 << "7" << QSize();
    QTest::newRow("number 99") << int(Badge::TypeNumber) << 99 << "99" << QSize();
    QTest::newRow("number 100") << int(Badge::TypeNumber) << 100 << "99+" << QSize();
    QTest::newRow("custom number") << int(Badge::TypeCustomNumber) << 250 << "99+" << QSize();
    QTest::newRow("red dot") << int(Badge::TypeRedDot) << 7 << QString() << kDotSize;
    QTest::newRow("grey dot") << int(Badge::TypeGreyDot) << 7 << QString() << kDotSize;
    QTest::newRow("none keeps its size") << int(Badge::TypeNone) << 7 << QString() << kept;
}

void BadgesTest::badgeSizesAndParams()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QSize, size);

    // On the stack in spite of its parent: it is destroyed when the test returns, before cleanup()
    // deletes the container, and so is not deleted twice.
    Badge badge(container_);
    badge.resize(33, 21);
    Badge::UiParams params;
    params.type = type;
    params.number = number;
    params.reference = reference_;
    params.offset_x = 3;
    params.offset_y = -4;
    params.color.reset(new QColor(kCustom));
    badge.SetUiParams(params);

    // A Badge with text is its advance plus 8 wide and 14 high, so a digit 6 pixels wide would
    // give 14 x 14. The text is the capped one: 100 is measured as "99+".
    const QSize expected = text.isEmpty() ? size : QSize(Advance(PixelFont(kBadgePixelSize), text) + 8, 14);
    QCOMPARE(badge.size(), expected);

    const Badge::UiParams back = badge.GetUiParams();
    QCOMPARE(back.type, type);
    QCOMPARE(back.number, number);
    QCOMPARE(back.reference, reference_);
    QCOMPARE(back.offset_x, 3);
    QCOMPARE(back.offset_y, -4);
    QCOMPARE(back.color.data(), params.color.data());  // shared, not copied
}

void BadgesTest::badgeOffsets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("centred");

    QTest::newRow("dot centred on the corner") << int(Badge::TypeRedDot) << QPoint(0, 0) << true;
    QTest::newRow("number centred on the corner") << int(Badge::TypeNumber) << QPoint(0, 0) << true;
    QTest::newRow("y offset alone") << int(Badge::TypeRedDot) << QPoint(0, 5) << false;
    QTest::newRow("both offsets") << int(Badge::TypeNumber) << QPoint(-3, 4) << false;
}

void BadgesTest::badgeOffsets()
{
    QFETCH(int, type);
    QFETCH(QPoint, offset);
    QFETCH(bool, centred);

    Badge badge(container_);
    Badge::UiParams params;
    params.type = type;
    params.number = 42;
    params.reference = reference_;
    params.offset_x = offset.x();
    params.offset_y = offset.y();
    badge.SetUiParams(params);
    QCOMPARE(badge.pos(), QPoint(0, 0));  // nothing moves before the reference does

    reference_->move(kReferenceRect.topLeft() + kNudge);
    // (40, 45) + (5, 0) + (50, 0) = (95, 45), the reference's top right corner after the move.
    const QPoint corner = kReferenceInContainer + kNudge + QPoint(kReferenceRect.width(), 0);
    // A centred 10 x 10 dot lands at (90, 40), one with offset (0, 5) at (95, 50). The halves
    // round down, so an odd width sits half a pixel to the right of the corner.
    const QPoint expected =
        centred ? corner - QPoint(badge.width() / 2, badge.height() / 2) : corner + offset;
    QTRY_COMPARE(badge.pos(), expected);
    if (!centred) QCOMPARE(badge.x(), corner.x() + offset.x());  // left edge on the right edge
}

void BadgesTest::badgePaint_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QColor>("fill");  // invalid: nothing painted
    QTest::addColumn<bool>("text");

    QTest::newRow("number") << int(Badge::TypeNumber) << false << kBadgeRed << true;
    QTest::newRow("red dot") << int(Badge::TypeRedDot) << false << kBadgeRed << false;
    QTest::newRow("grey dot") << int(Badge::TypeGreyDot) << false << kBadgeGrey << false;
    QTest::newRow("custom without colour") << int(Badge::TypeCustomNumber) << false << kBadgeBlue << true;
    QTest::newRow("custom colour") << int(Badge::TypeCustomNumber) << true << kCustom << true;
    // Has a colour set as well, to show that a colour alone paints nothing.
    QTest::newRow("none") << int(Badge::TypeNone) << true << QColor() << false;
}

void BadgesTest::badgePaint()
{
    QFETCH(int, type);
    QFETCH(bool, custom);
    QFETCH(QColor, fill);
    QFETCH(bool, text);

    Badge badge(container_);
    // TypeNone keeps this size, so there is an area whose emptiness can be checked; the other
    // types replace it.
    badge.resize(20, 14);
    Badge::UiParams params;
    params.type = type;
    params.number = 7;
    if (custom) params.color.reset(new QColor(kCustom));
    badge.SetUiParams(params);

    const QImage image = Grab(&badge);
    if (!fill.isValid()) {
        QVERIFY(IsBlank(image));
        return;
    }
    // The shape keeps a one-pixel margin and has round ends.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    // Column 0 at mid-height is the margin. Column 2 is past the margin and the soft edge but
    // still left of the text, so it shows the plain fill.
    QCOMPARE(image.pixelColor(0, image.height() / 2).alpha(), 0);
    QVERIFY2(Near(image.pixelColor(2, image.height() / 2), fill),
             qPrintable(image.pixelColor(2, image.height() / 2).name(QColor::HexArgb)));
    QCOMPARE(HasWhiteText(image, fill), text);
}

void BadgesTest::placementInParentCoordinates_data()
{
    QTest::addColumn<bool>("ux");
    QTest::addColumn<int>("where");

    for (bool ux : {false, true}) {
        const char* name = ux ? "UxBadge" : "Badge";
        QTest::addRow("%s, reference nested in the parent", name) << ux << int(Nested);
        QTest::addRow("%s, reference beside the parent", name) << ux << int(BesideParent);
        QTest::addRow("%s, reference in another window", name) << ux << int(OtherWindow);
        QTest::addRow("%s, badge without parent", name) << ux << int(NoParent);
    }
}

void BadgesTest::placementInParentCoordinates()
{
    QFETCH(bool, ux);
    QFETCH(int, where);

    QWidget* reference = Reference(Where(where));
    // Deletes the badge at the end of the test in both cases; with a parent, that happens before
    // the container goes.
    QScopedPointer<QWidget> badge(MakeBadge(ux, where == NoParent ? nullptr : container_, reference));

    reference->resize(kGrownWidth, reference->height());
    const QPoint p = ReferenceOrigin(Where(where));
    // For the nested reference at (40, 45), now 70 wide, Badge goes to (40 + 70, 45 + 5) = (110,
    // 50). UxBadge aligns its right edge and then moves 2 outwards both ways: (40 + 70 - 10 + 2,
    // 45 - 2) = (102, 43).
    const QPoint expected = ux ? QPoint(p.x() + kGrownWidth - kDotSize.width() + 2, p.y() - 2)
                               : QPoint(p.x() + kGrownWidth, p.y() + 5);
    QTRY_COMPARE(badge->pos(), expected);
}

void BadgesTest::onlyTheLiveCurrentReferenceMovesTheBadge_data()
{
    QTest::addColumn<bool>("ux");
    QTest::newRow("Badge") << false;
    QTest::newRow("UxBadge") << true;
}

void BadgesTest::onlyTheLiveCurrentReferenceMovesTheBadge()
{
    QFETCH(bool, ux);

    // Left to the container, which deletes it in cleanup().
    QWidget* badge = MakeBadge(ux, container_, reference_);
    // A second reference takes over; the first keeps the filter but is ignored.
    auto* second = new QWidget(container_);
    second->setGeometry(kReferenceRect);
    // A child added to a parent that is already visible stays hidden until shown, and its move
    // below would then send no event.
    second->show();
    if (ux) {
        static_cast<UxBadge*>(badge)->SetReferenceWidget(second, UxBadge::PositionTopRight);
    } else {
        auto* fixed = static_cast<Badge*>(badge);
        // Starts from the current parameters, so that nothing but the reference changes.
        Badge::UiParams params = fixed->GetUiParams();
        params.reference = second;
        fixed->SetUiParams(params);
    }

    const QPoint before = badge->pos();
    reference_->move(kReferenceRect.topLeft() + kNudge);
    // Gives a placement that was merely queued the chance to show up before the position is
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(badge->pos(), before);

    second->move(kReferenceRect.topLeft() + kNudge);
    QTRY_VERIFY(badge->pos() != before);
    const QPoint placed = badge->pos();

    // Once destroyed, the reference is forgotten: the badge neither reports it nor
    // reaches for it when it resizes itself.
    QPointer<QWidget> watch(second);
    // The badge still has `second` as its reference at this point; the checks below would reach
    // freed memory if it kept the pointer.
    delete second;
    QVERIFY(!watch);
    // UxBadge places itself again when it resizes, and going from a dot to "99+" changes its
    // width. A position that stays put therefore shows that it has no reference left. Badge can
    // simply be asked.
    if (ux) {
        static_cast<UxBadge*>(badge)->SetNumber(100);
        QCoreApplication::processEvents();
        QCOMPARE(badge->pos(), placed);
    } else {
        QCOMPARE(static_cast<Badge*>(badge)->GetUiParams().reference, nullptr);
    }
}

void BadgesTest::uxNumberSizes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("border");
    QTest::addColumn<QString>("text");

    // The widget shows 0 and negative numbers as they are, unlike GetBadgeDisplayString(), which
    // returns an empty text for them.
    QTest::newRow("zero is shown") << 0 << 0 << "0";
    QTest::newRow("negative is shown") << -3 << 0 << "-3";
    QTest::newRow("single digit") << 7 << 0 << "7";
    QTest::newRow("two digits") << 42 << 0 << "42";
    QTest::newRow("99") << 99 << 0 << "99";
    QTest::newRow("100") << 100 << 0 << "99+";
    QTest::newRow("digit with border") << 7 << 2 << "7";
    QTest::newRow("pill with border") << 1000 << 1 << "99+";
}

void BadgesTest::uxNumberSizes()
{
    QFETCH(int, number);
    QFETCH(int, border);
    QFETCH(QString, text);

    UxBadge badge(container_);
    badge.SetBorderWidth(border);
    badge.SetNumber(number);
    // The cap at "99+" concerns the text alone; the number is returned as it was set.
    QCOMPARE(badge.GetNumber(), number);
    QCOMPARE(badge.GetContentType(), UxBadge::ContentNumber);
    QCOMPARE(badge.font().pixelSize(), kBadgePixelSize);

    const int advance = badge.fontMetrics().horizontalAdvance(text);
    const int b = 2 * border;
    // The border counts on both sides. A digit 6 pixels wide with border 2 is below 13 and gives a
    // square of 15 + 4 = 19. A text 20 pixels wide with border 1 gives 20 + 2 + 6 = 28 by 17.
    const QSize expected = advance < kLineHeight - 2 ? QSize(kLineHeight + b, kLineHeight + b)
                                                     : QSize(advance + b + 6, kLineHeight + b);
    QCOMPARE(badge.size(), expected);
    // The formula above would accept either form, depending on the font. These two checks fix the
    // form: "0" must be square, and "99+" must have the width of a pill.
    if (text == QLatin1String("0")) QCOMPARE(badge.width(), badge.height());
    if (text == QLatin1String("99+")) QCOMPARE(badge.width(), advance + b + 6);
    // The text is painted, even for 0 and negative numbers.
    QVERIFY(HasWhiteText(Grab(&badge), kUxRed));
}

void BadgesTest::uxDotAndIconSizes_data()
{
    QTest::addColumn<int>("content");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fontSizeType");
    QTest::addColumn<QSize>("expected");

    // Must equal the resize() in uxDotAndIconSizes(). Without SetSize() the font size type does
    // not scale it either, as the first row shows.
    const QSize kept(21, 13);
    QTest::newRow("dot without size keeps it")
        << int(UxBadge::ContentDot) << QSize() << int(StyleManager::FontSizeLargest) << kept;
    QTest::newRow("icon without size keeps it")
        << int(UxBadge::ContentIcon) << QSize() << int(StyleManager::FontSizeNormal) << kept;
    QTest::newRow("dot, normal") << int(UxBadge::ContentDot) << kDotSize << int(StyleManager::FontSizeNormal)
                                 << kDotSize;
    QTest::newRow("dot, largest") << int(UxBadge::ContentDot) << kDotSize
                                  << int(StyleManager::FontSizeLargest) << QSize(12, 12);
    // Both sides scale together, so the 1 to 2 ratio survives: 14 x 28 becomes 13 x 26.
    QTest::newRow("icon, small") << int(UxBadge::ContentIcon) << QSize(14, 28)
                                 << int(StyleManager::FontSizeSmall) << QSize(13, 26);
}

void BadgesTest::uxDotAndIconSizes()
{
    QFETCH(int, content);
    QFETCH(QSize, size);
    QFETCH(int, fontSizeType);
    QFETCH(QSize, expected);

    // Set before the badge exists, so the scaling has to come from SetSize() itself and not from a
    // change notice.
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeType(fontSizeType));
    UxBadge badge(container_);
    badge.resize(21, 13);
    badge.SetContentType(UxBadge::ContentType(content));
    // A default QSize is invalid and stands for not calling SetSize() at all.
    if (size.isValid()) badge.SetSize(size);
    QCOMPARE(badge.size(), expected);
}

void BadgesTest::uxPlacement_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("expected");  // of a 10 x 10 badge

    // The reference, nudged, stands at (45, 45) in the container, 50 x 20.
    QTest::newRow("top right, default offsets")
        << int(UxBadge::PositionTopRight) << QPoint(2, 2) << QPoint(87, 43);
    // The reference covers x 45 to 95 and y 45 to 65, so x is 95 - 10 + 2 = 87 and y is 65 - 10 +
    // 2 = 57. A positive offset points away from the reference: down here, up in the top right
    // case, where y is 45 - 2 = 43.
    QTest::newRow("bottom right, default offsets")
        << int(UxBadge::PositionBottomRight) << QPoint(2, 2) << QPoint(87, 57);
    QTest::newRow("top right, no offsets")
        << int(UxBadge::PositionTopRight) << QPoint(0, 0) << QPoint(85, 45);
    // A negative x offset pulls the badge inwards: 95 - 10 - 4 = 81, and 65 - 10 + 3 = 58.
    QTest::newRow("bottom right, inward")
        << int(UxBadge::PositionBottomRight) << QPoint(-4, 3) << QPoint(81, 58);
}

void BadgesTest::uxPlacement()
{
    QFETCH(int, position);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, expected);

    UxBadge badge(container_);
    // Needed for the last check: a hidden badge would not get its own resize event.
    badge.show();
    badge.SetSize(kDotSize);
    badge.SetReferenceWidget(reference_, UxBadge::PositionType(position));
    badge.SetOffset(offset.x(), offset.y());
    QCOMPARE(badge.pos(), QPoint(0, 0));  // placed only by the next event

    reference_->move(kReferenceRect.topLeft() + kNudge);
    QTRY_COMPARE(badge.pos(), expected);

    // Its own resize places it again, keeping the right (and bottom) edge.
    badge.SetSize(QSize(16, 16));
    // The badge grows by 6, so (87, 43) at the top right becomes (81, 43) and (87, 57) at the
    // bottom right becomes (81, 51). This is compared without waiting, as the resize event of a
    // visible widget arrives within SetSize().
    const int grown = 16 - kDotSize.width();
    QCOMPARE(badge.pos(), expected - QPoint(grown, position == UxBadge::PositionBottomRight ? grown : 0));
}

void BadgesTest::uxFill_data()
{
    QTest::addColumn<int>("background");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("centre");

    QTest::newRow("red dot") << int(UxBadge::BackgroundColorRed) << false << QString() << kUxRed;
    QTest::newRow("grey dot") << int(UxBadge::BackgroundColorGrey) << false << QString() << kUxGrey;
    QTest::newRow("icon") << int(UxBadge::BackgroundColorRed) << true << QString::fromLatin1(kIconPath)
                          << kIconBlue;
    // An icon badge without a picture falls back to its background colour.
    QTest::newRow("icon without path") << int(UxBadge::BackgroundColorGrey) << true << QString() << kUxGrey;
}

void BadgesTest::uxFill()
{
    QFETCH(int, background);
    QFETCH(bool, icon);
    QFETCH(QString, path);
    QFETCH(QColor, centre);

    UxBadge badge(container_);
    badge.SetSize(QSize(16, 16));
    badge.SetBackgroundColorType(UxBadge::BackgroundColorType(background));
    if (icon) {
        // Setting the path is enough to turn the badge into an icon, even when the path is empty.
        badge.SetIconPath(path);
        QCOMPARE(badge.GetContentType(), UxBadge::ContentIcon);
    }

    const QImage image = Grab(&badge);
    QVERIFY2(Near(image.pixelColor(8, 8), centre), qPrintable(image.pixelColor(8, 8).name(QColor::HexArgb)));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // round, also the picture
    // In a circle of radius 8 around (8, 8), even the inner corner of this pixel, (2, 2), is about
    // 8.5 away, so the pixel must stay untouched.
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
}

void BadgesTest::uxBorderFollowsNeutralType_data()
{
    QTest::addColumn<bool>("number");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("ring");

    const QColor white(255, 255, 255, 255);
    const QColor black(0, 0, 0, 255);
    QTest::newRow("dot, light") << false << false << white;
    QTest::newRow("dot turns dark") << false << true << black;
    QTest::newRow("number, light") << true << false << white;
    // A dot's border follows the neutral type, but a number's stays white in dark mode.
    QTest::newRow("number keeps its border") << true << true << white;
}

void BadgesTest::uxBorderFollowsNeutralType()
{
    QFETCH(bool, number);
    QFETCH(bool, dark);
    QFETCH(QColor, ring);

    UxBadge badge(container_);
    badge.SetBorderWidth(3);
    if (number) {
        badge.SetNumber(5);
        // 15 + 2 * 3 = 21 each way: the border is added around a number.
        QCOMPARE(badge.size(), QSize(kLineHeight + 6, kLineHeight + 6));
    } else {
        badge.SetSize(QSize(16, 16));
    }
    if (dark) {
        StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB,
                                                   StyleManager::NeutralColorDark);
        // Delivers any queued notice of the change, so that the badge is grabbed in its new state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    const QImage image = Grab(&badge);
    // Row 1 lies within the 3-pixel border and row 4 just inside it, so one column shows both the
    // ring and the fill.
    const int middle = image.width() / 2;
    QVERIFY2(Near(image.pixelColor(middle, 1), ring),
             qPrintable(image.pixelColor(middle, 1).name(QColor::HexArgb)));
    QVERIFY(Near(image.pixelColor(middle, 4), kUxRed));  // inside the border
}

void BadgesTest::uxFollowsFontSizeWhenAware_data()
{
    QTest::addColumn<bool>("aware");
    QTest::addColumn<int>("fontSizeType");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("height");

    QTest::newRow("aware, largest") << true << int(StyleManager::FontSizeLargest) << 14 << 20;
    QTest::newRow("aware, small") << true << int(StyleManager::FontSizeSmall) << 10 << 14;
    // The same change as in the first row, but the badge must keep its 11-pixel font and the
    // height of 15.
    QTest::newRow("unaware") << false << int(StyleManager::FontSizeLargest) << 11 << kLineHeight;
}

void BadgesTest::uxFollowsFontSizeWhenAware()
{
    QFETCH(bool, aware);
    QFETCH(int, fontSizeType);
    QFETCH(int, pixelSize);
    QFETCH(int, height);

    UxBadge badge(container_);
    badge.SetNumber(5);
    // Set before the font size type changes, since it decides whether the badge reacts to that
    // change.
    badge.SetFontSizeTypeChangeAware(aware);

    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeType(fontSizeType));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(badge.font().pixelSize(), pixelSize);
    QCOMPARE(badge.height(), height);
    QCOMPARE(badge.width(), height);  // a single digit stays square
}

void BadgesTest::displayString_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    // Numbers below 1 have no text. The static functions build on this: they measure such a badge
    // by the size in its parameters.
    QTest::newRow("negative") << -3 << "";
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("99") << 99 << "99";
    QTest::newRow("100") << 100 << "99+";
    QTest::newRow("large") << 123456 << "99+";
}

void BadgesTest::displayString()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(UxBadge::GetBadgeDisplayString(number), text);
}

void BadgesTest::staticGeometry_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");  // empty: the record's size

    QTest::newRow("zero uses the size") << 0 << "";
    QTest::newRow("negative uses the size") << -1 << "";
    QTest::newRow("digit") << 5 << "5";
    QTest::newRow("99") << 99 << "99";
    QTest::newRow("100") << 100 << "99+";
}

void BadgesTest::staticGeometry()
{
    QFETCH(int, number);
    QFETCH(QString, text);

    UxBadge::BadgeParams params;
    params.number = number;
    params.font = PixelFont(kBadgePixelSize);
    params.size = QSize(8, 9);
    params.right_x = 50;
    params.top_y = 10;

    QSize size = params.size;
    if (!text.isEmpty()) {
        // The widget's rule without a border: a square up to an advance of 12, and advance + 6
        // beyond that. The size in the parameters counts when there is no text.
        const int advance = Advance(params.font, text);
        size = QSize(advance < kLineHeight - 2 ? kLineHeight : advance + 6, kLineHeight);
    }
    QCOMPARE(UxBadge::GetBadgeSize(params), size);
    // right_x is the first column to the right of the badge. One 15 wide starts at 35 and covers
    // columns 35 to 49.
    QCOMPARE(UxBadge::GetBadgeRect(params), QRect(50 - size.width(), 10, size.width(), size.height()));
    if (number == 5) QCOMPARE(size, QSize(kLineHeight, kLineHeight));
}

void BadgesTest::pointSizedFontGivesAPositiveHeight()
{
    // Item delegates pass the view's font, which is usually sized in points.
    UxBadge::BadgeParams params;
    params.number = 5;
    params.font.setPointSize(9);
    // A font sized in points reports -1 as its pixelSize(); QFontInfo gives the size it resolves
    // to. A height computed from the -1 would be wrong.
    const int pixel_size = QFontInfo(params.font).pixelSize();
    QVERIFY(pixel_size > 0);
    QCOMPARE(UxBadge::GetBadgeSize(params).height(),
             StyleManager::GetInstance()->GetLineHeight(pixel_size, false));
}

void BadgesTest::drawBadge_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("shape");
    QTest::addColumn<bool>("text");

    // Negative and zero differ here, although both are measured by the given size: one paints
    // nothing, the other a shape without text.
    QTest::newRow("negative draws nothing") << -1 << false << false;
    QTest::newRow("zero draws a plain shape") << 0 << true << false;
    QTest::newRow("number draws its count") << 5 << true << true;
    QTest::newRow("overflow") << 100 << true << true;
}

void BadgesTest::drawBadge()
{
    QFETCH(int, number);
    QFETCH(bool, shape);
    QFETCH(bool, text);

    const QColor fill(0x33, 0x66, 0xCC);
    UxBadge::BadgeParams params;
    params.number = number;
    params.font = PixelFont(kBadgePixelSize);
    params.color = fill;
    params.size = QSize(16, 16);
    params.right_x = 60;
    params.top_y = 4;

    QImage image(80, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen and a font that differ from the painter's defaults, so that a badge which resets them
    // instead of restoring them is noticed.
    const QPen pen(Qt::green, 3);
    const QFont font = PixelFont(23);
    painter.setPen(pen);
    painter.setFont(font);
    UxBadge::DrawBadge(&painter, params);
    // The painter is handed back as it came.
    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush(), QBrush());
    QCOMPARE(painter.font(), font);
    // Painting has to be finished before the image is read.
    painter.end();

    if (!shape) {
        QVERIFY(IsBlank(image));
        return;
    }
    const QRect rect = UxBadge::GetBadgeRect(params);
    // With number 0 the badge covers columns 44 to 59, so this probes column 46, and the next
    // check column 57.
    const QPoint left_inside(rect.left() + 2, rect.center().y());
    QVERIFY(Near(image.pixelColor(left_inside), fill));
    QVERIFY(Near(image.pixelColor(rect.right() - 2, rect.center().y()), fill));
    QCOMPARE(image.pixelColor(rect.topLeft()).alpha(), 0);  // round ends
    // Column 60, which is right_x itself, must stay untouched.
    QCOMPARE(image.pixelColor(rect.right() + 1, rect.center().y()).alpha(), 0);
    QCOMPARE(HasWhiteText(image, fill), text);
}

QTEST_MAIN(BadgesTest)
#include "tst_badges.moc"
