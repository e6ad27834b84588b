// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageWindow.h"
#include "SharedState.h"
#include "Ui.h"

#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

// Opens message windows through showMessage and inspects them from inside their modal loop: fixed
// layout, wrapping, growth for long texts, the ways to close them and the picture on the button.
// Each handler is registered before showMessage is called and has to close the window itself, or
// the call would never return. What a test needs afterwards is copied out of the window while it
// is still open. Flags set near the end of a handler show that it ran that far, because a failed
// ASSERT leaves only the handler.
TEST(MessageWindow, ShowsTwoLinesWrapsAndClosesOnlyWithOkayOrEnter)
{
    bool checked = false;
    ui::expectModal(QStringLiteral("Cramdeck"), [&](QWidget* w) {
        auto* label = ui::child<QLabel>(w, QStringLiteral("lblMsg"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("You must finish\nthe Quiz first."));
        EXPECT_TRUE(label->wordWrap());
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.6);
        // The label ends at 3372 of the window's 3588 twips across and at 1332 of its 1500 down.
        EXPECT_EQ(label->geometry(), twipsRect(1080, 120, 2292, 1212));
        EXPECT_EQ(w->size(), QSize(twips(3588), twips(1500)));
        auto* okay = ui::child<QPushButton>(w, QStringLiteral("cmdOkay"));
        ASSERT_NE(okay, nullptr);
        EXPECT_EQ(okay->text(), QStringLiteral("&Okay"));
        EXPECT_TRUE(okay->isDefault());
        EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowSystemMenuHint);
        // Escape and a close request leave the window open.
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();
        // Runs whatever the close request queued, so the visibility check does not pass just by
        // being early.
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        checked = true;
        // Return goes to the focused widget as a real key press would, and to the window itself if
        // nothing has the focus.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    });
    showMessage(twoLines("You must finish", "the Quiz first."), nullptr);
    ui::verifyModals();
    EXPECT_TRUE(checked);
}

TEST(MessageWindow, ALongTextWrapsInsideTheLabel)
{
    ui::expectModal(QStringLiteral("Cramdeck"), [](QWidget* w) {
        auto* label = ui::child<QLabel>(w, QStringLiteral("lblMsg"));
        const QFontMetrics fm(label->font());
        // The width of the given rectangle limits the wrapping, while the result may grow taller
        // than it, so its size tells how much room the text takes.
        const QRect needed = fm.boundingRect(label->rect(), Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), label->width());
        EXPECT_GT(needed.height(), fm.height()); // more than one line
        ui::click(w, QStringLiteral("cmdOkay"));
    });
    showMessage(QStringLiteral("For Mistake Tracking to work you must select a Student."), nullptr);
    ui::verifyModals();
}

// Messages longer than the designed box: the window grows until every line,
// and the longest word, show whole inside it.
struct LongMessage {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* first;
    const char* second;
};

// GoogleTest finds this overload by the argument's type and prints the name; without it a failure
// would list the struct's raw bytes.
void PrintTo(const LongMessage& m, std::ostream* os)
{
    *os << m.name;
}

class MessageWindowGrows : public ::testing::TestWithParam<LongMessage> {};

TEST_P(MessageWindowGrows, ToShowTheWholeText)
{
    const LongMessage& m = GetParam();
    QString shown;
    bool closedByEnter = false;
    ui::expectModal(QStringLiteral("Cramdeck"), [&](QWidget* w) {
        auto* label = ui::child<QLabel>(w, QStringLiteral("lblMsg"));
        ASSERT_NE(label, nullptr);
        // A copy, as the label is out of reach once showMessage has returned.
        shown = label->text();
        // Measured apart from the label's own sizing, at its inner width.
        const QRect inner = label->contentsRect();
        const QFontMetrics fm(label->font());
        // The height of 1 << 20 is as good as unlimited, so only the width forces breaks. Word
        // wrap breaks between words, so a result wider than the label means that one word does not
        // fit, as the long path could cause.
        const QRect needed =
            fm.boundingRect(QRect(0, 0, inner.width(), 1 << 20), Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.height(), inner.height()) << "the last line is cut off";
        EXPECT_LE(needed.width(), inner.width()) << "a word runs past the edge";
        EXPECT_TRUE(w->rect().contains(label->geometry()));
        EXPECT_EQ(label->pos(), twipsRect(1080, 120, 0, 0).topLeft());
        EXPECT_GE(w->width(), twips(3588));
        EXPECT_GE(w->height(), twips(1500));
        // frameGeometry() includes the title bar and borders, so growth may not push those off the
        // screen either.
        EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
        auto* okay = ui::child<QPushButton>(w, QStringLiteral("cmdOkay"));
        // Only the window and label grow; the button keeps its designed place and size.
        EXPECT_EQ(okay->geometry(), twipsRect(120, 120, 852, 852));
        closedByEnter = true;
        ui::key(w->focusWidget(), Qt::Key_Return);
    });
    showMessage(twoLines(m.first, m.second), nullptr);
    ui::verifyModals();
    EXPECT_TRUE(closedByEnter);
    EXPECT_EQ(shown, QString::fromLatin1(m.first) + QLatin1Char('\n') + QString::fromLatin1(m.second));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageWindowGrows,
    ::testing::Values(
        LongMessage{"StudentNameRefusal", "A Student name cannot hold a double quote",
                    "or a character outside Western European text."},
        LongMessage{"ListNameRefusal", "A List name cannot hold a character",
                    "outside Western European text."},
        LongMessage{"LongPath", "Error writing file!",
                    "/home/teacher/Documents/Quizzes-for-the-autumn-term/geography-capitals.cdk"},
        LongMessage{"ManyWords",
                    "This message goes on and on, with many short words that wrap onto line after line "
                    "of the label, far more than its designed height holds,",
                    "and its last words must still be seen: THE END."}),
    [](const ::testing::TestParamInfo<LongMessage>& info) { return std::string(info.param.name); });

// The picture on the button says what kind of message it is: an error is
// not shown with the tick of good news.
struct KindCase {
    const char* text;
    // The name that cramdeckIcon takes.
    const char* icon;
};
class MessageKindPicture : public ::testing::TestWithParam<KindCase> {};

TEST_P(MessageKindPicture, TheButtonShowsThePictureOfTheMessagesKind)
{
    // Two QIcon objects cannot be compared by content, so both are drawn at 32 by 32 and compared
    // pixel by pixel.
    const auto image = [](const QIcon& i) { return i.pixmap(QSize(32, 32)).toImage(); };
    QImage shown;
    ui::expectModal(QStringLiteral("Cramdeck"), [&](QWidget* w) {
        auto* okay = ui::child<QPushButton>(w, QStringLiteral("cmdOkay"));
        ASSERT_NE(okay, nullptr);
        shown = image(okay->icon());
        ui::click(w, QStringLiteral("cmdOkay"));
    });
    showMessage(QString::fromUtf8(GetParam().text), nullptr);
    ui::verifyModals();
    // Two null images compare equal, so an icon that draws nothing has to be ruled out first.
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown, image(cramdeckIcon(QString::fromLatin1(GetParam().icon))));
    // Without this a name that yields the ordinary tick would still pass the comparison above.
    EXPECT_NE(shown, image(cramdeckIcon(QStringLiteral("okay"))));
}

// showMessage is given no kind, so the text alone decides it. Several rows break lines with a
// carriage return, which must not hide the known first line.
INSTANTIATE_TEST_SUITE_P(Kinds, MessageKindPicture,
                         ::testing::Values(KindCase{"File not Opened.", "msg_error"},
                                           KindCase{"This is not a Cramdeck 1.0 File!", "msg_error"},
                                           // A message that names its file after the given line.
                                           KindCase{"Error writing file!\r/home/x/Vokabeln.cdk", "msg_error"},
                                           KindCase{"No more Lists for you!", "msg_warning"},
                                           KindCase{"You must finish\rthe Quiz first.", "msg_warning"},
                                           KindCase{
                                               "Congratulations!\rYou did it!\r5 of 6 right the first time",
                                               "msg_information"},
                                           KindCase{"Password Deleted!", "msg_information"}));
