#pragma once

#include <QPair>
#include <QScrollArea>
#include <QString>
#include <QVector>

class QGridLayout;
class QLayout;
class QVBoxLayout;

namespace gallery {

// One page of the gallery: a scrolling column with a title and titled sections.
//
// A page builds all its texts and sizes when it is made, from the language and the
// font-size type of that moment; the window makes the pages again when either changes.
// Colours are read when painting, so a page follows a change of light, dark or base
// colour by repainting.
//
// Object names for the host sheets: "page_title_", "paragraph_", "section_title_",
// "caption_".
class GalleryPage : public QScrollArea {
    Q_OBJECT
public:
    // A window the page shows on its own, such as a dialog, named for its screenshot.
    using NamedWindow = QPair<QString, QWidget*>;

    GalleryPage(const QString& title, QWidget* parent);

    // Screenshot hooks. PrepareScreenshot brings the page into the state worth a
    // picture (it may open windows); the picture is taken once IsReadyForScreenshot
    // holds. ScreenshotError is non-empty when the page can never become ready.
    // FinishScreenshot undoes what PrepareScreenshot opened.
    virtual void PrepareScreenshot() {}
    virtual bool IsReadyForScreenshot() const { return true; }
    virtual QString ScreenshotError() const { return QString(); }
    virtual QVector<NamedWindow> ScreenshotWindows() const { return {}; }
    virtual void FinishScreenshot() {}

protected:
    // Adds a word-wrapped paragraph of text.
    void AddParagraph(const QString& text);
    // Adds a section, with its title unless `title` is empty, and returns the grid that
    // holds the section's rows.
    QGridLayout* AddSection(const QString& title);
    // Adds a row to a section: an optional caption, then the widgets, left-aligned. The
    // captions of a section share one column.
    void AddRow(QGridLayout* section, const QString& caption, const QVector<QWidget*>& widgets);
    // Themed components take the component sheet from their window; a themed section
    // applies it to a frame of its own, named `frame_name`, again on every change of
    // colour types. The result is the grid of the frame's rows, filled with
    // AddThemedRow.
    QGridLayout* AddThemedSection(const QString& title, const char* frame_name);
    static void AddThemedRow(QGridLayout* rows, const QString& caption, const QVector<QWidget*>& widgets);
    // Applies the component sheet to `widget`, again on every change of colour types, as
    // a themed window applies it to itself.
    static void FollowComponentSheet(QWidget* widget);

private:
    void InsertBeforeStretch(QWidget* widget);
    void InsertBeforeStretch(QLayout* layout);

    QVBoxLayout* column_ = nullptr;
};

}  // namespace gallery
