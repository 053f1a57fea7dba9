// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the quiz application's resource bundle (template database, pictures, catalogues).
// The bundle sits in a static library, so it must be pulled in explicitly; calling twice is harmless.
void initQuizResources();
