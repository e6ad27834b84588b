/*
 * Keeps extra values per list in one JSON object beside the quiz, and maps between the name a list
 * has in the quiz file and the name as typed. The nested objects are handed out as copies, so a
 * setter must put the changed entry back into the lists and the lists back into m_root. The
 * functions on a QuizDocument work on its listNames map in memory: readListNames fills it from
 * disk, and writeListNames carries it back through updateListMetadata, which reads the file anew
 * before changing it.
 */
#include "ListMetadata.h"

#include "QuizDocument.h"
#include "SafeFile.h"
#include "Transliterate.h"

#include <QFile>
#include <QJsonDocument>

namespace {
const QString kLists = QStringLiteral("lists");
const QString kReadAloudLanguage = QStringLiteral("readAloudLanguage");
const QString kName = QStringLiteral("name");
// Far above any real file; a larger one is not ours.
constexpr qint64 kMaxSize = 4 * 1024 * 1024;
} // namespace

QString ListMetadata::pathFor(const QString& quizFile)
{
    return quizFile + QStringLiteral(".lists");
}

ListMetadata ListMetadata::read(const QString& quizFile)
{
    ListMetadata m;
    if (quizFile.isEmpty())
        return m;
    QFile f(pathFor(quizFile));
    if (!SafeFile::openForReading(f) || f.size() > kMaxSize)
        return m;
    const QJsonDocument doc = QJsonDocument::fromJson(f.read(kMaxSize));
    // The whole root is kept, not just the lists, so that other keys beside "lists" survive the
    // next write.
    if (doc.isObject() && doc.object().value(kLists).isObject())
        m.m_root = doc.object();
    return m;
}

bool ListMetadata::write(const QString& quizFile) const
{
    if (quizFile.isEmpty())
        return false;
    const QString target = pathFor(quizFile);
    return SafeFile::write(target, target + QStringLiteral(".tmp"), QJsonDocument(m_root).toJson(), false);
}

QJsonObject ListMetadata::lists() const
{
    return m_root.value(kLists).toObject();
}

QString ListMetadata::readAloudLanguage(const QString& list) const
{
    return lists().value(list).toObject().value(kReadAloudLanguage).toString();
}

void ListMetadata::setListValue(const QString& list, const QString& key, const QString& value)
{
    QJsonObject all = lists();
    QJsonObject entry = all.value(list).toObject();
    if (value.isEmpty())
        entry.remove(key);
    else
        entry.insert(key, value);
    // An entry left without keys is dropped, so isEmpty() is true again once the last value of the
    // last list is cleared.
    if (entry.isEmpty())
        all.remove(list);
    else
        all.insert(list, entry);
    m_root.insert(kLists, all);
}

void ListMetadata::setReadAloudLanguage(const QString& list, const QString& language)
{
    setListValue(list, kReadAloudLanguage, language);
}

QString ListMetadata::name(const QString& list) const
{
    return lists().value(list).toObject().value(kName).toString();
}

void ListMetadata::setName(const QString& list, const QString& name)
{
    setListValue(list, kName, name);
}

void ListMetadata::renameList(const QString& from, const QString& to)
{
    if (from == to)
        return;
    QJsonObject all = lists();
    // take() changes only the copy and gives Undefined for an unknown name; returning then leaves
    // an entry under the new name in place.
    const QJsonValue entry = all.take(from);
    if (entry.isUndefined())
        return;
    all.insert(to, entry);
    m_root.insert(kLists, all);
}

bool updateListMetadata(const QString& quizFile, const std::function<void(ListMetadata&)>& change)
{
    ListMetadata m = ListMetadata::read(quizFile);
    const QJsonObject before = m.json();
    change(m);
    if (m.json() == before)
        return true;
    return m.write(quizFile);
}

QString storedListName(const QString& name)
{
    return toWindows1252Readable(name);
}

QString shownListName(const QuizDocument& doc, const QString& stored)
{
    const QString real = doc.listNames.value(stored);
    return !real.isEmpty() && storedListName(real) == stored ? real : stored;
}

QString shownListName(const QuizDocument& doc, int list)
{
    return shownListName(doc, doc.list(list).strListName);
}

void setListName(QuizDocument& doc, int list, const QString& name)
{
    const QString stored = storedListName(name);
    doc.list(list).strListName = stored;
    // A name its stored form already spells exactly needs no entry; removing clears one left under
    // the same key.
    if (stored == name)
        doc.listNames.remove(stored);
    else
        doc.listNames.insert(stored, name);
}

void readListNames(QuizDocument& doc)
{
    doc.listNames.clear();
    const ListMetadata m = ListMetadata::read(doc.strQuizFile);
    for (const QuizList& l : doc.lists) {
        const QString real = m.name(l.strListName);
        if (!real.isEmpty())
            doc.listNames.insert(l.strListName, real);
    }
}

bool writeListNames(const QuizDocument& doc)
{
    return updateListMetadata(doc.strQuizFile, [&doc](ListMetadata& m) {
        for (const QuizList& l : doc.lists) {
            // An unchanged name becomes the empty string, which makes setName drop the key.
            // Comparing before the call matters: setName on an empty root still inserts an empty
            // "lists", which updateListMetadata would take for a change and write.
            const QString shown = shownListName(doc, l.strListName);
            const QString name = shown == l.strListName ? QString() : shown;
            // Only a change is written: most quizzes need no file beside them.
            if (m.name(l.strListName) != name)
                m.setName(l.strListName, name);
        }
    });
}
