/*
 * Fills the editor's language box and keeps it in step with the metadata stored for the current
 * quiz file. Each entry shows a language's own name and carries its code as item data; the code is
 * what gets saved, under the list's name. A user's choice is written at once, and the box is then
 * set again from the stored value. The owner must call showList() when the current list changes
 * and listRenamed() after a rename.
 */
#include "ReadAloudLanguageBox.h"

#include "ListMetadata.h"
#include "MessageWindow.h"
#include "SharedState.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

// An index outside the document's lists gives an empty name instead of an out-of-range access.
QString currentListName()
{
    const QuizDocument& doc = module1().doc;
    if (doc.intList < 0 || doc.intList > doc.intLastList())
        return QString();
    return doc.list(doc.intList).strListName;
}

// A language as its speakers write it, with a capital first letter.
QString nativeName(const QString& code)
{
    // For "fr" Qt gives "français", shown as "Français". A code without a native name is shown as
    // the code itself.
    QString name = QLocale(code).nativeLanguageName();
    if (name.isEmpty())
        name = code;
    return name.left(1).toUpper() + name.mid(1);
}

} // namespace

QStringList ReadAloudLanguageBox::languages()
{
    // The classroom languages the dispatcher's espeak-ng voices speak.
    return {QString(),
            QStringLiteral("cs"),
            QStringLiteral("da"),
            QStringLiteral("de"),
            QStringLiteral("el"),
            QStringLiteral("en"),
            QStringLiteral("es"),
            QStringLiteral("fi"),
            QStringLiteral("fr"),
            QStringLiteral("hu"),
            QStringLiteral("it"),
            QStringLiteral("nb"),
            QStringLiteral("nl"),
            QStringLiteral("pl"),
            QStringLiteral("pt"),
            QStringLiteral("ro"),
            QStringLiteral("ru"),
            QStringLiteral("sk"),
            QStringLiteral("sv"),
            QStringLiteral("tr"),
            QStringLiteral("uk")};
}

ReadAloudLanguageBox::ReadAloudLanguageBox(QComboBox* box, QWidget* window)
    : QObject(window), m_box(box), m_window(window)
{
    QStringList codes = languages();
    // The sort starts after the first entry, so the empty code stays at the front, where the
    // Desktop item takes its place. The rest are ordered by the names shown, not by their codes.
    std::sort(codes.begin() + 1, codes.end(), [](const QString& a, const QString& b) {
        return nativeName(a).localeAwareCompare(nativeName(b)) < 0;
    });
    m_box->addItem(QCoreApplication::translate("ReadAloud", "Desktop"), QString());
    for (qsizetype i = 1; i < codes.size(); ++i)
        m_box->addItem(nativeName(codes[i]), codes[i]);
    // The box is narrow; its list shows the names whole.
    m_box->view()->setMinimumWidth(m_box->view()->sizeHintForColumn(0) + 24);
    QFont small = m_box->font();
    small.setPointSizeF(7.8);
    m_box->setFont(small);
    connect(m_box, &QComboBox::currentIndexChanged, this, [this] {
        m_box->setToolTip(
            QCoreApplication::translate("ReadAloud", "Read-aloud language: %1").arg(m_box->currentText()));
    });
    // activated fires only for a user's choice, so the setCurrentIndex() call in showList() does
    // not write the setting back.
    connect(m_box, &QComboBox::activated, this, &ReadAloudLanguageBox::chosen);
    showList();
}

void ReadAloudLanguageBox::showList()
{
    const QString setting =
        ListMetadata::read(module1().doc.strQuizFile).readAloudLanguage(currentListName());
    // The search is by code, not by the name shown. An entry added below stays in the box, so the
    // same code is found here next time and not added twice.
    int index = m_box->findData(setting);
    if (index < 0) {
        // A language set elsewhere (by hand, or by a newer copy) is kept.
        m_box->addItem(nativeName(setting), setting);
        index = m_box->count() - 1;
    }
    m_box->setCurrentIndex(index);
    // The box is too narrow for some names: hovering shows it whole.
    m_box->setToolTip(
        QCoreApplication::translate("ReadAloud", "Read-aloud language: %1").arg(m_box->currentText()));
}

void ReadAloudLanguageBox::chosen(int index)
{
    const QString language = m_box->itemData(index).toString();
    const QString list = currentListName();
    if (!updateListMetadata(module1().doc.strQuizFile,
                            [&](ListMetadata& m) { m.setReadAloudLanguage(list, language); }))
        showMessage(QCoreApplication::translate("ReadAloud", "The read-aloud language could not be saved."),
                    m_window);
    // Reading the setting back makes the box show what is stored, so after a failed save it does
    // not go on showing the rejected choice.
    showList();
}

// Settings are keyed by list name, so without this step a renamed list would lose its language. An
// unchanged name returns early and writes nothing.
void ReadAloudLanguageBox::listRenamed(const QString& from, const QString& to)
{
    if (from == to)
        return;
    if (!updateListMetadata(module1().doc.strQuizFile, [&](ListMetadata& m) { m.renameList(from, to); }))
        showMessage(QCoreApplication::translate("ReadAloud", "The read-aloud language could not be saved."),
                    m_window);
}
