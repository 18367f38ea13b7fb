// The editor's own copy data: the copied entries of the content list as JSON.
//
// Each entry is an object of its own, so that no typed character can ever read as a
// picture or a link, and reading takes only the properties written here: what another
// program puts under this type can bring text, pictures and emoticons, nothing else.
#include "rich_edit_editing_p.h"
#include "rich_edit_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextDocumentFragment>

namespace orvane {
namespace rich_edit {
namespace {

// As Qt's own copy writes its HTML.
const QByteArray kHtmlEncoding = QByteArrayLiteral("utf-8");

// EncodeEntry and DecodeEntry share these names, so a key can't differ between writing and
// reading. Changing a value makes copy data already on the clipboard lose that property, or the
// whole entry when it is the text or image key.
const QString kTextKey = QStringLiteral("text");
const QString kHrefKey = QStringLiteral("href");
const QString kImageKey = QStringLiteral("image");
const QString kWidthKey = QStringLiteral("width");
const QString kHeightKey = QStringLiteral("height");
const QString kEmoticonKey = QStringLiteral("emoticon");
const QString kPathKey = QStringLiteral("path");
const QString kData1Key = QStringLiteral("data1");
const QString kData3Key = QStringLiteral("data3");
const QString kData4Key = QStringLiteral("data4");
const QString kNaturalSizeKey = QStringLiteral("natural_size");

// Takes text and image entries only: whatever isn't text is written as an image, so
// EncodeCopyContent filters the list first. A mention of Ann with id 42 becomes
// {"href":"@42","text":"@Ann "}.
QJsonObject EncodeEntry(const QTextCharFormat& entry)
{
    QJsonObject object;
    if (entry.objectType() == RichEditTextObject) {
        object.insert(kTextKey, entry.stringProperty(RichEditPropertyContent));
        // Plain text carries no href key; DecodeEntry reads the missing key as an empty href,
        // which is plain text again.
        if (!entry.anchorHref().isEmpty()) object.insert(kHrefKey, entry.anchorHref());
        return object;
    }
    const QTextImageFormat image = entry.toImageFormat();
    object.insert(kImageKey, image.name());
    // An image with no size set reports 0 here, which DecodeEntry takes as no size.
    object.insert(kWidthKey, image.width());
    object.insert(kHeightKey, image.height());
    if (IsEmoticon(image)) {
        QJsonObject emoticon;
        emoticon.insert(kPathKey, image.stringProperty(RichEditPropertyEmoticonPath));
        emoticon.insert(kData1Key, image.stringProperty(RichEditPropertyEmoticonData1));
        emoticon.insert(kData3Key, image.stringProperty(RichEditPropertyEmoticonData3));
        emoticon.insert(kData4Key, image.stringProperty(RichEditPropertyEmoticonData4));
        emoticon.insert(kNaturalSizeKey, image.boolProperty(RichEditPropertyEmoticonUseNaturalSize));
        object.insert(kEmoticonKey, emoticon);
    }
    return object;
}

// False for an object that is none of the entries EncodeEntry writes.
bool DecodeEntry(const QJsonObject& object, QTextCharFormat& entry)
{
    // Text is tested first, so an object holding both text and image becomes a text entry and its
    // image is ignored. An empty string still counts as text.
    const QJsonValue text = object.value(kTextKey);
    if (text.isString()) {
        entry = QTextCharFormat();
        entry.setProperty(RichEditPropertyContent, text.toString());
        // The link flag isn't part of the data, so a copied link comes back with its href alone,
        // and InsertEntry handles it as a link read back from the document.
        entry.setAnchorHref(object.value(kHrefKey).toString());
        return true;
    }
    const QString name = object.value(kImageKey).toString();
    if (name.isEmpty()) return false;
    QTextImageFormat image;
    image.setName(name);
    // toInt() gives 0 for a missing, non-numeric or fractional value. The size is taken only as a
    // pair: 40 by 0 sets neither side.
    const int width = object.value(kWidthKey).toInt();
    const int height = object.value(kHeightKey).toInt();
    // A size of none is measured again on insertion.
    if (width > 0 && height > 0) {
        image.setWidth(width);
        image.setHeight(height);
    }
    const QJsonValue emoticon_value = object.value(kEmoticonKey);
    if (emoticon_value.isObject()) {
        const QJsonObject emoticon = emoticon_value.toObject();
        image.setProperty(RichEditPropertyEmoticonPath, emoticon.value(kPathKey).toString());
        // This mark has no key of its own: the presence of the emoticon object stands for it.
        image.setProperty(RichEditPropertyEmoticon, 1);
        image.setProperty(RichEditPropertyEmoticonData1, emoticon.value(kData1Key).toString());
        image.setProperty(RichEditPropertyEmoticonData4, emoticon.value(kData4Key).toString());
        image.setProperty(RichEditPropertyEmoticonData3, emoticon.value(kData3Key).toString());
        image.setProperty(RichEditPropertyEmoticonUseNaturalSize, emoticon.value(kNaturalSizeKey).toBool());
        if (width > 0 && height > 0) {
            image.setProperty(RichEditPropertyEmoticonWidth, width);
            image.setProperty(RichEditPropertyEmoticonHeight, height);
        }
    }
    // The properties live in the QTextFormat base, so the assignment keeps them all and
    // toImageFormat() gives them back.
    entry = image;
    return true;
}

}  // namespace

// Keeps the order of the list and skips other kinds, such as reply entries. An empty list gives
// "[]", which decodes as valid with no entries.
QByteArray EncodeCopyContent(const QList<QTextCharFormat>& list)
{
    QJsonArray array;
    for (const QTextCharFormat& entry : list) {
        const int object_type = entry.objectType();
        if (object_type == RichEditTextObject || object_type == RichEditImageObject)
            array.append(EncodeEntry(entry));
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// `ok` must not be null. It tells only whether the data is a JSON array: malformed JSON gives
// false, while an array of unusable values gives true and an empty list.
QList<QTextCharFormat> DecodeCopyContent(const QByteArray& data, bool* ok)
{
    QList<QTextCharFormat> list;
    const QJsonDocument document = QJsonDocument::fromJson(data);
    *ok = document.isArray();
    if (!*ok) return list;
    const QJsonArray array = document.array();
    for (const QJsonValue& value : array) {
        QTextCharFormat entry;
        // An unusable value is skipped by itself; the entries around it still arrive.
        if (value.isObject() && DecodeEntry(value.toObject(), entry)) list.append(entry);
    }
    return list;
}

// Offers one selection as plain text, HTML and the editor's own list. The object has no parent, so
// the caller takes ownership.
QMimeData* CreateCopyMimeData(const QTextCursor& selection)
{
    auto* data = new QMimeData;
    const QTextDocumentFragment fragment(selection);
    data->setText(fragment.toPlainText());
    data->setHtml(fragment.toHtml(kHtmlEncoding));
    QList<QTextCharFormat> content;
    // selectionStart() and selectionEnd() are ordered whichever way the user selected, as
    // AppendContent needs: it adds nothing when start isn't below end.
    AppendContent(selection.document(), selection.selectionStart(), selection.selectionEnd(),
                  ReplyBlock::Left, content);
    data->setData(kContentMimeType, EncodeCopyContent(content));
    return data;
}

}  // namespace rich_edit
}  // namespace orvane
