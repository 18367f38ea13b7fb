// The two drop-down selectors on a real desktop: a person clicks the selector, a row of
// its list, and the open selector again.
#include "support/desktop_driver.h"

#include <orvane/controls/labels/label.h>
#include <orvane/input/selectors/select.h>
#include <orvane/input/selectors/ux_selector_button.h>
#include <orvane/views/lists/sort_filter_list_view.h>
#include <orvane/views/lists/ux_list_view.h>
#include <orvane/views/popups/sort_filter_list_view_popup.h>
#include <orvane/views/popups/ux_list_view_popup.h>

#include <QGuiApplication>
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

private:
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

QTEST_MAIN(TestDesktopSelectors)
#include "tst_selectors.moc"
