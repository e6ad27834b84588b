/*
 * Reads, merges and writes the INI file for the options that have no line in the main settings
 * file, plus the students' real names. Bytes become lines, lines become entries of one section,
 * and each entry is parsed in the form its table row's default has. Saving is a three-way merge
 * between the bytes read earlier, the values held now and the bytes on disk at that moment, so
 * callers must keep the bytes they first read and hand them back. Edits are made on the list of
 * lines, and line numbers held in entries are good only until a line is inserted or removed.
 */
#include "SettingsExtra.h"

#include "OptionTable.h"
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringConverter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString kSection = QStringLiteral("Options");
const QString kStudentsSection = QStringLiteral("Students");

// Splits the option table between the two files: formatSettings and parseSettings look rows up by
// lines from 1 upward, so a row with 0 is never met there.
bool inExtraFile(const OptionRow& row)
{
    return row.iniLine == 0;
}

QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'"')
            out += QStringLiteral("\\\"");
        else
            out += c;
    }
    // Quotes keep spaces at either end, which INI readers trim otherwise.
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Undoes escaped(). A text without a quote at both ends is returned unchanged, so a backslash in
// it stays a plain character.
std::optional<QString> unescaped(const QString& value)
{
    if (!(value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')))
        return value; // a plain value, as a person may write it
    QString out;
    for (qsizetype i = 1; i + 1 < value.size(); ++i) {
        QChar c = value[i];
        if (c == u'\\') {
            // The backslash stands right before the closing quote and so escapes it, as in "ab\",
            // which leaves the text without an end.
            if (i + 2 >= value.size())
                return std::nullopt;
            const QChar n = value[++i];
            c = n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : n;
        } else if (c == u'"') {
            return std::nullopt;
        }
        out += c;
    }
    return out;
}

// The shortest digits that read back as the same double. A rounded form would come back as a
// different value, and the merge would take that for a change.
QString number(double d)
{
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> parseNumber(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

} // namespace

QString formatOptionValue(const OptionValue& v)
{
    if (const bool* b = std::get_if<bool>(&v))
        return *b ? QStringLiteral("true") : QStringLiteral("false");
    if (const QString* t = std::get_if<QString>(&v))
        return escaped(*t);
    if (const double* d = std::get_if<double>(&v))
        return number(*d);
    if (const int* i = std::get_if<int>(&v))
        return QString::number(*i);
    QStringList parts;
    for (const double d : std::get<QList<double>>(v))
        parts << number(d);
    return parts.join(QStringLiteral(", "));
}

// Only the type held by like matters here, not its value.
std::optional<OptionValue> parseOptionValue(const QString& text, const OptionValue& like)
{
    if (std::holds_alternative<bool>(like)) {
        const QString t = text.toLower();
        if (t == u"true" || t == u"1")
            return OptionValue(true);
        if (t == u"false" || t == u"0")
            return OptionValue(false);
        return std::nullopt;
    }
    if (std::holds_alternative<QString>(like)) {
        if (const std::optional<QString> t = unescaped(text))
            return OptionValue(*t);
        return std::nullopt;
    }
    if (std::holds_alternative<double>(like)) {
        if (const std::optional<double> d = parseNumber(text))
            return OptionValue(*d);
        return std::nullopt;
    }
    if (std::holds_alternative<int>(like)) {
        bool ok = false;
        const int i = text.trimmed().toInt(&ok);
        return ok ? std::optional<OptionValue>(i) : std::nullopt;
    }
    // A blank text is an empty list, the form formatOptionValue gives one. One bad part refuses
    // the whole list: "1,,2" has an empty second part and yields nothing.
    QList<double> list;
    if (!text.trimmed().isEmpty())
        for (const QString& part : text.split(u',')) {
            const std::optional<double> d = parseNumber(part);
            if (!d)
                return std::nullopt;
            list << *d;
        }
    return OptionValue(list);
}

namespace {

// The file as lines; empty when it is not text this program can keep.
std::optional<QStringList> linesOf(const QByteArray& bytes)
{
    // The readers fetch one byte more than the limit, so a file that is too large is recognised
    // here by its size.
    if (bytes.size() > kMaxExtraSettingsBytes || bytes.contains('\0'))
        return std::nullopt;
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    QString text = decode(bytes);
    if (decode.hasError())
        return std::nullopt;
    // With the mark left in front, a first line "[Options]" would not start with a bracket and its
    // section would be missed.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    // The final line break leaves an empty last element. mergeExtraSettings adds one break at the
    // end, so keeping this element would make the file grow by a blank line at each save.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

struct Entry {
    qsizetype line; // index in the lines
    QString key;
    QString value;
};

// The "key=value" lines of a section, in file order.
std::vector<Entry> entriesOf(const QStringList& lines, qsizetype* sectionEnd = nullptr,
                             const QString& section = kSection)
{
    // sectionEnd receives the index at which a new line of the section can go in: after its last
    // entry, or after the header when it has none, and -1 without a header. For "[Options]",
    // "a=1", "", "[Students]" it is 2, ahead of the blank line. When a header occurs twice,
    // entries of both parts are gathered and the later part sets the index.
    std::vector<Entry> out;
    bool inSection = false;
    if (sectionEnd)
        *sectionEnd = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString l = lines[i].trimmed();
        if (l.startsWith(u'[') && l.endsWith(u']')) {
            inSection = l.mid(1, l.size() - 2).trimmed() == section;
            if (inSection && sectionEnd)
                *sectionEnd = i + 1;
            continue;
        }
        if (!inSection || l.isEmpty() || l.startsWith(u';') || l.startsWith(u'#'))
            continue;
        // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
        const qsizetype eq = l.indexOf(u'=');
        if (eq <= 0)
            continue;
        out.push_back({i, l.left(eq).trimmed(), l.mid(eq + 1).trimmed()});
        if (sectionEnd)
            *sectionEnd = i + 1;
    }
    return out;
}

// The value a row has in a file: the last line that gives it, if it reads.
std::optional<OptionValue> valueIn(const std::vector<Entry>& entries, const OptionRow& row)
{
    std::optional<OptionValue> found;
    for (const Entry& e : entries)
        if (e.key == QLatin1String(row.key)) {
            // Assigned even when the parse fails: an unreadable last line cancels a good earlier
            // one.
            found = parseOptionValue(e.value, row.byDefault);
            if (found)
                found = fittedOptionValue(row, *found);
        }
    return found;
}

std::vector<Entry> entriesOf(const QByteArray& bytes, const QString& section = kSection)
{
    const std::optional<QStringList> lines = linesOf(bytes);
    return lines ? entriesOf(*lines, nullptr, section) : std::vector<Entry>{};
}

// Unlike valueIn, a line that does not read leaves an earlier name for the same slot in place.
StudentNames namesIn(const std::vector<Entry>& entries)
{
    StudentNames names;
    for (const Entry& e : entries) {
        bool ok = false;
        const int slot = e.key.toInt(&ok);
        // The slot indexes a fixed array, so a key outside it must be passed over.
        if (!ok || slot < 0 || slot >= kStudentSlots)
            continue;
        if (const std::optional<QString> t = unescaped(e.value))
            names[size_t(slot)] = *t;
    }
    return names;
}

// Each slot takes mine where it differs from asRead, and otherwise what is
// on disk now; an empty name removes the slot's line.
void mergeStudentNames(QStringList& lines, const QByteArray& asRead, const StudentNames& mine)
{
    const StudentNames base = namesIn(entriesOf(asRead, kStudentsSection));
    qsizetype sectionEnd = -1;
    const std::vector<Entry> entries = entriesOf(lines, &sectionEnd, kStudentsSection);
    const StudentNames theirs = namesIn(entries);
    StudentNames chosen;
    bool any = false;
    for (size_t i = 0; i < chosen.size(); ++i) {
        // With "A" in base and mine and "B" on disk, "B" is kept; with "C" in mine, "C" wins
        // whatever the disk holds.
        chosen[i] = mine[i] != base[i] ? mine[i] : theirs[i];
        any = any || !chosen[i].isEmpty();
    }
    if (entries.empty() && !any)
        return;
    // The section is written anew in slot order, where it was.
    std::vector<qsizetype> drop;
    for (const Entry& e : entries)
        drop.push_back(e.line);
    // From the back, so the indices still to be removed stay right. With the header at 4 and
    // entries at 5 and 6, sectionEnd falls from 7 to 5, just below the header.
    for (auto it = drop.rbegin(); it != drop.rend(); ++it) {
        lines.removeAt(*it);
        if (*it < sectionEnd)
            --sectionEnd;
    }
    if (sectionEnd < 0) {
        if (!any)
            return;
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + kStudentsSection + QLatin1Char(']');
        sectionEnd = lines.size();
    }
    for (size_t i = 0; i < chosen.size(); ++i)
        if (!chosen[i].isEmpty())
            lines.insert(sectionEnd++, QString::number(i) + QLatin1Char('=') + escaped(chosen[i]));
}

} // namespace

// Every row of this file is set, if only to its default, so earlier values in s do not survive the
// call.
void applyExtraSettings(const QByteArray& bytes, Settings& s)
{
    const std::vector<Entry> entries = entriesOf(bytes);
    for (const OptionRow& row : optionTable()) {
        if (!inExtraFile(row))
            continue;
        const std::optional<OptionValue> v = valueIn(entries, row);
        setOptionValue(row, s, v ? *v : row.byDefault);
    }
}

StudentNames readStudentNames(const QByteArray& bytes)
{
    return namesIn(entriesOf(bytes, kStudentsSection));
}

bool hasExtraSettings(const Settings& s)
{
    for (const OptionRow& row : optionTable())
        if (inExtraFile(row) && optionValue(row, s) != row.byDefault)
            return true;
    return false;
}

QByteArray mergeExtraSettings(const QByteArray& asRead, const Settings& mine, const QByteArray& onDisk,
                              const StudentNames* names)
{
    // What could not be read is not kept: it would stay unreadable.
    QStringList lines = linesOf(onDisk).value_or(QStringList());
    // Both sides of the comparison below go through Settings, so a mere difference in spelling in
    // the file does not count as a change. Empty or unreadable asRead gives the defaults as base.
    Settings base;
    applyExtraSettings(asRead, base);
    qsizetype sectionEnd = -1;
    const std::vector<Entry> entries = entriesOf(lines, &sectionEnd);
    if (sectionEnd < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + kSection + QLatin1Char(']');
        sectionEnd = lines.size();
    }
    QStringList appended;
    for (const OptionRow& row : optionTable()) {
        if (!inExtraFile(row))
            continue;
        const OptionValue mineValue = optionValue(row, mine);
        const std::optional<OptionValue> theirs = valueIn(entries, row);
        // If base and mine are 5 and the disk says 7, 7 is written; if mine is 6, 6 is. Mine also
        // fills in when the disk has no readable value.
        const OptionValue chosen =
            mineValue != optionValue(row, base) ? mineValue : theirs.value_or(mineValue);
        const QString line = QString::fromLatin1(row.key) + QLatin1Char('=') + formatOptionValue(chosen);
        bool replaced = false;
        // All lines with this key are rewritten, as the last one decides on reading. Replacing in
        // place moves no line, so the entries and sectionEnd stay valid; new lines wait until the
        // loop is over.
        for (const Entry& e : entries)
            if (e.key == QLatin1String(row.key)) {
                lines[e.line] = line;
                replaced = true;
            }
        if (!replaced)
            appended << line;
    }
    for (qsizetype i = 0; i < appended.size(); ++i)
        lines.insert(sectionEnd + i, appended[i]);
    // Comes after the insertions because it finds its own section's line numbers afresh.
    if (names)
        mergeStudentNames(lines, asRead, *names);
    QString text = lines.join(u'\n');
    text += u'\n';
    return text.toUtf8();
}

QByteArray readExtraSettingsFile(const QString& dir)
{
    QFile f(QDir(dir).filePath(QString::fromLatin1(kExtraSettingsFileName)));
    if (QFileInfo(f.fileName()).isDir() || !f.open(QIODevice::ReadOnly))
        return {};
    // The extra byte tells a file of exactly the limit from a larger one.
    const QByteArray bytes = f.read(kMaxExtraSettingsBytes + 1);
    if (f.error() != QFileDevice::NoError || bytes.size() > kMaxExtraSettingsBytes)
        return {};
    return bytes;
}

bool writeExtraSettingsFile(const QString& dir, const Settings& s, const QByteArray& asRead,
                            const StudentNames* names)
{
    const QString target = QDir(dir).filePath(QString::fromLatin1(kExtraSettingsFileName));
    const bool exists = QFileInfo::exists(target);
    const bool hasNames =
        names && std::any_of(names->begin(), names->end(), [](const QString& n) { return !n.isEmpty(); });
    // An existing file goes through the merge even when all is at its default, since it may still
    // hold an older value that has to be replaced.
    if (!exists && !hasExtraSettings(s) && !hasNames)
        return true;
    QByteArray onDisk;
    if (exists) {
        QFile f(target);
        if (f.open(QIODevice::ReadOnly))
            onDisk = f.read(kMaxExtraSettingsBytes + 1);
    }
    // The disk is read anew just before this, and writeSettingsFile calls here while holding its
    // lock, so machines that take turns on it merge with each other's latest save.
    const QByteArray content = mergeExtraSettings(asRead, s, onDisk, names);
    // An unchanged file is not rewritten.
    if (exists && content == onDisk)
        return true;
    return SafeFile::write(target, target + QStringLiteral(".tmp"), content, false);
}
