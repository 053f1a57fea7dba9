// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether a sheet was saved with another field separator than ";": no ";" outside quotes on any line,
// and a "," or a tab outside quotes on every line that holds anything. Told from the text as UTF-8, fed a
// piece at a time.
class CsvSeparatorScan
{
public:
    void feed(const char *utf8, int size);
    // Once all was fed: the separator the sheet was saved with, or 0 for a text that may be read.
    char finish();
    // What to say of a file whose fields are separated by separator, naming the file.
    static QString problem(const QString &fileName, char separator);

private:
    void endLine();

    bool m_semicolon = false;
    bool m_quoted = false;
    bool m_commas = true;
    bool m_tabs = true;
    bool m_anyLine = false;
    bool m_lineHolds = false;
    bool m_lineComma = false;
    bool m_lineTab = false;
};
