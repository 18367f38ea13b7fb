#pragma once

#include <orvane/controls/text/ux_text_browser.h>
#include <orvane/orvane_export.h>

#include <QImage>
#include <QStringList>

class QMimeData;
class QUrl;

namespace orvane {

// An editable UxTextBrowser (themed set) that can hand pasted and dropped content to the
// host instead of inserting it. Its height does not follow the document.
//
// With the insert-file switch off, pasting and dropping work as in any QTextEdit. With
// it on:
// - an image is not inserted but emitted once through insertScreenshot(); with the
//   screenshot switch on as well it is also shown at the cursor, as a document resource
//   named "dropped_image_N", N counting up from 1 across every UxTextEdit of the
//   process; an image that cannot be read is dropped silently;
// - URLs of local files are emitted, in order, as file paths through insertFiles(),
//   and nothing is inserted; URLs that are not local files are left out of the list,
//   and when none is local the content is inserted as any QTextEdit would (the text of
//   a dragged web address, for instance);
// - anything else is inserted as usual.
//
// The signals are emitted from inside the edit's key and drop handling, which go on
// once the slot returns: a slot that wants the edit gone calls deleteLater().
class ORVANE_EXPORT UxTextEdit : public UxTextBrowser {
    Q_OBJECT
public:
    explicit UxTextEdit(QWidget* parent = nullptr);

    void SetInsertFileEnable(bool enable);
    bool IsInsertFileEnable() const;
    // Only has an effect while the insert-file switch is on.
    void SetScreenshotDisplay(bool display);
    bool CanScreenshotDisplay() const;

signals:
    void insertFiles(QStringList files);
    void insertScreenshot(QImage image);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

    // Registers `image` with the document under `url` and inserts it at the text cursor;
    // a null image does nothing.
    void dropImage(const QUrl& url, const QImage& image);

private:
    bool insert_file_enable_ = false;
    bool screenshot_display_ = false;
};

}  // namespace orvane
