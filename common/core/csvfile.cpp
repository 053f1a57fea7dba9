#include "common/core/csvfile.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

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

bool needsFormulaGuard(const char *text, int size)
{
    auto startsFormula = [](char c) {
        return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
    };
    if (size < 1)
        return false;
    if (startsFormula(text[0]))
        return true;
    return size >= 2 && text[0] == '\'' && (text[1] == '\'' || startsFormula(text[1]));
}

QString field(const QString &text, bool keepEmpty)
{
    if (text.isEmpty())
        return keepEmpty ? QStringLiteral("\"\"") : QString();
    char start[2];
    const int startSize = int(std::min<qsizetype>(text.size(), 2));
    for (int i = 0; i < startSize; ++i)
        start[i] = text.at(i).unicode() < 0x80 ? char(text.at(i).unicode()) : '\x80';
    const QString guarded = needsFormulaGuard(start, startSize) ? QLatin1Char('\'') + text : text;
    // At the start of a file, a leading U+FEFF would read as a byte-order mark.
    bool quote = text.front() == QChar(QChar::ByteOrderMark);
    for (const QChar c : text) {
        quote = quote || c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\n') ||
                c == QLatin1Char('\r');
    }
    if (!quote)
        return guarded;
    QString quoted = guarded;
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
    const bool guard = needsFormulaGuard(utf8.constData(), int(utf8.size()));
    bool quote = utf8.startsWith("\xEF\xBB\xBF");
    for (const char c : utf8)
        quote = quote || c == ';' || c == '"' || c == '\n' || c == '\r';
    if (quote)
        line += '"';
    if (guard)
        line += '\'';
    if (!quote) {
        line += utf8;
        return;
    }
    for (const char c : utf8) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

} // namespace CsvFile
