#include "editor/platforms/platformfile.h"

#include "common/core/csvfile.h"
#include "common/core/textdecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PlatformFile {

QByteArray read(const QString &path, QString &problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QCoreApplication::translate("PlatformFile", "%1 cannot be read: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return {};
    }
    if (problem = CsvFile::sizeProblem(path, file.size()); !problem.isEmpty())
        return {};
    TextDecoding::Utf8Text text = TextDecoding::toUtf8(file.readAll());
    if (text.damagedLine > 0) {
        problem = problemAt(
            path, text.damagedLine,
            QCoreApplication::translate("PlatformFile", "the file is UTF-8 with a damaged character there."));
        return {};
    }
    return std::move(text.utf8);
}

QString problemAt(const QString &fileName, int line, const QString &reason)
{
    return QCoreApplication::translate("PlatformFile", "%1, line %2: %3")
        .arg(QDir::toNativeSeparators(fileName))
        .arg(line)
        .arg(reason);
}

QString categoryNameFor(const QString &fileName)
{
    return QFileInfo(fileName).completeBaseName();
}

} // namespace PlatformFile
