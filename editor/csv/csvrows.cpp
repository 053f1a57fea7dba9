/*
 * Decodes the bytes into one text, cuts it at the first NUL, then splits it into rows of fields.
 */
#include "editor/csv/csvrows.h"

#include "common/core/textdecoding.h"

namespace CsvRows {

QList<QStringList> split(const QByteArray &bytes, Encoding encoding)
{
    QString text =
        encoding == Encoding::Latin1 ? QString::fromLatin1(bytes) : TextDecoding::decodeLocalText(bytes);
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    // One CR LF decides for the whole text: a lone LF then stays inside its field.
    const QString lineEnd =
        text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QList<QStringList> rows;
    for (const QString &line : text.split(lineEnd))
        rows.append(line.split(QLatin1Char(';')));
    return rows;
}

} // namespace CsvRows
