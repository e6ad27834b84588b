// A quiz that cannot be saved where it is: the loader says so when it opens
// it, and Quit keeps the session's work in a copy of the user's own.
#include "AppWiring.h"
#include "FaultKit.h"
#include "QuizFile.h"
#include "SharedState.h"
#include "TempDir.h"
#include "Ui.h"
#include "frmMain.h"
#include "frmOpen.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QString kLoader = QStringLiteral("Cramdeck Quiz Loader");

QByteArray twoListQuiz()
{
    // For each name, the list just added becomes the current one before appendCard, which is
    // passed no list number. Its single card is then addressed as card 1. The result is two lists,
    // so a list added during the test makes three.
    QuizDocument doc;
    newQuizDocument(doc);
    for (const char* name : {"Colours", "Animals"}) {
        addQuizList(doc, QString::fromLatin1(name));
        doc.intList = doc.intLastList();
        appendCard(doc);
        doc.card(doc.intList, 1).varQuestion = "red";
        doc.card(doc.intList, 1).varAnswer = "rot";
    }
    QByteArray out;
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions return without a value and
    // won't compile in a function that returns one.
    EXPECT_EQ(formatQuizFile(doc, out), QuizWrite::Ok);
    return out;
}

// File clears the write bits on the quiz itself and leaves its folder alone; Folder does the
// reverse, so the quiz keeps its own mode.
enum class Protect { None, File, Folder };
struct ReadOnlyCase {
    const char* name;
    Protect protect;
    const char* boxTail; // added to the file's name in its box
    const char* reason;  // the message's line on why
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadOnlyCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const ReadOnlyCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadOnlyQuiz : public ::testing::TestWithParam<ReadOnlyCase> {
protected:
    void SetUp() override
    {
        // module1() is shared by the whole process, so the document of the previous case is
        // dropped before a new window is built.
        module1().reset();
        m_folder = m_dir.file(QStringLiteral("class"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        m_quiz = m_folder + QStringLiteral("/Vokabeln.cdk");
        ASSERT_TRUE(putFile(m_quiz, twoListQuiz()));
        m_main = std::make_unique<frmMain>();
        ASSERT_TRUE(m_main->load(QDir::currentPath()));
        m_main->setOpeners(cramdeckOpeners());
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void TearDown() override
    {
        // Members are destroyed after TearDown, so the mount is gone before m_dir is. MNT_DETACH
        // lets the unmount succeed even if something still holds the folder open.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        releaseInstanceLock();
        ui::resetModals();
    }

    // Root writes into any folder whatever its mode: in a mount namespace of
    // this test's own, the folder becomes a read-only mount of itself.
    bool protectFolder()
    {
        const QByteArray dir = QFile::encodeName(m_folder);
        if (::geteuid() != 0)
            return ::chmod(dir.constData(), 0555) == 0;
        // A new namespace starts with the propagation settings of the old one. Making every mount
        // private, recursively from the root, stops the bind mount below from spreading to the
        // rest of the system.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return false;
        // This takes two calls because Linux ignores MS_RDONLY on the first bind; only the remount
        // applies it.
        if (::mount(dir.constData(), dir.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        // Set before the remount, so that TearDown also unmounts when that second step fails.
        m_mounted = true;
        return ::mount(nullptr, dir.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    TempStartDir m_dir;
    QString m_folder, m_quiz;
    bool m_mounted = false;
    // Declared last and so destroyed first, while m_dir still exists.
    std::unique_ptr<frmMain> m_main;
};

} // namespace

TEST_P(ReadOnlyQuiz, IsSaidAtOpeningAndQuitKeepsTheWorkInACopy)
{
    const ReadOnlyCase& c = GetParam();
    if (c.protect == Protect::File) {
        ASSERT_EQ(::chmod(QFile::encodeName(m_quiz).constData(), 0444), 0);
    }
    // Protection has to wait until here, since SetUp must still write the quiz into the folder.
    if (c.protect == Protect::Folder && !protectFolder())
        GTEST_SKIP() << "no read-only folder can be made here (no mount namespace for root)";
    const QByteArray before = fileBytes(m_quiz);

    QString boxText, boxName, boxHint;
    // The handler is registered before openQuizFile and fills the strings by reference; they are
    // checked only after that call has returned.
    ui::expectModal(kLoader, [&](QWidget* loader) {
        auto* box = ui::child<QLineEdit>(loader, QStringLiteral("txtFilename"));
        boxText = box->text();
        boxName = box->accessibleName();
        boxHint = box->accessibleDescription();
        // A new list: work that exists only in this session.
        ui::expectModal(QStringLiteral("New Quiz List"), [](QWidget* d) {
            ui::type(d, QStringLiteral("txtName"), QStringLiteral("Farben"));
            ui::key(d, Qt::Key_Return);
        });
        QTest::keyClick(loader, Qt::Key_E, Qt::AltModifier);
        QTest::qWait(300);
        ui::key(loader, Qt::Key_Escape);
    });
    m_main->openQuizFile(m_quiz);
    ui::verifyModals();
    // Fatal, because without unsaved work the checks on Quit would prove nothing.
    ASSERT_EQ(module1().doc.lists.size(), 3u) << "the new list was not made";

    EXPECT_EQ(boxText, m_quiz + QString::fromLatin1(c.boxTail));
    if (c.protect == Protect::None) {
        EXPECT_EQ(boxHint, QStringLiteral("This is the current Quiz File."));
        EXPECT_EQ(boxName, QStringLiteral("Quiz file"));
    } else {
        EXPECT_EQ(boxHint, QStringLiteral("This is the current Quiz File (read-only)."));
        EXPECT_EQ(boxName, QStringLiteral("Quiz file, read-only"));
    }

    const QStringList said = ui::collectMessages([&] { ui::click(m_main.get(), QStringLiteral("cmdQuit")); });
    const QString copy =
        qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/cramdeck/Vokabeln (saved copy).cdk");
    QuizDocument kept;
    // Each branch reads into kept the file that should now hold the work: the quiz itself when
    // writable, otherwise the copy. The last two checks then serve every case.
    if (c.protect == Protect::None) {
        EXPECT_EQ(said, QStringList());
        EXPECT_EQ(readQuizFile(m_quiz, kept).code, QuizRead::Ok);
        EXPECT_FALSE(QFileInfo::exists(copy));
    } else {
        EXPECT_EQ(said,
                  QStringList{QStringLiteral("Error writing file!\n") + m_quiz + QLatin1Char('\n') +
                              QString::fromLatin1(c.reason) + QStringLiteral("\nYour work was saved as \"") +
                              copy + QStringLiteral("\".")});
        EXPECT_EQ(fileBytes(m_quiz), before);
        EXPECT_EQ(readQuizFile(copy, kept).code, QuizRead::Ok);
    }
    // Fatal, as it guards the index below: Colours is 0, Animals 1 and the new Farben 2.
    ASSERT_EQ(kept.lists.size(), 3u);
    EXPECT_EQ(kept.lists[2].strListName, QStringLiteral("Farben"));
}

INSTANTIATE_TEST_SUITE_P(Loader, ReadOnlyQuiz,
                         ::testing::Values(ReadOnlyCase{"Writable", Protect::None, "", ""},
                                           ReadOnlyCase{"ReadOnlyFile", Protect::File, " (read-only)",
                                                        "The file is read-only."},
                                           ReadOnlyCase{"ReadOnlyFolder", Protect::Folder,
                                                        " (read-only folder)", "Its folder is read-only."}),
                         [](const auto& info) { return std::string(info.param.name); });
