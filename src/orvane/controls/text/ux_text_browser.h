#pragma once

#include <orvane/orvane_export.h>

#include <QFont>
#include <QTextBrowser>

namespace orvane {

class UxScrollBar;

// A read-only rich-text display with an overlay UxScrollBar (themed set), and the base
// of the themed text edit.
//
// The document has no margin. The font is the style manager's adjustment of a source
// font (pixel size 14 at start), resized with the font-size type once
// SetFontSizeTypeChangeAware(true) is called, and the block of the text cursor gets the
// style manager's minimum line height for that font's pixel size (the taller paragraph
// height after SetIsParagragh(true)). The native vertical bar is off and followed by the
// overlay bar; the horizontal policy is left as it is.
//
// Undo: on while the browser is editable (setReadOnly(false)), off and emptied while it
// is read-only, Qt's browsers keeping none. The line height set before any edit is no
// undo step.
class ORVANE_EXPORT UxTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit UxTextBrowser(QWidget* parent = nullptr);

    // Keeps `font` as the source font and shows its adjusted form.
    void SetFont(const QFont& font);
    void SetFontSizeTypeChangeAware(bool aware);
    // Used by the next line-height update.
    void SetIsParagragh(bool is_paragraph);
    // Follows the document: fixed height = document height + 2 (whole pixels, cut down),
    // adjusted when switched on, after every text change and whenever the document's
    // size changes.
    void SetHeightAdaptive(bool on);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnAdjustHeight();
    void OnFontSizeTypeChanged();

private:
    void ApplyAdjustedFont();
    void AdjustLineHeight();

    UxScrollBar* scroll_bar_ = nullptr;
    bool font_size_aware_ = false;
    QFont source_font_;
    bool is_paragraph_ = false;
};

}  // namespace orvane
