// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/testfiles.h"

#include <QFile>
#include <QTest>

namespace TestFiles {

// Holds one sample question as CSV bytes and moves whole files to and from memory, with no text
// conversion on the way.
const char quizQuestion[] =
    "Tiere;Animals;Loomad\r\nWas bellt?;What barks?;Mis haugub?\r\nKatze;Cat;Kass\r\n"
    "Hund;Dog;Koer;Er bellt;It barks;See haugub\r\nMaus;Mouse;Hiir\r\nFisch;Fish;Kala\r\n";

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // An empty file and one that cannot be opened look the same to the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // On failure the macro leaves only this function; the calling test runs on, already marked as
    // failed.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(content), content.size());
}

} // namespace TestFiles
