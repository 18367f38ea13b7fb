// A host's window holding a list view in its layout is widened, then made as small as
// it allows: it must reach the minimum that the view's own figures give, the same as a
// window never widened, and not one that an earlier size pinned.
#include <orvane/views/lists/list_view.h>
#include <orvane/views/lists/list_widget_view.h>
#include <orvane/views/lists/sort_filter_list_view.h>
#include <orvane/views/lists/ux_list_view.h>

#include <QCoreApplication>
#include <QLabel>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

using namespace orvane;

namespace {

constexpr int kRows = 5;
constexpr int kRowHeight = 30;
const QSize kStartSize(300, 300);
const QSize kWideSize(1200, 900);

// A row widget showing its row's text.
class TextRow : public ListWidgetViewItem {
public:
    explicit TextRow(const QString& text) : label_(new QLabel(text, this)) {}
    void UpdateItemWidget(const QModelIndex& index) override { label_->setText(index.data().toString()); }

private:
    QLabel* label_;
};

class TextRowView : public ListWidgetView {
public:
    using ListWidgetView::ListWidgetView;

protected:
    void CreateItemWidget(const QModelIndex& index) override
    {
        setIndexWidget(index, new TextRow(index.data().toString()));
    }
};

enum class ViewKind { List, AutoHeightList, Ux, SortFilter, WidgetRows };

QWidget* MakeView(ViewKind kind, QStandardItemModel* model)
{
    switch (kind) {
        case ViewKind::List:
        case ViewKind::AutoHeightList: {
            auto* view = new ListView;
            view->SetAutoHeight(kind == ViewKind::AutoHeightList);
            view->setModel(model);
            return view;
        }
        case ViewKind::Ux: {
            auto* view = new UxListView;
            view->setModel(model);
            return view;
        }
        case ViewKind::SortFilter: {
            auto* view = new SortFilterListView;
            view->setModel(model);
            return view;
        }
        case ViewKind::WidgetRows: {
            auto* view = new TextRowView;
            view->setModel(model, true);
            return view;
        }
    }
    return nullptr;
}

struct Sizes {
    QSize window;
    QSize view;
};

// The sizes of a shown window holding the view, and of the view, once the window is
// made as small as it allows, after being widened first or not.
Sizes SmallestWindow(ViewKind kind, bool widened_first)
{
    QWidget window;
    auto* model = new QStandardItemModel(&window);
    auto* layout = new QVBoxLayout(&window);
    QWidget* view = MakeView(kind, model);
    layout->addWidget(view);
    for (int row = 0; row < kRows; ++row) {
        auto* item = new QStandardItem(QStringLiteral("a row of the list whose text is long, %1").arg(row));
        item->setSizeHint(QSize(kStartSize.width(), kRowHeight));
        model->appendRow(item);
    }
    window.resize(kStartSize);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return {};
    if (widened_first) {
        window.resize(kWideSize);
        QCoreApplication::processEvents();
        if (view->width() <= kStartSize.width()) return {};
    }
    window.resize(1, 1);
    QCoreApplication::processEvents();
    return {window.size(), view->size()};
}

}  // namespace

Q_DECLARE_METATYPE(ViewKind)

class TestListNarrowing : public QObject {
    Q_OBJECT
private slots:
    void windowShrinksAsFarAsTheViewAllows_data();
    void windowShrinksAsFarAsTheViewAllows();
};

void TestListNarrowing::windowShrinksAsFarAsTheViewAllows_data()
{
    QTest::addColumn<ViewKind>("kind");
    QTest::newRow("ListView") << ViewKind::List;
    QTest::newRow("ListView, auto height") << ViewKind::AutoHeightList;
    QTest::newRow("UxListView") << ViewKind::Ux;
    QTest::newRow("SortFilterListView") << ViewKind::SortFilter;
    QTest::newRow("ListWidgetView, auto minimum height") << ViewKind::WidgetRows;
}

void TestListNarrowing::windowShrinksAsFarAsTheViewAllows()
{
    QFETCH(ViewKind, kind);
    const Sizes never_widened = SmallestWindow(kind, false);
    QVERIFY(never_widened.window.isValid());
    QVERIFY(never_widened.window.width() < kStartSize.width());
    const Sizes widened = SmallestWindow(kind, true);
    QCOMPARE(widened.window, never_widened.window);
    QCOMPARE(widened.view, never_widened.view);
}

QTEST_MAIN(TestListNarrowing)
#include "tst_list_narrowing.moc"
