#pragma once
// The editor's "Read-aloud language" list: the language the quiz window
// reads the current list in, kept beside the quiz (ListMetadata) as soon as
// the teacher chooses it.
#include <QObject>
#include <QString>

class QComboBox;
class QWidget;

class ReadAloudLanguageBox : public QObject {
    Q_OBJECT
public:
    ReadAloudLanguageBox(QComboBox* box, QWidget* window);

    // Shows the setting of the document's current list.
    void showList();
    // The list's setting moves with its name.
    void listRenamed(const QString& from, const QString& to);

    // The languages offered, as BCP 47 names; "" is the desktop's language.
    static QStringList languages();

private:
    void chosen(int index);

    QComboBox* m_box;
    QWidget* m_window;
};
