// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Faults the machine can cause, made on purpose: a device that runs out of
// room, a failing flush or rename, a directory where a file should go.
#include "QuizDocument.h"
#include "SafeFile.h"
#include "Ui.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <functional>

// Passes the first `room` bytes on to the real device, then refuses, as a
// disk that fills up part way through a write.
class FailingDevice : public QIODevice {
public:
    FailingDevice(QIODevice* real, qint64 room) : m_real(real), m_room(room)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        const qint64 n = std::min(len, m_room);
        if (n <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 written = m_real->write(data, n);
        if (written > 0)
            m_room -= written;
        return written;
    }

private:
    QIODevice* m_real;
    qint64 m_room;
};

// Gives the first `room` bytes of the real device, then reports a read
// error, as a disk with a bad sector part way through a file. It claims the
// real device's size, as the file does, so a reader asks for the bytes past
// the bad spot rather than stopping at an empty device; `given`, when set,
// counts the bytes handed out.
class FailingReadDevice : public QIODevice {
public:
    FailingReadDevice(QIODevice* real, qint64 room, qint64* given = nullptr)
        : m_real(real), m_room(room), m_given(given)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return m_real->size(); }

protected:
    qint64 readData(char* data, qint64 len) override
    {
        const qint64 n = std::min(len, m_room);
        if (n <= 0) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 got = m_real->read(data, n);
        if (got > 0) {
            m_room -= got;
            if (m_given)
                *m_given += got;
        }
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice* m_real;
    qint64 m_room;
    qint64* m_given;
};

// Every SafeFile hook cleared, before and after each test.
inline void clearSafeFileHooks()
{
    SafeFile::hooks() = SafeFile::Hooks{};
}

// The writer meets a device that takes `room` bytes and then fails.
inline void failAfter(qint64 room)
{
    SafeFile::hooks().wrapDevice = [room](QIODevice* real) -> QIODevice* {
        return new FailingDevice(real, room);
    };
}

// The temporary file cannot be made at all (a folder that refuses new files).
inline void failTempCreation()
{
    SafeFile::hooks().failCreateTemp = [] { return true; };
}

// The writer meets a full disk: /dev/full refuses every write with "No space
// left on device".
inline void diskFull()
{
    SafeFile::hooks().wrapDevice = [](QIODevice*) -> QIODevice* {
        auto* full = new QFile(QStringLiteral("/dev/full"));
        full->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        return full;
    };
}

// The names in a folder, hidden ones too, so a leftover temporary file shows.
inline QStringList folderEntries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

// rename(2) refuses, as a file system that will not replace the file.
inline void refuseRename()
{
    SafeFile::hooks().rename = [](const char*, const char*) {
        errno = EACCES;
        return -1;
    };
}

// fsync(2) reports that the data did not reach the disk.
inline void failSync()
{
    SafeFile::hooks().sync = [](int) {
        errno = EIO;
        return -1;
    };
}

// The reader cannot open any file, as one without read permission (which
// root could still open).
inline void refuseReading()
{
    SafeFile::hooks().openForReading = [](QFile&) { return false; };
}

// The reader meets a read error after `room` bytes; `given`, when set,
// counts the bytes it got before.
inline void failReadingAfter(qint64 room, qint64* given = nullptr)
{
    SafeFile::hooks().wrapReadDevice = [room, given](QIODevice* real) -> QIODevice* {
        return new FailingReadDevice(real, room, given);
    };
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The lists as a file keeps them: the info card carries no marks.
inline std::vector<QuizList> asStored(std::vector<QuizList> lists)
{
    for (QuizList& l : lists)
        if (!l.cards.empty())
            l.cards.front().strMistakes.bytes.clear();
    return lists;
}

using ui::collectMessages;
