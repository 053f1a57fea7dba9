#pragma once

#include <QSqlDatabase>
#include <QString>

namespace SqliteConnection {

// Both programs share one file: a statement waits this long for the other program's lock.
constexpr int busyTimeoutMs = 5000;

// Registers a QSQLITE connection under the given name with the busy timeout and opens it on the file;
// check isOpen() on the result. Whoever calls this removes the connection again.
QSqlDatabase open(const QString &connectionName, const QString &path);

// A connection of its own on the file, for the thread that makes it: named after what it is for and
// numbered, so that any number of them can be open at once; closed and removed with the object.
class Scoped
{
public:
    explicit Scoped(const QString &path, const QString &purpose = QStringLiteral("work"));
    ~Scoped();
    Scoped(const Scoped &) = delete;
    Scoped &operator=(const Scoped &) = delete;

    const QSqlDatabase &database() const { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

} // namespace SqliteConnection
