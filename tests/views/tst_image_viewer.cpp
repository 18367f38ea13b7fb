/*
 * Drives an image viewer through its buttons, the mouse wheel, the clipboard and the save dialog,
 * then checks what it shows or what ends up on disk. Tests make pictures of known colour and size,
 * pass them in with SetImage or SetImagePath, and read the result back through Parts, which
 * collects the widgets and the pixmap item once per viewer. Colour tells which file is on show,
 * the toast text tells the scale, and the paging buttons tell the place in the folder. Viewers and
 * folders are local to a test, apart from one folder of hostile files kept for all its rows; the
 * clipboard and the mouse pointer are shared with the rest of the desktop.
 */
#include <orvane/controls/buttons/button.h>
#include <orvane/views/viewer/image_viewer.h>
#include <orvane/views/viewer/image_viewer_content.h>
#include <orvane/views/viewer/image_viewer_toast.h>
#include <orvane/views/viewer/image_viewer_tool_bar.h>

#include <support/hostile_sources.h>
#include <support/when_shown.h>

#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <sys/stat.h>

using orvane::Button;
using orvane::ImageViewer;
using orvane::ImageViewerContent;
using orvane::ImageViewerToast;
using orvane::ImageViewerToolBar;

namespace {

// A folder of pictures, each a plain colour, so that a picture read back tells which
// file it came from.
class PictureFolder {
public:
    // The suffix of `name` picks the file format, as save() is given none. A failure ends the
    // whole run through qFatal(), because QVERIFY returns nothing and so can't be used in a
    // function that returns a path.
    QString Add(const QString& name, const QSize& size, QColor colour = Qt::red)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir_.filePath(name);
        if (!image.save(path)) qFatal("cannot write a test picture");
        return path;
    }
    // Writes the bytes as they are, so a file can bear a picture's name and hold something else.
    // An existing file of that name is replaced.
    QString AddRaw(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write a test file");
        // The bytes may wait in the buffer of `file` until its destructor closes it, which happens
        // before the caller can use the returned path.
        file.write(bytes);
        return file.fileName();
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString Root() const { return dir_.path(); }

private:
    // Deletes the folder and its files when destroyed. Tests therefore declare the folder before
    // the viewer, so that the viewer is gone first.
    QTemporaryDir dir_;
};

struct Parts {
    // Members are set in the order they are declared, so `toast` must stay ahead of `toast_label`,
    // and `content` ahead of `item`, since each is used to find the other. The root must already
    // hold a toast and a content with a scene; it may also be the content itself, which
    // findChild() would not return.
    explicit Parts(QWidget* root)
        : tool_bar(root->findChild<ImageViewerToolBar*>()),
          toast(root->findChild<ImageViewerToast*>()),
          toast_label(toast->findChild<QLabel*>(QStringLiteral("label"))),
          pre(root->findChild<Button*>(QStringLiteral("pre_image_button_"))),
          next(root->findChild<Button*>(QStringLiteral("next_image_button_"))),
          content(qobject_cast<ImageViewerContent*>(root) ? qobject_cast<ImageViewerContent*>(root)
                                                          : root->findChild<ImageViewerContent*>()),
          item(qgraphicsitem_cast<QGraphicsPixmapItem*>(content->scene()->items().value(0)))
    {
    }
    QString ToastText() const { return toast_label->text(); }
    // Reads the pixmap and not the screen, so scale, rotation and a viewer that is not shown make
    // no difference.
    QColor Shown() const { return item->pixmap().toImage().pixelColor(0, 0); }

    // These pointers are borrowed from the widget tree, so a Parts must not be used after its
    // root. A button or tool bar that the root lacks is null.
    ImageViewerToolBar* tool_bar;
    ImageViewerToast* toast;
    QLabel* toast_label;
    Button* pre;
    Button* next;
    ImageViewerContent* content;
    // Taken once, often before the first picture is set. The tests thus rely on the viewer giving
    // this same item a new pixmap for each picture, not on a new item.
    QGraphicsPixmapItem* item;
};

// Clicks at a press-and-release, as the buttons click on release.
void Click(QWidget* button)
{
    // The events go straight to the button and not through the window, so tests can click in a
    // viewer that was never shown.
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClickTimes(QWidget* button, int times)
{
    // Nothing waits between the clicks, so this suits buttons that finish their work within the
    // click, as paging does.
    for (int i = 0; i < times; ++i) Click(button);
}

// Answers the next save-file dialog with `name`, or cancels it when `name` is empty.
void AnswerSaveDialog(QObject* context, const QString& name, bool* shown = nullptr)
{
    // The lambda runs after this function has returned, so it holds its own copy of `name`.
    // `shown` stays a pointer, and the flag behind it must live until the dialog has been
    // answered.
    WhenShown<QFileDialog>(
        context,
        [name, shown](QFileDialog* dialog) {
            // Set before the choice below, so that a cancelled dialog counts as shown too.
            if (shown) *shown = true;
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed as a person would: the dialog may still be filling in its first
            // selection, which would override selectFile().
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The tests pass a full path, so the folder the dialog opens in does not matter. The
            // cast that follows is needed because QFileDialog makes done() protected while QDialog
            // has it public; being virtual, the call still reaches the file dialog's own version.
            if (edit) edit->setText(name);
            // done() and not accept(): no overwrite question for an existing file.
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        },
        1000);
}

}  // namespace

// Qt Test runs the private slots in this order. A slot ending in `_data` is not a test: it fills
// the rows for the slot of the same name, which then runs once per row.
class ImageViewerTest : public QObject {
    Q_OBJECT
private slots:
    void form();
    void paging_data();
    void paging();
    void hiddenPictureIsShownAmongItsNeighbours_data();
    void hiddenPictureIsShownAmongItsNeighbours();
    void fitAndActualSize_data();
    void fitAndActualSize();
    void zoomSteps_data();
    void zoomSteps();
    void rotationCarriesOver();
    void dragModeFollowsSize();
    void toastShowsThenFades();
    void copyActsOnShownPicture_data();
    void copyActsOnShownPicture();
    void pixelRatioComesFromTheName_data();
    void pixelRatioComesFromTheName();
    void save_data();
    void save();
    void saveWithoutFileAsksNothing();
    void fullScreenAfterDragOut();
    void pagesThroughDamagedFolder();
    void hostileSourcesNeitherBlockNorOpen_data();
    void hostileSourcesNeitherBlockNorOpen();
    void contentAloneFitsItsViewport();
};

// Pins the look of a viewer without a picture. The window has to be exposed first, so that the
// layout has given the parts their final places.
void ImageViewerTest::form()
{
    ImageViewer viewer;
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const Parts parts(&viewer);
    QCOMPARE(viewer.objectName(), QStringLiteral("image_viewer"));
    QCOMPARE(viewer.size(), QSize(980, 660));
    // Searches direct children only: the close button has to sit on the viewer itself and not
    // inside the content.
    auto* close = viewer.findChild<Button*>(QStringLiteral("close_button_"), Qt::FindDirectChildrenOnly);
    QVERIFY(close);
    // The left edge is 980 - 32 - 24 = 924, which leaves 24 between the button and the right side
    // of the window, the same as above it.
    QCOMPARE(close->geometry(), QRect(980 - 32 - 24, 24, 32, 32));
    QCOMPARE(parts.tool_bar->size(), QSize(424, 40));
    for (int i = 1; i <= 8; ++i) {
        auto* button = parts.tool_bar->findChild<Button*>(QStringLiteral("button_%1_").arg(i));
        QVERIFY(button);
        // Buttons 4 and 5 are the two that switch between states: actual or fitted size, and full
        // screen or not.
        QCOMPARE(button->isCheckable(), i == 4 || i == 5);
    }
    // The expected places are worked out from the content's real size, so this part does not
    // depend on the margin between content and window. The divisions drop a half pixel when the
    // space left over is odd.
    const int w = parts.content->width();
    const int h = parts.content->height();
    QCOMPARE(parts.pre->geometry(), QRect(28, (h - 50) / 2, 50, 50));
    QCOMPARE(parts.next->geometry(), QRect(w - 50 - 28, (h - 50) / 2, 50, 50));
    QCOMPARE(parts.tool_bar->pos(), QPoint((w - 424) / 2, h - 40 - 28));
    QCOMPARE(parts.toast->Opacity(), 0.0);

    // The viewer is on the stack, so closing may hide it but must not delete it.
    Click(close);
    QVERIFY(!viewer.isVisible());
}

void ImageViewerTest::paging_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("form");  // how the path is given
    QTest::addColumn<bool>("buttons_shown");
    // With nothing to page to, the buttons are hidden; at the end of a longer list they stay
    // visible and are disabled.
    QTest::newRow("one picture") << QStringList{"a.png"} << 0 << "plain" << false;
    QTest::newRow("middle of three") << QStringList{"a.png", "b.png", "c.png"} << 1 << "plain" << true;
    QTest::newRow("file url") << QStringList{"a.png", "b.png", "c.png"} << 1 << "url" << true;
    QTest::newRow("relative path") << QStringList{"a.png", "b.png", "c.png"} << 1 << "relative" << true;
}

void ImageViewerTest::paging()
{
    QFETCH(QStringList, files);
    QFETCH(int, opened);
    QFETCH(QString, form);
    QFETCH(bool, buttons_shown);
    PictureFolder folder;
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < files.size(); ++i) folder.Add(files[i], QSize(20, 20), colours[i]);
    // In name order this comes after the pictures. If it were listed, the single picture would get
    // paging buttons, and `next` would still be enabled on c.png.
    folder.AddRaw(QStringLiteral("notes.txt"), "not a picture");
    ImageViewer viewer;
    viewer.show();
    const Parts parts(&viewer);

    QString path = folder.Path(files[opened]);
    if (form == "url") path = QUrl::fromLocalFile(path).toString();
    // Gives a path that leads from the working directory to the temporary folder, so the viewer
    // has to resolve it before it can match it with the folder's files.
    if (form == "relative") path = QDir::current().relativeFilePath(path);
    viewer.SetImagePath(path);
    QCOMPARE(parts.Shown(), colours[opened]);
    QCOMPARE(parts.pre->isVisible(), buttons_shown);
    QCOMPARE(parts.next->isVisible(), buttons_shown);
    if (!buttons_shown) return;

    QVERIFY(parts.pre->isEnabled());
    QVERIFY(parts.next->isEnabled());
    // The rows that get this far open the middle one of three, so one step reaches the last
    // picture, index 2.
    Click(parts.next);
    QCOMPARE(parts.Shown(), colours[2]);
    QVERIFY(!parts.next->isEnabled());
    // Two steps back from index 2 reach index 0. Paging stops at both ends and does not wrap
    // round, which the disabled buttons show.
    ClickTimes(parts.pre, 2);
    QCOMPARE(parts.Shown(), colours[0]);
    QVERIFY(!parts.pre->isEnabled());
    QVERIFY(parts.next->isEnabled());

    // A path outside the listed pictures changes nothing that is shown.
    viewer.SetImagePath(folder.Path(QStringLiteral("notes.txt")));
    QCOMPARE(parts.Shown(), colours[0]);
}

void ImageViewerTest::hiddenPictureIsShownAmongItsNeighbours_data()
{
    QTest::addColumn<bool>("as_url");
    QTest::newRow("path") << false;
    QTest::newRow("file url") << true;
}

// A picture that a plain listing of its folder leaves out can still be opened by name. It then
// takes its sorted place in the list, here the first.
void ImageViewerTest::hiddenPictureIsShownAmongItsNeighbours()
{
    QFETCH(bool, as_url);
    PictureFolder folder;
    // In name order the hidden picture comes first.
    const QString hidden = folder.Add(QStringLiteral(".hidden.png"), QSize(20, 20), Qt::green);
    folder.Add(QStringLiteral("a.png"), QSize(20, 20), Qt::red);
    folder.Add(QStringLiteral("b.png"), QSize(20, 20), Qt::blue);
    // Would sort between .hidden.png and a.png. If hidden files were listed in general, the first
    // step forward would show yellow and not red.
    folder.Add(QStringLiteral(".other.png"), QSize(20, 20), Qt::yellow);
    ImageViewer viewer;
    viewer.show();
    const Parts parts(&viewer);
    // A black picture goes in first, so a viewer that ignored the hidden path would be caught
    // still showing black.
    QImage before(QSize(20, 20), QImage::Format_ARGB32);
    before.fill(Qt::black);
    viewer.SetImage(before);

    viewer.SetImagePath(as_url ? QUrl::fromLocalFile(hidden).toString() : hidden);
    QCOMPARE(parts.Shown(), QColor(Qt::green));
    QVERIFY(parts.next->isVisible());
    // Being disabled while `next` is enabled proves that the hidden picture stands first and was
    // not added at the end.
    QVERIFY(!parts.pre->isEnabled());
    QVERIFY(parts.next->isEnabled());
    // Its neighbours follow; the other hidden picture is not among them.
    Click(parts.next);
    QCOMPARE(parts.Shown(), QColor(Qt::red));
    Click(parts.next);
    QCOMPARE(parts.Shown(), QColor(Qt::blue));
    QVERIFY(!parts.next->isEnabled());
    ClickTimes(parts.pre, 2);
    QCOMPARE(parts.Shown(), QColor(Qt::green));
}

void ImageViewerTest::fitAndActualSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("first");  // toast after showing
    QTest::addColumn<QSize>("first_size");
    QTest::addColumn<QString>("fitted");  // toast after button 4 twice
    QTest::addColumn<QSize>("fitted_size");
    // The room for the picture is 940 by 620. The width is the tighter side: 940 / 2000 = 0.47,
    // and 1000 * 0.47 = 470.
    QTest::newRow("larger") << QSize(2000, 1000) << "47%" << QSize(940, 470) << "47%" << QSize(940, 470);
    // A picture that fits is first shown at its own size and not enlarged. Fitting it on request
    // does enlarge it, here up to the height: 620 / 100 = 6.2, or 620%.
    QTest::newRow("smaller") << QSize(100, 100) << "100%" << QSize(100, 100) << "620%" << QSize(620, 620);
    // An empty picture must not lead to a division by its zero size; the scale stays at 100%
    // throughout.
    QTest::newRow("null") << QSize() << "100%" << QSize(0, 0) << "100%" << QSize(0, 0);
}

void ImageViewerTest::fitAndActualSize()
{
    QFETCH(QSize, picture);
    QFETCH(QString, first);
    QFETCH(QSize, first_size);
    QFETCH(QString, fitted);
    QFETCH(QSize, fitted_size);
    ImageViewer viewer;
    const Parts parts(&viewer);
    QImage image;
    // A default QSize is -1 by -1 and so not valid, which leaves `image` null for that row.
    if (picture.isValid()) {
        image = QImage(picture, QImage::Format_ARGB32);
        image.fill(Qt::red);
    }
    viewer.SetImage(image);
    QCOMPARE(parts.ToastText(), first);
    // The scene rectangle has the size of the picture as scaled, so it shows the zoom separately
    // from the toast's rounded text.
    QCOMPARE(parts.content->sceneRect().size().toSize(), first_size);

    // The first click goes to actual size even when the picture is already at 100%, and the second
    // one fits it. For the small picture the toasts run 100%, 100%, 620%.
    Click(parts.tool_bar->GetButton4());
    QCOMPARE(parts.ToastText(), QStringLiteral("100%"));
    QCOMPARE(parts.item->scale(), 1.0);
    Click(parts.tool_bar->GetButton4());
    QCOMPARE(parts.ToastText(), fitted);
    QCOMPARE(parts.content->sceneRect().size().toSize(), fitted_size);
}

void ImageViewerTest::zoomSteps_data()
{
    QTest::addColumn<QString>("start");  // "actual" or a fitted width for a 1000-wide picture
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("steps");  // "+", "-", "w+", "w-" (wheel)
    QTest::addColumn<QStringList>("toasts");
    // A picture 100 wide fits the viewer and so starts at 100%. Each step is 5 points of the
    // actual size, not 5% of the current scale: 100, 95, 90.
    QTest::newRow("two down from 100%")
        << "actual" << 100 << QStringList{"-", "-"} << QStringList{"95%", "90%"};
    QTest::newRow("up and down") << "actual" << 100 << QStringList{"+", "+", "-"}
                                 << QStringList{"105%", "110%", "105%"};
    QTest::newRow("wheel") << "actual" << 100 << QStringList{"w-", "w-", "w+"}
                           << QStringList{"95%", "90%", "95%"};
    // From 10% (a 9400-wide picture fits to 940): 5%, then no zoom to 0% or below.
    QTest::newRow("never to zero") << "fit" << 9400 << QStringList{"-", "-", "-", "w-"}
                                   << QStringList{"5%", "5%", "5%", "5%"};
}

void ImageViewerTest::zoomSteps()
{
    QFETCH(int, width);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, toasts);
    ImageViewer viewer;
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const Parts parts(&viewer);
    // With a height of only 10 the width alone decides the fit, so a width of 9400 starts at 940 /
    // 9400 = 10%.
    QImage image(width, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    viewer.SetImage(image);
    const QPoint centre = parts.content->viewport()->rect().center();
    for (int i = 0; i < steps.size(); ++i) {
        const QString& step = steps[i];
        if (step == "+") Click(parts.tool_bar->GetButton1());
        if (step == "-") Click(parts.tool_bar->GetButton2());
        if (step.startsWith('w')) {
            // Wheel turns are counted in eighths of a degree, so 120 is 15 degrees, one notch of a
            // common mouse. A positive turn zooms in.
            const QPoint turn(0, step.endsWith('-') ? -120 : 120);
            QWheelEvent wheel(centre, parts.content->viewport()->mapToGlobal(centre), QPoint(), turn,
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // A scroll area gets its wheel events through the viewport, so they are sent there.
            // sendEvent() returns once the event is handled, which lets `wheel` live on the stack
            // and the toast be checked at once.
            QCoreApplication::sendEvent(parts.content->viewport(), &wheel);
        }
        // Checked after each step and not just at the end, so a step refused at the lower limit
        // must still leave 5% on the toast.
        QCOMPARE(parts.ToastText(), toasts[i]);
        // Looks at the scale itself, as the toast shows a rounded figure.
        QVERIFY(parts.item->scale() > 0.0);
    }
}

void ImageViewerTest::rotationCarriesOver()
{
    PictureFolder folder;
    const QString first = folder.Add(QStringLiteral("a.png"), QSize(40, 20));
    folder.Add(QStringLiteral("b.png"), QSize(40, 20), Qt::blue);
    ImageViewer viewer;
    const Parts parts(&viewer);
    viewer.SetImagePath(first);
    // Kept to show that turning leaves the scene alone. A 40 by 20 picture at 45 degrees needs a
    // box about 42 wide and high, so a scene that followed the turned outline would differ.
    const QRectF scene = parts.content->sceneRect();
    Click(parts.tool_bar->GetButton3());
    QCOMPARE(parts.item->rotation(), 45.0);
    // Half of 40 by 20: the picture turns about its middle and not about its top left corner.
    QCOMPARE(parts.item->transformOriginPoint(), QPointF(20, 10));
    QCOMPARE(parts.content->sceneRect(), scene);
    Click(parts.next);
    QCOMPARE(parts.Shown(), QColor(Qt::blue));
    // The angle belongs to the viewer and not to a picture, so paging does not reset it.
    QCOMPARE(parts.item->rotation(), 45.0);
}

void ImageViewerTest::dragModeFollowsSize()
{
    ImageViewer viewer;
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const Parts parts(&viewer);
    QImage image(3000, 2000, QImage::Format_ARGB32);
    image.fill(Qt::red);
    viewer.SetImage(image);
    Click(parts.tool_bar->GetButton4());  // actual size: larger than the viewport
    // Polls while events are handled, since the mode may change only after the click has returned.
    QTRY_COMPARE(parts.content->dragMode(), QGraphicsView::ScrollHandDrag);
    // Cuts out 50 by 50, which fits the viewport with room to spare and leaves nothing to drag. No
    // button is pressed, so the new picture alone must bring the mode back.
    viewer.SetImage(image.copy(0, 0, 50, 50));
    QTRY_COMPARE(parts.content->dragMode(), QGraphicsView::NoDrag);
}

void ImageViewerTest::toastShowsThenFades()
{
    ImageViewer viewer;
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const Parts parts(&viewer);
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    viewer.SetImage(image);
    QCOMPARE(parts.toast->Opacity(), 1.0);
    // Works out the middle afresh on each call, because the sizes can change between two polls of
    // QTRY_VERIFY.
    const auto centred = [&] {
        const QSize room = parts.content->size() - parts.toast->size();
        return parts.toast->pos() == QPoint(room.width() / 2, room.height() / 2);
    };
    QTRY_VERIFY(centred());
    QCOMPARE(parts.toast->size(), parts.toast_label->size() + QSize(84, 24));

    // A longer text grows the toast, which stays centred.
    const int narrow = parts.toast->width();
    // Growth is awaited before the position: centred() could still be true for the old size and
    // would then prove nothing about the new one.
    parts.toast->SetText(QStringLiteral("a much longer message than a percentage"));
    QTRY_VERIFY(parts.toast->width() > narrow);
    QTRY_VERIFY(centred());

    // Started after the second text was set, so the measured times can only be a little shorter
    // than the toast's own.
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY(parts.toast->Opacity() < 1.0);
    // The toast has to stay fully opaque for about a second before it begins to fade.
    QVERIFY(clock.elapsed() >= 900);
    QTRY_COMPARE_WITH_TIMEOUT(parts.toast->Opacity(), 0.0, 3000);
    // Guards against a toast that vanishes at once when its time is up. The wait above sets the
    // upper limit of 3000 ms, this line the lower one.
    QVERIFY(clock.elapsed() >= 1900);
}

void ImageViewerTest::copyActsOnShownPicture_data()
{
    QTest::addColumn<QString>("then");  // what follows showing a red a.png
    QTest::addColumn<bool>("copies_red");
    QTest::newRow("the shown file") << "" << true;
    QTest::newRow("after SetImage") << "set image" << false;
    // This path names no existing file, so the red picture stays on show and is still the one
    // copied.
    QTest::newRow("after a path not listed") << "unlisted" << true;
    // This file is listed, so the viewer does move to it. With nothing readable there, a copy must
    // not fall back on the red picture shown before.
    QTest::newRow("unreadable file") << "truncated" << false;
}

void ImageViewerTest::copyActsOnShownPicture()
{
    QFETCH(QString, then);
    QFETCH(bool, copies_red);
    PictureFolder folder;
    const QString red = folder.Add(QStringLiteral("a.png"), QSize(8, 8), Qt::red);
    folder.Add(QStringLiteral("b.png"), QSize(8, 8), Qt::blue);
    // The first 6 of the 8 bytes that open every PNG file: enough to look like one, too few to be
    // read. The length is given because this is binary data and not text.
    const QString truncated = folder.AddRaw(QStringLiteral("c.png"), QByteArray("\x89PNG\r\n", 6));
    PictureFolder other;
    other.Add(QStringLiteral("d.png"), QSize(8, 8), Qt::green);
    ImageViewer viewer;
    const Parts parts(&viewer);
    viewer.SetImagePath(red);
    if (then == "set image") {
        QImage green(8, 8, QImage::Format_ARGB32);
        green.fill(Qt::green);
        viewer.SetImage(green);
    }
    if (then == "unlisted") viewer.SetImagePath(other.Path(QStringLiteral("missing.png")));
    if (then == "truncated") {
        viewer.SetImagePath(truncated);
    }

    // Marks the clipboard just before the click. A copied picture would replace this text, so
    // finding it afterwards proves that nothing was copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const QString toast_before = parts.ToastText();
    Click(parts.tool_bar->GetButton7());
    // When there is nothing to copy, the toast must stay silent too, or it would report a copy
    // that never took place.
    if (!copies_red) {
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(parts.ToastText(), toast_before);
        return;
    }
    QCOMPARE(QGuiApplication::clipboard()->image().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(parts.ToastText(), QStringLiteral("TRANS_7"));
}

void ImageViewerTest::pixelRatioComesFromTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("plain") << "a.png" << qreal(1);
    QTest::newRow("@2x") << "a@2x.png" << qreal(2);
    QTest::newRow("@3x") << "a@3x.png" << qreal(3);
    QTest::newRow("@1x stays 1") << "a@1x.png" << qreal(1);
    // The mark counts only right before a dot. Here `-b` comes between them, so the name is an
    // ordinary one.
    QTest::newRow("@2x inside the name") << "a@2x-b.png" << qreal(1);
    // The first dot is the one that matters, not the one before the suffix.
    QTest::newRow("@2x before a second dot") << "a@2x.b.png" << qreal(2);
    QTest::newRow("@2x SVG") << "a@2x.svg" << qreal(2);
}

void ImageViewerTest::pixelRatioComesFromTheName()
{
    // As a picture Qt reads by its name: "@2x" marks one drawn at twice the resolution.
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    PictureFolder folder;
    // Qt can read SVG but has no writer for it, so this picture is written out as text.
    const QString path = name.endsWith(QLatin1String(".svg"))
                             ? folder.AddRaw(name,
                                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" "
                                             "height=\"8\"><rect width=\"8\" height=\"8\" "
                                             "fill=\"red\"/></svg>")
                             : folder.Add(name, QSize(8, 8), Qt::red);
    ImageViewer viewer;
    const Parts parts(&viewer);
    viewer.SetImagePath(path);
    QCOMPARE(parts.Shown(), QColor(Qt::red));
    QCOMPARE(parts.item->pixmap().devicePixelRatio(), ratio);
}

void ImageViewerTest::save_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");  // of the written file; empty: kept intact
    QTest::newRow("png") << "copy.png" << QByteArray("png");
    QTest::newRow("no suffix") << "copy" << QByteArray("png");
    QTest::newRow("other format") << "copy.bmp" << QByteArray("bmp");
    // No writer exists for this suffix, so saving fails, and the file already at the target must
    // survive with its old bytes.
    QTest::newRow("failure keeps file") << "copy.nosuchformat" << QByteArray();
    QTest::newRow("cancelled") << "" << QByteArray();
}

void ImageViewerTest::save()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    PictureFolder folder;
    folder.Add(QStringLiteral("a.png"), QSize(8, 8), Qt::red);
    const QString shown = folder.Add(QStringLiteral("b.png"), QSize(8, 8), Qt::blue);
    ImageViewer viewer;
    const Parts parts(&viewer);
    viewer.SetImagePath(shown);
    // Leaves the picture turned by 45 degrees and enlarged, so a save of what is on screen would
    // not give 8 by 8 plain blue pixels.
    Click(parts.tool_bar->GetButton3());  // neither rotation nor scale is saved
    Click(parts.tool_bar->GetButton1());

    const QByteArray old_bytes("an existing file");
    // A cancelled dialog is given no name, so an unrelated file `x` is watched in its place.
    const QString target = name.isEmpty() ? folder.Path(QStringLiteral("x")) : folder.Path(name);
    // For failure and cancel, a file is put at the target beforehand, to be compared byte for byte
    // afterwards.
    if (format.isEmpty()) folder.AddRaw(QFileInfo(target).fileName(), old_bytes);
    // ignoreMessage() also fails the test if the warning never comes. It is therefore set for the
    // failed save alone, as cancelling logs nothing.
    if (!name.isEmpty() && format.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("could not save.*nosuchformat")));
    bool shown_dialog = false;
    // Has to be set up before the click: the dialog is opened and answered while Click() is still
    // running, as the check right after it shows.
    AnswerSaveDialog(this, name.isEmpty() ? QString() : target, &shown_dialog);
    Click(parts.tool_bar->GetButton6());
    QVERIFY(shown_dialog);

    if (format.isEmpty()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old_bytes);
        // Three files are a.png, b.png and the one placed at the target. A fourth would be left
        // over from the failed attempt.
        QCOMPARE(QDir(folder.Root()).entryList(QDir::Files).size(), 3);  // no temporary left
        return;
    }
    QImageReader reader(target);
    // Judges the format by the bytes and not by the suffix, which `copy` does not have.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(8, 8));
    // Blue is b.png, the picture on show; red would mean that the first file of the folder was
    // saved.
    QCOMPARE(saved.pixelColor(0, 0), QColor(Qt::blue));
}

void ImageViewerTest::saveWithoutFileAsksNothing()
{
    ImageViewer viewer;
    const Parts parts(&viewer);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    viewer.SetImage(image);
    QObject context;
    bool shown_dialog = false;
    // Set to cancel, so a dialog that opens by mistake is closed and reported by the flag, and
    // does not hold up the run.
    AnswerSaveDialog(&context, QString(), &shown_dialog);
    Click(parts.tool_bar->GetButton6());
    QTest::qWait(50);  // gives a wrongly opened dialog the chance to show
    QVERIFY(!shown_dialog);
}

void ImageViewerTest::fullScreenAfterDragOut()
{
    ImageViewer viewer;
    viewer.setGeometry(100, 100, 980, 660);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const Parts parts(&viewer);
    Button* full_screen = parts.tool_bar->GetButton5();
    Click(full_screen);
    QTRY_VERIFY(viewer.isFullScreen());

    // Drag the body (off the content) out of full screen.
    const QPoint press = viewer.mapToGlobal(QPoint(300, 3));
    // The pointer itself and the events sent to the window are moved together, so code that asks
    // QCursor and code that reads the event see the same place.
    QCursor::setPos(press);
    QTest::mouseMove(viewer.windowHandle(), viewer.mapFromGlobal(press));
    QTest::mousePress(viewer.windowHandle(), Qt::LeftButton, {}, viewer.mapFromGlobal(press));
    QCursor::setPos(press + QPoint(20, 20));
    // Mapped again from screen coordinates and not reused, because the window can move or change
    // size during the drag.
    QTest::mouseMove(viewer.windowHandle(), viewer.mapFromGlobal(press + QPoint(20, 20)));
    QTRY_VERIFY(!viewer.isFullScreen());
    QTest::mouseRelease(viewer.windowHandle(), Qt::LeftButton, {}, viewer.mapFromGlobal(QCursor::pos()));

    // One click has to be enough. Had the drag left this checkable button checked, the click would
    // uncheck it and the window would stay as it is.
    Click(full_screen);
    QTRY_VERIFY(viewer.isFullScreen());
    Click(full_screen);
    QTRY_VERIFY(!viewer.isFullScreen());
}

void ImageViewerTest::pagesThroughDamagedFolder()
{
    PictureFolder folder;
    const QString first = folder.Add(QStringLiteral("a.png"), QSize(8, 8));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(300, 300, QImage::Format_ARGB32).save(&buffer, "PNG");
    }
    // Half the bytes keep the header with the picture's size but lose pixel data, so the damage
    // shows only on decoding.
    folder.AddRaw(QStringLiteral("b_truncated.png"), png.left(png.size() / 2));
    folder.AddRaw(QStringLiteral("c_empty.jpg"), QByteArray());
    QVERIFY(QDir(folder.Root()).mkdir(QStringLiteral("d_folder.png")));
    // A link named like a picture that points at a named pipe: reading it would block.
    const QString pipe = folder.Path(QStringLiteral("pipe"));
    // Opening a named pipe for reading waits until someone opens it for writing, which nobody does
    // here. The pipe has no picture suffix, so only the link to it is listed.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(QFile::link(pipe, folder.Path(QStringLiteral("d_pipe.png"))));
    folder.Add(QStringLiteral("e.png"), QSize(8, 8), Qt::blue);
    ImageViewer viewer;
    viewer.show();
    const Parts parts(&viewer);
    viewer.SetImagePath(first);
    int pages = 0;
    // The limit of 10 ends the loop if the list never does; the count below then fails.
    while (parts.next->isEnabled() && pages < 10) {
        Click(parts.next);
        ++pages;
        // An entry that can't be read must not leave a zero scale behind, which later pictures
        // would suffer from.
        QVERIFY(parts.item->scale() > 0.0);
    }
    // Six names are listed: a, b_truncated, c_empty, d_folder, d_pipe and e. Going from the first
    // to the last takes five steps, so bad entries are paged over one by one and not dropped.
    QCOMPARE(pages, 5);
    QCOMPARE(parts.Shown(), QColor(Qt::blue));
    ClickTimes(parts.pre, 5);
    QVERIFY(!parts.pre->isEnabled());
}

void ImageViewerTest::hostileSourcesNeitherBlockNorOpen_data()
{
    // Each pair holds an ending for the row's name and the value of `as_url`, so the sources are
    // tried both as plain paths and as file URLs.
    HostileSources::AddRows({{"", false}, {" as a file URL", true}});
}

void ImageViewerTest::hostileSourcesNeitherBlockNorOpen()
{
    QFETCH(QString, source);
    QFETCH(bool, as_url);
    // Made when the first row runs and kept until the program ends.
    static HostileSources hostile;  // one folder for every row
    QVERIFY(hostile.IsValid());
    ImageViewer viewer;
    viewer.show();
    const Parts parts(&viewer);
    const QString path = hostile.Path(source);

    // Opened, and paged through the whole folder both ways.
    const HostileSources::Outcome outcome = hostile.Watch([&] {
        viewer.SetImagePath(as_url ? QUrl::fromLocalFile(path).toString() : path);
        // Visibility is tested as well, since the buttons are hidden when there is nothing to page
        // to. The limit of 30 keeps a list without end from hanging the test.
        for (int page = 0; page < 30 && parts.next->isVisible() && parts.next->isEnabled(); ++page)
            Click(parts.next);
        for (int page = 0; page < 30 && parts.pre->isVisible() && parts.pre->isEnabled(); ++page)
            Click(parts.pre);
    });
    QCOMPARE(outcome.opened, QStringList());
    // One second covers opening and paging both ways together, and the time taken is printed on
    // failure.
    QVERIFY2(outcome.elapsed_ms < 1000, qPrintable(QString::number(outcome.elapsed_ms)));
    // An SVG that names a pipe still shows its own drawing.
    if (source.startsWith(QLatin1String("names_pipe")) && parts.item->pixmap().width() == 20) {
        QCOMPARE(parts.Shown(), QColor(Qt::green));
    }
}

void ImageViewerTest::contentAloneFitsItsViewport()
{
    // The content works as a window of its own, without the viewer, its margins or a file behind
    // it.
    ImageViewerContent content;
    content.resize(420, 320);
    content.show();
    QVERIFY(QTest::qWaitForWindowExposed(&content));
    const Parts parts(&content);
    QImage image(2000, 1000, QImage::Format_ARGB32);
    image.fill(Qt::red);
    content.SetImage(image);
    // Measured and not assumed to be 420 by 320, as a frame would take some of it.
    const QSize room = content.viewport()->size();
    const QSize fitted = QSize(2000, 1000).scaled(room, Qt::KeepAspectRatio);
    // The picture is twice as wide as high and the room is not, so the width sets the scale. A
    // room of 420 by 320 would give 420 / 2000 = 0.21 and a height of 210.
    QCOMPARE(parts.item->scale(), double(fitted.width()) / 2000);
    QCOMPARE(parts.content->sceneRect().size().toSize(), fitted);
}

QTEST_MAIN(ImageViewerTest)
#include "tst_image_viewer.moc"
