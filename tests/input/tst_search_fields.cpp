/*
 * Tests two search inputs: one reports typed text at once or after a delay, the other also carries
 * a strip of chips with pictures. Layout is checked by reading pixels from a strip that
 * MakePaintable() gives known colours, and by measuring texts in the strip's own font. Pictures
 * come from a test server whose answers can fail or be held back, and UniqueTarget() gives each
 * request an address of its own so that earlier loads do not interfere. Tests that need a real
 * window keep it in window_, which cleanup() destroys.
 */
#include "../support/http_test_server.h"

#include <orvane/input/search/search_block_line_edit.h>
#include <orvane/input/search/search_block_view.h>
#include <orvane/input/search/search_line_edit.h>
#include <orvane/utils/url_image_loader.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;

namespace {

const QColor kBoxColor(Qt::red);
const QColor kPictureColor(Qt::blue);
const QColor kBackground(Qt::white);
// The middle of a block's picture, from the block's left edge.
const QPoint kPictureCentre(6 + 8, 2 + 8);
// Width of a chip's box beyond its text, so a text of 40 px gives a box of 72 px.
constexpr int kBlockExtra = 32;

// Starts from the widget's current font, so a test that changes the font must do so before it
// measures.
QFont StripFont(const QWidget& widget)
{
    QFont font = widget.font();
    font.setPixelSize(12);
    return font;
}

// A text whose advance at 12 px in the widget's font is exactly `advance`, built from
// runs of two characters; empty when no such text is found.
QString TextOfAdvance(const QWidget& widget, int advance)
{
    const QFontMetrics metrics(StripFont(widget));
    const QString chars = QStringLiteral("ilt1rjfsxaeonuhkdbpqgvyzcmwABCDEFGHKMNOPRSTUVWXYZ");
    for (QChar a : chars) {
        for (QChar b : chars) {
            for (int n = 0; n < 20; ++n) {
                for (int m = 0; m < 10; ++m) {
                    const QString text = QString(n, a) + QString(m, b);
                    // The text is measured as a whole, because kerning and rounding can make it
                    // differ from the sum of its characters. The empty text of n = m = 0 is left
                    // out, since an empty result means that nothing was found.
                    if (!text.isEmpty() && metrics.horizontalAdvance(text) == advance) return text;
                }
            }
        }
    }
    return QString();
}

// One colour throughout, so scaling the picture down to a chip leaves the colour at its centre
// unchanged.
QByteArray SolidPng(const QColor& colour)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A strip on a white ground with opaque boxes, so that pixels tell box, picture and gap
// apart.
void MakePaintable(SearchBlockView* view)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, kBackground);
    view->setPalette(palette);
    // A child widget does not fill its own background by default, so without this the gaps in a
    // strip inside a field would not be painted by the strip.
    view->setAutoFillBackground(true);
    view->SetBlockBackgroundColor(kBoxColor);
}

// grab() renders a widget even when it is not shown, so the tests can read pixels without opening
// a window.
QColor PixelAt(QWidget* widget, const QPoint& point)
{
    return widget->grab().toImage().pixelColor(point);
}

// The counter runs on for the whole process: "/blue" may become "/blue?n=3" in one call and
// "/blue?n=4" in the next. A picture cached by one test therefore cannot answer another. Answers
// are still set on the server by the bare path.
QString UniqueTarget(const QString& path)
{
    static int serial = 0;
    return QStringLiteral("%1?n=%2").arg(path).arg(++serial);
}

}  // namespace

class SearchFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void triggerDelay_data();
    void triggerDelay();
    void backspaceRemovesTheLastChip_data();
    void backspaceRemovesTheLastChip();
    void backspaceWithTextLeavesTheChips();
    void clearBlock();
    void slotMayDeleteTheFieldOnBackspace();
    void chipFigures();
    void manyChipsStayInsideANarrowField();
    void typingRoomOnlyWhileThereAreChips();
    void chipsAreMeasuredWithTheirStripsFont();
    void failedPictureLeavesTheChipBare();
    void latePictureGoesToItsChip_data();
    void latePictureGoesToItsChip();

private:
    // Fields created with this window as parent are deleted with it, also when a failed check
    // leaves the test early.
    QScopedPointer<QWidget> window_;
};

void SearchFieldsTest::cleanup()
{
    window_.reset();
}

// A delay of -1 reports each change at once, five texts for "hello". From 0 upwards the keys are
// gathered into one report with the final text.
void SearchFieldsTest::triggerDelay_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<QStringList>("reports");
    QTest::newRow("no delay") << -1
                              << QStringList{QStringLiteral("h"), QStringLiteral("he"), QStringLiteral("hel"),
                                             QStringLiteral("hell"), QStringLiteral("hello")};
    QTest::newRow("300 ms") << 300 << QStringList{QStringLiteral("hello")};
    QTest::newRow("0 ms") << 0 << QStringList{QStringLiteral("hello")};
}

void SearchFieldsTest::triggerDelay()
{
    QFETCH(int, delay);
    QFETCH(QStringList, reports);

    SearchLineEdit field;
    field.SetTriggerDelayTimeMs(delay);
    QSignalSpy spy(&field, &SearchLineEdit::sgnTriggerSearch);
    // Started before the first key, so the time measured includes the typing and cannot be shorter
    // than the wait after the last key. For 300 ms the lowest value accepted is 285.
    QElapsedTimer clock;
    clock.start();
    QTest::keyClicks(field.GetLineEdit(), QStringLiteral("hello"));
    // The five keys are delivered without a return to the event loop, so even a delay of 0 has not
    // reported yet.
    if (delay >= 0) QCOMPARE(spy.count(), 0);

    QTRY_COMPARE(spy.count(), reports.size());
    QStringList texts;
    for (const QList<QVariant>& args : qAsConst(spy)) texts << args.at(0).toString();
    QCOMPARE(texts, reports);
    // A coarse timer may fire up to 5 % early.
    if (delay > 0)
        QVERIFY2(clock.elapsed() >= delay * 95 / 100, qPrintable(QString::number(clock.elapsed())));
}

void SearchFieldsTest::backspaceRemovesTheLastChip_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("backspace") << int(Qt::Key_Backspace);
    QTest::newRow("delete") << int(Qt::Key_Delete);
}

// The line edit is empty, so both keys act on the chips and the count goes from 2 to 1 to 0. The
// third press finds no chip and must not signal again.
void SearchFieldsTest::backspaceRemovesTheLastChip()
{
    QFETCH(int, key);
    HttpTestServer server;
    SearchBlockLineEdit field;
    field.AppendBlock(QStringLiteral("Ann"), server.Url(UniqueTarget("/none")));
    field.AppendBlock(QStringLiteral("Bob"), server.Url(UniqueTarget("/none")));
    QCOMPARE(field.BlockCount(), 2);
    // The field is not shown in this test, so isVisible() would be false either way. isVisibleTo()
    // asks whether the strip would appear along with the field.
    QVERIFY(field.GetBlockView()->isVisibleTo(&field));
    QSignalSpy spy(&field, &SearchBlockLineEdit::sgnBlockCountChanged);
    QLineEdit* edit = field.GetLineEdit();

    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QVERIFY(field.GetBlockView()->isVisibleTo(&field));

    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);
    QVERIFY(!field.GetBlockView()->isVisibleTo(&field));

    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(field.BlockCount(), 0);
}

void SearchFieldsTest::backspaceWithTextLeavesTheChips()
{
    SearchBlockLineEdit field;
    // Adding the chip to the strip directly, with an image instead of an address, keeps the
    // network out of this test.
    field.GetBlockView()->AppendBlock(QStringLiteral("Ann"), QImage());
    field.SetText(QStringLiteral("ab"));
    // Puts the caret behind "b" without selecting, so Backspace has a character to delete and the
    // chip must stay.
    field.GetLineEdit()->end(false);
    QTest::keyClick(field.GetLineEdit(), Qt::Key_Backspace);
    QCOMPARE(field.GetLineEdit()->text(), QStringLiteral("a"));
    QCOMPARE(field.BlockCount(), 1);
}

void SearchFieldsTest::clearBlock()
{
    HttpTestServer server;
    SearchBlockLineEdit field;
    QSignalSpy spy(&field, &SearchBlockLineEdit::sgnBlockCountChanged);
    // Clearing or popping with no chips leaves the count as it was, so neither call may signal.
    field.ClearBlock();
    field.PopBlock();
    QCOMPARE(spy.count(), 0);

    field.AppendBlock(QStringLiteral("Ann"), server.Url(UniqueTarget("/none")));
    field.AppendBlock(QStringLiteral("Bob"), server.Url(UniqueTarget("/none")));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 2);
    field.ClearBlock();
    // Both chips go in one step: a single signal carrying 0 follows the two from appending, not
    // one signal per chip.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toInt(), 0);
    QCOMPARE(field.BlockCount(), 0);
    QCOMPARE(field.GetBlockView()->width(), 0);
    QVERIFY(!field.GetBlockView()->isVisibleTo(&field));
}

// The slot runs inside the field's own key handling, so the field is already gone when the signal
// returns. Code that runs after the emit must not touch the field or its children.
void SearchFieldsTest::slotMayDeleteTheFieldOnBackspace()
{
    window_.reset(new QWidget);
    window_->setGeometry(100, 100, 400, 100);
    QPointer<SearchBlockLineEdit> field = new SearchBlockLineEdit(window_.data());
    field->setGeometry(10, 10, 360, 32);
    field->GetBlockView()->AppendBlock(QStringLiteral("Ann"), QImage());
    window_->show();
    // A key sent to a window goes to its focus widget, so the window has to be active and the edit
    // focused before the key press.
    QVERIFY(QTest::qWaitForWindowActive(window_.data()));
    field->GetLineEdit()->setFocus();
    connect(field.data(), &SearchBlockLineEdit::sgnBlockCountChanged, window_.data(),
            [field] { delete field.data(); });

    // Through the window, as a key press of the user arrives.
    QTest::keyClick(window_->windowHandle(), Qt::Key_Backspace);
    // The pointer clears itself when the field is destroyed, which proves that the slot ran.
    QVERIFY(!field);
}

void SearchFieldsTest::chipFigures()
{
    SearchBlockView view;
    MakePaintable(&view);
    const QString forty = TextOfAdvance(view, 40);
    const QString sixty = TextOfAdvance(view, 60);
    QVERIFY2(!forty.isEmpty() && !sixty.isEmpty(), "no text of the wanted advance in this font");

    QCOMPARE(view.height(), 20);
    view.AppendBlock(forty, QImage());
    view.AppendBlock(sixty, QImage());
    QCOMPARE(view.BlockCount(), 2);
    // The boxes are 40 + 32 = 72 and 60 + 32 = 92 px wide. Each chip adds a gap of 4 px and an
    // allowance of 2 px, so the strip is 72 + 6 + 92 + 6 = 176.
    QCOMPARE(view.width(), 176);

    const QImage pixels = view.grab().toImage();
    const int y = 10;
    // The first box covers columns 0 to 71, the gap 72 to 75 and the second box 76 to 167.
    // Checking the pixels on both sides of an edge catches a shift of a single pixel.
    QCOMPARE(pixels.pixelColor(0, y), kBoxColor);
    QCOMPARE(pixels.pixelColor(71, y), kBoxColor);
    QCOMPARE(pixels.pixelColor(72, y), kBackground);
    QCOMPARE(pixels.pixelColor(75, y), kBackground);
    QCOMPARE(pixels.pixelColor(76, y), kBoxColor);
    QCOMPARE(pixels.pixelColor(76 + 92 - 1, y), kBoxColor);
    QCOMPARE(pixels.pixelColor(76 + 92, y), kBackground);
    // Text in the box, not over the picture's place.
    QCOMPARE(pixels.pixelColor(kPictureCentre), kBoxColor);

    view.PopBlock();
    // One chip is left: 72 + 6 = 78.
    QCOMPARE(view.width(), 78);
    view.Clear();
    QCOMPARE(view.width(), 0);
    view.PopBlock();
    QCOMPARE(view.BlockCount(), 0);
}

void SearchFieldsTest::manyChipsStayInsideANarrowField()
{
    constexpr int kChips = 8;
    constexpr int kFieldWidth = 298;
    window_.reset(new QWidget);
    window_->setGeometry(100, 100, 400, 100);
    auto* field = new SearchBlockLineEdit(window_.data());
    field->setGeometry(10, 10, kFieldWidth, 32);
    SearchBlockView* strip = field->GetBlockView();
    MakePaintable(strip);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
    const QFontMetrics metrics(StripFont(*strip));
    int needed = 0;
    for (int i = 0; i < kChips; ++i) {
        const QString text = QStringLiteral("Person %1").arg(i);
        field->AppendBlock(text, QString());
        needed += metrics.horizontalAdvance(text) + kBlockExtra + 6;
    }
    // Makes sure that the strip really has to be cut. Even without their texts eight chips take 8
    // * 38 = 304 px, more than the 298 of the field.
    QVERIFY(needed > kFieldWidth);
    const QString newest = QStringLiteral("Person %1").arg(kChips - 1);
    const int newest_width = metrics.horizontalAdvance(newest) + kBlockExtra;

    // Wider and narrower again, as a host's layout does it.
    for (int width : {kFieldWidth + 200, kFieldWidth}) {
        field->resize(width, field->height());
        // Polled, since the layout may settle after resize() has returned.
        QTRY_VERIFY(field->rect().contains(strip->geometry()));
        QLineEdit* edit = field->GetLineEdit();
        QVERIFY(field->rect().contains(edit->geometry()));
        // right() is the last column inside the strip, so the strict comparison lets the two touch
        // but not overlap.
        QVERIFY(strip->geometry().right() < edit->geometry().left());
        QVERIFY2(edit->width() >= 80, qPrintable(QString::number(edit->width())));

        // The newest chip shows whole at the strip's right end: its box runs from its
        // left edge to 2 px per chip before the strip's end (the allowance).
        const int newest_right = strip->width() - 2 * kChips - 4 - 1;
        const QImage pixels = strip->grab().toImage();
        // With eight chips newest_right is the strip's width less 21: 16 px of allowance, 4 px of
        // gap, and 1 because columns count from 0.
        QCOMPARE(pixels.pixelColor(newest_right, 10), kBoxColor);
        QCOMPARE(pixels.pixelColor(newest_right + 1, 10), kBackground);
        QCOMPARE(pixels.pixelColor(newest_right - newest_width + 1, 10), kBoxColor);
        // The box starts at newest_right - newest_width + 1, so this column is two to its left,
        // inside the 4 px gap after the chip before.
        QCOMPARE(pixels.pixelColor(newest_right - newest_width - 1, 10), kBackground);
    }

    // Typing goes into the edit beside them.
    field->GetLineEdit()->setFocus();
    QTest::keyClicks(field->GetLineEdit(), QStringLiteral("abc"));
    QCOMPARE(field->GetLineEdit()->text(), QStringLiteral("abc"));
}

void SearchFieldsTest::typingRoomOnlyWhileThereAreChips()
{
    // Without chips the block field narrows as far as a plain search field does.
    SearchLineEdit plain;
    SearchBlockLineEdit field;
    // Taken from a plain field at run time, because the minimum depends on style and font.
    const int plain_minimum = plain.minimumSizeHint().width();
    QCOMPARE(field.minimumSizeHint().width(), plain_minimum);
    field.AppendBlock(QStringLiteral("Person"), QString());
    // The 80 px are reserved for typing while a chip is there. PopBlock() and ClearBlock() must
    // both give them back, so each is tried on its own.
    QCOMPARE(field.GetLineEdit()->minimumWidth(), 80);
    field.PopBlock();
    QCOMPARE(field.minimumSizeHint().width(), plain_minimum);
    field.AppendBlock(QStringLiteral("Person"), QString());
    field.ClearBlock();
    QCOMPARE(field.minimumSizeHint().width(), plain_minimum);
}

void SearchFieldsTest::chipsAreMeasuredWithTheirStripsFont()
{
    const QString text = QStringLiteral("WWWWiiii");
    SearchBlockView narrow;
    narrow.setFont(QFont(QStringLiteral("DejaVu Sans Condensed")));
    SearchBlockView wide;
    wide.setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
    const int narrow_advance = QFontMetrics(StripFont(narrow)).horizontalAdvance(text);
    const int wide_advance = QFontMetrics(StripFont(wide)).horizontalAdvance(text);
    // If the system replaced both families by the same font, the widths would agree and the test
    // would prove nothing, so it stops here.
    QVERIFY(narrow_advance != wide_advance);

    narrow.AppendBlock(text, QImage());
    wide.AppendBlock(text, QImage());
    QCOMPARE(narrow.width(), narrow_advance + kBlockExtra + 6);
    QCOMPARE(wide.width(), wide_advance + kBlockExtra + 6);
}

void SearchFieldsTest::failedPictureLeavesTheChipBare()
{
    HttpTestServer server;
    QVERIFY(server.IsListening());
    server.SetResponse(QStringLiteral("/missing"), 404, QByteArray());
    server.SetResponse(QStringLiteral("/blue"), 200, SolidPng(kPictureColor));
    SearchBlockView view;
    MakePaintable(&view);
    view.AppendBlock(QStringLiteral("Ann"), server.Url(UniqueTarget("/missing")));
    // Waits for the 404 before the second picture is requested, which fixes the order of the two
    // answers.
    QTRY_COMPARE(server.Completed(), 1);
    // A picture asked for later arrives after the failed answer has been handled.
    const QString blue = server.Url(UniqueTarget("/blue"));
    view.AppendBlock(QStringLiteral("Bob"), blue);
    const int second = view.width() / 2 + 2;  // both texts are three letters: equal blocks
    QTRY_COMPARE(PixelAt(&view, QPoint(second, 0) + kPictureCentre), kPictureColor);

    QCOMPARE(view.BlockCount(), 2);
    // The blue picture is in place by now, so the failed answer has been dealt with and the first
    // chip must still show its bare box.
    QCOMPARE(PixelAt(&view, kPictureCentre), kBoxColor);
}

// In the pop and clear rows Bob moves into the place Ann had. A picture matched to its chip by
// position alone would then be painted on Bob.
void SearchFieldsTest::latePictureGoesToItsChip_data()
{
    QTest::addColumn<QString>("before_answer");  // what happens while the picture is on its way
    QTest::addColumn<bool>("first_has_picture");
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("pop, append") << "pop" << false;
    QTest::newRow("clear, append") << "clear" << false;
    QTest::newRow("strip deleted") << "delete" << false;
}

void SearchFieldsTest::latePictureGoesToItsChip()
{
    QFETCH(QString, before_answer);
    QFETCH(bool, first_has_picture);

    HttpTestServer server;
    server.SetHeld(QStringLiteral("/slow"));
    QPointer<SearchBlockView> view = new SearchBlockView;
    MakePaintable(view);
    const QString url = server.Url(UniqueTarget("/slow"));
    view->AppendBlock(QStringLiteral("Ann"), url);
    // The request must have reached the server before the chip is removed, or the picture would
    // not be on its way yet.
    QTRY_COMPARE(server.HeldCount(), 1);

    if (before_answer == "pop") view->PopBlock();
    if (before_answer == "clear") view->Clear();
    // Deleting the strip clears the QPointer, and the checks of view below rely on that.
    if (before_answer == "delete") delete view.data();
    // In the row "nothing" Ann is still there, so the count is 1 and no second chip is added.
    if (view && view->BlockCount() == 0) view->AppendBlock(QStringLiteral("Bob"), QImage());

    QVERIFY(server.ReleaseHeld(200, SolidPng(kPictureColor)));
    // The loader stores the answer and then calls back, in one go.
    QTRY_VERIFY(UrlImageLoader::Instance()->IsImageInCache(url));
    // With the strip deleted, the test has nothing left to read: getting through the answer
    // without a crash is the result.
    if (!view) return;
    // Read once without polling, as the callback has already run. Polling could not show that a
    // picture stays away.
    QCOMPARE(PixelAt(view, kPictureCentre), first_has_picture ? kPictureColor : kBoxColor);
    // The strip has no parent, so the test has to delete it.
    delete view.data();
}

QTEST_MAIN(SearchFieldsTest)
#include "tst_search_fields.moc"
