// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <QVector>

// One record of a CSV file: its fields' texts, and which of them were quoted.
struct CsvRecord
{
    QStringList fields;
    QVector<bool> quoted;
};

// A CSV file as spreadsheets write it, read whole. Fields are separated by ";". A field that starts with
// a double quote, and whose closing quote is followed by ";" or a line end, is quoted: it may hold ";",
// line breaks and "" for one quote. Any other field reads as it stands, quotes included, so a file
// without quoting reads as it always did. Records end at CR LF, LF or CR, mixed in one file. The text is
// decoded as every import decodes it (TextDecoding) and kept as UTF-8 in one block, with where each
// record starts; a record's fields are split when they are asked for.
class CsvTable
{
public:
    // Reads the file; problem says why it could not, naming the file and, where there is one, the line.
    static CsvTable read(const QString &fileName, QString &problem);
    // The same for bytes at hand; fileName names them in a problem. Bytes handed over whole are kept
    // without a copy.
    static CsvTable parse(QByteArray bytes, const QString &fileName, QString &problem);

    // The whole records of a piece of a file's text, as UTF-8 without marks, the first starting on line:
    // unless last, a record that may go on past the text's end is left for the next piece. consumed says
    // how many bytes the records took, line is then the line after them.
    static CsvTable parseRecords(QByteArray utf8, int &line, bool last, int &consumed,
                                 const QString &fileName, QString &problem);
    // What to say of a file whose UTF-8 is damaged on that line.
    static QString damagedProblem(const QString &fileName, int line);

    int recordCount() const { return int(m_starts.size()); }
    // The 1-based line on which the record starts.
    int line(int record) const { return m_lines.at(record); }
    CsvRecord record(int index) const;
    // The fields of the record that hold text or were quoted, as UTF-8. An unquoted field's bytes are
    // not copied: they stay valid while this table lives.
    QByteArrayList presentFields(int index) const;
    // A field's UTF-8 as text; a byte-order mark at its start is kept, as a character of the field.
    static QString fieldText(const QByteArray &utf8);
    // How many fields of the record hold text or were quoted, counted while the file was read.
    int presentFieldCount(int index) const { return m_presentCounts.at(index); }

private:
    // Reads the record that starts at at and returns where the next one starts; line counts the line
    // ends passed. Each field goes to field(bytes, size, quoted): an unquoted one's bytes as they stand
    // in the table, a quoted one's between its quotes, doubled quotes still doubled. A problem, named by
    // its text and the line it is on, ends the reading with -1.
    template <class FieldSink> int readRecord(int at, int &line, const char *&problem, FieldSink field) const;

    QByteArray m_text;
    QVector<int> m_starts; // of each record
    QVector<int> m_lines;  // of each record
    QVector<int> m_presentCounts;
};
