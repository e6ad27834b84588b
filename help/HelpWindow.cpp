// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"
#include "HelpBrowser.h"
#include "HelpTranslation.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

// The help and the pictures it shows live in static libraries: registering
// them here keeps the linker from dropping them.
static void initHelpResources()
{
    Q_INIT_RESOURCE(help);
    Q_INIT_RESOURCE(icons);
}

namespace {

// Larger than any help anyone writes; keeps a wrong path (a disk image, a
// device) from being read into memory.
constexpr qint64 maxHelpBytes = 8 * 1024 * 1024;

bool readFile(const QString& path, QByteArray& out)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable() || info.size() > maxHelpBytes)
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    out = f.read(maxHelpBytes + 1);
    return !out.trimmed().isEmpty() && out.size() <= maxHelpBytes;
}

int twipsToPixels(const QWidget* w, int t)
{
    return t * w->logicalDpiY() / 1440;
}

} // namespace

HelpText loadHelp(const QString& path)
{
    static const bool once = (initHelpResources(), true);
    (void)once;
    HelpText h;
    if (readFile(path, h.bytes)) {
        h.source = QFileInfo(path).absoluteFilePath();
        return h;
    }
    QFile builtIn(QString::fromLatin1(builtInHelpPath));
    if (builtIn.open(QIODevice::ReadOnly))
        h.bytes = builtIn.readAll();
    h.source = QString::fromLatin1(builtInHelpPath);
    h.builtIn = true;
    return h;
}

HelpWindow::HelpWindow(const QString& path, QWidget* parent) : QDialog(parent), m_help(loadHelp(path))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Cramdeck Help"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/cramdeck.svg")));
    // A help window stays beside the program while the user works, so it is
    // an ordinary window that can be moved, resized and maximised.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    m_text = new HelpBrowser(this);
    m_text->setObjectName(QStringLiteral("txtHelp"));
    m_text->setAccessibleName(tr("Help text"));
    m_text->setOpenLinks(true);
    m_text->setOpenExternalLinks(false);
    if (!m_help.builtIn)
        m_text->setSearchPaths({QFileInfo(m_help.source).absolutePath()});

    // A help file written by hand may name its encoding in a meta tag; ours is UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(m_help.bytes);
    const QString text = decoder.isValid() ? decoder.decode(m_help.bytes) : QString::fromUtf8(m_help.bytes);
    if (Qt::mightBeRichText(text))
        m_text->setHtml(helpText::translated(text));
    else
        m_text->setPlainText(text);

    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setAccessibleName(tr("Close"));
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    // 6.5 x 7 inches: a page of help without crowding a small screen.
    resize(twipsToPixels(this, 9360), twipsToPixels(this, 10080));
    m_text->setFocus();
}
