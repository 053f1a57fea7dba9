// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The throw-away PostgreSQL server scripts/with-postgres starts for the tests: its address in
// LUMORA_TEST_POSTGRES, its password in PGPASSWORD.
namespace TestServer {

// Whether a test server is there; scripts/test always starts one.
bool isRunning();
// The address of a new, empty database of that name on the server (one there before is dropped);
// empty when the server cannot make it, which the test then fails on.
QString freshDatabase(const QString &name);

} // namespace TestServer

// Skips a test that needs the server when none was started, as when ctest runs outside scripts/test.
#define REQUIRE_TEST_SERVER()                                                                                \
    do {                                                                                                     \
        if (!TestServer::isRunning())                                                                        \
            QSKIP(                                                                                           \
                "No test PostgreSQL server: run the tests through scripts/test or scripts/with-postgres.");  \
    } while (false)
