// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder holds the settings: the strongest source that names one, and
// never the folder the program was started from.
#include "SettingsPlace.h"
#include "TempDir.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Lets a failed comparison show the text itself. It stands in the global namespace, where QString
// lives, because GoogleTest finds PrintTo by the namespace of the argument's type.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// One set of sources with the folder and the kind of source that must win. The names are sentences
// with spaces, which GoogleTest does not allow in test names, so the cases are numbered and
// PrintTo shows the sentence instead.
struct PlaceCase {
    const char* name;
    SettingsPlaceSources sources;
    const char* dir;
    SettingsSource source;
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// The first four arguments run from the strongest source to the weakest. The home folder is fixed,
// so the last resort is /home/ann/.config/cramdeck in each case.
SettingsPlaceSources sources(const char* option, const char* env, const char* system, const char* xdg,
                             const char* start = "/start")
{
    SettingsPlaceSources s;
    s.option = QString::fromUtf8(option);
    s.environment = QString::fromUtf8(env);
    s.systemDefault = QString::fromUtf8(system);
    s.xdgConfigHome = QString::fromUtf8(xdg);
    s.home = QStringLiteral("/home/ann");
    s.startDir = QString::fromUtf8(start);
    return s;
}

class SettingsPlaceChoice : public ::testing::TestWithParam<PlaceCase> {};

} // namespace

TEST_P(SettingsPlaceChoice, TakesTheStrongestSourceThatNamesAFolder)
{
    const PlaceCase& c = GetParam();
    const SettingsPlace place = chooseSettingsDir(c.sources);
    EXPECT_EQ(place.dir, QString::fromUtf8(c.dir));
    // The source counts as well as the path: enterSettingsDir, tested below, makes a new User
    // folder private but leaves the mode of an Option folder alone.
    EXPECT_EQ(place.source, c.source);
}

// Relative paths are treated in two ways. The option and the environment are resolved against the
// start folder, so "cd/../portable" from /start gives /start/portable, while a relative
// administrator's default or XDG_CONFIG_HOME is skipped and the next source decides. Only the
// per-user folder gets "cramdeck" appended; the others name the settings folder itself, less a
// final slash.
INSTANTIATE_TEST_SUITE_P(
    Sources, SettingsPlaceChoice,
    ::testing::Values(
        PlaceCase{"nothing set: the per-user folder under the home folder", sources("", "", "", ""),
                  "/home/ann/.config/cramdeck", SettingsSource::User},
        PlaceCase{"the start folder does not matter", sources("", "", "", "", "/elsewhere"),
                  "/home/ann/.config/cramdeck", SettingsSource::User},
        PlaceCase{"XDG_CONFIG_HOME moves the per-user folder", sources("", "", "", "/cfg/"), "/cfg/cramdeck",
                  SettingsSource::User},
        PlaceCase{"a relative XDG_CONFIG_HOME is ignored", sources("", "", "", "cfg"),
                  "/home/ann/.config/cramdeck", SettingsSource::User},
        PlaceCase{"the administrator's default beats the per-user folder",
                  sources("", "", "/srv/class/", "/cfg"), "/srv/class", SettingsSource::System},
        PlaceCase{"a relative administrator's default is ignored", sources("", "", "class", "/cfg"),
                  "/cfg/cramdeck", SettingsSource::User},
        PlaceCase{"the environment beats the administrator", sources("", "/usb/cd", "/srv/class", "/cfg"),
                  "/usb/cd", SettingsSource::Environment},
        PlaceCase{"a relative environment value is taken from the start folder",
                  sources("", "cd/../portable", "", "", "/start"), "/start/portable",
                  SettingsSource::Environment},
        PlaceCase{"the option beats everything", sources("/opt/cd", "/usb/cd", "/srv/class", "/cfg"),
                  "/opt/cd", SettingsSource::Option},
        PlaceCase{"a relative option is taken from the start folder",
                  sources(".", "/usb/cd", "", "", "/start/here"), "/start/here", SettingsSource::Option}));

namespace {
// The content is kept as bytes, so that line endings and UTF-8 reach the file exactly as written
// here.
struct SystemFileCase {
    const char* name;
    QByteArray content;
    const char* expected;
};
void PrintTo(const SystemFileCase& c, std::ostream* os)
{
    *os << c.name;
}
class SystemSettingsFile : public ::testing::TestWithParam<SystemFileCase> {};
} // namespace

TEST_P(SystemSettingsFile, NamesTheFirstLineThatIsNeitherBlankNorAComment)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings-dir"));
    QFile f(file);
    // Opened without the Text flag, which on Windows would turn each LF into CR LF and spoil the
    // cases about line endings.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().content);
    // Closing flushes the buffer; the reader opens the file by name and could otherwise find it
    // empty.
    f.close();
    EXPECT_EQ(readSystemSettingsDir(file), QString::fromUtf8(GetParam().expected));
}

// Blanks around a path are dropped but those inside it stay: "  /srv/Klasse 4b  " gives
// "/srv/Klasse 4b", and the later line is not used. The UTF-8 literal is split because the c of
// "cole" is a hex digit and would be read as part of the escape before it.
INSTANTIATE_TEST_SUITE_P(Contents, SystemSettingsFile,
                         ::testing::Values(SystemFileCase{"one line", "/srv/class\n", "/srv/class"},
                                           SystemFileCase{"no final line break", "/srv/class", "/srv/class"},
                                           SystemFileCase{
                                               "comments, blanks and CR LF first",
                                               "# shared roster\r\n\r\n   \n  /srv/Klasse 4b  \r\n/later\n",
                                               "/srv/Klasse 4b"},
                                           SystemFileCase{"only comments", "# /srv/class\n\n", ""},
                                           SystemFileCase{"empty", "", ""},
                                           SystemFileCase{"UTF-8 names",
                                                          "/srv/\xc3\xa9"
                                                          "cole\n",
                                                          "/srv/\xc3\xa9"
                                                          "cole"}));

// A plain TEST can share this name because the cases above are registered under the prefix
// "Contents/".
TEST(SystemSettingsFile, AMissingFileNamesNothing)
{
    QTemporaryDir dir;
    EXPECT_EQ(readSystemSettingsDir(dir.filePath(QStringLiteral("absent"))), QString());
}

TEST(EnterSettingsDir, CreatesAMissingPerUserFolderPrivateAndMakesItCurrent)
{
    TempStartDir start;
    // Neither config nor cramdeck exists yet, so the whole path has to be made, not just its last
    // folder.
    const QString dir = start.file(QStringLiteral("config/cramdeck"));
    ASSERT_TRUE(enterSettingsDir({dir, SettingsSource::User}));
    EXPECT_EQ(QDir::currentPath(), dir);
    // Reading and entering must be closed to group and others; the mask leaves their write bits
    // unchecked.
    EXPECT_EQ(QFileInfo(dir).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeGroup | QFileDevice::ExeOther),
              QFileDevice::Permissions());
}

TEST(EnterSettingsDir, LeavesTheModeOfANamedFolderToItsOwner)
{
    TempStartDir start;
    const QString shared = start.file(QStringLiteral("class"));
    ASSERT_TRUE(QDir().mkdir(shared));
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup;
    // Set explicitly, since the mode mkdir gives depends on the umask of whoever runs the test.
    ASSERT_TRUE(QFile::setPermissions(shared, mode));
    ASSERT_TRUE(enterSettingsDir({shared, SettingsSource::Option}));
    // Qt also reports the current user's own rights in the ReadUser, WriteUser and ExeUser bits.
    // They are not part of the mode that was set, so they are masked out before comparing.
    EXPECT_EQ(QFileInfo(shared).permissions() &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              mode);
    EXPECT_EQ(QDir::currentPath(), shared);
}

TEST(EnterSettingsDir, FailsAndStaysWhereItWasWhenTheFolderCannotBeMade)
{
    TempStartDir start;
    QFile plain(start.file(QStringLiteral("file")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A plain file stands where the parent folder would have to be, so creating the folder fails
    // even for a user with full rights.
    EXPECT_FALSE(enterSettingsDir({start.file(QStringLiteral("file/cramdeck")), SettingsSource::User}));
    EXPECT_EQ(QDir::currentPath(), start.path());
}
