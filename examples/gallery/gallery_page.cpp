/*
 * Lays out a page as one vertical column inside a scroll area, with a stretch as its last item.
 * Paragraphs and sections are inserted just above that stretch, so they appear in the order of the
 * calls. A section hands its grid back to the caller, who passes it on to the row method that
 * belongs to it: AddRow for plain sections, AddThemedRow for themed ones. Themed frames also
 * listen to the style manager for as long as they live.
 */
#include "gallery_page.h"

#include <orvane/look/style_manager.h>

#include "gallery_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace gallery {

namespace {

constexpr int kPageMargin = 32;
constexpr int kPageTopMargin = 24;
constexpr int kSectionSpacing = 28;
constexpr int kSectionInnerSpacing = 12;
constexpr int kRowSpacing = 12;
constexpr int kCaptionSpacing = 24;
constexpr int kItemSpacing = 12;
constexpr int kCaptionColumn = 0;
constexpr int kItemsColumn = 1;
constexpr int kStretchColumn = 2;

}  // namespace

GalleryPage::GalleryPage(const QString& title, QWidget* parent) : QScrollArea(parent)
{
    // Lets the content follow the viewport's width, which word-wrapped paragraphs need in order to
    // wrap to it.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* content = new QWidget(this);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(kPageMargin, kPageTopMargin, kPageMargin, kPageMargin);
    column_->setSpacing(kSectionSpacing);

    auto* title_label = new QLabel(title, content);
    title_label->setObjectName(QStringLiteral("page_title_"));
    title_label->setFont(AdjustedFont(kPageTitlePixelSize));
    column_->addWidget(title_label);
    // Sections go before this stretch, which keeps them at the top.
    column_->addStretch(1);
    setWidget(content);
}

void GalleryPage::AddParagraph(const QString& text)
{
    auto* paragraph = new QLabel(text, widget());
    paragraph->setObjectName(QStringLiteral("paragraph_"));
    paragraph->setWordWrap(true);
    InsertBeforeStretch(paragraph);
}

// The returned grid belongs to the page's layout, so the caller fills it but must not delete it.
QGridLayout* GalleryPage::AddSection(const QString& title)
{
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(kCaptionSpacing);
    rows->setVerticalSpacing(kRowSpacing);
    // AddRow leaves this third column empty; it takes the spare width, so captions and items stay
    // together at the left.
    rows->setColumnStretch(kStretchColumn, 1);

    auto* section = new QVBoxLayout;
    section->setSpacing(kSectionInnerSpacing);
    if (!title.isEmpty()) {
        auto* title_label = new QLabel(title, widget());
        title_label->setObjectName(QStringLiteral("section_title_"));
        title_label->setFont(AdjustedFont(kSectionPixelSize));
        section->addWidget(title_label);
    }
    section->addLayout(rows);
    InsertBeforeStretch(section);
    return rows;
}

void GalleryPage::AddRow(QGridLayout* section, const QString& caption, const QVector<QWidget*>& widgets)
{
    // An empty grid still reports one row.
    const int row = section->count() == 0 ? 0 : section->rowCount();
    if (!caption.isEmpty()) {
        auto* caption_label = new QLabel(caption, widget());
        caption_label->setObjectName(QStringLiteral("caption_"));
        section->addWidget(caption_label, row, kCaptionColumn, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The widgets share one cell through a layout of their own, so their widths do not have to
    // match those in other rows. AddThemedRow does the opposite and gives each widget a grid
    // column.
    auto* items = new QHBoxLayout;
    items->setSpacing(kItemSpacing);
    for (QWidget* item : widgets) {
        items->addWidget(item, 0, Qt::AlignBottom);
    }
    section->addLayout(items, row, kItemsColumn, Qt::AlignLeft);
}

// Builds an untitled row in an ordinary section whose single item is a frame, and returns the
// frame's own grid. AddThemedRow numbers its columns for that grid, not for the one AddSection
// returns.
QGridLayout* GalleryPage::AddThemedSection(const QString& title, const char* frame_name)
{
    auto* frame = new QWidget(widget());
    frame->setObjectName(QLatin1String(frame_name));
    auto* rows = new QGridLayout(frame);
    rows->setContentsMargins(0, 0, 0, 0);
    AddRow(AddSection(title), QString(), {frame});
    // Comes after the frame has its object name, so rules in the sheet that select by name match
    // at the first styling.
    FollowComponentSheet(frame);
    return rows;
}

void GalleryPage::AddThemedRow(QGridLayout* rows, const QString& caption, const QVector<QWidget*>& widgets)
{
    // An empty grid still reports one row.
    const int row = rows->count() == 0 ? 0 : rows->rowCount();
    // Without a caption the column stays empty and takes no room.
    if (!caption.isEmpty()) {
        // Needs no parent here: the grid is already installed on the frame, and adding the label
        // makes it the frame's child.
        auto* caption_label = new QLabel(caption);
        caption_label->setObjectName(QStringLiteral("caption_"));
        rows->addWidget(caption_label, row, 0);
    }
    // Column 0 is kept for the caption even when there is none, so widgets 0, 1 and 2 go to
    // columns 1, 2 and 3 and line up from row to row.
    for (int column = 0; column < widgets.size(); ++column)
        rows->addWidget(widgets.at(column), row, column + 1, Qt::AlignLeft | Qt::AlignVCenter);
}

void GalleryPage::FollowComponentSheet(QWidget* widget)
{
    auto apply_sheet = [widget] {
        widget->setStyleSheet(orvane::StyleManager::GetInstance()->GetStyleSheet());
    };
    apply_sheet();
    // `widget` is the context object, so the connection ends when it is destroyed and the captured
    // pointer is not used after that.
    connect(orvane::StyleManager::GetInstance(), &orvane::StyleManager::SignalColorTypesChanged, widget,
            apply_sheet);
}

void GalleryPage::InsertBeforeStretch(QWidget* widget)
{
    // With only the title and the stretch the count is 2, so the item goes in at index 1, between
    // them. This relies on the stretch staying last.
    column_->insertWidget(column_->count() - 1, widget);
}

void GalleryPage::InsertBeforeStretch(QLayout* layout)
{
    column_->insertLayout(column_->count() - 1, layout);
}

}  // namespace gallery
