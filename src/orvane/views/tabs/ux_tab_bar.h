#pragma once

#include <orvane/orvane_export.h>

#include <QFont>
#include <QFrame>
#include <QSize>
#include <QString>

#include <memory>

class QButtonGroup;
class QEvent;
class QHBoxLayout;
class QPropertyAnimation;
class QShowEvent;
class QVBoxLayout;

namespace orvane {

// The tab bar of the themed set: a row of checkable UxIconTextButton tabs, an optional
// icon before each text, and a 3-pixel indicator line in a strip of its own under the
// row that slides under the checked tab in 100 ms (ease-out).
//
// Tabs are only ever added; their indexes are the order of adding, from 0. The first tab
// added is checked without SignalCurrentTabIndexChanged; from then on exactly one tab is
// checked, and the signal comes each time another one becomes checked, by a click or by
// SetCurrentTabIndex. Clicking the checked tab again emits nothing. The signal goes out
// once the tab is done with the click or key, so a slot may delete the bar or its window.
//
// The line follows the checked tab at once when that tab moves or changes size (a new
// font size, a relayout) and once the bar is shown and laid out.
//
// Object names for style sheets: "UxTabBar" (the bar, unless it has a name),
// "tab_container_" (the row), "line_container_" (the strip), "line_" (the indicator).
// The tabs carry the states of UxIconTextButton ("uChecked", "uHover"...).
class ORVANE_EXPORT UxTabBar : public QFrame {
    Q_OBJECT
public:
    struct TabInfo {
        QFont font;  // through UxIconTextButton::SetFont: give it a pixel size
        QString text;
        QSize icon_size;
        QString icon_path;  // empty: no icon
    };

    explicit UxTabBar(QWidget* parent = nullptr);
    ~UxTabBar() override;

    void AddTab(const TabInfo& info);
    // An index without a tab changes nothing.
    void SetCurrentTabIndex(int index);
    // Between the tabs; 6 by default.
    void SetSpacingBetweenTabs(int spacing);
    // Between the row of tabs and the strip of the line; 6 by default.
    void SetSpacingBetweenTabsAndLine(int spacing);
    // Only tabs added afterwards follow the font-size type; tabs already added keep
    // their setting.
    void SetFontSizeTypeChangeAware(bool aware);
    // The index of the checked tab, -1 without tabs. Changes nothing.
    int GetCurrentTabIndex() const;

signals:
    void SignalCurrentTabIndexChanged(int current_tab_index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnTabToggled(int tab_index, bool checked);
    // The tabs rescale themselves; the line follows their resize.
    void OnFontSizeTypeChanged();

private:
    struct Form {
        QVBoxLayout* layout = nullptr;
        QFrame* tab_container = nullptr;
        QHBoxLayout* tab_container_layout = nullptr;
        QFrame* line_container = nullptr;
    };

    void SetUpForm();
    void UpdateLineGeometry(bool animated);

    std::unique_ptr<Form> ui_;
    QButtonGroup* button_group_ = nullptr;
    QFrame* line_ = nullptr;
    QPropertyAnimation* line_animation_ = nullptr;
    bool font_size_aware_ = false;
    int tab_count_ = 0;
};

}  // namespace orvane
