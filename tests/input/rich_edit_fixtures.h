#pragma once

// What the chat editor tests share: a shown window with the editor in it, the content
// read back as entries, the pointer on a character, and the pictures and clipboards a
// test feeds in.

#include <orvane/input/chat/rich_edit.h>
#include <orvane/input/chat/rich_edit_format.h>
#include <orvane/utils/text_functions.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QMimeData>
#include <QPointer>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>
#include <QWidget>
#include <QWindow>

inline constexpr QPoint kWindowPos(100, 100);
inline constexpr QPoint kOutsideWindows(10, 10);
inline constexpr QRect kEditorRect(20, 20, 300, 200);
inline const QChar kObject = QChar::ObjectReplacementCharacter;

using EntryList = QList<QTextCharFormat>;
Q_DECLARE_METATYPE(EntryList)

inline QTextCharFormat TextEntry(const QString& content, const QString& href = QString())
{
    QTextCharFormat entry;
    entry.setProperty(orvane::RichEditPropertyContent, content);
    entry.setAnchorHref(href);
    return entry;
}

inline QTextCharFormat ImageEntry(const QString& path)
{
    QTextImageFormat entry;
    entry.setName(path);
    return entry;
}

inline QTextCharFormat ReplyFormat(const QList<orvane::pair_string_string_type>& rows)
{
    orvane::RegisterRichEditMetaTypes();
    QTextCharFormat format;
    format.setObjectType(orvane::RichEditReplyObject);
    format.setProperty(orvane::RichEditPropertyContent, QVariant::fromValue(rows));
    return format;
}

inline const QList<orvane::pair_string_string_type> kThreeRows = {
    {"uuid-1", "first quoted"}, {"uuid-2", "second quoted"}, {"uuid-3", "third quoted"}};

inline QTextCharFormat LinkFormat(const QString& href)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(href);
    return format;
}

inline QList<QTextCharFormat> Content(orvane::RichEdit* editor)
{
    QList<QTextCharFormat> list;
    editor->GetTextCharFormatList(list);
    return list;
}

// The hrefs and texts of the text entries, "href|text" each.
inline QStringList TextEntries(orvane::RichEdit* editor)
{
    QStringList entries;
    for (const QTextCharFormat& entry : Content(editor)) {
        if (entry.objectType() == orvane::RichEditTextObject)
            entries << entry.anchorHref() + "|" + entry.stringProperty(orvane::RichEditPropertyContent);
    }
    return entries;
}

// The file names of the picture entries.
inline QStringList ImageNames(orvane::RichEdit* editor)
{
    QStringList names;
    for (const QTextCharFormat& entry : Content(editor)) {
        if (entry.objectType() == orvane::RichEditImageObject)
            names << entry.stringProperty(QTextFormat::ImageName);
    }
    return names;
}

// The viewport point in the middle of the character at `position`.
inline QPoint CharacterPoint(orvane::RichEdit* editor, int position)
{
    QTextCursor cursor(editor->document());
    cursor.setPosition(position);
    const QRect left = editor->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect right = editor->cursorRect(cursor);
    return QPoint((left.x() + right.x()) / 2, left.center().y());
}

inline QString WritePicture(const QString& path, const QSize& size, const char* format = "PNG")
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    if (!image.save(path, format)) return QString();
    return path;
}

inline void PutUrlsOnClipboard(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    QApplication::clipboard()->setMimeData(data);
}

// An entry as its kind and every property, so that lists compare exactly and readably.
inline QString PropertiesOf(const QTextCharFormat& entry)
{
    QStringList parts{QString::number(entry.objectType())};
    const QMap<int, QVariant> properties = entry.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        parts << QStringLiteral("%1=%2").arg(QString::number(it.key()), it.value().toString());
    return parts.join(QLatin1Char(' '));
}

inline QStringList Described(orvane::RichEdit* editor)
{
    QStringList described;
    for (const QTextCharFormat& entry : Content(editor)) described << PropertiesOf(entry);
    return described;
}

// A copy of what the clipboard holds, to drop it as a drag would carry it.
inline QMimeData* CopyOfClipboard()
{
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    auto* data = new QMimeData;
    if (!clipboard) return data;
    for (const QString& format : clipboard->formats()) data->setData(format, clipboard->data(format));
    return data;
}

// Drags `data` onto the editor's viewport and drops it there, as a drop from anywhere.
inline void Drop(orvane::RichEdit* editor, const QMimeData* data, const QPoint& point = QPoint(5, 5))
{
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &enter);
    QDragMoveEvent move(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &move);
    QDropEvent drop(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &drop);
}

// The window with the editor under test, made anew for each test function, and a
// folder for the files a test writes. Pictures that pastes saved in the shared folder
// of pasted pictures go again with the window, so the programs that use this fixture
// must not run alongside others that use that folder.
class RichEditFixture {
protected:
    // From init(): false when the window is not exposed in time.
    [[nodiscard]] bool ShowEditor()
    {
        QCursor::setPos(kOutsideWindows);
        window_.reset(new QWidget);
        window_->setGeometry(QRect(kWindowPos, QSize(400, 300)));
        editor_ = new orvane::RichEdit(window_.data());
        editor_->setGeometry(kEditorRect);
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.data())) return false;
        temp_images_before_ = QDir(orvane::GetTempImageSavePath()).entryList(QDir::Files);
        return true;
    }

    // From cleanup().
    void CloseEditor()
    {
        window_.reset();
        // Pictures the pastes saved go again.
        const QDir folder(orvane::GetTempImageSavePath());
        for (const QString& name : folder.entryList(QDir::Files)) {
            if (!temp_images_before_.contains(name)) QFile::remove(folder.filePath(name));
        }
    }

    // Clicks the viewport point through the window, as a user would.
    void Click(const QPoint& viewport_point, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint local = editor_->viewport()->mapTo(window_.data(), viewport_point);
        QCursor::setPos(window_->mapToGlobal(local));
        QTest::mouseMove(window_->windowHandle(), local);
        QTest::mouseClick(window_->windowHandle(), button, {}, local);
    }

    QScopedPointer<QWidget> window_;
    QPointer<orvane::RichEdit> editor_;
    QTemporaryDir files_;
    QStringList temp_images_before_;
};
