// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the program was started with "-NLL" (exactly so): then the language editor adds languages
// beyond three. Read from the arguments each time it is asked.
bool languageLimitDisabled();
