/*
 * Holds the table from which the gallery makes its pages, joining each id and title key to a
 * function that constructs one page class. The template gives every page class a creator of the
 * same signature, so callers can make any page through its row without knowing its type. Reading
 * the table constructs no page; that happens when a row's creator is called. Rows keep translation
 * keys, not texts, so the table stays valid when the language changes.
 */
#include "page_registry.h"

#include "pages/badges_page.h"
#include "pages/chat_page.h"
#include "pages/colours_page.h"
#include "pages/combos_page.h"
#include "pages/date_picker_page.h"
#include "pages/dialogs_page.h"
#include "pages/fixed_colour_buttons_page.h"
#include "pages/frames_and_tips_page.h"
#include "pages/image_viewer_page.h"
#include "pages/labels_page.h"
#include "pages/line_edits_page.h"
#include "pages/list_popups_page.h"
#include "pages/lists_page.h"
#include "pages/menus_page.h"
#include "pages/panels_page.h"
#include "pages/qml_dialogs_page.h"
#include "pages/scroll_text_page.h"
#include "pages/selectors_page.h"
#include "pages/sort_filter_list_page.h"
#include "pages/tabs_page.h"
#include "pages/text_edits_page.h"
#include "pages/themed_buttons_page.h"
#include "pages/toasts_and_tooltips_page.h"
#include "pages/ux_line_edit_page.h"
#include "pages/views_page.h"
#include "pages/windows_page.h"

namespace gallery {

namespace {

// C++ has no pointers to constructors, so this wraps one in a plain function whose address fits
// PageEntry::create. A page class must derive from GalleryPage and accept a title and a parent, or
// its row does not compile.
template <typename Page>
GalleryPage* Make(const QString& title, QWidget* parent)
{
    // Nothing here remembers the page: a second call with the same arguments makes a second,
    // separate page.
    return new Page(title, parent);
}

}  // namespace

// Ids must stay distinct because they become file names: "tabs" gives "tabs-light.png" and
// "tabs-dark.png", and a second row with that id would write over them.
const QVector<PageEntry>& Pages()
{
    // Built once, on the first call. The ids and keys are string literals, so the bare pointers in
    // the rows stay valid until the program ends.
    static const QVector<PageEntry> pages = {
        {"colours", "GALLERY_PAGE_COLOURS", &Make<ColoursPage>},
        {"labels", "GALLERY_PAGE_LABELS", &Make<LabelsPage>},
        {"fixed-buttons", "GALLERY_PAGE_FIXED_BUTTONS", &Make<FixedColourButtonsPage>},
        {"themed-buttons", "GALLERY_PAGE_THEMED_BUTTONS", &Make<ThemedButtonsPage>},
        {"badges", "GALLERY_PAGE_BADGES", &Make<BadgesPage>},
        {"scroll-text", "GALLERY_PAGE_SCROLL_TEXT", &Make<ScrollTextPage>},
        {"frames-tips", "GALLERY_PAGE_FRAMES_TIPS", &Make<FramesAndTipsPage>},
        {"windows", "GALLERY_PAGE_WINDOWS", &Make<WindowsPage>},
        {"menus", "GALLERY_PAGE_MENUS", &Make<MenusPage>},
        {"dialogs", "GALLERY_PAGE_DIALOGS", &Make<DialogsPage>},
        {"toasts-tooltips", "GALLERY_PAGE_TOASTS_TOOLTIPS", &Make<ToastsAndToolTipsPage>},
        {"panels", "GALLERY_PAGE_PANELS", &Make<PanelsPage>},
        {"views", "GALLERY_PAGE_VIEWS", &Make<ViewsPage>},
        {"image-viewer", "GALLERY_PAGE_IMAGE_VIEWER", &Make<ImageViewerPage>},
        {"lists", "GALLERY_LISTS", &Make<ListsPage>},
        {"list-popups", "GALLERY_PAGE_LIST_POPUPS", &Make<ListPopupsPage>},
        {"sort-filter-list", "GALLERY_PAGE_SORT_FILTER_LIST", &Make<SortFilterListPage>},
        {"tabs", "GALLERY_TABS_TITLE", &Make<TabsPage>},
        {"line-edits", "GALLERY_PAGE_LINE_EDITS", &Make<LineEditsPage>},
        {"ux-line-edit", "GALLERY_PAGE_UX_LINE_EDIT", &Make<UxLineEditPage>},
        {"combos", "GALLERY_PAGE_COMBOS", &Make<CombosPage>},
        {"date-picker", "GALLERY_PAGE_DATE_PICKER", &Make<DatePickerPage>},
        {"selectors", "GALLERY_PAGE_SELECTORS", &Make<SelectorsPage>},
        {"text-edits", "GALLERY_PAGE_TEXT_EDITS", &Make<TextEditsPage>},
        {"chat", "GALLERY_PAGE_CHAT", &Make<ChatPage>},
        {"qml-dialogs", "GALLERY_PAGE_QML_DIALOGS", &Make<QmlDialogsPage>},
    };
    return pages;
}

}  // namespace gallery
