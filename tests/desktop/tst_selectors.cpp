// The two drop-down selectors on a real desktop: a person clicks the selector, a row of
// its list, and the open selector again; browses the list with the keyboard; and opens
// it from a window at the bottom of the screen.
#include "support/desktop_driver.h"

#include <orvane/controls/labels/label.h>
#include <orvane/input/selectors/select.h>
#include <orvane/input/selectors/ux_selector_button.h>
#include <orvane/views/lists/sort_filter_list_view.h>
#include <orvane/views/lists/ux_list_view.h>
#include <orvane/views/popups/sort_filter_list_view_popup.h>
#include <orvane/views/popups/ux_list_view_popup.h>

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
// keyboard is back on the selector; Down and Return then choose the next row.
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
    QTRY_VERIFY(popup->isActiveWindow());
    QVERIFY(DesktopDriver::Key("Down"));
    QVERIFY(DesktopDriver::Key("Escape"));

    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!button->isChecked());
    QCOMPARE(ChosenId(themed), kChosenId);
    QTRY_VERIFY(button->hasFocus());

    QVERIFY(DesktopDriver::Key("space"));
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(DesktopDriver::WaitForPlaced(popup));
    QTRY_VERIFY(popup->isActiveWindow());
    QVERIFY(DesktopDriver::Key("Down"));
    QVERIFY(DesktopDriver::Key("Return"));

    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), kItems.at(kChosenRow + 1).first);
    QCOMPARE(ChosenId(themed), kItems.at(kChosenRow + 1).first);
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!button->isChecked());
    QTRY_VERIFY(button->hasFocus());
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
