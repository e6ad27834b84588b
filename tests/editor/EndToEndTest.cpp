// SPDX-License-Identifier: GPL-3.0-or-later
// From a new quiz made in the loader to a file on disk and back: three cards
// written and formatted in the editor come back with their text and
// formatting when the file is opened again.
#include "AppWiring.h"
#include "CommonDialogUi.h"
#include "EditorTestSupport.h"
#include "SharedState.h"
#include "frmMain.h"

#include <QFile>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

const QString kLoader = QStringLiteral("Cramdeck Quiz Loader");

// One character range of a stored side, read back through a rich-text box.
struct Side {
    explicit Side(const QByteArray& rtf) : b(QStringLiteral("check")) { b.setTextRTF(rtf); }
    RichTextBox& range(int start, int length)
    {
        b.setSelStart(start);
        b.setSelLength(length);
        return b;
    }
    QString text() const { return b.Text().trimmed(); }
    RichTextBox b;
};

class EndToEnd : public EditorFixture {
protected:
    void SetUp() override
    {
        // Nothing open: the quiz is made through the loader.
        module1().reset();
        module1().colours.fill();
        module1().settings.strQuizDir = dir.path();
        main = std::make_unique<frmMain>();
        main->setOpeners(cramdeckOpeners());
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }

    // The three cards, written while the editor opened by Edit is up.
    void writeCards(QWidget* editor)
    {
        current = qobject_cast<frmEdit*>(editor);
        ASSERT_TRUE(current);

        // Card 1: a bold question; a red answer on yellow.
        ui::click(ed(), QStringLiteral("cmdNext"));
        typeIn("rtbA", QStringLiteral("Paris"));
        selectAll("rtbA");
        ui::click(ed(), QStringLiteral("cmdBold"));
        typeIn("rtbB", QStringLiteral("France"));
        selectAll("rtbB");
        choose("cboFontColor", 1);
        choose("cboBackGround", 5);

        // Card 2: a 20-point italic question; a centred answer.
        ui::click(ed(), QStringLiteral("cmdNext"));
        typeIn("rtbA", QStringLiteral("Rome"));
        selectAll("rtbA");
        choose("cboFontSize", 6);
        ui::click(ed(), QStringLiteral("cmdItalics"));
        typeIn("rtbB", QStringLiteral("Italy"));
        selectAll("rtbB");
        ui::click(ed(), QStringLiteral("cmdCenter"));

        // Card 3: a question in another font, on green, with a letter outside
        // plain ASCII; one underlined word in the answer.
        ui::click(ed(), QStringLiteral("cmdNext"));
        typeIn("rtbA", QStringLiteral("Z"));
        // A key whose text is outside ASCII, as a German keyboard sends it.
        QTest::sendKeyEvent(QTest::Click, edit("rtbA"), Qt::Key_Udiaeresis, QStringLiteral("\u00fc"),
                            Qt::NoModifier);
        typeIn("rtbA", QStringLiteral("rich"));
        selectAll("rtbA");
        const int serif = list("cboFontName")->findText(QStringLiteral("DejaVu Serif"));
        ASSERT_GE(serif, 0);
        choose("cboFontName", serif);
        choose("cboBackGround", 3);
        typeIn("rtbB", QStringLiteral("Swiss city"));
        selectFromStart("rtbB", 5);
        ui::click(ed(), QStringLiteral("cmdUnderline"));

        EXPECT_EQ(caption(), QStringLiteral("Cramdeck Quiz Editor: Capitals 3 of 3"));
        ui::click(ed(), QStringLiteral("cmdDone"));
    }

    std::unique_ptr<frmMain> main;
};

TEST_F(EndToEnd, ThreeFormattedCardsSurviveDoneAndOpeningTheFileAgain)
{
    // Open, New, a file name, the first list, and back to the main window.
    ui::expectModal(kLoader, [](QWidget* loader) { ui::click(loader, QStringLiteral("cmdNewFile")); });
    ui::expectModal(QStringLiteral("Create New Cramdeck Quiz"),
                    ui::answerFileDialog(QStringLiteral("capitals")));
    ui::expectModal(QStringLiteral("New Quiz List"), [](QWidget* d) {
        ui::type(d, QStringLiteral("txtName"), QStringLiteral("Capitals"));
        ui::click(d, QStringLiteral("cmdOK"));
    });
    ui::expectModal(kLoader, [](QWidget* loader) { ui::click(loader, QStringLiteral("cmdCancel")); });
    ui::click(main.get(), QStringLiteral("cmdList"));
    ui::verifyModals();
    const QString path = QDir(dir.path()).absoluteFilePath(QStringLiteral("capitals.cdk"));
    ASSERT_EQ(module1().doc.strQuizFile, path);
    ASSERT_TRUE(module1().doc.boolListSelected);

    ui::expectModal(QStringLiteral("Cramdeck Quiz Editor: Capitals 0 of 0"),
                    [this](QWidget* editor) { writeCards(editor); });
    ui::click(main.get(), QStringLiteral("cmdEdit"));
    ui::verifyModals(15000);
    ASSERT_TRUE(QFile::exists(path));

    // Open the file again through the loader.
    module1().doc = QuizDocument{};
    QStringList entries;
    ui::expectModal(kLoader, [](QWidget* loader) { ui::click(loader, QStringLiteral("cmdOpenFile")); });
    ui::expectModal(QStringLiteral("Get Cramdeck Quiz"), ui::answerFileDialog(path));
    ui::expectModal(kLoader, [&entries](QWidget* loader) {
        auto* names = ui::child<QListWidget>(loader, QStringLiteral("lstListnames"));
        for (int i = 0; i < names->count(); ++i)
            entries << names->item(i)->text();
        ui::click(loader, QStringLiteral("cmdCancel"));
    });
    ui::click(main.get(), QStringLiteral("cmdList"));
    ui::verifyModals();
    EXPECT_EQ(entries, QStringList{QStringLiteral("Capitals (3 Questions)")});

    const QuizDocument& doc = module1().doc;
    ASSERT_TRUE(doc.boolFileOpen);
    ASSERT_EQ(doc.list(0).intLastCard(), 3);

    Side q1(doc.card(0, 1).varQuestion), a1(doc.card(0, 1).varAnswer);
    EXPECT_EQ(q1.text(), QStringLiteral("Paris"));
    EXPECT_EQ(q1.range(0, 5).SelBold(), true);
    EXPECT_EQ(a1.text(), QStringLiteral("France"));
    EXPECT_EQ(a1.range(0, 6).SelColor(), 0x0000FF);
    EXPECT_EQ(a1.range(0, 6).SelBold(), false);
    EXPECT_EQ(doc.card(0, 1).intColorA, 7);
    EXPECT_EQ(doc.card(0, 1).intColorB, 5);

    Side q2(doc.card(0, 2).varQuestion), a2(doc.card(0, 2).varAnswer);
    EXPECT_EQ(q2.text(), QStringLiteral("Rome"));
    EXPECT_EQ(q2.range(0, 4).SelFontSize(), 20.0);
    EXPECT_EQ(q2.range(0, 4).SelItalic(), true);
    EXPECT_EQ(a2.text(), QStringLiteral("Italy"));
    EXPECT_EQ(a2.range(0, 5).SelAlignment(), 2);

    Side q3(doc.card(0, 3).varQuestion), a3(doc.card(0, 3).varAnswer);
    EXPECT_EQ(q3.text(), QStringLiteral("Z\u00fcrich"));
    EXPECT_EQ(q3.range(0, 6).SelFontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(doc.card(0, 3).intColorA, 3);
    EXPECT_EQ(a3.text(), QStringLiteral("Swiss city"));
    EXPECT_EQ(a3.range(0, 5).SelUnderline(), true);
    EXPECT_EQ(a3.range(6, 4).SelUnderline(), false);

    // The info card was stored as it was shown.
    EXPECT_EQ(Side(doc.card(0, 0).varQuestion).text(), QStringLiteral("Put info/instructions here."));
    EXPECT_EQ(Side(doc.card(0, 0).varAnswer).text(), QStringLiteral("Put author info here."));
}

} // namespace
