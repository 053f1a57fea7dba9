// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Copies the template database to the bank's file unless something of that name exists, and makes the new
// file readable and writable by its owner only (a copy out of the resources is read-only); an existing
// bank keeps its permissions. A link or anything else that is not a regular file is left as it is; the
// returned text says so, and is empty otherwise.
QString provisionDatabaseFile();
// What provisionDatabaseFile() says of the file as it is now, in the current language.
QString databaseFileProblem();
