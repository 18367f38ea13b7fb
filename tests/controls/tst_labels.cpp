#include <orvane/controls/labels/head_portrait_label.h>
#include <orvane/controls/labels/label.h>
#include <orvane/controls/labels/multi_line_elide_label.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/look/style_manager.h>

#include <QCursor>
#include <QFontMetrics>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using orvane::HeadPortraitLabel;
using orvane::Label;
using orvane::MultiLineElideLabel;
using orvane::StyleManager;
using orvane::UxLabel;

Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

const QString kFullSquare = QStringLiteral(":/labels/full_square.svg");
const QString kLeftHalf = QStringLiteral(":/labels/left_half.svg");
const QString kLongText = QStringLiteral("The quick brown fox jumps over the lazy dog");
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

QColor PixelAt(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}

// White background and black text, so that ink is any pixel that is not white.
void MakeInkable(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The width of the ink in the band of rows [top, top + height): from the left edge of
// the label to the right-most non-white pixel, less `left`; 0 without ink.
int InkWidth(const QImage& image, int left, int top, int height)
{
    int right = -1;
    for (int y = top; y < qMin(top + height, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) right = qMax(right, x);
    return right < 0 ? 0 : right + 1 - left;
}

constexpr int kMultiLineWidth = 220;
const QMargins kMultiLineMargins(10, 4, 10, 4);
constexpr int kContentWidth = 200;
constexpr int kInkTolerance = 3;

// A word about 0.6 of the content width, so that each line holds exactly one.
QString LineWord(const QFontMetrics& metrics)
{
    QString word;
    while (metrics.horizontalAdvance(word + QLatin1Char('m')) < kContentWidth * 6 / 10)
        word += QLatin1Char('m');
    return word;
}

}  // namespace

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void labelElidesWhenShown();
    void labelUpdateDisplayText_data();
    void labelUpdateDisplayText();
    void labelIcon();

    void uxLabelPointSizedFont();
    void uxLabelTextHeight_data();
    void uxLabelTextHeight();
    void uxLabelIconSize_data();
    void uxLabelIconSize();
    void uxLabelStatesAndClick_data();
    void uxLabelStatesAndClick();
    void uxLabelDeletedFromClickSlot();
    void uxLabelOpacityColourProperty();
    void uxLabelIconPainting_data();
    void uxLabelIconPainting();

    void multiLineRemovesEscapedReturn();
    void multiLineHeightAndLines_data();
    void multiLineHeightAndLines();
    void multiLineElidesLastLine();
    void multiLineMaxBelowOne_data();
    void multiLineMaxBelowOne();

    void headPortraitStretchesImage();
};

void TestLabels::cleanup()
{
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeNormal);
}

void TestLabels::labelElidesWhenShown()
{
    Label label;
    label.resize(100, 20);
    label.SetAutoElide(true);
    label.SetText(kLongText);
    QCOMPARE(label.text(), kLongText);

    label.show();
    const QString elided = QFontMetrics(label.font()).elidedText(kLongText, Qt::ElideRight, 98);
    QVERIFY(elided != kLongText);
    QCOMPARE(label.text(), elided);
    QCOMPARE(label.toolTip(), kLongText);
    QCOMPARE(label.Text(), kLongText);

    // Visible now: the next text is cut at once.
    const QString other = kLongText + kLongText;
    label.SetText(other);
    QCOMPARE(label.text(), QFontMetrics(label.font()).elidedText(other, Qt::ElideRight, 98));
    QCOMPARE(label.toolTip(), other);
}

void TestLabels::labelUpdateDisplayText_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("budget");
    QTest::newRow("zero uses the width") << 0 << 148;
    QTest::newRow("negative uses the width") << -5 << 148;
    QTest::newRow("given width") << 100 << 98;
}

void TestLabels::labelUpdateDisplayText()
{
    QFETCH(int, w);
    QFETCH(int, budget);
    Label label;
    label.resize(150, 20);
    label.SetText(kLongText + kLongText);
    label.UpdateDisplayText(w);
    QCOMPARE(label.text(),
             QFontMetrics(label.font()).elidedText(kLongText + kLongText, Qt::ElideRight, budget));
    QCOMPARE(label.toolTip(), kLongText + kLongText);
}

void TestLabels::labelIcon()
{
    Label label;
    QLabel plain;
    for (QLabel* each : {static_cast<QLabel*>(&label), &plain}) {
        each->resize(40, 20);
        each->setText(QStringLiteral("Ab"));
    }
    QCOMPARE(label.grab().toImage(), plain.grab().toImage());

    label.setStyleSheet(
        QStringLiteral("orvane--Label { qproperty-iconPath: \"%1\"; qproperty-iconReplacedColor1: "
                       "#ff0000; }")
            .arg(kFullSquare));
    label.ensurePolished();
    QCOMPARE(label.IconPath(), kFullSquare);
    for (const QPoint& point : {QPoint(0, 0), QPoint(39, 19), QPoint(20, 10)})
        QCOMPARE(PixelAt(&label, point.x(), point.y()), kRed);
}

void TestLabels::uxLabelPointSizedFont()
{
    UxLabel label;
    QPixmap red(10, 10);
    red.fill(kRed);
    label.setPixmap(red);
    label.resize(30, 30);
    QCOMPARE(PixelAt(&label, 5, 15), kRed);

    const QFont font_before = label.font();
    const QSize size_before = label.size();
    QFont points;
    points.setPointSize(20);
    label.SetFont(points);
    QCOMPARE(label.font(), font_before);
    QCOMPARE(label.size(), size_before);
    // Text mode draws the text only, so the pixmap is gone.
    QVERIFY(PixelAt(&label, 5, 15) != kRed);
}

void TestLabels::uxLabelTextHeight_data()
{
    QTest::addColumn<bool>("word_wrap");
    QTest::addColumn<double>("text_per_width");
    QTest::addColumn<int>("lines");
    QTest::newRow("no wrap, long text") << false << 2.5 << 1;
    QTest::newRow("wrap, short text") << true << 0.5 << 1;
    QTest::newRow("wrap, 2.5 widths") << true << 2.5 << 3;
}

void TestLabels::uxLabelTextHeight()
{
    QFETCH(bool, word_wrap);
    QFETCH(double, text_per_width);
    QFETCH(int, lines);
    constexpr int kPixelSize = 14;
    QFont font;
    font.setPixelSize(kPixelSize);
    const QFontMetrics metrics(StyleManager::GetInstance()->GetAdjustedFont(font, false));
    const QString text = kLongText + QLatin1Char(' ') + kLongText;
    const int text_width = metrics.boundingRect(text).width();

    UxLabel label;
    label.setWordWrap(word_wrap);
    label.setText(text);
    label.setFixedWidth(static_cast<int>(text_width / text_per_width));
    label.SetFont(font);
    QCOMPARE(label.font().pixelSize(), kPixelSize);
    // The fixed width is released; the height is whole lines.
    QCOMPARE(label.minimumWidth(), 0);
    QCOMPARE(label.maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(label.height(), StyleManager::GetInstance()->GetLineHeight(kPixelSize, false) * lines);
    QCOMPARE(label.minimumHeight(), label.maximumHeight());
}

void TestLabels::uxLabelIconSize_data()
{
    QTest::addColumn<bool>("aware");
    QTest::addColumn<bool>("set_type_after");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("aware, type set before") << true << false << QSize(19, 19);
    QTest::newRow("aware, type changed after") << true << true << QSize(19, 19);
    QTest::newRow("not aware") << false << false << QSize(16, 16);
}

void TestLabels::uxLabelIconSize()
{
    QFETCH(bool, aware);
    QFETCH(bool, set_type_after);
    QFETCH(QSize, expected);
    StyleManager* manager = StyleManager::GetInstance();
    if (!set_type_after) manager->SetFontSizeType(StyleManager::FontSizeLargest);

    UxLabel label;
    label.SetFontSizeTypeChangeAware(aware);
    label.SetIconSize(QSize(16, 16));
    if (set_type_after) {
        QCOMPARE(label.size(), QSize(16, 16));
        manager->SetFontSizeType(StyleManager::FontSizeLargest);
        // The change arrives queued.
        QCOMPARE(label.size(), QSize(16, 16));
    }
    QTRY_COMPARE(label.size(), expected);
    QCOMPARE(label.minimumSize(), label.maximumSize());
    QCOMPARE(label.GetIconParams().size, QSize(16, 16));
}

void TestLabels::uxLabelStatesAndClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestLabels::uxLabelStatesAndClick()
{
    QFETCH(Qt::MouseButton, button);
    QWidget window;
    window.resize(200, 100);
    auto* label = new UxLabel(&window);
    label->setGeometry(10, 10, 50, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(label, &UxLabel::SignalClicked);

    const QPoint inside = label->geometry().center();
    const QPoint outside(150, 80);
    QCursor::setPos(window.mapToGlobal(inside));
    QTest::mouseMove(window.windowHandle(), inside);
    QTRY_COMPARE(label->property("uHover").toString(), QStringLiteral("true"));
    QTest::mousePress(window.windowHandle(), button, {}, inside);
    QCOMPARE(label->property("uPressed").toString(), QStringLiteral("true"));
    QCOMPARE(clicked.count(), 0);
    // The release outside still reaches the pressed label.
    QTest::mouseRelease(window.windowHandle(), button, {}, outside);
    QCOMPARE(label->property("uPressed").toString(), QStringLiteral("false"));
    QCOMPARE(clicked.count(), 1);
    QCursor::setPos(window.mapToGlobal(outside));
    QTest::mouseMove(window.windowHandle(), outside);
    QTRY_COMPARE(label->property("uHover").toString(), QStringLiteral("false"));
}

void TestLabels::uxLabelDeletedFromClickSlot()
{
    QWidget window;
    window.resize(100, 60);
    QPointer<UxLabel> label = new UxLabel(&window);
    label->setGeometry(10, 10, 50, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    connect(label, &UxLabel::SignalClicked, label, [label] { delete label; });

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(label.isNull());
}

void TestLabels::uxLabelOpacityColourProperty()
{
    UxLabel label;
    QVERIFY(label.setProperty("iconReplacedOpacityColor1", QStringLiteral("rgba(255, 0, 0, 128)")));
    const QColor stored = label.GetIconParams().replaced_color1;
    QCOMPARE(stored.red(), 255);
    QCOMPARE(stored.alpha(), 128);
    QCOMPARE(label.property("iconReplacedOpacityColor1").toString(), QStringLiteral("#ff0000"));
}

void TestLabels::uxLabelIconPainting_data()
{
    QTest::addColumn<bool>("round");
    QTest::addColumn<QColor>("corner");
    QTest::newRow("square") << false << kBlue;
    QTest::newRow("round") << true << QColor(0, 0, 0, 0);
}

void TestLabels::uxLabelIconPainting()
{
    QFETCH(bool, round);
    QFETCH(QColor, corner);
    constexpr int kBorder = 4;
    UxLabel label;
    label.setAttribute(Qt::WA_TranslucentBackground);
    label.SetIconPath(kLeftHalf);
    label.SetIconSize(QSize(40, 40));
    QCOMPARE(label.size(), QSize(40, 40));
    label.SetIconReplacedColor1(kRed);
    label.SetIconBorderColor(kBlue);
    label.SetIconBorderWidth(kBorder);
    label.SetIconBackgroundColor(kGreen);
    label.SetIconRound(round);

    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(0, 0).rgba(), corner.rgba());
    QCOMPARE(image.pixelColor(1, 20), kBlue);           // the ring
    if (round) return;                                  // a round icon is cropped by a mask of the host
    QCOMPARE(image.pixelColor(kBorder + 2, 20), kRed);  // the icon, inside the ring
    QCOMPARE(image.pixelColor(40 - kBorder - 2, 20), kGreen);  // the fill, where the icon leaves it
}

void TestLabels::multiLineRemovesEscapedReturn()
{
    MultiLineElideLabel label(nullptr);
    label.SetText(QStringLiteral("a\\rb\\Rc\rd"));
    QCOMPARE(label.Text(), QStringLiteral("ab\\Rc\rd"));
    QVERIFY(label.text().isEmpty());
}

void TestLabels::multiLineHeightAndLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max_lines");
    QTest::addColumn<int>("shown_lines");
    QTest::newRow("one line") << QStringLiteral("ab") << 10 << 1;
    QTest::newRow("line break") << QStringLiteral("ab\ncd") << 10 << 2;
    QTest::newRow("two breaks, two shown") << QStringLiteral("ab\ncd\nef") << 2 << 2;
    QTest::newRow("wrapped words") << QStringLiteral("%1 %1 %1 %1 %1") << 10 << 5;
    QTest::newRow("wrapped words, three shown") << QStringLiteral("%1 %1 %1 %1 %1") << 3 << 3;
}

void TestLabels::multiLineHeightAndLines()
{
    QFETCH(QString, text);
    QFETCH(int, max_lines);
    QFETCH(int, shown_lines);
    MultiLineElideLabel label(nullptr);
    MakeInkable(&label);
    label.setFixedWidth(kMultiLineWidth);
    label.setContentsMargins(kMultiLineMargins);
    label.SetMaxLineCount(max_lines);
    const QFontMetrics metrics(label.font());
    const QString word = LineWord(metrics);
    if (text.contains(QLatin1String("%1"))) text = text.arg(word);
    label.SetText(text);

    QCOMPARE(label.Text(), text);
    const int spacing = metrics.lineSpacing();
    QCOMPARE(label.height(), kMultiLineMargins.top() + kMultiLineMargins.bottom() + spacing * shown_lines);

    // Every shown line carries ink, each full line as wide as its own text.
    const QImage image = label.grab().toImage();
    const QStringList lines =
        text.contains(QLatin1Char('\n')) ? text.split(QLatin1Char('\n')) : text.split(' ');
    for (int i = 0; i < shown_lines; ++i) {
        const int ink =
            InkWidth(image, kMultiLineMargins.left(), kMultiLineMargins.top() + i * spacing, spacing);
        QVERIFY2(ink > 0, qPrintable(QStringLiteral("line %1").arg(i)));
        if (shown_lines == lines.size())
            QVERIFY(qAbs(ink - metrics.horizontalAdvance(lines.at(i))) <= kInkTolerance);
    }
}

void TestLabels::multiLineElidesLastLine()
{
    MultiLineElideLabel label(nullptr);
    MakeInkable(&label);
    label.setFixedWidth(kMultiLineWidth);
    label.setContentsMargins(kMultiLineMargins);
    label.SetMaxLineCount(3);
    const QFontMetrics metrics(label.font());
    const QString word = LineWord(metrics);
    const QString five_lines = QStringLiteral("%1 %1 %1 %1 %1").arg(word);
    label.SetText(five_lines);

    // Two full lines, then the rest of the text cut on the right.
    const int spacing = metrics.lineSpacing();
    const QString rest = QStringLiteral("%1 %1 %1").arg(word);
    const int top = kMultiLineMargins.top();
    const int left = kMultiLineMargins.left();
    QImage image = label.grab().toImage();
    QVERIFY(qAbs(InkWidth(image, left, top, spacing) - metrics.horizontalAdvance(word)) <= kInkTolerance);
    QVERIFY(qAbs(InkWidth(image, left, top + spacing, spacing) - metrics.horizontalAdvance(word)) <=
            kInkTolerance);
    const int elided_width =
        metrics.horizontalAdvance(metrics.elidedText(rest, Qt::ElideRight, kContentWidth));
    QVERIFY(elided_width > metrics.horizontalAdvance(word) + 2 * kInkTolerance);
    QVERIFY(qAbs(InkWidth(image, left, top + 2 * spacing, spacing) - elided_width) <= kInkTolerance);

    // One line only: the whole text cut, or its first line with a mark that more follows.
    struct OneLine {
        QString text;
        QString shown;
    };
    const QChar ellipsis(0x2026);
    const OneLine cases[] = {
        {five_lines, metrics.elidedText(five_lines, Qt::ElideRight, kContentWidth)},
        {QStringLiteral("ab\ncd"), QStringLiteral("ab") + ellipsis},
    };
    label.SetMaxLineCount(1);
    for (const OneLine& one : cases) {
        label.SetText(one.text);
        QCOMPARE(label.height(), kMultiLineMargins.top() + kMultiLineMargins.bottom() + spacing);
        image = label.grab().toImage();
        QVERIFY2(
            qAbs(InkWidth(image, left, top, spacing) - metrics.horizontalAdvance(one.shown)) <= kInkTolerance,
            qPrintable(one.shown));
    }
}

void TestLabels::multiLineMaxBelowOne_data()
{
    QTest::addColumn<int>("max_lines");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
}

void TestLabels::multiLineMaxBelowOne()
{
    QFETCH(int, max_lines);
    MultiLineElideLabel label(nullptr);
    MakeInkable(&label);
    label.setFixedWidth(kMultiLineWidth);
    label.setContentsMargins(kMultiLineMargins);
    label.SetMaxLineCount(max_lines);
    label.SetText(kLongText + QStringLiteral("\n") + kLongText);
    QCOMPARE(label.height(), kMultiLineMargins.top() + kMultiLineMargins.bottom());
    label.show();
    const QImage image = label.grab().toImage();
    QCOMPARE(InkWidth(image, 0, 0, image.height()), 0);
}

void TestLabels::headPortraitStretchesImage()
{
    HeadPortraitLabel label;
    label.resize(40, 20);
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(kRed);
    label.SetImage(image);
    for (const QPoint& point : {QPoint(0, 0), QPoint(39, 19)})
        QCOMPARE(PixelAt(&label, point.x(), point.y()), kRed);
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
