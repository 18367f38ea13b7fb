#include "toast_window.h"

#include <orvane/windows/tips/shared_tip_p.h>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTextLayout>
#include <QTextOption>

namespace orvane {
namespace {

const QSize kFormSize(200, 100);
const QRect kFormLabelGeometry(20, 20, 141, 51);
constexpr double kWindowOpacity = 0.82;
// The widest text kept on one line.
constexpr int kOneLineMaxWidth = 195;
constexpr int kOneLineHeight = 28;
const QSize kTwoLineSize(211, 48);
// Between the window's edges and the label's.
constexpr int kLabelSideInset = 8;
constexpr int kLabelTopInset = 4;

using SharedToastWindow = SharedTip<ToastWindow>;

// `text` as the label shows it on two lines of `width`: the first line as word wrap
// breaks it, the rest cut to one line with "…". Cutting the whole text to twice the
// width is not enough where lines break between words: a third line would be clipped.
QString FitTwoLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (!first.isValid()) {
        layout.endLayout();
        return text;
    }
    first.setLineWidth(width);
    layout.endLayout();
    const int first_length = first.textLength();
    return text.left(first_length) +
           QFontMetrics(font).elidedText(text.mid(first_length), Qt::ElideRight, width);
}

}  // namespace

ToastWindow* ToastWindow::GetInstance()
{
    ToastWindow* window = SharedToastWindow::Get();
    if (!window) {
        window = new ToastWindow(nullptr);
        SharedToastWindow::Set(window);
    }
    return window;
}

ToastWindow::ToastWindow(QWidget* parent) : QMainWindow(parent)
{
    SetupUi();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                   Qt::WindowStaysOnTopHint);
    setWindowOpacity(kWindowOpacity);
}

void ToastWindow::SetupUi()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("toast_window"));
    resize(kFormSize);
    ui_.central_widget = new QWidget(this);
    ui_.central_widget->setObjectName(QStringLiteral("central_widget_"));
    ui_.toast_frame = new QFrame(ui_.central_widget);
    ui_.toast_frame->setObjectName(QStringLiteral("toast_frame_"));
    ui_.toast_frame->setGeometry(QRect(QPoint(0, 0), kFormSize));
    ui_.toast_frame->setFrameShape(QFrame::StyledPanel);
    ui_.toast_frame->setFrameShadow(QFrame::Raised);
    ui_.toast_label = new QLabel(ui_.toast_frame);
    ui_.toast_label->setObjectName(QStringLiteral("toast_label_"));
    ui_.toast_label->setGeometry(kFormLabelGeometry);
    ui_.toast_label->setWordWrap(true);
    setCentralWidget(ui_.central_widget);
}

void ToastWindow::setToastText(const QString& text)
{
    if (text.isEmpty()) return;
    const QFontMetrics metrics(ui_.toast_label->font());
    const int text_width = metrics.horizontalAdvance(text);
    QString shown = text;
    QSize size(text_width + 2 * kLabelSideInset, kOneLineHeight);
    if (text_width > kOneLineMaxWidth) {
        size = kTwoLineSize;
        shown = FitTwoLines(text, ui_.toast_label->font(), size.width() - 2 * kLabelSideInset);
        ui_.toast_label->setWordWrap(true);
    }
    resize(size);
    ui_.toast_frame->resize(size);
    ui_.toast_label->setGeometry(kLabelSideInset, kLabelTopInset, size.width() - 2 * kLabelSideInset,
                                 size.height() - 2 * kLabelTopInset);
    ui_.toast_label->setText(shown);
}

}  // namespace orvane
