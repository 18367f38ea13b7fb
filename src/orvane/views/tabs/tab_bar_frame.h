#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QList>
#include <QMargins>
#include <QString>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QPropertyAnimation;
class QResizeEvent;
class QShowEvent;
class QSpacerItem;
class QVBoxLayout;

namespace orvane {

// The tab bar of the fixed-colour set: a row of checkable Button tabs with a text, and a
// 2-pixel indicator line drawn 6 pixels below the checked tab (inside an 8-pixel strip
// under the row) that slides to a newly checked tab in 100 ms (ease-out).
//
// Tabs are only ever added; their indexes are the order of adding, from 0. The first tab
// added is checked without SignalTabClicked; the signal comes each time another tab
// becomes checked, by a click, a key or SetCurrentTab. It goes out once the tab is done
// with the click or key, so a slot may delete the frame or its window.
//
// The frame fixes its own width to its content: the tabs, the spacing between them (24
// by default), the layout margins and a 20-pixel trailing space. It is fitted again
// whenever that content changes width: a tab added, a tab's text or font (the
// application's font too), a tab shown or hidden, SetLayoutMargins, SetLayoutSpacing.
// A width the host fixes afterwards stands until the content changes width again.
//
// The line slides to a newly checked tab, and follows the checked tab at once when it
// moves or changes size (a relayout, right to left, another font) and when the frame is
// shown.
//
// Object names for style sheets: "TabBarFrame" (unless it has a name), "widget" (the
// row), "line_frame_" (the indicator). The tabs carry the states of Button.
class ORVANE_EXPORT TabBarFrame : public QFrame {
    Q_OBJECT
public:
    explicit TabBarFrame(QWidget* parent = nullptr);
    ~TabBarFrame() override;

    void AddTab(const QString& text);
    // An index without a tab changes nothing.
    void SetCurrentTab(int index);
    // -1 without tabs.
    int GetCurrentTabIndex();
    // Null for an index without a tab.
    QAbstractButton* GetTab(int index) const;
    // -1 for a button that is not a tab of this frame.
    int ButtonId(QAbstractButton* button) const;
    // In the order of adding.
    QList<QAbstractButton*> GetButtons();
    // The frame refits; the line follows the checked tab.
    void SetTabVisible(int index, bool visible);
    // true: the tabs stand centred in whatever width the frame is given; false (the
    // default): left-aligned.
    void SetTabHCenterAlignment(bool center);
    // Around the row of tabs.
    void SetLayoutMargins(const QMargins& margins);
    // Between the tabs; 24 by default.
    void SetLayoutSpacing(int spacing);

signals:
    void SignalTabClicked(int tab_index_);
    // After every resize of the frame.
    void sgnContentResize();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnTabToggled(int tab_index, bool checked);

private:
    struct Form {
        QVBoxLayout* layout = nullptr;
        QHBoxLayout* horizontal_layout = nullptr;
        QSpacerItem* leading_spacer = nullptr;
        QWidget* widget = nullptr;
        QHBoxLayout* tab_bar_content_layout = nullptr;
        QSpacerItem* trailing_spacer = nullptr;
        QSpacerItem* bottom_spacer = nullptr;
    };

    void SetUpForm();
    void FitWidthToContent();
    void UpdateLineGeometry(bool animated);

    std::unique_ptr<Form> ui_;
    QButtonGroup* button_group_ = nullptr;
    QFrame* line_frame_ = nullptr;
    QPropertyAnimation* line_animation_ = nullptr;
    int tab_count_ = 0;
    int fitted_width_ = 0;  // the content's width at the last fit
};

}  // namespace orvane
