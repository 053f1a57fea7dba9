// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/scratchdirectory.h"

#include <QDir>

// Makes a temporary directory current, and restores the previous one before the destructor of
// m_dir removes it.
ScratchDirectory::ScratchDirectory() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

ScratchDirectory::~ScratchDirectory()
{
    QDir::setCurrent(m_previous);
}
