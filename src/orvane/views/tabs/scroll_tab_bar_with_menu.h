#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QMargins>
#include <QString>

#include <memory>

class QAbstractButton;
class QHBoxLayout;
class QSpacerItem;

namespace orvane {

class BorderButtonFrame;
class ScrollTabBar;
class TabBarExtMenu;

// A horizontal strip of TabBarFrame tabs that may hold more tabs than fit: the tabs
// scroll sideways (by the wheel, 5 pixels a notch, not while the strip is disabled, and
// into view when checked), and
// while they are wider than the strip a more-button in a 52-pixel slot at the right end
// opens a menu of the tabs scrolled fully or partly out of view, in tab order, at the
// cursor (kept on the screen, and cut to it with its rows scrolling, as Menu is; closed,
// as without a choice, when the strip is hidden or disabled, itself or an ancestor). Choosing
// one checks it; a checked tab is scrolled into view with 20 pixels to spare before
// SignalTabClicked is emitted; a slot may delete the strip or its window. The checked
// tab stays in view as the strip is shown and resized, until the wheel scrolls the tabs;
// right to left alike.
//
// The strip does not watch its own size: call UpdateTabLayout after adding tabs and
// after every change of the strip's width. It shows or hides the slot and the
// more-button and limits the scrolling part to the width that is left. The limit never
// raises the strip's minimum width: the strip narrows with its window, and the next
// UpdateTabLayout brings up the more-button. The more-button's body fills the slot but
// for the 8 pixels at the strip's end; its shadow falls 8 pixels over the tabs beside it
// (to its left, or to its right in a right-to-left strip, whose slot is at the left end).
//
// Object names for style sheets: "ScrollTabBarWithMenu" (unless it has a name),
// "tab_bar_" (the scrolling part), "wgt_space_" (the slot); the more-button is a
// BorderButtonFrame ("btn_"), whose icon (18 x 4) the host sets through its
// qproperty-iconPath; the menu is a Menu of MenuItem rows.
class ORVANE_EXPORT ScrollTabBarWithMenu : public QFrame {
    Q_OBJECT
public:
    explicit ScrollTabBarWithMenu(QWidget* parent = nullptr);
    ~ScrollTabBarWithMenu() override;

    void AddTab(const QString& text);
    // -1 without tabs.
    int GetCurrentTabIndex();
    // Null for an index without a tab.
    QAbstractButton* GetTab(int index);
    // An index without a tab changes nothing.
    void SetCurrentTab(int index);
    void UpdateTabLayout();
    // Around and between the tabs (TabBarFrame::SetLayoutMargins and SetLayoutSpacing);
    // call UpdateTabLayout afterwards.
    void SetLayoutMargins(const QMargins& margins);
    void SetLayoutSpacing(int spacing);

signals:
    void SignalTabClicked(int tab_index_);

private slots:
    void OnFocusTabChanged(int tab_index);
    void OnShowMenu();
    void OnMenuClicked(int id);

private:
    struct Form {
        QHBoxLayout* layout = nullptr;
        ScrollTabBar* tab_bar = nullptr;
        QSpacerItem* spacer = nullptr;
        QWidget* wgt_space = nullptr;
    };

    void SetUpForm();

    std::unique_ptr<Form> ui_;
    TabBarExtMenu* ext_menu_ = nullptr;
    BorderButtonFrame* more_button_frame_ = nullptr;
};

}  // namespace orvane
