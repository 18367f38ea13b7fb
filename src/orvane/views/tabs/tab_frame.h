#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QString>

#include <memory>

class QHBoxLayout;
class QVBoxLayout;

namespace orvane {

class ScrollTabBarWithMenu;

// A ScrollTabBarWithMenu, 32 pixels high and 12 pixels in from the left, above a stack
// of pages that shows the page of the checked tab. Tab i belongs to the i-th page added.
//
// The first page added is shown (and its tab checked) without TabButtonClick; the
// signal comes each time another tab is checked and its page shown, once the tab is done
// with the click, so a slot may delete the frame or its window.
//
// Surprise: RemoveAllTab empties only the page stack. The tabs stay, and the pages stay
// children of the frame, hidden, until the caller deletes or reparents them; a tab
// checked afterwards still emits TabButtonClick, with no page to show.
//
// Object names for style sheets: "TabFrame" (unless it has a name), "menu_tab_bar_"
// (the strip), "tab_content_frame_" (the page area).
class ORVANE_EXPORT TabFrame : public QFrame {
    Q_OBJECT
public:
    explicit TabFrame(QWidget* parent = nullptr);
    ~TabFrame() override;

    // Adds a tab with `text`, then `page` to the stack. The second argument is not
    // used.
    void AddTab(QWidget* page, const QString& unused, const QString& text);
    // The same as AddTab(page, QString(), text).
    void AddTab(const QString& text, QWidget* page);
    // The current page's index, -1 without pages.
    int GetCurrentTabId();
    // The number of pages.
    int TabCount();
    // Checks the tab, which shows its page. An index without a tab changes nothing.
    void SetCurrentTab(int index);
    void RemoveAllTab();
    // Lays out the strip again (ScrollTabBarWithMenu::UpdateTabLayout): call it after
    // adding tabs and after resizes.
    void UpdateTabLayout();
    // Around the strip; (12, 0, 0, 0) by default.
    void SetTabBarMargin(int left, int top, int right, int bottom);
    // The strip's fixed height; 32 by default.
    void SetTabHeight(int height);

signals:
    void TabButtonClick(int button_id);

private slots:
    void OnButtonClicked(int button_id);

private:
    struct Form {
        QVBoxLayout* vertical_layout = nullptr;
        QHBoxLayout* horizontal_layout_3 = nullptr;
        ScrollTabBarWithMenu* menu_tab_bar = nullptr;
        QFrame* tab_content_frame = nullptr;
    };

    void SetUpForm();

    std::unique_ptr<Form> ui_;
};

}  // namespace orvane
