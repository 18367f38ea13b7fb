#include "color_file_p.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QStringList>

namespace orvane {
namespace {

const QByteArray kUtf8ByteOrderMark("\xEF\xBB\xBF");
const QLatin1String kGeneralSection("General");
const QLatin1String kValueSeparator(", ");

#ifdef Q_OS_WIN
constexpr bool kKeysIgnoreCase = true;
#else
constexpr bool kKeysIgnoreCase = false;
#endif

void Warn(const QString& path, int line, const QString& what)
{
    qWarning().noquote() << QStringLiteral("StyleManager: %1, line %2: %3").arg(path).arg(line).arg(what);
}

// One comma-separated piece of a value: whitespace outside quotes is dropped at both
// ends, everything quoted or escaped is kept.
class ValuePiece {
public:
    void AddQuoted(QChar c)
    {
        text_ += pending_space_;
        pending_space_.clear();
        text_ += c;
        started_ = true;
    }
    void AddPlain(QChar c)
    {
        if (!c.isSpace()) {
            AddQuoted(c);
        } else if (started_) {
            pending_space_ += c;
        }
    }
    QString Take()
    {
        QString text = text_;
        *this = ValuePiece();
        return text;
    }

private:
    QString text_;
    QString pending_space_;
    bool started_ = false;
};

QChar Unescaped(QChar c)
{
    switch (c.unicode()) {
        case 'n':
            return QLatin1Char('\n');
        case 't':
            return QLatin1Char('\t');
        case 'r':
            return QLatin1Char('\r');
        default:
            return c;  // "\"", "\\" and anything else stand for the character itself
    }
}

// The value after "="; false when a quote is left open.
bool ParseValue(const QString& raw, QString* value)
{
    QStringList pieces;
    ValuePiece piece;
    bool quoted = false;
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            piece.AddQuoted(Unescaped(raw.at(++i)));
        } else if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else
                piece.AddQuoted(c);
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            break;  // a comment runs to the end of the line
        } else if (c == QLatin1Char(',')) {
            pieces << piece.Take();
        } else {
            piece.AddPlain(c);
        }
    }
    if (quoted) return false;
    pieces << piece.Take();
    *value = pieces.join(kValueSeparator);
    return true;
}

}  // namespace

QString LookupKey(const QString& key)
{
    return kKeysIgnoreCase ? key.toUpper() : key;
}

QHash<QString, QString> ReadColorFile(const QString& path)
{
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return values;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(kUtf8ByteOrderMark)) bytes.remove(0, kUtf8ByteOrderMark.size());

    // A line ends at LF, CRLF or a lone CR, as in QSettings' INI reader.
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');

    QHash<QString, int> first_lines;
    bool top_level = true;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int index = 0; index < lines.size(); ++index) {
        const int number = index + 1;
        const QString line = QString::fromUtf8(lines.at(index)).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;

        if (line.startsWith(QLatin1Char('['))) {
            const int end = line.indexOf(QLatin1Char(']'));
            if (end < 0) Warn(path, number, QStringLiteral("a section header without \"]\""));
            const QString section = line.mid(1, end < 0 ? -1 : end - 1).trimmed();
            top_level = section == kGeneralSection;
            continue;
        }

        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            Warn(path, number, QStringLiteral("no \"=\" after the key; the line is skipped"));
            continue;
        }
        if (!top_level) continue;
        const QString written_key = line.left(equals).trimmed();
        if (written_key.isEmpty()) {
            Warn(path, number, QStringLiteral("no key before \"=\"; the line is skipped"));
            continue;
        }

        QString value;
        if (!ParseValue(line.mid(equals + 1), &value)) {
            Warn(path, number,
                 QStringLiteral("the value of %1 has no closing quote; it is ignored").arg(written_key));
            continue;
        }
        const QString key = LookupKey(written_key);
        const auto first = first_lines.constFind(key);
        if (first != first_lines.cend()) {
            Warn(path, number,
                 QStringLiteral("%1 is given again (first on line %2); the later value counts")
                     .arg(written_key)
                     .arg(*first));
        } else {
            first_lines.insert(key, number);
        }
        values.insert(key, value);
    }
    return values;
}

}  // namespace orvane
