// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the quiz application's CSV reader as a file: it must refuse or read them, never
// crash.
#include "quiz/core/quizcsvreader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();
    const QuizCsvReader::Result result = QuizCsvReader::read({path});
    for (const QuizCsvQuestion &question : result.questions) {
        question.text();
        question.texts();
    }
    result.describe();
    return 0;
}
