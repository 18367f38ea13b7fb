#pragma once

#include "../gallery_page.h"

class QPushButton;
class QStandardItemModel;

namespace orvane {
class LanguageSelectorPopup;
class ListViewPopup;
class SortFilterListViewPopup;
class UxListViewItemDelegate;
class UxListViewPopup;
}  // namespace orvane

namespace gallery {

// The list popups, each opened below its own button as an application opens them (the
// popups never place themselves): a plain ListViewPopup of recent files, a
// SortFilterListViewPopup of contacts sorted by name, a themed UxListViewPopup of
// actions with leading icons, and the LanguageSelectorPopup, whose choice changes the
// gallery's language. A screenshot opens the themed popup and the language selector
// side by side as windows.
class ListPopupsPage : public GalleryPage {
    Q_OBJECT
public:
    ListPopupsPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void MakePopups();
    void OpenListPopup();
    void OpenSortFilterPopup();
    void OpenUxPopup();
    void OpenLanguagePopup();

    orvane::ListViewPopup* list_popup_ = nullptr;
    orvane::SortFilterListViewPopup* sort_filter_popup_ = nullptr;
    orvane::UxListViewPopup* ux_popup_ = nullptr;
    orvane::UxListViewItemDelegate* ux_delegate_ = nullptr;
    QStandardItemModel* ux_model_ = nullptr;
    orvane::LanguageSelectorPopup* language_popup_ = nullptr;
    QPushButton* list_button_ = nullptr;
    QPushButton* sort_filter_button_ = nullptr;
    QPushButton* ux_button_ = nullptr;
    QPushButton* language_button_ = nullptr;
};

}  // namespace gallery
