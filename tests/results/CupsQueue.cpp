// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupsQueue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {
// Runs a private CUPS daemon out of a temporary folder, gives it one cups-pdf queue and collects
// the PDF files that queue writes. whyNot() is asked first, then start() writes the configuration,
// launches cupsd and adds the queue. After that a caller takes pdfs() as a baseline, prints, and
// passes the baseline to waitForNew(), which polls the output folder shared through m_outDir. The
// destructor stops the daemon and removes what lies outside the temporary folder.
// readPrintedLines() stands apart: it turns a finished PDF into page images and reads them by OCR.
const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kPdfConf = QStringLiteral("/etc/cups/cups-pdf.conf");

// Replaces any existing content. The comparison is in UTF-8 bytes, since write() counts bytes and
// a non-ASCII character takes more than one.
bool writeText(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
}

// True only when the program started, ended within timeoutMs and exited normally with code 0.
// Output may be null; otherwise it is filled on failure too, with stderr mixed in, so callers can
// quote it in their error text.
bool run(const QString& program, const QStringList& args, QString* output, int timeoutMs = 30000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool ok =
        p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    return ok;
}

// Where cups-pdf puts the files of this user's jobs: its Out setting, with
// the user's home and name put in.
QString cupsPdfOutDir()
{
    // Stays in force when the settings file cannot be read or has no Out line. If there are
    // several Out lines, the last one wins.
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(kPdfConf);
    if (conf.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Anchored at the line start, so a commented "#Out ..." does not count. The lazy capture
        // leaves trailing blanks and the newline out of the path.
        const QRegularExpression re(QStringLiteral("^\\s*Out\\s+(\\S.*?)\\s*$"));
        while (!conf.atEnd()) {
            const auto m = re.match(QString::fromUtf8(conf.readLine()));
            if (m.hasMatch())
                out = m.captured(1);
        }
    }
    // With the home /root, "${HOME}/PDF" becomes "/root/PDF". A user without a passwd entry gets
    // empty replacements.
    const passwd* pw = ::getpwuid(::geteuid());
    out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(pw ? pw->pw_dir : ""));
    out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(pw ? pw->pw_name : ""));
    return QDir::cleanPath(out);
}
} // namespace

QString CupsQueue::whyNot()
{
    if (!QFileInfo(kCupsd).isExecutable())
        return QStringLiteral("CUPS is not installed (no %1)").arg(kCupsd);
    if (!QFileInfo::exists(kBackend) || !QFileInfo::exists(kPpd))
        return QStringLiteral("the cups-pdf printer is not installed (no %1)").arg(kBackend);
    // cups-pdf refuses to run unless the daemon can start it as root.
    if (::geteuid() != 0)
        return QStringLiteral("a CUPS daemon of the test's own needs root for the cups-pdf backend");
    return {};
}

CupsQueue::~CupsQueue()
{
    // The daemon has to be gone before its files are removed. It gets 10 seconds to end by itself,
    // then is killed; the last wait reaps the killed process. The temporary folder goes after this
    // body, when m_dir is destroyed.
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
    // Matters when the queue writes to the cups-pdf folder of the system settings, which does not
    // vanish with m_dir. Only files that waitForNew() has returned are listed here.
    for (const QString& f : m_made)
        QFile::remove(f);
    if (!m_instanceConf.isEmpty())
        QFile::remove(m_instanceConf);
}

bool CupsQueue::start(QString* error)
{
    const QString d = m_dir.path();
    // The filters run as the daemon's user lp and must reach the spool.
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                 QFileDevice::ExeOther);
    for (const char* sub : {"conf", "spool", "cache", "state", "tmp", "log"})
        QDir(d).mkdir(QString::fromLatin1(sub));
    // The group must be lp before the modes below mean anything: the spool becomes 0710, so lp may
    // pass through but not list it, and the cache 0770, so lp may also write there.
    run(QStringLiteral("chgrp"),
        {QStringLiteral("lp"), d + QStringLiteral("/spool"), d + QStringLiteral("/cache")}, nullptr);
    QFile::setPermissions(d + QStringLiteral("/spool"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner | QFileDevice::ExeGroup);
    QFile::setPermissions(d + QStringLiteral("/cache"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                            QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    // The sticky bit has no counterpart in QFileDevice's permissions, hence the external chmod.
    run(QStringLiteral("chmod"), {QStringLiteral("1777"), d + QStringLiteral("/tmp")}, nullptr);

    const QString socket = d + QStringLiteral("/cups.sock");
    // Listening on a socket file alone takes no network port, so a CUPS daemon already on the
    // machine is not disturbed. Open access to /admin without authentication lets lpadmin add the
    // queue without a password.
    const QString conf = QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\n"
                                        "DefaultAuthType None\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n")
                             .arg(socket);
    // All state goes below the temporary folder, while ServerBin and DataDir point at the
    // installed filters and data. The single arg(d) fills every %1.
    const QString files =
        QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                       "StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
                       "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nPrintcap %1/printcap\n"
                       "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                       "User lp\nGroup lp\nSystemGroup root\nFileDevice No\n")
            .arg(d);
    if (!writeText(d + QStringLiteral("/conf/cupsd.conf"), conf) ||
        !writeText(d + QStringLiteral("/conf/cups-files.conf"), files)) {
        *error = QStringLiteral("cannot write the CUPS configuration into %1").arg(d);
        return false;
    }

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground and remains this QProcess's child. If it went into the
    // background, the state checks below and the destructor would lose track of it.
    m_cupsd.start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/conf/cupsd.conf"),
                           QStringLiteral("-s"), d + QStringLiteral("/conf/cups-files.conf")});
    if (!m_cupsd.waitForStarted(10000)) {
        *error = QStringLiteral("cupsd did not start: %1").arg(m_cupsd.errorString());
        return false;
    }
    // A started process is not yet a listening one, so this waits for the socket file. The wait
    // also ends when the daemon exits, which is why the state is tested again afterwards.
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(socket) || m_cupsd.state() == QProcess::NotRunning; },
                         15000) ||
        m_cupsd.state() == QProcess::NotRunning) {
        *error = QStringLiteral("cupsd did not come up: %1").arg(log());
        return false;
    }
    // The print system of this process (Qt's through libcups) and of lpadmin.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());

    // A cups-pdf instance of this run's own (cups-pdf:/NAME reads
    // /etc/cups/cups-pdf-NAME.conf), writing into this run's folder, so that
    // other print jobs on the machine never mix with the ones counted here.
    QString device = QStringLiteral("cups-pdf:/");
    // The process id keeps runs at the same time apart: process 4321 uses
    // cups-pdf-cramdecktest4321.conf and the device cups-pdf:/cramdecktest4321.
    const QString instance = QStringLiteral("cramdecktest%1").arg(::getpid());
    const QString instanceConf = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(instance);
    const QString pdfDir = d + QStringLiteral("/pdf");
    // The folder is open to every user, so writing into it does not depend on the account a job is
    // written under. If any of the three steps fails, device and m_outDir keep their initial
    // values and the queue uses the default cups-pdf settings.
    if (QDir(d).mkdir(QStringLiteral("pdf")) &&
        QFile::setPermissions(pdfDir,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                  QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther) &&
        writeText(instanceConf, QStringLiteral("Out %1\n").arg(pdfDir))) {
        m_instanceConf = instanceConf;
        device += instance;
        m_outDir = pdfDir;
    }
    QString out;
    // Needs CUPS_SERVER from above, which the child process inherits; otherwise the queue would be
    // added to another daemon. Placed after -p, -E enables the printer and makes it accept jobs.
    if (!run(QStringLiteral("lpadmin"),
             {QStringLiteral("-p"), QString::fromLatin1(kPrinter), QStringLiteral("-E"), QStringLiteral("-v"),
              device, QStringLiteral("-P"), kPpd},
             &out)) {
        *error = QStringLiteral("lpadmin could not add the cups-pdf queue: %1 %2").arg(out, log());
        return false;
    }
    // Empty only when the instance of this run could not be set up.
    if (m_outDir.isEmpty())
        m_outDir = cupsPdfOutDir();
    return true;
}

QStringList CupsQueue::pdfs() const
{
    QStringList out;
    // QDir::Time puts the newest first, so Reversed gives oldest first. Call this after a
    // successful start(): with m_outDir empty, QDir would list the current directory.
    const QFileInfoList infos =
        QDir(m_outDir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& i : infos)
        out << i.absoluteFilePath();
    return out;
}

QStringList CupsQueue::waitForNew(const QStringList& before, int count, int timeoutMs) const
{
    QStringList fresh;
    // A file counts only once "%%EOF" is in its last 16 bytes, so one still being written is left
    // for a later poll.
    auto complete = [](const QString& f) {
        // Ghostscript writes the trailer last.
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
            return false;
        file.seek(file.size() - 16);
        return file.read(16).contains("%%EOF");
    };
    // Each poll builds the list afresh, which keeps the order of pdfs(). The result may hold more
    // than count files; after a timeout it holds what the last poll found, so asking for 3 and
    // getting 2 shows that no third job came.
    QTest::qWaitFor(
        [&] {
            fresh.clear();
            for (const QString& f : pdfs())
                if (!before.contains(f) && complete(f))
                    fresh << f;
            return fresh.size() >= count;
        },
        timeoutMs);
    // Two calls with the same baseline list a file twice, which is harmless: the second removal
    // merely fails.
    m_made << fresh;
    return fresh;
}

QString CupsQueue::log() const
{
    // Only the last 4000 bytes, to keep failure messages readable; empty if the log cannot be
    // opened.
    QFile f(m_dir.path() + QStringLiteral("/log/error_log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(4000)) : QString();
}

QStringList readPrintedLines(const QString& pdf, QString* error)
{
    // Both tools are looked up before any work, so the error names the missing one. On success
    // error is left untouched, and callers must pass it in empty.
    for (const char* tool : {"pdftoppm", "tesseract"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            *error =
                QStringLiteral("%1 is missing (scripts/deps.sh installs it)").arg(QString::fromLatin1(tool));
            return {};
        }
    }
    QTemporaryDir pages;
    QString out;
    if (!run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"), QStringLiteral("-png"),
              pdf, pages.filePath(QStringLiteral("page"))},
             &out)) {
        *error = QStringLiteral("pdftoppm: %1").arg(out);
        return {};
    }
    QStringList lines;
    // pdftoppm pads page numbers to equal width, so name order is page order.
    for (const QString& png :
         QDir(pages.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        QProcess ocr;
        // One block of text: the columns of a line stay on their line.
        ocr.start(QStringLiteral("tesseract"),
                  {pages.filePath(png), QStringLiteral("-"), QStringLiteral("--psm"), QStringLiteral("6")});
        // Each page has 60 seconds. The channels stay separate here, unlike in run(), so that
        // tesseract's messages do not end up among the printed lines. A failing page discards the
        // lines of the pages before it.
        if (!ocr.waitForFinished(60000) || ocr.exitCode() != 0) {
            *error = QStringLiteral("tesseract: %1").arg(QString::fromLocal8Bit(ocr.readAllStandardError()));
            return {};
        }
        for (QString l : QString::fromUtf8(ocr.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            l = l.simplified();
            if (!l.isEmpty())
                lines << l;
        }
    }
    return lines;
}
