// The per-list file beside the quiz: what is written is read back, unknown
// keys survive, a rename moves the entry, and a failed write keeps the old.
#include "ListMetadata.h"
#include "SafeFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// googletest builds a fresh fixture for each test, so no two tests share a directory. putOnDisk
// and onDisk go round ListMetadata and handle raw bytes, which lets a test plant a file the class
// would not write, and look at what it stored without going through its own reader. quiz() is just
// a path; the fixture creates no quiz file.
class ListMetadataTest : public ::testing::Test {
protected:
    // The hooks outlive the fixture, so a forced failure left in place would break the writes of
    // later tests in the same process. TearDown runs even when an ASSERT has ended the test early.
    void TearDown() override { SafeFile::hooks() = {}; }
    QString quiz() const { return dir.filePath(QStringLiteral("quiz.cdk")); }
    // A missing file and an empty one both give an empty array.
    QByteArray onDisk() const
    {
        QFile f(ListMetadata::pathFor(quiz()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // WriteOnly truncates, so whatever was there before is gone. A failing ASSERT leaves this
    // helper only; the calling test goes on.
    void putOnDisk(const QByteArray& bytes) const
    {
        QFile f(ListMetadata::pathFor(quiz()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(ListMetadataTest, LanguagesAreStoredBesideTheQuizAndReadBackPerList)
{
    EXPECT_EQ(ListMetadata::pathFor(quiz()), quiz() + QStringLiteral(".lists"));
    EXPECT_TRUE(ListMetadata::read(quiz()).isEmpty()) << "no file yet";
    ASSERT_TRUE(updateListMetadata(quiz(), [](ListMetadata& m) {
        m.setReadAloudLanguage(QStringLiteral("Tiere"), QStringLiteral("de"));
        m.setReadAloudLanguage(QStringLiteral("Тварини"), QStringLiteral("uk"));
    }));
    EXPECT_FALSE(QFile::exists(quiz())) << "the quiz file itself is not touched";
    const ListMetadata back = ListMetadata::read(quiz());
    EXPECT_EQ(back.readAloudLanguage(QStringLiteral("Tiere")), QStringLiteral("de"));
    EXPECT_EQ(back.readAloudLanguage(QStringLiteral("Тварини")), QStringLiteral("uk"));
    EXPECT_TRUE(back.readAloudLanguage(QStringLiteral("Other")).isEmpty());

    // Back to the desktop's language: the entry goes.
    ASSERT_TRUE(updateListMetadata(
        quiz(), [](ListMetadata& m) { m.setReadAloudLanguage(QStringLiteral("Tiere"), QString()); }));
    // The getter gives an empty text for an unknown list too, so the raw JSON is searched to show
    // that the key itself is gone.
    const QJsonObject lists =
        QJsonDocument::fromJson(onDisk()).object().value(QStringLiteral("lists")).toObject();
    EXPECT_FALSE(lists.contains(QStringLiteral("Tiere")));
    EXPECT_TRUE(lists.contains(QStringLiteral("Тварини")));
}

TEST_F(ListMetadataTest, KeysOfANewerCopyAndOtherListsChangedMeanwhileSurvive)
{
    // The update below sets one value, the language of A. version, name and list B, which has no
    // language, must come through it, so the update has to start from what the file holds.
    putOnDisk(R"({"version": 2, "lists": {"A": {"readAloudLanguage": "fr", "name": "Ä"}, "B": {"x": 1}}})");
    ASSERT_TRUE(updateListMetadata(
        quiz(), [](ListMetadata& m) { m.setReadAloudLanguage(QStringLiteral("A"), QStringLiteral("es")); }));
    const QJsonObject root = QJsonDocument::fromJson(onDisk()).object();
    EXPECT_EQ(root.value(QStringLiteral("version")).toInt(), 2);
    const QJsonObject a =
        root.value(QStringLiteral("lists")).toObject().value(QStringLiteral("A")).toObject();
    EXPECT_EQ(a.value(QStringLiteral("readAloudLanguage")).toString(), QStringLiteral("es"));
    EXPECT_EQ(a.value(QStringLiteral("name")).toString(), QStringLiteral("Ä"));
    EXPECT_TRUE(root.value(QStringLiteral("lists")).toObject().contains(QStringLiteral("B")));
}

TEST_F(ListMetadataTest, ARenameMovesTheEntryWithEverythingInIt)
{
    putOnDisk(R"({"lists": {"Old": {"readAloudLanguage": "pl", "name": "Stare"}}})");
    ASSERT_TRUE(updateListMetadata(
        quiz(), [](ListMetadata& m) { m.renameList(QStringLiteral("Old"), QStringLiteral("New")); }));
    const ListMetadata back = ListMetadata::read(quiz());
    EXPECT_TRUE(back.readAloudLanguage(QStringLiteral("Old")).isEmpty());
    EXPECT_EQ(back.readAloudLanguage(QStringLiteral("New")), QStringLiteral("pl"));
    // name has no part in the rename call, so finding it under New shows that the whole object
    // moved and not just the language.
    EXPECT_EQ(back.json()
                  .value(QStringLiteral("lists"))
                  .toObject()
                  .value(QStringLiteral("New"))
                  .toObject()
                  .value(QStringLiteral("name"))
                  .toString(),
              QStringLiteral("Stare"));
}

TEST_F(ListMetadataTest, AFileThatIsNotOursReadsAsEmptyAndIsReplacedOnWrite)
{
    // Three ways to be wrong: no JSON at all, JSON whose root is an array, and an object whose
    // lists is a number.
    for (const QByteArray& bad :
         {QByteArray("not json"), QByteArray("[1, 2]"), QByteArray(R"({"lists": 3})")}) {
        putOnDisk(bad);
        EXPECT_TRUE(ListMetadata::read(quiz()).isEmpty()) << bad.toStdString();
    }
    // The last of the three is still on disk here, so the update meets lists as the number 3 and
    // must put an object in its place.
    ASSERT_TRUE(updateListMetadata(
        quiz(), [](ListMetadata& m) { m.setReadAloudLanguage(QStringLiteral("A"), QStringLiteral("it")); }));
    EXPECT_EQ(ListMetadata::read(quiz()).readAloudLanguage(QStringLiteral("A")), QStringLiteral("it"));
}

TEST_F(ListMetadataTest, AFailedWriteReportsItAndKeepsTheOldFileWhole)
{
    putOnDisk(R"({"lists": {"A": {"readAloudLanguage": "fr"}}})");
    const QByteArray before = onDisk();
    // Makes the flush inside the write fail until TearDown clears the hook.
    SafeFile::hooks().failFlush = [] { return true; };
    EXPECT_FALSE(updateListMetadata(
        quiz(), [](ListMetadata& m) { m.setReadAloudLanguage(QStringLiteral("A"), QStringLiteral("de")); }));
    EXPECT_EQ(onDisk(), before);
    // The one file is the planted .lists file, as quiz.cdk was not created. QDir::Hidden makes a
    // leftover with a dot name count too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

} // namespace
