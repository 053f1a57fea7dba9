// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/filedamage.h"

#include <QFile>

#include <sqlite3.h>

namespace FileDamage {

// Asks SQLite for the page size and the number of the wanted page, closes the database, then
// overwrites that page directly in the file. A page number still at 0 means nothing matched, and
// the file is left alone.
bool damageTable(const QString &path, const char *table, Page page)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        // A failed open can still leave a handle that has to be closed.
        sqlite3_close(db);
        return false;
    }
    const char *statementText =
        page == Page::Root
            ? "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master WHERE name = ?"
            : "SELECT (SELECT page_size FROM pragma_page_size), max(pageno) FROM dbstat WHERE name = ? AND "
              "pagetype = 'leaf' HAVING count(*) > 1";
    sqlite3_stmt *statement = nullptr;
    qint64 pageSize = 0;
    qint64 pageNumber = 0;
    if (sqlite3_prepare_v2(db, statementText, -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            pageSize = sqlite3_column_int64(statement, 0);
            pageNumber = sqlite3_column_int64(statement, 1);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // For LastLeaf, a table with a single leaf gives no row, so the number stays 0.
    if (pageNumber < 1)
        return false;
    QFile file(path);
    // SQLite counts pages from 1: page 3 of 4096 bytes starts at offset 8192.
    return file.open(QIODevice::ReadWrite) && file.seek((pageNumber - 1) * pageSize) &&
           file.write(QByteArray(int(pageSize), char(0xA5))) == pageSize;
}

} // namespace FileDamage
