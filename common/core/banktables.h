#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QLoggingCategory;

// A table of a bank as both programs share it: its columns, the one that holds its ids (empty for a
// table without), and the columns that order its rows the same way on every engine.
struct BankTableShape
{
    QString name;
    QStringList columns;
    QString idColumn;
    QString order;
};

// Every table of a bank, each before the tables whose rows name its ids.
const QList<BankTableShape> &bankTables();

// Whether the database holds a bank's tables: an empty database on a server has none. A failed look is
// logged and its message left in failure.
bool holdsBankTables(const QSqlDatabase &db, const QLoggingCategory &log, QString &failure);
