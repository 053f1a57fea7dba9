// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds an SQLite database file from an SQL script: templatedb SCRIPT OUTPUT
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Reads a whole SQL script into memory and has SQLite run it on a newly made file. Any failure
// gives a message and a non-zero exit code.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: templatedb SCRIPT OUTPUT\n");
        return 2;
    }
    std::ifstream scriptFile(argv[1], std::ios::binary);
    if (!scriptFile) {
        std::fprintf(stderr, "templatedb: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream script;
    script << scriptFile.rdbuf();

    // An old file would keep its tables and clash with the script; that there may be none is no
    // error.
    std::remove(argv[2]);
    sqlite3 *db = nullptr;
    if (sqlite3_open(argv[2], &db) != SQLITE_OK) {
        std::fprintf(stderr, "templatedb: cannot create %s: %s\n", argv[2], sqlite3_errmsg(db));
        // SQLite usually hands out a handle even when opening fails; it carries the message and
        // must still be closed.
        sqlite3_close(db);
        return 1;
    }
    char *error = nullptr;
    if (sqlite3_exec(db, script.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "templatedb: %s: %s\n", argv[1], error);
        sqlite3_free(error);
        sqlite3_close(db);
        // Statements before the failing one may have been written already, so the half-built file
        // is removed, after closing it.
        std::remove(argv[2]);
        return 1;
    }
    sqlite3_close(db);
    return 0;
}
