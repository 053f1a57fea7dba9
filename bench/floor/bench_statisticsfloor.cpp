// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of quillstone --statistics: the same reads of the results' running totals through the sqlite3
// C API, the same check of each result against its question's text (a SHA-1 fingerprint, QCryptographicHash),
// and the same CSV, written as it goes.
//
//   bench_statisticsfloor BANK OUT        quillstone --statistics BANK > OUT (a bank without results: the
//                                         empty process of this kind)
//
// The bank is the benchmark's own: its texts need no quoting and start with no formula sign.
#include "bench/floor/floorbank.h"
#include "bench/sqlitefloor.h"

#include <QCryptographicHash>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

// A fingerprint: 16 hex digits, or none.
struct Print
{
    // Zero bytes stand for no fingerprint. Hex digits are never zero bytes, so a real one cannot
    // be mistaken for it.
    std::array<char, 16> digits{};

    static Print of(const char *text, int size)
    {
        Print print;
        // Any length other than 16 leaves the print empty, and a NULL column has size 0, so its
        // pointer is not touched.
        if (size == int(print.digits.size()))
            std::copy_n(text, size, print.digits.begin());
        return print;
    }
    bool operator==(const Print &other) const { return digits == other.digits; }
};

using Asked = QPair<qint64, qint64>;

struct Text
{
    const char *data;
    int size;
};

// The text is fetched before its size because SQLite may convert the value to UTF-8 first, and the
// size must be that of the converted text. The pointer holds only until the statement moves on.
Text text(sqlite3_stmt *row, int column)
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
    return {data, sqlite3_column_bytes(row, column)};
}

Print printOf(sqlite3_stmt *row, int column)
{
    const Text found = text(row, column);
    return Print::of(found.data, found.size);
}

// A row of response_total. A question has several when it was asked in several languages or with
// different texts.
struct Group
{
    Asked asked;
    Print print;
    long long times, right, seconds, timeUps;
};

// How often a wrong answer was ticked, its text in one buffer of them all.
struct Pick
{
    Asked asked;
    Print print;
    qint64 answer;
    long long times;
    // Offsets and not pointers, because the shared buffer can move as it grows.
    int textAt, textSize;
};

// A line of the CSV: one question, with its results summed over the languages.
struct Shown
{
    qint64 question = 0, category = 0;
    int textAt = 0, textSize = 0; // in the buffer of the texts shown
    long long asked = 0, right = 0, seconds = 0, timeUps = 0;
    qint64 wrongAnswer = 0;
    long long wrongTimes = 0;
    QByteArray wrongText;
};

} // namespace

// Grown in place, as the program's vectors are.
Q_DECLARE_TYPEINFO(Group, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(Pick, Q_PRIMITIVE_TYPE);
// Shown owns a QByteArray, so it needs its destructor but may be moved as raw bytes; Group and
// Pick hold plain values and need neither. The macro specialises a Qt template, which is why these
// lines stand outside the unnamed namespace.
Q_DECLARE_TYPEINFO(Shown, Q_MOVABLE_TYPE);

namespace {

bool statistics(const char *bankPath, const char *outPath)
{
    sqlite3 *db = openBank(bankPath);
    FILE *out = std::fopen(outPath, "wb");
    if (!db || !out)
        return false;
    // The lowest language id supplies the question, answer and category texts of the CSV, whatever
    // language a result came from.
    const qint64 first = [db] {
        SqliteStatement rows(db, "SELECT MIN(lang_id) FROM lang");
        return rows.next() ? rows.integer(0) : 0;
    }();
    // The totals of the results by question, language and the text's print.
    QVector<Group> groups;
    QHash<Asked, Print> prints;
    {
        SqliteStatement rows(db,
                             "SELECT question_id, lang_id, question_print, asked, answered_right, seconds, "
                             "time_ups FROM response_total");
        while (rows.next()) {
            const Asked asked{rows.integer(0), rows.integer(1)};
            // Only the key matters for now. The print stays empty until the scan of the questions
            // below fills in that of the present text.
            prints.insert(asked, {});
            groups.append({asked, printOf(rows.handle(), 2), rows.integer(3), rows.integer(4),
                           rows.integer(5), rows.integer(6)});
        }
    }
    QVector<Pick> picks;
    QByteArray pickTexts;
    {
        // The LEFT JOIN keeps picks of an answer with no text in the first language; they count
        // with an empty text.
        SqliteStatement rows(db,
                             "SELECT p.question_id, p.lang_id, p.question_print, p.answer_id, p.times, "
                             "al.answer_text FROM response_pick p LEFT JOIN answer_lang al ON al.answer_id = "
                             "p.answer_id AND al.lang_id = ?");
        rows.bind(1, first);
        while (rows.next()) {
            const Text answer = text(rows.handle(), 5);
            picks.append({{rows.integer(0), rows.integer(1)},
                          printOf(rows.handle(), 2),
                          rows.integer(3),
                          rows.integer(4),
                          int(pickTexts.size()),
                          answer.size});
            pickTexts.append(answer.data, answer.size);
        }
    }
    QVector<Shown> shown;
    QByteArray shownTexts;
    QHash<qint64, int> rowOf;
    {
        QSet<qint64> languages{first};
        for (auto asked = prints.keyBegin(); asked != prints.keyEnd(); ++asked) {
            languages.insert(asked->second);
            // -1 marks a question that has results but no row in shown yet. The scan below
            // replaces it with the row's index.
            rowOf.insert(asked->first, -1);
        }
        shown.reserve(rowOf.size());
        QByteArray ids;
        for (qint64 language : qAsConst(languages))
            ids += (ids.isEmpty() ? "" : ",") + QByteArray::number(language);
        // One scan serves two ends: the prints of the texts in each language asked, and the texts
        // to show in the first. The ids joined into the SQL are numbers from the set, so they need
        // no quoting.
        const QByteArray sql = "SELECT ql.question_id, ql.lang_id, ql.question_text, q.category_id FROM "
                               "question_lang ql JOIN question q ON q.question_id = ql.question_id WHERE "
                               "ql.lang_id IN (" +
                               ids + ")";
        SqliteStatement rows(db, sql.constData());
        while (rows.next()) {
            const Asked key{rows.integer(0), rows.integer(1)};
            const Text question = text(rows.handle(), 2);
            const auto print = prints.find(key);
            if (print != prints.end()) {
                // Hashing is done just for pairs that have results. The print is the first 16 of
                // SHA-1's 40 hex digits. fromRawData() points into SQLite's own row, so the hash
                // must be taken before the next row is fetched.
                const QByteArray hex =
                    QCryptographicHash::hash(QByteArray::fromRawData(question.data, question.size),
                                             QCryptographicHash::Sha1)
                        .toHex();
                *print = Print::of(hex.constData(), 16);
            }
            // Rows in other languages were needed for their print alone.
            if (key.second != first)
                continue;
            const auto row = rowOf.find(key.first);
            if (row == rowOf.end())
                continue;
            *row = int(shown.size());
            Shown entry;
            entry.question = key.first;
            entry.category = rows.integer(3);
            entry.textAt = int(shownTexts.size());
            entry.textSize = question.size;
            shownTexts.append(question.data, question.size);
            shown.append(std::move(entry));
        }
    }
    QHash<qint64, QByteArray> categories;
    {
        SqliteStatement rows(db, "SELECT category_id, category_text FROM category_lang WHERE lang_id = ?");
        rows.bind(1, first);
        while (rows.next())
            categories.insert(rows.integer(0), rows.bytes(1));
    }
    // Finds the row a result counts towards, or null when the question has none or its text has
    // changed since, so that its print no longer matches.
    const auto shownFor = [&](const Asked &asked, const Print &print) -> Shown * {
        const int row = rowOf.value(asked.first, -1);
        return row >= 0 && prints.value(asked) == print ? &shown[row] : nullptr;
    };
    for (const Group &group : groups) {
        if (Shown *question = shownFor(group.asked, group.print)) {
            question->asked += group.times;
            question->right += group.right;
            question->seconds += group.seconds;
            question->timeUps += group.timeUps;
        }
    }
    struct Sum
    {
        Shown *question = nullptr;
        long long times = 0;
        const Pick *pick = nullptr;
    };
    // Keyed by question and answer, so picks in different languages add up: 3 ticks in one and 2
    // in another make 5. The sums point into shown and picks, so neither may grow or be reordered
    // while they are in use.
    QHash<QPair<qint64, qint64>, Sum> sums;
    for (const Pick &pick : picks) {
        if (Shown *question = shownFor(pick.asked, pick.print)) {
            Sum &sum = sums[{pick.asked.first, pick.answer}];
            sum.question = question;
            sum.times += pick.times;
            sum.pick = &pick;
        }
    }
    for (const Sum &sum : qAsConst(sums)) {
        Shown &question = *sum.question;
        // On a tie the lower answer id wins, which keeps the result independent of the hash's
        // order: with answers 9 and 5 at four ticks each, 5 is chosen whichever comes first.
        if (sum.times > question.wrongTimes ||
            (sum.times == question.wrongTimes && sum.pick->answer < question.wrongAnswer)) {
            question.wrongTimes = sum.times;
            question.wrongAnswer = sum.pick->answer;
            question.wrongText =
                QByteArray::fromRawData(pickTexts.constData() + sum.pick->textAt, sum.pick->textSize);
        }
    }
    // Sorting waits until here because the indexes in rowOf and the pointers in sums refer to the
    // old positions.
    std::sort(shown.begin(), shown.end(),
              [](const Shown &a, const Shown &b) { return a.question < b.question; });
    QByteArray pending = "question_id;category;question;asked;right;share_right;average_seconds;time_ups;"
                         "most_chosen_wrong;its_share\n";
    for (const Shown &f : shown) {
        // Questions whose results all belong to an earlier text end up with no count. Leaving them
        // out also keeps the divisions below from dividing by zero.
        if (f.asked == 0)
            continue;
        // With 8 asked, 6 right, 100 seconds and the top wrong answer ticked twice, the shares are
        // 0.750 and 0.250 and the average is 12.5.
        pending += QByteArray::number(f.question) + ';' + categories.value(f.category) + ';' +
                   QByteArray::fromRawData(shownTexts.constData() + f.textAt, f.textSize) + ';' +
                   QByteArray::number(f.asked) + ';' + QByteArray::number(f.right) + ';' +
                   QByteArray::number(double(f.right) / f.asked, 'f', 3) + ';' +
                   QByteArray::number(double(f.seconds) / f.asked, 'f', 1) + ';' +
                   QByteArray::number(f.timeUps) + ';' + f.wrongText + ';' +
                   QByteArray::number(double(f.wrongTimes) / f.asked, 'f', 3) + '\n';
        if (pending.size() > (1 << 16)) {
            std::fwrite(pending.constData(), 1, size_t(pending.size()), out);
            pending.clear();
        }
    }
    std::fwrite(pending.constData(), 1, size_t(pending.size()), out);
    sqlite3_close(db);
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "bench_statisticsfloor: BANK OUT\n");
        // Wrong usage exits with 2, a failed run with 1.
        return 2;
    }
    return statistics(argv[1], argv[2]) ? 0 : 1;
}
