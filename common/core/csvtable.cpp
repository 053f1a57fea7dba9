// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/csvtable.h"

#include "common/core/csvfile.h"
#include "common/core/csvseparator.h"
#include "common/core/textdecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Turns the bytes of a CSV file into one block of UTF-8 and an index of its records. read() hands
// the bytes to parse(), which decodes them, turns away damaged text and foreign separators, and
// lets parseRecords() build the index by walking the text with readRecord(). record() and
// presentFields() later run readRecord() again from a stored start to get at the fields.
const char neverClosed[] =
    QT_TRANSLATE_NOOP("CsvFile", "%1, line %2: a quoted field starts on this line and is never closed.");
const char noText[] =
    QT_TRANSLATE_NOOP("CsvFile", "%1, line %2: the file holds a NUL character there, so it is no text file.");

// Bytes that stop a scan over a field's text, NUL among them, which no text file holds.
struct ByteSet
{
    constexpr explicit ByteSet(const char *bytes)
    {
        // The uchar cast keeps bytes from 0x80 up from becoming negative indexes where char is
        // signed.
        for (; *bytes; ++bytes)
            has[uchar(*bytes)] = true;
        // The loop ends at the NUL of bytes itself, so NUL has to be added apart.
        has[0] = true;
    }
    bool has[256] = {};
};
constexpr ByteSet plainTextEnds(";\r\n");
constexpr ByteSet quotedTextStops("\"\r\n");

// The reason is translated only here, so readRecord() can hand out plain pointers, which
// parseRecords() compares by address.
QString atLine(const QString &fileName, int line, const char *reason)
{
    return QCoreApplication::translate("CsvFile", reason).arg(QDir::toNativeSeparators(fileName)).arg(line);
}

// A quoted field's bytes with each doubled quote made one.
QByteArray unquoted(const char *quoted, int size)
{
    QByteArray text;
    text.reserve(size);
    for (int i = 0; i < size; ++i) {
        text.append(quoted[i]);
        // The second quote of a pair is skipped: a""b becomes a"b.
        if (quoted[i] == '"')
            ++i;
    }
    return text;
}

// A field's bytes without the apostrophe an export put before a text that a spreadsheet would take
// for a formula.
QByteArray unguarded(QByteArray field)
{
    // Two apostrophes lose one, so ''a becomes 'a, while a lone apostrophe stays. Removing a byte
    // from an array that borrows the table's bytes makes a copy first, so m_text does not change.
    if (field.size() >= 2 && field.at(0) == '\'' &&
        (field.at(1) == '\'' || CsvFile::needsFormulaGuard(field.constData() + 1, 1)))
        field.remove(0, 1);
    return field;
}

} // namespace

// Walks field by field until a line break or the text's end. From 1;"a;b" and LF, field gets 1,
// then a;b as quoted; the return value is 8 and line grows by one. A separator at the very end of
// the text still yields one more, empty field.
template <class FieldSink>
int CsvTable::readRecord(int at, int &line, const char *&problem, FieldSink field) const
{
    const char *const data = m_text.constData();
    const int size = int(m_text.size());
    // The CR of a CR LF is not counted, as its LF is, so the pair makes one line.
    auto isLineBreak = [&](int i) {
        return data[i] == '\n' || (data[i] == '\r' && !(i + 1 < size && data[i + 1] == '\n'));
    };
    auto endsField = [&](int i) { return i >= size || data[i] == ';' || data[i] == '\r' || data[i] == '\n'; };
    for (;;) {
        bool quoted = false;
        int begin = at; // of the field's bytes, within its quotes if quoted
        int end = at;
        if (at < size && data[at] == '"') {
            // The closing quote is the first one not doubled. Unless a separator or a line end follows
            // it, the field was never quoted: a text that merely starts with a quote.
            int close = at + 1;
            // Kept apart from line until the field proves to be quoted; otherwise reading starts
            // over at the opening quote and these breaks must not count.
            int breaks = 0;
            for (;; ++close) {
                while (close < size && !quotedTextStops.has[uchar(data[close])])
                    ++close;
                if (close >= size) {
                    // line was not moved, so the problem names the line of the opening quote.
                    problem = neverClosed;
                    return -1;
                }
                if (data[close] == '\0') {
                    // Here the breaks are added, so that the problem names the line of the NUL,
                    // not the one where the field starts.
                    line += breaks;
                    problem = noText;
                    return -1;
                }
                if (data[close] == '"') {
                    if (close + 1 < size && data[close + 1] == '"')
                        ++close;
                    else
                        break;
                } else if (isLineBreak(close)) {
                    ++breaks;
                }
            }
            // In "a"b;c the closing quote is followed by b, so at stays on the opening quote and
            // the field is read below as "a"b, quotes included.
            if (endsField(close + 1)) {
                quoted = true;
                begin = at + 1;
                end = close;
                line += breaks;
                at = close + 1;
            }
        }
        if (!quoted) {
            begin = at;
            while (at < size && !plainTextEnds.has[uchar(data[at])])
                ++at;
            if (at < size && data[at] == '\0') {
                problem = noText;
                return -1;
            }
            end = at;
        }
        field(data + begin, end - begin, quoted);
        // The text ended without a line break, so line stays as it is.
        if (at >= size)
            return at;
        if (data[at] == ';') {
            ++at;
            continue;
        }
        ++line;
        return at + (data[at] == '\r' && at + 1 < size && data[at + 1] == '\n' ? 2 : 1);
    }
}

QString CsvTable::fieldText(const QByteArray &utf8)
{
    return TextDecoding::text(utf8.constData(), int(utf8.size()));
}

QString CsvTable::damagedProblem(const QString &fileName, int line)
{
    return atLine(
        fileName, line,
        QT_TRANSLATE_NOOP("CsvFile", "%1, line %2: the file is UTF-8 with a damaged character there."));
}

CsvTable CsvTable::read(const QString &fileName, QString &problem)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = CsvFile::openProblem(fileName, file.errorString());
        return CsvTable();
    }
    // Checked before readAll(), so that a file refused for its size is not loaded.
    problem = CsvFile::sizeProblem(fileName, file.size());
    if (!problem.isEmpty())
        return CsvTable();
    return parse(file.readAll(), fileName, problem);
}

CsvTable CsvTable::parse(QByteArray bytes, const QString &fileName, QString &problem)
{
    TextDecoding::Utf8Text decoded = TextDecoding::toUtf8(std::move(bytes));
    if (decoded.damagedLine > 0) {
        problem = damagedProblem(fileName, decoded.damagedLine);
        return CsvTable();
    }
    // Must come before the records are split: a sheet separated by commas would otherwise read as
    // records of a single field, with no problem reported.
    CsvSeparatorScan separators;
    separators.feed(decoded.utf8.constData(), int(decoded.utf8.size()));
    if (const char separator = separators.finish()) {
        problem = CsvSeparatorScan::problem(fileName, separator);
        return CsvTable();
    }
    // The text is whole and so its own last piece: no record is held back.
    int line = 1;
    int consumed = 0;
    return parseRecords(std::move(decoded.utf8), line, true, consumed, fileName, problem);
}

CsvTable CsvTable::parseRecords(QByteArray utf8, int &line, bool last, int &consumed, const QString &fileName,
                                QString &problem)
{
    CsvTable table;
    table.m_text = std::move(utf8);
    const int size = int(table.m_text.size());
    consumed = 0;
    for (int at = 0; at < size;) {
        const char *reason = nullptr;
        int present = 0;
        // A copy, so that line stays at the record's start until the record is accepted. A record
        // held back for the next piece thus leaves the caller's line untouched.
        int recordLine = line;
        const int next =
            table.readRecord(at, recordLine, reason, [&present](const char *, int length, bool quoted) {
                // Quoted fields count even when empty: ;"";x has three fields, two of them
                // present. presentFields() picks by the same test.
                if (quoted || length > 0)
                    ++present;
            });
        // A record that may go on past the text's end waits for the rest of the file.
        if (!last && ((reason == neverClosed) || (!reason && next >= size)))
            break;
        if (reason) {
            problem = atLine(fileName, recordLine, reason);
            return CsvTable();
        }
        table.m_starts.append(at);
        table.m_lines.append(line);
        table.m_presentCounts.append(present);
        line = recordLine;
        at = consumed = next;
    }
    // Drops the bytes of a record held back, which the caller has to pass again with the next
    // piece.
    if (consumed < size)
        table.m_text.truncate(consumed);
    table.m_starts.squeeze();
    table.m_lines.squeeze();
    table.m_presentCounts.squeeze();
    return table;
}

CsvRecord CsvTable::record(int index) const
{
    CsvRecord record;
    int line = m_lines.at(index);
    const char *reason = nullptr;
    // Quotes are undone before the guard is looked for, as the apostrophe stands inside them. The
    // borrowed bytes of an unquoted field become a QString at once, so the record does not depend
    // on the table.
    readRecord(m_starts.at(index), line, reason, [&record](const char *bytes, int size, bool quoted) {
        record.fields.append(
            fieldText(unguarded(quoted ? unquoted(bytes, size) : QByteArray::fromRawData(bytes, size))));
        record.quoted.append(quoted);
    });
    return record;
}

QByteArrayList CsvTable::presentFields(int index) const
{
    QByteArrayList fields;
    fields.reserve(presentFieldCount(index));
    int line = m_lines.at(index);
    const char *reason = nullptr;
    // Only the index is kept between calls, so each call splits the record again. Quoted fields
    // come back as copies of their own.
    readRecord(m_starts.at(index), line, reason, [&fields](const char *bytes, int size, bool quoted) {
        if (quoted)
            fields.append(unguarded(unquoted(bytes, size)));
        else if (size > 0)
            fields.append(unguarded(QByteArray::fromRawData(bytes, size)));
    });
    return fields;
}
