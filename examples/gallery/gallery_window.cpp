#include "gallery_window.h"

#include "gallery_page.h"
#include "gallery_text.h"
#include "look_bar.h"
#include "page_registry.h"

#include <orvane/look/skin_manager.h>
#include <orvane/look/style_manager.h>
#include <orvane/look/translation_manager.h>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace gallery {

namespace {

constexpr QSize kInitialSize(1240, 800);
constexpr int kPageListWidth = 220;
// The list's own frame and the room its items' padding and selection mark take.
constexpr int kPageListPadding = 40;
constexpr QSize kMaximumFittedSize(3000, 4000);
constexpr int kTitlePixelSize = 18;

}  // namespace

GalleryWindow::GalleryWindow()
{
    ApplyFontSize();
    SetLineVisible(true);

    // The switches sit at the right end of the title bar's free area, next to the
    // window's own buttons.
    auto* title_content = new QHBoxLayout(GetTitleCustomContentFrame());
    title_content->setContentsMargins(0, 0, 0, 0);
    title_content->addStretch(1);
    look_bar_ = new LookBar(GetTitleCustomContentFrame());
    title_content->addWidget(look_bar_);

    auto* body = new QHBoxLayout(GetContentFrame());
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto* side_bar = new QFrame(GetContentFrame());
    side_bar->setObjectName(QStringLiteral("side_bar_"));
    auto* side_column = new QVBoxLayout(side_bar);
    side_column->setContentsMargins(0, 0, 0, 0);
    page_list_ = new QListWidget(side_bar);
    page_list_->setObjectName(QStringLiteral("page_list_"));
    page_list_->setFixedWidth(kPageListWidth);
    page_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    side_column->addWidget(page_list_);
    body->addWidget(side_bar);
    page_stack_ = new QStackedWidget(GetContentFrame());
    page_stack_->setObjectName(QStringLiteral("page_stack_"));
    body->addWidget(page_stack_, 1);

    // As a themed window, this one applies the component sheet to itself, and a sheet set
    // on a parent beats the application's: its "QWidget { color }" alone would take the
    // host sheet's text colours from every fixed-colour widget below. The side bar and
    // the pages take the host sheet again, nearer to them, as they would in a host's own
    // window; themed sections apply the component sheet nearer still.
    auto apply_host_sheet = [side_bar, stack = page_stack_] {
        const QString sheet = orvane::SkinManager::GetInstance()->GetSkin();
        side_bar->setStyleSheet(sheet);
        stack->setStyleSheet(sheet);
    };
    apply_host_sheet();
    connect(orvane::SkinManager::GetInstance(), &orvane::SkinManager::signalUpdateStyle, this,
            apply_host_sheet);

    for (int i = 0; i < Pages().size(); ++i) {
        page_list_->addItem(QString());
    }
    pages_.resize(Pages().size());
    connect(page_list_, &QListWidget::currentRowChanged, this, &GalleryWindow::ShowRow);

    RebuildTexts();
    ShowPage(0);
    resize(kInitialSize);

    connect(orvane::TranslationManager::GetInstance(), &orvane::TranslationManager::SignalLanguageTypeChanged,
            this, [this] {
                RebuildTexts();
                RebuildPages();
            });
    connect(orvane::StyleManager::GetInstance(), &orvane::StyleManager::SignalFontSizeTypeChanged, this,
            [this] {
                ApplyFontSize();
                RebuildTexts();
                RebuildPages();
                // Widgets styled by the host sheet fix their font when polished: polish them all
                // again so that they take the new size, once the old pages are gone, which
                // would double the work.
                QTimer::singleShot(0, qApp, [] { qApp->setStyleSheet(qApp->styleSheet()); });
            });
}

int GalleryWindow::PageCount() const
{
    return Pages().size();
}

GalleryPage* GalleryWindow::ShowPage(int index)
{
    // The row may be current already, its page dropped by a change of language.
    page_list_->setCurrentRow(index);
    ShowRow(index);
    return pages_.value(index);
}

void GalleryWindow::FitCurrentPage()
{
    auto* page = qobject_cast<GalleryPage*>(page_stack_->currentWidget());
    if (page == nullptr || page->widget() == nullptr) {
        return;
    }
    const QSize content = page->widget()->sizeHint();
    const QSize chrome = size() - page->viewport()->size();
    // Tall enough for the page list too, so that no title is cut off below a short page.
    int list_rows = 0;
    for (int row = 0; row < page_list_->count(); ++row) {
        list_rows += page_list_->sizeHintForRow(row);
    }
    const int list_height = height() - page_list_->viewport()->height() + list_rows;
    resize(std::min(std::max(kInitialSize.width(), chrome.width() + content.width()),
                    kMaximumFittedSize.width()),
           std::min(std::max({kInitialSize.height(), chrome.height() + content.height(), list_height}),
                    kMaximumFittedSize.height()));
}

void GalleryWindow::FitToScreen()
{
    const QRect available = screen()->availableGeometry();
    resize(size().boundedTo(available.size()).expandedTo(minimumSizeHint()));
    MoveToCenter(nullptr);
}

QRect GalleryWindow::PageArea() const
{
    return QRect(page_stack_->mapTo(this, QPoint(0, 0)), page_stack_->size());
}

void GalleryWindow::ShowRow(int index)
{
    if (index < 0 || index >= pages_.size()) {
        return;
    }
    if (pages_[index] == nullptr) {
        const PageEntry& entry = Pages()[index];
        GalleryPage* page = entry.create(Text(entry.title_key), page_stack_);
        page->setObjectName(QString::fromUtf8(entry.id));
        page_stack_->addWidget(page);
        pages_[index] = page;
    }
    page_stack_->setCurrentWidget(pages_[index]);
}

void GalleryWindow::RebuildPages()
{
    for (QPointer<GalleryPage>& page : pages_) {
        if (page != nullptr) {
            page_stack_->removeWidget(page);
            // A page may be the sender of what brought us here.
            page->deleteLater();
            page = nullptr;
        }
    }
    ShowRow(page_list_->currentRow());
}

void GalleryWindow::ApplyFontSize()
{
    // The host sheet gives every widget its font family, and a widget styled so no longer
    // takes its parent's font: the size has to come from the application font, which
    // every widget starts from.
    QApplication::setFont(AdjustedFont(kBodyPixelSize));
}

void GalleryWindow::RebuildTexts()
{
    setWindowTitle(Text("GALLERY_TITLE"));
    SetTitleText(Text("GALLERY_TITLE"));
    QFont title_font = AdjustedFont(kTitlePixelSize);
    title_font.setBold(true);
    SetTitleFont(title_font);
    look_bar_->RebuildTexts();
    for (int i = 0; i < Pages().size(); ++i) {
        page_list_->item(i)->setText(Text(Pages()[i].title_key));
    }
    // Wide enough for the longest title in this language and font size.
    page_list_->setFixedWidth(std::max(kPageListWidth, page_list_->sizeHintForColumn(0) + kPageListPadding));
}

}  // namespace gallery
