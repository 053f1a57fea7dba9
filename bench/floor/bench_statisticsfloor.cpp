// The floor of quillstone --statistics: the same reads of the results' running totals through the sqlite3
// C API, the same check of each result against its question's text (a SHA-1 fingerprint, QCryptographicHash),
// and the same CSV, written as it goes.
//
//   bench_statisticsfloor nothing         an empty process of this kind
//   bench_statisticsfloor BANK OUT        quillstone --statistics BANK > OUT
//
// The bank is the benchmark's own: its texts need no quoting and start with no formula sign.
#include "bench/floor/floorbank.h"
#include "bench/sqlitefloor.h"

#include <QCryptographicHash>
#include <QHash>
#include <QPair>
#include <QSet>

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

struct Figures
{
    long long asked = 0, right = 0, seconds = 0, timeUps = 0;
    qint64 wrongAnswer = 0;
    long long wrongTimes = 0;
};

QByteArray fingerprint(const char *text, int size)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(text, size), QCryptographicHash::Sha1)
        .toHex()
        .left(16);
}

const char *text(sqlite3_stmt *row, int column, int &size)
{
    size = sqlite3_column_bytes(row, column);
    return reinterpret_cast<const char *>(sqlite3_column_text(row, column));
}

bool statistics(const char *bankPath, const char *outPath)
{
    sqlite3 *db = openBank(bankPath);
    FILE *out = std::fopen(outPath, "wb");
    if (!db || !out)
        return false;
    const qint64 first = [db] {
        SqliteStatement rows(db, "SELECT MIN(lang_id) FROM lang");
        return rows.next() ? rows.integer(0) : 0;
    }();
    // The totals of the results by question, language and the text's print.
    struct Group
    {
        qint64 question, lang;
        QByteArray print;
        long long asked, right, seconds, timeUps;
    };
    std::vector<Group> groups;
    QSet<QPair<qint64, qint64>> asked;
    {
        SqliteStatement rows(db,
                             "SELECT question_id, lang_id, question_print, asked, answered_right, seconds, "
                             "time_ups FROM response_total");
        while (rows.next()) {
            groups.push_back({rows.integer(0), rows.integer(1), rows.bytes(2), rows.integer(3),
                              rows.integer(4), rows.integer(5), rows.integer(6)});
            asked.insert({rows.integer(0), rows.integer(1)});
        }
    }
    struct Pick
    {
        qint64 question, lang;
        QByteArray print;
        qint64 answer;
        long long times;
        QByteArray text;
    };
    std::vector<Pick> picks;
    {
        SqliteStatement rows(db,
                             "SELECT p.question_id, p.lang_id, p.question_print, p.answer_id, p.times, "
                             "al.answer_text FROM response_pick p LEFT JOIN answer_lang al ON al.answer_id = "
                             "p.answer_id AND al.lang_id = ?");
        rows.bind(1, first);
        while (rows.next())
            picks.push_back({rows.integer(0), rows.integer(1), rows.bytes(2), rows.integer(3),
                             rows.integer(4), rows.bytes(5)});
    }
    QHash<QPair<qint64, qint64>, QByteArray> prints;
    struct Shown
    {
        qint64 category;
        QByteArray text;
        Figures figures;
    };
    std::map<qint64, Shown> shown;
    {
        QSet<qint64> languages{first};
        for (const QPair<qint64, qint64> &each : qAsConst(asked))
            languages.insert(each.second);
        QByteArray ids;
        for (qint64 language : qAsConst(languages))
            ids += (ids.isEmpty() ? "" : ",") + QByteArray::number(language);
        const QByteArray sql = "SELECT ql.question_id, ql.lang_id, ql.question_text, q.category_id FROM "
                               "question_lang ql JOIN question q ON q.question_id = ql.question_id WHERE "
                               "ql.lang_id IN (" +
                               ids + ")";
        SqliteStatement rows(db, sql.constData());
        while (rows.next()) {
            const QPair<qint64, qint64> key{rows.integer(0), rows.integer(1)};
            int size = 0;
            const char *bytes = text(rows.handle(), 2, size);
            if (asked.contains(key))
                prints.insert(key, fingerprint(bytes, size));
            if (key.second == first)
                shown[key.first] = {rows.integer(3), QByteArray(bytes, size), {}};
        }
    }
    QHash<qint64, QByteArray> categories;
    {
        SqliteStatement rows(db, "SELECT category_id, category_text FROM category_lang WHERE lang_id = ?");
        rows.bind(1, first);
        while (rows.next())
            categories.insert(rows.integer(0), rows.bytes(1));
    }
    const auto counts = [&prints](qint64 question, qint64 lang, const QByteArray &print) {
        return prints.value({question, lang}) == print;
    };
    for (const Group &group : groups) {
        const auto found = shown.find(group.question);
        if (found == shown.end() || !counts(group.question, group.lang, group.print))
            continue;
        Figures &figures = found->second.figures;
        figures.asked += group.asked;
        figures.right += group.right;
        figures.seconds += group.seconds;
        figures.timeUps += group.timeUps;
    }
    QHash<QPair<qint64, qint64>, long long> times;
    QHash<qint64, QByteArray> wrongTexts;
    for (const Pick &pick : picks) {
        if (!counts(pick.question, pick.lang, pick.print))
            continue;
        times[{pick.question, pick.answer}] += pick.times;
        wrongTexts.insert(pick.answer, pick.text);
    }
    for (auto pick = times.constBegin(); pick != times.constEnd(); ++pick) {
        const auto found = shown.find(pick.key().first);
        if (found == shown.end())
            continue;
        Figures &figures = found->second.figures;
        if (pick.value() > figures.wrongTimes ||
            (pick.value() == figures.wrongTimes && pick.key().second < figures.wrongAnswer)) {
            figures.wrongTimes = pick.value();
            figures.wrongAnswer = pick.key().second;
        }
    }
    QByteArray pending = "question_id;category;question;asked;right;share_right;average_seconds;time_ups;"
                         "most_chosen_wrong;its_share\n";
    for (const auto &[question, entry] : shown) {
        const Figures &f = entry.figures;
        if (f.asked == 0)
            continue;
        pending += QByteArray::number(question) + ';' + categories.value(entry.category) + ';' + entry.text +
                   ';' + QByteArray::number(f.asked) + ';' + QByteArray::number(f.right) + ';' +
                   QByteArray::number(double(f.right) / f.asked, 'f', 3) + ';' +
                   QByteArray::number(double(f.seconds) / f.asked, 'f', 1) + ';' +
                   QByteArray::number(f.timeUps) + ';' + wrongTexts.value(f.wrongAnswer) + ';' +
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
    if (argc == 2 && std::strcmp(argv[1], "nothing") == 0)
        return 0;
    if (argc != 3) {
        std::fprintf(stderr, "bench_statisticsfloor: BANK OUT\n");
        return 2;
    }
    return statistics(argv[1], argv[2]) ? 0 : 1;
}
