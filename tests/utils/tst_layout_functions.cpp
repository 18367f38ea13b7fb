/*
 * Checks four layout helpers by calling them on small widget trees and inspecting what Qt then
 * reports about parents, items, margins and palettes. A slot ending in `_data` fills a table, and
 * Qt Test runs the slot of the same name without that ending once for each row, where QFETCH reads
 * the columns by name. NewLayout turns a LayoutKind from such a row into a real layout, so one
 * test body serves several layout classes. The tests build their widgets locally, so no state
 * passes from one row to the next.
 */
#include <orvane/utils/layout_functions.h>

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QTest>

using namespace orvane;

namespace {

// A spacer that reports its own deletion.
class TracedSpacer : public QSpacerItem {
public:
    // The flag stays the caller's; it must be alive whenever the spacer dies, because the
    // destructor writes through this pointer.
    explicit TracedSpacer(bool* deleted) : QSpacerItem(1, 1), deleted_(deleted) {}
    ~TracedSpacer() override { *deleted_ = true; }

private:
    bool* deleted_;
};

// Stacked stands for a layout that is neither box, grid nor form, which gives the "other" row of
// the insertion table.
enum class LayoutKind { Box, Grid, Form, Stacked };

// Passing `parent` to the constructor installs the layout on that widget, which then owns it. The
// widget must not have a layout yet, or Qt refuses the new one with a warning.
QLayout* NewLayout(LayoutKind kind, QWidget* parent)
{
    switch (kind) {
        case LayoutKind::Box:
            return new QHBoxLayout(parent);
        case LayoutKind::Grid:
            return new QGridLayout(parent);
        case LayoutKind::Form:
            return new QFormLayout(parent);
        case LayoutKind::Stacked:
            return new QStackedLayout(parent);
    }
    // Reached only for a value outside the four enumerators, since each case above returns.
    return nullptr;
}

}  // namespace

// Lets the enum travel in the QVariant behind addColumn and QFETCH. It specialises a global Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(LayoutKind)

class LayoutFunctionsTest : public QObject {
    Q_OBJECT
private slots:
    void clearLayout_data();
    void clearLayout();
    void boxLayoutIsReusedWithNewMargins();
    void boxLayoutOfAnotherKindIsReplaced_data();
    void boxLayoutOfAnotherKindIsReplaced();
    void boxLayoutWithoutWidget();
    void insertByLayoutKind_data();
    void insertByLayoutKind();
    void backgroundColorInEveryGroup();
};

void LayoutFunctionsTest::clearLayout_data()
{
    QTest::addColumn<bool>("delete_widgets");
    QTest::newRow("keep widgets") << false;
    QTest::newRow("delete widgets") << true;
}

void LayoutFunctionsTest::clearLayout()
{
    QFETCH(bool, delete_widgets);

    QWidget owner;
    auto* layout = new QVBoxLayout(&owner);
    QPointer<QWidget> first = new QLabel("first");
    QPointer<QWidget> second = new QLabel("second");
    bool spacer_deleted = false;
    layout->addWidget(first);
    layout->addItem(new TracedSpacer(&spacer_deleted));
    layout->addWidget(second);
    // Has no parent until addLayout, which also moves the nested label under `owner`.
    auto* nested = new QHBoxLayout;
    QPointer<QWidget> nested_widget = new QLabel("nested");
    nested->addWidget(nested_widget);
    layout->addLayout(nested);
    owner.show();
    // Shows that the labels start out visible, so that the isHidden check below proves a change.
    QVERIFY(first->isVisible());

    ClearLayout(layout, delete_widgets);

    QCOMPARE(layout->count(), 0);
    QVERIFY(spacer_deleted);
    // Only the layout's own widgets are touched, not those of a nested layout.
    QVERIFY(nested_widget);
    QCOMPARE(nested_widget->parentWidget(), &owner);
    for (const QPointer<QWidget>& widget : {first, second}) {
        if (delete_widgets) {
            // No event loop turns between the call and this check, so a deletion deferred with
            // deleteLater would fail here.
            QVERIFY(widget.isNull());
        } else {
            QVERIFY(widget);
            QVERIFY(!widget->parentWidget());
            QVERIFY(widget->isHidden());
            // A kept widget has lost its parent, so nothing but the test can free it.
            delete widget.data();
        }
    }
}

void LayoutFunctionsTest::boxLayoutIsReusedWithNewMargins()
{
    QWidget owner;
    QLayout* first = quGetOrCreateBoxLayout(&owner, true, 3, 4);
    QVERIFY(first->inherits("QVBoxLayout"));
    QCOMPARE(owner.layout(), first);

    QLayout* second = quGetOrCreateBoxLayout(&owner, true, 7, 9);
    // The same pointer means the vertical layout was kept, and only its numbers changed: 3 and 4
    // became 7 and 9.
    QCOMPARE(second, first);
    QCOMPARE(second->contentsMargins(), QMargins(7, 7, 7, 7));
    QCOMPARE(second->spacing(), 9);
}

void LayoutFunctionsTest::boxLayoutOfAnotherKindIsReplaced_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<LayoutKind>("old_kind");
    QTest::addColumn<QString>("expected_class");

    // A horizontal box is a QBoxLayout too, so matching on that base class alone would wrongly
    // keep it.
    QTest::newRow("horizontal to vertical") << true << LayoutKind::Box << "QVBoxLayout";
    QTest::newRow("grid to vertical") << true << LayoutKind::Grid << "QVBoxLayout";
    QTest::newRow("form to horizontal") << false << LayoutKind::Form << "QHBoxLayout";
}

void LayoutFunctionsTest::boxLayoutOfAnotherKindIsReplaced()
{
    QFETCH(bool, vertical);
    QFETCH(LayoutKind, old_kind);
    QFETCH(QString, expected_class);

    QWidget owner;
    QPointer<QLayout> old_layout = NewLayout(old_kind, &owner);
    QPointer<QLabel> arranged = new QLabel("arranged");
    old_layout->addWidget(arranged);
    owner.show();

    QLayout* layout = quGetOrCreateBoxLayout(&owner, vertical, 2, 5);

    // Also holds if the old layout is gone already, as the QPointer then compares as null.
    QVERIFY(layout != old_layout);
    QCOMPARE(owner.layout(), layout);
    // The exact class name is compared, where inherits() would accept a subclass as well.
    QCOMPARE(QString(layout->metaObject()->className()), expected_class);
    QCOMPARE(layout->contentsMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(layout->spacing(), 5);
    QCOMPARE(layout->count(), 0);
    // Processes events while it waits, so the old layout may be deleted at once or by deleteLater.
    QTRY_VERIFY(old_layout.isNull());
    // The old layout's widgets survive it, still children of the owner.
    QVERIFY(arranged);
    QCOMPARE(arranged->parentWidget(), &owner);
    QVERIFY(arranged->isVisible());
}

void LayoutFunctionsTest::boxLayoutWithoutWidget()
{
    // With no widget there is no owner, so the scoped pointers free the two layouts.
    QScopedPointer<QLayout> vertical(quGetOrCreateBoxLayout(nullptr, true, 1, 2));
    QScopedPointer<QLayout> horizontal(quGetOrCreateBoxLayout(nullptr, false, 1, 2));
    QVERIFY(vertical->inherits("QVBoxLayout"));
    QVERIFY(horizontal->inherits("QHBoxLayout"));
    QVERIFY(!vertical->parent());
    QCOMPARE(vertical->contentsMargins(), QMargins(1, 1, 1, 1));
    QCOMPARE(horizontal->spacing(), 2);
}

void LayoutFunctionsTest::insertByLayoutKind_data()
{
    QTest::addColumn<LayoutKind>("kind");
    QTest::newRow("box") << LayoutKind::Box;
    QTest::newRow("grid") << LayoutKind::Grid;
    QTest::newRow("form") << LayoutKind::Form;
    QTest::newRow("other") << LayoutKind::Stacked;
}

void LayoutFunctionsTest::insertByLayoutKind()
{
    QFETCH(LayoutKind, kind);
    // The three numbers differ from one another, so that swapped arguments show up in the checks.
    constexpr int kIndex = 1;
    constexpr int kRow = 2;
    constexpr int kStretch = 3;
    constexpr Qt::Alignment kAlignment = Qt::AlignRight | Qt::AlignBottom;

    QWidget owner;
    QLayout* layout = NewLayout(kind, &owner);
    layout->addWidget(new QLabel("a"));
    layout->addWidget(new QLabel("b"));
    auto* inserted = new QLabel("inserted");

    quInsertToLayout(layout, kIndex, inserted, kStretch, kAlignment, kRow);

    const int at = layout->indexOf(inserted);
    QVERIFY(at >= 0);
    QCOMPARE(inserted->parentWidget(), &owner);
    switch (kind) {
        case LayoutKind::Box: {
            auto* box = static_cast<QBoxLayout*>(layout);
            QCOMPARE(at, kIndex);
            QCOMPARE(box->stretch(kIndex), kStretch);
            QCOMPARE(box->itemAt(kIndex)->alignment(), kAlignment);
            break;
        }
        case LayoutKind::Grid: {
            auto* grid = static_cast<QGridLayout*>(layout);
            // In a grid `kIndex` is the column: the widget is expected at row 2, column 1.
            QCOMPARE(grid->itemAtPosition(kRow, kIndex)->widget(), inserted);
            QCOMPARE(grid->itemAtPosition(kRow, kIndex)->alignment(), kAlignment);
            break;
        }
        case LayoutKind::Form: {
            auto* form = static_cast<QFormLayout*>(layout);
            // The two labels took a row each. Inserting at row 1 makes three rows, with the new
            // widget spanning both columns of its row.
            QCOMPARE(form->rowCount(), 3);
            QCOMPARE(form->itemAt(kIndex, QFormLayout::SpanningRole)->widget(), inserted);
            break;
        }
        case LayoutKind::Stacked:
            // The index is not honoured here: the widget goes to the end, position 2 of 3,
            // although 1 was asked for.
            QCOMPARE(at, layout->count() - 1);
            break;
    }

    // A null layout must be tolerated. The label has `owner` as its parent, so it is freed even
    // though no layout takes it.
    quInsertToLayout(nullptr, 0, new QLabel("ignored", &owner), 0, Qt::Alignment(), 0);
}

void LayoutFunctionsTest::backgroundColorInEveryGroup()
{
    const QColor color(0x12, 0x34, 0x56);
    QWidget widget;
    // Not the default role, so a fixed role in the code would show.
    widget.setBackgroundRole(QPalette::Base);

    quSetBackgroundColor(&widget, color);

    QVERIFY(widget.autoFillBackground());
    const QPalette palette = widget.palette();
    // A palette keeps a separate brush for each group, so a colour set for the active group alone
    // would fail in the other two.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush brush = palette.brush(group, QPalette::Base);
        QCOMPARE(brush.color(), color);
        QCOMPARE(brush.style(), Qt::SolidPattern);
    }
    // The Window role must keep its colour, since the widget paints its background with Base.
    QVERIFY(palette.color(QPalette::Window) != color);

    quSetBackgroundColor(nullptr, color);
}

QTEST_MAIN(LayoutFunctionsTest)
#include "tst_layout_functions.moc"
