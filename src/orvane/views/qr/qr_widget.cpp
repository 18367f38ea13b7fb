#include "qr_widget.h"

#include <QPainter>
#include <QRectF>
#include <QVector>

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace orvane {
namespace {

// The smallest symbol version the encoder may choose; it grows from there as the data
// needs.
constexpr int kMinimumVersion = 7;
constexpr int kLevelLowest = QR_ECLEVEL_L;
constexpr int kLevelHighest = QR_ECLEVEL_H;
constexpr unsigned char kDarkModuleBit = 0x01;

struct SymbolDeleter {
    void operator()(QRcode* symbol) const { QRcode_free(symbol); }
};
using Symbol = std::unique_ptr<QRcode, SymbolDeleter>;

bool FitsLatin1(const QString& text)
{
    constexpr ushort kLatin1Last = 0xFF;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= kLatin1Last; });
}

// What the encoder's case-insensitive mode does to a text: a to z in upper case.
void ToUpperAscii(QByteArray& bytes)
{
    for (char& byte : bytes) {
        if (byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
    }
}

Symbol Encode(const QRWidget::Params& params)
{
    if (params.level < kLevelLowest || params.level > kLevelHighest) return nullptr;
    // Latin-1 keeps its single bytes; any other text goes as UTF-8 in 8-bit mode, which
    // readers take as it is, where Kanji mode would misread the UTF-8 bytes.
    int hint = params.hint;
    QByteArray bytes;
    if (FitsLatin1(params.text)) {
        bytes = params.text.toLatin1();
    } else {
        bytes = params.text.toUtf8();
        if (hint == QR_MODE_KANJI) hint = QR_MODE_8;
    }
    const auto level = static_cast<QRecLevel>(params.level);
    // The string encoder stops at the first NUL and would drop the rest of the text, so
    // bytes holding one go whole, as 8-bit data, with the case rule applied here.
    if (bytes.contains('\0')) {
        if (hint != QR_MODE_8 && hint != QR_MODE_KANJI) return nullptr;
        if (!params.case_sensitive) ToUpperAscii(bytes);
        return Symbol(QRcode_encodeData(
            bytes.size(), reinterpret_cast<const unsigned char*>(bytes.constData()), kMinimumVersion, level));
    }
    return Symbol(QRcode_encodeString(bytes.constData(), kMinimumVersion, level,
                                      static_cast<QRencodeMode>(hint), params.case_sensitive ? 1 : 0));
}

}  // namespace

QRWidget::QRWidget(QWidget* parent) : QWidget(parent) {}

QRWidget::Params QRWidget::GetParams() const
{
    return params_;
}

void QRWidget::SetParams(const Params& params)
{
    params_ = params;
    update();
}

void QRWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);

    const Symbol symbol = Encode(params_);
    if (!symbol || symbol->width <= 0) return;

    const int modules = symbol->width;
    const double module_size = static_cast<double>(width()) / modules;
    QVector<QRectF> dark;
    for (int row = 0; row < modules; ++row) {
        const unsigned char* line = symbol->data + row * modules;
        for (int column = 0; column < modules; ++column) {
            if (line[column] & kDarkModuleBit) {
                dark.append(QRectF(column * module_size, row * module_size, module_size, module_size));
            }
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(params_.foreground);
    painter.drawRects(dark);
}

}  // namespace orvane
