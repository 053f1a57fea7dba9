// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/support/samplebank.h"

#include "bench/sqlitefloor.h"

#include <sqlite3.h>

#include <array>

namespace SampleBank {

namespace {

// The same words in German, English and Estonian.
const std::array<std::array<const char *, 3>, 48> words = {{
    {"Haus", "house", "maja"},
    {"Baum", "tree", "puu"},
    {"Straße", "street", "tänav"},
    {"Größe", "size", "suurus"},
    {"Bücher", "books", "raamatud"},
    {"Frühling", "spring", "kevad"},
    {"Käse", "cheese", "juust"},
    {"Mädchen", "girl", "tüdruk"},
    {"Schlüssel", "key", "võti"},
    {"Übung", "exercise", "harjutus"},
    {"Fluss", "river", "jõgi"},
    {"Wälder", "forests", "metsad"},
    {"Brücke", "bridge", "sild"},
    {"Stadt", "town", "linn"},
    {"Land", "country", "maa"},
    {"Wasser", "water", "vesi"},
    {"König", "king", "kuningas"},
    {"Prüfung", "exam", "eksam"},
    {"Gemüse", "vegetables", "köögiviljad"},
    {"Schokolade", "chocolate", "šokolaad"},
    {"Jury", "jury", "žürii"},
    {"Apfel", "apple", "õun"},
    {"Universität", "university", "ülikool"},
    {"Sonne", "sun", "päike"},
    {"Nacht", "night", "öö"},
    {"Süden", "south", "lõuna"},
    {"Ohr", "ear", "kõrv"},
    {"Freund", "friend", "sõber"},
    {"Berg", "mountain", "mägi"},
    {"See", "lake", "järv"},
    {"Zeitung", "newspaper", "ajaleht"},
    {"Fußball", "football", "jalgpall"},
    {"Märchen", "fairy tale", "muinasjutt"},
    {"grün", "green", "roheline"},
    {"Wörter", "words", "sõnad"},
    {"Flügel", "wing", "tiib"},
    {"Geschäft", "shop", "pood"},
    {"Tür", "door", "uks"},
    {"Öl", "oil", "õli"},
    {"Äpfel", "apples", "õunad"},
    {"schön", "beautiful", "ilus"},
    {"groß", "big", "suur"},
    {"klein", "small", "väike"},
    {"schnell", "fast", "kiire"},
    {"heiß", "hot", "kuum"},
    {"kühl", "cool", "jahe"},
    {"früh", "early", "vara"},
    {"spät", "late", "hilja"},
}};

// A small generator with a fixed start for every text.
class Words
{
public:
    // The start depends on kind and number alone, never on the language, so one text draws the
    // same word indexes in every language and its versions are word-for-word translations. Adding
    // 1 gives number 0 of a zero-valued kind a nonzero start; from zero the shifts below would
    // yield zero forever.
    Words(Text kind, int number) : m_state(quint64(number) * 0x9E3779B97F4A7C15ull + quint64(kind) + 1) {}

    // A number from 0 to bound - 1; bound must be above 0. Each call moves the state on, so
    // adding, dropping or reordering a draw changes all that follows in that text.
    int below(int bound)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return int(m_state % quint64(bound));
    }

private:
    quint64 m_state;
};

// count words of the language, the first one capitalised where it is a letter a to z.
QByteArray sentence(Words &random, int count, int language)
{
    // language counts from 1, in the column order of words; at() throws for a column the table
    // does not have.
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += words.at(size_t(random.below(int(words.size())))).at(size_t(language - 1));
    }
    // The text is UTF-8, so only a one-byte letter can be changed in place: "house" becomes
    // "House", while "õun" begins with a byte outside a to z and stays as it is.
    if (!text.isEmpty() && text.at(0) >= 'a' && text.at(0) <= 'z')
        text[0] = char(text.at(0) - 'a' + 'A');
    return text;
}

} // namespace

QString Size::describe() const
{
    return QStringLiteral("%L1 questions in %L2 categories, %3 answers each, %4 languages")
        .arg(questions())
        .arg(categories)
        .arg(answersPerQuestion)
        .arg(languages);
}

// The first match in the order huge, large, small wins, whatever the order on the command line;
// usual is returned when none is given.
Size sizeFrom(const QStringList &arguments, Size usual)
{
    if (arguments.contains(QStringLiteral("--huge")))
        return {2000, 500};
    if (arguments.contains(QStringLiteral("--large")))
        return {200, 500};
    if (arguments.contains(QStringLiteral("--small")))
        return {3, 4};
    return usual;
}

// Equal arguments give equal bytes on each call, which lets a bank and a CSV made separately hold
// the same texts. right matters to explanations only.
QByteArray text(Text kind, int number, int language, bool right)
{
    Words random(kind, number);
    switch (kind) {
    case Text::Category:
        // One or two words; the number at the end keeps names apart when two categories draw the
        // same words.
        return sentence(random, 1 + random.below(2), language) + ' ' + QByteArray::number(number);
    case Text::Question:
        // 6 to 14 words: the length is the first draw, made before sentence() draws the words.
        return sentence(random, 6 + random.below(9), language) + '?';
    case Text::Answer:
        return sentence(random, 1 + random.below(4), language);
    case Text::Explanation:
        if (right)
            return sentence(random, 8 + random.below(9), language) + '.';
        // A wrong answer with an even number has no explanation; one with an odd number gets 4 to
        // 8 words.
        return number % 2 == 0 ? QByteArray("") : sentence(random, 4 + random.below(5), language) + '.';
    }
    return QByteArray();
}

// Makes all texts up front, end to end in one block, with one end offset for each: a text begins
// where the one before it ended. The reserve counts two texts per answer, the answer and its
// explanation.
MadeTexts::MadeTexts(Size size) : m_size(size)
{
    const int questions = size.questions();
    const int answers = questions * answersPerQuestion;
    m_ends.reserve(size_t(languages) * size_t(size.categories + questions + 2 * answers));
    // Offsets are kept rather than pointers, since appending may move the block.
    auto add = [this](const QByteArray &text) {
        m_block.append(text.constData(), size_t(text.size()));
        m_ends.push_back(m_block.size());
    };
    // The order of these four loops, with the language innermost, is the layout index() computes;
    // change both together.
    for (int c = 1; c <= size.categories; ++c)
        for (int lang = 1; lang <= languages; ++lang)
            add(text(Text::Category, c, lang));
    for (int q = 1; q <= questions; ++q)
        for (int lang = 1; lang <= languages; ++lang)
            add(text(Text::Question, q, lang));
    for (int a = 1; a <= answers; ++a)
        for (int lang = 1; lang <= languages; ++lang)
            add(text(Text::Answer, a, lang));
    // The first answer of each question is the right one, as in insertBank() and quizCsv(): with
    // four answers each, numbers 1, 5, 9 and so on.
    for (int a = 1; a <= answers; ++a)
        for (int lang = 1; lang <= languages; ++lang)
            add(text(Text::Explanation, a, lang, (a - 1) % answersPerQuestion == 0));
}

// The place of a text in m_ends. With 3 categories and 3 languages, question 2 in language 3 is at
// (3 + 1) * 3 + 2 = 14, after 9 category texts and 3 of question 1. number and language count from
// 1 and are not checked here.
size_t MadeTexts::index(Text kind, int number, int language) const
{
    const size_t categories = size_t(m_size.categories);
    const size_t questions = size_t(m_size.questions());
    const size_t answers = questions * answersPerQuestion;
    size_t before = 0;
    switch (kind) {
    case Text::Category:
        break;
    case Text::Question:
        before = categories;
        break;
    case Text::Answer:
        before = categories + questions;
        break;
    case Text::Explanation:
        before = categories + questions + answers;
        break;
    }
    return (before + size_t(number - 1)) * languages + size_t(language - 1);
}

bool insertBank(const QString &path, Size size, QString &failure)
{
    // The temporary lives until the call returns, so the texts bound without a copy stay valid
    // throughout.
    return insertBank(path, MadeTexts(size), failure);
}

// Fills a bank whose tables exist already, in one transaction: either all rows are committed or
// none. failure is set only when false is returned.
bool insertBank(const QString &path, const MadeTexts &texts, QString &failure)
{
    const Size size = texts.size();
    // Binds a text where it lies in texts and returns the statement, so that calls can be nested
    // to bind two columns.
    auto bound = [&texts](SqliteStatement &statement, int column, Text kind, int number,
                          int lang) -> SqliteStatement & {
        return statement.bindStatic(column, texts.data(kind, number, lang), texts.length(kind, number, lang));
    };
    sqlite3 *db = nullptr;
    // Without the create flag a missing file is an error instead of a new empty bank.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        failure = QString::fromUtf8(sqlite3_errmsg(db));
        // A failed open can still leave a handle to release, and its message has to be read first.
        sqlite3_close(db);
        return false;
    }
    // IMMEDIATE takes the write lock now, so another writer is met here and not halfway through
    // the rows.
    bool written = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    {
        // The block ends the statements' lives before the commit and the close; sqlite3_close()
        // refuses a connection that still has unfinalised statements.
        SqliteStatement category(db, "INSERT INTO category (category_id) VALUES (NULL)");
        SqliteStatement categoryText(db, "INSERT INTO category_lang VALUES (?, ?, ?)");
        SqliteStatement question(db, "INSERT INTO question (question_id, category_id) VALUES (NULL, ?)");
        SqliteStatement questionText(db, "INSERT INTO question_lang VALUES (?, ?, ?)");
        SqliteStatement answer(db, "INSERT INTO answer (answer_id) VALUES (NULL)");
        SqliteStatement answerText(db, "INSERT INTO answer_lang VALUES (?, ?, ?, ?)");
        SqliteStatement link(
            db, "INSERT INTO question_answer (answer_id, question_id, is_True) VALUES (?, ?, ?)");
        // These count through the whole bank to choose the texts, as the constructor of MadeTexts
        // did; the row ids come from SQLite and need not be equal to them.
        int questionNumber = 0;
        int answerNumber = 0;
        for (int c = 1; written && c <= size.categories; ++c) {
            written = category.step();
            // Read before the language rows go in, as a later insert on this connection can
            // replace it.
            const qint64 categoryId = sqlite3_last_insert_rowid(db);
            for (int lang = 1; lang <= languages; ++lang)
                written =
                    written &&
                    bound(categoryText.bind(1, categoryId).bind(2, lang), 3, Text::Category, c, lang).step();
            for (int q = 0; written && q < size.questionsPerCategory; ++q) {
                ++questionNumber;
                written = question.bind(1, categoryId).step();
                const qint64 questionId = sqlite3_last_insert_rowid(db);
                for (int lang = 1; lang <= languages; ++lang)
                    written = written && bound(questionText.bind(1, questionId).bind(2, lang), 3,
                                               Text::Question, questionNumber, lang)
                                             .step();
                for (int a = 0; written && a < answersPerQuestion; ++a) {
                    ++answerNumber;
                    written = answer.step();
                    const qint64 answerId = sqlite3_last_insert_rowid(db);
                    // The inner call binds the answer in column 3, the outer one its explanation
                    // in column 4. After a failure, written keeps the remaining steps from
                    // running.
                    for (int lang = 1; lang <= languages; ++lang)
                        written = written && bound(bound(answerText.bind(1, answerId).bind(2, lang), 3,
                                                         Text::Answer, answerNumber, lang),
                                                   4, Text::Explanation, answerNumber, lang)
                                                 .step();
                    written = written && link.bind(1, answerId)
                                             .bind(2, questionId)
                                             .bind(3, a == 0 ? QByteArray("true") : QByteArray("false"))
                                             .step();
                }
            }
        }
    }
    // When a write failed, COMMIT is not tried, and closing the connection rolls the open
    // transaction back.
    if (!written || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        failure = QString::fromUtf8(sqlite3_errmsg(db));
        written = false;
    }
    sqlite3_close(db);
    return written;
}

// For each question: a line with its category, one with the question, then one per answer, the
// languages separated by semicolons. Nothing is quoted, since the words and the punctuation added
// to them hold no semicolon, quote or line break.
QByteArray quizCsv(Size size)
{
    QByteArray csv;
    // Adds no line end, so that an explanation can follow an answer on the same line.
    auto line = [&csv](Text kind, int number, bool right = false) {
        for (int lang = 1; lang <= languages; ++lang) {
            if (lang > 1)
                csv += ';';
            csv += text(kind, number, lang, right);
        }
    };
    int questionNumber = 0;
    int answerNumber = 0;
    for (int c = 1; c <= size.categories; ++c) {
        for (int q = 0; q < size.questionsPerCategory; ++q) {
            // The category is repeated for each of its questions.
            line(Text::Category, c);
            csv += "\r\n";
            line(Text::Question, ++questionNumber);
            csv += "\r\n";
            for (int a = 0; a < answersPerQuestion; ++a) {
                line(Text::Answer, ++answerNumber);
                // Only the right answer carries an explanation here, which doubles its fields: 6
                // instead of 3 with three languages. Those that text() gives some wrong answers
                // are left out.
                if (a == 0) {
                    csv += ';';
                    line(Text::Explanation, answerNumber, true);
                }
                csv += "\r\n";
            }
        }
    }
    return csv;
}

} // namespace SampleBank
