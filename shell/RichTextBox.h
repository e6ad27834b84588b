// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "RtfWriter.h"

#include <QByteArray>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QPrinter;
class QTextCharFormat;
class QTextEdit;

// The rich-text box that shows and edits a card side or the results report.
// Its members are the ones the windows rely on; colours are 24-bit values
// with red in the low byte; a Sel format member of a mixed selection reads
// as no value. A new box is an empty paragraph in "MS Sans Serif" 8 point.
class RichTextBox : public QWidget {
    Q_OBJECT
public:
    explicit RichTextBox(const QString& objectName, QWidget* parent = nullptr);

    // Whole content as RTF; setting text that is not RTF shows it as plain
    // text; an empty value empties the box.
    QByteArray TextRTF() const;
    void setTextRTF(const QByteArray& rtf);
    // The selection as RTF; setting replaces the selection.
    QByteArray SelRTF() const;
    void setSelRTF(const QByteArray& rtf);
    // Plain text; every paragraph break and line break reads as CR LF.
    QString Text() const;

    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int length);

    std::optional<bool> SelBold() const;
    void setSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void setSelUnderline(bool on);
    std::optional<bool> SelStrikeThru() const;
    void setSelStrikeThru(bool on);
    std::optional<bool> SelBullet() const;
    void setSelBullet(bool on);
    std::optional<int32_t> SelColor() const;
    void setSelColor(int32_t colour);
    std::optional<QString> SelFontName() const;
    void setSelFontName(const QString& name);
    std::optional<double> SelFontSize() const;
    void setSelFontSize(double points);
    // 0 left, 1 right, 2 centre.
    std::optional<int> SelAlignment() const;
    void setSelAlignment(int alignment);
    void setSelTabCount(int count);
    void setSelTabs(int index, int twipsPos);

    // The base font: setting one member applies it to all text in the box.
    struct FontMembers {
        QString Name = QString::fromLatin1(rtf::kBoxFontName);
        double Size = rtf::kBoxFontPoints;
        bool Bold = false, Italic = false, Underline = false, Strikethrough = false;
        int Charset = 0;
    };
    const FontMembers& Font() const { return m_font; }
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setFontStrikethrough(bool on);
    void setFontCharset(int charset);

    int32_t BackColor() const { return m_backColor; }
    void setBackColor(int32_t colour);

    // Geometry in twips.
    void setLeft(int twipsValue);
    void setTop(int twipsValue);
    void setWidth(int twipsValue);
    void setHeight(int twipsValue);

    void SetFocus();
    // Writes the whole content as an RTF file; false when it cannot.
    bool SaveFile(const QString& fileName) const;
    // Prints the selection, or everything when nothing is selected.
    void SelPrint(QPrinter* printer) const;

    // For tests and keyboard focus: the editing surface itself.
    QTextEdit* textEdit() const { return m_edit; }

Q_SIGNALS:
    void GotFocus();
    void SelChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void resetEmpty();
    void insertPlainText(const QByteArray& bytes);
    void applyToAll(const QTextCharFormat& modifier);
    void applySel(const QTextCharFormat& modifier);
    void applyTabs();
    QTextCharFormat baseFormat() const;
    // force: the content under the caret changed even if the caret did not.
    void noteSelection(bool force = false);
    // The editing surface is what assistive tools meet: it carries the
    // accessible name given to the box.
    void syncAccessibleName();

    QTextEdit* m_edit;
    FontMembers m_font;
    int32_t m_backColor = 0xFFFFFF;
    // Tab stops set through SelTabCount and SelTabs, in twips.
    std::vector<int> m_tabs;
    // The RTF last set, returned as it was while the content is unchanged,
    // so a card side that is only looked at keeps what we cannot show.
    QByteArray m_loadedRtf;
    // Set while the box changes its own content, so SelChange comes once.
    bool m_quiet = false;
    // New text waits to be laid out to its end after its first paint.
    bool m_finishLayout = false;
    int m_lastAnchor = 0;
    int m_lastPosition = 0;
};
