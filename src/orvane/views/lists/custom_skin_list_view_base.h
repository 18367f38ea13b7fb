#pragma once

#include <orvane/orvane_export.h>
#include <orvane/views/lists/custom_skin_list_view_delegate_base.h>

#include <QColor>
#include <QListView>
#include <QPointer>

namespace orvane {

// A list view whose look values a style sheet or a designer can set
// (qproperty-background: ...; for the 17 colours, qproperty-backgroundradius and
// qproperty-textAlignment) and that hands every value on to its skin delegate.
//
// The view keeps a mirror of every value, so its getters answer with or without a
// delegate. A setter stores the value in the mirror and then, only while the view has
// a delegate, passes it to the delegate's setter of the same name. No setter repaints.
// The mirror starts with its own defaults, which differ from the delegate's for
// colorHover and colorSelected (blue) and textAlignment (0); a value reaches the
// delegate only once its setter is called.
//
// A derived view installs its delegate with setItemDelegate and records it in
// skin_delegate_ (ListView does so in its constructor). The delegate is not owned
// through this record; one that dies first is forgotten.
//
// Deleting from a slot: what a press, release or key makes the view or its delegate
// emit goes out once the view has finished handling that event, so a slot connected to
// those signals may delete the view or its window. Qt's own pressed, clicked,
// activated, doubleClicked and entered are sent from inside Qt's handling: a slot
// connected to them must delete the view, or its window, with deleteLater.
class ORVANE_EXPORT CustomSkinListViewBase : public QListView {
    Q_OBJECT
    Q_PROPERTY(int backgroundradius READ Backgroundradius WRITE SetBackgroundradius)
    Q_PROPERTY(QColor background READ Background WRITE SetBackground)
    Q_PROPERTY(QColor backgroundHover READ BackgroundHover WRITE SetBackgroundHover)
    Q_PROPERTY(QColor backgroundSelected READ BackgroundSelected WRITE SetBackgroundSelected)
    Q_PROPERTY(QColor tagBackgroundColor READ TagBackgroundColor WRITE SetTagBackgroundColor)
    Q_PROPERTY(QColor tagColor READ TagColor WRITE SetTagColor)
    Q_PROPERTY(QColor color READ Color WRITE SetColor)
    Q_PROPERTY(QColor colorHover READ ColorHover WRITE SetColorHover)
    Q_PROPERTY(QColor colorSelected READ ColorSelected WRITE SetColorSelected)
    Q_PROPERTY(QColor checkboxReplacedColorDisabled READ CheckboxReplacedColorDisabled WRITE
                   SetCheckboxReplacedColorDisabled)
    Q_PROPERTY(QColor checkboxReplacedColor READ CheckboxReplacedColor WRITE SetCheckboxReplacedColor)
    Q_PROPERTY(
        QColor checkboxReplacedColorHover READ CheckboxReplacedColorHover WRITE SetCheckboxReplacedColorHover)
    Q_PROPERTY(QColor checkboxReplacedColorChecked READ CheckboxReplacedColorChecked WRITE
                   SetCheckboxReplacedColorChecked)
    Q_PROPERTY(QColor leftIcon1ReplacedColor READ LeftIcon1ReplacedColor WRITE SetLeftIcon1ReplacedColor)
    Q_PROPERTY(QColor leftIcon1ReplacedColorHover READ LeftIcon1ReplacedColorHover WRITE
                   SetLeftIcon1ReplacedColorHover)
    Q_PROPERTY(QColor rightIcon1ReplacedColor READ RightIcon1ReplacedColor WRITE SetRightIcon1ReplacedColor)
    Q_PROPERTY(QColor rightIcon1ReplacedColorHover READ RightIcon1ReplacedColorHover WRITE
                   SetRightIcon1ReplacedColorHover)
    Q_PROPERTY(Qt::Alignment textAlignment READ TextAlignment WRITE SetTextAlignment)
public:
    using Skin = CustomSkinListViewDelegateBase::Skin;

    explicit CustomSkinListViewBase(QWidget* parent = nullptr);

    int Backgroundradius() const;
    void SetBackgroundradius(int radius);
    QColor Background() const;
    void SetBackground(const QColor& color);
    QColor BackgroundHover() const;
    void SetBackgroundHover(const QColor& color);
    QColor BackgroundSelected() const;
    void SetBackgroundSelected(const QColor& color);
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
    QColor CheckboxReplacedColorDisabled() const;
    void SetCheckboxReplacedColorDisabled(const QColor& color);
    QColor CheckboxReplacedColor() const;
    void SetCheckboxReplacedColor(const QColor& color);
    QColor CheckboxReplacedColorHover() const;
    void SetCheckboxReplacedColorHover(const QColor& color);
    QColor CheckboxReplacedColorChecked() const;
    void SetCheckboxReplacedColorChecked(const QColor& color);
    QColor LeftIcon1ReplacedColor() const;
    void SetLeftIcon1ReplacedColor(const QColor& color);
    QColor LeftIcon1ReplacedColorHover() const;
    void SetLeftIcon1ReplacedColorHover(const QColor& color);
    QColor RightIcon1ReplacedColor() const;
    void SetRightIcon1ReplacedColor(const QColor& color);
    QColor RightIcon1ReplacedColorHover() const;
    void SetRightIcon1ReplacedColorHover(const QColor& color);
    Qt::Alignment TextAlignment() const;
    void SetTextAlignment(Qt::Alignment alignment);

    // Values without a property; only the row height can be read back.
    int GetRowHeight() const;
    void SetRowHeight(int height);
    void SetCheckboxLeftMargin(int margin);
    void SetLeftMargin(int margin);
    void SetRightMargin(int margin);
    void SetFontSize(int size);
    void SetLeftIcon1Size(int size);
    void SetCheckboxSize(int size);
    void SetTextLeftMargin(int margin);
    void SetExternTagRightMargin(int margin);
    void SetRightIcon1LeftMargin(int margin);
    void SetRightIcon1Size(int size);

protected:
    // Both hold back what the event makes the view emit until its handling is over.
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The view's mirror, with the view's own defaults.
    static Skin ViewDefaults();

    QPointer<CustomSkinListViewDelegateBase> skin_delegate_;
    Skin skin_ = ViewDefaults();

private:
    // Stores `value` in the mirror and, with a delegate, passes it to `setter`.
    template <typename Value, typename Argument>
    void Forward(Value Skin::*field, void (CustomSkinListViewDelegateBase::*setter)(Argument),
                 const Value& value);
};

}  // namespace orvane
