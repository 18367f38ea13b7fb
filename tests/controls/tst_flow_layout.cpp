#include <orvane/controls/layouts/ux_flow_layout.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QProxyStyle>
#include <QSpacerItem>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using orvane::UXFlowLayout;

Q_DECLARE_METATYPE(QMargins)

namespace {

using Sizes = QVector<QSize>;
using Points = QVector<QPoint>;

// Adds a child widget of fixed size for each entry, in order.
QVector<QWidget*> AddFixedWidgets(QWidget* container, UXFlowLayout* layout, const Sizes& sizes)
{
    QVector<QWidget*> widgets;
    for (const QSize& size : sizes) {
        auto* widget = new QWidget(container);
        widget->setFixedSize(size);
        layout->addWidget(widget);
        widgets.append(widget);
    }
    return widgets;
}

// Counts its deletions, to show who owns it.
class CountedItem : public QSpacerItem {
public:
    explicit CountedItem(int* deletions) : QSpacerItem(10, 10), deletions_(deletions) {}
    ~CountedItem() override { ++*deletions_; }

private:
    int* deletions_;
};

// A style that leaves layout spacing to its controls, with spacings no other style has.
class ControlSpacingStyle : public QProxyStyle {
public:
    static constexpr int kHorizontal = 13;
    static constexpr int kVertical = 17;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_LayoutHorizontalSpacing || metric == PM_LayoutVerticalSpacing) return -1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation orientation,
                      const QStyleOption* = nullptr, const QWidget* = nullptr) const override
    {
        return orientation == Qt::Horizontal ? kHorizontal : kVertical;
    }
};

int PushButtonSpacing(QStyle* style, Qt::Orientation orientation)
{
    return style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

}  // namespace

class TestFlowLayout : public QObject {
    Q_OBJECT
private slots:
    void placesItems_data();
    void placesItems();
    void minimumSize_data();
    void minimumSize();
    void spacingSources();
    void styleSpacingForItemsWithoutWidget();
    void spacingSetterWaitsForNextPass();
    void itemsAndOwnership();
};

void TestFlowLayout::placesItems_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("h_spacing");
    QTest::addColumn<int>("v_spacing");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<int>("width");
    QTest::addColumn<Points>("positions");
    QTest::addColumn<int>("height");

    QTest::newRow("two rows") << 5 << 6 << 4 << Sizes{{50, 20}, {50, 20}} << 100 << Points{{5, 5}, {5, 29}}
                              << 54;
    QTest::newRow("too wide stands alone")
        << 0 << 0 << 0 << Sizes{{150, 10}, {20, 10}} << 100 << Points{{0, 0}, {0, 10}} << 20;
    QTest::newRow("row height is the tallest item")
        << 2 << 3 << 3 << Sizes{{20, 10}, {20, 30}, {20, 10}, {150, 5}} << 200
        << Points{{2, 2}, {25, 2}, {48, 2}, {2, 35}} << 42;
}

void TestFlowLayout::placesItems()
{
    QFETCH(int, margin);
    QFETCH(int, h_spacing);
    QFETCH(int, v_spacing);
    QFETCH(Sizes, sizes);
    QFETCH(int, width);
    QFETCH(Points, positions);
    QFETCH(int, height);

    QWidget container;
    auto* layout = new UXFlowLayout(&container, margin, h_spacing, v_spacing);
    const QVector<QWidget*> widgets = AddFixedWidgets(&container, layout, sizes);
    QVERIFY(layout->hasHeightForWidth());
    QCOMPARE(layout->heightForWidth(width), height);

    layout->setGeometry(QRect(0, 0, width, height));
    for (int i = 0; i < widgets.size(); ++i) {
        QCOMPARE(widgets.at(i)->pos(), positions.at(i));
        QCOMPARE(widgets.at(i)->size(), sizes.at(i));
    }
    QCOMPARE(layout->expandingDirections(), Qt::Orientations(Qt::Horizontal));
}

void TestFlowLayout::minimumSize_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<int>("empty_height");

    // An empty layout starts from -1 x -1.
    QTest::newRow("empty, equal margins") << QMargins(3, 3, 3, 3) << Sizes{} << QSize(5, 5) << 6;
    QTest::newRow("empty, unequal margins") << QMargins(1, 2, 3, 4) << Sizes{} << QSize(3, 5) << 6;
    QTest::newRow("largest of each axis")
        << QMargins(5, 5, 5, 5) << Sizes{{30, 10}, {10, 20}} << QSize(40, 30) << 0;
    QTest::newRow("unequal margins add up") << QMargins(1, 2, 3, 4) << Sizes{{10, 10}} << QSize(14, 16) << 0;
}

void TestFlowLayout::minimumSize()
{
    QFETCH(QMargins, margins);
    QFETCH(Sizes, sizes);
    QFETCH(QSize, minimum);
    QFETCH(int, empty_height);

    QWidget container;
    auto* layout = new UXFlowLayout(&container, 0, 0, 0);
    layout->setContentsMargins(margins);
    AddFixedWidgets(&container, layout, sizes);
    QCOMPARE(layout->minimumSize(), minimum);
    QCOMPARE(layout->sizeHint(), minimum);
    if (sizes.isEmpty()) QCOMPARE(layout->heightForWidth(100), empty_height);
}

void TestFlowLayout::spacingSources()
{
    UXFlowLayout set(0, 7, 9);
    QCOMPARE(set.GetHorizontalSpacing(), 7);
    QCOMPARE(set.GetVerticalSpacing(), 9);

    UXFlowLayout alone;
    QCOMPARE(alone.GetHorizontalSpacing(), -1);
    QCOMPARE(alone.GetVerticalSpacing(), -1);

    QWidget widget;
    auto* on_widget = new UXFlowLayout(&widget);
    QCOMPARE(on_widget->GetHorizontalSpacing(),
             widget.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &widget));
    QCOMPARE(on_widget->GetVerticalSpacing(),
             widget.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &widget));

    QWidget outer_widget;
    auto* outer = new QVBoxLayout(&outer_widget);
    outer->setSpacing(11);
    auto* nested = new UXFlowLayout;
    outer->addLayout(nested);
    QCOMPARE(nested->GetHorizontalSpacing(), 11);
    QCOMPARE(nested->GetVerticalSpacing(), 11);

    // A parent that is neither a widget nor a layout gives no spacing.
    QObject owner;
    auto* owned = new UXFlowLayout;
    owned->setParent(&owner);
    QCOMPARE(owned->GetHorizontalSpacing(), -1);
    QCOMPARE(owned->GetVerticalSpacing(), -1);
}

void TestFlowLayout::styleSpacingForItemsWithoutWidget()
{
    // Neither the layout nor its environment gives a spacing: the spacers and the
    // nested layout take the spacing of the layout's widget style, or the application's.
    QWidget nested_child;
    nested_child.setFixedSize(20, 10);
    for (const bool on_widget : {false, true}) {
        ControlSpacingStyle container_style;
        QWidget container;
        container.setStyle(&container_style);
        UXFlowLayout detached(0, -1, -1);
        auto* layout = on_widget ? new UXFlowLayout(&container, 0, -1, -1) : &detached;
        QCOMPARE(layout->GetHorizontalSpacing(), -1);
        layout->addItem(new QSpacerItem(10, 10));
        auto* nested = new QHBoxLayout;
        nested->setContentsMargins(0, 0, 0, 0);
        nested->addWidget(&nested_child);
        layout->addItem(nested);
        layout->addItem(new QSpacerItem(500, 10));

        QStyle* style = on_widget ? &container_style : QApplication::style();
        const int space_x = PushButtonSpacing(style, Qt::Horizontal);
        const int space_y = PushButtonSpacing(style, Qt::Vertical);
        if (on_widget) QCOMPARE(space_x, ControlSpacingStyle::kHorizontal);
        QCOMPARE(layout->heightForWidth(200), 10 + space_y + 10);
        layout->setGeometry(QRect(0, 0, 200, 40));
        QCOMPARE(nested->geometry().topLeft(), QPoint(10 + space_x, 0));
        QCOMPARE(layout->itemAt(2)->geometry().topLeft(), QPoint(0, 10 + space_y));
        nested->removeWidget(&nested_child);
        nested_child.setParent(nullptr);
    }
}

void TestFlowLayout::spacingSetterWaitsForNextPass()
{
    QWidget container;
    container.resize(300, 100);
    auto* layout = new UXFlowLayout(&container, 0, 4, 4);
    const QVector<QWidget*> widgets = AddFixedWidgets(&container, layout, Sizes{{20, 20}, {20, 20}});
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QCOMPARE(widgets.at(1)->pos(), QPoint(24, 0));

    layout->SetHorizontalSpacing(30);
    QCOMPARE(layout->GetHorizontalSpacing(), 30);
    QCoreApplication::processEvents();
    QCOMPARE(widgets.at(1)->pos(), QPoint(24, 0));

    layout->invalidate();
    QTRY_COMPARE(widgets.at(1)->pos(), QPoint(50, 0));
}

void TestFlowLayout::itemsAndOwnership()
{
    int deletions = 0;
    auto* layout = new UXFlowLayout;
    auto* kept = new CountedItem(&deletions);
    layout->addItem(kept);
    layout->addItem(new CountedItem(&deletions));
    layout->addItem(new CountedItem(&deletions));
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0), kept);
    QVERIFY(!layout->itemAt(3));
    QVERIFY(!layout->itemAt(-1));
    QVERIFY(!layout->takeAt(3));
    QVERIFY(!layout->takeAt(-1));

    QCOMPARE(layout->takeAt(0), kept);
    QCOMPARE(layout->count(), 2);
    delete layout;
    QCOMPARE(deletions, 2);
    delete kept;
    QCOMPARE(deletions, 3);
}

QTEST_MAIN(TestFlowLayout)
#include "tst_flow_layout.moc"
