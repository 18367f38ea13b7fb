#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QPointer>
#include <QString>

#include <memory>

class QEvent;
class QMouseEvent;
class QObject;

namespace orvane {

class ClickRoute;
class UxLabel;
class UxMenu;

// A row of a UxMenu: from left to right an optional icon, the text, an optional
// shortcut text and a 12 x 12 right icon (the selection mark or the submenu indicator).
// A new row reads "menu text" and has the id -1.
//
// A release of any mouse button on a row without a submenu emits SignalItemClicked().
// An enabled row with a submenu opens it while the cursor is over the row, to the right
// of the row with its body's top level with the row's top, flipping to the left of the
// row and upwards (body's bottom level with the row's bottom) where it would leave the
// screen's available geometry, by the size of its present content also when it shows
// already. The submenu hides when the cursor moves over neither the row nor the submenu.
//
// The row follows the style manager: its labels follow the font-size type, its spacing
// (8, scaled) too, and "uNeutralColorType" ("light" or "dark") the colour types.
//
// Style sheets select "uHover" (cursor over the row or its submenu), "uEnabled",
// "uNeutralColorType" and "uType" ("selected" once SetSelected() was called,
// "attached_menu" once a submenu was attached; the last call wins). The right icon's
// picture comes from the style sheets ("qproperty-iconPath" on "right_icon_label_");
// it is shown while the row is selected or has a submenu.
//
// Object names: the row "UxMenuItem" (unless it has a name), "horizontalLayout",
// "left_icon_label_", "text_label_", "shotcut_label_", "right_icon_label_".
class ORVANE_EXPORT UxMenuItem : public QFrame {
    Q_OBJECT
public:
    // SizeNormal: a 16 x 16 icon and 14-pixel text; SizeSmall: 14 x 14 and 13 pixels.
    enum SizeType : int {
        SizeNormal = 0,
        SizeSmall = 1,
    };
    Q_ENUM(SizeType)

    explicit UxMenuItem(QWidget* parent = nullptr);
    ~UxMenuItem() override;

    void SetId(int id);
    int GetId() const;

    void SetText(const QString& text);
    // Hidden while `text` is empty.
    void SetShotcut(const QString& text);
    // The icon is hidden while `path` is empty.
    void SetLeftIconPath(const QString& path);
    // A value other than the two above is only stored.
    void SetSizeType(SizeType size_type);
    void SetSelected(bool selected);

    // The row does not take `menu` over: create the submenu as the row's child. A
    // destroyed submenu is forgotten.
    void SetAttachedMenu(UxMenu* menu);
    UxMenu* GetAttachedMenu() const;

    UxLabel* GetLeftIconLabel() const;
    UxLabel* GetTextLabel() const;
    UxLabel* GetRightIconLabel() const;

signals:
    // A slot may delete the row, its menu or the window holding it; the menus that the
    // row reports to and that the slot left alive still react.
    void SignalItemClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnFontSizeTypeChanged();
    void OnColorTypesChanged();

private:
    // The menus connect the row and follow its clicks through its route.
    friend class UxMenu;
    struct Form;

    void UpdateHoverStyle(bool hover);
    void UpdateRightIconVisible();
    void ShowAttachedMenu();
    void PlaceAttachedMenu();

    std::unique_ptr<Form> form_;
    std::unique_ptr<ClickRoute> click_route_;
    // The row's application-wide filter is installed: from the pointer's first visit on,
    // or from its submenu's attachment.
    bool watching_ = false;
    QPointer<UxMenu> attached_menu_;
    int id_ = -1;
    SizeType size_type_ = SizeNormal;
    bool selected_ = false;
};

}  // namespace orvane
