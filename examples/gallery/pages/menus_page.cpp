/*
 * Presents two menu families twice: as still rows laid out in the page, and as live menus opened
 * from buttons. The helpers at the top build the rows for both uses. A live menu reports the
 * chosen row as a number, which RowName turns back into the text that ShowChoice puts in the
 * result label. The constructor adds the buttons before it makes the menus; the open methods read
 * the menu pointers at call time, so they may run only once construction is over. A screenshot
 * goes through the same open method for the first menu and places the second from its geometry.
 */
#include "menus_page.h"

#include "../gallery_text.h"

#include <orvane/controls/labels/label.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/windows/frames/round_shadow_frame.h>
#include <orvane/windows/menus/menu.h>
#include <orvane/windows/menus/menu_item.h>
#include <orvane/windows/menus/menu_separator.h>
#include <orvane/windows/menus/ux_menu.h>
#include <orvane/windows/menus/ux_menu_item.h>
#include <orvane/windows/menus/ux_menu_separator.h>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace gallery {

namespace {

using orvane::Menu;
using orvane::MenuItem;
using orvane::UxMenu;
using orvane::UxMenuItem;

constexpr char kChatIcon[] = ":/components_images/ic_chat.svg";
constexpr char kSettingsIcon[] = ":/components_images/ic_settings.svg";
constexpr char kStarIcon[] = ":/components_images/ic_star.svg";
constexpr int kFixedRowWidth = 200;
constexpr int kThemedContentWidth = 216;
// Horizontal space added between the two menus when they are opened side by side for a screenshot.
constexpr int kMenuGap = 16;
constexpr int kMenuBodyPadding = 8;

// Enums of the live menus' rows; the separators take the same numbers.
enum Row : int { RowCopy = 1, RowShare, RowToChat, RowByMail, RowPin, RowSettings, RowDelete };

struct RowText {
    Row row;
    const char* key;
};

// RowName finds an entry by its number, so the order here is free, but a row added to the enum
// needs an entry or its name comes out empty.
const RowText kRowTexts[] = {
    {RowCopy, "GALLERY_MENU_COPY"},      {RowShare, "GALLERY_MENU_SHARE"},
    {RowToChat, "GALLERY_MENU_TO_CHAT"}, {RowByMail, "GALLERY_MENU_BY_MAIL"},
    {RowPin, "GALLERY_MENU_PIN"},        {RowSettings, "GALLERY_MENU_SETTINGS"},
    {RowDelete, "GALLERY_MENU_DELETE"},
};

// Returns the first match, or a null string for a number that is not in the table, such as the
// defaults 0 and -1 of the row builders. RowName(3), for instance, passes over RowCopy and
// RowShare and returns the text of GALLERY_MENU_TO_CHAT.
QString RowName(int row)
{
    for (const RowText& text : kRowTexts)
        if (text.row == row) return Text(text.key);
    return QString();
}

// A row in the hover state for a still picture: the row writes the same property when
// the pointer enters it.
template <typename T>
T* Hovered(T* row)
{
    // The value is stored as text, the form in which style sheet property selectors compare it. Qt
    // does not restyle a widget when a dynamic property changes, hence the explicit polish that
    // follows.
    row->setProperty("uHover", orvane::BoolToString(true));
    orvane::Polish(row, true);
    // Handing back the concrete row type lets the call be nested directly inside addWidget().
    return row;
}

// The default 0 lies outside Row, which starts at 1, so a still row cannot be mistaken for a live
// one.
MenuItem* NewMenuItem(const QString& text, int item_enum = 0)
{
    auto* row = new MenuItem;
    row->SetText(text);
    row->setMinimumWidth(kFixedRowWidth);
    row->setProperty("uItemEnum", item_enum);
    return row;
}

// Changes the given row and returns the same pointer, so it can wrap NewMenuItem in one
// expression. The icon needs both steps here: its path, then its visibility.
MenuItem* WithIcon(MenuItem* row, const char* path)
{
    row->GetLeftIcon()->SetIconPath(QString::fromLatin1(path));
    row->SetLeftIconVisible(true);
    return row;
}

// The themed counterpart keeps its number through SetId instead of a property; its default -1 is
// outside Row as well.
UxMenuItem* NewUxMenuItem(const QString& text, int id = -1)
{
    auto* row = new UxMenuItem;
    row->SetText(text);
    row->SetId(id);
    return row;
}

// The live fixed-colour menu: copy, share (a submenu), a separator, settings, delete.
Menu* MakeMenu(QWidget* parent)
{
    auto* menu = new Menu(parent);
    auto* share = WithIcon(NewMenuItem(RowName(RowShare), RowShare), kChatIcon);
    auto* submenu = new Menu;
    submenu->AddItem(NewMenuItem(RowName(RowToChat), RowToChat));
    submenu->AddItem(NewMenuItem(RowName(RowByMail), RowByMail));
    share->SetAttachedMenu(submenu);
    auto* copy = NewMenuItem(RowName(RowCopy), RowCopy);
    // The keys are passed as plain text; the page itself registers no shortcut for them.
    copy->SetShotcut(QStringLiteral("Ctrl+C"));
    menu->AddItem(copy);
    menu->AddItem(share);
    // The separator takes the number of the row below it, so separator and settings row share the
    // value 6.
    menu->AddSeparator(RowSettings);
    menu->AddItem(WithIcon(NewMenuItem(RowName(RowSettings), RowSettings), kSettingsIcon));
    menu->AddItem(NewMenuItem(RowName(RowDelete), RowDelete));
    return menu;
}

// The live themed menu: copy, share (a submenu), pin (selected), a separator, settings,
// delete.
UxMenu* MakeUxMenu(QWidget* parent)
{
    auto* menu = new UxMenu(parent);
    auto* copy = NewUxMenuItem(RowName(RowCopy), RowCopy);
    copy->SetShotcut(QStringLiteral("Ctrl+C"));
    auto* share = NewUxMenuItem(RowName(RowShare), RowShare);
    share->SetLeftIconPath(QString::fromLatin1(kChatIcon));
    // As a child of its row the submenu ends with it, and so the row has to be created first.
    auto* submenu = new UxMenu(share);
    submenu->AddItem(NewUxMenuItem(RowName(RowToChat), RowToChat));
    submenu->AddItem(NewUxMenuItem(RowName(RowByMail), RowByMail));
    submenu->SetContentWidth(kThemedContentWidth);
    share->SetAttachedMenu(submenu);
    auto* pin = NewUxMenuItem(RowName(RowPin), RowPin);
    pin->SetSelected(true);
    auto* settings = NewUxMenuItem(RowName(RowSettings), RowSettings);
    settings->SetLeftIconPath(QString::fromLatin1(kSettingsIcon));
    menu->AddItem(copy);
    menu->AddItem(share);
    menu->AddItem(pin);
    // This family takes a ready separator widget without a number, where Menu makes its own from
    // one.
    menu->AddSeparator(new orvane::UxMenuSeparator);
    menu->AddItem(settings);
    menu->AddItem(NewUxMenuItem(RowName(RowDelete), RowDelete));
    // The same width as the submenu and the still themed rows, so that live and still rows compare
    // directly.
    menu->SetContentWidth(kThemedContentWidth);
    return menu;
}

}  // namespace

MenusPage::MenusPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_MENUS_INTRO"));
    AddFixedColourRows();
    AddThemedRows();
    AddLiveMenus();

    // Both menus get the page as parent and so end with it, although they open as windows of their
    // own.
    menu_ = MakeMenu(this);
    // The number goes through RowName on arrival: choosing the delete row delivers 7 and shows the
    // GALLERY_MENU_DELETE text.
    connect(menu_, &Menu::MenuItemClicked, this, [this](int item_enum) { ShowChoice(RowName(item_enum)); });
    ux_menu_ = MakeUxMenu(this);
    connect(ux_menu_, &UxMenu::SignalItemClicked, this, [this](int id) { ShowChoice(RowName(id)); });
}

// The rows sit on a plain round shadow frame: a menu would close itself, and so leave
// the picture, on the first press anywhere.
void MenusPage::AddFixedColourRows()
{
    auto* body = new orvane::RoundShadowFrame(widget());
    // The layout belongs on the container, not on the frame itself, so that the rows stay inside
    // the shadow.
    auto* rows = new QVBoxLayout(body->GetContainer());
    // Without explicit zero margins the layout would take the style's default ones and leave a
    // border around the rows.
    rows->setContentsMargins(QMargins());
    rows->setSpacing(0);

    rows->addWidget(NewMenuItem(Text("GALLERY_MENU_STATE_NORMAL")));
    rows->addWidget(Hovered(NewMenuItem(Text("GALLERY_MENU_STATE_HOVER"))));
    rows->addWidget(WithIcon(NewMenuItem(Text("GALLERY_MENU_STATE_ICON")), kStarIcon));
    auto* shortcut = NewMenuItem(Text("GALLERY_MENU_STATE_SHORTCUT"));
    shortcut->SetShotcut(QStringLiteral("Ctrl+S"));
    rows->addWidget(shortcut);
    auto* submenu_row = NewMenuItem(Text("GALLERY_MENU_STATE_SUBMENU"));
    // Attached so that the row shows its submenu form; its single entry keeps the default number,
    // since nothing listens to it here.
    auto* submenu = new Menu;
    submenu->AddItem(NewMenuItem(RowName(RowToChat)));
    submenu_row->SetAttachedMenu(submenu);
    rows->addWidget(submenu_row);
    rows->addWidget(new orvane::MenuSeparator);
    auto* disabled = NewMenuItem(Text("GALLERY_MENU_STATE_DISABLED"));
    disabled->setEnabled(false);
    rows->addWidget(disabled);

    AddRow(AddSection(Text("GALLERY_MENUS_FIXED")), QStringLiteral("MenuItem, MenuSeparator"), {body});
}

// The same for the themed rows, on a body that carries the component sheet as a themed
// menu does.
void MenusPage::AddThemedRows()
{
    auto* body = new QFrame(widget());
    // Named before the sheet is applied, because Qt does not re-evaluate a rule that selects by
    // object name when the name changes later.
    body->setObjectName(QStringLiteral("content_frame_"));
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(kMenuBodyPadding, kMenuBodyPadding, kMenuBodyPadding, kMenuBodyPadding);
    rows->setSpacing(0);
    FollowComponentSheet(body);

    rows->addWidget(NewUxMenuItem(Text("GALLERY_MENU_STATE_NORMAL")));
    rows->addWidget(Hovered(NewUxMenuItem(Text("GALLERY_MENU_STATE_HOVER"))));
    auto* selected = NewUxMenuItem(Text("GALLERY_MENU_STATE_SELECTED"));
    selected->SetSelected(true);
    rows->addWidget(selected);
    auto* icon = NewUxMenuItem(Text("GALLERY_MENU_STATE_ICON"));
    icon->SetLeftIconPath(QString::fromLatin1(kStarIcon));
    rows->addWidget(icon);
    auto* shortcut = NewUxMenuItem(Text("GALLERY_MENU_STATE_SHORTCUT"));
    shortcut->SetShotcut(QStringLiteral("Ctrl+S"));
    rows->addWidget(shortcut);
    auto* submenu_row = NewUxMenuItem(Text("GALLERY_MENU_STATE_SUBMENU"));
    auto* submenu = new UxMenu(submenu_row);
    submenu->AddItem(NewUxMenuItem(RowName(RowToChat)));
    submenu_row->SetAttachedMenu(submenu);
    rows->addWidget(submenu_row);
    auto* small = NewUxMenuItem(Text("GALLERY_MENU_STATE_SMALL"));
    small->SetSizeType(UxMenuItem::SizeSmall);
    small->SetLeftIconPath(QString::fromLatin1(kStarIcon));
    rows->addWidget(small);
    rows->addWidget(new orvane::UxMenuSeparator);
    auto* disabled = NewUxMenuItem(Text("GALLERY_MENU_STATE_DISABLED"));
    disabled->setEnabled(false);
    rows->addWidget(disabled);
    // Relies on every layout entry being a widget: a spacer or nested layout would make widget()
    // return null. It must also run after the last row is added, or later rows would miss the
    // width. With the padding, the layout asks for 8 + 216 + 8 = 232.
    for (int i = 0; i < rows->count(); ++i) rows->itemAt(i)->widget()->setFixedWidth(kThemedContentWidth);

    AddRow(AddSection(Text("GALLERY_MENUS_THEMED")), QStringLiteral("UxMenuItem, UxMenuSeparator"), {body});
}

void MenusPage::AddLiveMenus()
{
    QGridLayout* section = AddSection(Text("GALLERY_MENUS_LIVE"));
    menu_button_ = new QPushButton(Text("GALLERY_OPEN_MENU"));
    ux_menu_button_ = new QPushButton(Text("GALLERY_OPEN_UX_MENU"));
    AddRow(section, QString(), {menu_button_, ux_menu_button_});
    // ShowChoice fills the same text pattern again, so the label starts in the form it keeps after
    // a choice.
    result_label_ = new QLabel(Text("GALLERY_MENU_CHOSEN").arg(Text("GALLERY_MENU_NOTHING")));
    result_label_->setObjectName(QStringLiteral("menu_result_label_"));
    AddRow(section, QString(), {result_label_});

    // The menus do not exist yet at this point; connecting to the page's own methods defers their
    // use to the click.
    connect(menu_button_, &QPushButton::clicked, this, &MenusPage::OpenMenu);
    connect(ux_menu_button_, &QPushButton::clicked, this, &MenusPage::OpenUxMenu);
}

void MenusPage::OpenMenu()
{
    // The menu is a window, so its position must be in screen coordinates. QRect::bottomLeft()
    // lies on the last pixel row: for a button 30 high it is (0, 29), and the menu starts there
    // rather than one pixel below.
    menu_->move(menu_button_->mapToGlobal(menu_button_->rect().bottomLeft()));
    menu_->show();
}

void MenusPage::OpenUxMenu()
{
    // Takes the position with the call, because the themed menu finishes placing itself later,
    // after it is shown.
    ux_menu_->Show(ux_menu_button_->mapToGlobal(ux_menu_button_->rect().bottomLeft()));
}

void MenusPage::ShowChoice(const QString& row_text)
{
    result_label_->setText(Text("GALLERY_MENU_CHOSEN").arg(row_text));
}

void MenusPage::PrepareScreenshot()
{
    // Must come first: the themed menu's position is derived from this menu's geometry. If that is
    // at x 100 and 220 wide, topRight() is at 319; with a left shadow of 10 the point passed on is
    // 319 + 16 + 10 = 345.
    OpenMenu();
    // Beside the fixed-colour menu, its body clear of the other's shadow.
    ux_menu_->Show(menu_->geometry().topRight() + QPoint(kMenuGap + ux_menu_->GetShadowMargins().left(), 0));
}

// Visibility alone comes too early, since it is true from the moment of showing; enabled updates
// serve as the sign that the themed menu has taken its place.
bool MenusPage::IsReadyForScreenshot() const
{
    // The themed menu places itself one event-loop turn after showing.
    return menu_->isVisible() && ux_menu_->isVisible() && ux_menu_->updatesEnabled();
}

// The names tell the two windows apart; the menus remain owned by the page.
QVector<GalleryPage::NamedWindow> MenusPage::ScreenshotWindows() const
{
    return {{QStringLiteral("menu"), menu_}, {QStringLiteral("ux-menu"), ux_menu_}};
}

// Hides the menus without deleting them, so the buttons and a later screenshot can open the same
// objects again.
void MenusPage::FinishScreenshot()
{
    menu_->hide();
    ux_menu_->hide();
}

}  // namespace gallery
