#include "SettingsFile.h"

#include "CodePage.h"
#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qsizetype kMaxLineBytes = 64 * 1024;

QByteArray flag(bool b) { return b ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"); }
// A double quote or line break in a text (a directory's name, a name typed
// elsewhere) would make the whole file unreadable at the next start: it is
// stored as "?", as characters outside the code page are.
QByteArray text(const QString& s)
{
    QByteArray b = CodePage::fromUnicode(s);
    for (char& c : b)
        if (c == '"' || c == '\r' || c == '\n')
            c = '?';
    return '"' + b + '"';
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

bool isStorableSettingsText(const QString& t)
{
    return !t.contains(QLatin1Char('"')) && !t.contains(QLatin1Char('\r')) &&
           !t.contains(QLatin1Char('\n')) && CodePage::canEncode(t);
}

QByteArray formatSettings(const Settings& s, const std::array<QString, kStudentSlots>& students)
{
    QList<QByteArray> lines = {flag(s.boolOverUnder),      flag(s.boolReverseQA),
                               flag(s.boolMixOrder),       flag(s.boolTrackMistakes),
                               flag(s.boolForceAnswerBox), flag(s.boolStopDone),
                               "\"\"",                     "\"\"",
                               text(s.strProgramDir),      text(s.strQuizDir),
                               flag(s.boolLockEditor),     text(s.strPassword)};
    for (const QString& st : students)
        lines.append(text(st));
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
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
    bool* flags[] = {&s.boolOverUnder,      &s.boolReverseQA, &s.boolMixOrder, &s.boolTrackMistakes,
                     &s.boolForceAnswerBox, &s.boolStopDone};
    for (int i = 0; i < 6; ++i) {
        const auto f = parseFlag(L[i]);
        if (!f)
            return r;
        *flags[i] = *f;
    }
    QString* texts[] = {nullptr, nullptr, &s.strProgramDir, &s.strQuizDir};
    for (int i = 6; i < 10; ++i) {
        const auto t = parseText(L[i]);
        if (!t)
            return r;
        if (texts[i - 6])
            *texts[i - 6] = *t;
    }
    const auto lock = parseFlag(L[10]);
    const auto password = parseText(L[11]);
    if (!lock || !password)
        return r;
    s.boolLockEditor = *lock;
    s.strPassword = *password;
    for (int i = 0; i < kStudentSlots; ++i) {
        const auto t = parseText(L[12 + i]);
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
        return {SettingsRead::CannotOpen, {}};
    // 62 lines of bounded length: never read more than that can take.
    const QByteArray bytes = f.read(qint64(kSettingsLines) * (kMaxLineBytes + 2));
    if (f.error() != QFileDevice::NoError)
        return {SettingsRead::Malformed, {}};
    return parseSettings(bytes);
}

bool writeSettingsFile(const QString& dir, const Settings& s,
                       const std::array<QString, kStudentSlots>& students)
{
    if (!QFileInfo(dir).isDir())
        return false;
    const QString target = QDir(dir).filePath(QString::fromLatin1(kSettingsFileName));
    return SafeFile::write(target, target + QStringLiteral(".tmp"), formatSettings(s, students), false);
}
