// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDir>
#include <QTemporaryDir>

// A temporary start directory that is made current for the life of the
// object, with the previous current directory restored afterwards.
class TempStartDir {
public:
    TempStartDir() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~TempStartDir() { QDir::setCurrent(m_previous); }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
