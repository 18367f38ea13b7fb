#pragma once

#include "../gallery_page.h"

#include <QPointer>

namespace orvane {
class ScrollContentWidget;
class TextBrowser;
class UxTextBrowser;
}  // namespace orvane

namespace gallery {

// Overlay scroll bars, the scroll container and the text browsers: both bars with the
// pointer away from and over the text they scroll, a column and a row of items in the
// container, the plain base widget saying its size, and the two browsers in their
// states.
//
// Object names for the host sheets: "themed_scroll_panel_", the outlined panel under
// each themed scrolled sample, "scroll_item_", the items in the container, and
// "scroll_base_sample_", the base widget.
class ScrollTextPage : public GalleryPage {
    Q_OBJECT
public:
    ScrollTextPage(const QString& title, QWidget* parent);

    // Brings the pointer over the samples that show the hovered bars.
    void PrepareScreenshot() override;

private:
    void AddScrollBars();
    void AddScrollContainers();
    void AddTextBrowsers();

    // Themed components take the component sheet from their window; the themed samples
    // get it on frames of their own instead, again on every change of colour types.
    QWidget* ThemedFrame(QWidget* content);

    QPointer<orvane::TextBrowser> hovered_browser_;
    QPointer<orvane::UxTextBrowser> hovered_themed_browser_;
    QPointer<orvane::ScrollContentWidget> hovered_column_;
};

}  // namespace gallery
