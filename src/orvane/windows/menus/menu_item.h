#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QMargins>
#include <QPointer>
#include <QString>

#include <memory>

class QEvent;
class QMouseEvent;
class QObject;
class QSize;

namespace orvane {

class ClickRoute;
class Label;
class Menu;

// A row of a Menu: from left to right an optional 16 x 16 icon, the text, an optional
// shortcut text and a 12 x 12 submenu indicator, 31 pixels high.
//
// A release of any mouse button on a row without a submenu emits clicked(); a row with a
// submenu emits nothing and opens the submenu while the cursor is over it, with the
// submenu's body starting half its left shadow width right of the row's right edge, its
// top shadow level with the row's top. Where the screen's available geometry has no
// room for it there, it opens on the other side of the row (its body ending half its
// right shadow left of the row) and upwards (its bottom shadow level with the row's
// bottom), and where neither fits it is moved inside; a submenu taller than the screen
// is cut and scrolls (see Menu). The submenu hides again when the cursor moves over
// neither the row nor the submenu.
//
// Margins: left 16, or 12 with the icon shown; right 24, or 12 with a shortcut or the
// submenu indicator shown; 8 pixels between icon and text and 20 between text and a
// shown shortcut. With custom margins on (SetCustomMarginsAndSpacings()), the row also
// gets a top and bottom margin of 10 from the next margin adjustment on (a change of
// icon, shortcut or indicator visibility); left, right and spacings stay as above.
//
// Style sheets select "uHover" ("true" while the cursor is over the row or its
// submenu). The icon, the indicator picture and the fonts come from the host's style
// sheets. Object names: the row "MenuItem" (unless it has a name), "horizontalLayout",
// "left_icon_label_", "text_label_", "shotcut_label_", "right_icon_label_".
class ORVANE_EXPORT MenuItem : public QFrame {
    Q_OBJECT
public:
    explicit MenuItem(QWidget* parent = nullptr);
    ~MenuItem() override;

    void SetText(const QString& text);
    // The shortcut label shows exactly when `text` is not empty.
    void SetShotcut(const QString& text);
    // The left icon label, for the caller to fill.
    Label* GetLeftIcon();
    void SetLeftIconVisible(bool visible);

    // Takes `menu` as the row's child (a tool window) and shows the indicator; null
    // detaches the submenu and hides the indicator. A destroyed submenu is forgotten.
    void SetAttachedMenu(Menu* menu);
    Menu* GetAttachedMenu();

    // Only stored: applies at the next margin adjustment.
    void SetCustomMarginsAndSpacings(bool custom);

signals:
    // A slot may delete the row, its menu or the window holding it; the menus that the
    // row reports to and that the slot left alive still react.
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    // The menus connect the row and follow its clicks through its route.
    friend class Menu;
    struct Form;

    void AdjustMarginsAndSpacings();
    void SetHover(bool hover);
    void SetLeftIconSize(const QSize& size);
    void SetRightIconSize(const QSize& size);
    void SetRightIconVisible(bool visible);
    void ShowAttachedMenu();

    std::unique_ptr<Form> form_;
    std::unique_ptr<ClickRoute> click_route_;
    // The row's application-wide filter is installed: from the pointer's first visit on,
    // or from its submenu's attachment.
    bool watching_ = false;
    QPointer<Menu> attached_menu_;
    bool custom_margins_flag_ = false;
    QMargins custom_margins_{20, 10, 44, 10};
    int custom_spacing_ = 12;
};

}  // namespace orvane
