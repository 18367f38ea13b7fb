#pragma once

#include "../gallery_page.h"

class QLabel;
class QPushButton;

namespace orvane {
class Menu;
class UxMenu;
}  // namespace orvane

namespace gallery {

// The two menu families: the rows of each in every state, as still pictures on a menu
// body in the page, and buttons that open a fixed-colour Menu and a themed UxMenu, each
// with a submenu, for real (the chosen row shows in a result line). A screenshot opens
// both menus side by side as windows.
//
// Object name for the host sheets: "menu_result_label_".
class MenusPage : public GalleryPage {
    Q_OBJECT
public:
    MenusPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void AddFixedColourRows();
    void AddThemedRows();
    void AddLiveMenus();
    void OpenMenu();
    void OpenUxMenu();
    void ShowChoice(const QString& row_text);

    orvane::Menu* menu_ = nullptr;
    orvane::UxMenu* ux_menu_ = nullptr;
    QPushButton* menu_button_ = nullptr;
    QPushButton* ux_menu_button_ = nullptr;
    QLabel* result_label_ = nullptr;
};

}  // namespace gallery
