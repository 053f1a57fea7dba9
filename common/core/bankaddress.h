// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where a bank lives: a file, or a database on a PostgreSQL server named by the address
// postgresql://[user@]host[:port]/dbname. A password never comes with an address: libpq finds it in
// PGPASSWORD or ~/.pgpass.
class BankAddress
{
public:
    // Text that does not start with "postgresql://" or "postgres://" is a file's path; no path is the
    // empty text, ":memory:" or a URI "file:...". A server address that is not well formed, or that
    // carries a password, is not valid and error() says why without showing the password.
    static BankAddress fromText(const QString &text);
    static BankAddress file(const QString &path);

    bool isServer() const { return m_server; }
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // A file's path; empty for a server.
    QString path() const { return m_path; }
    QString user() const { return m_user; }
    QString host() const { return m_host; }
    int port() const { return m_port; }
    QString databaseName() const { return m_database; }
    // For messages: the file's native path, or the address.
    QString display() const;

private:
    bool m_server = false;
    QString m_path;
    QString m_user;
    QString m_host;
    int m_port = 5432;
    QString m_database;
    QString m_error;
};
