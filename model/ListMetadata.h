#pragma once
// What a quiz keeps about its lists outside the quiz file, which has no room
// for it: a small JSON file beside the quiz ("QUIZ.cdk.lists"), one object
// per list keyed by the list's name. Keys this version does not know are
// kept as they were read, so an older copy does not drop a newer one's.
#include <QJsonObject>
#include <QString>

#include <functional>

struct QuizDocument;

class ListMetadata {
public:
    // The file beside quizFile.
    static QString pathFor(const QString& quizFile);

    // A missing file reads as empty; so does one that is not our JSON (it
    // is then replaced on the next write).
    static ListMetadata read(const QString& quizFile);
    // Through the safe save: the old file or the new one, never half.
    bool write(const QString& quizFile) const;

    // A BCP 47 name ("de", "pt-BR"); empty for the desktop's language.
    QString readAloudLanguage(const QString& list) const;
    void setReadAloudLanguage(const QString& list, const QString& language);
    // The list's name as typed, where the quiz file keeps a readable form.
    QString name(const QString& list) const;
    void setName(const QString& list, const QString& name);
    // The list's entry moves with it; an entry the new name had is replaced.
    void renameList(const QString& from, const QString& to);

    bool isEmpty() const { return lists().isEmpty(); }
    const QJsonObject& json() const { return m_root; }

private:
    QJsonObject lists() const;
    void setListValue(const QString& list, const QString& key, const QString& value);

    QJsonObject m_root;
};

// Reads the file as it is on disk now, changes it and writes it back, so a
// change made meanwhile by another window or machine to another list stays.
bool updateListMetadata(const QString& quizFile, const std::function<void(ListMetadata&)>& change);

// A list name as the quiz file keeps it: in its code page, readable
// ("Тварини" as "Tvaryny").
QString storedListName(const QString& name);
// The name windows and reports show for the list stored as `stored`: its
// real name while that still gives this stored form (another program may
// have renamed the list since), else the stored form.
QString shownListName(const QuizDocument& doc, const QString& stored);
QString shownListName(const QuizDocument& doc, int list);
// Names list i (stored form in the list, the real name beside it).
void setListName(QuizDocument& doc, int list, const QString& name);
// The real names of doc's lists from beside its file, and back there; an
// entry for a list no longer in the quiz is left alone.
void readListNames(QuizDocument& doc);
bool writeListNames(const QuizDocument& doc);
