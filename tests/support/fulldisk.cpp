// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fulldisk.h"

#include <QFile>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Mounts a 1 MB tmpfs over the temporary directory, fills it through one file and unmounts it at
// the end. When the mount can't be made, m_mounted stays false and m_whyNot says why.
FullDisk::FullDisk()
{
#ifdef Q_OS_UNIX
    if (::geteuid() != 0) {
        m_whyNot = QStringLiteral("mounting a small file system to fill takes root");
        return;
    }
    QProcess mount;
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "lumora-full-disk", m_dir.path()});
    m_mounted = mount.waitForFinished() && mount.exitCode() == 0;
    if (!m_mounted)
        m_whyNot = QStringLiteral("mount failed: ") + QString::fromLocal8Bit(mount.readAllStandardError());
#else
    m_whyNot = QStringLiteral("no tmpfs on this system");
#endif
}

FullDisk::~FullDisk()
{
    // Unmounted here, before the destructor of m_dir removes the directory.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
}

void FullDisk::fill()
{
    QFile filler(filePath(QStringLiteral("filler")));
    // Unbuffered, so each write reports at once whether the disk took it.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // What is left is less than a block.
    while (filler.write("x", 1) == 1) {
    }
}
