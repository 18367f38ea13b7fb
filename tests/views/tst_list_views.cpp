/*
 * Drives ListView and UxListView, with their delegates, and checks row geometry, painted pixels,
 * hover state, cursors, automatic height and release signals. The windowed cases fill a model,
 * hand the view to a Window that shows it, move or click the pointer in viewport coordinates, then
 * read the outcome from signal spies, model roles or a grab of the viewport. The pure geometry
 * cases need no window: they pass a hand-made style option to a bare delegate. Icon colours come
 * from two one-colour pictures that initTestCase writes before any case runs. Stack-held models
 * and delegates are declared ahead of the Window that shows them, so the view, which owns neither,
 * is destroyed first.
 */
#include <orvane/utils/image_params.h>
#include <orvane/views/lists/list_view.h>
#include <orvane/views/lists/ux_list_view.h>
#include <orvane/views/lists/ux_list_view_item_delegate.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace orvane;

namespace {

constexpr int kViewWidth = 200;
// These double as background colours and as the fill of the icon files: red.png is kMark and
// blue.png is kOther, so one pixel tells which picture was drawn.
const QColor kPlain(Qt::white);
const QColor kMark(Qt::red);
const QColor kOther(Qt::blue);

// A top-level window holding one list view, driven with mouse events sent to its
// native window, as a user's pointer would.
class Window {
public:
    // Adding the view to the layout makes it a child of `window`, which then owns it. This is why
    // the cases create views with new and do not delete them.
    explicit Window(QAbstractItemView* view)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        window.resize(kViewWidth, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        viewport = view->viewport();
        // The pointer enters below the rows, as it would on its way to them.
        const QPoint entry(window.width() / 2, window.height() - 1);
        // The real cursor is moved as well as the event sent, so code that asks QCursor::pos() and
        // code that reads the event see the same place.
        QCursor::setPos(window.mapToGlobal(entry));
        QTest::mouseMove(window.windowHandle(), entry);
    }

    // Callers use viewport coordinates, the ones visualRect() returns, while the events go to the
    // native window. The mapping adds the viewport's offset inside the view and the window.
    QPoint InWindow(const QPoint& viewport_pos) const { return viewport->mapTo(&window, viewport_pos); }

    void MoveTo(const QPoint& viewport_pos)
    {
        const QPoint pos = InWindow(viewport_pos);
        QCursor::setPos(window.mapToGlobal(pos));
        QTest::mouseMove(window.windowHandle(), pos);
    }

    // The move comes first so that the hover state belongs to the clicked point before the press
    // arrives. mouseClick then sends both press and release.
    void Click(const QPoint& viewport_pos)
    {
        MoveTo(viewport_pos);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, InWindow(viewport_pos));
    }

    QWidget window;
    // Borrowed from the view, so it is valid only as long as `window` lives.
    QWidget* viewport = nullptr;
};

// The item has no owner until it is appended to a model, which then deletes it.
QStandardItem* Row(const QString& text)
{
    return new QStandardItem(text);
}

// Whether any pixel of `rect` in `image` has `colour`.
bool HasColour(const QImage& image, const QRect& rect, const QColor& colour)
{
    // QRect's bottom() and right() are the last rows and columns inside the rect, hence <=: a rect
    // at y 40 with height 32 is scanned from 40 to 71. The match is exact, so an antialiased blend
    // does not count, and an empty rect gives false.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

// Counts the rows it paints.
class CountingDelegate : public UxListViewItemDelegate {
public:
    using UxListViewItemDelegate::UxListViewItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++paints;
        UxListViewItemDelegate::paint(painter, option, index);
    }
    // Mutable because paint() is const. Showing a window may paint a row more than once, so the
    // cases compare against an earlier reading and not against a fixed number.
    mutable int paints = 0;
};

// The state is enabled only, neither selected nor hovered, and no widget is set, so the geometry
// that comes back rests on the rect and the index alone.
QStyleOptionViewItem RowOption(const QRect& rect)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = QStyle::State_Enabled;
    return option;
}

}  // namespace

// Qt Test finds the private slots by name: initTestCase runs once before the others, and a slot
// ending in _data supplies the rows for the slot it is named after.
class ListViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Skinned list view.
    void viewDefaultsDifferFromPainting();
    void currentRowIsAnEllipseHoveredRowIsRounded();
    void rowGeometry_data();
    void rowGeometry();
    void movesWriteIconHoverRoles();
    void releaseOnRightIconIsForwardedOnce();
    void autoHeight_data();
    void autoHeight();
    void nullAndEmptyModels();

    // Themed list view.
    void uxRowGeometry_data();
    void uxRowGeometry();
    void uxTextOnlyRowPaintsBlackOnTransparent();
    void uxSelectedRowWithoutViewDrawsNormalIcon2();
    void uxSelectedRowFollowsIcon2Hover();
    void uxCursorsFollowParts();
    void uxUiParamsWaitForNextPaint();

private:
    QString RedPng() const { return dir_.filePath("red.png"); }
    QString BluePng() const { return dir_.filePath("blue.png"); }
    // The expected icon2 rects in the themed geometry cases rely on this default of 20 x 20.
    IconParams Icon(const QString& path, const QSize& size = QSize(20, 20)) const
    {
        IconParams params;
        params.path = path;
        params.size = size;
        return params;
    }

    // Removes the directory and the pictures in it when the test object is destroyed.
    QTemporaryDir dir_;
};

void ListViewsTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The fill is uniform, so a picture scaled to an icon's size still has the exact colour at its
    // centre.
    for (const auto& file : {std::make_pair(RedPng(), kMark), std::make_pair(BluePng(), kOther)}) {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(file.second);
        QVERIFY(image.save(file.first));
    }
}

// What the getters report and what is painted differ until a setter is called. ColorSelected()
// answers blue while the current row's text is black, and TextAlignment() has no flags while the
// text is centred vertically. After SetColorSelected the two agree.
void ListViewsTest::viewDefaultsDifferFromPainting()
{
    ListView* view = new ListView;
    // With all three backgrounds white, black, blue or red pixels in the row can only come from
    // the text.
    view->SetBackground(kPlain);
    view->SetBackgroundHover(kPlain);
    view->SetBackgroundSelected(kPlain);
    QStandardItemModel model;
    model.appendRow(Row("MMMMMMMM"));
    view->setModel(&model);
    Window window(view);
    view->setCurrentIndex(model.index(0, 0));

    QCOMPARE(view->ColorHover(), QColor(Qt::blue));
    QCOMPARE(view->ColorSelected(), QColor(Qt::blue));
    QCOMPARE(view->TextAlignment(), Qt::Alignment());

    const QRect row = view->visualRect(model.index(0, 0));
    QImage image = view->viewport()->grab().toImage();
    QVERIFY(HasColour(image, row, QColor(Qt::black)));
    QVERIFY(!HasColour(image, row, QColor(Qt::blue)));
    // Vertically centred: nothing in the top quarter of the row.
    QVERIFY(
        !HasColour(image, QRect(row.left(), row.top(), row.width(), row.height() / 4), QColor(Qt::black)));

    view->SetColorSelected(kMark);
    QCOMPARE(view->ColorSelected(), kMark);
    view->viewport()->update();
    image = view->viewport()->grab().toImage();
    QVERIFY(HasColour(image, row, kMark));
}

void ListViewsTest::currentRowIsAnEllipseHoveredRowIsRounded()
{
    ListView* view = new ListView;
    view->SetBackground(kPlain);
    view->SetBackgroundHover(kOther);
    view->SetBackgroundSelected(kMark);
    view->SetBackgroundradius(4);
    QStandardItemModel model;
    // Empty texts leave only the backgrounds to be painted, so no glyph can cover a sampled pixel.
    model.appendRow(Row(QString()));
    model.appendRow(Row(QString()));
    view->setModel(&model);
    Window window(view);
    view->setCurrentIndex(model.index(0, 0));
    const QRect current = view->visualRect(model.index(0, 0));
    const QRect hovered = view->visualRect(model.index(1, 0));
    window.MoveTo(hovered.center());
    // Hovering takes effect through the event loop, so the grab is repeated until the second row
    // shows its hover colour.
    QTRY_VERIFY(view->viewport()->grab().toImage().pixelColor(hovered.center()) == kOther);

    const QImage image = view->viewport()->grab().toImage();
    // In a 200 x 32 row the ellipse has half-axes 100 and 16. The point (4, 4) gives (96/100)² +
    // (12/16)² = 1.48, above 1 and so outside. In a row with 4 px corners the same point is the
    // centre of the corner arc, so it is painted.
    const QPoint inset(4, 4);
    // The ellipse leaves the corner region of the row unpainted; 4 px corners do not.
    QCOMPARE(image.pixelColor(current.topLeft() + inset), kPlain);
    QCOMPARE(image.pixelColor(current.center()), kMark);
    // Painted this close to the edge at mid-height, the ellipse must span the full width of the
    // row.
    QCOMPARE(image.pixelColor(QPoint(current.left() + 1, current.center().y())), kMark);
    QCOMPARE(image.pixelColor(hovered.topLeft() + inset), kOther);
    // The outermost corner pixel lies outside the 4 px arc, which tells a rounded rect from a
    // plain one.
    QVERIFY(image.pixelColor(hovered.topLeft()) != kOther);
}

void ListViewsTest::rowGeometry_data()
{
    // A role of 0 means that the row has no icon on that side.
    QTest::addColumn<int>("leftRole");
    QTest::addColumn<int>("rightRole");
    QTest::addColumn<QRect>("left");
    QTest::addColumn<QRect>("text");
    QTest::addColumn<QRect>("right");

    // Row (0, 40, 200 x 32): text from 10 without a left icon, 39 after a 30 px icon at
    // 10; the right icon takes 20 + 10 from the text's right end (189).
    QTest::newRow("no icons") << 0 << 0 << QRect(11, 40, 0, 32) << QRect(QPoint(10, 40), QPoint(189, 71))
                              << QRect();
    // The 20 px icon starts 10 px after the text's end, at 169, and is centred in the row: 40 +
    // (32 - 20) / 2 = 46.
    QTest::newRow("right file only") << 0 << int(ListDelegate::kRightIconPathRole) << QRect(11, 40, 0, 32)
                                     << QRect(QPoint(10, 40), QPoint(159, 71)) << QRect(169, 46, 20, 20);
    // The 30 px icon is centred at 40 + (32 - 30) / 2 = 41. Its right() is 10 + 30 - 1 = 39, and
    // the text starts on that same column.
    QTest::newRow("both") << int(ListDelegate::kLeftIconPathRole) << int(ListDelegate::kRightIconSvgRole)
                          << QRect(10, 41, 30, 30) << QRect(QPoint(39, 40), QPoint(159, 71))
                          << QRect(169, 46, 20, 20);
}

void ListViewsTest::rowGeometry()
{
    QFETCH(int, leftRole);
    QFETCH(int, rightRole);
    QStandardItemModel model;
    auto* item = Row("row");
    if (leftRole) item->setData(RedPng(), leftRole);
    if (rightRole == ListDelegate::kRightIconPathRole) item->setData(RedPng(), rightRole);
    // Parameters left at their defaults are enough: the icon's place is reserved because the role
    // holds a value, and nothing is painted here.
    if (rightRole == ListDelegate::kRightIconSvgRole)
        item->setData(QVariant::fromValue(SvgParams()), rightRole);
    model.appendRow(item);
    ListDelegate delegate;
    const QStyleOptionViewItem option = RowOption(QRect(0, 40, kViewWidth, 32));
    const QModelIndex index = model.index(0, 0);

    QTEST(delegate.GetControlRect(ListDelegate::kRowPartLeftIcon, option, index), "left");
    QTEST(delegate.GetControlRect(ListDelegate::kRowPartText, option, index), "text");
    QTEST(delegate.GetControlRect(ListDelegate::kRowPartRightIcon, option, index), "right");
    QCOMPARE(delegate.GetControlRect(ListDelegate::kRowPartOther, option, index), QRect());
    // A missing left icon is a rect of zero width at 11, so its right() is 11 + 0 - 1 = 10. The
    // text can therefore start at right() with or without an icon.
    if (!leftRole)
        QCOMPARE(delegate.GetControlRect(ListDelegate::kRowPartLeftIcon, option, index).right(), 10);
}

void ListViewsTest::movesWriteIconHoverRoles()
{
    ListView* view = new ListView;
    QStandardItemModel model;
    auto* item = Row("row");
    item->setData(RedPng(), ListDelegate::kLeftIconPathRole);
    item->setData(BluePng(), ListDelegate::kRightIconPathRole);
    model.appendRow(item);
    view->setModel(&model);
    Window window(view);
    const QRect row = view->visualRect(model.index(0, 0));

    // By the layout in rowGeometry the left icon covers x 10 to 39, so 20 is on it, and 100 is on
    // the text. The hover result is read from the item because the move writes it into the model.
    window.MoveTo(QPoint(20, row.center().y()));
    QTRY_COMPARE(item->data(ListDelegate::kLeftIconHoverRole).toInt(), ListDelegate::kIconHovered);
    QCOMPARE(item->data(ListDelegate::kRightIconHoverRole).toInt(), ListDelegate::kIconNotHovered);

    window.MoveTo(QPoint(100, row.center().y()));
    QTRY_COMPARE(item->data(ListDelegate::kLeftIconHoverRole).toInt(), ListDelegate::kIconNotHovered);
    QCOMPARE(item->data(ListDelegate::kRightIconHoverRole).toInt(), ListDelegate::kIconNotHovered);

    const QImage image = view->viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(QPoint(20, row.center().y())), kMark);
    // The right icon of a 200 px row covers 169 to 188, so 20 px in from the edge, at 180, falls
    // inside it.
    QCOMPARE(image.pixelColor(view->viewport()->width() - 20, row.center().y()), kOther);
}

void ListViewsTest::releaseOnRightIconIsForwardedOnce()
{
    ListView* view = new ListView;
    view->SetAutoHeight(true);
    QStandardItemModel first;
    QStandardItemModel second;
    for (QStandardItemModel* model : {&first, &second}) {
        auto* item = Row("row");
        item->setData(RedPng(), ListDelegate::kRightIconPathRole);
        model->appendRow(item);
    }
    QSignalSpy from_view(view, &ListView::ItemMouseButtonRelease);
    // itemDelegate() returns the Qt base type, which does not declare this signal, so the spy must
    // name it as a string. The argument types there have to match the signal's own.
    QSignalSpy from_delegate(view->itemDelegate(), SIGNAL(ItemMouseButtonRelease(QModelIndex, int)));
    // The model is set twice because a forwarding connection added on each call would make one
    // click arrive twice at the view's signal.
    view->setModel(&first);
    view->setModel(&second);
    Window window(view);

    const QRect row = view->visualRect(second.index(0, 0));
    window.Click(QPoint(view->viewport()->width() - 20, row.center().y()));
    QTRY_COMPARE(from_view.count(), 1);
    QCOMPARE(from_delegate.count(), 1);
    QCOMPARE(from_view.at(0).at(1).toInt(), int(ListDelegate::kRowPartRightIcon));
    QCOMPARE(from_delegate.at(0).at(1).toInt(), int(ListDelegate::kRowPartRightIcon));

    // The earlier model no longer drives the height.
    const int height = view->height();
    // These rows go into the replaced model. Were the view still following it, the height would be
    // worked out again.
    first.appendRow(Row("more"));
    first.appendRow(Row("more"));
    QCOMPARE(view->height(), height);
}

void ListViewsTest::autoHeight_data()
{
    QTest::addColumn<QList<int>>("hints");  // -1: no size hint role
    QTest::addColumn<int>("height");

    // The height is the sum of the rows plus 2: 3 x 35 + 2 = 107. Without rows it is 0, not 2.
    QTest::newRow("three 35 px rows") << QList<int>{35, 35, 35} << 107;
    QTest::newRow("no rows") << QList<int>{} << 0;
    // A row without a hint counts with the view's row height, here 32.
    QTest::newRow("rows without hint at the row height") << QList<int>{-1, 40} << 32 + 40 + 2;
}

void ListViewsTest::autoHeight()
{
    QFETCH(QList<int>, hints);
    // The view is never shown: the height has to follow the model's signals alone, without a
    // layout or a paint.
    ListView view;
    view.SetAutoHeight(true);
    QStandardItemModel model;
    model.appendRow(Row("seed"));
    view.setModel(&model);
    // In the "no rows" case nothing is appended later, so the expected 0 has to come from this
    // removal.
    model.removeRow(0);
    QList<QStandardItem*> rows;
    for (int hint : hints) {
        rows << Row("row");
        if (hint >= 0) rows.last()->setSizeHint(QSize(10, hint));
    }
    // The rows go in as one insertion, so the height must take in the whole inserted range. Their
    // hints are set beforehand and are in place when the model announces them.
    if (!rows.isEmpty()) model.invisibleRootItem()->appendRows(rows);
    QTEST(view.height(), "height");

    // A reset removes every row.
    model.clear();
    QCOMPARE(view.height(), 0);
}

void ListViewsTest::nullAndEmptyModels()
{
    ListView* view = new ListView;
    // Automatic height makes each setModel call work out a height, including the calls with a null
    // or an empty model.
    view->SetAutoHeight(true);
    QSignalSpy released(view, &ListView::ItemMouseButtonRelease);
    view->setModel(nullptr);
    QStandardItemModel empty;
    view->setModel(&empty);
    view->setModel(nullptr);
    Window window(view);
    window.Click(QPoint(10, 10));
    QVERIFY(!view->viewport()->grab().isNull());

    // Held by pointer so that it can be destroyed while the view still uses it.
    auto model = std::make_unique<QStandardItemModel>();
    model->appendRow(Row("row"));
    view->setModel(model.get());
    model.reset();  // the view forgets a model that dies first
    window.Click(QPoint(10, 10));
    // The spy has been listening since before the first click, so this covers the click without a
    // model and the one after the model's death.
    QCOMPARE(released.count(), 0);
}

void ListViewsTest::uxRowGeometry_data()
{
    QTest::addColumn<bool>("icon1Image");
    QTest::addColumn<bool>("icon2");
    QTest::addColumn<QRect>("text");
    QTest::addColumn<QRect>("icon2Rect");

    // Row (0, 0, 200 x 40): content 8..191.
    QTest::newRow("text only") << false << false << QRect(QPoint(16, 0), QPoint(183, 37)) << QRect();
    // A picture in kIcon1ImageRole alone reserves no space: the text keeps its start at 16, and
    // uxRowGeometry expects an empty rect for icon1.
    QTest::newRow("icon1 picture without record")
        << true << false << QRect(QPoint(16, 0), QPoint(183, 37)) << QRect();
    // The icon ends 16 px before the row's last column, 199 - 16 = 183, so it starts at 164, and
    // the text stops 8 px earlier, at 156. Vertically it is centred in the 38 px from 0 to 37: (38
    // - 20) / 2 = 9.
    QTest::newRow("20 px icon2") << false << true << QRect(QPoint(16, 0), QPoint(156, 37))
                                 << QRect(164, 9, 20, 20);
}

void ListViewsTest::uxRowGeometry()
{
    QFETCH(bool, icon1Image);
    QFETCH(bool, icon2);
    QFETCH(QRect, icon2Rect);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    item->setData("text", UxListViewItemDelegate::kTextRole);
    if (icon1Image)
        item->setData(QImage(4, 4, QImage::Format_ARGB32), UxListViewItemDelegate::kIcon1ImageRole);
    if (icon2) item->setData(QVariant::fromValue(Icon(RedPng())), UxListViewItemDelegate::kIcon2ParamsRole);
    model.appendRow(item);
    UxListViewItemDelegate delegate;
    const QStyleOptionViewItem option = RowOption(QRect(0, 0, kViewWidth, 40));
    const QModelIndex index = model.index(0, 0);

    QTEST(delegate.GetControlRect(ItemControlText, option, index), "text");
    QCOMPARE(delegate.GetControlRect(ItemControlIcon2, option, index), icon2Rect);
    QVERIFY(delegate.GetControlRect(ItemControlIcon1, option, index).isEmpty());
    // The point at x 9 is inside the content, which starts at 8, but left of the text at 16, so it
    // counts as content and not as a finer part.
    QCOMPARE(delegate.GetControlType(QPoint(9, 20), option, index), int(ItemControlContent));
    if (icon2) {
        QCOMPARE(icon2Rect.right(), option.rect.right() - 16);
        QCOMPARE(delegate.GetControlRect(ItemControlText, option, index).right(), icon2Rect.left() - 8);
        QCOMPARE(delegate.GetControlType(icon2Rect.center(), option, index), int(ItemControlIcon2));
    }
}

void ListViewsTest::uxTextOnlyRowPaintsBlackOnTransparent()
{
    UxListView* view = new UxListView;
    UxListViewItemDelegate delegate;
    // The view does not take ownership of a delegate, so one on the stack works as long as it
    // outlives the view.
    view->setItemDelegate(&delegate);
    QPalette palette = view->palette();
    // The view fills its background with the Base colour, so a pixel that is still white inside
    // the row shows that the row painted nothing there.
    palette.setColor(QPalette::Base, kPlain);
    view->setPalette(palette);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    // Sixty wide letters cannot fit a text rect of about 168 px, so the text has to be elided.
    item->setData(QString(60, QLatin1Char('M')), UxListViewItemDelegate::kTextRole);
    item->setSizeHint(QSize(kViewWidth, 40));
    model.appendRow(item);
    view->setModel(&model);
    Window window(view);

    const QModelIndex index = model.index(0, 0);
    const QRect row = view->visualRect(index);
    const QRect text = delegate.GetControlRect(ItemControlText, RowOption(row), index);
    const QImage image = view->viewport()->grab().toImage();
    // Ten px in is past the content's edge at 8 and before the text at 16, where a row background
    // would show if there were one.
    QCOMPARE(image.pixelColor(row.left() + 10, row.top() + 1), kPlain);
    QVERIFY(HasColour(image, text, QColor(Qt::black)));
    // Elided inside the text rect.
    QVERIFY(!HasColour(image, QRect(text.right() + 1, row.top(), row.right() - text.right(), row.height()),
                       QColor(Qt::black)));
}

void ListViewsTest::uxSelectedRowWithoutViewDrawsNormalIcon2()
{
    UxListView* view = new UxListView;
    UxListViewItemDelegate delegate;  // no SetView
    view->setItemDelegate(&delegate);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    item->setData(QVariant::fromValue(Icon(RedPng())), UxListViewItemDelegate::kIcon2ParamsRole);
    item->setData(QVariant::fromValue(Icon(BluePng())), UxListViewItemDelegate::kIcon2ParamsHoverRole);
    item->setSizeHint(QSize(kViewWidth, 40));
    model.appendRow(item);
    view->setModel(&model);
    QSignalSpy released(&delegate, &UxListViewItemDelegate::SignalMouseButtonRelease);
    Window window(view);

    const QModelIndex index = model.index(0, 0);
    const QRect icon2 = delegate.GetControlRect(ItemControlIcon2, RowOption(view->visualRect(index)), index);
    window.Click(icon2.center());
    QTRY_COMPARE(released.count(), 1);
    QVERIFY(view->selectionModel()->isSelected(index));
    // GetControlRect finds the icon without a view, but the release names no part. In
    // uxSelectedRowFollowsIcon2Hover, where SetView was called, the same click reports
    // ItemControlIcon2.
    QCOMPARE(released.at(0).at(1).toInt(), UxListViewItemDelegate::kNoControl);
    // The pointer is on the icon and the row is selected, yet the normal red picture is drawn and
    // not the blue hover one.
    QCOMPARE(view->viewport()->grab().toImage().pixelColor(icon2.center()), kMark);
}

void ListViewsTest::uxSelectedRowFollowsIcon2Hover()
{
    UxListView* view = new UxListView;
    UxListViewItemDelegate delegate;
    delegate.SetView(view);
    view->setItemDelegate(&delegate);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    item->setData(QVariant::fromValue(Icon(RedPng())), UxListViewItemDelegate::kIcon2ParamsRole);
    item->setData(QVariant::fromValue(Icon(BluePng())), UxListViewItemDelegate::kIcon2ParamsHoverRole);
    item->setSizeHint(QSize(kViewWidth, 40));
    model.appendRow(item);
    view->setModel(&model);
    QSignalSpy released(&delegate, &UxListViewItemDelegate::SignalMouseButtonRelease);
    QSignalSpy moves(&delegate, &UxListViewItemDelegate::SignalMouseMove);
    Window window(view);

    const QModelIndex index = model.index(0, 0);
    const QRect row = view->visualRect(index);
    const QRect icon2 = delegate.GetControlRect(ItemControlIcon2, RowOption(row), index);
    window.MoveTo(icon2.center());
    // Waiting for the move signal makes sure that the delegate has handled the hover before the
    // click comes.
    QTRY_VERIFY(!moves.isEmpty());
    window.Click(icon2.center());
    QTRY_COMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(1).toInt(), int(ItemControlIcon2));
    QVERIFY(view->selectionModel()->isSelected(index));
    QTRY_COMPARE(view->viewport()->grab().toImage().pixelColor(icon2.center()), kOther);

    // In a 200 px row this is x 59, off the icon but still in the selected row. The picture turns
    // back to red, so it follows the pointer and not the selection.
    window.MoveTo(QPoint(row.center().x() - 40, row.center().y()));
    QTRY_COMPARE(view->viewport()->grab().toImage().pixelColor(icon2.center()), kMark);
}

void ListViewsTest::uxCursorsFollowParts()
{
    UxListView* view = new UxListView;
    CountingDelegate delegate;
    delegate.SetView(view);
    view->setItemDelegate(&delegate);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    item->setData("text", UxListViewItemDelegate::kTextRole);
    item->setData(QVariant::fromValue(Icon(RedPng())), UxListViewItemDelegate::kIcon2ParamsRole);
    item->setSizeHint(QSize(kViewWidth, 40));
    model.appendRow(item);
    view->setModel(&model);
    QSignalSpy moves(&delegate, &UxListViewItemDelegate::SignalMouseMove);
    Window window(view);

    const QModelIndex index = model.index(0, 0);
    const QRect row = view->visualRect(index);
    const QPoint on_text(60, row.center().y());
    const QPoint on_icon2 = delegate.GetControlRect(ItemControlIcon2, RowOption(row), index).center();

    // The fallback key serves parts that have no entry of their own. The three points cover the
    // margin left of the content, the text and icon2.
    delegate.SetControlCursorHash({{UxListViewItemDelegate::kFallbackCursorKey, Qt::PointingHandCursor}});
    for (const QPoint& pos : {QPoint(2, row.center().y()), on_text, on_icon2}) {
        window.MoveTo(pos);
        QTRY_COMPARE(view->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(moves.last().at(1).toInt(), int(ItemControlIcon2));

    delegate.SetControlCursorHash({{ItemControlText, Qt::IBeamCursor}, {ItemControlIcon2, Qt::CrossCursor}});
    window.MoveTo(on_text);
    QTRY_COMPARE(view->cursor().shape(), Qt::IBeamCursor);
    window.MoveTo(on_icon2);
    QTRY_COMPARE(view->cursor().shape(), Qt::CrossCursor);
    // Read after the cursor has changed, so the move onto the icon is already counted and the next
    // one must add exactly one.
    const int moves_before = moves.count();
    const int paints_before = delegate.paints;
    window.MoveTo(on_icon2 + QPoint(1, 0));  // same part: still a repaint
    QTRY_COMPARE(moves.count(), moves_before + 1);
    QTRY_VERIFY(delegate.paints > paints_before);
    window.MoveTo(on_text);
    QTRY_COMPARE(view->cursor().shape(), Qt::IBeamCursor);
}

void ListViewsTest::uxUiParamsWaitForNextPaint()
{
    UxListView* view = new UxListView;
    CountingDelegate delegate;
    view->setItemDelegate(&delegate);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    item->setData(QVariant::fromValue(Icon(RedPng())), UxListViewItemDelegate::kIcon2ParamsRole);
    item->setSizeHint(QSize(kViewWidth, 40));
    model.appendRow(item);
    view->setModel(&model);
    Window window(view);
    // The first paint has to be over before the counter is used as a baseline.
    QTRY_VERIFY(delegate.paints > 0);
    const QModelIndex index = model.index(0, 0);
    const QRect row = view->visualRect(index);

    UxListViewItemDelegate::UiParams params = delegate.GetUiParams();
    QCOMPARE(params.radius, 4);
    // Only the local copy changes here; the delegate keeps its own values until SetUiParams.
    params.icon2_right_margin = 40;
    const int paints = delegate.paints;
    delegate.SetUiParams(params);
    // Lets pending events run: a repaint requested by SetUiParams would happen here and raise the
    // counter.
    QTest::qWait(0);
    QCOMPARE(delegate.paints, paints);
    QCOMPARE(delegate.GetUiParams().icon2_right_margin, 40);
    // Geometry uses the new margin at once, although nothing was repainted. The right edge is the
    // row's less 8 for the content and 40 for the margin: 199 - 48 = 151 in a 200 px row.
    QCOMPARE(delegate.GetControlRect(ItemControlIcon2, RowOption(row), index).right(), row.right() - 8 - 40);
}

// Supplies main() with an application object. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ListViewsTest)
#include "tst_list_views.moc"
