// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/spreadsheetfixtures.h"

#include <QFile>
#include <QXmlStreamReader>

namespace SpreadsheetFixtures {

namespace {

// Cells are taken step apart: first 1, count 2 and step 12 read cells 1 and 13. A cell past the
// end of a short row gives an empty text, so the number of "|" stays the same.
QString joined(const QStringList &row, int first, int count, int step = 1)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << row.value(first + i * step);
    return texts.join(QLatin1Char('|'));
}

// A row with no cells at all counts as empty too.
bool isEmpty(const QStringList &row)
{
    return std::all_of(row.begin(), row.end(), [](const QString &text) { return text.isEmpty(); });
}

} // namespace

QString path(const QString &fileName)
{
    return QStringLiteral(SPREADSHEET_FIXTURES "/") + fileName;
}

QList<QStringList> cells(const QString &fodsName)
{
    QFile file(path(fodsName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> rows;
    QXmlStreamReader xml(&file);
    QStringList paragraphs;
    int repeated = 1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("table-row")) {
            rows.append(QStringList());
        } else if (xml.isStartElement() && xml.name() == QLatin1String("table-cell")) {
            // An empty cell has no paragraph, so without this it would repeat the text of the cell
            // before it.
            paragraphs.clear();
            const auto count = xml.attributes().value(QLatin1String("table:number-columns-repeated"));
            repeated = count.isEmpty() ? 1 : count.toInt();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("p")) {
            // Text inside nested elements is part of the paragraph; without IncludeChildElements
            // such an element would be a read error and cost the whole result.
            paragraphs << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("table-cell")) {
            // A run of equal cells is stored once with a count; writing it out keeps the later
            // cells at their column numbers.
            for (int i = 0; i < repeated; ++i)
                rows.last() << paragraphs.join(QLatin1Char('\n'));
        } else if (xml.isEndElement() && xml.name() == QLatin1String("table")) {
            break;
        }
    }
    // After a read error the rows read so far are dropped, so a broken sheet gives no rows, as an
    // unopened file does.
    return xml.hasError() ? QList<QStringList>() : rows;
}

QStringList quizLayoutQuestions(const QList<QStringList> &rows)
{
    QList<QStringList> filled;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(filled),
                 [](const QStringList &row) { return !isEmpty(row); });
    QStringList lines;
    // A last group of fewer than six rows is left out: 13 filled rows give the questions starting
    // at 0 and 6.
    for (int first = 0; first + 6 <= filled.size(); first += 6) {
        lines << QStringLiteral("C ") + joined(filled.at(first), 0, 3)
              << QStringLiteral("Q ") + joined(filled.at(first + 1), 0, 3)
              << QStringLiteral("+ %1 / %2")
                     .arg(joined(filled.at(first + 2), 0, 3), joined(filled.at(first + 2), 3, 3));
        for (int wrong = 3; wrong < 6; ++wrong)
            lines << QStringLiteral("- ") + joined(filled.at(first + wrong), 0, 3);
    }
    return lines;
}

QStringList editorLayoutQuestions(const QList<QStringList> &rows, int blocks)
{
    QStringList lines;
    for (const QStringList &row : rows.mid(1)) {
        lines << QStringLiteral("C ") + joined(row, 1, blocks, 12)
              << QStringLiteral("Q ") + joined(row, 2, blocks, 12)
              << QStringLiteral("+ %1 / %2").arg(joined(row, 3, blocks, 12), joined(row, 4, blocks, 12));
        // Answers sit at 5, 7 and 9 of a block, each followed by its explanation.
        for (int wrong = 5; wrong < 11; wrong += 2)
            lines << QStringLiteral("- %1 / %2")
                         .arg(joined(row, wrong, blocks, 12), joined(row, wrong + 1, blocks, 12));
    }
    return lines;
}

} // namespace SpreadsheetFixtures
