// The themed window under a compositor: its shadow margin is translucent, so the screen
// shows the desktop through it, darkened near the body, and the body's rounded corners
// let the desktop show past them. A window drawn without an alpha channel shows black
// there instead. And the gallery's own window, maximised, as a user meets its pages.
#include "support/desktop_driver.h"
#ifdef ORVANE_WITH_GALLERY
#include "gallery_page.h"
#include "gallery_window.h"
#include "page_registry.h"
#endif

#include <orvane/application/init_components.h>
#include <orvane/input/dates/calendar_widget.h>
#include <orvane/input/dates/date_edit_widget.h>
#include <orvane/input/dates/date_picker.h>
#include <orvane/look/skin_manager.h>
#include <orvane/windows/windows/ux_window.h>

#include <QApplication>
#include <QPushButton>

#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace {

const QRect kGeometry(200, 150, 480, 320);
const QColor kBodyColour(Qt::white);
constexpr int kRadius = 12;
// A point of the bare desktop, far from the window.
const QPoint kDesktopPoint(20, 20);
// Grey levels apart that count as different, above what dithering and rounding give.
constexpr int kTolerance = 6;

QImage GrabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

int Grey(const QImage& screen, const QPoint& point)
{
    return qGray(screen.pixel(point));
}

}  // namespace

class GalleryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void shadowAndCornersShowTheDesktop();
    void dateFieldNearTheTopOpensItsPickerOnTheScreen();
};

void GalleryWindowTest::initTestCase()
{
    orvane::InitComponents(orvane::ComponentEngineContext());
    qApp->setStyleSheet(orvane::SkinManager::GetInstance()->GetSkin());
}

void GalleryWindowTest::shadowAndCornersShowTheDesktop()
{
    orvane::UxWindow window;
    QFrame* body = window.orvane::UxShadowFrame::GetContentFrame();
    body->setStyleSheet(QStringLiteral("QFrame#content_frame_ { background-color: %1; border-radius: %2px; }")
                            .arg(kBodyColour.name())
                            .arg(kRadius));
    window.setGeometry(kGeometry);
    window.show();
    QVERIFY(DesktopDriver::WaitForPlaced(&window));

    const QRect body_rect(body->mapToGlobal(QPoint(0, 0)), body->size());
    // The compositor draws the window on its own schedule.
    QImage screen;
    QTRY_VERIFY((screen = GrabScreen(), screen.pixelColor(body_rect.center()) == kBodyColour));

    const int desktop = Grey(screen, kDesktopPoint);
    QVERIFY2(desktop > kTolerance, "the desktop itself is black: nothing to compare with");

    // The outer edge of the margin is all but clear; the band right below the body is
    // the shadow, darker than the desktop but far from black.
    const QPoint outer_edge(window.geometry().center().x(), window.geometry().bottom());
    QVERIFY(qAbs(Grey(screen, outer_edge) - desktop) <= kTolerance);
    const QPoint band(body_rect.center().x(), body_rect.bottom() + 2);
    QVERIFY(Grey(screen, band) < desktop - kTolerance);
    QVERIFY(Grey(screen, band) > desktop / 2);

    // Each outermost corner pixel of the body lies outside its rounding: neither the
    // body's colour nor black.
    for (const QPoint& corner :
         {body_rect.topLeft(), body_rect.topRight(), body_rect.bottomLeft(), body_rect.bottomRight()}) {
        const int grey = Grey(screen, corner);
        QVERIFY2(grey < qGray(kBodyColour.rgb()) - kTolerance && grey > desktop / 2,
                 qPrintable(QStringLiteral("corner (%1, %2) grey %3, desktop %4")
                                .arg(corner.x())
                                .arg(corner.y())
                                .arg(grey)
                                .arg(desktop)));
    }
}

void GalleryWindowTest::dateFieldNearTheTopOpensItsPickerOnTheScreen()
{
#ifndef ORVANE_WITH_GALLERY
    QSKIP("built without the gallery");
#else
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
    gallery::GalleryWindow window;
    int date_page = -1;
    for (int i = 0; i < gallery::Pages().size(); ++i)
        if (qstrcmp(gallery::Pages()[i].id, "date-picker") == 0) date_page = i;
    QVERIFY(date_page >= 0);
    QWidget* page = window.ShowPage(date_page);
    window.ShowMaximized();
    QVERIFY(DesktopDriver::WaitForPlaced(&window));
    const QRect available = window.screen()->availableGeometry();

    // The page's first field, the empty one.
    orvane::DateEditWidget* field = page->findChild<orvane::DateEditWidget*>();
    QVERIFY(field);
    QTRY_VERIFY(field->isVisible());
    const QPoint corner = field->mapToGlobal(QPoint(0, 0));
    QVERIFY(DesktopDriver::ClickCentre(field));
    orvane::DatePicker* picker = nullptr;
    QTRY_VERIFY((picker = field->findChild<orvane::DatePicker*>()) && picker->isVisible());
    QVERIFY(DesktopDriver::WaitForPlaced(picker));
    // Near the top, so that the picker has no room above the field.
    QVERIFY2(corner.y() - available.top() < picker->height(), "the field is not near the top");

    QRect placed;
    QVERIFY(DesktopDriver::WindowGeometry(picker, &placed));
    const int s = picker->GetShadowWidth();
    QVERIFY2(available.contains(placed.marginsRemoved(QMargins(s, s, s, s))),
             qPrintable(QStringLiteral("picker at (%1, %2)").arg(placed.x()).arg(placed.y())));

    // The month can be changed from its navigation row.
    auto* calendar = picker->findChild<orvane::CalendarWidget*>();
    const int month = calendar->monthShown();
    QVERIFY(DesktopDriver::ClickCentre(picker->findChild<QPushButton*>(QStringLiteral("pre_month_btn_"))));
    QTRY_COMPARE(calendar->monthShown(), month == 1 ? 12 : month - 1);
    QVERIFY(picker->isVisible());
#endif
}

QTEST_MAIN(GalleryWindowTest)
#include "tst_gallery_window.moc"
