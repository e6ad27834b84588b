// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommonDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include <array>

namespace {

// Qt's own file dialog with the checks of the flags that Qt leaves out: it
// stays open, as a file chooser does, until the name passes them.
class CheckedFileDialog : public QFileDialog {
public:
    CheckedFileDialog(QWidget* owner, const QString& title, int flags)
        : QFileDialog(owner, title), m_flags(flags)
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo info(files.first());
            if (!info.isDir() && !passesChecks(info))
                return;
        }
        QFileDialog::accept();
    }

private:
    bool passesChecks(const QFileInfo& info)
    {
        if ((m_flags & CommonDialog::OFNPathMustExist) && !info.absoluteDir().exists()) {
            warn(info.absolutePath() +
                 QCoreApplication::translate("CommonDialog",
                                             "\nThis folder does not exist.\nCheck the path and try again."));
            return false;
        }
        if (acceptMode() == AcceptSave && (m_flags & CommonDialog::OFNNoReadOnlyReturn) && info.exists() &&
            CommonDialog::isReadOnly(info.absoluteFilePath())) {
            warn(info.fileName() + QCoreApplication::translate(
                                       "CommonDialog", "\nThis file is read-only.\nChoose another name."));
            return false;
        }
        return true;
    }

    void warn(const QString& text) { QMessageBox::warning(this, windowTitle(), text); }

    int m_flags;
};

// The sixteen colours a font chooser offers for the text, red in the low byte.
struct NamedColour {
    const char* name;
    int32_t value;
};
constexpr std::array<NamedColour, 16> kFontColours{{
    {QT_TRANSLATE_NOOP("CommonDialog", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("CommonDialog", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("CommonDialog", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("CommonDialog", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("CommonDialog", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("CommonDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("CommonDialog", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("CommonDialog", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("CommonDialog", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("CommonDialog", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("CommonDialog", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("CommonDialog", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("CommonDialog", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("CommonDialog", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("CommonDialog", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("CommonDialog", "White"), 0xFFFFFF},
}};

// Qt's font chooser is a dialog of its own and would take Escape for
// itself, hiding inside the window; Escape belongs to the window around it.
class EscapeToOwner : public QObject {
public:
    EscapeToOwner(QDialog* owner) : QObject(owner), m_owner(owner) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            m_owner->reject();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QDialog* m_owner;
};

QColor toQColor(int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Runs dlg over its owner's window and gives that window the keyboard back
// afterwards. When a chooser closes, X11 leaves the keyboard focus where
// the window manager (or, without one, the server) puts it; with Orca
// passing each key on, the owner was left showing but inactive, and Tab and
// the arrows reached nothing. Activated again, it gets the control that
// had the focus back, and a screen reader hears that control.
int execOver(QDialog& dlg, QWidget* owner)
{
    const QPointer<QWidget> window = owner ? owner->window() : nullptr;
    const int result = dlg.exec();
    if (!window || !window->isVisible())
        return result;
    // Only the window the user returns to: a chooser that opened another
    // window modally leaves that one to itself.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window)
        return result;
    if (QApplication::activeWindow() != window)
        window->activateWindow();
    return result;
}

} // namespace

CommonDialog::CommonDialog(QWidget* owner) : m_owner(owner) {}

CommonDialog::~CommonDialog() = default;

QStringList CommonDialog::qtFilters(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        patterns.removeAll(QString());
        if (patterns.isEmpty())
            continue;
        const QString joined = patterns.join(QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of the entry, with
        // blanks between them: a description that shows them already loses
        // its own copy first.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (description.endsWith(QLatin1Char(')')) && open >= 0) {
            QString shown = description.mid(open + 1, description.size() - open - 2);
            shown.replace(QLatin1Char(';'), QLatin1Char(' '));
            if (shown.simplified() == joined)
                description = description.left(open).trimmed();
        }
        description += (description.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('(') + joined +
                       QLatin1Char(')');
        out << description;
    }
    return out;
}

bool CommonDialog::isReadOnly(const QString& path)
{
    const QFileInfo info(path);
    // The owner of a file can always write it, so a file without any write
    // permission bit counts as read-only even where the user could override.
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

bool CommonDialog::showFile(bool save)
{
    CheckedFileDialog dlg(m_owner,
                          DialogTitle.isEmpty()
                              ? (save ? QCoreApplication::translate("CommonDialog", "Save As")
                                      : QCoreApplication::translate("CommonDialog", "Open"))
                              : DialogTitle,
                          Flags);
    dlg.setObjectName(QStringLiteral("CommonDialog"));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(!save && (Flags & OFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt asks before replacing on its own; only with the flag.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !(save && (Flags & OFNOverwritePrompt)));
    if (!DefaultExt.isEmpty())
        dlg.setDefaultSuffix(DefaultExt);
    const QStringList filters = qtFilters(Filter);
    if (!filters.isEmpty())
        dlg.setNameFilters(filters);

    const QString start = !InitDir.isEmpty() && QDir(InitDir).exists() ? InitDir : QDir::currentPath();
    dlg.setDirectory(start);
    // A name with wildcards is a filter hint, not a file to start with; a
    // name chosen before starts the dialog in its folder.
    const bool wildcard = FileName.contains(QLatin1Char('*')) || FileName.contains(QLatin1Char('?'));
    if (!FileName.isEmpty() && !wildcard) {
        const QFileInfo previous(QDir(start), FileName);
        if (previous.absoluteDir().exists())
            dlg.setDirectory(previous.absolutePath());
        dlg.selectFile(previous.fileName());
    }

    if (execOver(dlg, m_owner) != QDialog::Accepted)
        return false;
    const QStringList chosen = dlg.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    QString path = QFileInfo(chosen.first()).absoluteFilePath();
    if (!DefaultExt.isEmpty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
        path += QLatin1Char('.') + DefaultExt;
    path = QDir::cleanPath(path);
    if (!save && (Flags & OFNFileMustExist) && !QFileInfo(path).isFile())
        return false;
    FileName = path;
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return true;
}

bool CommonDialog::ShowOpen()
{
    return showFile(false);
}

bool CommonDialog::ShowSave()
{
    return showFile(true);
}

bool CommonDialog::ShowFont()
{
    QFont initial;
    if (!FontName.isEmpty())
        initial.setFamily(FontName);
    if (FontSize > 0)
        initial.setPointSizeF(FontSize);
    initial.setBold(FontBold);
    initial.setItalic(FontItalic);
    initial.setStrikeOut(FontStrikethru);
    initial.setUnderline(FontUnderline);

    // Qt's font chooser has no text colour, so it sits in a window of ours
    // with the colour list below it.
    QDialog dlg(m_owner);
    dlg.setObjectName(QStringLiteral("CommonDialog"));
    dlg.setWindowTitle(DialogTitle.isEmpty() ? QCoreApplication::translate("CommonDialog", "Font")
                                             : DialogTitle);
    auto* fonts = new QFontDialog(&dlg);
    fonts->setObjectName(QStringLiteral("fontChooser"));
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
    fonts->setCurrentFont(initial);
    fonts->installEventFilter(new EscapeToOwner(&dlg));
    const QString shownFamily = fonts->currentFont().family();

    auto* colours = new QComboBox(&dlg);
    colours->setObjectName(QStringLiteral("cboColor"));
    for (const NamedColour& c : kFontColours) {
        QPixmap swatch(16, 16);
        swatch.fill(toQColor(c.value));
        colours->addItem(QIcon(swatch), QCoreApplication::translate("CommonDialog", c.name), c.value);
    }
    const int32_t start = Color & 0xFFFFFF;
    int index = colours->findData(start);
    if (index < 0) {
        QPixmap swatch(16, 16);
        swatch.fill(toQColor(start));
        colours->addItem(QIcon(swatch), QCoreApplication::translate("CommonDialog", "Custom"), start);
        index = colours->count() - 1;
    }
    colours->setCurrentIndex(index);
    auto* colourLabel = new QLabel(QCoreApplication::translate("CommonDialog", "Co&lor:"), &dlg);
    colourLabel->setBuddy(colours);
    colours->setAccessibleName(QCoreApplication::translate("CommonDialog", "Color"));
    const bool effects = (Flags & CFEffects) != 0;
    colours->setVisible(effects);
    colourLabel->setVisible(effects);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colours, 1);
    colourRow->addStretch(2);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);

    if (execOver(dlg, m_owner) != QDialog::Accepted)
        return false;

    const QFont f = fonts->currentFont();
    // A family the screen lacks shows as its substitute; unless the user
    // picked another one, the name asked for is kept.
    FontName = (f.family() == shownFamily && !FontName.isEmpty()) ? FontName : f.family();
    FontSize = f.pointSizeF() > 0 ? f.pointSizeF() : FontSize;
    FontBold = f.bold();
    FontItalic = f.italic();
    FontStrikethru = f.strikeOut();
    FontUnderline = f.underline();
    if (effects)
        Color = colours->currentData().toInt();
    return true;
}

bool CommonDialog::ShowPrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setCopyCount(Copies > 0 ? Copies : 1);

    QPrintDialog dlg(m_printer.get(), m_owner);
    dlg.setObjectName(QStringLiteral("CommonDialog"));
    dlg.setWindowTitle(DialogTitle.isEmpty() ? QCoreApplication::translate("CommonDialog", "Print")
                                             : DialogTitle);
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
    if (!(Flags & PDNoPageNums))
        options |= QAbstractPrintDialog::PrintPageRange;
    // Where no printer is installed, printing to a file is the only way to
    // print at all, so it is hidden only when a real printer exists.
    if (!(Flags & PDHidePrintToFile) || QPrinterInfo::availablePrinters().isEmpty())
        options |= QAbstractPrintDialog::PrintToFile;
    if (Flags & PDSelection)
        options |= QAbstractPrintDialog::PrintSelection;
    dlg.setOptions(options);
    dlg.setPrintRange((Flags & PDSelection) ? QAbstractPrintDialog::Selection
                                            : QAbstractPrintDialog::AllPages);

    m_selectionOnly = false;
    if (execOver(dlg, m_owner) != QDialog::Accepted)
        return false;
    Copies = std::max(1, m_printer->copyCount());
    // The caller prints one job per copy; the printer itself prints one each.
    m_printer->setCopyCount(1);
    m_selectionOnly = (Flags & PDSelection) && dlg.printRange() == QAbstractPrintDialog::Selection;
    return true;
}
