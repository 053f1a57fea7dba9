// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSaveFile;

// Puts a QSaveFile's content in its target's place only when every byte reached the disk. Qt 5's
// commit() alone replaces the target even when writing out its last buffered bytes failed, so that a
// full disk left an empty file where the old one stood. Returns why it failed, or an empty text; on
// failure the target is as it was and the caller cancels the writing.
QString commitWholeFile(QSaveFile &file);
