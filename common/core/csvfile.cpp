// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/csvfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace CsvFile {

// Judges and words the problems CSV imports share, and writes single fields. field and appendField
// apply the same rules to a QString and to UTF-8 bytes: both ask needsFormulaGuard about the
// unchanged text, put its apostrophe inside the quotes and double inner quotes. A rule changed in
// one must change in the other, or the same text would be written in two ways.
bool looksLikeHeaderRow(const QStringList &fields)
{
    // Title words by what they name. A row of one role's words in three languages ("Kategorie 1;Category
    // 1;Kategooria 1") is a category like any other; titles name several roles, or the columns' languages.
    static const QList<QStringList> roles = {
        QString::fromUtf8("category kategorie kategooria").split(QLatin1Char(' ')),
        QString::fromUtf8("question frage küsimus").split(QLatin1Char(' ')),
        QString::fromUtf8("answer antwort vastus").split(QLatin1Char(' ')),
        QString::fromUtf8("explanation erklärung selgitus").split(QLatin1Char(' ')),
        QString::fromUtf8("right richtig õige wrong falsch vale").split(QLatin1Char(' ')),
        QString::fromUtf8(
            "countrycode de en ee deutsch german english englisch eesti estonian estnisch saksa "
            "inglise")
            .split(QLatin1Char(' '))};
    // The language words must stay the last list, since this index picks the matches that are also
    // collected as languages.
    const int languages = int(roles.size()) - 1;
    // Strips numbering at the end, so "antwort 1" matches "antwort"; a field of digits alone
    // becomes empty and is skipped.
    static const QRegularExpression numbered(QStringLiteral("[\\s\\d.:#()-]+$"));
    QSet<int> named;
    QSet<QString> languageWords;
    for (const QString &field : fields) {
        QString word = field.trimmed().toLower();
        word.remove(QChar(QChar::ByteOrderMark));
        word.remove(numbered);
        if (word.isEmpty())
            continue;
        const auto role = std::find_if(roles.begin(), roles.end(),
                                       [&word](const QStringList &words) { return words.contains(word); });
        // One unknown word settles it: a row with any other content is data.
        if (role == roles.end())
            return false;
        named.insert(int(role - roles.begin()));
        if (role - roles.begin() == languages)
            languageWords.insert(word);
    }
    // "DE;EN;EE" names one role but three language words, so it counts as titles; "DE;DE" leaves
    // one of each and does not.
    return named.size() >= 2 || languageWords.size() >= 2;
}

QString headerRowProblem(const QString &fileName, int line)
{
    return QCoreApplication::translate(
               "CsvFile", "%1, line %2: this line holds column titles, but the quiz layout has no "
                          "header row: it would be read as a question and shift every line "
                          "after it. Delete the line.")
        .arg(QDir::toNativeSeparators(fileName))
        .arg(line);
}

QString openProblem(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("CsvFile", "%1: the file cannot be opened (%2).")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

QString sizeProblem(const QString &fileName, qint64 size, qint64 largest)
{
    if (size <= largest)
        return QString();
    constexpr qint64 mebibyte = 1024 * 1024;
    // Rounding up keeps the message sensible: one byte over a limit of 256 MiB is shown as 257,
    // not as 256.
    return QCoreApplication::translate("CsvFile", "%1 is too large: %2 MiB, at most %3 MiB can be read.")
        .arg(QDir::toNativeSeparators(fileName))
        .arg((size + mebibyte - 1) / mebibyte) // rounded up
        .arg(largest / mebibyte);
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
    // A text such as '=1 gets a second apostrophe, so that dropping one on reading gives it back;
    // 'a needs none and stays as it is.
    return size >= 2 && text[0] == '\'' && (text[1] == '\'' || startsFormula(text[1]));
}

QString field(const QString &text, bool keepEmpty)
{
    if (text.isEmpty())
        return keepEmpty ? QStringLiteral("\"\"") : QString();
    char start[2];
    const int startSize = int(std::min<qsizetype>(text.size(), 2));
    // Characters beyond ASCII become a byte that matches none of the guarded ones. A plain cast
    // would cut U+013D down to 0x3D, which is "=".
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
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too.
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
    // No mapping is needed here: in UTF-8 every byte of a character beyond ASCII is 0x80 or above,
    // so neither this check nor the scan below can mistake one for an ASCII sign.
    const bool guard = needsFormulaGuard(utf8.constData(), int(utf8.size()));
    bool quote = utf8.startsWith("\xEF\xBB\xBF");
    for (const char c : utf8)
        quote = quote || c == ';' || c == '"' || c == '\n' || c == '\r';
    if (quote)
        line += '"';
    // Comes after the opening quote, so =a;b is written as "'=a;b", the same as field gives.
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
