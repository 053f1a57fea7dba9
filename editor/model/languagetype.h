// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/changestate.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One language of the bank; id -1 until a language added in the editor is saved.
struct languageType
{
    languageType(qint64 id = -1, const QString &countryCode = QString()) : id(id), countryCode(countryCode) {}

    qint64 id;
    int state = Unchanged;
    QString countryCode;
    // The fingerprint of its row as loaded (RowFingerprint); 0 for a language added since.
    quint64 loadedRows = 0;
};

Q_DECLARE_METATYPE(QList<languageType>)
