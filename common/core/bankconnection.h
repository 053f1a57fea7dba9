// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/bankaddress.h"

#include <QSqlDatabase>

namespace BankConnection {

// Registers a connection under the given name on the bank at the address and opens it: a file through
// QSQLITE as SqliteConnection does, a server through QPSQL with libpq finding the password. Check isOpen()
// on the result; whoever calls this removes the connection again.
QSqlDatabase open(const QString &connectionName, const BankAddress &address);

// A connection of its own on the bank, for the thread that makes it: named after what it is for and
// numbered, so that any number of them can be open at once; closed and removed with the object.
class Scoped
{
public:
    explicit Scoped(const BankAddress &address, const QString &purpose = QStringLiteral("work"));
    // On the bank file at the path.
    explicit Scoped(const QString &filePath, const QString &purpose = QStringLiteral("work"))
        : Scoped(BankAddress::file(filePath), purpose)
    {}
    ~Scoped();
    Scoped(const Scoped &) = delete;
    Scoped &operator=(const Scoped &) = delete;

    const QSqlDatabase &database() const { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

} // namespace BankConnection
