// SPDX-License-Identifier: GPL-3.0-or-later
// Names outside the code page of the settings and quiz files: a readable
// stored form in the file, the real name beside it, read back, merged, and
// given up when another program changed the stored form.
#include "CsvExport.h"
#include "ListMetadata.h"
#include "Module1.h"
#include "Program.h"
#include "ProgressCharts.h"
#include "QuizFile.h"
#include "Reporter.h"
#include "ResultsReport.h"
#include "Roster.h"
#include "SettingsExtra.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// In this name Ł, Ż, ł and ć are missing from Windows-1252 while ó is in it, so its stored form
// mixes replaced letters with one kept non-ASCII letter. The two Cyrillic names below are replaced
// letter by letter throughout.
const QString kLukasz = QString::fromUtf8("Łukasz Żółć");
const QString kOleksandr = QString::fromUtf8("Олександр");
const QString kAnimals = QString::fromUtf8("Тварини");

// A file that can't be opened gives empty bytes, the same as an empty file, so a missing file
// shows up as a failed comparison in the calling test.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The assertion needs a void function, and its failure leaves only this helper: the calling test
// runs on. Opening with WriteOnly truncates the old content, and the bytes are flushed when f
// closes at the end of the scope.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Saving and loading a quiz need a Reporter. This one collects the messages in place of showing
// them, so the tests run without a user.
class NullReporter : public Reporter {
public:
    void report(const QString& text) override { texts << text; }
    QStringList texts;
};

TEST(StoredName, IsTheReadableWindows1252Form)
{
    // Ł, Ż, ł and ć fall back to their base letters, but ó stays because the code page has it.
    EXPECT_EQ(storedStudentName(kLukasz), QString::fromUtf8("Lukasz Zólc"));
    EXPECT_EQ(storedStudentName(kOleksandr), QStringLiteral("Oleksandr"));
    // Stored names stand between double quotes on a line of their own in the settings file, so an
    // inner double quote becomes a single one and a line break becomes a space.
    EXPECT_EQ(storedStudentName(QStringLiteral("Say \"hi\"\nthere")), QStringLiteral("Say 'hi' there"));
    EXPECT_EQ(storedStudentName(QString::fromUtf8("Zoë")), QString::fromUtf8("Zoë"));
    // For Chinese letters no exact spelling is fixed here; the stored form just has to be text the
    // settings file can hold, even with quotes in the name.
    EXPECT_TRUE(isStorableSettingsText(storedStudentName(QString::fromUtf8("李明 \"x\""))));
    EXPECT_EQ(storedListName(kAnimals), QStringLiteral("Tvaryny"));
}

TEST(StudentNames, OnlyNamesTheCodePageLacksAreKeptBeside)
{
    StudentRoster roster;
    // One call fills both arrays: strStudent gets the stored form, and studentName gets the real
    // name when the two differ. "Ann" is its own stored form, so studentName[3] stays empty and
    // shownName falls back to strStudent.
    setStudentName(roster, 12, kLukasz);
    setStudentName(roster, 3, QStringLiteral("Ann"));
    EXPECT_EQ(roster.strStudent[12], QString::fromUtf8("Lukasz Zólc"));
    EXPECT_EQ(roster.studentName[12], kLukasz);
    EXPECT_TRUE(roster.studentName[3].isEmpty());
    EXPECT_EQ(roster.shownName(12), kLukasz);
    EXPECT_EQ(roster.shownName(3), QStringLiteral("Ann"));
    // Another program renamed the slot: its name wins.
    roster.strStudent[12] = QStringLiteral("Luke");
    // studentName[12] still holds the old real name here. It is passed over because its stored
    // form, "Lukasz Zólc", no longer equals the "Luke" in strStudent.
    EXPECT_EQ(roster.shownName(12), QStringLiteral("Luke"));
    roster.strStudent[12] = QString::fromLatin1(kOpenSlot);
    // A freed slot follows the same rule, so a leftover real name can't bring the student back.
    EXPECT_EQ(roster.shownName(12), QString::fromLatin1(kOpenSlot));
}

// Each test gets its own temporary directory, removed with the fixture, so the settings file and
// the second file beside it never carry over between tests.
class SettingsNames : public ::testing::Test {
protected:
    QString ini() const { return QDir(dir.path()).filePath(QString::fromLatin1(kSettingsFileName)); }
    QString extra() const { return QDir(dir.path()).filePath(QString::fromLatin1(kExtraSettingsFileName)); }
    QTemporaryDir dir;
};

TEST_F(SettingsNames, TheIniHoldsTheStoredFormsByteForByteAndTheRealNamesReadBack)
{
    StudentRoster roster;
    setStudentName(roster, 12, kLukasz);
    setStudentName(roster, 40, kOleksandr);
    Settings s;
    s.strProgramDir = dir.path();
    s.strQuizDir = dir.path();
    // The stored forms go to the first file, and the real names, passed by the last pointer, to
    // the second.
    ASSERT_TRUE(writeSettingsFile(dir.path(), s, roster.strStudent, {}, {}, &roster.studentName));

    const QByteArray iniBytes = bytesOf(ini());
    // The slots follow the lines of the settings.
    const QList<QByteArray> lines = iniBytes.split('\n');
    // Checked before the lines are indexed below, so that a file cut short fails here and does not
    // lead to a read past the end of the list.
    ASSERT_GE(lines.size(), 53);
    // The student slots are the last kStudentSlots of the settings lines, so slot n is at
    // kSettingsLines - kStudentSlots + n. The byte F3 is ó in Windows-1252, and the \r remains
    // because the split removes just the \n of each line end.
    EXPECT_EQ(lines[kSettingsLines - kStudentSlots + 12], QByteArray("\"Lukasz Z\xF3lc\"\r"));
    EXPECT_EQ(lines[kSettingsLines - kStudentSlots + 40], QByteArray("\"Oleksandr\"\r"));
    // formatSettings is not given the real names, so equal bytes prove that they leave no trace in
    // the first file.
    EXPECT_EQ(iniBytes, formatSettings(s, roster.strStudent)) << "nothing else in the first file";

    const QByteArray extraBytes = bytesOf(extra());
    EXPECT_TRUE(extraBytes.contains("[Students]\n12=\"" + kLukasz.toUtf8() + "\"\n40=\"" +
                                    kOleksandr.toUtf8() + "\"\n"))
        << extraBytes.constData();

    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    // Reading returns the two arrays separately. They have to be put into one roster before
    // shownName can compare a real name with its stored form.
    StudentRoster back;
    back.strStudent = r.values.students;
    back.studentName = r.values.studentNames;
    EXPECT_EQ(back.shownName(12), kLukasz);
    EXPECT_EQ(back.shownName(40), kOleksandr);
}

TEST_F(SettingsNames, AnotherProgramsRenameOfTheSlotWins)
{
    StudentRoster roster;
    setStudentName(roster, 12, kLukasz);
    Settings s;
    ASSERT_TRUE(writeSettingsFile(dir.path(), s, roster.strStudent, {}, {}, &roster.studentName));
    QByteArray iniBytes = bytesOf(ini());
    // Just the first file is edited. The second still pairs slot 12 with the old real name, which
    // is the mismatch that shownName has to settle.
    iniBytes.replace("\"Lukasz Z\xF3lc\"", "\"Luke\"");
    writeAll(ini(), iniBytes);
    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    StudentRoster back;
    back.strStudent = r.values.students;
    back.studentName = r.values.studentNames;
    EXPECT_EQ(back.shownName(12), QStringLiteral("Luke"));
}

TEST(StudentNamesMerge, KeepsUnknownLinesAndNamesChangedElsewhere)
{
    // As this machine read it; meanwhile another machine named slot 5 and
    // renamed slot 2, and a newer copy added a key of its own.
    const QByteArray asRead = "[Options]\nfuture=1\n\n[Students]\n2=\"" + kOleksandr.toUtf8() + "\"\n";
    // Compared with asRead, slot 2 has another name and slot 5 is new. Neither was touched here,
    // so the versions on disk must survive the merge.
    const QByteArray onDisk = "[Options]\nfuture=1\n\n[Students]\n2=\"" + QString::fromUtf8("Олег").toUtf8() +
                              "\"\n5=\"" + kAnimals.toUtf8() + "\"\nnote=kept\n";
    StudentNames mine = readStudentNames(asRead);
    mine[12] = kLukasz; // named here
    const Settings s;
    // The merge compares mine with asRead to find what was changed here, and applies that to
    // onDisk. Slot 12 is the one difference, so it is added, while slots 2 and 5 keep the names
    // from onDisk.
    const QByteArray merged = mergeExtraSettings(asRead, s, onDisk, &mine);
    const StudentNames names = readStudentNames(merged);
    EXPECT_EQ(names[2], QString::fromUtf8("Олег"));
    EXPECT_EQ(names[5], kAnimals);
    EXPECT_EQ(names[12], kLukasz);
    EXPECT_TRUE(merged.contains("future=1\n")) << merged.constData();

    // Removed here: the slot's line goes, the others stay.
    StudentNames removed = names;
    // An empty name means removal. With merged passed as both the text read and the text on disk,
    // slot 5 is the sole difference the merge can find.
    removed[5].clear();
    const QByteArray after = mergeExtraSettings(merged, s, merged, &removed);
    EXPECT_TRUE(readStudentNames(after)[5].isEmpty());
    EXPECT_EQ(readStudentNames(after)[12], kLukasz);
    // Without names from the caller the section is left as it is.
    EXPECT_EQ(readStudentNames(mergeExtraSettings(asRead, s, onDisk)), readStudentNames(onDisk));
}

class QuizNames : public ::testing::Test {
protected:
    QString quiz() const { return QDir(dir.path()).filePath(QStringLiteral("animals.cdk")); }
    QTemporaryDir dir;
};

TEST_F(QuizNames, TheCdkHoldsTheStoredFormAndTheMetadataTheRealName)
{
    QuizDocument doc;
    newQuizDocument(doc);
    doc.strQuizFile = quiz();
    addQuizList(doc, kAnimals);
    setListName(doc, 0, kAnimals);
    addQuizList(doc, QStringLiteral("Tiere"));
    setListName(doc, 1, QStringLiteral("Tiere"));
    doc.boolModified = true;
    // A language set for the list before stays beside the name.
    ASSERT_TRUE(updateListMetadata(quiz(), [](ListMetadata& m) {
        // The metadata is keyed by the stored name, "Tvaryny", not by the real one. Saving must
        // therefore add the real name to this entry without dropping the language already in it.
        m.setReadAloudLanguage(QStringLiteral("Tvaryny"), QStringLiteral("uk"));
    }));
    NullReporter r;
    ASSERT_TRUE(saveQuizFile(doc, r));

    // This document has never held a Cyrillic name, so its formatted bytes show what the file must
    // look like when the real name stays out of it.
    QuizDocument plain;
    newQuizDocument(plain);
    addQuizList(plain, QStringLiteral("Tvaryny"));
    addQuizList(plain, QStringLiteral("Tiere"));
    QByteArray expected;
    ASSERT_EQ(formatQuizFile(plain, expected), QuizWrite::Ok);
    EXPECT_EQ(bytesOf(quiz()), expected) << "the quiz file is as if the name had been typed in Latin letters";

    const ListMetadata meta = ListMetadata::read(quiz());
    EXPECT_EQ(meta.name(QStringLiteral("Tvaryny")), kAnimals);
    EXPECT_EQ(meta.readAloudLanguage(QStringLiteral("Tvaryny")), QStringLiteral("uk"));
    EXPECT_TRUE(meta.name(QStringLiteral("Tiere")).isEmpty()) << "a name the file holds needs no copy";

    QuizDocument back;
    back.strQuizFile = quiz();
    // Loading has to bring both files together: the list comes from the quiz file as "Tvaryny",
    // and the real name from the metadata entry under that key.
    ASSERT_TRUE(loadQuizFile(back, r).opened);
    EXPECT_EQ(shownListName(back, 0), kAnimals);
    EXPECT_EQ(shownListName(back, 1), QStringLiteral("Tiere"));
}

TEST_F(QuizNames, AListRenamedByAnotherProgramShowsItsNewName)
{
    QuizDocument doc;
    newQuizDocument(doc);
    doc.strQuizFile = quiz();
    addQuizList(doc, kAnimals);
    setListName(doc, 0, kAnimals);
    NullReporter r;
    ASSERT_TRUE(saveQuizFile(doc, r));
    // Another program renames the list and keeps the metadata's key.
    QuizDocument other;
    other.strQuizFile = quiz();
    ASSERT_EQ(readQuizFile(quiz(), other).code, QuizRead::Ok);
    // The name is set directly, without setListName, as a program that knows nothing of real names
    // would do it.
    other.list(0).strListName = QStringLiteral("Animals");
    other.boolFileOpen = true;
    ASSERT_EQ(writeQuizFile(other), QuizWrite::Ok);
    QuizDocument back;
    back.strQuizFile = quiz();
    ASSERT_TRUE(loadQuizFile(back, r).opened);
    EXPECT_EQ(shownListName(back, 0), QStringLiteral("Animals"));
    // Even under the old key, a name whose stored form differs is not used.
    back.listNames.insert(QStringLiteral("Animals"), kAnimals);
    // Finding an entry under the list's current name is not enough. The stored form of kAnimals is
    // "Tvaryny", which differs from "Animals", so the entry is ignored.
    EXPECT_EQ(shownListName(back, 0), QStringLiteral("Animals"));
}

TEST(RealNamesInResults, TheCsvAndTheTableUseTheRealNames)
{
    QuizDocument doc;
    newQuizDocument(doc);
    addQuizList(doc, kAnimals);
    setListName(doc, 0, kAnimals);
    // The list needs a question: for a list without one the report prints "No Questions" in place
    // of the student rows, and the names looked for below would be missing.
    appendCard(doc);
    StudentRoster roster;
    setStudentName(roster, 12, kLukasz);
    setStudentName(roster, 40, kOleksandr);
    const QString csv = QString::fromUtf8(CsvExport::resultsCsv(doc, roster, false));
    EXPECT_TRUE(csv.contains(kLukasz)) << csv.toStdString();
    EXPECT_TRUE(csv.contains(kOleksandr)) << csv.toStdString();
    EXPECT_TRUE(csv.contains(kAnimals)) << csv.toStdString();
    // The stored forms must be absent as well, since the real name takes their place and is not
    // shown next to them.
    EXPECT_FALSE(csv.contains(QStringLiteral("Tvaryny"))) << csv.toStdString();
    EXPECT_FALSE(csv.contains(QStringLiteral("Oleksandr"))) << csv.toStdString();

    QString report;
    for (const ReportPiece& p : buildResultsReport(doc, roster).pieces)
        report += p.text;
    EXPECT_TRUE(report.contains(kLukasz)) << report.toStdString();
    EXPECT_TRUE(report.contains(kAnimals)) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("Tvaryny"))) << report.toStdString();

    // The charts name the class's students and lists the same way.
    const progress::ProgressData charts =
        progress::ProgressData::fromLog(doc, roster, {}, ReviewOptions{}, 0);
    // The third argument of fromLog is empty, so these names can come only from the document and
    // the roster.
    EXPECT_EQ(charts.lists(), QStringList{kAnimals});
    EXPECT_TRUE(charts.students().contains(kLukasz)) << charts.students().join(u',').toStdString();
    EXPECT_TRUE(charts.students().contains(kOleksandr)) << charts.students().join(u',').toStdString();
}

} // namespace

// A roster of long real names is written and read back whole, and a real
// name is no longer than a stored one may be.
TEST_F(SettingsNames, AFullRosterOfLongRealNamesReadsBack)
{
    StudentRoster roster;
    // "Ж" is two letters in the stored form, and two bytes in UTF-8: fifty
    // such names fill more than a megabyte of the second file.
    const QString longest(12000, QChar(0x0416));
    // The stored form has 24000 letters for these 12000, and both lengths have to pass the limit
    // for the name to be accepted.
    ASSERT_EQ(checkNewStudentName(longest, roster), NameCheck::Accept);
    // The slot number at the end makes each name different, so a name read back into the wrong
    // slot would be noticed.
    for (int slot = 0; slot < int(kStudentSlots); ++slot)
        setStudentName(roster, slot, longest + QString::number(slot));
    Settings s;
    s.strProgramDir = dir.path();
    s.strQuizDir = dir.path();
    s.strLanguage = QStringLiteral("uk");
    ASSERT_TRUE(writeSettingsFile(dir.path(), s, roster.strStudent, {}, {}, &roster.studentName));
    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    // The assertion stops at the first slot that differs, which keeps a failure from printing
    // fifty very long names.
    for (int slot = 0; slot < int(kStudentSlots); ++slot)
        ASSERT_EQ(r.values.studentNames[size_t(slot)], roster.studentName[size_t(slot)]) << slot;
    Settings back{};
    // back starts from default settings and never sees s, so the language can reach it only
    // through the second file.
    applyExtraSettings(readExtraSettingsFile(dir.path()), back);
    EXPECT_EQ(back.strLanguage, QStringLiteral("uk")) << "the options of the second file are read too";
}

TEST(StudentNameChecks, ARealNameLongerThanAStoredOneMayBeIsRefused)
{
    const StudentRoster roster;
    // Whatever its stored form, the name as typed is held to the limit too.
    for (const QChar c : {QChar(u'a'), QChar(0x0416), QChar(0x200B)}) {
        // The name is one character over the limit. The three fill characters differ in their
        // stored form: "a" stays one letter, U+0416 becomes two, and U+200B is an invisible
        // zero-width space.
        const QString name = QStringLiteral("a") + QString(int(kMaxSettingsTextLength), c);
        EXPECT_EQ(checkNewStudentName(name, roster), NameCheck::TooLong) << int(c.unicode());
    }
    // The limit itself is still allowed: exactly kMaxSettingsTextLength characters pass, one more
    // does not.
    EXPECT_EQ(checkNewStudentName(QString(int(kMaxSettingsTextLength), QChar(u'a')), roster),
              NameCheck::Accept);
}
