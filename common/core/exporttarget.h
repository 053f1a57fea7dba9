// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <memory>

// Where an export writes. A regular file, or a new one, is replaced whole through a temporary file
// beside it, or written in place where no temporary file can stand beside it. An existing target that is
// no regular file (a pipe, /dev/stdout, a device) is written straight into and never replaced; a folder
// is refused.
class ExportTarget
{
public:
    explicit ExportTarget(const QString &fileName);

    // Whether what is written reaches the target at once, so that a writer must have everything it
    // writes in hand before it starts: nothing may be left half-written.
    bool writesInPlace() const { return m_inPlace; }
    // False, with errorString(), when the target cannot be written.
    bool open();
    QIODevice &device();
    // The written content takes the target's place; false, with errorString(), when it could not.
    bool commit();
    // Ends the writing; a target written through a temporary file is left as it was.
    void cancel();
    QString errorString() const;

    // Whether both names lead to the same file, through any path or link.
    static bool isSameFile(const QString &first, const QString &second);

private:
    bool m_inPlace = false;
    bool m_isFolder = false;
    std::unique_ptr<QSaveFile> m_replaced;
    std::unique_ptr<QFile> m_direct;
    QString m_failure;
};
