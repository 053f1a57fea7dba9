// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/wholefilecommit.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

QString commitWholeFile(QSaveFile &file)
{
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return file.errorString();
#ifdef Q_OS_UNIX
    // A file system that allocates late reports a full disk only here; commit() ignores the answer.
    if (file.handle() >= 0 && ::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return QString::fromLocal8Bit(std::strerror(errno));
#endif
    return file.commit() ? QString() : file.errorString();
}
