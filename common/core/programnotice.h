// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's name and release, who holds the copyright and under which licence it may be used,
// changed and passed on: what --version prints and the About box shows.
QString programNotice();
