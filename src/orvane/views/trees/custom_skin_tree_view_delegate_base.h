#pragma once

#include <orvane/orvane_export.h>

#include <QColor>
#include <QStyledItemDelegate>

namespace orvane {

// The look values of a skinned tree view, for a host's own delegate to paint with. This
// base only holds them: it paints nothing of its own, and its setters (which
// CustomeSkinTreeViewBase calls) store without repainting. A derived delegate reads
// them from the protected member skin_. An invalid colour means "keep the icon or check
// box as it is drawn".
class ORVANE_EXPORT CustomSkinTreeViewDelegateBase : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The values, with their defaults.
    struct Skin {
        bool branchIconInRight = false;
        QColor background = QColor(Qt::red);
        QColor backgroundHover = QColor(Qt::green);
        QColor backgroundSelected = QColor(Qt::green);
        QColor extandColor = QColor(Qt::blue);
        QColor branchColor = QColor(Qt::black);
        QColor branchColorHover = QColor(0x02, 0x63, 0xFA);
        QColor branchColorSelected = QColor(0x02, 0x63, 0xFA);
        QColor checkboxReplacedColor;
        QColor checkboxReplacedColorHover;
        QColor checkboxReplacedColorChecked;
        QColor checkboxReplacedColorDisabled;
        QColor color = QColor(Qt::black);
        QColor colorHover = QColor(Qt::blue);
        QColor colorSelected = QColor(Qt::blue);
        QColor tagColor;
        QColor tagBackgroundColor;
        QColor leftIconReplacedColor;
        QColor rightIconReplacedColor;
        int leftMargin = 8;
        int rightMargin = 0;
        int checkboxSize = 24;
        int fontSize = 14;
        int decorateIconSize = 32;
        int decorateIconLeftMargin = 0;
        int textLeftMargin = 12;
        int branchIconLeftMargin = 12;
        int branchIconSize = 16;
        int textExtraDescribeLeftMargin = 8;
        int externTagRightMargin = 4;
    };

    explicit CustomSkinTreeViewDelegateBase(QObject* parent = nullptr);

    void SetBranchIconInRight(bool in_right);
    void SetBackground(const QColor& color);
    void SetBackgroundHover(const QColor& color);
    void SetBackgroundSelected(const QColor& color);
    void SetExtandColor(QColor color);
    void SetBranchColor(const QColor& color);
    void SetBranchColorHover(const QColor& color);
    void SetBranchColorSelected(const QColor& color);
    void SetCheckboxReplacedColor(const QColor& color);
    void SetCheckboxReplacedColorHover(const QColor& color);
    void SetCheckboxReplacedColorChecked(const QColor& color);
    void SetCheckboxReplacedColorDisabled(const QColor& color);
    void SetColor(const QColor& color);
    void SetColorHover(const QColor& color);
    void SetColorSelected(const QColor& color);
    void SetTagColor(const QColor& color);
    void SetTagBackgroundColor(const QColor& color);
    void SetLeftIconReplacedColor(const QColor& color);
    void SetRightIconReplacedColor(const QColor& color);
    void SetLeftMargin(int margin);
    void SetRightMargin(int margin);
    void SetCheckboxSize(int size);
    void SetFontSize(int size);
    void SetDecorateIconSize(int size);
    void SetDecorateIconLeftMargin(int margin);
    void SetTextLeftMargin(int margin);
    void SetBranchIconLeftMargin(int margin);
    void SetBranchIconSize(int size);
    void SetTextExtraDescribeLeftMargin(int margin);
    void SetExternTagRightMargin(int margin);

protected:
    Skin skin_;
};

}  // namespace orvane
