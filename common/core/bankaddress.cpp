#include "common/core/bankaddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("BankAddress", text);
}

} // namespace

BankAddress BankAddress::file(const QString &path)
{
    BankAddress address;
    address.m_path = path;
    return address;
}

BankAddress BankAddress::fromText(const QString &text)
{
    if (!text.startsWith(QLatin1String("postgresql://")) && !text.startsWith(QLatin1String("postgres://")))
        return file(text);
    BankAddress address;
    address.m_server = true;
    const QUrl url(text, QUrl::StrictMode);
    const QString database = url.path(QUrl::FullyDecoded).mid(1);
    if (!url.isValid() || url.host().isEmpty() || database.isEmpty() || database.contains(QLatin1Char('/')) ||
        url.hasQuery() || url.hasFragment()) {
        address.m_error = translated("%1 is not a server address of the form "
                                     "postgresql://[user@]host[:port]/dbname.")
                              .arg(url.toDisplayString(QUrl::RemovePassword));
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
    url.setPath(QLatin1Char('/') + m_database);
    return url.toDisplayString();
}
