// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/exporttarget.h"

#include "common/core/wholefilecommit.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Writes an export in one of two ways, chosen once in the constructor from what the name leads to.
// What is neither a regular file nor a folder is written directly through m_direct; otherwise
// m_replaced, a QSaveFile, is set up. Just one of the two is set, and the later methods branch on
// m_direct. The order is open, write to device(), then commit or cancel; after a failure
// errorString gives the reason.
enum class Kind
{
    Missing,
    Regular,
    Folder,
    Other
};

// What the name leads to, through every link: the system's own view, which also follows /dev/stdout to
// the pipe or terminal behind it.
Kind kindOf(const QString &fileName)
{
#ifdef Q_OS_UNIX
    struct stat status;
    // Any failure of stat counts as missing, also a folder on the way that may not be searched;
    // opening the file then gives the actual reason.
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return Kind::Missing;
    if (S_ISDIR(status.st_mode))
        return Kind::Folder;
    return S_ISREG(status.st_mode) ? Kind::Regular : Kind::Other;
#else
    const QFileInfo file(fileName);
    if (!file.exists())
        return Kind::Missing;
    if (file.isDir())
        return Kind::Folder;
    return file.isFile() ? Kind::Regular : Kind::Other;
#endif
}

} // namespace

ExportTarget::ExportTarget(const QString &fileName)
{
    const Kind kind = kindOf(fileName);
    m_isFolder = kind == Kind::Folder;
    if (kind == Kind::Other) {
        // Renaming a temporary file over a pipe or device would put a regular file in its place.
        m_inPlace = true;
        m_direct = std::make_unique<QFile>(fileName);
        return;
    }
    // In a folder without write permission no temporary file can stand beside the target.
    m_inPlace = !QFileInfo(QFileInfo(fileName).absolutePath()).isWritable();
    m_replaced = std::make_unique<QSaveFile>(fileName);
    // With the fallback on, QSaveFile writes straight into the target when it cannot create its
    // temporary file; with it off, open fails instead.
    m_replaced->setDirectWriteFallback(m_inPlace);
}

bool ExportTarget::open()
{
    if (m_isFolder)
        return false;
    if (m_direct)
        return m_direct->open(QIODevice::WriteOnly);
    return m_replaced->open(QIODevice::WriteOnly);
}

QIODevice &ExportTarget::device()
{
    if (m_direct)
        return *m_direct;
    return *m_replaced;
}

bool ExportTarget::commit()
{
    if (m_direct) {
        // The result of the flush is kept, and the error is read after the close, so that a
        // failure in either one fails the commit.
        const bool flushed = m_direct->flush();
        m_direct->close();
        return flushed && m_direct->error() == QFileDevice::NoError;
    }
    m_failure = commitWholeFile(*m_replaced);
    return m_failure.isEmpty();
}

void ExportTarget::cancel()
{
    // What a pipe or terminal has already received cannot be taken back; cancelWriting discards
    // the temporary file.
    if (m_direct)
        m_direct->close();
    else
        m_replaced->cancelWriting();
}

QString ExportTarget::errorString() const
{
    // Asked first because open refuses a folder without touching the device, which then has no
    // error of its own to tell.
    if (m_isFolder)
        return QCoreApplication::translate("ExportTarget", "it is a folder");
    if (!m_failure.isEmpty())
        return m_failure;
    return m_direct ? m_direct->errorString() : m_replaced->errorString();
}

bool ExportTarget::isSameFile(const QString &first, const QString &second)
{
#ifdef Q_OS_UNIX
    // Hard links share no path: the file's identity decides.
    struct stat a;
    struct stat b;
    if (::stat(QFile::encodeName(first).constData(), &a) == 0 &&
        ::stat(QFile::encodeName(second).constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#endif
    const QString canonical = QFileInfo(first).canonicalFilePath();
    // The canonical path of a missing file is empty. Without the first test two missing files
    // would count as the same.
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}
