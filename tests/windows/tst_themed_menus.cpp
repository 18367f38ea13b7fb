// The themed menu: its rows and separators, placement on the screen, scrolling, clicks,
// submenus, dismissal, and the caller's slots that delete it.
#include "menu_fixtures.h"

#include <orvane/controls/labels/ux_label.h>
#include <orvane/controls/scroll/ux_scroll_bar.h>
#include <orvane/look/style_manager.h>
#include <orvane/windows/menus/ux_menu_separator.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>

using orvane::StyleManager;
using orvane::UxLabel;
using orvane::UxMenu;
using orvane::UxMenuItem;
using orvane::UxMenuSeparator;
using orvane::UxScrollBar;

namespace {

// The default shadow of the themed menus: left, top, right, bottom.
const QMargins kUxShadow(20, 16, 20, 24);

QScrollArea* ScrollAreaOf(UxMenu* menu)
{
    // The lookup is by object name and gives null when the name differs. uxMenuForm() checks the
    // pointer; the tests that scroll or measure rely on it.
    return menu->findChild<QScrollArea*>(QStringLiteral("scroll_area_"));
}

// Whether the menu is placed: Show() turns updates back on once it has moved.
bool Placed(UxMenu* menu)
{
    // Visibility alone is not enough, since a menu can already be visible while it still waits to
    // be moved. Geometry read in that state would be that of an interim position.
    return menu->isVisible() && menu->updatesEnabled();
}

// Shows the fixture's menu at `p`, then opens its submenu with the pointer.
bool OpenSubmenuAt(UxMenuFixture& f, const QPoint& p)
{
    // Failures come back as false because QVERIFY contains a plain return and cannot be used in a
    // function with a result. The wait comes before the pointer moves, since the row's centre is
    // final only once the menu is placed.
    if (!f.ShowAt(p) || !QTest::qWaitFor([&f] { return Placed(f.menu.get()); })) return false;
    MoveTo(f.menu.get(), CentreOf(f.parent_row));
    // Callers go on to send mouse input to the submenu's window, so it has to be exposed as well
    // as placed.
    return QTest::qWaitFor([&f] { return Placed(f.submenu); }) && QTest::qWaitForWindowExposed(f.submenu);
}

// Rows 1 to 3 at their natural widths, then changed as the table row says.
void FillForReshow(UxMenu* menu)
{
    for (int id = 1; id <= 3; ++id) menu->AddItem(NewUxRow(id, QStringLiteral("Row %1").arg(id)));
}

void ChangeForReshow(UxMenu* menu, const QString& change)
{
    // The last branch stands for "fewer rows": it hides rows 2 and 3 and leaves one of the three
    // showing. "more rows" adds ids 4 to 9, which makes nine.
    if (change == QStringLiteral("longer text")) {
        menu->SetItemText(2, QStringLiteral("A row whose text is a good deal longer than before"));
    } else if (change == QStringLiteral("shorter text")) {
        for (int id = 1; id <= 3; ++id) menu->SetItemText(id, QStringLiteral("A"));
    } else if (change == QStringLiteral("more rows")) {
        for (int id = 4; id <= 9; ++id) menu->AddItem(NewUxRow(id, QStringLiteral("Row %1").arg(id)));
    } else {
        menu->SetItemVisible(2, false);
        menu->SetItemVisible(3, false);
    }
}

}  // namespace

// Each test builds its own menus, many through UxMenuFixture. Showing a menu takes several turns
// of the event loop, so the tests wait for Placed() before they read a geometry or aim the
// pointer. The style manager, the application's look and the cursor are shared by all the tests
// and are reset in cleanup().
class TestThemedMenus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void uxItemForm();
    void uxItemSizeTypes_data();
    void uxItemSizeTypes();
    void uxItemSelectionAndSubmenuMarks_data();
    void uxItemSelectionAndSubmenuMarks();
    void uxItemFollowsTheStyleManager();
    void uxSeparatorForm();
    void uxMenuForm();
    void uxShowPlacement_data();
    void uxShowPlacement();
    void uxShownAgainLandsAsAFreshShow_data();
    void uxShownAgainLandsAsAFreshShow();
    void uxRowWidthsFollowTheContentWidth();
    void uxMaxHeightScrollsTheRest();
    void uxClickHidesThenReports();
    void uxSubmenuPlacement_data();
    void uxSubmenuPlacement();
    void uxSubmenuShownAgainLandsAsAFreshShow();
    void uxSubmenuRowReportsThroughBothMenus();
    void uxSubmenuShownByTheHostFollowsItsRow();
    void uxOutsidePressHides();
    void uxHiddenSubmenuKeepsNothingOpen();
    void uxIdSettersChangeTheFirstMatch();
    void uxSlotMayDeleteTheMenuOrTheRow_data();
    void uxSlotMayDeleteTheMenuOrTheRow();
    void uxDestroyedSubmenuIsForgotten();
    void uxMenuAndSubmenuLieOnTheScreen_data();
    void uxMenuAndSubmenuLieOnTheScreen();
    void uxEscapeHidesTheMenuAndItsSubmenus_data();
    void uxEscapeHidesTheMenuAndItsSubmenus();

private:
    // The application font as it was before the first test, which cleanup() passes to
    // RestoreLook().
    QFont font_;
};

void TestThemedMenus::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants, which needs the pointer type registered.
    // The tests read the row back from SignalItemChanged with value<UxMenuItem*>().
    qRegisterMetaType<UxMenuItem*>();
    font_ = QApplication::font();
}

void TestThemedMenus::cleanup()
{
    // This runs after failed tests too, so a test that changed the colours, the font size type or
    // the look does not have to undo it. The cursor is taken to the origin so that it does not
    // rest where the next menu is about to open.
    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorLight);
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeNormal);
    QCursor::setPos(0, 0);
    RestoreLook(font_);
}

void TestThemedMenus::uxItemForm()
{
    UxMenuItem row;
    QCOMPARE(row.objectName(), QStringLiteral("UxMenuItem"));
    // A row, like a separator, has the id -1 until one is set.
    QCOMPARE(row.GetId(), -1);
    QVERIFY(!row.GetAttachedMenu());
    auto* layout = qobject_cast<QHBoxLayout*>(row.layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(layout->contentsMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(layout->spacing(), 8);
    // The names are in layout order: left icon, text, shortcut, right icon. The comparison is
    // exact, so "shotcut_label_" must keep the spelling that the widget uses.
    const QStringList names{QStringLiteral("left_icon_label_"), QStringLiteral("text_label_"),
                            QStringLiteral("shotcut_label_"), QStringLiteral("right_icon_label_")};
    QCOMPARE(layout->count(), names.size());
    for (int i = 0; i < names.size(); ++i) QCOMPARE(layout->itemAt(i)->widget()->objectName(), names[i]);
    QCOMPARE(layout->itemAt(0)->widget(), row.GetLeftIconLabel());
    QCOMPARE(layout->itemAt(1)->widget(), row.GetTextLabel());
    QCOMPARE(layout->itemAt(3)->widget(), row.GetRightIconLabel());
    // The shortcut label is reached by its position, which the loop above has just confirmed.
    auto* shortcut = qobject_cast<UxLabel*>(layout->itemAt(2)->widget());

    QCOMPARE(row.GetTextLabel()->text(), QStringLiteral("menu text"));
    QCOMPARE(row.GetTextLabel()->font().pixelSize(), 14);
    QCOMPARE(row.GetTextLabel()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(shortcut->text(), QStringLiteral("ctrl+c"));
    QCOMPARE(shortcut->font().pixelSize(), 12);
    QCOMPARE(row.GetLeftIconLabel()->size(), QSize(16, 16));
    QCOMPARE(row.GetRightIconLabel()->size(), QSize(12, 12));
    // The row is not on screen, so isVisible() would be false for every label. isHidden() tells
    // whether the label itself is hidden.
    QVERIFY(row.GetLeftIconLabel()->isHidden());
    QVERIFY(shortcut->isHidden());
    QVERIFY(row.GetRightIconLabel()->isHidden());
    QCOMPARE(row.property("uNeutralColorType").toString(), QStringLiteral("light"));

    row.SetText(QStringLiteral("Copy"));
    QCOMPARE(row.GetTextLabel()->text(), QStringLiteral("Copy"));
    // The optional parts follow their content: a text or a path shows the label, and an empty
    // string hides it again.
    row.SetShotcut(QStringLiteral("Ctrl+C"));
    QVERIFY(!shortcut->isHidden());
    QCOMPARE(shortcut->text(), QStringLiteral("Ctrl+C"));
    row.SetShotcut(QString());
    QVERIFY(shortcut->isHidden());
    row.SetLeftIconPath(QStringLiteral(":/icons/copy.svg"));
    QVERIFY(!row.GetLeftIconLabel()->isHidden());
    QCOMPARE(row.GetLeftIconLabel()->GetIconPath(), QStringLiteral(":/icons/copy.svg"));
    row.SetLeftIconPath(QString());
    QVERIFY(row.GetLeftIconLabel()->isHidden());

    row.setEnabled(false);
    // The property holds the words "true" and "false" as strings, and has to follow each change of
    // the enabled state.
    QCOMPARE(row.property("uEnabled").toString(), QStringLiteral("false"));
    row.setEnabled(true);
    QCOMPARE(row.property("uEnabled").toString(), QStringLiteral("true"));
}

void TestThemedMenus::uxItemSizeTypes_data()
{
    QTest::addColumn<int>("size_type");
    QTest::addColumn<QSize>("icon_size");
    QTest::addColumn<int>("pixel_size");
    QTest::newRow("small") << int(UxMenuItem::SizeSmall) << QSize(14, 14) << 13;
    QTest::newRow("normal after small") << int(UxMenuItem::SizeNormal) << QSize(16, 16) << 14;
    QTest::newRow("unknown is stored only") << 7 << QSize(14, 14) << 13;
}

void TestThemedMenus::uxItemSizeTypes()
{
    QFETCH(int, size_type);
    QFETCH(QSize, icon_size);
    QFETCH(int, pixel_size);
    UxMenuItem row;
    // A new row already has the normal sizes, so setting normal on it would prove nothing.
    // Starting from small makes it a real change, from 14 x 14 and 13 pixels to 16 x 16 and 14.
    // The value 7 matches no size type, so small's measures stay.
    row.SetSizeType(UxMenuItem::SizeSmall);
    row.SetSizeType(UxMenuItem::SizeType(size_type));
    QCOMPARE(row.GetLeftIconLabel()->size(), icon_size);
    QCOMPARE(row.GetTextLabel()->font().pixelSize(), pixel_size);
}

void TestThemedMenus::uxItemSelectionAndSubmenuMarks_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("submenu");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("mark");
    // uType reads "selected" after SetSelected() with either value; it is the right icon that
    // shows the state. With a submenu attached the icon stays even when the row is not selected,
    // because it marks the submenu too.
    QTest::newRow("selected") << true << false << QStringLiteral("selected") << true;
    QTest::newRow("not selected") << false << false << QStringLiteral("selected") << false;
    QTest::newRow("not selected with submenu") << false << true << QStringLiteral("selected") << true;
}

void TestThemedMenus::uxItemSelectionAndSubmenuMarks()
{
    QFETCH(bool, selected);
    QFETCH(bool, submenu);
    QFETCH(QString, type);
    QFETCH(bool, mark);
    UxMenuItem row;
    if (submenu) {
        // Attaching a menu marks the row at once, with the type "attached_menu" and the right
        // icon. The SetSelected() call below then replaces the type.
        row.SetAttachedMenu(new UxMenu(&row));
        QCOMPARE(row.property("uType").toString(), QStringLiteral("attached_menu"));
        QVERIFY(!row.GetRightIconLabel()->isHidden());
    }
    row.SetSelected(selected);
    QCOMPARE(row.property("uType").toString(), type);
    QCOMPARE(!row.GetRightIconLabel()->isHidden(), mark);
}

void TestThemedMenus::uxItemFollowsTheStyleManager()
{
    UxMenuItem row;
    UxMenuSeparator separator;
    auto* line = separator.findChild<QFrame*>(QStringLiteral("line_"));
    // The old style sheet is kept so that the test can ask for a difference without fixing the
    // exact text of either sheet.
    const QString light_line = line->styleSheet();
    // The row still reads "light" directly after this call and turns "dark" once the event loop
    // has run. Code that changes the colours therefore cannot read the result in the same turn.
    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorDark);
    QCOMPARE(row.property("uNeutralColorType").toString(), QStringLiteral("light"));  // queued
    QTRY_COMPARE(row.property("uNeutralColorType").toString(), QStringLiteral("dark"));
    QVERIFY(!light_line.isEmpty());
    QTRY_VERIFY(line->styleSheet() != light_line);

    // The spacing of 8 scales to 9.71 and is rounded up to 10.
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeLargest);
    QTRY_COMPARE(row.layout()->spacing(), 10);  // 8 x 17 / 14
}

void TestThemedMenus::uxSeparatorForm()
{
    UxMenuSeparator separator;
    QCOMPARE(separator.objectName(), QStringLiteral("UxMenuSeparator"));
    QCOMPARE(separator.GetId(), -1);
    separator.SetId(4);
    QCOMPARE(separator.GetId(), 4);
    // Equal minimum and maximum fix the separator's height, so it keeps 6 pixels whatever the rows
    // around it do.
    QCOMPARE(separator.minimumHeight(), 6);
    QCOMPARE(separator.maximumHeight(), 6);
    QCOMPARE(separator.layout()->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(separator.layout()->contentsMargins(), QMargins(6, 0, 6, 0));
    QCOMPARE(separator.layout()->spacing(), 0);
    auto* line = separator.findChild<QFrame*>(QStringLiteral("line_"));
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->lineWidth(), 0);
    QCOMPARE(line->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void TestThemedMenus::uxMenuForm()
{
    UxMenu menu;
    // A tool window is not a Qt popup, so Qt does not close it when the user presses elsewhere.
    // The menu has to handle dismissal itself, which uxOutsidePressHides() and the Escape test
    // exercise.
    QVERIFY(menu.windowFlags().testFlag(Qt::Tool));
    // Without mouse tracking a widget receives move events only while a button is held down, and
    // hovering over rows happens with none.
    QVERIFY(menu.hasMouseTracking());
    QVERIFY(menu.GetTitleFrame()->isHidden());
    QCOMPARE(menu.GetShadowMargins(), kUxShadow);
    QCOMPARE(menu.GetContentFrame()->objectName(), QStringLiteral("content_frame_"));
    QCOMPARE(menu.GetContentFrame()->layout()->contentsMargins(), QMargins(0, 8, 0, 8));
    QScrollArea* area = ScrollAreaOf(&menu);
    QVERIFY(area);
    QCOMPARE(area->parentWidget(), menu.GetContentFrame());
    QCOMPARE(area->frameShape(), QFrame::NoFrame);
    // The area's own bar is never displayed; the themed UxScrollBar found below is the one the
    // user sees.
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->widget()->objectName(), QStringLiteral("scroll_area_content"));
    QLayout* rows = area->widget()->layout();
    QCOMPARE(rows->contentsMargins(), QMargins(8, 0, 8, 0));
    QCOMPARE(rows->spacing(), 0);
    // SetFixedSize holds the content widget to its layout's size hint. It can thus be taller than
    // the area around it, which is what leaves something to scroll.
    QCOMPARE(rows->sizeConstraint(), QLayout::SetFixedSize);
    auto* bar = area->findChild<UxScrollBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->orientation(), Qt::Vertical);

    // The margins are split between two layouts. Of 4, 5, 6, 7 the rows' layout takes left 4 and
    // right 6, and the content frame takes top 5 and bottom 7. The top and bottom margins lie
    // outside the scroll area, so they stay in place while the rows scroll.
    menu.SetContentMargins(QMargins(4, 5, 6, 7));
    QCOMPARE(rows->contentsMargins(), QMargins(4, 0, 6, 0));
    QCOMPARE(menu.GetContentFrame()->layout()->contentsMargins(), QMargins(0, 5, 0, 7));
    menu.SetItemSpacing(3);
    QCOMPARE(rows->spacing(), 3);
}

void TestThemedMenus::uxShowPlacement_data()
{
    // The corner column names the corner of the menu's body that is expected to fall on p. Near an
    // edge the menu opens away from it, so the point meets the opposite corner.
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QString>("corner");
    const QRect available = AvailableGeometry();
    QTest::newRow("fits below and right")
        << available.topLeft() + QPoint(40, 40) << QStringLiteral("top-left");
    QTest::newRow("near the bottom-right corner")
        << available.bottomRight() - QPoint(10, 10) << QStringLiteral("bottom-right");
    QTest::newRow("near the bottom edge")
        << QPoint(available.left() + 40, available.bottom() - 10) << QStringLiteral("bottom-left");
    // There is no screen to fit into here, so the menu keeps its top-left corner at the point, as
    // if there were room.
    QTest::newRow("on no screen") << available.bottomRight() + QPoint(500, 500) << QStringLiteral("top-left");
}

void TestThemedMenus::uxShowPlacement()
{
    QFETCH(QPoint, p);
    QFETCH(QString, corner);
    UxMenuFixture f;
    QVERIFY(f.ShowAt(p));
    QTRY_VERIFY(Placed(f.menu.get()));
    // The window is larger than the menu one sees, by the shadow on each side. Placement goes by
    // the body, so the shadow is taken off before comparing.
    const QRect body = f.menu->geometry().marginsRemoved(kUxShadow);
    // QRect::right() and bottom() give the last pixel inside: a body at x 100 and 50 wide has
    // right() 149 while its edge is at 150. The added 1 turns that pixel into the edge that lies
    // on p.
    const QPoint expected = corner == QStringLiteral("top-left") ? body.topLeft()
                            : corner == QStringLiteral("bottom-right")
                                ? body.bottomRight() + QPoint(1, 1)
                                : QPoint(body.left(), body.bottom() + 1);
    QCOMPARE(expected, p);
}

void TestThemedMenus::uxShownAgainLandsAsAFreshShow_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPoint>("p");
    const QRect available = AvailableGeometry();
    const QPoint open = available.topLeft() + QPoint(300, 200);
    const QPoint corner = available.bottomRight() - QPoint(10, 10);
    // Each change is tried at both places. In the corner the menu opens by its far corner, so its
    // position depends on its size, and a size left from the earlier show would put it in the
    // wrong place.
    for (const QString& change : {QStringLiteral("longer text"), QStringLiteral("shorter text"),
                                  QStringLiteral("more rows"), QStringLiteral("fewer rows")}) {
        QTest::addRow("%s, room around", qPrintable(change)) << change << open;
        QTest::addRow("%s, flipped at the corner", qPrintable(change)) << change << corner;
    }
}

void TestThemedMenus::uxShownAgainLandsAsAFreshShow()
{
    QFETCH(QString, change);
    QFETCH(QPoint, p);
    UxMenu again;
    FillForReshow(&again);
    // The first show is elsewhere and with the old content, so the menu holds a size and a
    // position that the second show must not reuse.
    again.Show(AvailableGeometry().topLeft() + QPoint(40, 40));
    QTRY_VERIFY(Placed(&again));
    ChangeForReshow(&again, change);
    again.Show(p);
    // Calling Show() on a visible menu must begin a new placement at once. Otherwise the wait on
    // the next line would be satisfied by the old position and the comparison below would read it.
    QVERIFY(!Placed(&again));
    QTRY_VERIFY(Placed(&again));

    // The reference is a menu that gets the same rows and the same change before it is ever shown.
    UxMenu fresh;
    FillForReshow(&fresh);
    ChangeForReshow(&fresh, change);
    fresh.Show(p);
    QTRY_VERIFY(Placed(&fresh));
    QCOMPARE(again.geometry(), fresh.geometry());
}

void TestThemedMenus::uxRowWidthsFollowTheContentWidth()
{
    UxMenu menu;
    auto* row = NewUxRow(1, QStringLiteral("Row"));
    menu.AddItem(row);
    QCOMPARE(row->minimumWidth(), 0);
    QCOMPARE(row->maximumWidth(), QWIDGETSIZE_MAX);  // width 0: natural widths

    auto* separator = new UxMenuSeparator;
    menu.AddSeparator(separator);
    menu.SetContentWidth(200);
    for (QWidget* widget : {static_cast<QWidget*>(row), static_cast<QWidget*>(separator)}) {
        // The 184 is the content width of 200 less the rows' left and right margins of 8 each. The
        // width reaches the row and the separator already in the menu, and also the row added
        // afterwards.
        QCOMPARE(widget->minimumWidth(), 184);
        QCOMPARE(widget->maximumWidth(), 184);
    }
    auto* later = NewUxRow(2, QStringLiteral("Later"));
    menu.AddItem(later);
    QCOMPARE(later->maximumWidth(), 184);
    menu.Show(QPoint(100, 100));
    QTRY_VERIFY(Placed(&menu));
    QCOMPARE(ScrollAreaOf(&menu)->width(), 200);
    QCOMPARE(menu.GetContentFrame()->width(), 200);
}

void TestThemedMenus::uxMaxHeightScrollsTheRest()
{
    constexpr int kRows = 10;
    constexpr int kRowHeight = 50;
    UxMenu menu;
    for (int i = 0; i < kRows; ++i) {
        auto* row = NewUxRow(i, QStringLiteral("Row %1").arg(i));
        row->setFixedHeight(kRowHeight);
        menu.AddItem(row);
    }
    // Ten rows of 50 make 500 pixels of content against a limit of 300, leaving 200 to scroll. The
    // limit applies to the scroll area; the frame adds its top and bottom margins of 8 and comes
    // to 316.
    menu.SetContentMaxHeight(300);
    menu.Show(QPoint(100, 20));
    QTRY_VERIFY(Placed(&menu));
    QScrollArea* area = ScrollAreaOf(&menu);
    QTRY_COMPARE(area->widget()->height(), kRows * kRowHeight);
    QTRY_COMPARE(area->height(), 300);
    QCOMPARE(menu.GetContentFrame()->height(), 300 + 8 + 8);

    auto* bar = area->findChild<UxScrollBar*>();
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), kRows * kRowHeight - 300);
    // Moving the themed bar must move the area's hidden bar with it. At the maximum of 200 the
    // content widget sits 200 pixels above the top of the area.
    bar->setValue(bar->maximum());
    QCOMPARE(area->verticalScrollBar()->value(), 200);
    QTRY_COMPARE(area->widget()->y(), -200);

    // No limit again: the next content change shows everything.
    menu.SetContentMaxHeight(0);
    menu.AddItem(NewUxRow(kRows, QStringLiteral("Last")));
    // The two heights are compared with each other because the last row keeps its natural height
    // and not the fixed 50.
    QTRY_COMPARE(area->height(), area->widget()->height());
}

void TestThemedMenus::uxClickHidesThenReports()
{
    UxMenuFixture f;
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    QSignalSpy closed(f.menu.get(), &UxMenu::SignalClosed);
    QSignalSpy changed(f.menu.get(), &UxMenu::SignalItemChanged);
    QList<int> reported;
    QList<bool> visible_then;
    // Visibility is recorded inside the slot. Read after the click it would be false in either
    // order, and would not tell whether the menu hid before it reported.
    connect(f.menu.get(), &UxMenu::SignalItemClicked, this, [&](int id) {
        reported.append(id);
        visible_then.append(f.menu->isVisible());
    });

    MoveTo(f.menu.get(), CentreOf(f.second));
    QCOMPARE(f.second->property("uHover").toString(), QStringLiteral("true"));
    ClickAt(f.menu.get(), CentreOf(f.second));
    QCOMPARE(reported, QList<int>{2});
    QCOMPARE(visible_then, QList<bool>{false});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<UxMenuItem*>(), f.second);
    // Choosing a row hides the menu but does not close it, so a receiver of SignalClosed hears
    // nothing.
    QCOMPARE(closed.count(), 0);

    // A row with a submenu reports nothing and keeps the menu open.
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    ClickAt(f.menu.get(), CentreOf(f.parent_row));
    // The count is still 1 from the click on the second row, so this click has added nothing.
    QCOMPARE(reported.size(), 1);
    QVERIFY(f.menu->isVisible());
}

void TestThemedMenus::uxSubmenuPlacement_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<bool>("flipped");
    const QRect available = AvailableGeometry();
    QTest::newRow("room on the right") << available.topLeft() + QPoint(40, 40) << false;
    QTest::newRow("at the bottom-right corner") << available.bottomRight() - QPoint(10, 10) << true;
}

void TestThemedMenus::uxSubmenuPlacement()
{
    QFETCH(QPoint, p);
    QFETCH(bool, flipped);
    UxMenuFixture f;
    QVERIFY(f.ShowAt(p));
    QTRY_VERIFY(Placed(f.menu.get()));
    MoveTo(f.menu.get(), CentreOf(f.parent_row));
    QTRY_VERIFY(Placed(f.submenu));
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));

    // This is the row's top-right corner on the screen. Both expected positions below are worked
    // out from it.
    const QPoint q = f.parent_row->mapToGlobal(QPoint(f.parent_row->width(), 0));
    const QSize size = f.submenu->size();
    // These are window positions, shadow included. With room, the window starts 16 above q, so the
    // body's top is level with the row's. Flipped, its right edge meets the row's left edge and
    // its bottom lies 24 below the row's, which puts the body's bottom level with the row's.
    const QPoint expected = flipped
                                ? QPoint(q.x() - f.parent_row->width() - size.width(),
                                         q.y() + kUxShadow.bottom() + f.parent_row->height() - size.height())
                                : QPoint(q.x(), q.y() - kUxShadow.top());
    QCOMPARE(f.submenu->pos(), expected);
    if (flipped) {
        // The body ends level with the row's bottom.
        QCOMPARE(f.submenu->geometry().marginsRemoved(kUxShadow).bottom(),
                 f.parent_row->mapToGlobal(f.parent_row->rect().bottomLeft()).y());
    }

    // Over neither the row nor the submenu: it hides.
    MoveTo(f.menu.get(), CentreOf(f.first));
    // The pointer moves on by one pixel within the other row, so the menu gets a second move at a
    // new position there.
    MoveTo(f.menu.get(), CentreOf(f.first) + QPoint(1, 0));
    QTRY_VERIFY(!f.submenu->isVisible());
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("false"));
    QVERIFY(f.menu->isVisible());
}

void TestThemedMenus::uxSubmenuShownAgainLandsAsAFreshShow()
{
    // At the corner, so that the submenu opens upwards and to the left, by its size.
    UxMenuFixture f;
    QVERIFY(OpenSubmenuAt(f, AvailableGeometry().bottomRight() - QPoint(10, 10)));

    // Filled further while it shows; the pointer then comes back over its row.
    MoveTo(f.submenu, CentreOf(f.sub_first));
    // The longer text changes the submenu's width and the six added rows its height. Both matter
    // here, because a submenu that opens to the left and upwards is positioned by its far edges.
    f.submenu->SetItemText(31, QStringLiteral("A row whose text is a good deal longer than before"));
    for (int id = 33; id <= 38; ++id) f.submenu->AddItem(NewUxRow(id, QStringLiteral("Row %1").arg(id)));
    MoveTo(f.menu.get(), CentreOf(f.parent_row));
    // Coming back over the row starts a new placement, although the submenu has stayed visible
    // throughout.
    QVERIFY(!Placed(f.submenu));
    QTRY_VERIFY(Placed(f.submenu));
    const QRect again = f.submenu->geometry();

    // Hidden, then opened afresh with the same content.
    MoveTo(f.menu.get(), CentreOf(f.first));
    MoveTo(f.menu.get(), CentreOf(f.first) + QPoint(1, 0));
    QTRY_VERIFY(!f.submenu->isVisible());
    MoveTo(f.menu.get(), CentreOf(f.parent_row));
    QTRY_VERIFY(Placed(f.submenu));
    // Both openings have the same content and the same row, so any difference would come from a
    // size or position kept from before.
    QCOMPARE(again, f.submenu->geometry());
}

void TestThemedMenus::uxSubmenuRowReportsThroughBothMenus()
{
    UxMenuFixture f;
    QVERIFY(OpenSubmenuAt(f, QPoint(60, 60)));
    QSignalSpy sub_reported(f.submenu, &UxMenu::SignalItemClicked);
    QSignalSpy top_reported(f.menu.get(), &UxMenu::SignalItemClicked);
    QSignalSpy top_changed(f.menu.get(), &UxMenu::SignalItemChanged);

    MoveTo(f.submenu, CentreOf(f.sub_second));
    // The parent row stays highlighted while the pointer is inside its submenu, even though the
    // pointer has left the row.
    QTRY_COMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));
    ClickAt(f.submenu, CentreOf(f.sub_second));
    QCOMPARE(sub_reported.count(), 1);
    QCOMPARE(sub_reported.at(0).at(0).toInt(), 32);
    // The outer menu passes on the submenu's id, 32, and its SignalItemChanged carries the
    // submenu's row. A caller connected to the outer menu alone therefore learns of choices made
    // in the submenu. Both menus hide.
    QCOMPARE(top_reported.count(), 1);
    QCOMPARE(top_reported.at(0).at(0).toInt(), 32);
    QCOMPARE(top_changed.at(0).at(0).value<UxMenuItem*>(), f.sub_second);
    QVERIFY(!f.submenu->isVisible());
    QVERIFY(!f.menu->isVisible());
}

// Shown by the host, not by the pointer over its row: the row keeps it as its own,
// highlighted while the pointer is in it and hidden once the pointer is over neither.
void TestThemedMenus::uxSubmenuShownByTheHostFollowsItsRow()
{
    UxMenuFixture f;
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    // The submenu is shown directly, without the row's part in it. What ties the two together
    // afterwards is the attachment alone.
    f.submenu->Show(f.parent_row->mapToGlobal(QPoint(f.parent_row->width(), 0)));
    QTRY_VERIFY(Placed(f.submenu));
    QVERIFY(QTest::qWaitForWindowExposed(f.submenu));

    MoveTo(f.submenu, CentreOf(f.sub_first));
    QTRY_COMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("true"));
    MoveTo(f.menu.get(), CentreOf(f.first));
    MoveTo(f.menu.get(), CentreOf(f.first) + QPoint(1, 0));
    QTRY_VERIFY(!f.submenu->isVisible());
    QCOMPARE(f.parent_row->property("uHover").toString(), QStringLiteral("false"));
}

void TestThemedMenus::uxOutsidePressHides()
{
    UxMenuFixture f;
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    QSignalSpy closed(f.menu.get(), &UxMenu::SignalClosed);

    // Over the menu, even on its shadow, and over an open submenu: it stays.
    ClickAt(f.menu.get(), f.menu->geometry().topLeft() + QPoint(3, 3));
    // The point 3 pixels in from the corner lies within the shadow, which is 20 wide on the left
    // and 16 high at the top: on the window but outside the body.
    QVERIFY(f.menu->isVisible());
    MoveTo(f.menu.get(), CentreOf(f.parent_row));
    QTRY_VERIFY(Placed(f.submenu));
    QVERIFY(QTest::qWaitForWindowExposed(f.submenu));
    MoveTo(f.submenu, f.submenu->geometry().center() + QPoint(0, 1));
    // The press goes to the QWindow, so it takes the path of real window input and is not handed
    // straight to a widget. The release is sent apart, which lets the two checks run while the
    // button is still down.
    QTest::mousePress(f.submenu->windowHandle(), Qt::LeftButton, {},
                      f.submenu->mapFromGlobal(QCursor::pos()));
    QVERIFY(f.menu->isVisible());
    QVERIFY(f.submenu->isVisible());
    QTest::mouseRelease(f.submenu->windowHandle(), Qt::LeftButton, {},
                        f.submenu->mapFromGlobal(QCursor::pos()));

    ClickAt(&f.host, kHostGeometry.center());
    QVERIFY(!f.menu->isVisible());
    QVERIFY(!f.submenu->isVisible());
    // Dismissal by an outside press hides both menus without closing them, so SignalClosed stays
    // silent here as it does after a choice.
    QCOMPARE(closed.count(), 0);

    // Shown again with Show().
    QVERIFY(f.ShowAt(QPoint(80, 80)));
    QTRY_VERIFY(Placed(f.menu.get()));
}

void TestThemedMenus::uxHiddenSubmenuKeepsNothingOpen()
{
    UxMenuFixture f;
    QVERIFY(OpenSubmenuAt(f, QPoint(60, 60)));
    // Chosen from the submenu: both hide with the pointer still over the submenu.
    MoveTo(f.submenu, CentreOf(f.sub_first));
    ClickAt(f.submenu, CentreOf(f.sub_first));
    QVERIFY(!f.submenu->isVisible());

    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    // If the hidden submenu still counted as being under the pointer, this press would pass for
    // one inside the menus and the outer menu would stay open.
    ClickAt(&f.host, kHostGeometry.center());
    QVERIFY(!f.menu->isVisible());
}

void TestThemedMenus::uxIdSettersChangeTheFirstMatch()
{
    UxMenuFixture f;
    // The twin shares the id 31 with the first row of the submenu. Ids may repeat between a menu
    // and its submenu, and a setter then changes one match and leaves the other.
    auto* twin = NewUxRow(31, QStringLiteral("Twin"));
    f.menu->AddItem(twin);
    auto* sub_separator = new UxMenuSeparator;
    sub_separator->SetId(6);
    f.submenu->AddSeparator(sub_separator);
    auto* separator = new UxMenuSeparator;
    separator->SetId(6);
    f.menu->AddSeparator(separator);

    // Depth first: the submenu's row 31 comes before the twin added later.
    f.menu->SetItemText(31, QStringLiteral("Changed"));
    QCOMPARE(f.sub_first->GetTextLabel()->text(), QStringLiteral("Changed"));
    QCOMPARE(twin->GetTextLabel()->text(), QStringLiteral("Twin"));
    f.menu->SetItemEnabled(31, false);
    QVERIFY(!f.sub_first->isEnabled());
    QVERIFY(twin->isEnabled());
    f.menu->SetItemSelected(31, true);
    QCOMPARE(f.sub_first->property("uType").toString(), QStringLiteral("selected"));
    // The twin's property has never been set, so it is an invalid QVariant. This is stricter than
    // checking that it does not read "selected".
    QVERIFY(!twin->property("uType").isValid());
    f.menu->SetItemVisible(31, false);
    QVERIFY(f.sub_first->isHidden());
    QVERIFY(!twin->isHidden());
    f.menu->SetSeparatorVisible(6, false);
    QVERIFY(sub_separator->isHidden());
    QVERIFY(!separator->isHidden());
    // An id that matches no row is ignored.
    f.menu->SetItemText(99, QStringLiteral("none"));
    QCOMPARE(twin->GetTextLabel()->text(), QStringLiteral("Twin"));
}

void TestThemedMenus::uxSlotMayDeleteTheMenuOrTheRow_data()
{
    // The cases differ in what is destroyed and when: the menu or the row from a slot on the
    // menu's signal, or the row from a slot on its own signal, before the menu has handled the
    // click.
    QTest::addColumn<QString>("action");
    QTest::newRow("menu") << QStringLiteral("delete menu");
    QTest::newRow("row") << QStringLiteral("delete row");
    QTest::newRow("row, before the menu's turn") << QStringLiteral("delete row first");
}

void TestThemedMenus::uxSlotMayDeleteTheMenuOrTheRow()
{
    QFETCH(QString, action);
    UxMenuFixture f;
    // The QPointers show after the click which of the two objects still exists, without touching a
    // deleted one.
    QPointer<UxMenu> menu(f.menu.get());
    QPointer<UxMenuItem> row(f.first);
    if (action == QStringLiteral("delete row first")) {
        // The caller's own connection, made before the menu's.
        auto* self_deleting = NewUxRow(4, QStringLiteral("Self-deleting"));
        // Qt calls slots in the order of their connection. This one is connected before AddItem(),
        // so the row is already gone when the menu's turn comes.
        connect(self_deleting, &UxMenuItem::SignalItemClicked, this,
                [self_deleting] { delete self_deleting; });
        f.menu->AddItem(self_deleting);
        row = self_deleting;
    }
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    // The id is read before the click, since the row may not survive it. The menu must still
    // report this id in all three cases.
    const int id = row->GetId();
    QSignalSpy changed(f.menu.get(), &UxMenu::SignalItemChanged);
    QList<int> reported;
    // In the "delete row first" case the QPointer is already null when this slot runs, and
    // deleting null does nothing.
    connect(f.menu.get(), &UxMenu::SignalItemClicked, this, [&](int item_id) {
        reported.append(item_id);
        if (action == QStringLiteral("delete menu"))
            f.menu.reset();
        else
            delete row;
    });

    ClickAt(f.menu.get(), CentreOf(row));
    QVERIFY(!row);
    QCOMPARE(bool(menu), action != QStringLiteral("delete menu"));
    QCOMPARE(reported, QList<int>{id});
    if (menu) {
        QVERIFY(!menu->isVisible());
        QCOMPARE(changed.count(), 0);  // no row left to report
    }
}

void TestThemedMenus::uxDestroyedSubmenuIsForgotten()
{
    UxMenuFixture f;
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
    // The submenu is destroyed on its own while its row lives on, so the row has to drop its
    // pointer. From then on it behaves like a plain row: a click reports its id, 3, where with a
    // submenu it reported nothing.
    delete f.submenu;
    QVERIFY(!f.parent_row->GetAttachedMenu());
    QSignalSpy clicked(f.parent_row, &UxMenuItem::SignalItemClicked);
    QSignalSpy reported(f.menu.get(), &UxMenu::SignalItemClicked);
    ClickAt(f.menu.get(), CentreOf(f.parent_row));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toInt(), 3);
}

void TestThemedMenus::uxMenuAndSubmenuLieOnTheScreen_data()
{
    // The shared table must supply the columns p, rtl and font_px, because the test fetches them
    // by name.
    AddScreenPlacesTable();
}

void TestThemedMenus::uxMenuAndSubmenuLieOnTheScreen()
{
    QFETCH(QPoint, p);
    QFETCH(bool, rtl);
    QFETCH(int, font_px);
    // The look and the size type are set before the fixture creates its rows, so the menu is built
    // under them. A font_px of 0 leaves the style manager at its normal size; any other value also
    // selects the largest.
    ApplyLook(rtl, font_px);
    if (font_px) StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeLargest);
    UxMenuFixture f;
    f.host.hide();  // it would lie under the menu at some places
    f.menu->Show(p);
    QTRY_VERIFY(Placed(f.menu.get()));
    MoveTo(f.menu.get(), CentreOf(f.parent_row));
    QTRY_VERIFY(Placed(f.submenu));
    const QRect available = AvailableGeometry();
    // The body has to fit on the screen; the shadow around it may reach past the edge.
    QVERIFY(available.contains(f.menu->geometry().marginsRemoved(kUxShadow)));
    const QRect sub_body = f.submenu->geometry().marginsRemoved(kUxShadow);
    QVERIFY(available.contains(sub_body));
    const QRect row(f.parent_row->mapToGlobal(QPoint()), f.parent_row->size());
    // Where space is short the submenu may change sides, but it must not cover the row it belongs
    // to.
    QVERIFY(!sub_body.intersects(row));

    // Shown again while it shows, from elsewhere: where a fresh show puts it.
    const QRect fresh = f.menu->geometry();
    // The detour through the centre gives the menu another position first, so that the last Show()
    // cannot succeed by leaving it where it was.
    f.menu->Show(available.center());
    QTRY_VERIFY(Placed(f.menu.get()));
    f.menu->Show(p);
    QTRY_VERIFY(Placed(f.menu.get()));
    QCOMPARE(f.menu->geometry(), fresh);
}

void TestThemedMenus::uxEscapeHidesTheMenuAndItsSubmenus_data()
{
    QTest::addColumn<bool>("submenu_open");
    QTest::addColumn<bool>("host_has_keyboard");
    QTest::addColumn<bool>("host_shortcut");  // the host window has an Escape shortcut
    QTest::newRow("the menu") << false << false << false;
    QTest::newRow("with its submenu open") << true << false << false;
    QTest::newRow("the host window has the keyboard") << true << true << false;
    QTest::newRow("the host window has the keyboard and an Escape shortcut") << true << true << true;
}

void TestThemedMenus::uxEscapeHidesTheMenuAndItsSubmenus()
{
    QFETCH(bool, submenu_open);
    QFETCH(bool, host_has_keyboard);
    QFETCH(bool, host_shortcut);
    UxMenuFixture f;
    EscapeCounter host_escapes(&f.host);
    // The shortcut exists in each row of the table, so that the spy has an object to watch. With
    // an empty key sequence no key activates it.
    QShortcut host_escape(host_shortcut ? QKeySequence(Qt::Key_Escape) : QKeySequence(), &f.host);
    QSignalSpy host_shortcuts(&host_escape, &QShortcut::activated);
    if (submenu_open) {
        QVERIFY(OpenSubmenuAt(f, QPoint(60, 60)));
    } else {
        QVERIFY(f.ShowAt(QPoint(60, 60)));
        QTRY_VERIFY(Placed(f.menu.get()));
    }
    // The host is activated after the menu has opened, so Escape arrives while the keyboard
    // belongs to another window. The menu must still take it.
    if (host_has_keyboard) QVERIFY(Activate(&f.host));
    QSignalSpy closed(f.menu.get(), &UxMenu::SignalClosed);
    QSignalSpy sub_closed(f.submenu, &UxMenu::SignalClosed);
    QSignalSpy reported(f.menu.get(), &UxMenu::SignalItemClicked);
    QSignalSpy sub_reported(f.submenu, &UxMenu::SignalItemClicked);

    QVERIFY(PressKey(Qt::Key_Escape));
    QVERIFY(!f.menu->isVisible());
    QVERIFY(!f.submenu->isVisible());
    // A dismissal hides: nothing is reported, nothing closes.
    QTest::qWait(0);
    // The sum is 0 only if each of the four counts is 0. The wait before it lets emissions that
    // are still queued arrive and be counted.
    QCOMPARE(closed.count() + sub_closed.count() + reported.count() + sub_reported.count(), 0);
    QCOMPARE(host_escapes.count, 0);  // taken by the menu
    QCOMPARE(host_shortcuts.count(), 0);
    // The menu was hidden and not destroyed, so the same object can be shown again.
    QVERIFY(f.ShowAt(QPoint(60, 60)));
    QTRY_VERIFY(Placed(f.menu.get()));
}

// Supplies main() with the QApplication that widgets need; the moc output below must come after
// the class it describes.
QTEST_MAIN(TestThemedMenus)
#include "tst_themed_menus.moc"
