/*
 * Checks that the list view builds one widget per top-level row, refreshes the right one when an
 * item changes, and keeps its minimum height in step with the rows when setModel() is given true.
 * RowView logs each row it is asked to build and RowWidget counts its updates, so the tests see
 * missing calls as well as repeated ones. Each test gets a fresh view from init() and drives it
 * through a QStandardItemModel. Tests that are after later changes clear the log first, to drop
 * the builds made by setModel().
 */
#include <orvane/views/lists/list_widget_view.h>

#include <QPointer>
#include <QStandardItemModel>
#include <QTest>

using namespace orvane;

namespace {

constexpr int kRowHeight = 30;
constexpr int kTallRowHeight = 44;
constexpr int kRowWidth = 120;
constexpr int kSpacing = 4;

// Shows its row's text and counts the updates it was asked for.
class RowWidget : public ListWidgetViewItem {
    Q_OBJECT
public:
    using ListWidgetViewItem::ListWidgetViewItem;

    void UpdateItemWidget(const QModelIndex& index) override
    {
        text = index.data().toString();
        ++updates;
    }

    QString text;
    int updates = 0;
};

// Records the rows it was asked to build, in order.
class RowView : public ListWidgetView {
public:
    using ListWidgetView::ListWidgetView;

    RowWidget* WidgetAt(int row) const
    {
        // Null when there is no model, when the row has no widget, or when its widget is not a
        // RowWidget.
        return model() ? qobject_cast<RowWidget*>(indexWidget(model()->index(row, 0))) : nullptr;
    }

    QVector<int> built;

protected:
    void CreateItemWidget(const QModelIndex& index) override
    {
        built.append(index.row());
        auto* widget = new RowWidget;
        // Sets the text directly rather than through UpdateItemWidget(), so a newly built widget
        // starts with zero updates.
        widget->text = index.data().toString();
        // The view takes ownership of the widget.
        setIndexWidget(index, widget);
    }
};

QStandardItem* Row(const QString& text, int height = kRowHeight)
{
    auto* item = new QStandardItem(text);
    // The expected heights rest on this hint, so each row's size is fixed here rather than left to
    // the font.
    item->setSizeHint(QSize(kRowWidth, height));
    return item;
}

void Fill(QStandardItemModel& model, int rows)
{
    for (int i = 0; i < rows; ++i) model.appendRow(Row(QString::number(i)));
}

// The row count times the last row's height plus spacing, not a sum over the rows: heights 30, 30
// and 44 give 3 * (44 + 4) = 144.
int Height(int rows, int last_row_height = kRowHeight)
{
    return rows * (last_row_height + kSpacing);
}

}  // namespace

class TestWidgetListView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsPlainAndReadOnly();
    void setModelBuildsEveryRowInOrder();
    void minimumHeightFollowsTheRows();
    void withoutTheFlagTheMinimumHeightStays();
    void everyInsertedRowGetsItsWidget_data();
    void everyInsertedRowGetsItsWidget();
    void rowsBelowAnItemGetNoWidget();
    void changedItemUpdatesOnlyItsRow();
    void nullEmptyAndVanishedModels();
    void secondSetModelReplacesTheConnections();

private:
    RowView* view_ = nullptr;
};

void TestWidgetListView::init()
{
    // Qt Test calls init() and cleanup() around every test function and every data row. The view
    // has no parent, so cleanup() must delete it; by then the models local to the test are already
    // gone, so the view outlives them.
    view_ = new RowView;
    view_->setSpacing(kSpacing);
}

void TestWidgetListView::cleanup()
{
    delete view_;
    view_ = nullptr;
}

void TestWidgetListView::startsPlainAndReadOnly()
{
    QCOMPARE(view_->frameShape(), QFrame::NoFrame);
    QVERIFY(view_->testAttribute(Qt::WA_MouseTracking));
    QCOMPARE(view_->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestWidgetListView::setModelBuildsEveryRowInOrder()
{
    QStandardItemModel model;
    // Filled before setModel(), so these widgets come from setModel() itself and not from row
    // insertions.
    Fill(model, 3);
    view_->setModel(&model, true);

    QCOMPARE(view_->model(), &model);
    QCOMPARE(view_->built, (QVector<int>{0, 1, 2}));
    for (int row = 0; row < 3; ++row) {
        QVERIFY(view_->WidgetAt(row));
        QCOMPARE(view_->WidgetAt(row)->text, QString::number(row));
    }
    QCOMPARE(view_->minimumHeight(), Height(3));
}

void TestWidgetListView::minimumHeightFollowsTheRows()
{
    QStandardItemModel model;
    Fill(model, 2);
    view_->setModel(&model, true);

    // The height is measured on the last row, whatever the others are.
    model.appendRow(Row("tall", kTallRowHeight));
    QCOMPARE(view_->minimumHeight(), Height(3, kTallRowHeight));
    QVERIFY(view_->WidgetAt(2));

    // With the tall row gone the last one is 30 high again, giving 2 * 34 = 68.
    model.removeRow(2);
    QCOMPARE(view_->minimumHeight(), Height(2));

    model.removeRows(0, 2);
    QCOMPARE(view_->minimumHeight(), 0);

    // A reset removes every row too, and rows come back as before.
    Fill(model, 3);
    // clear() resets the model instead of reporting removed rows, so this takes another signal
    // path than removeRows() above.
    model.clear();
    QCOMPARE(view_->minimumHeight(), 0);
    Fill(model, 1);
    QCOMPARE(view_->minimumHeight(), Height(1));
    QVERIFY(view_->WidgetAt(0));
}

void TestWidgetListView::withoutTheFlagTheMinimumHeightStays()
{
    QStandardItemModel model;
    Fill(model, 3);
    view_->setModel(&model, false);
    model.appendRow(Row("3"));
    model.removeRow(0);

    // Zero is a widget's initial minimum height. The appended row 3 still gets its widget, so the
    // flag governs the height only, and the removal builds nothing.
    QCOMPARE(view_->minimumHeight(), 0);
    QCOMPARE(view_->built, (QVector<int>{0, 1, 2, 3}));
}

void TestWidgetListView::everyInsertedRowGetsItsWidget_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("count");

    // The model starts with two rows, so position 2 is the end.
    QTest::newRow("one row at the end") << 2 << 1;
    QTest::newRow("three rows in the middle") << 1 << 3;
    QTest::newRow("two rows at the top") << 0 << 2;
}

void TestWidgetListView::everyInsertedRowGetsItsWidget()
{
    QFETCH(int, at);
    QFETCH(int, count);

    QStandardItemModel model;
    Fill(model, 2);
    view_->setModel(&model, true);
    view_->built.clear();

    QList<QStandardItem*> items;
    for (int i = 0; i < count; ++i) items.append(Row(QStringLiteral("new %1").arg(i)));
    // One insertion of `count` rows, as a bulk load makes it.
    model.invisibleRootItem()->insertRows(at, items);

    // For three rows at position 1 this is {1, 2, 3}.
    QVector<int> expected;
    for (int row = at; row < at + count; ++row) expected.append(row);
    QCOMPARE(view_->built, expected);
    // Also covers the old rows, whose widgets must move with them: after that same insertion, old
    // row 1 sits at row 4 and still shows "1".
    for (int row = 0; row < model.rowCount(); ++row) {
        QVERIFY2(view_->WidgetAt(row), qPrintable(QString::number(row)));
        QCOMPARE(view_->WidgetAt(row)->text, model.item(row)->text());
    }
    QCOMPARE(view_->minimumHeight(), Height(2 + count));
}

void TestWidgetListView::rowsBelowAnItemGetNoWidget()
{
    QStandardItemModel model;
    Fill(model, 2);
    view_->setModel(&model, true);
    QPointer<RowWidget> last = view_->WidgetAt(1);
    view_->built.clear();

    // The model reports this as row 0 inserted under a valid parent. Going by the row number alone
    // would build a widget for top-level row 0.
    model.item(0)->appendRow(Row("child"));

    QVERIFY(view_->built.isEmpty());
    QCOMPARE(view_->WidgetAt(1), last.data());
    // The comparison above would also hold if both pointers were null, so this shows that the
    // widget is still alive.
    QVERIFY(last);
}

void TestWidgetListView::changedItemUpdatesOnlyItsRow()
{
    QStandardItemModel model;
    Fill(model, 3);
    view_->setModel(&model, false);

    model.item(1)->setText("changed");

    QCOMPARE(view_->WidgetAt(0)->updates, 0);
    QCOMPARE(view_->WidgetAt(1)->updates, 1);
    QCOMPARE(view_->WidgetAt(1)->text, QString("changed"));
    QCOMPARE(view_->WidgetAt(2)->updates, 0);

    // A row whose widget the derived view never made is left alone.
    view_->setIndexWidget(model.index(2, 0), new QWidget);
    model.item(2)->setText("plain");
    QCOMPARE(view_->WidgetAt(0)->updates, 0);
    QCOMPARE(view_->WidgetAt(1)->updates, 1);
}

void TestWidgetListView::nullEmptyAndVanishedModels()
{
    view_->setModel(nullptr, true);
    QVERIFY(view_->built.isEmpty());

    QStandardItemModel empty;
    // A marker value: setting an empty model leaves the height alone, whereas removing the last
    // row sets it to 0.
    view_->setMinimumHeight(7);
    view_->setModel(&empty, true);
    QVERIFY(view_->built.isEmpty());
    QCOMPARE(view_->minimumHeight(), 7);
    // The view must listen to a model that was empty when set, so its first row is still built and
    // measured, 34 high.
    empty.appendRow(Row("first"));
    QCOMPARE(view_->built, QVector<int>{0});
    QCOMPARE(view_->minimumHeight(), Height(1));

    // A model that dies first leaves the view empty and ready for the next.
    auto* doomed = new QStandardItemModel;
    Fill(*doomed, 2);
    view_->setModel(doomed, true);
    delete doomed;
    QCOMPARE(view_->WidgetAt(0), nullptr);
    QStandardItemModel next;
    Fill(next, 1);
    view_->built.clear();
    view_->setModel(&next, true);
    QCOMPARE(view_->built, QVector<int>{0});
}

void TestWidgetListView::secondSetModelReplacesTheConnections()
{
    QStandardItemModel first;
    Fill(first, 1);
    view_->setModel(&first, true);
    // Setting the same model again must not connect twice, or the append below would log {1, 1}
    // and the text change would count two updates.
    view_->setModel(&first, true);
    view_->built.clear();

    first.appendRow(Row("1"));
    QCOMPARE(view_->built, QVector<int>{1});
    first.item(1)->setText("once");
    QCOMPARE(view_->WidgetAt(1)->updates, 1);

    QStandardItemModel second;
    Fill(second, 2);
    view_->setModel(&second, false);
    // Another marker: if the view still followed the first model, the tall row added to it would
    // change this height.
    view_->setMinimumHeight(5);
    view_->built.clear();

    first.appendRow(Row("ignored", kTallRowHeight));
    first.removeRow(0);
    QVERIFY(view_->built.isEmpty());
    QCOMPARE(view_->minimumHeight(), 5);

    // Shows that the view does follow the second model; its rows 0 and 1 were built by setModel(),
    // before the log was cleared.
    second.appendRow(Row("2"));
    QCOMPARE(view_->built, QVector<int>{2});
}

QTEST_MAIN(TestWidgetListView)
#include "tst_widget_list_view.moc"
