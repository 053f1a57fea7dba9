// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/csvseparator.h"

#include <QCoreApplication>
#include <QDir>

// Scans the text one byte at a time, keeping its state between feed() calls so that a piece may
// end anywhere, even inside a quoted field. Each line end folds that line's findings into those of
// the sheet, and finish() gives the verdict once the last piece was fed. A semicolon outside
// quotes settles the matter and stops the scan.
void CsvSeparatorScan::feed(const char *utf8, int size)
{
    for (int i = 0; i < size && !m_semicolon; ++i) {
        const char c = utf8[i];
        if (c == '"') {
            m_quoted = !m_quoted; // a doubled quote inside a field toggles twice
            m_lineHolds = true;
        } else if (m_quoted) {
            continue;
        } else if (c == ';') {
            m_semicolon = true;
        } else if (c == '\n' || c == '\r') {
            endLine();
        } else {
            m_lineComma = m_lineComma || c == ',';
            m_lineTab = m_lineTab || c == '\t';
            m_lineHolds = m_lineHolds || c != ' ';
        }
    }
}

// CR LF ends a line twice; the second call finds m_lineHolds false and changes nothing, as for a
// line of spaces.
void CsvSeparatorScan::endLine()
{
    if (m_lineHolds) {
        m_anyLine = true;
        m_commas = m_commas && m_lineComma;
        m_tabs = m_tabs && m_lineTab;
    }
    m_lineHolds = m_lineComma = m_lineTab = false;
}

char CsvSeparatorScan::finish()
{
    if (m_semicolon)
        return 0;
    // The last line may have no line break, so it is counted here.
    endLine();
    if (!m_anyLine)
        return 0;
    // Tabs win when every line that counts has both.
    return m_tabs ? '\t' : m_commas ? ',' : 0;
}

QString CsvSeparatorScan::problem(const QString &fileName, char separator)
{
    return QCoreApplication::translate("CsvFile",
                                       "%1, line %2: the fields are separated by %3, not by \";\". Save "
                                       "the sheet again as CSV with \";\" as the field separator (in "
                                       "LibreOffice Calc: File, Save As, Text CSV, Edit filter "
                                       "settings).")
        .arg(QDir::toNativeSeparators(fileName))
        .arg(1)
        .arg(separator == '\t' ? QCoreApplication::translate("CsvFile", "tabs")
                               : QStringLiteral("\"%1\"").arg(QLatin1Char(separator)));
}
