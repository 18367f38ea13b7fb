#pragma once

#include <orvane/orvane_export.h>

#include <QLabel>
#include <QString>
#include <QTextLayout>

namespace orvane {

// A label that wraps its text over several lines, at word boundaries or, for a word
// longer than a line, anywhere. It shows at most the maximum line count (10 unless
// changed); when the text needs more, the last shown line holds the rest of the text
// cut on the right with "…". A "\n" in the text starts a new line.
//
// The label's height follows the text: the contents margins plus the font's line
// spacing times the number of lines shown, and lines are painted that far apart. It is worked out by SetText,
// on show and on a font change, at the width of that moment; a later resize keeps the height, while painting
// wraps the text again at the current width. So give the label its width (fixed, or by a layout before it is
// shown) before its text. A maximum line count below 1 shows no line.
//
// The QLabel text itself stays empty; the text is read with Text(). SetText drops every
// backslash followed by "r" (the two characters, as found in texts escaped by hand);
// a real carriage return is kept. A Unicode line separator also starts a new line and
// reads back as "\n".
class ORVANE_EXPORT MultiLineElideLabel : public QLabel {
    Q_OBJECT
public:
    explicit MultiLineElideLabel(QWidget* parent);

    void SetText(const QString& text);
    QString Text() const;

    // Stored only: it applies at the next height adjustment and the next paint.
    void SetMaxLineCount(int count);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void AdjustHeight();
    int ContentWidth() const;
    int ShownLineCount() const;

    static constexpr int kDefaultMaxLineCount = 10;

    QTextLayout text_layout_;
    int max_line_count_ = kDefaultMaxLineCount;
    int line_count_ = 0;
};

}  // namespace orvane
