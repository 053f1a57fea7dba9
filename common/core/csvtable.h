#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A CSV file as spreadsheets write it, read whole into records of fields. Fields are separated by ";". A
// field that starts with a double quote is quoted: up to its closing quote it may hold ";", line breaks
// and "" for one quote. Any other field reads as it stands, quotes included, so a file without quoting
// reads as it always did. Records end at CR LF, LF or CR, mixed in one file. The text is decoded as
// every import decodes it (TextDecoding), and kept as UTF-8 in one block, with no more than two
// numbers per field beside it.
class CsvTable
{
public:
    // Reads the file; problem says why it could not, naming the file and, where there is one, the line.
    static CsvTable read(const QString &fileName, QString &problem);
    // The same for bytes at hand; fileName names them in a problem.
    static CsvTable parse(const QByteArray &bytes, const QString &fileName, QString &problem);

    int recordCount() const { return int(m_lines.size()); }
    // The 1-based line on which the record starts.
    int line(int record) const { return m_lines.at(record); }
    int fieldCount(int record) const { return m_firstFields.at(record + 1) - m_firstFields.at(record); }
    // The field's text; an empty text beyond the record's fields.
    QString field(int record, int index) const;
    bool isQuoted(int record, int index) const;
    QStringList fields(int record) const;
    // Whether every field is empty and unquoted: an empty line, or separators alone.
    bool isBlank(int record) const;

private:
    struct Field
    {
        int start;
        int end; // the top bit marks a quoted field
    };
    static constexpr int quotedBit = int(0x40000000);

    QString parseText(const QString &fileName);
    const Field *fieldAt(int record, int index) const;

    QByteArray m_text;          // the fields' texts, unquoted in place
    QVector<Field> m_fields;    // of every record, one after another
    QVector<int> m_firstFields; // of each record, and one past the last
    QVector<int> m_lines;       // of each record
};
