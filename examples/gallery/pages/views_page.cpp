/*
 * Builds sample data and hands it to library views through small subclasses that supply the
 * painting or the row widgets. Texts go from keys through Text() into model roles or scan items,
 * and the views call back into the subclasses to show them. Some hover looks are set by hand,
 * through kShownHoveredRole or SetItemState, so that a still picture has them with no pointer
 * present. The models are children of the page, while the views are made without a parent and
 * passed to AddRow. Data goes into a view before its height, expansion or selection is settled,
 * because those steps depend on it.
 */
#include "views_page.h"

#include "../gallery_text.h"

#include <orvane/look/skin_manager.h>
#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/text_functions.h>
#include <orvane/views/lists/list_widget_view.h>
#include <orvane/views/qr/qr_widget.h>
#include <orvane/views/scan/scan_item_view.h>
#include <orvane/views/trees/custome_skin_tree_view_base.h>

#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <iterator>
#include <list>
#include <memory>
#include <vector>

namespace gallery {

namespace {

using orvane::ScanItem;
using orvane::ScanItemView;
using orvane::SkinManager;

// Item data of the sample models. The task list keeps its texts out of Qt::DisplayRole,
// so that the list paints nothing under the row widgets.
constexpr int kTitleRole = Qt::UserRole;
constexpr int kDetailRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;
// Marks the row that the picture shows hovered; the pointer hovers any row.
constexpr int kShownHoveredRole = Qt::UserRole + 3;
// Holds the number given to an IconTile, which the tile hands back when it is pressed.
constexpr int kKeyRole = Qt::UserRole + 4;

constexpr int kListWidth = 320;
// Before adjustment, the 6 pixel margins above and below and the spacing of 2 leave 52 - 12 - 2 =
// 38 pixels for the two labels, set at 14 and 12 pixels. Larger fonts or margins need a higher
// row.
constexpr int kTaskRowHeight = 52;
constexpr QMargins kTaskRowMargins(12, 6, 12, 6);
constexpr int kTaskRowSpacing = 2;
constexpr int kTaskTitlePixelSize = 14;
constexpr int kTaskDetailPixelSize = 12;
constexpr int kDisabledTaskCount = 2;

// Sixteen tiles over twelve columns make a full row and a second one of four, so the picture shows
// the grid wrapping.
constexpr int kGridTileCount = 16;
constexpr int kHoveredTile = 2;
constexpr int kGridColumns = 12;
constexpr int kTileSide = 38;
constexpr qreal kTileInset = 3;
constexpr qreal kTileRadius = 6;
constexpr int kTileIconSide = 20;

// Wide enough for all six tags in one row at every font size.
constexpr int kFlowWidth = 340;
constexpr int kTagHeight = 28;
constexpr int kTagPadding = 10;
constexpr int kTagPixelSize = 12;
constexpr qreal kTagRadius = 14;
constexpr int kHoveredTag = 1;
constexpr int kPaddedSpace = 4;
constexpr int kSpacedSpace = 8;

constexpr int kQrSide = 150;
constexpr int kQrQuietZone = 12;
const QColor kQrInk(0x1B, 0x2A, 0x4A);
constexpr char kQrAddress[] = "https://example.org/orvane/gallery";
// Decoded with fromUtf8, so the compiler must store this literal as UTF-8; the address above is
// plain ASCII and can go through fromLatin1.
constexpr char kQrChinese[] = "扫一扫：你好，世界";

constexpr int kTreeWidth = 320;
constexpr int kTreeRowHeight = 32;
constexpr int kTreeIndentation = 20;
constexpr int kTreeTagHeight = 18;
constexpr int kTreeTagPadding = 6;
constexpr int kTreeTagPixelSize = 11;
constexpr qreal kTreeTagRadius = 4;
constexpr qreal kChevronPen = 1.5;

// Pairs of title key and detail key, one pair to a row. AddWidgetList indexes this table directly,
// so kDisabledTaskCount must not exceed its length.
const char* const kTasks[][2] = {
    {"GALLERY_VIEWS_TASK_REVIEW", "GALLERY_VIEWS_TASK_REVIEW_DETAIL"},
    {"GALLERY_VIEWS_TASK_ICONS", "GALLERY_VIEWS_TASK_ICONS_DETAIL"},
    {"GALLERY_VIEWS_TASK_RELEASE", "GALLERY_VIEWS_TASK_RELEASE_DETAIL"},
};

const char* const kTileIcons[] = {
    ":/components_images/ic_search.svg",   ":/components_images/ic_add.svg",
    ":/components_images/ic_star.svg",     ":/components_images/ic_heart.svg",
    ":/components_images/ic_bell.svg",     ":/components_images/ic_chat.svg",
    ":/components_images/ic_settings.svg", ":/components_images/ic_check.svg",
};

// The order matters: kHoveredTag counts into this list from zero, so 1 picks the second tag. A
// longer list may also need a larger kFlowWidth to stay in one row.
const char* const kTags[] = {
    "GALLERY_VIEWS_TAG_DESIGN",  "GALLERY_VIEWS_TAG_URGENT", "GALLERY_VIEWS_TAG_CLIENT",
    "GALLERY_VIEWS_TAG_ARCHIVE", "GALLERY_VIEWS_TAG_REVIEW", "GALLERY_VIEWS_TAG_IDEAS",
};

// Asks the skin manager at each call instead of keeping the colour, so an item painted again uses
// whatever the manager returns at that moment. Neutral() works the same way.
QColor Base(int number)
{
    return orvane::GetRgbaColor(SkinManager::GetInstance()->getBaseColorString(number));
}

QColor Neutral(int number)
{
    return orvane::GetRgbaColor(SkinManager::GetInstance()->getNeutralColorString(number));
}

QFont PixelFont(int pixel_size)
{
    return AdjustedFont(pixel_size);
}

// ---- A widget per row: a task with its title and a detail line. ----

class TaskRow : public orvane::ListWidgetViewItem {
public:
    TaskRow()
    {
        title_ = new QLabel(this);
        title_->setObjectName(QStringLiteral("row_title_"));
        title_->setFont(PixelFont(kTaskTitlePixelSize));
        detail_ = new QLabel(this);
        detail_->setObjectName(QStringLiteral("row_detail_"));
        detail_->setFont(PixelFont(kTaskDetailPixelSize));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(kTaskRowMargins);
        column->setSpacing(kTaskRowSpacing);
        column->addWidget(title_);
        column->addWidget(detail_);
    }

    // Serves for the first fill as well, since CreateItemWidget calls it on a new row. Both labels
    // are overwritten, and a role without data gives an empty text, so nothing from an earlier
    // index stays behind.
    void UpdateItemWidget(const QModelIndex& index) override
    {
        title_->setText(index.data(kTitleRole).toString());
        detail_->setText(index.data(kDetailRole).toString());
    }

private:
    QLabel* title_ = nullptr;
    QLabel* detail_ = nullptr;
};

class TaskList : public orvane::ListWidgetView {
public:
    using orvane::ListWidgetView::ListWidgetView;

protected:
    // The row is filled before setIndexWidget puts it in the view, so it never appears empty. The
    // view owns the widget from then on and deletes it if another is set for the same index.
    void CreateItemWidget(const QModelIndex& index) override
    {
        auto* row = new TaskRow;
        row->UpdateItemWidget(index);
        setIndexWidget(index, row);
    }
};

// ---- Scan items: icon tiles for the grid, tags for the flows. ----

class IconTile : public ScanItem {
public:
    IconTile(const char* icon, int key) : icon_(QString::fromLatin1(icon)) { SetData(key, kKeyRole); }

    // Draws from the item's current state alone, so a hover set by hand in AddScanViews looks the
    // same as one caused by the pointer. The painter's settings are saved and restored, so that
    // nothing set here leaks into what is painted next.
    void Render(QPainter* painter) override
    {
        const bool hovered = state == ItemStateHover;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(hovered ? Base(SkinManager::ColorNumber10) : Neutral(SkinManager::ColorNumber50));
        // Pulls the tile in on all four sides, which leaves a gap between neighbours: a cell 38
        // pixels wide gives a tile of 32, and two adjoining tiles stand 6 apart.
        const QRectF tile = QRectF(Rect()).adjusted(kTileInset, kTileInset, -kTileInset, -kTileInset);
        painter->drawRoundedRect(tile, kTileRadius, kTileRadius);

        orvane::IconParams params;
        params.path = icon_;
        // Names black as the colour to replace, so the icon can take a lighter or darker tone
        // along with the tile behind it.
        params.be_replaced_color1 = Qt::black;
        params.replaced_color1 =
            hovered ? Base(SkinManager::ColorNumber50) : Neutral(SkinManager::ColorNumber700);
        QRect icon(QPoint(), QSize(kTileIconSide, kTileIconSide));
        icon.moveCenter(Rect().center());
        // The ratio is read from the device being painted on, not from a screen, so it also fits
        // when the view is rendered into a picture.
        orvane::DrawIcon(painter, params, icon, painter->device()->devicePixelRatioF());
        painter->restore();
    }

    // The position is ignored: a press anywhere in the item gives the same key, for example 2 for
    // the third tile.
    bool HookMousePress(const QPoint& pos, QVariant& value) override
    {
        Q_UNUSED(pos)
        value = GetData(kKeyRole);
        return true;
    }

private:
    QString icon_;
};

class Tag : public ScanItem {
public:
    explicit Tag(const QString& text) : text_(text), font_(PixelFont(kTagPixelSize))
    {
        // Measured once with the font that Render also uses, so the text always fits between the
        // paddings: a text 40 pixels wide gives a tag of 40 + 2 * 10 = 60. Text and font are not
        // changed afterwards, so ItemSize can return the stored width.
        width_ = QFontMetrics(font_).horizontalAdvance(text_) + 2 * kTagPadding;
    }

    QSize ItemSize() override { return QSize(width_, kTagHeight); }

    void Render(QPainter* painter) override
    {
        const bool hovered = state == ItemStateHover;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(hovered ? Base(SkinManager::ColorNumber10) : Neutral(SkinManager::ColorNumber50));
        // The radius is half of kTagHeight, which turns the short sides into half circles; change
        // the two together.
        painter->drawRoundedRect(QRectF(Rect()), kTagRadius, kTagRadius);
        painter->setFont(font_);
        painter->setPen(hovered ? Base(SkinManager::ColorNumber60) : Neutral(SkinManager::ColorNumber800));
        painter->drawText(Rect(), Qt::AlignCenter, text_);
        painter->restore();
    }

    // A tag reports its displayed text and not a number, so two tags with the same text would give
    // the same value.
    bool HookMousePress(const QPoint& pos, QVariant& value) override
    {
        Q_UNUSED(pos)
        value = text_;
        return true;
    }

private:
    QString text_;
    QFont font_;
    int width_ = 0;
};

// Makes new items on each call. The two flows must not share them, because an item carries its own
// state, and a hover set in one flow would show in the other.
std::list<ScanItemView::ItemPtr> MakeTags()
{
    std::list<ScanItemView::ItemPtr> tags;
    for (const char* key : kTags) tags.push_back(std::make_shared<Tag>(Text(key)));
    return tags;
}

ScanItemView* MakeFlow(ScanItemView::ItemWidthPolicy policy, int space)
{
    auto* view = new ScanItemView(policy);
    view->setFixedWidth(AdjustedValue(kFlowWidth));
    view->SetItemHeight(kTagHeight);
    view->SetSpace(space, space);
    // The list is kept after the insertion because its pointers share ownership of the items now
    // in the view. Setting the state through the second entry therefore changes the tag that the
    // view paints.
    const std::list<ScanItemView::ItemPtr> tags = MakeTags();
    view->InsertItems(tags, false);
    (*std::next(tags.begin(), kHoveredTag))->SetItemState(ScanItem::ItemStateHover);
    return view;
}

// ---- The skinned tree: a delegate and branches painted with the view's values. ----

class SampleTreeDelegate : public orvane::CustomSkinTreeViewDelegateBase {
public:
    using orvane::CustomSkinTreeViewDelegateBase::CustomSkinTreeViewDelegateBase;

    // Paints the whole row itself, in an order that matters: the background first, then the tag,
    // and the text last, because the tag decides how much width the text has left. Selection wins
    // over hover, so a selected row under the pointer keeps its selected colours.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const bool hovered =
            !selected && ((option.state & QStyle::State_MouseOver) || index.data(kShownHoveredRole).toBool());
        painter->save();
        painter->fillRect(option.rect, selected  ? skin_.backgroundSelected
                                       : hovered ? skin_.backgroundHover
                                                 : skin_.background);

        QRect text_rect = option.rect.adjusted(skin_.textLeftMargin, 0, -skin_.rightMargin, 0);
        const QString tag = index.data(kTagRole).toString();
        if (!tag.isEmpty()) {
            QFont tag_font = option.font;
            tag_font.setPixelSize(kTreeTagPixelSize);
            const int tag_width = QFontMetrics(tag_font).horizontalAdvance(tag) + 2 * kTreeTagPadding;
            QRect tag_rect(0, 0, tag_width, kTreeTagHeight);
            // Centring comes first for the vertical position, and moveRight then replaces the
            // horizontal one; the other way round, the tag would end up in the middle of the row.
            // In a row covering 0 to 31, a tag 18 high covers 7 to 24, with 7 pixels free on
            // either side.
            tag_rect.moveCenter(option.rect.center());
            tag_rect.moveRight(option.rect.right() - skin_.rightMargin - skin_.externTagRightMargin);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(skin_.tagBackgroundColor);
            painter->drawRoundedRect(QRectF(tag_rect), kTreeTagRadius, kTreeTagRadius);
            painter->setFont(tag_font);
            painter->setPen(skin_.tagColor);
            painter->drawText(tag_rect, Qt::AlignCenter, tag);
            // Ends the text before the tag, so that a long name is elided instead of running
            // underneath it. Rows without a tag keep the full width.
            text_rect.setRight(tag_rect.left() - skin_.textExtraDescribeLeftMargin);
        }

        QFont font = option.font;
        font.setPixelSize(AdjustedValue(skin_.fontSize));
        painter->setFont(font);
        painter->setPen(selected ? skin_.colorSelected : hovered ? skin_.colorHover : skin_.color);
        const QString text =
            QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, text_rect.width());
        painter->drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft, text);
        painter->restore();
    }

    // Keeps the width of the base class but fixes the height, the same adjusted value that AddTree
    // multiplies to size the tree. If the two differed, the last row would be cut off or a strip
    // would stay empty.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(CustomSkinTreeViewDelegateBase::sizeHint(option, index).width(),
                     AdjustedValue(kTreeRowHeight));
    }
};

class SampleTree : public orvane::CustomeSkinTreeViewBase {
public:
    SampleTree()
    {
        auto* delegate = new SampleTreeDelegate(this);
        setItemDelegate(delegate);
        // The base class gets the same object that the view paints with, so whatever it does
        // through skin_delegate_ reaches the delegate in use.
        skin_delegate_ = delegate;
        setHeaderHidden(true);
        // Lets move events arrive while no mouse button is held down.
        setMouseTracking(true);
        setIndentation(kTreeIndentation);
        setFrameShape(QFrame::NoFrame);
    }

protected:
    // The indent takes the row's background; a row with children shows a chevron in
    // its last step, pointing down when open.
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        // This call brings no style option, unlike the delegate's paint, so selection and hover
        // have to be worked out here. They must agree with the delegate, or the indent and the
        // rest of the row would differ in colour. The selection model is checked because a view
        // without a model has none.
        const bool selected = selectionModel() && selectionModel()->isSelected(index);
        // Only the height of the pointer is compared with the row, once it is known to be inside
        // the viewport, so pointing at the text lights up the indent too. For a row from 32 to 63,
        // a pointer at height 40 counts at any horizontal position.
        const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
        const bool hovered = !selected && (index.data(kShownHoveredRole).toBool() ||
                                           (viewport()->rect().contains(cursor) && cursor.y() >= rect.top() &&
                                            cursor.y() <= rect.bottom()));
        painter->save();
        painter->fillRect(rect, selected  ? skin_.backgroundSelected
                                : hovered ? skin_.backgroundHover
                                          : skin_.background);
        if (model()->hasChildren(index)) {
            // The rectangle covers the indents of all levels, and the chevron belongs in the one
            // next to the item. With a right edge of 39 and an indentation of 20, the step starts
            // at 39 - 20 + 1 = 20 and ends at 39.
            const QRect step(rect.right() - indentation() + 1, rect.top(), indentation(), rect.height());
            // The chevron reaches this far to both sides along its length and half as far across.
            // An icon size of 16 gives 4, so an open chevron is 8 wide and 4 high. Dividing by 4.0
            // keeps the fraction.
            const qreal half = skin_.branchIconSize / 4.0;
            const QPointF centre = QRectF(step).center();
            QPainterPath chevron;
            if (isExpanded(index)) {
                chevron.moveTo(centre + QPointF(-half, -half / 2));
                chevron.lineTo(centre + QPointF(0, half / 2));
                chevron.lineTo(centre + QPointF(half, -half / 2));
            } else {
                chevron.moveTo(centre + QPointF(-half / 2, -half));
                chevron.lineTo(centre + QPointF(half / 2, 0));
                chevron.lineTo(centre + QPointF(-half / 2, half));
            }
            QPen pen(selected  ? skin_.branchColorSelected
                     : hovered ? skin_.branchColorHover
                               : skin_.branchColor);
            pen.setWidthF(kChevronPen);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(pen);
            painter->drawPath(chevron);
        }
        painter->restore();
    }
};

// Without a tag key the role stays unset, which the delegate reads as an empty text and so draws
// no tag. The item belongs to the caller until it is appended to a parent or a model.
QStandardItem* TreeRow(const char* key, const char* tag_key = nullptr)
{
    auto* item = new QStandardItem(Text(key));
    if (tag_key) item->setData(Text(tag_key), kTagRole);
    return item;
}

}  // namespace

ViewsPage::ViewsPage(const QString& title, QWidget* parent) : GalleryPage(title, parent)
{
    AddParagraph(Text("GALLERY_VIEWS_INTRO"));
    AddWidgetList();
    AddScanViews();
    AddQrCodes();
    AddTree();
}

void ViewsPage::AddWidgetList()
{
    QGridLayout* section = AddSection(Text("GALLERY_VIEWS_WIDGET_LIST"));
    // Each call makes a model of its own, so the normal and the disabled list share nothing. The
    // number of rows is not checked against kTasks and must stay within it.
    const auto make_list = [this](int rows, bool enabled) {
        auto* model = new QStandardItemModel(this);
        for (int row = 0; row < rows; ++row) {
            auto* item = new QStandardItem;
            item->setData(Text(kTasks[row][0]), kTitleRole);
            item->setData(Text(kTasks[row][1]), kDetailRole);
            item->setSizeHint(QSize(AdjustedValue(kListWidth), AdjustedValue(kTaskRowHeight)));
            model->appendRow(item);
        }
        auto* list = new TaskList;
        list->setFixedWidth(AdjustedValue(kListWidth));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The model has to be set before the next statement, which copies the minimum height into
        // the maximum and so pins the list at that height.
        list->setModel(model, true);
        // Exactly as high as its rows.
        list->setMaximumHeight(list->minimumHeight());
        // Disabling the list also disables the row widgets, since they are its descendants.
        list->setEnabled(enabled);
        return list;
    };
    AddRow(section, Text("GALLERY_VIEWS_NORMAL"), {make_list(int(std::size(kTasks)), true)});
    AddRow(section, Text("GALLERY_VIEWS_DISABLED"), {make_list(kDisabledTaskCount, false)});
}

void ViewsPage::AddScanViews()
{
    QGridLayout* section = AddSection(Text("GALLERY_VIEWS_SCAN"));

    auto* grid = new ScanItemView(ScanItemView::ItemWidthFixedGrid);
    // Exactly twelve tile sides, 12 * 38 = 456 pixels. Unlike the flows, this width does not go
    // through AdjustedValue.
    grid->setFixedWidth(kGridColumns * kTileSide);
    std::vector<ScanItemView::ItemPtr> tiles;
    for (int i = 0; i < kGridTileCount; ++i) {
        // The eight icons repeat while the keys go on counting: tile 9 shows icon 1 again but
        // still reports 9.
        tiles.push_back(std::make_shared<IconTile>(kTileIcons[i % int(std::size(kTileIcons))], i));
    }
    grid->InsertVecItems(tiles, false);
    // The vector still points at the items now in the grid, so the state set here is the one that
    // the third tile is painted with.
    tiles.at(kHoveredTile)->SetItemState(ScanItem::ItemStateHover);
    AddRow(section, Text("GALLERY_VIEWS_SCAN_GRID"), {grid});

    AddRow(section, Text("GALLERY_VIEWS_SCAN_PADDED"),
           {MakeFlow(ScanItemView::ItemWidthFlowPadded, kPaddedSpace)});
    AddRow(section, Text("GALLERY_VIEWS_SCAN_SPACED"),
           {MakeFlow(ScanItemView::ItemWidthFlowSpaced, kSpacedSpace)});
}

void ViewsPage::AddQrCodes()
{
    QGridLayout* section = AddSection(Text("GALLERY_VIEWS_QR"));
    const auto make_code = [](const QString& text, const QColor& ink) {
        // Readers need a light ground and a quiet zone, which the code does not paint.
        auto* frame = new QFrame;
        // No ground colour is set in this function; the object name is what a style sheet can use
        // to give the frame one.
        frame->setObjectName(QStringLiteral("qr_frame_"));
        auto* layout = new QVBoxLayout(frame);
        const int zone = AdjustedValue(kQrQuietZone);
        // Adds the quiet zone on all four sides: before adjustment, a code of 150 needs a frame of
        // 150 + 2 * 12 = 174 pixels.
        layout->setContentsMargins(zone, zone, zone, zone);
        auto* code = new orvane::QRWidget(frame);
        code->setFixedSize(AdjustedValue(kQrSide), AdjustedValue(kQrSide));
        orvane::QRWidget::Params params;
        params.text = text;
        params.foreground = ink;
        code->SetParams(params);
        layout->addWidget(code);
        return frame;
    };
    AddRow(section, Text("GALLERY_VIEWS_QR_ADDRESS"),
           {make_code(QString::fromLatin1(kQrAddress), Qt::black)});
    AddRow(section, Text("GALLERY_VIEWS_QR_CHINESE"), {make_code(QString::fromUtf8(kQrChinese), kQrInk)});
}

void ViewsPage::AddTree()
{
    QGridLayout* section = AddSection(Text("GALLERY_VIEWS_TREE"));

    auto* model = new QStandardItemModel(this);
    QStandardItem* design = TreeRow("GALLERY_VIEWS_TREE_DESIGN", "GALLERY_VIEWS_TREE_TAG_NEW");
    design->appendRow(TreeRow("GALLERY_VIEWS_TREE_ICONS"));
    QStandardItem* colours = TreeRow("GALLERY_VIEWS_TREE_COLOURS");
    // Only this row carries the flag, and both the delegate and drawBranches read it, so its text
    // and its indent look hovered together.
    colours->setData(true, kShownHoveredRole);
    design->appendRow(colours);
    QStandardItem* engineering = TreeRow("GALLERY_VIEWS_TREE_ENGINEERING");
    QStandardItem* library = TreeRow("GALLERY_VIEWS_TREE_LIBRARY", "GALLERY_VIEWS_TREE_TAG_NEW");
    engineering->appendRow(library);
    engineering->appendRow(TreeRow("GALLERY_VIEWS_TREE_GALLERY"));
    QStandardItem* archive = TreeRow("GALLERY_VIEWS_TREE_ARCHIVE");
    archive->appendRow(TreeRow("GALLERY_VIEWS_TREE_ICONS"));
    // Appending hands the items, with their children, to the model. An item has a valid index only
    // while it is in one, so this must come before the expand and select calls below.
    model->appendRow(design);
    model->appendRow(engineering);
    model->appendRow(archive);

    auto* tree = new SampleTree;
    // Setting the model also gives the tree its selection model, so it comes before the selection;
    // expanded rows are likewise tied to the model.
    tree->setModel(model);
    tree->expand(design->index());
    tree->expand(engineering->index());
    tree->selectionModel()->select(library->index(), QItemSelectionModel::Select);
    // Three top rows plus two children under each of the two expanded ones. The archive stays
    // closed to show the other chevron, so its child is not counted. Adding or expanding rows
    // means changing this number.
    constexpr int kShownRows = 7;
    tree->setFixedSize(AdjustedValue(kTreeWidth), kShownRows * AdjustedValue(kTreeRowHeight));
    AddRow(section, QString(), {tree});
}

}  // namespace gallery
