// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF that the editor's font steps leave behind, as another word
// processor reads it.
#include "EditorTestSupport.h"
#include "LibreOffice.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Card 1 with a line of Western European letters in both boxes.
class FontSteps : public EditorFixture {
protected:
    // The editor opens on the info card, card 0. Next has to come before the typing, so that the
    // text lands in card 1, the card that stored() reads.
    void SetUp() override
    {
        EditorFixture::SetUp();
        open();
        ui::click(win.get(), QStringLiteral("cmdNext"));
        for (const char* side : {"rtbA", "rtbB"}) {
            focusBox(side);
            // Key by key as a keyboard with these letters sends them.
            for (QChar ch : QString::fromUtf8("Café crème à 5 €"))
                QTest::sendKeyEvent(QTest::Click, edit(side), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    // Takes the family through the toolbar's list, as a user would. The ASSERT leaves only this
    // helper, so after a missing font the calling test still runs on.
    void pickFont(const char* side, const QString& family)
    {
        selectAll(side);
        const int row = list("cboFontName")->findText(family);
        ASSERT_GE(row, 0) << family.toStdString() << " is not in the font list";
        choose("cboFontName", row);
    }

    // Takes the family through the font dialog. The handler is registered before the click, so it
    // is there when the dialog opens, and it holds its own copy of the family name.
    void fontDialog(const char* side, const QString& family)
    {
        selectAll(side);
        ui::expectModal(QStringLiteral("Font"), [family](QWidget* w) {
            auto* fonts = ui::child<QFontDialog>(w, QStringLiteral("fontChooser"));
            QFont f(family);
            // The dialog hands over a size and italic along with the family, so this step changes
            // more than the font's name.
            f.setPointSize(16);
            f.setItalic(true);
            fonts->setCurrentFont(f);
            QTest::mouseClick(w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        ui::click(win.get(), QStringLiteral("cmdFont"));
        ui::verifyModals();
        // The steps that follow depend on focus, so the editor must be the active window again
        // first.
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    }

    // The side as the quiz file will hold it.
    QByteArray stored(const char* side)
    {
        // Stepping away stores the boxes in the card, and stepping back returns to card 1, so the
        // other side can be asked for next from the same place.
        ui::click(win.get(), QStringLiteral("cmdPrevious"));
        ui::click(win.get(), QStringLiteral("cmdNext"));
        const Card& c = module1().doc.card(0, 1);
        // Wrapped in a QByteArray so that the text is compared; two bare pointers would compare
        // addresses.
        return QByteArray(side) == "rtbA" ? c.varQuestion : c.varAnswer;
    }
};

// Each box gets only one of the two steps, so a failure tells which step caused it. In RTF
// \fcharset2 marks a symbol font, whose codes do not stand for letters.
TEST_F(FontSteps, NeitherStepGivesATextFontTheSymbolCharset)
{
    pickFont("rtbA", QStringLiteral("DejaVu Serif"));
    fontDialog("rtbB", QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(box("rtbA")->SelFontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(box("rtbB")->SelFontName(), QStringLiteral("DejaVu Sans Mono"));
    for (const char* side : {"rtbA", "rtbB"}) {
        const QByteArray rtf = stored(side);
        EXPECT_FALSE(rtf.contains("\\fcharset2")) << side << ": " << rtf.constData();
        EXPECT_EQ(plainText(rtf), QString::fromUtf8("Café crème à 5 €")) << side;
    }
}

TEST_F(FontSteps, LibreOfficeShowsTheTextCramdeckShows)
{
    SKIP_WITHOUT_LIBREOFFICE();
    // The boxes take the two steps in opposite order: rtbA the list and then the dialog, rtbB the
    // dialog and then the list.
    pickFont("rtbA", QStringLiteral("DejaVu Serif"));
    fontDialog("rtbA", QStringLiteral("DejaVu Sans"));
    fontDialog("rtbB", QStringLiteral("DejaVu Sans Mono"));
    pickFont("rtbB", QStringLiteral("DejaVu Serif"));
    for (const char* side : {"rtbA", "rtbB"}) {
        const QByteArray rtf = stored(side);
        const std::optional<QString> other = lo::textOf(rtf);
        // Stops here on a failed conversion, as the lines below read the optional's value.
        ASSERT_TRUE(other) << "soffice could not convert " << rtf.constData();
        // The two readers are compared with each other first, then with the typed text, so a
        // failure shows whether they disagree or both read it wrong.
        EXPECT_EQ(other->toStdString(), plainText(rtf).toStdString()) << side << ": " << rtf.constData();
        EXPECT_EQ(other->toStdString(), "Café crème à 5 €") << side;
    }
}

} // namespace
