// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floors of the benchmarks that time whole commands: the same work done with the sqlite3 C API and
// the C++ standard library, nothing else, so that what the programs add on top is all that differs.
// Each writes what the program writes (the same rows, the same bytes); the benchmarks check that.
//
//   bench_floor quiz-import CSV BANK             lumoraquiz --import-csv CSV, on an empty bank
//   bench_floor quiz-export BANK OUT             lumoraquiz --export-csv OUT (on the empty bank: the
//                                                empty process of this kind)
//   bench_floor editor-import-quizapp CSV BANK   quillstone --import quizapp CSV --langs 1,2,3 BANK
//   bench_floor editor-export BANK OUT           quillstone --export-csv OUT BANK
//
// The inputs are the benchmarks' own: no text needs quoting on the way in, every element has its texts
// in every language. What the programs do for other files (quoting on the way out excepted) is not done
// here.
#include "bench/floor/floorbank.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Four commands share one pattern: main() picks one by name, and it opens a bank, moves rows
// between the bank and a CSV file, and reports success as a bool that becomes the exit code. The
// imports write inside one transaction, through statements prepared once and bound again for each
// row; the first failed write stops the rest, and its false reaches commit(). The exports gather
// text in one string that an output file drains in large pieces. One side reads its CSV a line at
// a time and merges sorted cursors, while the other loads the whole CSV or the bank's texts into
// memory first.
class Statement
{
public:
    // When the SQL cannot be prepared the handle stays null. Stepping a null handle gives an error
    // code, so run() and next() then return false, and finalizing it does nothing.
    Statement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &m_handle, nullptr); }
    ~Statement() { sqlite3_finalize(m_handle); }
    // The destructor finalizes the handle, so a copy would finalize it a second time.
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int column, sqlite3_int64 value)
    {
        sqlite3_bind_int64(m_handle, column, value);
        return *this;
    }
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the bytes, so they must stay
    // unchanged until run() has stepped. The callers bind and run in one expression, while the
    // line buffer, file or literal behind the view is still there. An empty field of a CSV line
    // still has a non-null pointer and is stored as an empty text.
    Statement &bind(int column, std::string_view value)
    {
        sqlite3_bind_text(m_handle, column, value.data(), int(value.size()), SQLITE_STATIC);
        return *this;
    }
    // Steps a write and makes the statement ready for the next.
    bool run()
    {
        // The result is kept before the reset, which must come before the next bind: SQLite
        // refuses to bind to a statement that has been stepped and not reset. The reset leaves the
        // old bindings in place, so callers bind each parameter anew for every row.
        const int result = sqlite3_step(m_handle);
        sqlite3_reset(m_handle);
        return result == SQLITE_DONE;
    }
    // False stands for the end of the rows and for an error alike.
    bool next() { return sqlite3_step(m_handle) == SQLITE_ROW; }
    sqlite3_stmt *handle() const { return m_handle; }
    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(m_handle, column); }
    // Returns a copy, since SQLite's own pointer dies at the next step. NULL comes back as an
    // empty string. The text is fetched before its byte count, so that the count is that of the
    // UTF-8 form.
    std::string text(int column) const
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_handle, column));
        return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(m_handle, column))) : std::string();
    }

private:
    sqlite3_stmt *m_handle = nullptr;
};

// A file that cannot be opened gives an empty string, just as an empty file does.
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
// The string passed in must outlive the result and stay unmodified, because only views are stored.
std::vector<Fields> csvLines(const std::string &bytes)
{
    std::vector<Fields> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        // Drops the "\r" of a "\r\n" ending: in "a;b\r\n" end is 4 and stop is 3. The test end >
        // start keeps the look at the previous byte within this line.
        const size_t stop = end > start && bytes[end - 1] == '\r' ? end - 1 : end;
        if (stop > start) {
            Fields fields;
            size_t field = start;
            // Runs up to and including stop, so that the last field is closed without a separator
            // after it. "a;;b" closes fields at 1, 2 and 4, giving "a", an empty field and "b"; a
            // ";" at the end of a line gives an empty last field.
            for (size_t at = start; at <= stop; ++at) {
                if (at == stop || bytes[at] == ';') {
                    fields.emplace_back(bytes.data() + field, at - field);
                    field = at + 1;
                }
            }
            lines.push_back(std::move(fields));
        }
        start = end + 1;
    }
    return lines;
}

// A text as one CSV field: quoted where it holds ";", a quote or a line break; an empty one as "" where
// it must keep its place.
void appendField(std::string &out, std::string_view text, bool keepEmpty)
{
    if (text.empty()) {
        if (keepEmpty)
            out += "\"\"";
        return;
    }
    // A text that begins with the UTF-8 byte order mark is quoted as well, even when it holds no
    // separator, quote or line break.
    if (text.find_first_of(";\"\r\n") == std::string_view::npos && text.compare(0, 3, "\xEF\xBB\xBF") != 0) {
        out += text;
        return;
    }
    out += '"';
    // A quote inside the text is doubled: a"b becomes "a""b" with its outer quotes.
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// The lines of a file that hold something, one at a time in one buffer, split at ";" (the fields point
// into the buffer until the next line); false when the file cannot be read.
template <class Line> bool forEachLine(const char *path, Line line)
{
    FILE *file = std::fopen(path, "rb");
    if (!file)
        return false;
    char *buffer = nullptr;
    size_t capacity = 0;
    Fields fields;
    bool going = true;
    // going is tested before getline(), so nothing more is read once the callback has refused a
    // line. getline() allocates and enlarges the buffer itself, which is why it is freed once
    // after the loop, whatever ended it.
    for (ssize_t read; going && (read = getline(&buffer, &capacity, file)) > 0;) {
        size_t stop = size_t(read);
        while (stop > 0 && (buffer[stop - 1] == '\n' || buffer[stop - 1] == '\r'))
            --stop;
        if (stop == 0)
            continue;
        // Clearing keeps the vector's storage, so after the first lines splitting rarely
        // allocates.
        fields.clear();
        size_t field = 0;
        for (size_t at = 0; at <= stop; ++at) {
            if (at == stop || buffer[at] == ';') {
                fields.emplace_back(buffer + field, at - field);
                field = at + 1;
            }
        }
        going = line(fields, std::string_view(buffer, stop));
    }
    std::free(buffer);
    std::fclose(file);
    return going;
}

// Whether bytes are UTF-8: every lead byte followed by its continuation bytes.
bool isUtf8(std::string_view bytes)
{
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte decides the length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3. Bytes 0x80
        // to 0xC1 give 0 and are refused: they are continuation bytes, or the two leads that could
        // only begin an overlong form.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        // A sequence cut off by the end of the line is refused here, which also keeps the loop
        // below within the bytes.
        if (length == 0 || i + length > bytes.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// As lumoraquiz does: the whole file checked first (UTF-8, 3 or 6 fields a line, whole questions), then
// read again as it is stored; a line at a time, the categories' names the only texts kept.
bool quizImport(const char *csvPath, const char *bankPath)
{
    size_t lineCount = 0;
    // This first pass only checks and counts, so a bad file is turned away before the bank is
    // opened. It also guarantees the three or six fields that the second pass takes with at().
    const bool valid = forEachLine(csvPath, [&lineCount](const Fields &fields, std::string_view text) {
        ++lineCount;
        return (fields.size() == 3 || fields.size() == 6) && isUtf8(text);
    });
    // A question is six lines: its category, its text and four answers. The count leaves out blank
    // lines, as forEachLine() skips them.
    if (!valid || lineCount % 6 != 0)
        return false;
    sqlite3 *db = openBank(bankPath);
    if (!db || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // The statements live in the block below so that all of them are finalized before commit() is
    // called.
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
        std::unordered_map<std::string, sqlite3_int64> categories;
        // Ids are handed out by counting up from 1 instead of asking the bank for them, which
        // works because the bank starts empty.
        sqlite3_int64 lastCategory = 0, lastQuestion = 0, lastAnswer = 0, categoryId = 0, questionId = 0;
        // Wrong answers carry no explanation: an empty text, not NULL (a null data pointer binds NULL).
        const std::string_view none("");
        // The place within the current question, 0 to 5. It survives from one callback to the next
        // and decides what a line means.
        size_t lineOfQuestion = 0;
        forEachLine(csvPath, [&](const Fields &fields, std::string_view) {
            if (lineOfQuestion == 0) {
                // A name not seen before is inserted with id 0, which no real category has because
                // ids start at 1. The reference lets the new id be stored without a second lookup.
                sqlite3_int64 &id = categories[std::string(fields.at(1))];
                if (id == 0) {
                    id = ++lastCategory;
                    // Needs no test of written first: the callback returns it, so reading stops at
                    // the first failure and it is still true here.
                    written = category.bind(1, id).run();
                    for (int lang = 0; written && lang < 3; ++lang)
                        written =
                            categoryText.bind(1, id).bind(2, lang + 1).bind(3, fields.at(size_t(lang))).run();
                }
                categoryId = id;
            } else if (lineOfQuestion == 1) {
                questionId = ++lastQuestion;
                written = written && question.bind(1, questionId).bind(2, categoryId).run();
                for (int lang = 0; written && lang < 3; ++lang)
                    written = questionText.bind(1, questionId)
                                  .bind(2, lang + 1)
                                  .bind(3, fields.at(size_t(lang)))
                                  .run();
            } else {
                // Six fields mean three texts followed by three explanations, so field lang + 3
                // explains field lang. An answer with three fields is a wrong one.
                const bool right = fields.size() == 6;
                const sqlite3_int64 answerId = ++lastAnswer;
                written = written && answer.bind(1, answerId).run();
                for (int lang = 0; written && lang < 3; ++lang)
                    written = answerText.bind(1, answerId)
                                  .bind(2, lang + 1)
                                  .bind(3, fields.at(size_t(lang)))
                                  .bind(4, right ? fields.at(size_t(lang) + 3) : none)
                                  .run();
                written = written &&
                          link.bind(1, answerId).bind(2, questionId).bind(3, right ? "true" : "false").run();
            }
            // Wraps from 5 to 0, so the line after the fourth answer begins the next question.
            lineOfQuestion = (lineOfQuestion + 1) % 6;
            return written;
        });
    }
    return commit(db, written);
}

// Owns the file and closes it once, in finish() or, when a command gives up early, in the
// destructor. Callers gather text in their own string and must check isOpen() before they write.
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
    // Writes the rest and closes the file. Earlier short writes need no check of their own,
    // because the stream's error flag stays set and is read here; the flush brings out errors
    // still hidden in the buffer.
    bool finish(std::string &pending)
    {
        std::fwrite(pending.data(), 1, pending.size(), m_file);
        const bool written = std::fflush(m_file) == 0 && !std::ferror(m_file);
        std::fclose(m_file);
        // Keeps the destructor from closing the file again.
        m_file = nullptr;
        return written;
    }

private:
    FILE *m_file;
};

bool quizExport(const char *bankPath, const char *outPath)
{
    sqlite3 *db = openBank(bankPath);
    Output out(outPath);
    if (!db || !out.isOpen())
        return false;
    // Each category's names in lang_id order, so a name's place in the vector is its column in the
    // file.
    std::unordered_map<sqlite3_int64, std::vector<std::string>> categoryNames;
    {
        Statement names(db,
                        "SELECT category_id, category_text FROM category_lang ORDER BY category_id, lang_id");
        while (names.next())
            categoryNames[names.integer(0)].push_back(names.text(1));
    }
    // Three cursors, all ordered by question_id, are merged in one pass: texts and answers advance
    // only as far as the current question. Changing one of the orders would make rows be skipped.
    Statement questions(db, "SELECT question_id, category_id FROM question ORDER BY question_id");
    Statement texts(db, "SELECT question_id, question_text FROM question_lang ORDER BY question_id, lang_id");
    Statement answers(db,
                      "SELECT qa.question_id, qa.answer_id, qa.is_True, al.answer_text, al.explanation_text "
                      "FROM question_answer qa JOIN answer_lang al ON al.answer_id = qa.answer_id "
                      "ORDER BY qa.question_id, qa.answer_id, al.lang_id");
    // Both cursors are kept one row ahead: the flag tells whether their current row is valid and
    // still waiting to be used.
    bool textLeft = texts.next();
    bool answerLeft = answers.next();
    std::string pending;
    std::string right, wrong;
    while (questions.next()) {
        const sqlite3_int64 questionId = questions.integer(0);
        // A category without names gets an empty vector here, and so an empty line in the file.
        const std::vector<std::string> &names = categoryNames[questions.integer(1)];
        for (size_t i = 0; i < names.size(); ++i) {
            if (i > 0)
                pending += ';';
            appendField(pending, names[i], true);
        }
        pending += "\r\n";
        bool firstText = true;
        // Rows with a smaller id belong to no listed question and are passed over; the first row
        // with a larger id stays current for a later question.
        for (; textLeft && texts.integer(0) <= questionId; textLeft = texts.next()) {
            if (texts.integer(0) != questionId)
                continue;
            if (!firstText)
                pending += ';';
            appendField(pending, texts.text(1), true);
            firstText = false;
        }
        pending += "\r\n";
        // Right answers are written before wrong ones, whatever their ids, so the two kinds are
        // gathered apart and joined after the last answer. Within a kind the order is that of
        // answer_id.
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
            // One answer spans several rows, one for each language, so texts and explanations grow
            // side by side. A right answer in three languages gives "a;b;c;x;y;z"; a wrong one
            // keeps the separators but no explanations, "a;b;c;;;".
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
        pending += right;
        pending += wrong;
        out.flushIfFull(pending);
    }
    // The file ends with a lone line feed, so a bank without questions exports as that single
    // byte.
    pending += '\n';
    sqlite3_close(db);
    return out.finish(pending);
}

bool editorImportQuizApp(const char *csvPath, const char *bankPath)
{
    const std::string bytes = readFile(csvPath);
    // The fields are views into bytes, which therefore has to live until the last insert.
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
        // Takes six lines at a time; a remainder of fewer than six at the end is left out.
        for (size_t first = 0; written && first + 6 <= lines.size(); first += 6) {
            const Fields &names = lines[first];
            std::string key;
            // The zero byte after each name keeps the joined key unambiguous: "ab" and "c" cannot
            // give the same key as "a" and "bc".
            for (int lang = 0; lang < 3; ++lang)
                key.append(names.at(size_t(lang))).push_back('\0');
            sqlite3_int64 &categoryId = categories[key];
            if (categoryId == 0) {
                written = category.run();
                // The id SQLite chose for the NULL key must be read before the next insert, which
                // replaces it. Storing it through the reference makes later questions with the
                // same names reuse this category.
                categoryId = sqlite3_last_insert_rowid(db);
                for (int lang = 0; written && lang < 3; ++lang)
                    written = categoryText.bind(1, categoryId)
                                  .bind(2, lang + 1)
                                  .bind(3, names.at(size_t(lang)))
                                  .run();
            }
            written = written && question.bind(1, categoryId).run();
            // Read before the texts are inserted, as their rows change the last insert id.
            const sqlite3_int64 questionId = sqlite3_last_insert_rowid(db);
            for (int lang = 0; written && lang < 3; ++lang)
                written = questionText.bind(1, questionId)
                              .bind(2, lang + 1)
                              .bind(3, lines[first + 1].at(size_t(lang)))
                              .run();
            // The four answers follow the category and question lines, at first + 2 to first + 5.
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

// The texts of one kind of element, as a lean editor holds them: every text's UTF-8 in one block, a
// 16-byte reference per element and language, elements found by id in a sorted vector.
class ElementTexts
{
public:
    // Holds an offset and not a pointer, because the block may move while it grows during loading.
    // present separates a missing row, shown as a placeholder, from a row whose text is empty or
    // NULL, shown as empty.
    struct Ref
    {
        std::uint64_t offset = 0;
        std::uint32_t size = 0;
        std::uint32_t present = 0;
    };

    // ids: "SELECT id ..." in id order; texts: "SELECT id, lang_id, text[, second text] ..." in id order.
    ElementTexts(sqlite3 *db, const char *ids, const char *texts, const std::vector<sqlite3_int64> &langIds,
                 bool secondText = false)
        : m_languages(langIds.size())
    {
        {
            Statement rows(db, ids);
            while (rows.next())
                m_ids.push_back(rows.integer(0));
        }
        const size_t columns = secondText ? 2 : 1;
        // One flat table with every slot marked missing at first, so only the rows found need to
        // be filled in. The ids must be complete by now, as they fix its size.
        m_refs.resize(m_ids.size() * m_languages * columns);
        Statement rows(db, texts);
        while (rows.next()) {
            const size_t element = indexOf(rows.integer(0));
            size_t language = 0;
            while (language < langIds.size() && langIds[language] != rows.integer(1))
                ++language;
            // A row for an unknown element or language has no slot and is ignored.
            if (element == m_ids.size() || language == langIds.size())
                continue;
            for (size_t column = 0; column < columns; ++column) {
                // Slots run by element, then language, then column. With 3 languages and 2
                // columns, element 2, language 1, column 1 is slot (2 * 3 + 1) * 2 + 1 = 15.
                Ref &ref = m_refs[(element * m_languages + language) * columns + column];
                const auto *bytes =
                    reinterpret_cast<const char *>(sqlite3_column_text(rows.handle(), int(2 + column)));
                ref.offset = m_block.size();
                ref.size = std::uint32_t(sqlite3_column_bytes(rows.handle(), int(2 + column)));
                ref.present = 1;
                m_block.append(bytes ? bytes : "", ref.size);
            }
        }
        m_columns = columns;
    }

    const std::vector<sqlite3_int64> &ids() const { return m_ids; }
    // The index of an id in ids(), or ids().size() where there is none.
    size_t indexOf(sqlite3_int64 id) const
    {
        const auto found = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        return found != m_ids.end() && *found == id ? size_t(found - m_ids.begin()) : m_ids.size();
    }
    // The element's text in the language at that place; "Sample Text" where it has none, as the editor
    // shows a missing text.
    std::string_view text(size_t element, size_t language, size_t column = 0) const
    {
        const Ref &ref = m_refs[(element * m_languages + language) * m_columns + column];
        return ref.present ? std::string_view(m_block.data() + ref.offset, ref.size)
                           : std::string_view("Sample Text");
    }

private:
    size_t m_languages;
    size_t m_columns = 1;
    std::vector<sqlite3_int64> m_ids;
    std::vector<Ref> m_refs;
    std::string m_block;
};

bool editorExport(const char *bankPath, const char *outPath)
{
    sqlite3 *db = openBank(bankPath);
    Output out(outPath);
    if (!db || !out.isOpen())
        return false;
    // langIds and codes run in parallel: a language's place in them is its place in each
    // ElementTexts and its group of columns in the file.
    std::vector<sqlite3_int64> langIds;
    std::vector<std::string> codes;
    {
        Statement rows(db, "SELECT lang_id, country_code FROM lang");
        while (rows.next()) {
            langIds.push_back(rows.integer(0));
            codes.push_back(rows.text(1));
        }
    }
    const ElementTexts categories(db, "SELECT category_id FROM category ORDER BY category_id",
                                  "SELECT category_id, lang_id, category_text FROM category_lang ORDER BY "
                                  "category_id",
                                  langIds);
    const ElementTexts questions(db, "SELECT question_id FROM question ORDER BY question_id",
                                 "SELECT question_id, lang_id, question_text FROM question_lang ORDER BY "
                                 "question_id",
                                 langIds);
    const ElementTexts answers(db, "SELECT answer_id FROM answer ORDER BY answer_id",
                               "SELECT answer_id, lang_id, answer_text, explanation_text FROM answer_lang "
                               "ORDER BY answer_id",
                               langIds, true);
    // Each category's questions and each question's answers as flat vectors, with where each one's start.
    std::vector<size_t> questionsFrom(categories.ids().size() + 1), questionOrder(questions.ids().size());
    {
        std::vector<size_t> categoryOf(questions.ids().size(), categories.ids().size());
        Statement rows(db, "SELECT question_id, category_id FROM question ORDER BY question_id");
        // The query has the same order as the one that filled questions, so the row number is the
        // question's index.
        for (size_t question = 0; rows.next(); ++question) {
            categoryOf[question] = categories.indexOf(rows.integer(1));
            // Counts one place ahead, so that the running sums turn counts into starts. Questions
            // in categories 0, 1, 0 count as 0, 2, 1 and sum to the starts 0, 2, 3. Those without
            // a known category are counted at 0, which moves all starts past slots that are never
            // read.
            ++questionsFrom[categoryOf[question] == categories.ids().size() ? 0 : categoryOf[question] + 1];
        }
        for (size_t category = 1; category < questionsFrom.size(); ++category)
            questionsFrom[category] += questionsFrom[category - 1];
        // A separate write position for each category, since the starts themselves are needed
        // later. In the example above the questions land in the order 0, 2, 1, keeping id order
        // within a category.
        std::vector<size_t> next(questionsFrom.begin(), questionsFrom.end() - 1);
        for (size_t question = 0; question < categoryOf.size(); ++question) {
            if (categoryOf[question] != categories.ids().size())
                questionOrder[next[categoryOf[question]]++] = question;
        }
    }
    struct Link
    {
        size_t answer;
        bool right;
    };
    std::vector<Link> links;
    std::vector<size_t> linksFrom(questions.ids().size() + 1);
    {
        Statement rows(
            db,
            "SELECT question_id, answer_id, is_True FROM question_answer ORDER BY question_id, answer_id");
        size_t question = 0;
        while (rows.next()) {
            const size_t of = questions.indexOf(rows.integer(0));
            const size_t answer = answers.indexOf(rows.integer(1));
            if (of == questions.ids().size() || answer == answers.ids().size())
                continue;
            // Closes every question before this one at the current end of links. With two links
            // for question 0, none for 1 and one for 2, the starts become 0, 2, 2 and finally 3,
            // so question 1 has an empty range. This depends on the rows coming in question order.
            while (question < of)
                linksFrom[++question] = links.size();
            const auto *flag = reinterpret_cast<const char *>(sqlite3_column_text(rows.handle(), 2));
            links.push_back({answer, flag && std::strcmp(flag, "true") == 0});
        }
        // The questions after the last linked one get the end of links, and so do the limits of
        // the final range.
        while (question < questions.ids().size())
            linksFrom[++question] = links.size();
    }
    // All texts are in memory by now and the statements have ended with their blocks, as
    // sqlite3_close() requires.
    sqlite3_close(db);

    // The file begins with the UTF-8 byte order mark, followed by the header once for each
    // language.
    std::string pending = "\xEF\xBB\xBF";
    const char *header = "COUNTRYCODE;CATEGORY;QUESTION;ANSWER RIGHT;EXPLANATION;ANSWER WRONG;EXPLANATION;"
                         "ANSWER WRONG;EXPLANATION;ANSWER WRONG;EXPLANATION;PLACEHOLDER";
    for (size_t i = 0; i < langIds.size(); ++i) {
        if (i > 0)
            pending += ';';
        pending += header;
    }
    pending += "\r\n";
    for (size_t category = 0; category < categories.ids().size(); ++category) {
        for (size_t at = questionsFrom[category]; at < questionsFrom[category + 1]; ++at) {
            const size_t question = questionOrder[at];
            // One line holds the question in every language, side by side under the repeated
            // header.
            for (size_t language = 0; language < langIds.size(); ++language) {
                if (language > 0)
                    pending += ';';
                appendField(pending, codes[language], false);
                pending += ';';
                appendField(pending, categories.text(category, language), false);
                pending += ';';
                appendField(pending, questions.text(question, language), false);
                // Two passes over the same links put the right answers before the wrong ones
                // without sorting; each answer is followed by its explanation, which is column 1
                // of the answers' texts.
                for (bool right : {true, false}) {
                    for (size_t link = linksFrom[question]; link < linksFrom[question + 1]; ++link) {
                        if (links[link].right != right)
                            continue;
                        pending += ';';
                        appendField(pending, answers.text(links[link].answer, language), false);
                        pending += ';';
                        appendField(pending, answers.text(links[link].answer, language, 1), false);
                    }
                }
                pending += ";||||||||||||";
            }
            pending += "\r\n";
            out.flushIfFull(pending);
        }
    }
    return out.finish(pending);
}

} // namespace

int main(int argc, char **argv)
{
    // With no argument the command is empty, matches none of the names and ends in the error
    // message. A known name with the wrong number of arguments ends there too, and the exit code
    // is then 1.
    const std::string command = argc > 1 ? argv[1] : "";
    bool done = false;
    if (command == "quiz-import" && argc == 4)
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
