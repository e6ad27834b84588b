// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "CodePage.h"
#include "OptionTable.h"
#include "SafeFile.h"
#include "SettingsExtra.h"
#include "ShareLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qsizetype kMaxLineBytes = kMaxSettingsTextLength + 2;

QByteArray flag(bool b)
{
    return b ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#");
}
// A double quote or line break in a text (a directory's name, a name typed
// elsewhere) would make the whole file unreadable at the next start: it is
// stored as "?", as characters outside the code page are.
QByteArray storedForm(const QString& s)
{
    QByteArray b = CodePage::fromUnicode(s);
    for (char& c : b)
        if (c == '"' || c == '\r' || c == '\n')
            c = '?';
    return b;
}
QByteArray text(const QString& s)
{
    return '"' + storedForm(s) + '"';
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The one entry of parent whose stored form is `stored`, or empty when none
// or several have it.
QString matchingEntry(const QString& parent, const QString& stored)
{
    const QByteArray want = storedForm(stored);
    QString found;
    const QStringList names =
        QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (storedForm(name) != want)
            continue;
        if (!found.isEmpty())
            return {};
        found = name;
    }
    return found;
}

std::optional<bool> parseFlag(const QByteArray& line)
{
    if (line == "#TRUE#")
        return true;
    if (line == "#FALSE#")
        return false;
    return std::nullopt;
}

std::optional<QString> parseText(const QByteArray& line)
{
    if (line.size() < 2 || line.front() != '"' || line.back() != '"')
        return std::nullopt;
    const QByteArray inner = line.mid(1, line.size() - 2);
    if (inner.contains('"'))
        return std::nullopt;
    return CodePage::toUnicode(inner);
}

// Splits off at most `count` lines; each may end in CR LF or a lone LF, and the
// last may have no ending at all.
std::optional<QList<QByteArray>> splitLines(const QByteArray& bytes, int count)
{
    QList<QByteArray> lines;
    qsizetype pos = 0;
    while (lines.size() < count && pos < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(pos, end - pos);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > kMaxLineBytes)
            return std::nullopt;
        lines.append(line);
        pos = end + 1;
    }
    return lines;
}

} // namespace

QString resolveStoredFolder(const QString& stored)
{
    if (isFolder(stored))
        return stored;
    if (!stored.contains(QLatin1Char('?')) || !QDir::isAbsolutePath(stored))
        return {};
    // Component by component: a name that exists is taken as it is, one with
    // "?" stands for the single folder beside it that is stored that way.
    QString path = QStringLiteral("/");
    const QStringList parts = stored.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        QString next = QDir(path).filePath(part);
        if (!isFolder(next)) {
            if (!part.contains(QLatin1Char('?')))
                return {};
            const QString name = matchingEntry(path, part);
            if (name.isEmpty())
                return {};
            next = QDir(path).filePath(name);
        }
        path = next;
    }
    return path;
}

void resolveStoredFolders(Settings& s, const QString& foundIn)
{
    const bool lossyProgramDir = !isFolder(s.strProgramDir) && s.strProgramDir.contains(QLatin1Char('?'));
    if (lossyProgramDir) {
        // The settings file was found here, so this folder is the likeliest
        // one the name stood for; it also stands for a name that fits none.
        if (storedForm(foundIn) == storedForm(s.strProgramDir)) {
            s.strProgramDir = foundIn;
        } else {
            const QString resolved = resolveStoredFolder(s.strProgramDir);
            s.strProgramDir = resolved.isEmpty() ? foundIn : resolved;
        }
    }
    if (!isFolder(s.strQuizDir) && s.strQuizDir.contains(QLatin1Char('?'))) {
        const QString resolved = resolveStoredFolder(s.strQuizDir);
        // As on a first run, the quiz folder starts out as the program's.
        s.strQuizDir = resolved.isEmpty() ? s.strProgramDir : resolved;
    }
}

bool isStorableSettingsText(const QString& t)
{
    // Every character the code page holds is one byte there.
    return t.size() <= kMaxSettingsTextLength && !t.contains(QLatin1Char('"')) &&
           !t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n')) && CodePage::canEncode(t);
}

namespace {
// Lines 1..12: the options the table places there, the rest reserved.
constexpr int kOptionLines = kSettingsLines - kStudentSlots;

const OptionRow* rowOnLine(int line)
{
    for (const OptionRow& row : optionTable())
        if (row.iniLine == line)
            return &row;
    return nullptr;
}
} // namespace

QByteArray formatSettings(const Settings& s, const std::array<QString, kStudentSlots>& students)
{
    QByteArray out;
    for (int line = 1; line <= kOptionLines; ++line) {
        const OptionRow* row = rowOnLine(line);
        const OptionValue v = row ? optionValue(*row, s) : OptionValue(QString());
        if (const bool* b = std::get_if<bool>(&v))
            out += flag(*b);
        else
            out += text(std::get<QString>(v)); // the table gives this file flags and texts only
        out += "\r\n";
    }
    for (const QString& st : students)
        out += text(st) + "\r\n";
    return out;
}

SettingsReadResult parseSettings(const QByteArray& bytes)
{
    SettingsReadResult r;
    const auto lines = splitLines(bytes, kSettingsLines);
    if (!lines || lines->size() < kSettingsLines)
        return r;
    const auto& L = *lines;
    Settings& s = r.values.settings;
    for (int line = 1; line <= kOptionLines; ++line) {
        const OptionRow* row = rowOnLine(line);
        const QByteArray& l = L[line - 1];
        // A reserved line holds any text, which is not kept.
        if (row && std::holds_alternative<bool>(row->byDefault)) {
            const auto f = parseFlag(l);
            if (!f)
                return r;
            setOptionValue(*row, s, *f);
        } else {
            const auto t = parseText(l);
            if (!t)
                return r;
            if (row)
                setOptionValue(*row, s, *t);
        }
    }
    for (int i = 0; i < kStudentSlots; ++i) {
        const auto t = parseText(L[kOptionLines + i]);
        if (!t)
            return r;
        r.values.students[size_t(i)] = *t;
    }
    r.code = SettingsRead::Ok;
    return r;
}

SettingsReadResult readSettingsFile(const QString& dir)
{
    QFile f(QDir(dir).filePath(QString::fromLatin1(kSettingsFileName)));
    if (QFileInfo(f.fileName()).isDir() || !f.open(QIODevice::ReadOnly))
        return {SettingsRead::CannotOpen, {}, {}};
    // 62 lines of bounded length: never read more than that can take.
    const QByteArray bytes = f.read(qint64(kSettingsLines) * (kMaxLineBytes + 2));
    if (f.error() != QFileDevice::NoError)
        return {SettingsRead::Malformed, {}, {}};
    SettingsReadResult r = parseSettings(bytes);
    r.bytes = bytes;
    // The options without a line of their own; a missing or damaged second
    // file leaves them at their defaults and the rest as read.
    r.extraBytes = readExtraSettingsFile(dir);
    if (r.code == SettingsRead::Ok) {
        applyExtraSettings(r.extraBytes, r.values.settings);
        r.values.studentNames = readStudentNames(r.extraBytes);
    }
    return r;
}

QByteArray mergeSettings(const QByteArray& base, const QByteArray& mine, const QByteArray& theirs)
{
    const auto b = splitLines(base, kSettingsLines);
    const auto m = splitLines(mine, kSettingsLines);
    const auto t = splitLines(theirs, kSettingsLines);
    if (!b || !m || !t || b->size() < kSettingsLines || m->size() < kSettingsLines ||
        t->size() < kSettingsLines)
        return mine;
    QByteArray out;
    for (int i = 0; i < kSettingsLines; ++i)
        out += ((*m)[i] != (*b)[i] ? (*m)[i] : (*t)[i]) + "\r\n";
    return out;
}

bool writeSettingsFile(const QString& dir, const Settings& s,
                       const std::array<QString, kStudentSlots>& students, const QByteArray& asRead,
                       const QByteArray& extraAsRead, const StudentNames* studentNames)
{
    if (!QFileInfo(dir).isDir())
        return false;
    const QString target = QDir(dir).filePath(QString::fromLatin1(kSettingsFileName));
    ShareLock lock(SafeFile::resolveTarget(target) + QStringLiteral(".lock"));
    // A lock taken over while this write stalled sends it through the merge
    // again, against what the taker wrote.
    for (int round = 0; round < 5; ++round) {
        if (lock.take(20000, 10000) != ShareLock::Taken::Ok)
            return false;
        QByteArray content = formatSettings(s, students);
        if (!asRead.isEmpty()) {
            const SettingsReadResult now = readSettingsFile(dir);
            // Only a file that still reads as settings is merged; anything
            // else is replaced as before.
            if (now.code == SettingsRead::Ok && now.bytes != asRead)
                content = mergeSettings(asRead, content, now.bytes);
        }
        const SafeFile::Result w = SafeFile::writeFile(
            target, target + QStringLiteral(".tmp"),
            [&content](QIODevice& dev) {
                return SafeFile::writeAll(dev, content.constData(), content.size());
            },
            false, [&lock] { return lock.stillOurs(); });
        // The second file under the same lock, so machines take turns on both.
        if (w.status != SafeFile::Status::LockLost)
            return w.ok() && writeExtraSettingsFile(dir, s, extraAsRead, studentNames);
    }
    return false;
}
