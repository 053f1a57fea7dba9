// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For timing a program's start: with the environment variable LUMORA_REPORT_FIRST_PAINT set, the first
// paint of any window prints the moment, in microseconds since the epoch, and ends the program.
namespace FirstPaintReport {

void installIfAsked();

} // namespace FirstPaintReport
