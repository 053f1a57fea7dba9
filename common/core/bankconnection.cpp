// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankconnection.h"

#include "common/core/sqliteconnection.h"

#include <atomic>

namespace BankConnection {

QSqlDatabase open(const QString &connectionName, const BankAddress &address)
{
    if (!address.isServer())
        return SqliteConnection::open(connectionName, address.path());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(address.host());
    db.setPort(address.port());
    db.setUserName(address.user());
    db.setDatabaseName(address.databaseName());
    // A server that does not answer is said within seconds, not after the system's long wait; a
    // connection whose server went silent fails within a minute instead of hanging for many.
    db.setConnectOptions(QStringLiteral("connect_timeout=10;keepalives_idle=20;keepalives_interval=5;"
                                        "keepalives_count=3;tcp_user_timeout=30000"));
    db.open();
    return db;
}

Scoped::Scoped(const BankAddress &address, const QString &purpose)
{
    static std::atomic<int> made{0};
    m_name = QStringLiteral("%1-bank-%2").arg(purpose).arg(++made);
    m_db = open(m_name, address);
}

Scoped::~Scoped()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace BankConnection
