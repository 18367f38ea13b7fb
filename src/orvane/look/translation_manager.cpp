#include "translation_manager.h"

#include "xml_document_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>

namespace orvane {
namespace {

const char kComponentTranslationFile[] = ":/components_translation/translation.xml";
const char kSourceTag[] = "source";
const char kChineseTag[] = "chinese";
const char kEnglishTag[] = "english";

// Pairs the i-th key with the i-th text; a key without a partner gets no entry.
void MergeTable(const QStringList& keys, const QStringList& texts, QHash<QString, QString>& table)
{
    const int count = qMin(keys.size(), texts.size());
    for (int i = 0; i < count; ++i) {
        table.insert(keys.at(i), texts.at(i));
    }
}

}  // namespace

TranslationManager* TranslationManager::GetInstance()
{
    static TranslationManager instance;
    return &instance;
}

TranslationManager::TranslationManager()
    : settings_file_name_(QStringLiteral("language_config")), settings_key_(QStringLiteral("LanguageType"))
{
    LoadTranslation(QString::fromLatin1(kComponentTranslationFile));
}

QString TranslationManager::GetTranslatedString(const QString& key) const
{
    const QHash<QString, QString>* table = nullptr;
    switch (current_language_) {
        case LanguageSimpleChinese:
            table = &chinese_table_;
            break;
        case LanguageEnglish:
            table = &english_table_;
            break;
        default:
            return key;
    }
    const auto found = table->constFind(key);
    return found == table->constEnd() ? key : found.value();
}

QString TranslationManager::GetLanguageName(int language_type) const
{
    return GetTranslatedString(language_type == LanguageEnglish ? QStringLiteral("UX_TRANS_ENGLISH")
                                                                : QStringLiteral("UX_TRANS_SIMPLE_CHINESE"));
}

TranslationManager::LanguageType TranslationManager::GetCurrentLanguageType() const
{
    return current_language_;
}

void TranslationManager::SetCurrentLanguageType(LanguageType language_type, bool save)
{
    if (language_type == current_language_) {
        return;
    }
    current_language_ = language_type;
    if (save) {
        // The settings object writes the file when it goes out of scope.
        QSettings settings(SettingsFilePath(), QSettings::IniFormat);
        settings.setValue(settings_key_, static_cast<int>(language_type));
    }
    emit SignalLanguageTypeChanged();
}

void TranslationManager::SetTranslationConfigFlag(bool flag)
{
    if (!flag) {
        return;
    }
    const QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    const QVariant stored = settings.value(settings_key_);
    if (stored.isValid()) {
        current_language_ = static_cast<LanguageType>(stored.toUInt());
    }
}

void TranslationManager::LoadBusinessTranslation(const QString& file_path)
{
    LoadTranslation(file_path);
}

TranslationManager::LanguageType TranslationManager::convertLanguageType(QLocale::Language language)
{
    switch (language) {
        case QLocale::English:
            return LanguageEnglish;
        case QLocale::Japanese:
            return LanguageJapanese;
        default:
            return LanguageSimpleChinese;
    }
}

void TranslationManager::LoadTranslation(const QString& file_path)
{
    if (file_path.isEmpty()) {
        return;
    }
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // Read from the raw bytes so that an XML declaration can name the encoding. A file
    // that fails to parse adds nothing, not the entries before the error.
    const QString source_tag = QString::fromLatin1(kSourceTag);
    const QString chinese_tag = QString::fromLatin1(kChineseTag);
    const QString english_tag = QString::fromLatin1(kEnglishTag);
    const QHash<QString, QStringList> texts =
        ElementTexts(file.readAll(), {source_tag, chinese_tag, english_tag});
    const QStringList keys = texts.value(source_tag);
    MergeTable(keys, texts.value(chinese_tag), chinese_table_);
    MergeTable(keys, texts.value(english_tag), english_table_);
}

QString TranslationManager::SettingsFilePath() const
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + settings_file_name_;
}

}  // namespace orvane
