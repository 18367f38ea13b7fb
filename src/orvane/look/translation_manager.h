#pragma once

#include <orvane/orvane_export.h>

#include <QHash>
#include <QLocale>
#include <QObject>
#include <QString>

namespace orvane {

// Turns a text key into the text of the current language, from a simplified Chinese
// and an English table. Every user-visible text of the library is fetched here at the
// moment it is made; nothing in the library listens to SignalLanguageTypeChanged, so
// texts already shown keep their language.
//
// It is also the QML singleton "TranslationManager", where only the change signal is
// of use.
//
// Resources read: ":/components_translation/translation.xml", once, on first use, and
// any file the host hands to LoadBusinessTranslation. In such a file the elements
// "source", "chinese" and "english" are collected, each kind in document order at any
// depth; the i-th "source" is the key of the i-th "chinese" and of the i-th "english".
// An element's text is all the character data inside it, white space included, so
// "<chinese> </chinese>" is a blank and "<b>a</b> <i>b</i>" reads "a b".
// Grouping elements are free. A later file adds keys and overrides repeated ones;
// nothing is ever removed. A missing or malformed file adds nothing, and so does one
// that nests elements more than 256 deep.
//
// The chosen language is kept in the INI file "language_config" (no extension) in the
// application directory, under the key "LanguageType". It is written only by
// SetCurrentLanguageType with the save flag and read back only by
// SetTranslationConfigFlag(true); every start begins in simplified Chinese.
class ORVANE_EXPORT TranslationManager : public QObject {
    Q_OBJECT
public:
    // A stored value outside these is taken as it is and behaves like LanguageJapanese.
    enum LanguageType : int {
        LanguageSimpleChinese = 0,
        LanguageEnglish = 1,
        LanguageJapanese = 2,  // no table: every key shows itself
    };
    Q_ENUM(LanguageType)

    static TranslationManager* GetInstance();

    // The text of `key` in the current language, also when that text is empty. A key
    // missing from the table, and every key under a language without a table, gives the
    // key itself.
    QString GetTranslatedString(const QString& key) const;
    // The translated "UX_TRANS_ENGLISH" for LanguageEnglish, "UX_TRANS_SIMPLE_CHINESE"
    // for every other value.
    QString GetLanguageName(int language_type) const;
    LanguageType GetCurrentLanguageType() const;
    // An unchanged language is ignored: nothing is saved and nothing is emitted.
    // Otherwise the language is stored, saved to the settings file when `save` is set,
    // and SignalLanguageTypeChanged is emitted.
    void SetCurrentLanguageType(LanguageType language_type, bool save);
    // With true, restores the language saved in the settings file, when there is one,
    // without range check and without emitting SignalLanguageTypeChanged. Hosts call it
    // once at start. False does nothing.
    void SetTranslationConfigFlag(bool flag);
    // Merges a further translation file into both tables.
    void LoadBusinessTranslation(const QString& file_path);

    // QLocale::English gives LanguageEnglish, QLocale::Japanese LanguageJapanese, every
    // other language LanguageSimpleChinese.
    static LanguageType convertLanguageType(QLocale::Language language);

signals:
    void SignalLanguageTypeChanged();

private:
    TranslationManager();

    void LoadTranslation(const QString& file_path);
    QString SettingsFilePath() const;

    const QString settings_file_name_;
    const QString settings_key_;
    QHash<QString, QString> chinese_table_;
    QHash<QString, QString> english_table_;
    LanguageType current_language_ = LanguageSimpleChinese;
};

}  // namespace orvane
