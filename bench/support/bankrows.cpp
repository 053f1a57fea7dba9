// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/support/bankrows.h"

#include <QCryptographicHash>
#include <QFile>

#include <sqlite3.h>

namespace {

// FNV-1a over the bytes, with a separator that no text holds.
quint64 mix(quint64 hash, const void *data, int size)
{
    const auto *bytes = static_cast<const unsigned char *>(data);
    for (int i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    // Closes the value even when it is empty. Without this step "ab" then "c" would hash like "a"
    // then "bc".
    return (hash ^ 0xff) * 0x100000001b3ull;
}

} // namespace

// Goes through the tables one by one and stops at the first that cannot be prepared. The rows and
// hash gathered until then stay in the digest, so failure must be looked at before they are used.
BankRows BankRows::of(const QString &path)
{
    BankRows digest;
    sqlite3 *db = nullptr;
    // Opened read-only, so a missing file is a failure and is not created. The message belongs to
    // the connection and is copied before the close.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        digest.failure = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return digest;
    }
    for (const char *table : {"lang", "category", "category_lang", "question", "question_lang", "answer",
                              "answer_lang", "question_answer"}) {
        sqlite3_stmt *statement = nullptr;
        const QByteArray sql = QByteArray("SELECT * FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            digest.failure = QString::fromUtf8(sqlite3_errmsg(db));
            break;
        }
        // Rows are added up, so that their order does not count; each row's values are hashed in turn.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The table's name starts each row's hash, so the same values in category_lang and
            // question_lang count differently.
            quint64 row = mix(0xcbf29ce484222325ull, table, int(qstrlen(table)));
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // The type is asked for before sqlite3_column_text(), which may convert the value
                // and leave its type undefined. Hashing it keeps the integer 1 apart from the text
                // "1", and NULL apart from an empty text.
                const int type = sqlite3_column_type(statement, column);
                const void *bytes = sqlite3_column_text(statement, column);
                row = mix(row, &type, sizeof type);
                row = mix(row, bytes, sqlite3_column_bytes(statement, column));
            }
            // The sum wraps at 64 bits. Unlike an exclusive or, adding does not let two identical
            // rows cancel each other out.
            digest.hash += row * 0x9E3779B97F4A7C15ull + (row >> 29);
            ++digest.rows;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return digest;
}

Sameness compareRows(const BankRows &program, const BankRows &floor)
{
    // Checked first because == ignores failure: two banks that could not be opened both have 0
    // rows and hash 0, and would pass as equal.
    if (!program.failure.isEmpty() || !floor.failure.isEmpty())
        return {false, QStringLiteral("NOT CHECKED: %1 %2").arg(program.failure, floor.failure)};
    if (program == floor)
        return {true, QStringLiteral("equal: yes (%L1 rows)").arg(program.rows)};
    return {false, QStringLiteral("EQUAL: NO (%L1 rows against %L2)").arg(program.rows).arg(floor.rows)};
}

Sameness compareFiles(const QString &program, const QString &floor)
{
    QFile a(program);
    QFile b(floor);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("NOT CHECKED: a file cannot be read")};
    QCryptographicHash hashA(QCryptographicHash::Sha1);
    QCryptographicHash hashB(QCryptographicHash::Sha1);
    hashA.addData(&a);
    hashB.addData(&b);
    if (a.size() == b.size() && hashA.result() == hashB.result())
        return {true, QStringLiteral("equal: yes (%L1 bytes)").arg(a.size())};
    return {false, QStringLiteral("EQUAL: NO (%L1 bytes against %L2)").arg(a.size()).arg(b.size())};
}
