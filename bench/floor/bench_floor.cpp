// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floors of the benchmarks that time whole commands: the same work done with the sqlite3 C API and
// the C++ standard library, nothing else, so that what the programs add on top is all that differs.
// Each writes what the program writes (the same rows, the same bytes); the benchmarks check that.
//
//   bench_floor nothing                          an empty process of this kind
//   bench_floor quiz-import CSV BANK             lumoraquiz --import-csv CSV, on an empty bank
//   bench_floor quiz-export BANK OUT             lumoraquiz --export-csv OUT
//   bench_floor editor-import-quizapp CSV BANK   quillstone --import quizapp CSV --langs 1,2,3 BANK
//   bench_floor editor-export BANK OUT           quillstone --export-csv OUT BANK
//
// The inputs are the benchmarks' own: no text needs quoting on the way in, every element has its texts
// in every language. What the programs do for other files (quoting on the way out excepted) is not done
// here.
#include "bench/floor/floorbank.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Owns one prepared statement from construction to destruction; copying is off because two owners
// would finalize the same handle twice. SQL that does not prepare leaves the handle null, and
// stepping that gives an error code, so run and next both answer false. Parameters are counted
// from 1 in bind, result columns from 0 in integer and text.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &m_handle, nullptr); }
    ~Statement() { sqlite3_finalize(m_handle); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int column, sqlite3_int64 value)
    {
        sqlite3_bind_int64(m_handle, column, value);
        return *this;
    }
    Statement &bind(int column, std::string_view value)
    {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the bytes, so the text
        // must stay alive and unchanged until the statement has run. Views into the file's bytes
        // and string literals meet this.
        sqlite3_bind_text(m_handle, column, value.data(), int(value.size()), SQLITE_STATIC);
        return *this;
    }
    // Steps a write and makes the statement ready for the next.
    bool run()
    {
        // The step's result is kept before the reset, because the reset makes the statement ready
        // again. Bound values survive a reset, so a caller must bind anew each parameter that
        // changes.
        const int result = sqlite3_step(m_handle);
        sqlite3_reset(m_handle);
        return result == SQLITE_DONE;
    }
    // False stands for an error as well as for the end of the rows.
    bool next() { return sqlite3_step(m_handle) == SQLITE_ROW; }
    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(m_handle, column); }
    std::string text(int column) const
    {
        // The text is asked for before its length, so that the length is that of the UTF-8 form.
        // SQLite's pointer is good only until the next step, hence the copy; NULL becomes an empty
        // string.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_handle, column));
        return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(m_handle, column))) : std::string();
    }

private:
    sqlite3_stmt *m_handle = nullptr;
};

// Reads in binary mode, so line ends arrive as they are in the file and csvLines has to deal with
// them. A file that cannot be opened gives the same empty string as an empty file.
std::string readFile(const char *path)
{
    std::string bytes;
    if (FILE *file = std::fopen(path, "rb")) {
        char buffer[1 << 16];
        size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, read);
        std::fclose(file);
    }
    return bytes;
}

// The lines of a file that hold something, split at ";"; the fields point into the file's bytes.
using Fields = std::vector<std::string_view>;
// Returns views, not copies: the string passed in must outlive the result and stay unchanged.
// Quotes have no special meaning here.
std::vector<Fields> csvLines(const std::string &bytes)
{
    std::vector<Fields> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        // Leaves out the carriage return of a CRLF line end. The check of end against start keeps
        // an empty line from looking at the byte before its own start.
        const size_t stop = end > start && bytes[end - 1] == '\r' ? end - 1 : end;
        if (stop > start) {
            Fields fields;
            size_t field = start;
            // Runs up to and including stop, so that the last field is closed too; stop is tested
            // first, which keeps the index within the line. For "a;b" the fields close at 1 and at
            // 3. A trailing ";" yields an empty last field, which matters to callers that count
            // fields.
            for (size_t at = start; at <= stop; ++at) {
                if (at == stop || bytes[at] == ';') {
                    fields.emplace_back(bytes.data() + field, at - field);
                    field = at + 1;
                }
            }
            lines.push_back(std::move(fields));
        }
        // Steps over the line feed. After a last line without one, start passes the size and the
        // loop ends.
        start = end + 1;
    }
    return lines;
}

// A text as one CSV field: quoted where it holds ";", a quote or a line break; an empty one as "" where
// it must keep its place.
void appendField(std::string &out, const std::string &text, bool keepEmpty)
{
    if (text.empty()) {
        if (keepEmpty)
            out += "\"\"";
        return;
    }
    // A text that begins with the three bytes of a UTF-8 byte order mark is quoted too, though it
    // holds no separator.
    if (text.find_first_of(";\"\r\n") == std::string::npos && text.compare(0, 3, "\xEF\xBB\xBF") != 0) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        // A quote inside the text is doubled, so a"b is written as "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Takes the CSV in groups of six lines, one group a question: category names, question texts, then
// four answers. All rows go in under one transaction, and the first failed write turns written
// false, which stops every loop and is handed to commit. Ids are counted from 1 here and not asked
// of SQLite, so the bank must have none of its own yet.
bool quizImport(const char *csvPath, const char *bankPath)
{
    const std::string bytes = readFile(csvPath);
    const std::vector<Fields> lines = csvLines(bytes);
    sqlite3 *db = openBank(bankPath);
    if (!db || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    bool written = true;
    {
        Statement category(db, "INSERT INTO category( category_id ) VALUES( ? )");
        Statement categoryText(
            db, "INSERT INTO category_lang( category_id, lang_id, category_text ) VALUES( ?, ?, ? )");
        Statement question(db, "INSERT INTO question( question_id, category_id ) VALUES( ?, ? )");
        Statement questionText(
            db, "INSERT INTO question_lang( question_id, lang_id, question_text ) VALUES( ?, ?, ? )");
        Statement answer(db, "INSERT INTO answer( answer_id ) VALUES( ? )");
        Statement answerText(db,
                             "INSERT INTO answer_lang( answer_id, lang_id, answer_text, explanation_text ) "
                             "VALUES( ?, ?, ?, ? )");
        Statement link(db,
                       "INSERT INTO question_answer( answer_id, question_id, is_True ) VALUES( ?, ?, ? )");
        // Categories are found by their English name, the language of an empty bank.
        std::unordered_map<std::string_view, sqlite3_int64> categories;
        sqlite3_int64 lastCategory = 0, lastQuestion = 0, lastAnswer = 0;
        // Wrong answers carry no explanation: an empty text, not NULL (a null data pointer binds NULL).
        const std::string_view none("");
        // A group is taken only when all six lines are there: with 13 lines, groups start at 0 and
        // 6 and the last line is left alone.
        for (size_t first = 0; written && first + 6 <= lines.size(); first += 6) {
            const Fields &names = lines[first];
            // The key is a view into the file's bytes, which live as long as this function. A name
            // not met before gets the value 0, which no category has as its id, so 0 marks one
            // still to be inserted. Holding a reference lets the new id go straight into the map.
            sqlite3_int64 &categoryId = categories[names.at(1)];
            if (categoryId == 0) {
                categoryId = ++lastCategory;
                written = category.bind(1, categoryId).run();
                for (int lang = 0; written && lang < 3; ++lang)
                    written = categoryText.bind(1, categoryId)
                                  .bind(2, lang + 1)
                                  .bind(3, names.at(size_t(lang)))
                                  .run();
            }
            const sqlite3_int64 questionId = ++lastQuestion;
            // The test of written comes first because inserting the category may have failed; a
            // plain assignment would hide that.
            written = written && question.bind(1, questionId).bind(2, categoryId).run();
            for (int lang = 0; written && lang < 3; ++lang)
                written = questionText.bind(1, questionId)
                              .bind(2, lang + 1)
                              .bind(3, lines[first + 1].at(size_t(lang)))
                              .run();
            for (size_t line = first + 2; written && line < first + 6; ++line) {
                const Fields &fields = lines[line];
                // Six fields are three texts followed by three explanations, so the explanation
                // for language index lang is at lang + 3. A line of any other length counts as a
                // wrong answer.
                const bool right = fields.size() == 6;
                const sqlite3_int64 answerId = ++lastAnswer;
                // Plain assignment is enough here, since the loop is entered only while written is
                // true.
                written = answer.bind(1, answerId).run();
                for (int lang = 0; written && lang < 3; ++lang)
                    written = answerText.bind(1, answerId)
                                  .bind(2, lang + 1)
                                  .bind(3, fields.at(size_t(lang)))
                                  .bind(4, right ? fields.at(size_t(lang) + 3) : none)
                                  .run();
                written = written &&
                          link.bind(1, answerId).bind(2, questionId).bind(3, right ? "true" : "false").run();
            }
        }
    }
    return commit(db, written);
}

// A file to write whose bytes gather in the caller's string first, so that many short fields cost
// few writes. isOpen must be true before flushIfFull or finish is called, as neither checks the
// handle.
class Output
{
public:
    explicit Output(const char *path) : m_file(std::fopen(path, "wb")) {}
    ~Output()
    {
        if (m_file)
            std::fclose(m_file);
    }
    bool isOpen() const { return m_file != nullptr; }
    // Writes what has gathered once there is enough of it.
    void flushIfFull(std::string &pending)
    {
        if (pending.size() >= (1 << 16)) {
            std::fwrite(pending.data(), 1, pending.size(), m_file);
            pending.clear();
        }
    }
    bool finish(std::string &pending)
    {
        std::fwrite(pending.data(), 1, pending.size(), m_file);
        // The stream's error mark stays set once a write fails, so this also reports failures of
        // earlier calls to flushIfFull.
        const bool written = std::fflush(m_file) == 0 && !std::ferror(m_file);
        std::fclose(m_file);
        // Keeps the destructor from closing the file a second time.
        m_file = nullptr;
        return written;
    }

private:
    FILE *m_file;
};

// Merges three queries that are all sorted by question id: for each question the text and answer
// cursors move forward just past its rows, so each result is read once and never held whole. The
// ORDER BY clauses are what makes this work; without them rows would be passed over. Only the
// category names are loaded beforehand, as questions come back to them in no fixed order.
bool quizExport(const char *bankPath, const char *outPath)
{
    sqlite3 *db = openBank(bankPath);
    Output out(outPath);
    if (!db || !out.isOpen())
        return false;
    std::unordered_map<sqlite3_int64, std::vector<std::string>> categoryNames;
    {
        Statement names(db,
                        "SELECT category_id, category_text FROM category_lang ORDER BY category_id, lang_id");
        while (names.next())
            categoryNames[names.integer(0)].push_back(names.text(1));
    }
    Statement questions(db, "SELECT question_id, category_id FROM question ORDER BY question_id");
    Statement texts(db, "SELECT question_id, question_text FROM question_lang ORDER BY question_id, lang_id");
    Statement answers(db,
                      "SELECT qa.question_id, qa.answer_id, qa.is_True, al.answer_text, al.explanation_text "
                      "FROM question_answer qa JOIN answer_lang al ON al.answer_id = qa.answer_id "
                      "ORDER BY qa.question_id, qa.answer_id, al.lang_id");
    // Each flag tells whether its cursor stands on a row not yet used. Both cursors need this
    // first step before the loop may read their columns.
    bool textLeft = texts.next();
    bool answerLeft = answers.next();
    std::string pending;
    std::string right, wrong;
    while (questions.next()) {
        const sqlite3_int64 questionId = questions.integer(0);
        const std::vector<std::string> &names = categoryNames[questions.integer(1)];
        for (size_t i = 0; i < names.size(); ++i) {
            if (i > 0)
                pending += ';';
            appendField(pending, names[i], true);
        }
        pending += "\r\n";
        bool firstText = true;
        for (; textLeft && texts.integer(0) <= questionId; textLeft = texts.next()) {
            // Passes over texts whose question is not in the question table; the loop header still
            // moves the cursor on.
            if (texts.integer(0) != questionId)
                continue;
            if (!firstText)
                pending += ';';
            appendField(pending, texts.text(1), true);
            firstText = false;
        }
        pending += "\r\n";
        right.clear();
        wrong.clear();
        while (answerLeft && answers.integer(0) <= questionId) {
            if (answers.integer(0) != questionId) {
                answerLeft = answers.next();
                continue;
            }
            const sqlite3_int64 answerId = answers.integer(1);
            const bool isRight = answers.text(2) == "true";
            std::string line, explanations;
            int count = 0;
            // One answer has a row per language; they are gathered until the answer or the
            // question changes. Texts and explanations grow side by side because all texts come
            // first on the line: a right answer gives "A;B;C;x;y;z", a wrong one "A;B;C;;;".
            for (; answerLeft && answers.integer(0) == questionId && answers.integer(1) == answerId;
                 answerLeft = answers.next(), ++count) {
                if (count > 0)
                    line += ';';
                appendField(line, answers.text(3), true);
                explanations += ';';
                if (isRight)
                    appendField(explanations, answers.text(4), true);
            }
            (isRight ? right : wrong) += line + explanations + "\r\n";
        }
        // Right answers come before wrong ones whatever their ids; within each group the order of
        // ids is kept.
        pending += right;
        pending += wrong;
        out.flushIfFull(pending);
    }
    pending += '\n';
    sqlite3_close(db);
    return out.finish(pending);
}

// Reads the same groups of six lines as quizImport, but lets SQLite give out the ids by inserting
// NULL, so the bank may already hold rows. Each id is read back and used for the rows that depend
// on it. Categories are matched only among those of this file, not against those already in the
// bank.
bool editorImportQuizApp(const char *csvPath, const char *bankPath)
{
    const std::string bytes = readFile(csvPath);
    const std::vector<Fields> lines = csvLines(bytes);
    sqlite3 *db = openBank(bankPath);
    if (!db || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    bool written = true;
    {
        Statement category(db, "INSERT INTO category (category_id) VALUES (NULL)");
        Statement categoryText(
            db, "INSERT INTO category_lang (category_id, lang_id, category_text) VALUES (?, ?, ?)");
        Statement question(db, "INSERT INTO question (question_id, category_id) VALUES (NULL, ?)");
        Statement questionText(
            db, "INSERT INTO question_lang (question_id, lang_id, question_text) VALUES (?, ?, ?)");
        Statement answer(db, "INSERT INTO answer (answer_id) VALUES (NULL)");
        Statement link(db, "INSERT INTO question_answer (question_id, answer_id, is_True) VALUES (?, ?, ?)");
        Statement answerText(db,
                             "INSERT INTO answer_lang (answer_id, lang_id, answer_text, explanation_text) "
                             "VALUES (?, ?, ?, ?)");
        // Questions naming a category alike in all three languages share it; an answer with explanations
        // is right, a wrong one gets the placeholder explanation.
        const std::string_view placeholder = "SAMPLE TEXT";
        std::unordered_map<std::string, sqlite3_int64> categories;
        for (size_t first = 0; written && first + 6 <= lines.size(); first += 6) {
            const Fields &names = lines[first];
            std::string key;
            // The zero byte after each name keeps the borders apart: "ab", "c" and "a", "bc" would
            // otherwise make the same key.
            for (int lang = 0; lang < 3; ++lang)
                key.append(names.at(size_t(lang))).push_back('\0');
            sqlite3_int64 &categoryId = categories[key];
            if (categoryId == 0) {
                written = category.run();
                // Has to be read right after the insert, before the inserts of the texts change
                // the connection's last row id.
                categoryId = sqlite3_last_insert_rowid(db);
                for (int lang = 0; written && lang < 3; ++lang)
                    written = categoryText.bind(1, categoryId)
                                  .bind(2, lang + 1)
                                  .bind(3, names.at(size_t(lang)))
                                  .run();
            }
            written = written && question.bind(1, categoryId).run();
            // When the insert above did not run or failed, this is an older id, but written is
            // false then and nothing below uses it.
            const sqlite3_int64 questionId = sqlite3_last_insert_rowid(db);
            for (int lang = 0; written && lang < 3; ++lang)
                written = questionText.bind(1, questionId)
                              .bind(2, lang + 1)
                              .bind(3, lines[first + 1].at(size_t(lang)))
                              .run();
            for (size_t line = first + 2; written && line < first + 6; ++line) {
                const bool right = lines[line].size() == 6;
                written = answer.run();
                const sqlite3_int64 answerId = sqlite3_last_insert_rowid(db);
                written = written &&
                          link.bind(1, questionId).bind(2, answerId).bind(3, right ? "true" : "false").run();
                for (int lang = 0; written && lang < 3; ++lang)
                    written = answerText.bind(1, answerId)
                                  .bind(2, lang + 1)
                                  .bind(3, lines[line].at(size_t(lang)))
                                  .bind(4, right ? lines[line].at(size_t(lang) + 3) : placeholder)
                                  .run();
            }
        }
    }
    return commit(db, written);
}

// Loads the whole bank into memory, closes it, and only then builds the lines: one per question,
// with a block of columns for each language side by side. Looking texts up by element and language
// replaces a query for each field.
bool editorExport(const char *bankPath, const char *outPath)
{
    sqlite3 *db = openBank(bankPath);
    Output out(outPath);
    if (!db || !out.isOpen())
        return false;
    struct Answer
    {
        sqlite3_int64 id;
        bool right;
    };
    std::vector<std::pair<sqlite3_int64, std::string>> languages;
    std::vector<sqlite3_int64> categories;
    std::map<sqlite3_int64, std::vector<sqlite3_int64>> questionsOf;
    std::unordered_map<sqlite3_int64, std::vector<Answer>> answersOf;
    // The texts of an element by language.
    using Texts = std::unordered_map<sqlite3_int64, std::vector<std::pair<sqlite3_int64, std::string>>>;
    Texts categoryTexts, questionTexts, answerTexts, explanations;
    {
        Statement rows(db, "SELECT lang_id, country_code FROM lang");
        while (rows.next())
            languages.emplace_back(rows.integer(0), rows.text(1));
    }
    {
        Statement rows(db, "SELECT category_id FROM category");
        while (rows.next())
            categories.push_back(rows.integer(0));
    }
    {
        Statement rows(db, "SELECT question_id, category_id FROM question");
        while (rows.next())
            questionsOf[rows.integer(1)].push_back(rows.integer(0));
    }
    {
        Statement rows(
            db,
            "SELECT question_id, answer_id, is_True FROM question_answer ORDER BY question_id, answer_id");
        while (rows.next())
            answersOf[rows.integer(0)].push_back({rows.integer(1), rows.text(2) == "true"});
    }
    // Fills one or two maps in a single pass over the table. The SQL must yield element id,
    // language id and text in that order, and a fourth column when second is given.
    auto readTexts = [db](const char *sql, Texts &texts, Texts *second) {
        Statement rows(db, sql);
        while (rows.next()) {
            texts[rows.integer(0)].emplace_back(rows.integer(1), rows.text(2));
            if (second)
                (*second)[rows.integer(0)].emplace_back(rows.integer(1), rows.text(3));
        }
    };
    readTexts("SELECT category_id, lang_id, category_text FROM category_lang", categoryTexts, nullptr);
    readTexts("SELECT question_id, lang_id, question_text FROM question_lang", questionTexts, nullptr);
    readTexts("SELECT answer_id, lang_id, answer_text, explanation_text FROM answer_lang", answerTexts,
              &explanations);
    sqlite3_close(db);

    auto textOf = [](const Texts &texts, sqlite3_int64 id, sqlite3_int64 langId) -> std::string {
        const auto found = texts.find(id);
        if (found != texts.end()) {
            for (const auto &[lang, text] : found->second) {
                if (lang == langId)
                    return text;
            }
        }
        return "Sample Text";
    };
    std::string pending = "\xEF\xBB\xBF";
    const char *header = "COUNTRYCODE;CATEGORY;QUESTION;ANSWER RIGHT;EXPLANATION;ANSWER WRONG;EXPLANATION;"
                         "ANSWER WRONG;EXPLANATION;ANSWER WRONG;EXPLANATION;PLACEHOLDER";
    // The header is repeated for each language, since every line repeats its block of columns too:
    // three languages make 36 columns.
    for (size_t i = 0; i < languages.size(); ++i) {
        if (i > 0)
            pending += ';';
        pending += header;
    }
    pending += "\r\n";
    for (sqlite3_int64 categoryId : categories) {
        // A category without questions gets an empty list here and adds no line.
        for (sqlite3_int64 questionId : questionsOf[categoryId]) {
            bool first = true;
            for (const auto &[langId, code] : languages) {
                if (!first)
                    pending += ';';
                first = false;
                appendField(pending, code, false);
                pending += ';';
                appendField(pending, textOf(categoryTexts, categoryId, langId), false);
                pending += ';';
                appendField(pending, textOf(questionTexts, questionId, langId), false);
                // Two passes over the same answers put the right ones first, under the header's
                // ANSWER RIGHT column, and the wrong ones after them by id.
                for (bool right : {true, false}) {
                    for (const Answer &answer : answersOf[questionId]) {
                        if (answer.right != right)
                            continue;
                        pending += ';';
                        appendField(pending, textOf(answerTexts, answer.id, langId), false);
                        pending += ';';
                        appendField(pending, textOf(explanations, answer.id, langId), false);
                    }
                }
                // Fills the PLACEHOLDER column. With four answers the block has 3 + 4 x 2 + 1 = 12
                // fields, as many as the header names.
                pending += ";||||||||||||";
            }
            pending += "\r\n";
            out.flushIfFull(pending);
        }
    }
    return out.finish(pending);
}

} // namespace

// Each command but "nothing" needs exactly two paths; with another number of arguments it is
// reported as unknown. The exit code is 0 only when the chosen work reports success, so a caller
// can tell a failed run from a timed one.
int main(int argc, char **argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    bool done = false;
    if (command == "nothing")
        done = true;
    else if (command == "quiz-import" && argc == 4)
        done = quizImport(argv[2], argv[3]);
    else if (command == "quiz-export" && argc == 4)
        done = quizExport(argv[2], argv[3]);
    else if (command == "editor-import-quizapp" && argc == 4)
        done = editorImportQuizApp(argv[2], argv[3]);
    else if (command == "editor-export" && argc == 4)
        done = editorExport(argv[2], argv[3]);
    else
        std::fprintf(stderr, "bench_floor: unknown command\n");
    return done ? 0 : 1;
}
