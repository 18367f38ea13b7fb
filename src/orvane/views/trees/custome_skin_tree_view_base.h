#pragma once

#include <orvane/orvane_export.h>
#include <orvane/views/trees/custom_skin_tree_view_delegate_base.h>

#include <QColor>
#include <QPointer>
#include <QTreeView>

namespace orvane {

// A tree view whose look values a style sheet can set (qproperty-background: ...; and
// so on for the 17 colour properties) and that hands every value on to its skin
// delegate, a CustomSkinTreeViewDelegateBase that a host delegate derives from. It
// paints nothing of its own.
//
// The view keeps its own copy of every value, so its getters answer with or without a
// delegate, but it passes a value on only while it has one, at the moment the value is
// set: a derived view installs its delegate with setItemDelegate and records it in
// skin_delegate_ before the first value arrives, typically in its constructor. The
// delegate is not owned through this record; one that dies first is simply forgotten.
//
// The view emits no signal of its own; Qt's pressed, clicked, doubleClicked, expanded,
// collapsed and the others are sent from inside Qt's handling of the event, so a slot
// connected to them must delete the view, or its window, with deleteLater.
class ORVANE_EXPORT CustomeSkinTreeViewBase : public QTreeView {
    Q_OBJECT
    Q_PROPERTY(QColor background READ Background WRITE SetBackground)
    Q_PROPERTY(QColor backgroundHover READ BackgroundHover WRITE SetBackgroundHover)
    Q_PROPERTY(QColor backgroundSelected READ BackgroundSelected WRITE SetBackgroundSelected)
    Q_PROPERTY(QColor branchColor READ BranchColor WRITE SetBranchColor)
    Q_PROPERTY(QColor branchColorHover READ BranchColorHover WRITE SetBranchColorHover)
    Q_PROPERTY(QColor branchColorSelected READ BranchColorSelected WRITE SetBranchColorSelected)
    Q_PROPERTY(QColor tagBackgroundColor READ TagBackgroundColor WRITE SetTagBackgroundColor)
    Q_PROPERTY(QColor tagColor READ TagColor WRITE SetTagColor)
    Q_PROPERTY(QColor color READ Color WRITE SetColor)
    Q_PROPERTY(QColor colorHover READ ColorHover WRITE SetColorHover)
    Q_PROPERTY(QColor colorSelected READ ColorSelected WRITE SetColorSelected)
    Q_PROPERTY(QColor extandColor READ ExtandColor WRITE SetExtandColor)
    Q_PROPERTY(QColor leftIconReplacedColor READ LeftIconReplacedColor WRITE SetLeftIconReplacedColor)
    Q_PROPERTY(QColor checkboxReplacedColorDisabled READ CheckboxReplacedColorDisabled WRITE
                   SetCheckboxReplacedColorDisabled)
    Q_PROPERTY(QColor checkboxReplacedColor READ CheckboxReplacedColor WRITE SetCheckboxReplacedColor)
    Q_PROPERTY(
        QColor checkboxReplacedColorHover READ CheckboxReplacedColorHover WRITE SetCheckboxReplacedColorHover)
    Q_PROPERTY(QColor checkboxReplacedColorChecked READ CheckboxReplacedColorChecked WRITE
                   SetCheckboxReplacedColorChecked)
public:
    using Skin = CustomSkinTreeViewDelegateBase::Skin;

    explicit CustomeSkinTreeViewBase(QWidget* parent = nullptr);

    QColor Background() const;
    void SetBackground(const QColor& color);
    QColor BackgroundHover() const;
    void SetBackgroundHover(const QColor& color);
    QColor BackgroundSelected() const;
    void SetBackgroundSelected(const QColor& color);
    QColor BranchColor() const;
    void SetBranchColor(const QColor& color);
    QColor BranchColorHover() const;
    void SetBranchColorHover(const QColor& color);
    QColor BranchColorSelected() const;
    void SetBranchColorSelected(const QColor& color);
    QColor TagBackgroundColor() const;
    void SetTagBackgroundColor(const QColor& color);
    QColor TagColor() const;
    void SetTagColor(const QColor& color);
    QColor Color() const;
    void SetColor(const QColor& color);
    QColor ColorHover() const;
    void SetColorHover(const QColor& color);
    QColor ColorSelected() const;
    void SetColorSelected(const QColor& color);
    QColor ExtandColor() const;
    void SetExtandColor(QColor color);
    QColor LeftIconReplacedColor() const;
    void SetLeftIconReplacedColor(const QColor& color);
    QColor CheckboxReplacedColorDisabled() const;
    void SetCheckboxReplacedColorDisabled(const QColor& color);
    QColor CheckboxReplacedColor() const;
    void SetCheckboxReplacedColor(const QColor& color);
    QColor CheckboxReplacedColorHover() const;
    void SetCheckboxReplacedColorHover(const QColor& color);
    QColor CheckboxReplacedColorChecked() const;
    void SetCheckboxReplacedColorChecked(const QColor& color);

    // Values without a property or getter; a derived view reads them from skin_.
    void SetBranchIconInRight(bool in_right);
    void SetLeftMargin(int margin);
    void SetRightMargin(int margin);
    void SetFontSize(int size);
    void SetDecorateIconSize(int size);
    void SetDecorateIconLeftMargin(int margin);
    void SetTextLeftMargin(int margin);
    void SetBranchIconLeftMargin(int margin);
    void SetBranchIconSize(int size);
    void SetTextExtraDescribeLeftMargin(int margin);
    void SetExternTagRightMargin(int margin);

protected:
    QPointer<CustomSkinTreeViewDelegateBase> skin_delegate_;
    // The view's copy of the values, with the delegate's defaults. The view has no
    // setter for the check box size or the right icon's colour: those stay as they are.
    Skin skin_;

private:
    // Stores `value` in the view's copy and, with a delegate, passes it to `setter`.
    template <typename Value, typename Argument>
    void Forward(Value Skin::*field, void (CustomSkinTreeViewDelegateBase::*setter)(Argument),
                 const Value& value);
};

}  // namespace orvane
