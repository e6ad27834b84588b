// Names from outside Western European text made storable and still readable.
#include "Transliterate.h"
#include "CodePage.h"

#include <gtest/gtest.h>

namespace {

// Input and expected output, both in UTF-8. The name becomes part of the test name, so it may hold
// only letters, digits and underscores.
struct Case {
    const char* name;
    const char* in;
    const char* out;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class Transliterate : public ::testing::TestWithParam<Case> {};

TEST_P(Transliterate, GivesTextTheCodePageKeeps)
{
    const QString out = toWindows1252Readable(QString::fromUtf8(GetParam().in));
    EXPECT_EQ(out.toStdString(), GetParam().out);
    // Checks the expected text too: a character typed into the table that the code page lacks
    // would pass the comparison above but fail here.
    EXPECT_TRUE(CodePage::canEncode(out));
}

// Replacement works letter by letter only where it can: in "Čeština" the š stays because
// Windows-1252 has it, while Č becomes C. Position matters, as Я gives "Ya" at the start of
// "Яготин" but "ia" at the end of "Юлія", and so do neighbours, as зг gives "zgh". A character
// outside the basic plane takes two UTF-16 units but must give a single "?".
INSTANTIATE_TEST_SUITE_P(
    Texts, Transliterate,
    ::testing::Values(
        // What the code page has stays, whatever else the text holds.
        Case{"western_kept", "Wörter Straße Øre façade Œuvre €5 Šárka Žižka",
             "Wörter Straße Øre façade Œuvre €5 Šárka Žižka"},
        Case{"polish", "Wörter aus Łódź", "Wörter aus Lódz"},
        Case{"polish_marks", "Zażółć gęślą jaźń ŻÓŁW", "Zazólc gesla jazn ZÓLW"},
        Case{"czech_romanian", "Čeština Dvořák Ștefan Țară", "Ceština Dvorák Stefan Tara"},
        Case{"croatian_turkish", "Đurđevac İstanbul ığdır", "Durdevac Istanbul igdir"},
        Case{"vietnamese", "Tiếng Việt", "Tieng Viet"},
        Case{"ukrainian", "Олександр Українська", "Oleksandr Ukrainska"},
        Case{"ukrainian_word_start", "Юлія Яготин Їжак Євген", "Yuliia Yahotyn Yizhak Yevhen"},
        Case{"ukrainian_apostrophe_zgh", "Знам'янка Згурський", "Znamianka Zghurskyi"},
        Case{"russian", "Съешь щей, Фёдор Ильич", "Sieesh shchei, Fedor Ilich"},
        Case{"capitals", "ЖУК Щука", "ZHUK Shchuka"}, Case{"greek", "Ελλάδα Αθήνα", "Ellada Athina"},
        Case{"greek_digraphs", "Ευαγγελία μπορεί αυτός Ούζο", "Evangelia borei aftos Ouzo"},
        Case{"other_scripts", "日本 ab", "?? ab"},
        Case{"outside_the_plane", "a\xF0\x9F\x98\x80z \xF0\x9D\x90\x80", "a?z A"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
