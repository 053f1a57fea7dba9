// The floor of quillstone --statistics: the same aggregates of the results, run through the sqlite3 C API,
// the same check of each result against its question's text (a SHA-1 fingerprint, QCryptographicHash),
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

#include <cstdio>
#include <cstring>
#include <map>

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
    QHash<QPair<qint64, qint64>, QByteArray> prints;
    {
        SqliteStatement rows(
            db, "SELECT question_id, lang_id, question_text FROM question_lang WHERE "
                "(question_id, lang_id) IN (SELECT DISTINCT question_id, lang_id FROM response)");
        sqlite3_stmt *row = nullptr;
        while (rows.next()) {
            int size = 0;
            row = rows.handle();
            const char *bytes = text(row, 2, size);
            prints.insert({rows.integer(0), rows.integer(1)}, fingerprint(bytes, size));
        }
    }
    const auto counts = [&prints](sqlite3_stmt *row) {
        int size = 0;
        const char *print = text(row, 2, size);
        const QByteArray &current =
            prints.value({sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1)});
        return current.size() == size && std::memcmp(current.constData(), print, size_t(size)) == 0;
    };
    std::map<qint64, Figures> byQuestion;
    {
        SqliteStatement rows(db,
                             "SELECT question_id, lang_id, question_print, COUNT(*), "
                             "SUM(outcome = 'right'), SUM(seconds), SUM(outcome = 'time up') FROM response "
                             "GROUP BY question_id, lang_id, question_print");
        while (rows.next()) {
            if (!counts(rows.handle()))
                continue;
            Figures &figures = byQuestion[rows.integer(0)];
            figures.asked += rows.integer(3);
            figures.right += rows.integer(4);
            figures.seconds += rows.integer(5);
            figures.timeUps += rows.integer(6);
        }
    }
    QHash<qint64, QByteArray> wrongTexts;
    {
        SqliteStatement rows(db, "SELECT g.question_id, g.lang_id, g.question_print, g.answer_id, g.times, "
                                 "al.answer_text FROM (SELECT r.question_id, r.lang_id, r.question_print, "
                                 "ra.answer_id, COUNT(*) AS times FROM response_answer ra JOIN response r ON "
                                 "r.response_id = ra.response_id WHERE ra.is_True = 'false' GROUP BY "
                                 "r.question_id, r.lang_id, r.question_print, ra.answer_id) g LEFT JOIN "
                                 "answer_lang al ON al.answer_id = g.answer_id AND al.lang_id = ?");
        rows.bind(1, first);
        QHash<QPair<qint64, qint64>, long long> picks;
        while (rows.next()) {
            if (!counts(rows.handle()))
                continue;
            picks[{rows.integer(0), rows.integer(3)}] += rows.integer(4);
            wrongTexts.insert(rows.integer(3), rows.bytes(5));
        }
        for (auto pick = picks.constBegin(); pick != picks.constEnd(); ++pick) {
            Figures &figures = byQuestion[pick.key().first];
            if (pick.value() > figures.wrongTimes ||
                (pick.value() == figures.wrongTimes && pick.key().second < figures.wrongAnswer)) {
                figures.wrongTimes = pick.value();
                figures.wrongAnswer = pick.key().second;
            }
        }
    }
    SqliteStatement texts(db,
                          "SELECT q.question_id, ql.question_text, cl.category_text FROM question q "
                          "LEFT JOIN question_lang ql ON ql.question_id = q.question_id AND ql.lang_id = ? "
                          "LEFT JOIN category_lang cl ON cl.category_id = q.category_id AND cl.lang_id = ? "
                          "WHERE q.question_id IN (SELECT DISTINCT question_id FROM response) "
                          "ORDER BY q.question_id");
    texts.bind(1, first).bind(2, first);
    QByteArray pending = "question_id;category;question;asked;right;share_right;average_seconds;time_ups;"
                         "most_chosen_wrong;its_share\n";
    while (texts.next()) {
        const auto found = byQuestion.find(texts.integer(0));
        if (found == byQuestion.end())
            continue;
        const Figures &f = found->second;
        pending += QByteArray::number(texts.integer(0)) + ';' + texts.bytes(2) + ';' + texts.bytes(1) + ';' +
                   QByteArray::number(f.asked) + ';' + QByteArray::number(f.right) + ';' +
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
