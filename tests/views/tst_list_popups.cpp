/*
 * Checks the popups that show a list: how their height follows the rows, when they open or close
 * by themselves, how a click on a row reaches the owner, and how choosing a language takes effect
 * and is saved. Tests fill a model, set a width, call Show() and compare the height with rows
 * times row height plus margins and shadow. The current language lives in one shared manager and
 * in a settings file, so both are put back before each test and the file is removed after it.
 */
#include "support/click_as_user.h"

#include <orvane/controls/scroll/ux_scroll_bar.h>
#include <orvane/look/translation_manager.h>
#include <orvane/utils/image_params.h>
#include <orvane/views/lists/list_delegate.h>
#include <orvane/views/lists/list_view.h>
#include <orvane/views/lists/sort_filter_list_delegate.h>
#include <orvane/views/lists/sort_filter_list_view.h>
#include <orvane/views/lists/ux_list_view.h>
#include <orvane/views/popups/item_enum_role.h>
#include <orvane/views/popups/language_selector_popup.h>
#include <orvane/views/popups/list_view_popup.h>
#include <orvane/views/popups/sort_filter_list_view_popup.h>
#include <orvane/views/popups/ux_list_view_popup.h>

#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <QWindow>

#include <memory>

using orvane::LanguageSelectorPopup;
using orvane::ListViewPopup;
using orvane::SortFilterListViewPopup;
using orvane::TranslationManager;
using orvane::UxListViewPopup;
using orvane::UxShadowFrame;

namespace {

constexpr int kPopupWidth = 200;

// A function and not a constant, because the directory is known only once the application object
// exists. It must name the same file that the translation manager saves to.
QString SettingsPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/language_config");
}

// With no height given, a row carries no size hint and the view has to decide. A count of zero or
// less adds nothing, which OwnedPopup::SetRows() relies on.
void AppendRows(QStandardItemModel* model, int count, int size_hint_height = -1)
{
    for (int row = 0; row < count; ++row) {
        auto* item = new QStandardItem(QStringLiteral("row %1").arg(row));
        if (size_hint_height >= 0) item->setSizeHint(QSize(kPopupWidth, size_hint_height));
        // Rows are added one at a time, so a popup already watching the model sees a change for
        // each row and not one for the whole batch.
        model->appendRow(item);
    }
}

// Clicks the centre of `row` of `view` through its top-level window, as a user would.
void ClickRow(QAbstractItemView* view, int row)
{
    QWidget* window = view->window();
    // visualRect() answers in viewport coordinates, so the point is mapped from the viewport and
    // not from the view. The row must be scrolled into sight, or the click lands elsewhere.
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    ClickOn(window, view->viewport()->mapTo(window, rect.center()));
}

int ContentHeight(UxListViewPopup& popup)
{
    // The popup sets its body's height through the maximum, which can be read before the window
    // has been shown or laid out. The qualified call picks the frame that UxShadowFrame itself
    // returns.
    return popup.UxShadowFrame::GetContentFrame()->maximumHeight();
}

enum class PopupKind { List, SortFilter, Ux };

// A popup of `kind` that its owner fills, places and shows.
class OwnedPopup {
public:
    // Creates just the popup of the given kind and leaves the other two pointers null. The other
    // methods tell the kinds apart by that or by `kind_`.
    explicit OwnedPopup(PopupKind kind) : kind_(kind)
    {
        switch (kind) {
            case PopupKind::List:
                list_ = std::make_unique<ListViewPopup>();
                list_->setFixedWidth(kPopupWidth);
                break;
            case PopupKind::SortFilter:
                sort_filter_ = std::make_unique<SortFilterListViewPopup>();
                sort_filter_->setFixedWidth(kPopupWidth);
                break;
            case PopupKind::Ux:
                ux_ = std::make_unique<UxListViewPopup>();
                // Changes the width and passes the current height back, as the height is the
                // popup's own business.
                ux_->resize(kPopupWidth, ux_->height());
                ux_->SetModel(&ux_model_);
                break;
        }
    }

    QWidget* Widget() const
    {
        if (list_) return list_.get();
        if (sort_filter_) return sort_filter_.get();
        return ux_.get();
    }

    void SetRows(int rows)
    {
        // The first two kinds bring their own model. The third shows one that belongs to this
        // class and was handed over in the constructor.
        QStandardItemModel* model = kind_ == PopupKind::List         ? list_->GetModel()
                                    : kind_ == PopupKind::SortFilter ? sort_filter_->GetSourceModel()
                                                                     : &ux_model_;
        // Never through no rows, which would hide an open popup.
        if (model->rowCount() > rows) model->removeRows(rows, model->rowCount() - rows);
        // After a removal the difference is 0 and nothing is added. Going from 2 rows to 3 adds
        // one; going from 3 to 1 has just removed two.
        AppendRows(model, rows - model->rowCount(), kind_ == PopupKind::Ux ? 36 : -1);
    }

    void ShowAt(const QPoint& pos)
    {
        // Moved before it is shown, so a closed popup opens at its place and an open one is moved
        // there first.
        Widget()->move(pos);
        if (list_) list_->Show();
        if (sort_filter_) sort_filter_->Show();
        if (ux_) ux_->Show();
    }

private:
    PopupKind kind_;
    // Declared ahead of the popups and so destroyed after them, which keeps the model alive for as
    // long as a view uses it.
    QStandardItemModel ux_model_;
    std::unique_ptr<ListViewPopup> list_;
    std::unique_ptr<SortFilterListViewPopup> sort_filter_;
    std::unique_ptr<UxListViewPopup> ux_;
};

QString MarkPath(const QStandardItemModel* model, int row)
{
    // A row without a mark gives a default SvgParams, whose path is empty, so the tests compare
    // with an empty string.
    return model->index(row, 0).data(orvane::ListDelegate::kLeftIconSvgRole).value<orvane::SvgParams>().path;
}

}  // namespace

// Lets the enum be stored in a QVariant, as test data columns need. The macro has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(PopupKind)

class TestListPopups : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listPopupHeightFollowsRows();
    void listPopupEmptyModel();
    void listPopupReleaseThroughWindow();

    void languageSelectorSwitchesAndSaves();
    void languageSelectorMarksCurrentOnEveryShow();

    void uxPopupHeight_data();
    void uxPopupHeight();
    void uxPopupRowWithoutSizeHint();
    void uxPopupModelChanges();
    void uxPopupRowsFitInsideStyledBody_data();
    void uxPopupRowsFitInsideStyledBody();

    void sortFilterPopupHeight();
    void sortFilterPopupHidesWhenFilteredEmpty();

    void popupShownAgainLandsAsFresh_data();
    void popupShownAgainLandsAsFresh();
};

// Runs before each test and each data row. The manager outlives them all, so a language left by
// one test would otherwise decide which row the next one finds marked.
void TestListPopups::init()
{
    QFile::remove(SettingsPath());
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageSimpleChinese,
                                                              false);
}

// Also runs after a failed test, so no saved language is left beside the program for a later run.
void TestListPopups::cleanup()
{
    QFile::remove(SettingsPath());
}

void TestListPopups::listPopupHeightFollowsRows()
{
    ListViewPopup popup;
    // 10 above and 10 below the rows, and the shadow on both sides.
    const int frame = 10 + 10 + 2 * popup.GetShadowWidth();
    AppendRows(popup.GetModel(), 6);
    // Six rows, but four is the limit at first: 4 * 35 = 140 plus the frame.
    QCOMPARE(popup.height(), 4 * 35 + frame);

    // The limit alone changes nothing until the rows change.
    popup.SetMaxRowCount(6);
    QCOMPARE(popup.height(), 4 * 35 + frame);
    AppendRows(popup.GetModel(), 1);
    // Now there are seven rows and the new limit of six applies: 6 * 35 = 210 plus the frame.
    QCOMPARE(popup.height(), 6 * 35 + frame);

    popup.GetModel()->removeRows(0, 5);
    QCOMPARE(popup.height(), 2 * 35 + frame);
}

void TestListPopups::listPopupEmptyModel()
{
    ListViewPopup popup;
    popup.resize(kPopupWidth, popup.height());
    popup.Show();
    QVERIFY(!popup.isVisible());

    AppendRows(popup.GetModel(), 2);
    popup.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    // Removing the last row hides the open popup and leaves margins and shadow alone.
    popup.GetModel()->removeRows(0, 2);
    QVERIFY(!popup.isVisible());
    QCOMPARE(popup.height(), 10 + 10 + 2 * popup.GetShadowWidth());

    // So does a reset, which removes every row at once.
    AppendRows(popup.GetModel(), 3);
    popup.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // clear() reports a reset and no removal of rows, so the popup has to listen for both signals.
    popup.GetModel()->clear();
    QVERIFY(!popup.isVisible());
    QCOMPARE(popup.height(), 10 + 10 + 2 * popup.GetShadowWidth());

    // A view without a model and a model without rows are both harmless.
    popup.GetView()->setModel(nullptr);
    AppendRows(popup.GetModel(), 1);
    // One row again. The height follows the popup's own model, even though the view no longer
    // shows it.
    QCOMPARE(popup.height(), 35 + 10 + 10 + 2 * popup.GetShadowWidth());
}

void TestListPopups::listPopupReleaseThroughWindow()
{
    ListViewPopup popup;
    AppendRows(popup.GetModel(), 3);
    popup.setFixedWidth(kPopupWidth);
    QSignalSpy released(&popup, &ListViewPopup::ItemMouseButtonRelease);
    popup.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // Waits until the rows have their real height, or the centre of row 1 would be worked out from
    // an unfinished layout.
    QTRY_COMPARE(popup.GetView()->visualRect(popup.GetModel()->index(1, 0)).height(), 35);

    ClickRow(popup.GetView(), 1);
    QTRY_COMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).value<QModelIndex>().row(), 1);
    // A release only reports the row; closing this popup is left to its owner.
    QVERIFY(popup.isVisible());

    // A second model on the view does not make releases arrive twice.
    popup.GetView()->setModel(popup.GetModel());
    ClickRow(popup.GetView(), 2);
    // Two in all, one for each click. A connection made again by setModel() would add a third.
    QTRY_COMPARE(released.count(), 2);
    QCOMPARE(released.at(1).at(0).value<QModelIndex>().row(), 2);
}

void TestListPopups::languageSelectorSwitchesAndSaves()
{
    TranslationManager* translations = TranslationManager::GetInstance();
    // Done before the popup is built, because its marks are read before it is first shown.
    // Starting from English also makes the later choice of row 0 a real change.
    translations->SetCurrentLanguageType(TranslationManager::LanguageEnglish, false);

    LanguageSelectorPopup popup;
    const QStandardItemModel* model = popup.GetModel();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 0).data().toString(), translations->GetLanguageName(0));
    QCOMPARE(model->index(1, 0).data().toString(), translations->GetLanguageName(1));
    // The role carries the language's number, so a row can be turned into a language without
    // relying on its text.
    QCOMPARE(model->index(0, 0).data(orvane::kItemEnumRole).toInt(), 0);
    QCOMPARE(model->index(1, 0).data(orvane::kItemEnumRole).toInt(), 1);
    QCOMPARE(MarkPath(model, 0), QString());
    QCOMPARE(MarkPath(model, 1), QStringLiteral(":/images/button/check.svg"));
    // Rows are 28 high here and not 35 as in a plain ListViewPopup: 2 * 28 + 20 = 76 plus the
    // shadow.
    QCOMPARE(popup.height(), 2 * 28 + 10 + 10 + 2 * popup.GetShadowWidth());

    QSignalSpy changed(translations, &TranslationManager::SignalLanguageTypeChanged);
    popup.setFixedWidth(kPopupWidth);
    popup.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    ClickRow(popup.GetView(), 0);

    QTRY_COMPARE(changed.count(), 1);
    // Unlike the plain list popup, this one closes itself once a language is chosen.
    QVERIFY(!popup.isVisible());
    QCOMPARE(translations->GetCurrentLanguageType(), TranslationManager::LanguageSimpleChinese);
    const QSettings saved(SettingsPath(), QSettings::IniFormat);
    QCOMPARE(saved.value(QStringLiteral("LanguageType")).toInt(), 0);
}

void TestListPopups::languageSelectorMarksCurrentOnEveryShow()
{
    TranslationManager* translations = TranslationManager::GetInstance();
    LanguageSelectorPopup popup;
    // init() has chosen Simplified Chinese, which is row 0.
    QCOMPARE(MarkPath(popup.GetModel(), 0), QStringLiteral(":/images/button/check.svg"));

    // Switched elsewhere while the popup was closed: the next show marks English.
    translations->SetCurrentLanguageType(TranslationManager::LanguageEnglish, false);
    popup.setFixedWidth(kPopupWidth);
    popup.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCOMPARE(MarkPath(popup.GetModel(), 0), QString());
    QCOMPARE(MarkPath(popup.GetModel(), 1), QStringLiteral(":/images/button/check.svg"));
}

void TestListPopups::uxPopupHeight_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row_height");
    QTest::addColumn<int>("max_rows");
    QTest::addColumn<int>("expected");

    QTest::addColumn<int>("shown_rows");

    // Height for four rows plus 16 of margin: 4 * 36 + 16 = 160. The other six rows are reached by
    // scrolling.
    QTest::newRow("ten rows, four shown") << 10 << 36 << 4 << 4 * 36 + 16 << 4;
    QTest::newRow("four rows, four shown") << 4 << 36 << 4 << 4 * 36 + 16 << 4;
    QTest::newRow("fewer rows than the limit") << 2 << 36 << 4 << 2 * 36 + 16 << 2;
    QTest::newRow("raised limit") << 10 << 30 << 6 << 6 * 30 + 16 << 6;
}

void TestListPopups::uxPopupHeight()
{
    QFETCH(int, rows);
    QFETCH(int, row_height);
    QFETCH(int, max_rows);
    QFETCH(int, expected);

    QFETCH(int, shown_rows);

    UxListViewPopup popup;
    QStandardItemModel model;
    AppendRows(&model, rows, row_height);
    popup.SetModel(&model);
    popup.SetMaxRowCount(max_rows);
    // The view keeps the style's frame around its rows; the height counts it.
    QCOMPARE(ContentHeight(popup), expected + 2 * popup.GetView()->frameWidth());

    // The rows fit the view exactly: none is cut and no scroll bar shows.
    popup.resize(kPopupWidth, popup.height());
    popup.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QTRY_COMPARE(popup.GetView()->viewport()->height(), shown_rows * row_height);
    // The range is in pixels: ten rows with four in sight leave 6 * 36 = 216 to scroll, and no
    // hidden rows leave 0.
    QCOMPARE(popup.GetView()->verticalScrollBar()->maximum(), (rows - shown_rows) * row_height);
    // The bar drawn by the library is a different object from the one verticalScrollBar() returns,
    // so both are checked.
    QCOMPARE(popup.GetView()->GetVerticalScrollBar()->isHidden(), rows == shown_rows);
}

void TestListPopups::uxPopupRowWithoutSizeHint()
{
    UxListViewPopup popup;
    QStandardItemModel model;
    AppendRows(&model, 6);
    popup.SetModel(&model);

    // Without hints the height depends on style and font, so it is measured from the view and not
    // written as a number.
    const int row_height = popup.GetView()->visualRect(model.index(0, 0)).height();
    QVERIFY(row_height > 0);
    QCOMPARE(ContentHeight(popup), 4 * row_height + 16 + 2 * popup.GetView()->frameWidth());
}

void TestListPopups::uxPopupModelChanges()
{
    UxListViewPopup popup;
    popup.resize(kPopupWidth, popup.height());

    // No model: nothing to size, the window still shows.
    popup.SetModel(nullptr);
    // The limit of 3 is kept although there is no model yet, and decides the height when one
    // arrives below.
    popup.SetMaxRowCount(3);
    const int untouched = ContentHeight(popup);
    popup.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCOMPARE(ContentHeight(popup), untouched);
    popup.hide();

    // An empty model: Show() does nothing.
    QStandardItemModel empty;
    popup.SetModel(&empty);
    popup.Show();
    QVERIFY(!popup.isVisible());

    // The later model decides, and the earlier one may go.
    {
        QStandardItemModel first;
        AppendRows(&first, 10, 36);
        popup.SetModel(&first);
        // Ten rows cut to the limit: 3 * 36 + 16 = 124 plus the frame.
        QCOMPARE(ContentHeight(popup), 3 * 36 + 16 + 2 * popup.GetView()->frameWidth());
        QStandardItemModel second;
        AppendRows(&second, 2, 20);
        popup.SetModel(&second);
        QCOMPARE(ContentHeight(popup), 2 * 20 + 16 + 2 * popup.GetView()->frameWidth());
        // Goes back to `first`, which is then destroyed while it is still the popup's model. The
        // calls after the block show that the popup copes with that.
        popup.SetModel(&first);
    }
    popup.SetMaxRowCount(4);
    // A model that is gone counts as no model, so the window opens; an empty model would have kept
    // it closed.
    popup.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
}

void TestListPopups::uxPopupRowsFitInsideStyledBody_data()
{
    QTest::addColumn<bool>("owner_shown_first");
    QTest::newRow("made before its owner is shown") << false;
    QTest::newRow("made after its owner is shown") << true;
}

// A host sheet gives the popup's body a border, as a theme does, and padding.
void TestListPopups::uxPopupRowsFitInsideStyledBody()
{
    QFETCH(bool, owner_shown_first);
    constexpr int kBorder = 1;
    constexpr int kPadding = 2;
    constexpr int kRows = 4;
    constexpr int kRowHeight = 36;

    QWidget owner;
    // In style sheets Qt writes the `::` of a class name as `--`. The list's own border is
    // switched off, so only the body's border and padding add to the height.
    owner.setStyleSheet(QStringLiteral("orvane--UxWindow[uPopup=\"true\"] > QFrame#content_frame_ {"
                                       " border: %1px solid gray; padding: %2px 0px; }"
                                       "orvane--UxListView { border: none; }")
                            .arg(kBorder)
                            .arg(kPadding));
    // Styles are applied around the time a widget is shown, so the popup has to find the right
    // border whether its owner has been through that or not.
    if (owner_shown_first) {
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
    }
    // Being the owner's child, the popup inherits the sheet and is deleted along with the owner.
    auto* popup = new UxListViewPopup(&owner);
    popup->resize(kPopupWidth, popup->height());
    QStandardItemModel model;
    AppendRows(&model, kRows, kRowHeight);
    popup->SetModel(&model);
    popup->Show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    // 4 * 36 + 16 + 2 * (1 + 2) = 166. If border and padding were left out, the rows would lose 6
    // pixels and a scroll bar would appear.
    QCOMPARE(ContentHeight(*popup), kRows * kRowHeight + 16 + 2 * (kBorder + kPadding));
    QTRY_COMPARE(popup->GetView()->viewport()->height(), kRows * kRowHeight);
    QCOMPARE(popup->GetView()->verticalScrollBar()->maximum(), 0);
    QVERIFY(popup->GetView()->GetVerticalScrollBar()->isHidden());
}

void TestListPopups::sortFilterPopupHeight()
{
    SortFilterListViewPopup popup;
    QCOMPARE(popup.GetSortFilterModel(), nullptr);
    AppendRows(popup.GetSourceModel(), 50);
    popup.setFixedWidth(kPopupWidth);
    popup.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // Up to 44 rows of 32 are shown at first, so 50 rows give 44 * 32 = 1408. Only the shadow is
    // added, as this popup has no inner margin.
    QCOMPARE(popup.height(), 44 * 32 + 2 * popup.GetShadowWidth());

    popup.SetMaxRowCount(3);
    QCOMPARE(popup.height(), 44 * 32 + 2 * popup.GetShadowWidth());  // only on Show()
    popup.Show();
    QCOMPARE(popup.height(), 3 * 32 + 2 * popup.GetShadowWidth());
}

void TestListPopups::sortFilterPopupHidesWhenFilteredEmpty()
{
    SortFilterListViewPopup popup;
    AppendRows(popup.GetSourceModel(), 5);
    auto* proxy = new QSortFilterProxyModel;
    popup.SetSortFilterModel(proxy);
    // The proxy is created without a parent and the popup takes it over, so the test does not
    // delete it.
    QCOMPARE(proxy->parent(), &popup);
    QCOMPARE(proxy->sourceModel(), popup.GetSourceModel());
    QCOMPARE(popup.GetView()->model(), proxy);

    popup.setFixedWidth(kPopupWidth);
    popup.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCOMPARE(popup.height(), 5 * 32 + 2 * popup.GetShadowWidth());

    proxy->setFilterFixedString(QStringLiteral("nothing matches"));
    // The filter leaves no rows, and calling Show() on the open popup then hides it.
    popup.Show();
    QVERIFY(!popup.isVisible());

    // Without a proxy the source model is shown again.
    popup.SetSortFilterModel(nullptr);
    QCOMPARE(popup.GetView()->model(), popup.GetSourceModel());
    popup.Show();
    QVERIFY(popup.isVisible());
}

void TestListPopups::popupShownAgainLandsAsFresh_data()
{
    QTest::addColumn<PopupKind>("kind");
    QTest::addColumn<int>("first_rows");
    QTest::addColumn<int>("second_rows");
    // Plain C strings, because addRow() takes a printf-style format.
    const std::pair<const char*, PopupKind> kinds[] = {
        {"ListViewPopup", PopupKind::List},
        {"SortFilterListViewPopup", PopupKind::SortFilter},
        {"UxListViewPopup", PopupKind::Ux},
    };
    for (const auto& kind : kinds) {
        QTest::addRow("%s, more rows", kind.first) << kind.second << 2 << 3;
        QTest::addRow("%s, fewer rows", kind.first) << kind.second << 3 << 1;
    }
}

// The owner shows its popup again while it shows, elsewhere and with other rows.
void TestListPopups::popupShownAgainLandsAsFresh()
{
    QFETCH(PopupKind, kind);
    QFETCH(int, first_rows);
    QFETCH(int, second_rows);
    const QPoint first_place(40, 50);
    const QPoint second_place(120, 90);

    // The reference: a popup opened just once, with the final rows and at the final place.
    OwnedPopup fresh(kind);
    fresh.SetRows(second_rows);
    fresh.ShowAt(second_place);
    QVERIFY(QTest::qWaitForWindowExposed(fresh.Widget()));

    OwnedPopup again(kind);
    again.SetRows(first_rows);
    again.ShowAt(first_place);
    QVERIFY(QTest::qWaitForWindowExposed(again.Widget()));
    QTRY_COMPARE(again.Widget()->pos(), first_place);
    // If both had the same size at this point, the comparison at the end would pass without any
    // resizing.
    QVERIFY(again.Widget()->size() != fresh.Widget()->size());
    again.SetRows(second_rows);
    QVERIFY(again.Widget()->isVisible());
    again.ShowAt(second_place);

    // Compares place and size together against a real popup and not against numbers, so whatever
    // the platform does to a window's position affects both alike.
    QTRY_COMPARE(again.Widget()->geometry(), fresh.Widget()->geometry());
    QVERIFY(again.Widget()->isVisible());
}

QTEST_MAIN(TestListPopups)
#include "tst_list_popups.moc"
