// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What LibreOffice makes of our RTF: the text it reads, converted headless.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

namespace lo {

inline QString soffice()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// The text LibreOffice Writer reads from rtf, one line per paragraph, or no
// value when the conversion fails. Each call uses a profile of its own, so
// tests running side by side do not share one.
inline std::optional<QString> textOf(const QByteArray& rtf)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    QFile in(dir.filePath(QStringLiteral("card.rtf")));
    if (!in.open(QIODevice::WriteOnly) || in.write(rtf) != rtf.size())
        return std::nullopt;
    in.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice(), {QStringLiteral("-env:UserInstallation=") +
                            QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--norestore"),
                        QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                        QStringLiteral("--outdir"), dir.path(), in.fileName()});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return std::nullopt;
    QFile out(dir.filePath(QStringLiteral("card.txt")));
    if (!out.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(out.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace lo

// Skips the running test where LibreOffice is not installed.
#define SKIP_WITHOUT_LIBREOFFICE()                                                                           \
    do {                                                                                                     \
        if (lo::soffice().isEmpty())                                                                         \
            GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/deps.sh installs it";           \
    } while (0)
