/*
 * Drives a SortFilterListView and its delegate through Qt Test, checking defaults, hit testing,
 * painting, key navigation and object lifetimes. Every test gets a fresh three-row source model, a
 * sorting proxy, a view inside a host window, and a delegate with known opaque colours. A typical
 * test puts roles on a source item, shows the window, moves or clicks the pointer, then reads the
 * delegate's signals through a spy or reads pixels from a grab of the viewport. Spies are created
 * after Show(), because Show() itself moves the pointer and would add to their counts.
 */
#include <orvane/controls/scroll/scroll_bar.h>
#include <orvane/views/lists/sort_filter_list_delegate.h>
#include <orvane/views/lists/sort_filter_list_view.h>

#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

using Delegate = SortFilterListDelegate;
using Roles = QVector<int>;

constexpr int kWidth = 300;
constexpr int kRows = 3;
// init() leaves row_height alone, so this has to equal the delegate's own default; the row
// positions in the tests are computed from it.
constexpr int kRowHeight = 32;  // the default row height
constexpr int kCentreY = 16;    // a point on row 0 clear of the text's free bottom rows

// Colours of the painting tests, far apart from one another.
const QColor kBackground(Qt::white);
const QColor kHoverBackground(0xC0, 0xC0, 0xC0);
const QColor kSelectedBackground(0x80, 0x80, 0xF0);
const QColor kText(Qt::black);
const QColor kIconA(Qt::red);
const QColor kIconB(Qt::green);
const QColor kRightNormal(Qt::blue);
const QColor kRightHover(Qt::yellow);
const QColor kRightSelected(Qt::magenta);

// x counted from the row's left edge, or from past its right edge when negative.
int X(int x)
{
    // With a width of 300, -1 is column 299, the last one in the row, and -9 is column 291.
    return x < 0 ? kWidth + x : x;
}

}  // namespace

// Ownership is split in two: host_ owns the view, while owner_ owns both models and the delegate.
// A test may therefore delete the view or the delegate early, since either one leaves its parent's
// child list when destroyed and cleanup() will not delete it again.
class TestSortFilterListView : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once, but init() and cleanup() around each test function and,
    // for a test with a data table, around each row of it. No row sees roles, selection or a
    // cursor left by another.
    void initTestCase();
    void init();
    void cleanup();

    void setsItselfUpAsAFlatList();
    void startsAtItsDefaultParams();
    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // per row.
    void partUnderTheMouse_data();
    void partUnderTheMouse();
    void releaseReportsItsPartOnceAfterASecondModel();
    void cursorFollowsTheTable();
    void keysChangeNothing();
    void backgroundAndRightIconFollowTheState_data();
    void backgroundAndRightIconFollowTheState();
    void iconsSitInTheirPlaces();
    void textStaysInsideItsRect();
    void directionKeysWrapAround_data();
    void directionKeysWrapAround();
    void missingModelsNeverCrash();
    void deletingTheDelegateFromItsSignalIsClean();
    void aDeadViewIsForgotten();

private:
    QString SolidImage(const QString& name, const QColor& color);
    ImageParams Raster(const QColor& color);
    // Row 0 gets `roles`, each with a picture of its own colour.
    void SetRoles(const Roles& roles, int row = 0);
    void Show();
    void MoveTo(const QPoint& pos);
    void ClickAt(const QPoint& pos);
    // RowPoint(-17, 16, 1) gives (283, 48): 300 - 17 across and 16 + 32 down. The row is the one
    // shown by the view, not the source row.
    QPoint RowPoint(int x, int y, int row = 0) const { return QPoint(X(x), y + row * kRowHeight); }
    QColor PixelAt(const QPoint& pos);

    // Lives as long as the test object, so a picture written for one test is still there for the
    // next.
    QTemporaryDir folder_;
    QObject* owner_ = nullptr;
    QWidget* host_ = nullptr;  // the window, so that the view's cursor is its own
    QStandardItemModel* source_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    SortFilterListView* view_ = nullptr;
    Delegate* delegate_ = nullptr;
};

void TestSortFilterListView::initTestCase()
{
    QVERIFY(folder_.isValid());
}

void TestSortFilterListView::init()
{
    // Parent of everything that is not a widget, which lets cleanup() remove the models and the
    // delegate with a single delete.
    owner_ = new QObject;
    source_ = new QStandardItemModel(owner_);
    for (int row = 0; row < kRows; ++row) source_->appendRow(new QStandardItem(QString("row %1").arg(row)));
    proxy_ = new QSortFilterProxyModel(owner_);
    proxy_->setSourceModel(source_);

    host_ = new QWidget;
    view_ = new SortFilterListView(host_);
    delegate_ = new Delegate(owner_);
    // The colours must be opaque and exact, because the painting tests compare single pixels for
    // equality and the default background is transparent. Every other parameter keeps its default,
    // and the expected coordinates depend on those defaults.
    Delegate::UiParams params = delegate_->GetUiParams();
    params.background_color = kBackground;
    params.hover_background_color = kHoverBackground;
    params.selected_background_color = kSelectedBackground;
    params.text_color = kText;
    params.selected_text_color = kText;
    delegate_->SetUiParams(params);
    delegate_->SetView(view_);
    view_->setModel(proxy_);
    view_->setItemDelegate(delegate_);
    // Has to follow setModel(), as it sorts the model the view holds at that moment. The texts
    // "row 0" to "row 2" compare in the same order as their row numbers, so SetRoles(), which
    // takes source rows, and RowPoint(), which takes view rows, mean the same row.
    view_->sortByColumn(0, Qt::AscendingOrder);  // view rows in source order
    // Exactly three rows high, so every row is fully visible without scrolling and row n starts at
    // y = 32 * n.
    view_->setFixedSize(kWidth, kRows * kRowHeight);
    host_->setFixedSize(view_->size());
}

void TestSortFilterListView::cleanup()
{
    // The view goes first, while its model and delegate still exist.
    delete host_;
    delete owner_;
    host_ = nullptr;
    view_ = nullptr;
    owner_ = nullptr;
}

QString TestSortFilterListView::SolidImage(const QString& name, const QColor& color)
{
    const QString path = folder_.filePath(name + ".png");
    // The name comes from the colour, so an existing file already has the right content and can be
    // reused.
    if (!QFile::exists(path)) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(color);
        image.save(path);
    }
    return path;
}

ImageParams TestSortFilterListView::Raster(const QColor& color)
{
    ImageParams params;
    params.type = ImageParams::kRasterImage;
    // name() gives a form like "#ff0000"; mid(1) drops the "#", so red is stored as ff0000.png.
    params.path = SolidImage(color.name().mid(1), color);
    return params;
}

void TestSortFilterListView::SetRoles(const Roles& roles, int row)
{
    // Holds just the roles whose pictures some test looks for. The hover and selected roles of
    // icons A and B are left out and take the else branch below, as they only reserve space.
    const QHash<int, QColor> colors = {
        {Delegate::kIconARole, kIconA},
        {Delegate::kIconBRole, kIconB},
        {Delegate::kRightIconRole, kRightNormal},
        {Delegate::kRightIconHoverRole, kRightHover},
        {Delegate::kRightIconSelectedRole, kRightSelected},
    };
    QStandardItem* item = source_->item(row);
    for (int role : roles) {
        if (colors.contains(role)) {
            item->setData(QVariant::fromValue(Raster(colors.value(role))), role);
        } else {
            item->setData(true, role);  // never drawn: any value will do
        }
    }
}

void TestSortFilterListView::Show()
{
    // The window must be exposed before any pointer event is sent. The parking spot then lies at
    // (297, 95), on the last row and right of its text, so rows 0 and 1 are not hovered when a
    // test starts.
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_));
    // Park the pointer on a spot no test uses, so that the first move of a test is not
    // dropped as a move to where the previous test left it.
    MoveTo(QPoint(kWidth - 3, kRows * kRowHeight - 1));
}

void TestSortFilterListView::MoveTo(const QPoint& pos)
{
    // Moves the real pointer as well, so that QCursor::pos() agrees with the event. The event goes
    // to the window rather than straight to the viewport, which leaves Qt to route it and to
    // produce enter, leave and hover events as it would for a user. Hence the mapping to the
    // host's coordinates.
    QCursor::setPos(view_->viewport()->mapToGlobal(pos));
    QTest::mouseMove(host_->windowHandle(), view_->viewport()->mapTo(host_, pos));
}

void TestSortFilterListView::ClickAt(const QPoint& pos)
{
    MoveTo(pos);
    QTest::mouseClick(host_->windowHandle(), Qt::LeftButton, {}, view_->viewport()->mapTo(host_, pos));
}

QColor TestSortFilterListView::PixelAt(const QPoint& pos)
{
    // grab() paints the viewport anew on each call, so a retrying check sees the current state and
    // not an old frame.
    return view_->viewport()->grab().toImage().pixelColor(pos);
}

void TestSortFilterListView::setsItselfUpAsAFlatList()
{
    QCOMPARE(view_->frameShape(), QFrame::NoFrame);
    QVERIFY(view_->isHeaderHidden());
    QCOMPARE(view_->indentation(), 0);
    QCOMPARE(view_->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(view_->testAttribute(Qt::WA_MouseTracking));
    QVERIFY(view_->isSortingEnabled());
    QCOMPARE(view_->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(view_->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view_->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Both built-in scroll bars are switched off, so the view has to bring one of its own. The
    // search covers direct children only, which keeps bars nested deeper out of the count.
    QCOMPARE(view_->findChildren<ScrollBar*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QCOMPARE(delegate_->sizeHint(QStyleOptionViewItem(), QModelIndex()).height(), kRowHeight);
    // x = 0 and the full width show that neither indentation nor a scroll bar takes room from the
    // row.
    QCOMPARE(view_->visualRect(proxy_->index(1, 0)), QRect(0, kRowHeight, kWidth, kRowHeight));
}

void TestSortFilterListView::startsAtItsDefaultParams()
{
    // Uses a new delegate because init() has already replaced the colours of delegate_.
    const Delegate::UiParams params = Delegate().GetUiParams();
    SkinManager* skin = SkinManager::GetInstance();
    QCOMPARE(params.row_height, 32);
    QCOMPARE(params.font_size, 14);
    QCOMPARE(params.radius, 0);
    QCOMPARE(params.icon_a_left_margin, 8);
    QCOMPARE(params.right_icon_right_margin, 8);
    QCOMPARE(params.icon_a_icon_b_spacing, 8);
    QCOMPARE(params.icon_b_text_spacing, 8);
    QCOMPARE(params.text_right_icon_spacing, 12);
    QCOMPARE(params.left_inset, 0);
    QCOMPARE(params.right_inset, 0);
    QCOMPARE(params.icon_a_size, QSize(16, 16));
    QCOMPARE(params.icon_b_size, QSize(16, 16));
    QCOMPARE(params.right_icon_size, QSize(16, 16));
    QCOMPARE(params.text_color, QColor(skin->getNeutralColorString(SkinManager::ColorNumber800)));
    QCOMPARE(params.selected_text_color, QColor(skin->getNeutralColorString(SkinManager::ColorNumber800)));
    QCOMPARE(params.background_color, QColor(Qt::transparent));
    QCOMPARE(params.hover_background_color, QColor(skin->getNeutralColorString(SkinManager::ColorNumber100)));
    QCOMPARE(params.selected_background_color,
             QColor(skin->getNeutralColorString(SkinManager::ColorNumber200)));
}

void TestSortFilterListView::partUnderTheMouse_data()
{
    QTest::addColumn<Roles>("roles");
    QTest::addColumn<int>("left_inset");
    QTest::addColumn<int>("right_inset");
    QTest::addColumn<QPoint>("pos");  // on row 0; a negative x counts from past the right edge
    QTest::addColumn<int>("part");

    // Part numbers in the table: 1 is the row outside any other part, 2 icon A, 3 icon B, 4 the
    // text and 5 the right icon. Most rows come in pairs on either side of an edge, so a shift by
    // a single pixel fails one of them.
    const int A = Delegate::kIconARole;
    const int B = Delegate::kIconBRole;
    const Roles none;
    // No icons: the text runs from left + 6 to right - 8, and not over the bottom two rows.
    QTest::newRow("bare, before the text") << none << 0 << 0 << QPoint(5, kCentreY) << 1;
    QTest::newRow("bare, text start") << none << 0 << 0 << QPoint(6, kCentreY) << 4;
    QTest::newRow("bare, text end") << none << 0 << 0 << QPoint(-9, kCentreY) << 4;
    QTest::newRow("bare, after the text") << none << 0 << 0 << QPoint(-8, kCentreY) << 1;
    QTest::newRow("bare, last text line") << none << 0 << 0 << QPoint(50, 29) << 4;
    QTest::newRow("bare, free bottom") << none << 0 << 0 << QPoint(50, 30) << 1;
    // Icon A at left + 8, one pixel below centre (y 8 to 23); the text from left + 30.
    QTest::newRow("A, top left") << Roles{A} << 0 << 0 << QPoint(8, 8) << 2;
    QTest::newRow("A, above") << Roles{A} << 0 << 0 << QPoint(8, 7) << 1;
    QTest::newRow("A, bottom right") << Roles{A} << 0 << 0 << QPoint(23, 23) << 2;
    QTest::newRow("A, gap") << Roles{A} << 0 << 0 << QPoint(29, kCentreY) << 1;
    QTest::newRow("A, text start") << Roles{A} << 0 << 0 << QPoint(30, kCentreY) << 4;
    // A reserving role keeps the place without a picture.
    QTest::newRow("A hover, place") << Roles{Delegate::kIconAHoverRole} << 0 << 0 << QPoint(8, 8) << 2;
    QTest::newRow("A selected, text")
        << Roles{Delegate::kIconASelectedRole} << 0 << 0 << QPoint(30, kCentreY) << 4;
    // Icon B alone starts where an absent A ends, centred (y 7 to 22).
    QTest::newRow("B, top left") << Roles{Delegate::kIconBHoverRole} << 0 << 0 << QPoint(15, 7) << 3;
    QTest::newRow("B, before") << Roles{Delegate::kIconBHoverRole} << 0 << 0 << QPoint(14, kCentreY) << 1;
    QTest::newRow("B, text start") << Roles{Delegate::kIconBSelectedRole} << 0 << 0 << QPoint(38, kCentreY)
                                   << 4;
    // Both: B after A's gap, the text after B's.
    QTest::newRow("A B, B") << Roles{A, B} << 0 << 0 << QPoint(31, kCentreY) << 3;
    QTest::newRow("A B, gap") << Roles{A, B} << 0 << 0 << QPoint(53, kCentreY) << 1;
    QTest::newRow("A B, text start") << Roles{A, B} << 0 << 0 << QPoint(54, kCentreY) << 4;
    // The right icon reserves its room even when only its selected picture is set.
    const Roles right{Delegate::kRightIconSelectedRole};
    QTest::newRow("right, text end") << right << 0 << 0 << QPoint(-37, kCentreY) << 4;
    QTest::newRow("right, gap") << right << 0 << 0 << QPoint(-36, kCentreY) << 1;
    QTest::newRow("right, top left") << right << 0 << 0 << QPoint(-25, 8) << 5;
    QTest::newRow("right, bottom right") << right << 0 << 0 << QPoint(-10, 23) << 5;
    QTest::newRow("right, margin") << right << 0 << 0 << QPoint(-9, kCentreY) << 1;
    // Insets move every part inwards.
    QTest::newRow("insets, before the text") << none << 10 << 20 << QPoint(15, kCentreY) << 1;
    QTest::newRow("insets, text start") << none << 10 << 20 << QPoint(16, kCentreY) << 4;
    // The right inset of 20 moves the last usable column from 299 to 279; less the text's margin
    // of 8, the text ends at 271, which is -29.
    QTest::newRow("insets, text end") << none << 10 << 20 << QPoint(-29, kCentreY) << 4;
    QTest::newRow("insets, after the text") << none << 10 << 20 << QPoint(-28, kCentreY) << 1;
}

void TestSortFilterListView::partUnderTheMouse()
{
    QFETCH(Roles, roles);
    QFETCH(int, left_inset);
    QFETCH(int, right_inset);
    QFETCH(QPoint, pos);
    QFETCH(int, part);

    Delegate::UiParams params = delegate_->GetUiParams();
    params.left_inset = left_inset;
    params.right_inset = right_inset;
    delegate_->SetUiParams(params);
    SetRoles(roles);
    Show();
    QSignalSpy moves(delegate_, &Delegate::SignalMouseMove);

    MoveTo(RowPoint(pos.x(), pos.y()));
    // Retries, since the event may take a turn of the event loop to arrive. Only the last signal
    // is examined, so extra moves on the way do no harm.
    QTRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last().at(0).toModelIndex(), proxy_->index(0, 0));
    QCOMPARE(moves.last().at(1).toInt(), part);
}

void TestSortFilterListView::releaseReportsItsPartOnceAfterASecondModel()
{
    SetRoles({Delegate::kRightIconRole}, 1);
    QSortFilterProxyModel other;
    other.setSourceModel(source_);
    // Setting another model and then the first one again would leave doubled connections if the
    // view did not drop the old ones; one click would then be reported more than once.
    view_->setModel(&other);
    view_->setModel(proxy_);
    Show();
    QSignalSpy releases(delegate_, &Delegate::SignalMouseButtonRelease);

    ClickAt(RowPoint(-17, kCentreY, 1));
    QTRY_COMPARE(releases.size(), 1);
    QCOMPARE(releases.at(0).at(0).toModelIndex(), proxy_->index(1, 0));
    QCOMPARE(releases.at(0).at(1).toInt(), int(Delegate::kRightIconControl));
    QCOMPARE(view_->currentIndex(), proxy_->index(1, 0));

    // The earlier model is no longer heard from.
    source_->appendRow(new QStandardItem("new"));
    // The new row reaches both proxies through their shared source, but the view must stay on
    // proxy_. "new" sorts ahead of "row 0" and shifts the rows down, which is why the checks on
    // row 1 come before it.
    QCOMPARE(view_->model(), proxy_);
    QCOMPARE(releases.size(), 1);
}

void TestSortFilterListView::cursorFollowsTheTable()
{
    delegate_->SetControlCursorHash({{Delegate::kTextControl, Qt::PointingHandCursor}});
    Show();
    QSignalSpy moves(delegate_, &Delegate::SignalMouseMove);

    MoveTo(RowPoint(50, kCentreY));
    QTRY_COMPARE(moves.size(), 1);
    // A widget without a cursor of its own reports its parent's shape, so the attribute is what
    // tells a set cursor from an inherited one.
    QVERIFY(view_->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(view_->cursor().shape(), Qt::PointingHandCursor);

    // Within the same part the cursor is not set again, even on another row.
    view_->setCursor(Qt::WaitCursor);
    // The wait cursor serves as a marker: had the delegate applied its table again, the shape
    // would be back to the pointing hand.
    MoveTo(RowPoint(60, kCentreY, 1));
    QTRY_COMPARE(moves.size(), 2);
    QCOMPARE(moves.last().at(1).toInt(), int(Delegate::kTextControl));
    QCOMPARE(view_->cursor().shape(), Qt::WaitCursor);

    // A part with no entry unsets it.
    MoveTo(RowPoint(2, kCentreY, 1));
    QTRY_COMPARE(moves.size(), 3);
    QVERIFY(!view_->testAttribute(Qt::WA_SetCursor));
}

void TestSortFilterListView::keysChangeNothing()
{
    delegate_->SetControlCursorHash({{Delegate::kItemControl, Qt::PointingHandCursor}});
    Show();
    view_->setFocus();
    // Qt's item views pass key presses to the delegate's editorEvent() for the current index, so
    // without one the keys would never get as far as the delegate.
    view_->setCurrentIndex(proxy_->index(0, 0));
    // Clears whatever the parking move in Show() applied, since that spot belongs to the part
    // given a cursor above.
    view_->unsetCursor();
    QSignalSpy moves(delegate_, &Delegate::SignalMouseMove);
    QSignalSpy releases(delegate_, &Delegate::SignalMouseButtonRelease);

    // The pointer rests on a row part with a cursor entry; keys must not apply it.
    QTest::keyClick(view_, Qt::Key_A);
    QTest::keyClick(view_, Qt::Key_Space);
    QTest::keyClick(view_, Qt::Key_Return);
    QCOMPARE(moves.size(), 0);
    QCOMPARE(releases.size(), 0);
    QVERIFY(!view_->testAttribute(Qt::WA_SetCursor));
}

void TestSortFilterListView::backgroundAndRightIconFollowTheState_data()
{
    QTest::addColumn<Roles>("roles");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("right_icon");  // the background's colour where none is drawn

    const int N = Delegate::kRightIconRole;
    const int H = Delegate::kRightIconHoverRole;
    const int S = Delegate::kRightIconSelectedRole;
    const Roles all{N, H, S};
    QTest::newRow("normal") << all << false << false << kBackground << kRightNormal;
    QTest::newRow("hovered") << all << false << true << kHoverBackground << kRightHover;
    QTest::newRow("selected") << all << true << false << kSelectedBackground << kRightSelected;
    QTest::newRow("selected and hovered") << all << true << true << kSelectedBackground << kRightSelected;
    // The picture falls back in steps: selected, then hover if the pointer is over the row, then
    // normal. The background does not follow it, so here a selected background goes with the hover
    // picture.
    QTest::newRow("selected, no selected picture")
        << Roles{N, H} << true << true << kSelectedBackground << kRightHover;
    QTest::newRow("hovered, no hover picture")
        << Roles{N, S} << false << true << kHoverBackground << kRightNormal;
    // A hover or selected picture is never used for a row in another state; the icon's place then
    // shows the plain background.
    QTest::newRow("only the selected picture") << Roles{S} << false << false << kBackground << kBackground;
    QTest::newRow("only the hover picture") << Roles{H} << false << false << kBackground << kBackground;
}

void TestSortFilterListView::backgroundAndRightIconFollowTheState()
{
    QFETCH(Roles, roles);
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(QColor, background);
    QFETCH(QColor, right_icon);

    SetRoles(roles);
    Show();
    if (selected) view_->setCurrentIndex(proxy_->index(0, 0));
    // Off the view's rows, or over row 0's free left edge.
    MoveTo(hovered ? RowPoint(2, kCentreY) : RowPoint(2, kCentreY, kRows - 1));

    // (2, 2) is left of the text, which starts at x = 6, so it shows pure background. Only this
    // check retries; once it passes, the row has reached its state. Row 1 is read last to show
    // that the highlight stays within its row.
    QTRY_COMPARE(PixelAt(RowPoint(2, 2)), background);
    QCOMPARE(PixelAt(RowPoint(-17, kCentreY)), right_icon);
    QCOMPARE(PixelAt(RowPoint(2, 2, 1)), kBackground);
}

void TestSortFilterListView::iconsSitInTheirPlaces()
{
    SetRoles({Delegate::kIconARole, Delegate::kIconBRole});
    SetRoles({Delegate::kIconAHoverRole, Delegate::kIconBRole}, 1);  // A reserved, B drawn
    Show();
    // One grab serves all the checks. The parked pointer is on row 2, so both rows read here have
    // the normal background.
    const QImage image = view_->viewport()->grab().toImage();
    const auto at = [&image](int x, int y, int row) { return image.pixelColor(x, y + row * kRowHeight); };

    // Icon A from (8, 8) to (23, 23): one pixel below centre.
    QCOMPARE(at(8, 8, 0), kIconA);
    QCOMPARE(at(23, 23, 0), kIconA);
    QCOMPARE(at(8, 7, 0), kBackground);
    QCOMPARE(at(7, 8, 0), kBackground);
    QCOMPARE(at(8, 24, 0), kBackground);
    // Icon B from (31, 7) to (46, 22): centred.
    QCOMPARE(at(31, 7, 0), kIconB);
    QCOMPARE(at(46, 22, 0), kIconB);
    QCOMPARE(at(31, 6, 0), kBackground);
    QCOMPARE(at(31, 23, 0), kBackground);
    // A reserving role draws nothing but keeps B in place.
    QCOMPARE(at(8, 8, 1), kBackground);
    QCOMPARE(at(31, 7, 1), kIconB);
}

void TestSortFilterListView::textStaysInsideItsRect()
{
    // Far too wide for the row, so it has to be elided. The proxy sorts again after the change,
    // but "W" comes before "r" in a case-sensitive comparison, so this item stays on view row 0.
    source_->item(0)->setText(QString(200, QLatin1Char('W')));
    // Row 0 is not selected, so this role reserves the right icon's room without drawing in it.
    // Any pixel there that is not background can only come from the text.
    SetRoles({Delegate::kRightIconSelectedRole});
    Show();
    const QImage image = view_->viewport()->grab().toImage();

    // Elided before the right icon's room: nothing past right - 37, ink before it.
    const auto inked = [&image](int from, int to) {
        for (int x = from; x <= to; ++x) {
            for (int y = 0; y < kRowHeight; ++y) {
                if (image.pixelColor(x, y) != kBackground) return true;
            }
        }
        return false;
    };
    // Columns 6 to 263 are the text's own; 264 to 299 and 0 to 5 must stay clean. The middle check
    // guards against a text that is not drawn at all, which would pass the other two.
    QVERIFY(inked(6, X(-37)));
    QVERIFY(!inked(X(-36), kWidth - 1));
    QVERIFY(!inked(0, 5));
}

void TestSortFilterListView::directionKeysWrapAround_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("start");  // -1: no current row
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("expected");

    // Without a current row, down enters at the first row and up at the last, the same rows that
    // wrapping leads to.
    QTest::newRow("down from none") << true << -1 << true << 0;
    QTest::newRow("down") << true << 0 << true << 1;
    QTest::newRow("down from the last row") << true << kRows - 1 << true << 0;
    QTest::newRow("up") << true << 2 << false << 1;
    QTest::newRow("up from row 0") << true << 0 << false << kRows - 1;
    QTest::newRow("up from none") << true << -1 << false << kRows - 1;
    QTest::newRow("off, down") << false << 1 << true << 1;
    QTest::newRow("off, up") << false << 1 << false << 1;
    QTest::newRow("off, from none") << false << -1 << true << -1;
}

void TestSortFilterListView::directionKeysWrapAround()
{
    QFETCH(bool, enabled);
    QFETCH(int, start);
    QFETCH(bool, down);
    QFETCH(int, expected);

    // The proxy's order counts: sorted descending, source row 0 is shown last.
    view_->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(proxy_->index(kRows - 1, 0).data().toString(), QString("row 0"));
    // Sorting comes before the current row is set, because a current index follows its item:
    // chosen earlier, row 0 would have moved to row 2.
    view_->SetDirectionKeyEnabled(enabled);
    if (start >= 0) view_->setCurrentIndex(proxy_->index(start, 0));

    down ? view_->OnDownKeyPressed() : view_->OnUpKeyPressed();
    // An invalid index has row -1, so the same comparison covers the case where no row becomes
    // current.
    QCOMPARE(view_->currentIndex().row(), expected);
    if (expected >= 0) QVERIFY(view_->selectionModel()->isRowSelected(expected, QModelIndex()));
}

void TestSortFilterListView::missingModelsNeverCrash()
{
    // With direction keys off, the two key calls below would change nothing and would not test the
    // missing models.
    view_->SetDirectionKeyEnabled(true);
    Show();
    QStandardItemModel empty;
    QSortFilterProxyModel without_source;
    // Three kinds of nothing: no model, a model without rows, and a proxy without a source. These
    // locals are destroyed before cleanup() deletes the view.
    QAbstractItemModel* const models[] = {nullptr, &empty, &without_source};
    for (QAbstractItemModel* model : models) {
        view_->setModel(model);
        view_->OnDownKeyPressed();
        view_->OnUpKeyPressed();
        QVERIFY(!view_->currentIndex().isValid());
        MoveTo(RowPoint(50, kCentreY));
        ClickAt(RowPoint(50, kCentreY));
        // Forces a paint at once, so the drawing code runs for each of these models too.
        view_->viewport()->grab();
    }
}

void TestSortFilterListView::deletingTheDelegateFromItsSignalIsClean()
{
    Show();
    QPointer<Delegate> delegate(delegate_);
    // A direct connection, so the delegate is destroyed while it is still emitting and must not
    // touch its members once the signal returns. The lambda holds a QPointer, which turns null
    // with the deletion and lets the test confirm it.
    connect(delegate_, &Delegate::SignalMouseButtonRelease, delegate_,
            [delegate] { delete delegate.data(); });

    ClickAt(RowPoint(50, kCentreY));
    QVERIFY(delegate.isNull());
    // The view still points its users at rows but has lost its delegate; a click and a paint must
    // both get through.
    ClickAt(RowPoint(50, kCentreY, 1));
    view_->viewport()->grab();
}

void TestSortFilterListView::aDeadViewIsForgotten()
{
    delegate_->SetControlCursorHash({{Delegate::kTextControl, Qt::PointingHandCursor}});
    // Built before the view is deleted, since visualRect() needs it. The rectangle is row 0's, (0,
    // 0) with a size of 300 by 32.
    const QStyleOptionViewItem option = [this] {
        QStyleOptionViewItem opt;
        opt.rect = view_->visualRect(proxy_->index(0, 0));
        return opt;
    }();
    delete view_;
    view_ = nullptr;
    QSignalSpy moves(delegate_, &Delegate::SignalMouseMove);

    QMouseEvent move(QEvent::MouseMove, QPointF(50, kCentreY), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Called directly, as no view is left to forward the event. x = 50 lies in the text, which has
    // a cursor entry, so the delegate is led to the point where it would set a cursor on the view.
    // The signal must still be sent.
    delegate_->editorEvent(&move, proxy_, option, proxy_->index(0, 0));
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves.at(0).at(1).toInt(), int(Delegate::kTextControl));
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestSortFilterListView)
#include "tst_sort_filter_list_view.moc"
