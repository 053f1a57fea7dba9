// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/csv/examplefiles.h"

#include "common/core/wholefilecommit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <memory>
#include <vector>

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
    return writeAll({{example, path}});
}

QString writeAll(const QList<QPair<Example, QString>> &examples)
{
    // Every file is written to the side first; only when all are, do they take their places.
    std::vector<std::unique_ptr<QSaveFile>> replaced;
    std::vector<std::unique_ptr<QFile>> created;
    auto giveUp = [&created](const QString &failure) {
        // By name: a file whose last bytes could not be written out refuses to remove itself.
        for (const auto &file : created) {
            file->close();
            QFile::remove(file->fileName());
        }
        return failure; // the QSaveFiles cancel themselves when they go
    };
    for (const auto &[example, path] : examples) {
        const QString target = targetFor(example, path);
        const QByteArray bytes = bytesOf(example);
        if (example == Example::Sql) {
            // A script is never written over a file: it could be somebody's database.
            auto file = std::make_unique<QFile>(target);
            if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                return giveUp(file->exists()
                                  ? QCoreApplication::translate(
                                        "ExampleFiles",
                                        "%1 already exists; the SQL example is written to new files "
                                        "only.")
                                        .arg(QDir::toNativeSeparators(target))
                                  : cannotWrite(target, file->errorString()));
            }
            const bool written = file->write(bytes) == bytes.size() && file->flush();
            created.push_back(std::move(file));
            if (!written)
                return giveUp(cannotWrite(target, created.back()->errorString()));
            continue;
        }
        auto file = std::make_unique<QSaveFile>(target);
        file->setDirectWriteFallback(true);
        if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size())
            return giveUp(cannotWrite(target, file->errorString()));
        replaced.push_back(std::move(file));
    }
    // Each file is written out before any takes its place, so that a full disk stops them all.
    for (const auto &file : replaced) {
        if (!file->flush())
            return giveUp(cannotWrite(file->fileName(), file->errorString()));
    }
    for (const auto &file : replaced) {
        if (const QString failure = commitWholeFile(*file); !failure.isEmpty())
            return giveUp(cannotWrite(file->fileName(), failure));
    }
    return QString();
}

} // namespace ExampleFiles
