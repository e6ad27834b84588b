#pragma once
// What a quiz keeps about its lists outside the quiz file, which has no room
// for it: a small JSON file beside the quiz ("QUIZ.cdk.lists"), one object
// per list keyed by the list's name. Keys this version does not know are
// kept as they were read, so an older copy does not drop a newer one's.
#include <QJsonObject>
#include <QString>

#include <functional>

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
