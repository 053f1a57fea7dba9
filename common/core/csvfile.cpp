#include "common/core/csvfile.h"

#include <QCoreApplication>
#include <QDir>

namespace CsvFile {

QString sizeProblem(const QString &fileName, qint64 size)
{
    if (size <= largestSize)
        return QString();
    constexpr qint64 mebibyte = 1024 * 1024;
    return QCoreApplication::translate("CsvFile", "%1 is too large: %2 MiB, at most %3 MiB can be read.")
        .arg(QDir::toNativeSeparators(fileName))
        .arg((size + mebibyte - 1) / mebibyte) // rounded up
        .arg(largestSize / mebibyte);
}

QString field(const QString &text, bool keepEmpty)
{
    if (text.isEmpty())
        return keepEmpty ? QStringLiteral("\"\"") : QString();
    // At the start of a file, a leading U+FEFF would read as a byte-order mark.
    bool quote = text.front() == QChar(QChar::ByteOrderMark);
    for (const QChar c : text) {
        quote = quote || c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\n') ||
                c == QLatin1Char('\r');
    }
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void appendField(QByteArray &line, const QByteArray &utf8, bool keepEmpty)
{
    if (utf8.isEmpty()) {
        if (keepEmpty)
            line += "\"\"";
        return;
    }
    bool quote = utf8.startsWith("\xEF\xBB\xBF");
    for (const char c : utf8)
        quote = quote || c == ';' || c == '"' || c == '\n' || c == '\r';
    if (!quote) {
        line += utf8;
        return;
    }
    line += '"';
    for (const char c : utf8) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

} // namespace CsvFile
