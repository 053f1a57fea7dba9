// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/testserver.h"

#include "common/core/bankaddress.h"
#include "common/core/bankconnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <QUrl>

namespace TestServer {

namespace {

// Makes databases on the PostgreSQL server named by an environment variable. An unset or empty
// variable means there is no server, so callers ask isRunning before freshDatabase.
QString serverAddress()
{
    return qEnvironmentVariable("LUMORA_TEST_POSTGRES");
}

} // namespace

bool isRunning()
{
    return !serverAddress().isEmpty();
}

QString freshDatabase(const QString &name)
{
    const BankConnection::Scoped server(BankAddress::fromText(serverAddress()),
                                        QStringLiteral("test-server"));
    QSqlQuery query(server.database());
    // Two separate calls, since PostgreSQL refuses both statements inside a transaction block.
    // FORCE ends sessions still open on the old database. The name goes in unquoted and is folded
    // to lower case, while the address keeps it as given, so pass a plain lower-case identifier.
    for (const QString &statement : {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name),
                                     QStringLiteral("CREATE DATABASE %1").arg(name)}) {
        if (!query.exec(statement)) {
            qWarning() << statement << query.lastError().text() << server.database().lastError().text();
            return QString();
        }
    }
    QUrl url(serverAddress());
    // Only the path changes; host, port and user stay those of the server's address.
    url.setPath(QLatin1Char('/') + name);
    return url.toString();
}

} // namespace TestServer
