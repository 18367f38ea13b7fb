// The two drop-down selectors on a real desktop: a person clicks the selector, a row of
// its list, and the open selector again; browses the list with the keyboard; works it
// inside a host that closes when it loses activation; and opens it from a window at the
// bottom of the screen.
#include "support/desktop_driver.h"

#include <orvane/controls/labels/label.h>
#include <orvane/input/selectors/select.h>
#include <orvane/input/selectors/ux_selector_button.h>
#include <orvane/views/lists/sort_filter_list_view.h>
#include <orvane/views/lists/ux_list_view.h>
#include <orvane/views/popups/sort_filter_list_view_popup.h>
#include <orvane/views/popups/ux_list_view_popup.h>
#include <orvane/windows/dialogs/modal_confirmation.h>
#include <orvane/windows/popups/popup.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using orvane::Select;
using orvane::UxSelectorButton;

namespace {

const QRect kHostGeometry(100, 100, 480, 320);
const QRect kThemedGeometry(20, 20, 180, 32);
const QRect kSelectGeometry(260, 20, 180, 32);
const QList<QPair<int, QString>> kItems = {{3, "Pear"}, {1, "Apple"}, {7, "Fig"}};
constexpr int kChosenRow = 1;
constexpr int kChosenId = 1;

QPoint RowCentre(QAbstractItemView* view, int row)
{
    return view->viewport()->mapToGlobal(view->visualRect(view->model()->index(row, 0)).center());
}

}  // namespace

class TestDesktopSelectors : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void chooseAndReclose_data();
    void chooseAndReclose();
    void keyboard_data();
    void keyboard();
    void hostClosingOnDeactivationStaysOpen_data();
    void hostClosingOnDeactivationStaysOpen();
    void opensAboveAtTheBottom_data();
    void opensAboveAtTheBottom();

private:
    QPushButton* Button(bool themed) const
    {
        return themed ? static_cast<QPushButton*>(themed_) : static_cast<QPushButton*>(select_);
    }
    QWidget* Popup(bool themed) const
    {
        return themed ? static_cast<QWidget*>(themed_->GetListViewPopup())
                      : static_cast<QWidget*>(select_->GetPopup());
    }
    int ChosenId(bool themed) const
    {
        return themed ? themed_->GetSelectedItemData(UxSelectorButton::kItemIdRole).toInt()
                      : select_->GetSelectedItemEnum();
    }

    std::unique_ptr<QWidget> host_;
    UxSelectorButton* themed_ = nullptr;
    Select* select_ = nullptr;
};

void TestDesktopSelectors::init()
{
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
    host_ = std::make_unique<QWidget>();
    host_->setGeometry(kHostGeometry);
    themed_ = new UxSelectorButton(host_.get());
    themed_->setGeometry(kThemedGeometry);
    themed_->SetItemList(kItems);
    select_ = new Select(host_.get());
    select_->setGeometry(kSelectGeometry);
    select_->SetItemList(kItems);
    host_->show();
    QVERIFY(DesktopDriver::WaitForPlaced(host_.get()));
}

void TestDesktopSelectors::cleanup()
{
    host_.reset();
}

void TestDesktopSelectors::chooseAndReclose_data()
{
    QTest::addColumn<bool>("themed");
    QTest::newRow("UxSelectorButton") << true;
    QTest::newRow("Select") << false;
}

void TestDesktopSelectors::chooseAndReclose()
{
    QFETCH(bool, themed);
    QPushButton* button = themed ? static_cast<QPushButton*>(themed_) : static_cast<QPushButton*>(select_);
    QWidget* popup = themed ? static_cast<QWidget*>(themed_->GetListViewPopup())
                            : static_cast<QWidget*>(select_->GetPopup());
    QAbstractItemView* view = themed ? static_cast<QAbstractItemView*>(themed_->GetListViewPopup()->GetView())
                                     : static_cast<QAbstractItemView*>(select_->GetPopup()->GetView());
    const auto shown_text = [&] {
        return themed ? themed_->GetText()
                      : select_->findChild<orvane::Label*>(QStringLiteral("text_label_"))->Text();
    };
    // Both selectors declare the signal alike.
    QSignalSpy selected(button, SIGNAL(SignalItemSelected(int)));

    QVERIFY(DesktopDriver::ClickCentre(button));
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(DesktopDriver::WaitForPlaced(popup));

    QVERIFY(DesktopDriver::Click(RowCentre(view, kChosenRow)));

    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), kChosenId);
    QCOMPARE(shown_text(), QStringLiteral("Apple"));
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!button->isChecked());

    // Open again, then a second click on the selector closes the list for good.
    QVERIFY(DesktopDriver::ClickCentre(button));
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(DesktopDriver::WaitForPlaced(popup));

    QVERIFY(DesktopDriver::ClickCentre(button));

    QTRY_VERIFY(!popup->isVisible());
    // The release has come once no button is down: it must not have opened the list.
    QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
    QCoreApplication::processEvents();
    QVERIFY(!popup->isVisible());
    QVERIFY(!button->isChecked());
}

void TestDesktopSelectors::keyboard_data()
{
    chooseAndReclose_data();
}

// Opened by a click, browsed with Down and left with Escape: nothing is chosen and the
// keyboard is on the selector; Space, Down and Return then choose the next row.
void TestDesktopSelectors::keyboard()
{
    QFETCH(bool, themed);
    QPushButton* button = Button(themed);
    QWidget* popup = Popup(themed);
    themed ? themed_->SetItemSelected(kChosenId) : select_->SetItemSelected(kChosenId);
    QSignalSpy selected(button, SIGNAL(SignalItemSelected(int)));

    QVERIFY(DesktopDriver::ClickCentre(button));
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(DesktopDriver::WaitForPlaced(popup));
    // The keyboard stays with the selector, as with a combo box.
    QVERIFY(host_->isActiveWindow());
    QVERIFY(button->hasFocus());
    QVERIFY(DesktopDriver::Key("Down"));
    QVERIFY(DesktopDriver::Key("Escape"));

    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!button->isChecked());
    QCOMPARE(ChosenId(themed), kChosenId);
    QTRY_VERIFY(button->hasFocus());

    QVERIFY(DesktopDriver::Key("space"));
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(DesktopDriver::WaitForPlaced(popup));
    // The keyboard stays with the selector, as with a combo box.
    QVERIFY(host_->isActiveWindow());
    QVERIFY(button->hasFocus());
    QVERIFY(DesktopDriver::Key("Down"));
    QVERIFY(DesktopDriver::Key("Return"));

    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), kItems.at(kChosenRow + 1).first);
    QCOMPARE(ChosenId(themed), kItems.at(kChosenRow + 1).first);
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!button->isChecked());
    QTRY_VERIFY(button->hasFocus());
}

void TestDesktopSelectors::hostClosingOnDeactivationStaysOpen_data()
{
    QTest::addColumn<bool>("themed");
    QTest::addColumn<bool>("confirmation");  // the host is a ModalConfirmation, else a Popup
    QTest::addColumn<QString>("ending");     // "Return", "Escape" or "click" on the next row
    for (const bool themed : {true, false})
        for (const bool confirmation : {false, true})
            for (const char* ending : {"Return", "Escape", "click"})
                QTest::addRow("%s in a %s, %s", themed ? "UxSelectorButton" : "Select",
                              confirmation ? "ModalConfirmation" : "Popup", ending)
                    << themed << confirmation << QString::fromLatin1(ending);
}

// A selector in a panel that closes when its window loses activation: opened with Space,
// browsed with Down, then chosen with Return or a click, or left with Escape. The list
// leaves the panel's window active, so the panel stays open, and the choice (or none)
// is the selector's.
void TestDesktopSelectors::hostClosingOnDeactivationStaysOpen()
{
    QFETCH(bool, themed);
    QFETCH(bool, confirmation);
    QFETCH(QString, ending);
    const QRect panel_geometry(600, 200, 320, 200);
    const QRect selector_geometry(20, 20, 180, 32);
    // Panel-local, right of the selector, away from its list.
    const QPoint empty_spot_from_top_right(-40, 40);

    std::unique_ptr<QWidget> panel;
    if (confirmation) {
        // It sizes itself to its content.
        auto box = std::make_unique<orvane::ModalConfirmation>(nullptr, true, Qt::WindowModal);
        box->SetContent1Text(QStringLiteral("Keep the changes?"));
        panel = std::move(box);
    } else {
        auto popup = std::make_unique<orvane::Popup>();
        popup->SetDeactivateClose(true);
        popup->resize(panel_geometry.size());
        panel = std::move(popup);
    }

    QPushButton* button = nullptr;
    QWidget* list = nullptr;
    QAbstractItemView* view = nullptr;
    if (themed) {
        auto* selector = new UxSelectorButton(panel.get());
        selector->SetItemList(kItems);
        selector->SetItemSelected(kChosenId);
        button = selector;
        list = selector->GetListViewPopup();
        view = selector->GetListViewPopup()->GetView();
    } else {
        auto* select = new Select(panel.get());
        select->SetItemList(kItems);
        select->SetItemSelected(kChosenId);
        button = select;
        list = select->GetPopup();
        view = select->GetPopup()->GetView();
    }
    button->setGeometry(selector_geometry);
    const auto chosen = [&] {
        return themed ? static_cast<UxSelectorButton*>(button)
                            ->GetSelectedItemData(UxSelectorButton::kItemIdRole)
                            .toInt()
                      : static_cast<Select*>(button)->GetSelectedItemEnum();
    };
    QSignalSpy selected(button, SIGNAL(SignalItemSelected(int)));
    QSignalSpy closed(panel.get(), SIGNAL(SignalWillClose()));
    if (confirmation) {
        // As the blocking functions show it.
        static_cast<orvane::ModalConfirmation*>(panel.get())
            ->ShowToCenter(QRect(panel_geometry.center(), QSize()));
    } else {
        panel->move(panel_geometry.topLeft());
        panel->show();
    }
    QVERIFY(DesktopDriver::WaitForPlaced(panel.get()));
    // The user clicks into the panel, then moves the keyboard to the selector.
    QVERIFY(DesktopDriver::Click(panel->mapToGlobal(QPoint(panel->width(), 0) + empty_spot_from_top_right)));
    QTRY_VERIFY(panel->isActiveWindow());
    button->setFocus(Qt::TabFocusReason);

    QVERIFY(DesktopDriver::Key("space"));
    QTRY_VERIFY(list->isVisible());
    QVERIFY(DesktopDriver::WaitForPlaced(list));
    QVERIFY(DesktopDriver::Key("Down"));
    QTRY_COMPARE(view->currentIndex().row(), kChosenRow + 1);
    if (ending == QLatin1String("click"))
        QVERIFY(DesktopDriver::Click(RowCentre(view, kChosenRow + 1)));
    else
        QVERIFY(DesktopDriver::Key(ending));

    const bool chooses = ending != QLatin1String("Escape");
    const int expected = chooses ? kItems.at(kChosenRow + 1).first : kChosenId;
    QTRY_VERIFY(!list->isVisible());
    if (chooses) QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(chosen(), expected);
    QVERIFY(!button->isChecked());
    // Whatever the panel does about a lost activation has had its turns by now.
    QTest::qWait(100);
    QVERIFY(panel->isVisible());
    QCOMPARE(closed.count(), 0);
    QVERIFY(panel->isActiveWindow());
    QVERIFY(button->hasFocus());
    QCOMPARE(selected.count(), chooses ? 1 : 0);
    if (chooses) QCOMPARE(selected.at(0).at(0).toInt(), expected);
}

void TestDesktopSelectors::opensAboveAtTheBottom_data()
{
    chooseAndReclose_data();
}

// The window stands where the window manager puts it: at the bottom of the screen the
// list opens above the selector, wholly on the screen.
void TestDesktopSelectors::opensAboveAtTheBottom()
{
    QFETCH(bool, themed);
    const QRect available = host_->screen()->availableGeometry();
    host_->move(host_->x(), available.bottom() - host_->frameGeometry().height() + 1);
    QVERIFY(DesktopDriver::WaitForPlaced(host_.get()));
    QPushButton* button = Button(themed);
    button->move(button->x(), host_->height() - button->height() - 4);
    QWidget* popup = Popup(themed);

    QVERIFY(DesktopDriver::ClickCentre(button));

    QTRY_VERIFY(popup->isVisible());
    QVERIFY(DesktopDriver::WaitForPlaced(popup));
    QRect frame;
    QVERIFY(DesktopDriver::WindowGeometry(popup, &frame));
    const QRect body = frame.marginsRemoved(themed ? themed_->GetListViewPopup()->GetShadowMargins()
                                                   : select_->GetPopup()->GetShadowWidths());
    const int button_top = button->mapToGlobal(QPoint(0, 0)).y();
    QVERIFY2(available.contains(body) && body.bottom() < button_top,
             qPrintable(QStringLiteral("list from %1 to %2, selector from %3")
                            .arg(body.top())
                            .arg(body.bottom())
                            .arg(button_top)));
}

QTEST_MAIN(TestDesktopSelectors)
#include "tst_selectors.moc"
