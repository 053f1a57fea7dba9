// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The server of the benchmarks that need one: the tests' throw-away server of scripts/with-postgres.
namespace BenchServer {

// What a benchmark returns when started without that server; CTest counts its smoke run as skipped.
constexpr int missingExitCode = 77;

inline QString adminAddress()
{
    return qEnvironmentVariable("LUMORA_TEST_POSTGRES");
}

} // namespace BenchServer
