// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/bankaddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Turns an address text into a BankAddress and back into text for messages. fromText sorts the
// text by its prefix: a file's path goes through file(), while a server address is taken apart by
// QUrl and checked rule by rule. The first broken rule leaves a message in m_error and returns
// before user, host, port and database are filled in, so callers must ask isValid() before they
// use the parts. Messages that quote a server address pass it through withoutSecrets first.
QString translated(const char *text)
{
    return QCoreApplication::translate("BankAddress", text);
}

// The address as it may be shown: no password, wherever it stands (user info, a query's parameter), even
// in an address too damaged to be read.
QString withoutSecrets(const QString &text)
{
    QString shown = text.left(text.indexOf(QRegularExpression(QStringLiteral("[?#]"))));
    const int authority = shown.indexOf(QLatin1String("://")) + 3;
    const int at = shown.lastIndexOf(QLatin1Char('@'));
    if (at > authority) {
        const int colon = shown.indexOf(QLatin1Char(':'), authority);
        if (colon >= 0 && colon < at)
            shown.remove(colon, at - colon);
    }
    return shown;
}

} // namespace

// Takes the path as it is: only fromText refuses the names SQLite reads differently, so an address
// made here directly is valid even with an empty path.
BankAddress BankAddress::file(const QString &path)
{
    BankAddress address;
    address.m_path = path;
    return address;
}

BankAddress BankAddress::fromText(const QString &text)
{
    if (!text.startsWith(QLatin1String("postgresql://")) && !text.startsWith(QLatin1String("postgres://"))) {
        BankAddress address = file(text);
        // SQLite reads these names as an in-memory database or as URIs, never as the file they look like.
        if (text.isEmpty() || text == QLatin1String(":memory:") ||
            text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            address.m_error = translated("\"%1\" is not a bank file's name, as SQLite would read it as an "
                                         "in-memory database or a URI: give the file's path (./%1 for a "
                                         "file of that name).")
                                  .arg(text);
        }
        return address;
    }
    BankAddress address;
    address.m_server = true;
    const QUrl url(text, QUrl::StrictMode);
    // The path starts with the slash after the host, so "/quiz" gives "quiz"; an address without a
    // path gives an empty name, which is refused below.
    const QString database = url.path(QUrl::FullyDecoded).mid(1);
    if (url.hasQuery() || url.hasFragment()) {
        address.m_error = translated("%1 is a server address with parameters after \"?\" or \"#\", which "
                                     "it does not take: give the password in PGPASSWORD or ~/.pgpass.")
                              .arg(withoutSecrets(text));
        return address;
    }
    if (!url.isValid() || url.host().isEmpty() || database.isEmpty() || database.contains(QLatin1Char('/'))) {
        address.m_error = translated("%1 is not a server address of the form "
                                     "postgresql://[user@]host[:port]/dbname.")
                              .arg(withoutSecrets(text));
        return address;
    }
    if (!url.password().isEmpty()) {
        address.m_error = translated("A server address carries no password: give it in PGPASSWORD or "
                                     "~/.pgpass.");
        return address;
    }
    address.m_user = url.userName(QUrl::FullyDecoded);
    address.m_host = url.host(QUrl::FullyDecoded);
    address.m_port = url.port(5432);
    address.m_database = database;
    return address;
}

QString BankAddress::display() const
{
    if (!m_server)
        return QDir::toNativeSeparators(m_path);
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(m_user);
    url.setHost(m_host);
    if (m_port != 5432)
        url.setPort(m_port);
    // With a host set, QUrl accepts only a path that starts with a slash.
    url.setPath(QLatin1Char('/') + m_database);
    return url.toDisplayString();
}
