#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// Reading a database file directly, to check what the programs wrote. The default connection unless
// another is named.
namespace SqlQueries {

// The first value of the first row; invalid when there is no row.
QVariant scalar(const QString &statement, const QSqlDatabase &db = QSqlDatabase::database());
// The first value of every row, as text.
QStringList column(const QString &statement, const QSqlDatabase &db = QSqlDatabase::database());
// The number of rows of a table; -1 when it cannot be read.
int count(const QString &table, const QSqlDatabase &db = QSqlDatabase::database());

// A connection of its own to a file, beside the program's default one, removed again with this object.
class FileConnection
{
public:
    explicit FileConnection(const QString &path);
    ~FileConnection();
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    const QSqlDatabase &db() const { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

} // namespace SqlQueries
