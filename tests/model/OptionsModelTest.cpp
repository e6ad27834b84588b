// SPDX-License-Identifier: GPL-3.0-or-later
// The password, roster and clearing rules, without any window.
#include "About.h"
#include "ClearTracking.h"
#include "MarkedQuiz.h"
#include "Module1.h"
#include "Password.h"
#include "Roster.h"
#include "SettingsFile.h"

#include <gtest/gtest.h>

// Calls the model functions on values held in memory: a QString for the stored password, a
// StudentRoster for the names and a QuizDocument from markedQuiz for the marks. The hash tests
// settle what passwordMatches accepts, and the lock test then uses it to judge what PasswordLock
// wrote into the stored string. The two tests on marks compare slot by slot with patternMark, so a
// change in the wrong place shows up as well as a missing one. They set boolModified to false
// before the call under test, so that finding it true afterwards can only be that call's doing.
TEST(PasswordHash, StoredFormIsSaltedArgon2idThatMatchesOnlyTheExactText)
{
    const std::optional<QString> a = hashPassword(QStringLiteral("Secret"));
    const std::optional<QString> b = hashPassword(QStringLiteral("Secret"));
    // Has to stop the test on failure, because the lines below dereference both optionals.
    ASSERT_TRUE(a && b);
    // Pins the cost settings as well as the algorithm: other memory, pass or lane numbers in
    // hashPassword fail here.
    EXPECT_TRUE(a->startsWith(QLatin1String("$argon2id$v=19$m=16384,t=2,p=1$"))) << a->toStdString();
    EXPECT_NE(*a, *b) << "each hash has its own salt";
    EXPECT_FALSE(a->contains(QLatin1Char('"')));
    EXPECT_FALSE(a->contains(QLatin1String("Secret")));

    // The two texts differ although the password is the same, so a match has to work from the salt
    // inside the stored text. Hashing the typed text anew and comparing strings would fail for
    // both.
    for (const QString& stored : {*a, *b}) {
        EXPECT_TRUE(passwordMatches(QStringLiteral("Secret"), stored));
        // Near misses that rule out case folding, trimming and comparing a prefix.
        for (const char* other : {"secret", "Secret ", "Secre", "", "SECRET"})
            EXPECT_FALSE(passwordMatches(QString::fromLatin1(other), stored)) << other;
    }
}

// An empty stored text means that no password is set, and the empty text is then the one match.
TEST(PasswordHash, NothingStoredMatchesOnlyTheEmptyText)
{
    EXPECT_TRUE(passwordMatches(QString(), QString()));
    EXPECT_FALSE(passwordMatches(QStringLiteral("a"), QString()));
    // A line 12 that is not a hash of ours never unlocks.
    EXPECT_FALSE(passwordMatches(QStringLiteral("cat"), QStringLiteral("cat")));
    // The damaged text starts like a real hash. It must not be taken for "nothing stored", or the
    // empty text would unlock it.
    EXPECT_FALSE(passwordMatches(QString(), QStringLiteral("$argon2id$garbage")));
}

TEST(PasswordHash, NonAsciiPasswordsRoundTrip)
{
    // The euro sign lies outside Latin-1, so a conversion to that set before hashing would lose
    // it.
    const QString pw = QStringLiteral("Grüße€");
    const std::optional<QString> h = hashPassword(pw);
    ASSERT_TRUE(h);
    EXPECT_TRUE(passwordMatches(pw, *h));
    // Differs from the password by ü to u and ß to ss alone, which a comparison that folds accents
    // would let through.
    EXPECT_FALSE(passwordMatches(QStringLiteral("Grusse€"), *h));
}

// Follows the calls a dialog makes: open once, change at each edit of the box, takeNotice when the
// box is left. The caller owns the stored text, and the lock writes into it by reference.
TEST(PasswordLockModel, PendingStoresHashAtEveryChangeAndNoticeComesOnce)
{
    QString stored;
    PasswordLock lock;
    lock.open(stored);
    EXPECT_FALSE(lock.boolIsPassword());

    struct Step {
        const char* box;
        bool notice; // due when the box is left after this change
    };
    // Due while a password is pending and not yet shown in this opening.
    const Step steps[] = {{"", false}, {"p", true}, {"pw", false}, {"", false}, {"q", false}};
    // Traced: "p" stores a hash and makes the notice due, and takeNotice hands it out. "pw"
    // replaces the hash, but the notice has been shown. The empty box removes the hash, and "q"
    // stores a new one without a second notice, since it is still the same opening.
    for (const Step& s : steps) {
        const PasswordLock::Step out = lock.change(QString::fromLatin1(s.box), stored);
        EXPECT_EQ(lock.takeNotice(stored), s.notice) << s.box;
        EXPECT_FALSE(out.advancedEnabled) << "no lock changes while no password is in force";
        // An emptied box has to leave an empty text, not a hash of the empty text. A stored hash
        // would make the next opening count as locked.
        if (*s.box == 0)
            EXPECT_TRUE(stored.isEmpty());
        else
            EXPECT_TRUE(passwordMatches(QString::fromLatin1(s.box), stored)) << s.box;
    }

    // The next opening is locked until the box matches.
    lock.open(stored);
    EXPECT_TRUE(lock.boolIsPassword());
    const QString before = stored;
    // The verdict follows the box as it stands and does not stick: "q" unlocks, and typing on to
    // "qq" locks again. The first element names its type because the list takes its element type
    // from there; the bare pairs after it convert to that.
    for (const auto& [box, unlocked] : {std::pair{"", false}, {"Q", false}, {"q", true}, {"qq", false}}) {
        const PasswordLock::Step out = lock.change(QString::fromLatin1(box), stored);
        EXPECT_FALSE(lock.takeNotice(stored));
        // With a password in force the answer must be present for wrong text too, and the next
        // line dereferences it.
        ASSERT_TRUE(out.advancedEnabled) << box;
        EXPECT_EQ(*out.advancedEnabled, unlocked) << box;
        EXPECT_EQ(stored, before) << "nothing is stored while a password is in force";
    }
    // Removes the stored text and ends the lock within the same opening; no further open is
    // needed.
    lock.deletePassword(stored);
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_FALSE(lock.boolIsPassword());
}

// ---- Roster rules -------------------------------------------------------

struct NameCase {
    const char* name; // UTF-8
    NameCheck expected;
};
// GoogleTest picks this up by overload, so a failing case shows its name and the expected check as
// a number instead of raw bytes.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << '"' << c.name << "\" expects " << int(c.expected);
}

class NewStudentName : public ::testing::TestWithParam<NameCase> {};

TEST_P(NewStudentName, IsCheckedExactlyAndMustFitTheSettingsFile)
{
    StudentRoster roster;
    roster.strStudent[0] = QStringLiteral("Ann");
    roster.strStudent[4] = QStringLiteral("Bob ");
    roster.strStudent[49] = QStringLiteral("Zoë");
    // This name differs from its stored form, so it goes in through setStudentName instead of a
    // plain assignment. The form is "Lukasz Zólc": ó is Latin-1 and stays, while Ł, ł, Ż and ć
    // fall back to plain letters.
    setStudentName(roster, 7, QString::fromUtf8("Łukasz Żółć"));
    const NameCase& c = GetParam();
    EXPECT_EQ(checkNewStudentName(QString::fromUtf8(c.name), roster), c.expected) << c.name;
}

// The last cases turn on the stored form. "Łukasz Zółć" comes out as "Lukasz Zólc" too and is a
// duplicate, while "Lukasz Zolc" with a plain o stays distinct. "Ȧnn" becomes "Ann" and collides
// with slot 0, but "Ánn" is kept as it is. "Ȯpen:" becomes the reserved "Open:".
INSTANTIATE_TEST_SUITE_P(
    Cases, NewStudentName,
    ::testing::Values(NameCase{"", NameCheck::Empty}, NameCase{"Open:", NameCheck::ReservedOpen},
                      NameCase{"open:", NameCheck::Accept}, NameCase{"Open: ", NameCheck::Accept},
                      NameCase{"Ann", NameCheck::Duplicate}, NameCase{"ann", NameCheck::Accept},
                      NameCase{"ANN", NameCheck::Accept}, NameCase{"Ann ", NameCheck::Accept},
                      NameCase{" Ann", NameCheck::Accept}, NameCase{"Bob ", NameCheck::Duplicate},
                      NameCase{"Bob", NameCheck::Accept}, NameCase{"Zoë", NameCheck::Duplicate},
                      NameCase{"Zoe", NameCheck::Accept}, NameCase{"Renée €", NameCheck::Accept},
                      // Kept in a readable stored form, the name itself beside it.
                      NameCase{"Say \"hi\"", NameCheck::Accept}, NameCase{"\"", NameCheck::Accept},
                      NameCase{"李明", NameCheck::Accept}, NameCase{"Ann\xF0\x9F\x98\x80", NameCheck::Accept},
                      NameCase{"two\nlines", NameCheck::Accept}, NameCase{"Олександр", NameCheck::Accept},
                      // Stored as another student's name, or as that name's own form.
                      NameCase{"Łukasz Żółć", NameCheck::Duplicate},
                      NameCase{"Lukasz Zólc", NameCheck::Duplicate},
                      NameCase{"Łukasz Zółć", NameCheck::Duplicate},
                      NameCase{"Lukasz Zolc", NameCheck::Accept}, NameCase{"Ánn", NameCheck::Accept},
                      NameCase{"Ȧnn", NameCheck::Duplicate}, NameCase{"Öpen:", NameCheck::Accept},
                      NameCase{"Ȯpen:", NameCheck::ReservedOpen}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A name of x's is stored unchanged, so the limit shows to the character. The Cyrillic letter
// U+0429 takes more than two characters in stored form, and half the limit is already too long.
TEST(NewStudentName, OneCharacterPastTheLongestStorableIsRefusedAsTooLong)
{
    const StudentRoster roster;
    EXPECT_EQ(checkNewStudentName(QString(kMaxSettingsTextLength, QLatin1Char('x')), roster),
              NameCheck::Accept);
    EXPECT_EQ(checkNewStudentName(QString(kMaxSettingsTextLength + 1, QLatin1Char('x')), roster),
              NameCheck::TooLong);
    // What must fit is the stored form, which can be longer than the name.
    EXPECT_EQ(checkNewStudentName(QString(kMaxSettingsTextLength / 2, QChar(0x0429)), roster),
              NameCheck::TooLong);
}

TEST(NewStudentNameMessage, EachRefusalSaysWhy)
{
    EXPECT_EQ(nameCheckMessage(NameCheck::ReservedOpen), QStringLiteral("You cannot name a Student 'Open:'"));
    EXPECT_EQ(nameCheckMessage(NameCheck::Duplicate),
              QStringLiteral("There is already a Student with that name."));
    EXPECT_EQ(
        nameCheckMessage(NameCheck::NotStorable),
        QStringLiteral(
            "A Student name cannot hold a double quote\ror a character outside Western European text."));
    EXPECT_EQ(nameCheckMessage(NameCheck::TooLong),
              QStringLiteral("A Student name can be at most\r65534 characters long."));
    EXPECT_TRUE(nameCheckMessage(NameCheck::Empty).isEmpty());
}

// The index counts only while the box's text still equals the item's text exactly, case included.
// Typing over the text can leave the old index 3 behind, which must then give -1.
TEST(SelectedSlot, TypedOverTextSelectsNothing)
{
    EXPECT_EQ(selectedSlot(3, QStringLiteral("Open:"), QStringLiteral("Open:")), 3);
    EXPECT_EQ(selectedSlot(3, QStringLiteral("Ann"), QStringLiteral("Open:")), -1);
    EXPECT_EQ(selectedSlot(3, QStringLiteral("open:"), QStringLiteral("Open:")), -1);
    EXPECT_EQ(selectedSlot(-1, QString(), QString()), -1);
}

TEST(ResetSlotMarks, ChangesOnlyThatSlotInQuestionCards)
{
    QuizDocument doc = markedQuiz();
    doc.boolModified = false;
    resetSlotMarks(doc, 3);
    // intLastList and intLastCard are last indexes, not counts, hence <=. Card 0 is walked too, to
    // show that its marks stay as they were.
    for (int i = 0; i <= doc.intLastList(); ++i)
        for (int j = 0; j <= doc.list(i).intLastCard(); ++j) {
            const QByteArray& m = doc.card(i, j).strMistakes.bytes;
            // Stops before the loop below could index past a text that is too short.
            ASSERT_EQ(m.size(), kStudentSlots);
            for (int k = 0; k < kStudentSlots; ++k) {
                const char want = (j >= 1 && k == 3) ? 'N' : patternMark(i, j, k);
                EXPECT_EQ(m[k], want) << "list " << i << " card " << j << " slot " << k;
            }
        }
    EXPECT_TRUE(doc.boolModified) << "the reset must reach the file";

    // Nothing left to reset: the quiz needs no save for it.
    doc.boolModified = false;
    resetSlotMarks(doc, 3);
    EXPECT_FALSE(doc.boolModified);
    // A short marks text from a foreign file grows to 50, which is a change.
    doc.card(0, 1).strMistakes.bytes = "NNNN";
    // The fourth of the four marks, slot 3, is 'N' already, so padding the text to kStudentSlots
    // is the sole change here.
    resetSlotMarks(doc, 3);
    EXPECT_TRUE(doc.boolModified);
    EXPECT_EQ(doc.card(0, 1).strMistakes.bytes, QByteArray(kStudentSlots, 'N'));
}

// ---- Clearing rules -----------------------------------------------------

struct ClearCase {
    // Indexes the texts of clearChoiceTexts, 0 to 3; -1 stands for a box whose text was typed
    // over.
    int choice;
    int list;
    const char* what;
};
void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.what << " (choice " << c.choice << ", list " << c.list << ")";
}

class ClearChoiceRule : public ::testing::TestWithParam<ClearCase> {};

// Works out for each slot in the quiz whether the choice covers it and expects 'N' there, and the
// original pattern elsewhere.
TEST_P(ClearChoiceRule, ClearsExactlyItsCharacters)
{
    const ClearCase& c = GetParam();
    constexpr int student = 5;
    QuizDocument doc = markedQuiz();
    doc.intList = int16_t(c.list);
    doc.boolListSelected = true;
    doc.boolModified = false;
    clearMistakeMarks(doc, c.choice, student);
    // Holds for choice -1 as well, where no mark changes. resetSlotMarks differs: it sets the flag
    // only when a mark did change.
    EXPECT_TRUE(doc.boolModified) << "a confirmed clear always marks the quiz changed";

    // The choices are two yes-or-no questions: 0 is one student in one list, 1 one student in all
    // lists, 2 all students in one list, 3 everyone everywhere.
    const bool oneList = c.choice == 0 || c.choice == 2;
    const bool oneStudent = c.choice == 0 || c.choice == 1;
    for (int i = 0; i <= doc.intLastList(); ++i)
        for (int j = 0; j <= doc.list(i).intLastCard(); ++j) {
            const QByteArray& m = doc.card(i, j).strMistakes.bytes;
            ASSERT_EQ(m.size(), kStudentSlots);
            for (int k = 0; k < kStudentSlots; ++k) {
                // Without the test for a negative choice, -1 would be neither one list nor one
                // student and so read like choice 3. For choice 2 on list 2, all slots of that
                // list's cards from 1 on are cleared.
                const bool cleared =
                    c.choice >= 0 && j >= 1 && (!oneList || i == c.list) && (!oneStudent || k == student);
                EXPECT_EQ(m[k], cleared ? 'N' : patternMark(i, j, k))
                    << c.what << ": list " << i << " card " << j << " slot " << k;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Choices, ClearChoiceRule,
                         ::testing::Values(ClearCase{0, 0, "student in list"},
                                           ClearCase{0, 1, "student in info-only list"},
                                           ClearCase{0, 2, "student in last list"},
                                           ClearCase{1, 1, "student in quiz"}, ClearCase{2, 2, "all in list"},
                                           ClearCase{2, 1, "all in info-only list"},
                                           ClearCase{3, 0, "all in quiz"}, ClearCase{-1, 0, "typed over"}),
                         [](const auto& info) {
                             // Test names may not hold spaces or hyphens: "all in info-only list"
                             // becomes "all_in_info_only_list".
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (ch == ' ' || ch == '-')
                                     ch = '_';
                             return n;
                         });

TEST(ClearChoiceTexts, LockLeavesTheFirstChoiceAlone)
{
    const QStringList all = clearChoiceTexts(true);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0], QStringLiteral("Clear Tracking for This Student in Current List."));
    EXPECT_EQ(all[1], QStringLiteral("Clear Tracking for This Student in Current Quiz (All Lists)."));
    EXPECT_EQ(all[2], QStringLiteral("Clear Tracking for All Students in Current List."));
    EXPECT_EQ(all[3], QStringLiteral("Clear Tracking for All Students in Current Quiz (All Lists)."));
    EXPECT_EQ(clearChoiceTexts(false), QStringList{all[0]});
}

// ---- Version line -------------------------------------------------------

TEST(VersionLine, NumbersInPlainDecimal)
{
    // Tied to the version the build defines, so this expected text has to move with it.
    EXPECT_EQ(versionLine(QStringLiteral(CRAMDECK_VERSION)), QStringLiteral("Version 1.0.3"));
    // Each part is read as a number, which drops leading zeros but keeps the 10 in "2.10.0".
    // Missing parts count as 0, so "7" gives 7.0.0.
    const std::pair<const char*, const char*> cases[] = {{"1.0.3", "Version 1.0.3"},
                                                         {"1.0.0003", "Version 1.0.3"},
                                                         {"01.00.03", "Version 1.0.3"},
                                                         {"2.10.0", "Version 2.10.0"},
                                                         {"7", "Version 7.0.0"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(versionLine(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}
