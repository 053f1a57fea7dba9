#include "editor/csv/examplefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

static void initExampleResources()
{
    Q_INIT_RESOURCE(examples);
}

namespace ExampleFiles {

namespace {

QString resourceOf(Example example)
{
    switch (example) {
    case Example::SingleLanguageCsv:
        return QStringLiteral(":/examples/file.csv");
    case Example::MultiLanguageCsv:
        return QStringLiteral(":/examples/file_multiLang.csv");
    case Example::Sql:
        break;
    }
    return QStringLiteral(":/examples/file_database.sql");
}

QByteArray bytesOf(Example example)
{
    static const bool registered = (initExampleResources(), true);
    Q_UNUSED(registered)
    QFile resource(resourceOf(example));
    resource.open(QIODevice::ReadOnly);
    return resource.readAll();
}

QString cannotWrite(const QString &target, const QString &reason)
{
    return QCoreApplication::translate("ExampleFiles", "%1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(target), reason);
}

} // namespace

QString targetFor(Example example, const QString &path)
{
    switch (example) {
    case Example::SingleLanguageCsv:
        return path.contains(QLatin1String(".csv")) ? path : path + QLatin1String(".csv");
    case Example::MultiLanguageCsv:
        return path.contains(QLatin1String(".csv")) || path.contains(QLatin1String(".CSV"))
                   ? path
                   : path + QLatin1String(".csv");
    case Example::Sql:
        break;
    }
    return path.contains(QLatin1String(".sql")) || path.contains(QLatin1String(".SQL"))
               ? path
               : path + QLatin1String(".sql");
}

QString write(Example example, const QString &path)
{
    const QString target = targetFor(example, path);
    const QByteArray bytes = bytesOf(example);
    if (example == Example::Sql) {
        // A script is never written over a file: it could be somebody's database.
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return file.exists() ? QCoreApplication::translate(
                                       "ExampleFiles",
                                       "%1 already exists; the SQL example is written to new files only.")
                                       .arg(QDir::toNativeSeparators(target))
                                 : cannotWrite(target, file.errorString());
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString reason = file.errorString();
            file.remove();
            return cannotWrite(target, reason);
        }
        return QString();
    }
    QSaveFile file(target);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return cannotWrite(target, file.errorString());
    return QString();
}

} // namespace ExampleFiles
