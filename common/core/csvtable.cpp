#include "common/core/csvtable.h"

#include "common/core/csvfile.h"
#include "common/core/textdecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstring>

namespace {

QString atLine(const QString &fileName, int line, const char *reason)
{
    return QCoreApplication::translate("CsvFile", reason).arg(QDir::toNativeSeparators(fileName)).arg(line);
}

// QString::fromUtf8 drops a byte-order mark at the start, which inside a file is a field's text.
QString fieldText(const char *utf8, int size)
{
    static const char mark[] = "\xEF\xBB\xBF";
    if (size >= 3 && std::memcmp(utf8, mark, 3) == 0)
        return QChar(QChar::ByteOrderMark) + fieldText(utf8 + 3, size - 3);
    return QString::fromUtf8(utf8, size);
}

} // namespace

CsvTable CsvTable::read(const QString &fileName, QString &problem)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QCoreApplication::translate("CsvFile", "%1: the file cannot be opened (%2).")
                      .arg(QDir::toNativeSeparators(fileName), file.errorString());
        return CsvTable();
    }
    problem = CsvFile::sizeProblem(fileName, file.size());
    if (!problem.isEmpty())
        return CsvTable();
    return parse(file.readAll(), fileName, problem);
}

CsvTable CsvTable::parse(const QByteArray &bytes, const QString &fileName, QString &problem)
{
    CsvTable table;
    TextDecoding::Utf8Text decoded = TextDecoding::toUtf8(bytes);
    if (decoded.damagedLine > 0) {
        problem = atLine(
            fileName, decoded.damagedLine,
            QT_TRANSLATE_NOOP("CsvFile", "%1, line %2: the file is UTF-8 with a damaged character there."));
        return table;
    }
    table.m_text = std::move(decoded.utf8);
    problem = table.parseText(fileName);
    if (!problem.isEmpty())
        return CsvTable();
    return table;
}

// One pass over the text. Quoted fields are unquoted in place: their text is never longer than the
// bytes it was written with, so it is written back over them.
QString CsvTable::parseText(const QString &fileName)
{
    char *const data = m_text.data();
    const int size = int(m_text.size());
    m_fields.reserve(size / 8);
    m_firstFields.append(0);
    int at = 0;
    int line = 1;
    auto isLineBreak = [&](int i) {
        return data[i] == '\n' || (data[i] == '\r' && !(i + 1 < size && data[i + 1] == '\n'));
    };
    auto endsField = [&](int i) { return i >= size || data[i] == ';' || data[i] == '\r' || data[i] == '\n'; };
    auto noText = [&](int noTextLine) {
        return atLine(fileName, noTextLine,
                      QT_TRANSLATE_NOOP("CsvFile",
                                        "%1, line %2: the file holds a NUL character there, so it is "
                                        "no text file."));
    };
    while (at < size) {
        m_lines.append(line);
        for (;;) {
            int start = at;
            int written = at;
            bool quoted = false;
            if (at < size && data[at] == '"') {
                // The closing quote is the first one not doubled. Unless a separator or a line end
                // follows it, the field was never quoted: a text that merely starts with a quote.
                int close = at + 1;
                int breaks = 0;
                for (;; ++close) {
                    if (close >= size)
                        return atLine(fileName, line,
                                      QT_TRANSLATE_NOOP("CsvFile",
                                                        "%1, line %2: a quoted field starts on this line "
                                                        "and is never closed."));
                    if (data[close] == '\0')
                        return noText(line + breaks);
                    if (data[close] == '"') {
                        if (close + 1 < size && data[close + 1] == '"')
                            ++close;
                        else
                            break;
                    } else if (isLineBreak(close)) {
                        ++breaks;
                    }
                }
                if (endsField(close + 1)) {
                    quoted = true;
                    start = written = at + 1;
                    for (int i = at + 1; i < close; ++i) {
                        data[written++] = data[i];
                        if (data[i] == '"')
                            ++i;
                    }
                    line += breaks;
                    at = close + 1;
                }
            }
            for (; !endsField(at); ++at) {
                if (data[at] == '\0')
                    return noText(line);
                data[written++] = data[at];
            }
            m_fields.append({start, written | (quoted ? quotedBit : 0)});
            if (at >= size)
                break;
            if (data[at] == ';') {
                ++at;
                continue;
            }
            at += data[at] == '\r' && at + 1 < size && data[at + 1] == '\n' ? 2 : 1;
            ++line;
            break;
        }
        m_firstFields.append(int(m_fields.size()));
    }
    m_fields.squeeze();
    return QString();
}

const CsvTable::Field *CsvTable::fieldAt(int record, int index) const
{
    if (index < 0 || index >= fieldCount(record))
        return nullptr;
    return &m_fields.at(m_firstFields.at(record) + index);
}

QString CsvTable::field(int record, int index) const
{
    const Field *found = fieldAt(record, index);
    if (!found)
        return QString();
    const int end = found->end & ~quotedBit;
    return fieldText(m_text.constData() + found->start, end - found->start);
}

bool CsvTable::isQuoted(int record, int index) const
{
    const Field *found = fieldAt(record, index);
    return found && (found->end & quotedBit);
}

QStringList CsvTable::fields(int record) const
{
    QStringList all;
    for (int index = 0; index < fieldCount(record); ++index)
        all.append(field(record, index));
    return all;
}

bool CsvTable::isBlank(int record) const
{
    for (int index = 0; index < fieldCount(record); ++index) {
        const Field *found = fieldAt(record, index);
        if ((found->end & quotedBit) || found->end != found->start)
            return false;
    }
    return true;
}
