#pragma once

#include "../gallery_page.h"

#include <QPointer>

class QFrame;

namespace orvane {
class Button;
class ToastPopup;
}  // namespace orvane

namespace gallery {

// The toasts and the registered tooltips: the themed toast over an area of the page in
// each of its types, the fixed-colour toast in its five types as still pictures and live
// over a button, the bare toast window with a short and a long text, and buttons whose
// registered tooltips show on each side.
//
// The live toasts and the tooltip are windows of their own. A screenshot shows each of
// them with a long display time and lists them for pictures of their own.
class ToastsAndToolTipsPage : public GalleryPage {
    Q_OBJECT
public:
    ToastsAndToolTipsPage(const QString& title, QWidget* parent);

    void PrepareScreenshot() override;
    bool IsReadyForScreenshot() const override;
    QVector<NamedWindow> ScreenshotWindows() const override;
    void FinishScreenshot() override;

private:
    void AddThemedToasts();
    void AddFixedColourToasts();
    void AddToastWindow();
    void AddToolTips();
    void ShowThemedToast(int type, int display_ms);
    void ShowFixedColourToast(int display_ms);
    void ToggleToastWindow(orvane::Button* target, const char* text_key);

    QFrame* themed_area_ = nullptr;
    orvane::Button* popup_target_ = nullptr;
    orvane::Button* long_text_target_ = nullptr;
    orvane::Button* tooltip_owner_ = nullptr;
    // The page's own fixed-colour toast, a window that ends with the page.
    QPointer<orvane::ToastPopup> popup_;
    orvane::Button* shown_window_target_ = nullptr;
};

}  // namespace gallery
