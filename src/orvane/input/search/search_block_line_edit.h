#pragma once

#include <orvane/input/search/search_line_edit.h>
#include <orvane/orvane_export.h>

#include <QString>

namespace orvane {

// A search field with removable chips in front of its text, held and drawn by the
// field's chip strip (GetBlockView(), "wgt_block_view"), which shows while there are
// chips. Backspace or Delete in the empty field removes the last chip.
//
// The chips stay inside the field: given more chips than fit, the strip shows the
// newest and cuts the oldest off, and the edit keeps at least 80 px to type in while
// there are chips; without them the field narrows as a plain search field does.
//
// sgnBlockCountChanged reports the new number of chips after each change; clearing or
// popping nothing reports nothing. A slot connected to it may delete the field.
class ORVANE_EXPORT SearchBlockLineEdit : public SearchLineEdit {
    Q_OBJECT
public:
    explicit SearchBlockLineEdit(QWidget* parent = nullptr);

    // A chip with `text` whose picture is fetched from `image_url`.
    void AppendBlock(const QString& text, const QString& image_url);
    int BlockCount() const;
    void ClearBlock();
    void PopBlock();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sgnBlockCountChanged(int cnt);
};

}  // namespace orvane
