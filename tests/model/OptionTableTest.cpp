// The option table drives the settings files: every row is read, written and
// merged where the table says, and cramdeck.ini keeps its given lines.
#include "OptionTable.h"
#include "Fsrs.h"
#include "Module1.h"
#include "Program.h"
#include "Reporter.h"
#include "ReviewSchedule.h"
#include "SettingsExtra.h"
#include "SettingsFile.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

// Rows are named by their key in test output.
void PrintTo(const OptionRow& row, std::ostream* os)
{
    *os << row.key;
}

namespace {

// A roster with no student in it, for tests that are about the options. "Open:" is also what the
// earlier settings file further down holds in its unused slots.
std::array<QString, kStudentSlots> openRoster()
{
    std::array<QString, kStudentSlots> s;
    s.fill(QStringLiteral("Open:"));
    return s;
}

// A value of the row's form that is not its default.
OptionValue otherThanDefault(const OptionRow& row)
{
    // The forms are tried one after the other and a list of doubles is what remains. A new form in
    // OptionValue needs a branch of its own here, or the std::get at the end throws.
    const OptionValue& d = row.byDefault;
    if (const bool* b = std::get_if<bool>(&d))
        return !*b;
    // The key makes the text different for each row, and the space checks that a text is not cut
    // at a blank.
    if (std::holds_alternative<QString>(d))
        return QStringLiteral("/srv/%1 x").arg(QString::fromLatin1(row.key));
    // Numbers inside the row's range, the list one its rule keeps as it is.
    const bool ranged = row.minimum < row.maximum;
    // Halfway between default and minimum lies inside the range, and differs from the default as
    // long as that is above the minimum. A row without a range just moves by 0.25.
    if (const double* n = std::get_if<double>(&d))
        return ranged ? (*n + row.minimum) / 2 : *n + 0.25;
    // The maximum is itself allowed. A row whose default is its maximum would get the default
    // back, which the ASSERT_NE in the round trip test reports.
    if (const int* n = std::get_if<int>(&d))
        return ranged ? int(row.maximum) : *n + 3;
    QList<double> l = std::get<QList<double>>(d);
    // A checked list must have the full number of parameters, so the default weights are appended
    // to the row's default, which has to be empty for the count to come out right. The first
    // weight is then changed to 0.5.
    if (row.check) {
        for (const double w : fsrs::kDefaultParameters)
            l << w;
        l[0] = 0.5;
        return l;
    }
    l << 1.5 << -2.0;
    return l;
}

// A missing file reads as empty here, so tests that care about the difference ask QFile::exists.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and took the whole array; an existing file is replaced.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Keeps the messages instead of showing them, so a test can demand that startup and quit had
// nothing to say.
class QuietReporter : public Reporter {
public:
    void report(const QString& text) override { seen << text; }
    QStringList seen;
};

// googletest takes letters, digits and underscores in these names and wants them unique, so the
// keys of the table have to keep to that.
std::string rowName(const ::testing::TestParamInfo<OptionRow>& info)
{
    return info.param.key;
}

// Runs its tests once for each row of the table, so a new row is covered without a new test.
class EveryOption : public ::testing::TestWithParam<OptionRow> {};

} // namespace

TEST(OptionTable, KeysAndLinesAreUniqueAndIniLinesHoldFlagsOrTexts)
{
    QSet<QString> keys;
    QSet<int> lines;
    for (const OptionRow& row : optionTable()) {
        EXPECT_FALSE(keys.contains(QString::fromLatin1(row.key))) << row.key;
        keys.insert(QString::fromLatin1(row.key));
        if (row.iniLine == 0)
            continue;
        EXPECT_FALSE(lines.contains(row.iniLine)) << row.key;
        lines.insert(row.iniLine);
        // Lines 7 and 8 are reserved, 13 and on are the roster.
        EXPECT_TRUE(row.iniLine >= 1 && row.iniLine <= 12 && row.iniLine != 7 && row.iniLine != 8) << row.key;
        EXPECT_TRUE(std::holds_alternative<bool>(row.byDefault) ||
                    std::holds_alternative<QString>(row.byDefault))
            << row.key;
    }
    EXPECT_EQ(lines.size(), 10) << "every line of the given layout but the reserved two";
    // The controls of the window have a caption and a hint; check boxes are
    // flags, number boxes have a range that holds their default, lists a rule
    // that takes an empty text for the defaults.
    for (const OptionRow& row : optionTable()) {
        if (row.place == OptionPlace::NotShown)
            continue;
        EXPECT_TRUE(row.control && row.caption && row.hint) << row.key;
        switch (optionControl(row)) {
        case OptionControl::CheckBox:
            EXPECT_TRUE(std::holds_alternative<bool>(row.byDefault)) << row.key;
            // The Reviews place takes number boxes and lists, no check boxes.
            EXPECT_NE(row.place, OptionPlace::Reviews) << row.key;
            break;
        case OptionControl::NumberBox:
            EXPECT_LT(row.minimum, row.maximum) << row.key;
            // Fitting leaves a value inside the range alone, so getting the default back unchanged
            // shows that it is allowed.
            EXPECT_EQ(fittedOptionValue(row, row.byDefault), row.byDefault) << row.key;
            break;
        case OptionControl::NumberList:
            // An ASSERT, because the next line calls the rule and cannot do so without one.
            ASSERT_TRUE(row.check) << row.key;
            EXPECT_TRUE(row.check(QString()).message.isEmpty()) << row.key;
            EXPECT_EQ(fittedOptionValue(row, row.byDefault), row.byDefault) << row.key;
            break;
        }
    }
}

// The defaults are stated twice, in the members of Settings and in the table. The loop holds the
// two together; the named checks after it pin the values themselves, so changing both places at
// once is noticed too.
TEST(OptionTable, DefaultsAreTheTablesAndTheGradingOptionsAreOff)
{
    const Settings s;
    for (const OptionRow& row : optionTable())
        EXPECT_EQ(optionValue(row, s), row.byDefault) << row.key;
    EXPECT_FALSE(s.boolIgnoreCase);
    EXPECT_FALSE(s.boolIgnoreAccents);
    EXPECT_FALSE(s.boolAcceptSlip);
    EXPECT_TRUE(s.boolOverUnder);
    EXPECT_TRUE(s.boolMixOrder);
}

TEST_P(EveryOption, IsWrittenAndReadBackAloneWhereTheTableSays)
{
    const OptionRow& row = GetParam();
    TempStartDir dir;
    const Settings defaults;
    Settings s;
    setOptionValue(row, s, otherThanDefault(row));
    // If otherThanDefault gave the default, the checks below would pass without showing anything,
    // so the test stops here.
    ASSERT_NE(s, defaults);
    ASSERT_TRUE(writeSettingsFile(dir.path(), s, openRoster()));
    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    EXPECT_EQ(r.values.settings, s) << "only this option changed, and it came back";

    const QByteArray ini = fileBytes(dir.file(QStringLiteral("cramdeck.ini")));
    const QList<QByteArray> lines = ini.split('\n');
    // The same settings with nothing changed, to compare line by line. The size check that follows
    // keeps plain[i] in range.
    const QList<QByteArray> plain = formatSettings(defaults, openRoster()).split('\n');
    ASSERT_EQ(lines.size(), plain.size());
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i] != plain[i], i + 1 == row.iniLine) << row.key << " line " << i + 1;
    const bool inExtra = row.iniLine == 0;
    // The second file appears only when one of its own options has left the default; a change on a
    // line of cramdeck.ini must not create it.
    EXPECT_EQ(QFile::exists(dir.file(QString::fromLatin1(kExtraSettingsFileName))), inExtra);
    if (inExtra)
        EXPECT_TRUE(fileBytes(dir.file(QString::fromLatin1(kExtraSettingsFileName)))
                        .contains(QByteArray(row.key) + '='));
}

// Both machines read the same state, then write one after the other. Each passes the bytes it
// read, so the writer can tell what that machine changed from what it merely still holds.
TEST_P(EveryOption, ChangedOnTwoMachinesKeepsEachOnesChange)
{
    const OptionRow& row = GetParam();
    TempStartDir dir;
    ASSERT_TRUE(writeSettingsFile(dir.path(), Settings{}, openRoster()));
    const SettingsReadResult first = readSettingsFile(dir.path());
    const SettingsReadResult second = readSettingsFile(dir.path());
    // One machine changes this option, the other a roster slot.
    Settings one = first.values.settings;
    setOptionValue(row, one, otherThanDefault(row));
    ASSERT_TRUE(writeSettingsFile(dir.path(), one, first.values.students, first.bytes, first.extraBytes));
    auto students = second.values.students;
    students[5] = QStringLiteral("Ada");
    // second still has the old value of the option. Since that equals what its own bytes say, it
    // does not count as a change, and the value the first machine wrote must stay.
    ASSERT_TRUE(
        writeSettingsFile(dir.path(), second.values.settings, students, second.bytes, second.extraBytes));
    const SettingsReadResult r = readSettingsFile(dir.path());
    EXPECT_EQ(optionValue(row, r.values.settings), otherThanDefault(row)) << row.key;
    EXPECT_EQ(r.values.students[5], QStringLiteral("Ada"));
}

// With the key in its name, the tests of a single row can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Rows, EveryOption, ::testing::ValuesIn(optionTable()), rowName);

// A settings file as every earlier version wrote it: read and written back
// byte for byte, with every new option at its default and no second file.
TEST(OptionTable, AnEarlierSettingsFileIsWrittenBackByteForByte)
{
    TempStartDir dir;
    QByteArray earlier = "#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n\"\"\r\n\"\"\r\n\"" +
                         dir.path().toUtf8() + "\"\r\n\"" + dir.path().toUtf8() +
                         "\"\r\n#TRUE#\r\n\"$argon2id$v=19$m=16384,t=2,p=1$c2FsdA$aGFzaA\"\r\n";
    // Slot 3 holds its accented letter as the single byte EB, not as UTF-8. It has to come in as
    // U+00EB and go out as that same byte, or the comparison at the end fails.
    for (int i = 0; i < 50; ++i)
        earlier += i == 3 ? QByteArray("\"Zo\xeb\"\r\n") : QByteArray("\"Open:\"\r\n");
    ASSERT_TRUE(writeFile(dir.file(QStringLiteral("cramdeck.ini")), earlier));

    Module1 m;
    QuietReporter reporter;
    // Startup is given the current directory, so this relies on TempStartDir having made its own
    // directory the current one.
    ASSERT_EQ(runStartup(m, reporter, QDir::currentPath()), StartupResult::Ready);
    for (const OptionRow& row : optionTable())
        if (row.iniLine == 0)
            EXPECT_EQ(optionValue(row, m.settings), row.byDefault) << row.key;
    EXPECT_TRUE(m.settings.boolLockEditor);
    EXPECT_EQ(m.roster.strStudent[3], QString::fromUtf8("Zo\u00eb"));
    runQuit(m, reporter);
    // Released before the directory is listed, as the list must show cramdeck.ini and nothing
    // else, hidden files included.
    releaseInstanceLock();
    EXPECT_TRUE(reporter.seen.isEmpty());
    EXPECT_EQ(fileBytes(dir.file(QStringLiteral("cramdeck.ini"))), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cramdeck.ini"});
}

// A newer copy of the program (or a person) put keys of its own into the
// second file: they survive this program's Quit, and so do its comments.
TEST(OptionTable, UnknownKeysInTheSecondFileSurviveAQuit)
{
    TempStartDir dir;
    Settings plain;
    plain.strProgramDir = plain.strQuizDir = dir.path();
    // With the extra options at their defaults this writes cramdeck.ini alone; the second file is
    // then put beside it by hand.
    ASSERT_TRUE(writeSettingsFile(dir.path(), plain, openRoster()));
    // FsrsWeights and the [Language] section are the unknown parts. IgnoreCase is known and set,
    // while AcceptSlip and IgnoreAccents are missing, so the quit has to add them.
    const QByteArray extra = "; written by a newer Cramdeck\n"
                             "[Options]\n"
                             "DesiredRetention=0.9\n"
                             "IgnoreCase=true\n"
                             "FsrsWeights=0.212, 1.2931, 2.3065\n"
                             "\n"
                             "[Language]\n"
                             "Name=de\n";
    ASSERT_TRUE(writeFile(dir.file(QString::fromLatin1(kExtraSettingsFileName)), extra));

    Module1 m;
    QuietReporter reporter;
    ASSERT_EQ(runStartup(m, reporter, QDir::currentPath()), StartupResult::Ready);
    EXPECT_TRUE(m.settings.boolIgnoreCase);
    // A real change to a known option, so that quitting has a reason to rewrite the second file.
    m.settings.boolAcceptSlip = true;
    runQuit(m, reporter);
    releaseInstanceLock();
    EXPECT_TRUE(reporter.seen.isEmpty());

    const QByteArray after = fileBytes(dir.file(QString::fromLatin1(kExtraSettingsFileName)));
    // IgnoreAccents=false is expected although it is at its default and was not in the file: once
    // the file is written, the key goes in as well.
    for (const char* kept :
         {"; written by a newer Cramdeck\n", "DesiredRetention=0.9\n", "FsrsWeights=0.212, 1.2931, 2.3065\n",
          "[Language]\nName=de\n", "IgnoreCase=true\n", "AcceptSlip=true\n", "IgnoreAccents=false\n"})
        EXPECT_TRUE(after.contains(kept)) << kept << "\n" << after.constData();
    // Ours stay in their section, the other section stays as it was.
    EXPECT_LT(after.indexOf("AcceptSlip="), after.indexOf("[Language]"));
    Settings back;
    applyExtraSettings(after, back);
    EXPECT_TRUE(back.boolIgnoreCase);
    EXPECT_TRUE(back.boolAcceptSlip);
    EXPECT_FALSE(back.boolIgnoreAccents);
}

// name becomes part of the test's name, so it has to be letters and digits without spaces.
struct DamagedCase {
    const char* name;
    QByteArray bytes;
};
void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}
class DamagedSecondFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSecondFile, MeansDefaultsAndLosesNothingOfTheSettingsFile)
{
    TempStartDir dir;
    Settings s;
    s.strProgramDir = s.strQuizDir = dir.path();
    // This flag and Ann in the roster differ from the defaults, so a reader that dropped
    // everything because of the damaged second file would be caught.
    s.boolReverseQA = true;
    auto roster = openRoster();
    roster[0] = QStringLiteral("Ann");
    ASSERT_TRUE(writeSettingsFile(dir.path(), s, roster));
    const QByteArray ini = fileBytes(dir.file(QStringLiteral("cramdeck.ini")));
    ASSERT_TRUE(writeFile(dir.file(QString::fromLatin1(kExtraSettingsFileName)), GetParam().bytes));

    const SettingsReadResult r = readSettingsFile(dir.path());
    ASSERT_EQ(r.code, SettingsRead::Ok);
    EXPECT_EQ(r.values.settings, s) << "the extra options at their defaults";
    EXPECT_EQ(r.values.students, roster);

    // A change made now is stored and read back, the settings file untouched.
    Settings changed = r.values.settings;
    changed.boolIgnoreAccents = true;
    // The damaged bytes are handed back as what was read, so the writer must cope with them as its
    // starting point too.
    ASSERT_TRUE(writeSettingsFile(dir.path(), changed, roster, r.bytes, r.extraBytes));
    EXPECT_EQ(fileBytes(dir.file(QStringLiteral("cramdeck.ini"))), ini);
    EXPECT_EQ(readSettingsFile(dir.path()).values.settings, changed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSecondFile,
    ::testing::Values(DamagedCase{"Empty", ""},
                      DamagedCase{"Binary", QByteArray("\x00\xff\x13[Options]\x00", 13)},
                      DamagedCase{"NotUtf8", "[Options]\nIgnoreCase=tr\xe9ue\n"},
                      DamagedCase{"ValuesOfTheWrongForm", "[Options]\nIgnoreCase=maybe\nAcceptSlip=\n"},
                      DamagedCase{"NoSection", "IgnoreCase=true\n"},
                      DamagedCase{"OtherSectionOnly", "[Other]\nIgnoreCase=true\n"},
                      DamagedCase{"TooLarge", QByteArray(kMaxExtraSettingsBytes + 10, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormCase {
    const char* name;
    OptionValue value;
};
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.name;
}
class SecondFileForm : public ::testing::TestWithParam<FormCase> {};

// The forms later rows will use (a number, a list of numbers, a text) come
// back as they were written.
TEST_P(SecondFileForm, ComesBackAsWritten)
{
    // The value is used twice: as what is written, and as the sample that tells parseOptionValue
    // which form to expect.
    const OptionValue& v = GetParam().value;
    const QString text = formatOptionValue(v);
    // The file holds one option to a line, so a break inside a text has to be written in an
    // escaped form.
    EXPECT_FALSE(text.contains(u'\n'));
    const std::optional<OptionValue> back = parseOptionValue(text, v);
    // An ASSERT, as the next line looks inside the optional.
    ASSERT_TRUE(back) << text.toStdString();
    // Doubles are compared exactly, so the text must carry enough digits to give the same number
    // again.
    EXPECT_EQ(*back, v) << text.toStdString();
}

// Count and WholeNumber are both 20, once as a double and once as an int. Variants of different
// forms are unequal, so the form has to survive along with the number.
INSTANTIATE_TEST_SUITE_P(
    Forms, SecondFileForm,
    ::testing::Values(FormCase{"True", true}, FormCase{"False", false}, FormCase{"Retention", 0.9},
                      FormCase{"Count", 20.0}, FormCase{"WholeNumber", 20}, FormCase{"Negative", -1.5e-7},
                      FormCase{"Parameters", QList<double>{0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334}},
                      FormCase{"EmptyList", QList<double>{}}, FormCase{"Text", QStringLiteral("de")},
                      FormCase{"TextWithSpacesAndQuotes", QStringLiteral("  say \"hi\" \\ there  ")},
                      FormCase{"TextWithBreaks", QStringLiteral("two\nlines\r")},
                      FormCase{"Unicode", QString::fromUtf8("\u0416enya \u00e9")}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused text gives no value at all, not the sample passed with it, so the caller can tell bad
// input from a real value.
TEST(SecondFileForm, TextsThatAreNotTheFormAreRefused)
{
    EXPECT_FALSE(parseOptionValue(QStringLiteral("yes please"), OptionValue(true)));
    EXPECT_FALSE(parseOptionValue(QStringLiteral("0.9x"), OptionValue(0.5)));
    // Qt's own conversion accepts "inf" as a number, so refusing it takes a separate check.
    EXPECT_FALSE(parseOptionValue(QStringLiteral("inf"), OptionValue(0.5)));
    // One bad entry refuses the whole list; the good numbers round it are not kept.
    EXPECT_FALSE(parseOptionValue(QStringLiteral("1, two, 3"), OptionValue(QList<double>{})));
    EXPECT_FALSE(parseOptionValue(QStringLiteral("\"open \" quote\""), OptionValue(QString())));
    // What a person writes by hand is read too.
    EXPECT_EQ(parseOptionValue(QStringLiteral("TRUE"), OptionValue(false)), OptionValue(true));
    // Quotes may be left out by hand, though a text that opens with one must be quoted properly,
    // as the case with the stray quote shows.
    EXPECT_EQ(parseOptionValue(QStringLiteral("de"), OptionValue(QString())),
              OptionValue(QStringLiteral("de")));
}

// Whatever a second file holds, writing it back gives the options it gave,
// and writing again changes nothing, so machines sharing it do not keep
// rewriting each other's files.
TEST(SecondFile, WritingBackIsStableForFilesWrittenByHand)
{
    // Among the forms are a byte order mark with spaces round the equals sign, a key given twice,
    // a section given twice, a file without a final line break, a key parted from its equals sign,
    // and a lone carriage return at the end.
    const QByteArray files[] = {
        "",
        "\xef\xbb\xbf[Options]\r\nIgnoreCase = TRUE\r\n",
        "[Options]\nIgnoreCase=true\nIgnoreCase=false\n",
        "[Options]\nAcceptSlip=true\n[Other]\nA=1\n[Options]\nIgnoreAccents=1\n",
        "; comment only",
        "[ Options ]\nIgnoreCase=true\n\n\n",
        "[Options]\nIgnoreCase\n=true\nIgnoreAccents=true\r",
        "[Options]\nName=\"two\\nlines\"\nAcceptSlip=0\n",
        QByteArray("[Options]\nIgnoreCase=true\n\x00", 24),
    };
    for (const QByteArray& bytes : files) {
        Settings read;
        applyExtraSettings(bytes, read);
        // The same bytes go in as both file arguments, so no change by another machine plays a
        // part and the merge has just the options read from them to write.
        const QByteArray merged = mergeExtraSettings(bytes, read, bytes);
        Settings back;
        applyExtraSettings(merged, back);
        // Compares with what was read, whatever that was; which values a file ought to give is not
        // tested by this loop.
        EXPECT_EQ(back, read) << bytes.constData();
        // The second round must give the same bytes, not merely the same options, or two machines
        // would go on rewriting the file in turn.
        EXPECT_EQ(mergeExtraSettings(merged, back, merged), merged) << bytes.constData();
    }
    // The loop would also pass if these spellings were ignored, so this part demands the values:
    // spaces inside the brackets, capitals, a second [Options] section and 1 for true.
    Settings handWritten;
    applyExtraSettings("[ Options ]\nIgnoreCase = TRUE\n[Options]\nIgnoreAccents=1\n", handWritten);
    EXPECT_TRUE(handWritten.boolIgnoreCase);
    EXPECT_TRUE(handWritten.boolIgnoreAccents);
}

namespace {
// An unknown key fails the test but still returns a row, so the reference is valid and the caller
// can run to its end. The reference points into the table, which has to outlive this call.
const OptionRow& rowKeyed(const char* key)
{
    for (const OptionRow& row : optionTable())
        if (qstrcmp(row.key, key) == 0)
            return row;
    ADD_FAILURE() << "no option " << key;
    return optionTable().front();
}

// QString::number writes six significant digits. The tests compare the parsed numbers with the
// defaults themselves, so these must not need more digits than that.
QString defaultsText(const char* separator)
{
    QStringList parts;
    for (const double w : fsrs::kDefaultParameters)
        parts << QString::number(w);
    return parts.join(QString::fromLatin1(separator));
}
} // namespace

// What a hand-edited second file holds outside what the scheduler takes is
// read as the default; parameters outside their ranges are clamped.
TEST(ReviewOptionRows, ValuesOutsideTheirRangeReadAsTheDefault)
{
    Settings s;
    // All three are out of bounds: a retention of 0.5, a negative count, and three parameters
    // instead of the full set. They fall back to the default and not to the nearest limit, so 0.5
    // becomes 0.9 and -3 becomes 10.
    applyExtraSettings("[Options]\nDesiredRetention=0.5\nNewCardsPerDay=-3\nSchedulerParameters=1, 2, 3\n",
                       s);
    EXPECT_EQ(s.dblDesiredRetention, 0.9);
    EXPECT_EQ(s.intNewCardsPerDay, 10);
    EXPECT_TRUE(s.dblSchedulerParameters.isEmpty());

    // Read into the same Settings, so the defaults from above must now be replaced. Zero new cards
    // is a valid choice, and the 900 in place of the first parameter is clamped without the list
    // being refused.
    applyExtraSettings(
        "[Options]\nDesiredRetention=0.99\nNewCardsPerDay=0\nSchedulerParameters=" +
            defaultsText(", ").replace(QStringLiteral("0.212"), QStringLiteral("900")).toUtf8() + "\n",
        s);
    EXPECT_EQ(s.dblDesiredRetention, 0.99);
    EXPECT_EQ(s.intNewCardsPerDay, 0);
    ASSERT_EQ(s.dblSchedulerParameters.size(), fsrs::kParameterCount);
    EXPECT_EQ(s.dblSchedulerParameters[0], fsrs::kMaxInitialStability) << "clamped as the scheduler clamps";
    // The clamped value must reach the options the scheduler works with, and the parameter next to
    // it must arrive unchanged.
    const ReviewOptions o = reviewOptionsFrom(s);
    EXPECT_EQ(o.desiredRetention, 0.99);
    EXPECT_EQ(o.newCardsPerDay, 0);
    EXPECT_EQ(o.w[0], fsrs::kMaxInitialStability);
    EXPECT_EQ(o.w[1], fsrs::kDefaultParameters[1]);
}

struct ParameterCase {
    const char* name;
    QString text;
    QString message; // empty: accepted
};
void PrintTo(const ParameterCase& c, std::ostream* os)
{
    *os << c.name;
}
class SchedulerParameterText : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(SchedulerParameterText, IsCheckedWithAClearMessage)
{
    const ParameterCase& c = GetParam();
    const ListCheck check = rowKeyed("SchedulerParameters").check(c.text);
    EXPECT_EQ(check.message, c.message);
    // A refused text is done once its message matches; the values are looked at for accepted texts
    // only.
    if (!c.message.isEmpty())
        return;
    if (c.text.trimmed().isEmpty()) {
        EXPECT_TRUE(check.values.isEmpty()) << "an empty field means the defaults";
        return;
    }
    ASSERT_EQ(check.values.size(), fsrs::kParameterCount);
    // The check clamps what it accepts, so the expected values go through the same clamping
    // instead of being taken straight from the defaults.
    const fsrs::Parameters clamped = fsrs::clampParameters(fsrs::kDefaultParameters);
    for (int i = 1; i < fsrs::kParameterCount; ++i)
        EXPECT_DOUBLE_EQ(check.values[i], clamped[size_t(i)]) << i;
}

// Positions in the messages count from 1: 8.2956 is at index 3, so the word in its place is
// reported as Parameter 4. TwentyValues keeps fields 0 to 19. Commas and blanks both separate, so
// "0,212 1,2931" falls into 0, 212, 1 and 2931 and is refused for having 4 values. Brackets are
// not stripped, so the first entry is "[0.212".
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerParameterText,
    ::testing::Values(
        ParameterCase{"Empty", QString(), QString()},
        ParameterCase{"Blank", QStringLiteral("  \t "), QString()},
        ParameterCase{"Commas", defaultsText(","), QString()},
        ParameterCase{"CommasAndSpaces", defaultsText(", "), QString()},
        ParameterCase{"SpacesAndBreaks", QStringLiteral(" ") + defaultsText(" \n") + QStringLiteral(" "),
                      QString()},
        ParameterCase{"Brackets", QStringLiteral("[") + defaultsText(", ") + QStringLiteral("]"),
                      QStringLiteral("Parameter 1 is not a Number: [0.212")},
        ParameterCase{"TwentyValues", defaultsText(",").section(u',', 0, 19),
                      QStringLiteral("Paste 21 Parameters separated by Commas or Spaces, not 20.")},
        ParameterCase{"TwentyTwoValues", defaultsText(",") + QStringLiteral(",1"),
                      QStringLiteral("Paste 21 Parameters separated by Commas or Spaces, not 22.")},
        ParameterCase{"AWord", defaultsText(",").replace(QStringLiteral("8.2956"), QStringLiteral("eight")),
                      QStringLiteral("Parameter 4 is not a Number: eight")},
        ParameterCase{"DecimalComma", QStringLiteral("0,212 1,2931"),
                      QStringLiteral("Paste 21 Parameters separated by Commas or Spaces, not 4.")},
        ParameterCase{"Infinite", defaultsText(",").replace(QStringLiteral("0.212"), QStringLiteral("inf")),
                      QStringLiteral("Parameter 1 is not a Number: inf")}),
    [](const auto& info) { return std::string(info.param.name); });
