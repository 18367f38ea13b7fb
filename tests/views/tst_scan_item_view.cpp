/*
 * Fills a ScanItemView with coloured tiles and checks where it places them, which tile a point
 * hits, what it paints and which signals it sends. Some tests build a bare ProbeView and call it
 * directly; others use Open() to put one in a shown window and send mouse events to that window,
 * so that Qt's own routing to the child takes part. Tests keep shared pointers to tiles they
 * insert and afterwards read from them the position, state and presses that the view caused.
 */
#include <orvane/views/scan/scan_item_view.h>

#include <QCursor>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <list>
#include <memory>
#include <vector>

using namespace orvane;

// QTest columns need the type registered. The macro specialises a Qt template, so it stands at
// global scope, as does the one for Layout.
Q_DECLARE_METATYPE(ScanItemView::ItemWidthPolicy)

namespace {

constexpr int kNone = -1;
constexpr int kKeyRole = Qt::UserRole + 1;
const QPoint kViewOffset(20, 30);  // where the view sits in its window
constexpr int kWindowWidth = 600;
constexpr int kWindowHeight = 300;

// A tile of its own colour that answers a press with its key.
class Tile : public ScanItem {
public:
    // The key is kept twice: in key_ for matching and colour, and under kKeyRole so that
    // GetItemsData() can read it back. A new tile therefore already has one data entry, which
    // itemData() relies on.
    explicit Tile(int key, QSize size = QSize(38, 38)) : key_(key), size_(size) { SetData(key, kKeyRole); }

    void Render(QPainter* painter) override { painter->fillRect(Rect(), Colour()); }
    QSize ItemSize() override { return size_; }
    // Keeps both points exactly as they arrive, so that a test can tell view coordinates from
    // coordinates relative to the item.
    bool HookMouseMove(const QPoint& at, const QPoint& global) override
    {
        last_move = at;
        last_global_move = global;
        return true;
    }
    bool HookMousePress(const QPoint& at, QVariant& value) override
    {
        Q_UNUSED(at)
        ++presses;
        // The view passes this value on as the argument of sgnItemClicked, which is how a test
        // learns which tile took the press.
        value = key_;
        return true;
    }
    // A key that does not convert to a number becomes 0 and so matches the tile with key 0.
    bool Match(const QVariant& key) override { return key.toInt() == key_; }

    // 37 and 360 share no factor, so the hue repeats only after 360 keys: keys 0, 1 and 10 get
    // hues 0, 37 and 10. Tests that look for a tile by its pixels depend on this.
    QColor Colour() const { return QColor::fromHsv((key_ * 37) % 360, 200, 200).toRgb(); }
    QPoint Position() const { return pos; }
    ItemState State() const { return state; }
    int Entries() const { return data.size(); }

    QPoint last_move;
    QPoint last_global_move;
    int presses = 0;

private:
    int key_;
    QSize size_;
};

using TilePtr = std::shared_ptr<Tile>;

std::vector<TilePtr> Tiles(int count, QSize size = QSize(38, 38), int first_key = 0)
{
    std::vector<TilePtr> tiles;
    for (int i = 0; i < count; ++i) tiles.push_back(std::make_shared<Tile>(first_key + i, size));
    return tiles;
}

// Converts the pointers and copies no tile: the view works on the very objects that the test goes
// on inspecting.
std::vector<ScanItemView::ItemPtr> AsVector(const std::vector<TilePtr>& tiles)
{
    return std::vector<ScanItemView::ItemPtr>(tiles.begin(), tiles.end());
}

std::list<ScanItemView::ItemPtr> AsList(const std::vector<TilePtr>& tiles)
{
    return std::list<ScanItemView::ItemPtr>(tiles.begin(), tiles.end());
}

bool IsGrid(ScanItemView::ItemWidthPolicy policy)
{
    return policy == ScanItemView::ItemWidthFixedGrid;
}

void Insert(ScanItemView& view, ScanItemView::ItemWidthPolicy policy, const std::vector<TilePtr>& tiles,
            bool replace = false)
{
    // The call has to fit the policy. The view ignores items handed to the other store, as
    // eachPolicyKeepsItsOwnStore() shows, and would stay empty.
    if (IsGrid(policy)) {
        view.InsertVecItems(AsVector(tiles), replace);
    } else {
        view.InsertItems(AsList(tiles), replace);
    }
}

// Counts the mouse releases that reach the object it watches.
class ReleaseCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) ++count;
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

// Opens a hit test that no mouse can reach (outside the view, rows of no height).
class ProbeView : public ScanItemView {
public:
    using ScanItemView::getItemByPos;
    using ScanItemView::ScanItemView;
};

// By default a view is 456 pixels wide, which is twelve items of 38, one full grid row. item_size
// and count describe the tiles to make; the view is not told either of them.
struct Layout {
    ScanItemView::ItemWidthPolicy policy = ScanItemView::ItemWidthFixedGrid;
    int width = 456;
    QSize item_size = QSize(38, 38);
    int item_height = 38;
    int space_hor = 0;
    int space_ver = 0;
    int max_rows = 10;
    int count = 0;
};

}  // namespace

Q_DECLARE_METATYPE(Layout)

class TestScanItemView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void pointingAndPressingThroughTheWindow_data();
    void pointingAndPressingThroughTheWindow();
    void hoverFollowsTheMouseAndEndsOnLeaving();
    void itemsBeyondTheRowLimitAreNotPainted();
    void removedOrReplacedItemLosesTheHover_data();
    void removedOrReplacedItemLosesTheHover();
    void unreachablePointsHitNothing_data();
    void unreachablePointsHitNothing();
    void storeOperations();
    void eachPolicyKeepsItsOwnStore();
    void itemData();
    void deletingTheViewFromItsSignalsIsClean();

private:
    // Builds the view of `layout` in a shown window, filled with `tiles`.
    ProbeView* Open(const Layout& layout, const std::vector<TilePtr>& tiles);
    void MoveTo(const QPoint& view_pos);
    void ClickAt(const QPoint& view_pos);

    // The window owns the view as its child. view_ only points at it and dangles once a test has
    // deleted the view.
    QWidget* window_ = nullptr;
    ProbeView* view_ = nullptr;
};

void TestScanItemView::init()
{
    window_ = new QWidget;
    window_->resize(kWindowWidth, kWindowHeight);
}

void TestScanItemView::cleanup()
{
    // This deletes the view as well. A view that a test has already deleted has left the window's
    // list of children, so it is not deleted twice.
    delete window_;
    window_ = nullptr;
    view_ = nullptr;
}

ProbeView* TestScanItemView::Open(const Layout& layout, const std::vector<TilePtr>& tiles)
{
    view_ = new ProbeView(layout.policy, window_);
    view_->move(kViewOffset);
    view_->setFixedWidth(layout.width);
    // Sizes, spaces and the row limit are set before the tiles go in, so the first layout of the
    // tiles already uses them.
    view_->SetItemHeight(layout.item_height);
    view_->SetSpace(layout.space_hor, layout.space_ver);
    view_->SetMaxDispalyRowCount(layout.max_rows);
    Insert(*view_, layout.policy, tiles);
    window_->show();
    // Mouse events need an exposed window. Callers wrap Open() in QVERIFY, so the null pointer
    // ends the test there.
    if (!QTest::qWaitForWindowExposed(window_)) return nullptr;
    // Away from the view: a move to where the mouse already is never arrives.
    MoveTo(QPoint(kWindowWidth, kWindowHeight) - kViewOffset - QPoint(1, 1));
    return view_;
}

// Takes view coordinates and adds kViewOffset, so negative values reach the window beside or above
// the view. The event goes to the native window rather than to the view, which leaves it to Qt to
// find the child and to send enter and leave events.
void TestScanItemView::MoveTo(const QPoint& view_pos)
{
    const QPoint at = view_pos + kViewOffset;
    QCursor::setPos(window_->mapToGlobal(at));
    QTest::mouseMove(window_->windowHandle(), at);
}

// Moves first, so that the item under the point is already hovered when the press arrives.
void TestScanItemView::ClickAt(const QPoint& view_pos)
{
    MoveTo(view_pos);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, view_pos + kViewOffset);
}

void TestScanItemView::layout_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QVector<QPoint>>("positions");
    QTest::addColumn<bool>("spaced_signal");  // SigRowCountChanged rather than sgnRowCountChanged
    QTest::addColumn<QVariantList>("reported");
    QTest::addColumn<int>("height");

    Layout grid;
    grid.count = 13;
    QVector<QPoint> grid_positions;
    // Twelve items fill the row up to 12 * 38 = 456, and the thirteenth starts row 1 at (0, 38).
    // The view reports 2 rows of 38 and is 76 high.
    for (int i = 0; i < 12; ++i) grid_positions.append(QPoint(38 * i, 0));
    grid_positions.append(QPoint(0, 38));
    QTest::newRow("grid of 13") << grid << grid_positions << false << QVariantList{2, 38} << 76;

    Layout spaced_grid = grid;
    spaced_grid.item_height = 40;
    spaced_grid.space_hor = 3;
    spaced_grid.space_ver = 5;
    QVector<QPoint> spaced_grid_positions;
    // The horizontal space shifts the whole row once and is not added between items. With the
    // integer division, y = 38 becomes row 1, and 1 * 40 + 5 = 45. The reported row height is 40 +
    // 2 * 5 = 50, which makes 100 for two rows.
    for (const QPoint& at : grid_positions)
        spaced_grid_positions.append(QPoint(at.x() + 3, at.y() / 38 * 40 + 5));
    QTest::newRow("grid with spaces")
        << spaced_grid << spaced_grid_positions << false << QVariantList{2, 50} << 100;

    Layout empty_grid;
    QTest::newRow("empty grid") << empty_grid << QVector<QPoint>{} << false << QVariantList{0, 38} << 0;

    Layout spaced;
    spaced.policy = ScanItemView::ItemWidthFlowSpaced;
    spaced.width = 100;
    spaced.space_hor = 4;
    spaced.space_ver = 6;
    spaced.count = 4;
    // The second item starts at 38 + 4 = 42. A third at 84 would end at 122, past the width of
    // 100, so it wraps to y = 38 + 6 = 44. The space counts only between rows: 2 * 38 + 6 = 82.
    QTest::newRow("spaced flow") << spaced << QVector<QPoint>{{0, 0}, {42, 0}, {0, 44}, {42, 44}} << true
                                 << QVariantList{2, 38, 6} << 82;

    Layout padded = spaced;
    padded.policy = ScanItemView::ItemWidthFlowPadded;
    // Here each item has the space on both sides: it takes 4 + 38 + 4 = 46 pixels, so the second
    // starts at 46 + 4 = 50. Rows are 38 + 2 * 6 = 50 high, yet the items sit at the top of their
    // row, at y = 0 and 50.
    QTest::newRow("padded flow") << padded << QVector<QPoint>{{4, 0}, {50, 0}, {4, 50}, {50, 50}} << false
                                 << QVariantList{2, 50} << 100;

    Layout limited = padded;
    limited.max_rows = 2;
    limited.count = 5;
    // The fifth item would need a third row. It keeps the position (0, 0) that it was made with,
    // and the reported rows stay at 2.
    QTest::newRow("padded flow, two rows at most")
        << limited << QVector<QPoint>{{4, 0}, {50, 0}, {4, 50}, {50, 50}, {0, 0}} << false
        << QVariantList{2, 50} << 100;

    Layout empty_spaced = spaced;
    empty_spaced.count = 0;
    // An empty flow still counts one row, unlike the empty grid with its 0 rows and height 0.
    QTest::newRow("empty spaced flow")
        << empty_spaced << QVector<QPoint>{} << true << QVariantList{1, 38, 6} << 38;

    Layout empty_padded = padded;
    empty_padded.count = 0;
    QTest::newRow("empty padded flow")
        << empty_padded << QVector<QPoint>{} << false << QVariantList{1, 50} << 50;

    Layout too_wide = spaced;
    too_wide.width = 30;
    too_wide.count = 1;
    // An item of 38 does not fit into 30 even at the start of a row, so it wraps once and is then
    // placed anyway. Row 0 stays empty, which gives y = 44 and two rows for a single item.
    QTest::newRow("item wider than the view")
        << too_wide << QVector<QPoint>{{0, 44}} << true << QVariantList{2, 38, 6} << 82;
}

void TestScanItemView::layout()
{
    QFETCH(Layout, layout);
    QFETCH(QVector<QPoint>, positions);
    QFETCH(bool, spaced_signal);
    QFETCH(QVariantList, reported);
    QFETCH(int, height);

    ProbeView view(layout.policy);
    view.setFixedWidth(layout.width);
    view.SetItemHeight(layout.item_height);
    view.SetSpace(layout.space_hor, layout.space_ver);
    view.SetMaxDispalyRowCount(layout.max_rows);
    // The spies come after the setters and before the insertion, so the counts of 1 below belong
    // to the insertion alone.
    QSignalSpy rows(&view, &ScanItemView::sgnRowCountChanged);
    QSignalSpy spaced_rows(&view, &ScanItemView::SigRowCountChanged);
    QSignalSpy changed(&view, &ScanItemView::ScanItemViewChanged);

    const auto tiles = Tiles(layout.count);
    Insert(view, layout.policy, tiles);

    for (int i = 0; i < positions.size(); ++i) {
        QVERIFY2(tiles.at(i)->Position() == positions.at(i), qPrintable(QString::number(i)));
    }
    QSignalSpy& expected = spaced_signal ? spaced_rows : rows;
    QCOMPARE(expected.count(), 1);
    QCOMPARE(expected.first(), reported);
    // A policy reports through one of the two row signals; the other has to stay silent.
    QCOMPARE((spaced_signal ? rows : spaced_rows).count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(view.height(), height);
}

void TestScanItemView::pointingAndPressingThroughTheWindow_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("key");

    Layout grid;
    grid.count = 13;
    QTest::newRow("grid, first item") << grid << QPoint(5, 5) << 0;
    // The point (38, 37) is the first column of item 1 and the last line of row 0, so it catches
    // an error of one pixel either way. The next row does the same at 455, the last column of the
    // view.
    QTest::newRow("grid, left edge of the second") << grid << QPoint(38, 37) << 1;
    QTest::newRow("grid, twelfth item") << grid << QPoint(418 + 37, 20) << 11;
    QTest::newRow("grid, thirteenth item") << grid << QPoint(5, 40) << 12;
    // x = 200 is column 5, but row 1 holds only item 12, in column 0. The lookup has to notice
    // that the index runs past the end.
    QTest::newRow("grid, row 1 beyond the last item") << grid << QPoint(38 * 5 + 10, 45) << kNone;

    // Items 50 wide with spaces: the hit follows what is painted, not a 38-pixel grid.
    Layout wide = grid;
    wide.item_size = QSize(50, 38);
    // 570 pixels are too few for twelve items of 50, yet item 12 still opens the second row: the
    // grid puts twelve in a row whatever the width.
    wide.width = 12 * 50 - 30;
    wide.item_height = 44;
    wide.space_hor = 3;
    wide.space_ver = 5;
    // Item 1 covers x = 53 to 102, so x = 93 belongs to it. Counting in steps of 38 would give 93
    // / 38 = 2, the wrong item.
    QTest::newRow("wide grid, second item") << wide << QPoint(3 + 50 + 40, 10) << 1;
    QTest::newRow("wide grid, above the first") << wide << QPoint(10, 2) << kNone;
    QTest::newRow("wide grid, left of the first") << wide << QPoint(1, 10) << kNone;
    QTest::newRow("wide grid, second row") << wide << QPoint(3 + 10, 44 + 5 + 10) << 12;

    Layout spaced;
    spaced.policy = ScanItemView::ItemWidthFlowSpaced;
    spaced.width = 100;
    spaced.space_hor = 4;
    spaced.space_ver = 6;
    spaced.count = 4;
    // The first item ends at x = 37 and the second starts at 42, so 39 falls into the gap.
    QTest::newRow("spaced flow, between two items") << spaced << QPoint(39, 5) << kNone;
    QTest::newRow("spaced flow, fourth item") << spaced << QPoint(45, 50) << 3;

    Layout padded = spaced;
    padded.policy = ScanItemView::ItemWidthFlowPadded;
    // The first item starts at x = 4. The four pixels before it belong to its padding and must not
    // count as a hit.
    QTest::newRow("padded flow, in the padding") << padded << QPoint(2, 5) << kNone;
    QTest::newRow("padded flow, first item") << padded << QPoint(10, 10) << 0;

    // The fifth item never fitted: it stays at the origin, neither painted nor hit.
    Layout limited = padded;
    limited.max_rows = 2;
    limited.count = 5;
    QTest::newRow("beyond the row limit") << limited << QPoint(1, 1) << kNone;
    // Item 3 covers (50, 50) to (87, 87); the row limit must not hide the items that did fit.
    QTest::newRow("within the row limit") << limited << QPoint(60, 60) << 3;
}

void TestScanItemView::pointingAndPressingThroughTheWindow()
{
    QFETCH(Layout, layout);
    QFETCH(QPoint, point);
    QFETCH(int, key);

    const auto tiles = Tiles(layout.count, layout.item_size);
    QVERIFY(Open(layout, tiles));
    QSignalSpy clicked(view_, &ScanItemView::sgnItemClicked);

    // First over another item, so that the hover has to move.
    const QPoint elsewhere = tiles.back()->Rect().center();
    // When the target is the last item, the first one serves as the other place. For the row
    // beyond the limit, the last tile's centre is (18, 18), which lies on item 0, so there too a
    // hover has to end.
    MoveTo(key == layout.count - 1 ? tiles.front()->Rect().center() : elsewhere);
    MoveTo(point);

    // kNone equals no key, so for a miss this loop demands that no tile at all is hovered.
    for (const TilePtr& tile : tiles) {
        const int tile_key = tile->GetData(kKeyRole).toInt();
        QCOMPARE(tile->State(), tile_key == key ? ScanItem::ItemStateHover : ScanItem::ItemStateNormal);
    }
    QCOMPARE(view_->cursor().shape(), key == kNone ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (key != kNone) {
        // The item receives the point in view coordinates, not relative to its own corner.
        QCOMPARE(tiles.at(key)->last_move, point);
        QCOMPARE(tiles.at(key)->last_global_move, view_->mapToGlobal(point));
    }

    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, point + kViewOffset);
    if (key == kNone) {
        QCOMPARE(clicked.count(), 0);
    } else {
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), key);
    }
}

void TestScanItemView::hoverFollowsTheMouseAndEndsOnLeaving()
{
    Layout grid;
    grid.count = 3;
    const auto tiles = Tiles(grid.count);
    QVERIFY(Open(grid, tiles));

    MoveTo(QPoint(5, 5));
    QCOMPARE(tiles.at(0)->State(), ScanItem::ItemStateHover);
    MoveTo(QPoint(45, 5));
    QCOMPARE(tiles.at(0)->State(), ScanItem::ItemStateNormal);
    QCOMPARE(tiles.at(1)->State(), ScanItem::ItemStateHover);

    // Out of the view, into its window.
    MoveTo(QPoint(45, -10));
    // The leave event may arrive only after the move call has returned, so this check waits for
    // it.
    QTRY_COMPARE(tiles.at(1)->State(), ScanItem::ItemStateNormal);
    QCOMPARE(view_->cursor().shape(), Qt::ArrowCursor);

    // A release is the view's own: the window behind it does not hear of it.
    ReleaseCounter releases;
    window_->installEventFilter(&releases);
    MoveTo(QPoint(5, 5));
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5) + kViewOffset);
    // In window coordinates this click is at (10, 20), just outside the view, and shows that the
    // counter does work. A release that the view ignored would travel on to its parent and raise
    // the count to 2.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, QPoint(-10, -10) + kViewOffset);
    QCOMPARE(releases.count, 1);  // only the one outside the view
}

void TestScanItemView::itemsBeyondTheRowLimitAreNotPainted()
{
    Layout limited;
    limited.policy = ScanItemView::ItemWidthFlowPadded;
    limited.width = 100;
    limited.space_hor = 4;
    limited.space_ver = 6;
    limited.max_rows = 2;
    limited.count = 5;
    const auto tiles = Tiles(limited.count);
    QVERIFY(Open(limited, tiles));

    const QImage image = view_->grab().toImage();
    // These two checks show that the view painted its items at all; without them an empty picture
    // would pass the search below.
    QCOMPARE(image.pixel(10, 10), tiles.at(0)->Colour().rgb());
    QCOMPARE(image.pixel(60, 60), tiles.at(3)->Colour().rgb());
    // Looks at the whole picture rather than at one point, because a fifth tile left at the origin
    // could be partly covered by the first, which starts at x = 4.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY2(image.pixel(x, y) != tiles.at(4)->Colour().rgb(),
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
}

void TestScanItemView::removedOrReplacedItemLosesTheHover_data()
{
    QTest::addColumn<ScanItemView::ItemWidthPolicy>("policy");
    QTest::addColumn<bool>("replace");

    QTest::newRow("grid, removed") << ScanItemView::ItemWidthFixedGrid << false;
    QTest::newRow("grid, replaced") << ScanItemView::ItemWidthFixedGrid << true;
    QTest::newRow("padded flow, removed") << ScanItemView::ItemWidthFlowPadded << false;
    QTest::newRow("padded flow, replaced") << ScanItemView::ItemWidthFlowPadded << true;
    QTest::newRow("spaced flow, removed") << ScanItemView::ItemWidthFlowSpaced << false;
    QTest::newRow("spaced flow, replaced") << ScanItemView::ItemWidthFlowSpaced << true;
}

void TestScanItemView::removedOrReplacedItemLosesTheHover()
{
    QFETCH(ScanItemView::ItemWidthPolicy, policy);
    QFETCH(bool, replace);

    Layout layout;
    layout.policy = policy;
    layout.count = 3;
    auto tiles = Tiles(layout.count);
    QVERIFY(Open(layout, tiles));
    QSignalSpy clicked(view_, &ScanItemView::sgnItemClicked);

    const QPoint point(5, 5);
    MoveTo(point);
    QCOMPARE(tiles.at(0)->State(), ScanItem::ItemStateHover);

    // Once the tile has left `tiles`, this is the test's only pointer to it. Any use count above 1
    // further down would therefore be a pointer that the view still holds.
    const TilePtr gone = tiles.at(0);
    if (replace) {
        // The new keys start at 10, so the click below can tell a new tile from the old ones.
        tiles = Tiles(2, QSize(38, 38), 10);
        Insert(*view_, policy, tiles, true);
    } else {
        view_->RemoveItem(0);
        tiles.erase(tiles.begin());
    }
    QCOMPARE(gone->State(), ScanItem::ItemStateNormal);
    QCOMPARE(gone.use_count(), 1L);  // the view keeps it neither stored nor hovered

    // The press at the same spot goes to the item there now.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, point + kViewOffset);
    // No move comes before that press, so the view cannot rely on a new hover to find the item. It
    // has to deliver key 1 after the removal and key 10 after the replacement.
    QCOMPARE(gone->presses, 0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first(), tiles.front()->GetData(kKeyRole));
}

void TestScanItemView::unreachablePointsHitNothing_data()
{
    QTest::addColumn<int>("item_height");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");

    QTest::newRow("inside the first item") << 38 << QPoint(5, 5) << true;
    QTest::newRow("left of the view") << 38 << QPoint(-1, 5) << false;
    // C++ division rounds towards zero, so -37 / 38 is 0 and a bare division would place this
    // point in column 0. The sign has to be checked first.
    QTest::newRow("far left of the view") << 38 << QPoint(-37, 0) << false;
    QTest::newRow("above the view") << 38 << QPoint(5, -1) << false;
    // With a height of 0 there is no row to divide the point by; the lookup must return nothing
    // instead of dividing.
    QTest::newRow("rows of no height") << 0 << QPoint(5, 5) << false;
    QTest::newRow("rows of no height, at the origin") << 0 << QPoint(0, 0) << false;
}

void TestScanItemView::unreachablePointsHitNothing()
{
    QFETCH(int, item_height);
    QFETCH(QPoint, point);
    QFETCH(bool, hit);

    ProbeView view;
    view.setFixedWidth(456);
    view.SetItemHeight(item_height);
    const auto tiles = Tiles(13);
    view.InsertVecItems(AsVector(tiles), false);

    QCOMPARE(view.getItemByPos(point), hit ? ScanItemView::ItemPtr(tiles.front()) : ScanItemView::ItemPtr());
}

void TestScanItemView::storeOperations()
{
    ProbeView view(ScanItemView::ItemWidthFlowSpaced);
    view.setFixedWidth(400);
    QSignalSpy changed(&view, &ScanItemView::ScanItemViewChanged);
    auto tiles = Tiles(3);
    tiles.push_back(std::make_shared<Tile>(1));  // a second item with key 1
    std::list<ScanItemView::ItemPtr> with_null = AsList(tiles);
    // The null entry must be dropped on insertion: four keys are read back below, not five.
    with_null.push_back(nullptr);
    view.InsertItems(with_null, false);

    // GetItemsData() appends to the list and leaves what is there. That is why the later reads
    // clear `keys` first.
    std::list<QVariant> keys{QVariant("kept")};
    view.GetItemsData(keys, kKeyRole);
    QCOMPARE(keys, (std::list<QVariant>{"kept", 0, 1, 2, 1}));

    // Only the first match goes; a key that matches nothing still lays out.
    view.RemoveItem(1);
    keys.clear();
    view.GetItemsData(keys, kKeyRole);
    QCOMPARE(keys, (std::list<QVariant>{0, 2, 1}));
    // Of the two tiles with key 1 the later one is left. It moves up to third place, at 2 * 38 =
    // 76.
    QCOMPARE(tiles.at(3)->Position(), QPoint(76, 0));
    changed.clear();
    view.RemoveItem(99);
    QCOMPARE(changed.count(), 1);

    // Two new items for a store of three: the count has to stay at 3, so they take places instead
    // of adding to them.
    view.ReplaceFront(AsList(Tiles(2, QSize(38, 38), 20)));
    keys.clear();
    view.GetItemsData(keys, kKeyRole);
    QCOMPARE(keys.size(), std::size_t(3));

    view.ClearItems();
    keys.clear();
    view.GetItemsData(keys, kKeyRole);
    QVERIFY(keys.empty());
    QCOMPARE(view.height(), 38);  // one empty row

    ProbeView grid;
    // Thirteen items make two rows, 76 high. Cleared, the grid shrinks to 0, while the flow above
    // keeps the height of one row.
    grid.InsertVecItems(AsVector(Tiles(13)), false);
    QCOMPARE(grid.height(), 76);
    grid.ClearItems();
    QCOMPARE(grid.height(), 0);
}

void TestScanItemView::eachPolicyKeepsItsOwnStore()
{
    ProbeView view;
    view.setFixedWidth(456);
    const auto grid_tiles = Tiles(2);
    const auto flow_tiles = Tiles(2, QSize(38, 38), 10);

    view.InsertItems(AsList(flow_tiles), false);  // ignored by the grid
    view.InsertVecItems(AsVector(grid_tiles), false);
    std::list<QVariant> keys;
    view.GetItemsData(keys, kKeyRole);
    QCOMPARE(keys, (std::list<QVariant>{0, 1}));

    view.InitItemWidthPolicy(ScanItemView::ItemWidthFlowSpaced);
    // Both first tiles would sit at the origin, so the pixel and the hit at (5, 5) tell which
    // store the view is using.
    view.InsertVecItems(AsVector(grid_tiles), false);  // ignored by the flow
    view.InsertItems(AsList(flow_tiles), false);
    keys.clear();
    view.GetItemsData(keys, kKeyRole);
    QCOMPARE(keys, (std::list<QVariant>{10, 11}));

    // The grid's items are neither painted nor pointed at any more.
    const QImage image = view.grab().toImage();
    QCOMPARE(image.pixel(5, 5), flow_tiles.at(0)->Colour().rgb());
    QVERIFY(image.pixel(5, 5) != grid_tiles.at(0)->Colour().rgb());
    QCOMPARE(view.getItemByPos(QPoint(5, 5)), ScanItemView::ItemPtr(flow_tiles.at(0)));
}

void TestScanItemView::itemData()
{
    Tile tile(7);
    QCOMPARE(tile.Entries(), 1);
    // Asking for a role that was never set must not create an entry, which the count after it
    // confirms.
    QVERIFY(!tile.GetData(Qt::UserRole + 50).isValid());
    QCOMPARE(tile.Entries(), 1);

    tile.SetData("first", Qt::DisplayRole);
    tile.SetData("second", Qt::DisplayRole);
    QCOMPARE(tile.GetData(Qt::DisplayRole), QVariant("second"));
    QCOMPARE(tile.Entries(), 2);

    tile.SetItemPos(QPoint(3, 4));
    tile.SetItemState(ScanItem::ItemStateHover);
    QCOMPARE(tile.Rect(), QRect(3, 4, 38, 38));
    // A copy takes over position, state and data.
    const Tile copy(tile);
    QCOMPARE(copy.Position(), QPoint(3, 4));
    QCOMPARE(copy.State(), ScanItem::ItemStateHover);
    QCOMPARE(copy.Entries(), 2);

    ScanItem plain;
    QVariant value;
    // The base item has a size of its own, but its hooks decline and it matches no key given here;
    // a subclass has to override them to react.
    QCOMPARE(plain.ItemSize(), QSize(38, 38));
    QVERIFY(!plain.HookMousePress(QPoint(), value));
    QVERIFY(!plain.HookMouseMove(QPoint(), QPoint()));
    QVERIFY(!plain.Match(QVariant()));
}

void TestScanItemView::deletingTheViewFromItsSignalsIsClean()
{
    QPointer<ScanItemView> view = new ScanItemView;
    // The view is destroyed in the middle of InsertVecItems(), so that call must not touch its
    // members after the signal. The QPointer turns null by itself, and being captured by reference
    // it has to outlive the view, which it does as a local.
    connect(view.data(), &ScanItemView::sgnRowCountChanged, view.data(), [&view]() { delete view.data(); });
    view->InsertVecItems(AsVector(Tiles(3)), false);
    QVERIFY(!view);

    Layout grid;
    grid.count = 2;
    const auto tiles = Tiles(grid.count);
    QVERIFY(Open(grid, tiles));
    QPointer<ScanItemView> shown = view_;
    connect(view_, &ScanItemView::sgnItemClicked, view_, [&shown]() { delete shown.data(); });
    // From here on view_ dangles and must not be used; ClickAt() itself goes through window_ only.
    // The tile outlives the view because `tiles` shares its ownership, so its presses can still be
    // read.
    ClickAt(QPoint(5, 5));
    QVERIFY(!shown);
    QCOMPARE(tiles.at(0)->presses, 1);
}

QTEST_MAIN(TestScanItemView)
#include "tst_scan_item_view.moc"
