// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the learning platforms' files: what quillstone --import and --export do with a Moodle XML
// or GIFT file, done with nothing on top. The file is read and written as a stream (QXmlStreamReader
// and QXmlStreamWriter for XML, a line at a time for GIFT), the bank through the sqlite3 C API in
// the order of its keys, and nothing is held but the element at hand and the categories met so far.
//
//   bench_platformfloor nothing                      an empty process of this kind
//   bench_platformfloor moodlexml-export BANK OUT    quillstone --export moodlexml OUT BANK
//   bench_platformfloor moodlexml-import FILE BANK   quillstone --import moodlexml FILE BANK, an empty bank
//   bench_platformfloor gift-export BANK OUT         quillstone --export gift OUT --langs 1 BANK
//   bench_platformfloor gift-import FILE BANK        quillstone --import gift FILE --langs 1 BANK, an empty
//   bank
//
// The files are the benchmark's own: every text of the bank in every language, HTML only as the
// program writes it. What the program does for other files is not done here.
#include "bench/floor/floorbank.h"
#include "bench/sqlitefloor.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// What the bank holds for a language nobody wrote: as a text, and as an explanation.
const QByteArray placeholderText(" SAMPLE TEXT ");
// The text placeholder has a space on each side and this one has none. spans() trims before it
// compares, so it recognises both.
const QByteArray placeholderExplanation("SAMPLE TEXT");

// A language's position in the QVector matters as much as its id: texts, names and explanations
// are held in parallel lists, and entry i of each belongs to languages[i].
struct Language
{
    qint64 id;
    QString code; // as files write it: lower case, Estonian "et"
};

// The sort by lang_id sets the order that the whole program counts on. BankWalk sorts its rows by
// lang_id too, so the n-th text it gathers for an item falls to the n-th language here, provided
// the item has a row for each language.
QVector<Language> languagesOf(sqlite3 *db)
{
    QVector<Language> languages;
    SqliteStatement rows(db, "SELECT lang_id, country_code FROM lang ORDER BY lang_id");
    while (rows.next()) {
        const QString code = rows.text(1).toLower();
        // The column holds a country code, while the lang attribute of a span needs a language
        // code. A row with "EE" is lowered to "ee" and then becomes "et"; other codes are only
        // lowered.
        languages.append({rows.integer(0), code == QLatin1String("ee") ? QStringLiteral("et") : code});
    }
    return languages;
}

// The rows an import writes, with ids in the order of the file.
class BankWriter
{
public:
    // Each INSERT is set up once here and then bound and stepped again for row after row. The
    // writer opens no transaction itself; the caller has begun one before it makes the writer.
    explicit BankWriter(sqlite3 *db)
        : m_db(db), m_category(db, "INSERT INTO category (category_id) VALUES (NULL)"),
          m_categoryText(db,
                         "INSERT INTO category_lang (category_id, lang_id, category_text) VALUES (?, ?, ?)"),
          m_question(db, "INSERT INTO question (question_id, category_id) VALUES (NULL, ?)"),
          m_questionText(db,
                         "INSERT INTO question_lang (question_id, lang_id, question_text) VALUES (?, ?, ?)"),
          m_answer(db, "INSERT INTO answer (answer_id) VALUES (NULL)"),
          m_link(db, "INSERT INTO question_answer (question_id, answer_id, is_True) VALUES (?, ?, ?)"),
          m_answerText(db,
                       "INSERT INTO answer_lang (answer_id, lang_id, answer_text, explanation_text) VALUES "
                       "(?, ?, ?, ?)")
    {}

    // A text for each language, in the bank's order of languages.
    using Texts = QVector<QByteArray>;

    // Returns the new category's id. names must hold an entry for each of langIds, as both are
    // indexed by the same i.
    qint64 category(const QVector<qint64> &langIds, const Texts &names)
    {
        // After the first failed step the && skips every later one, so nothing more is inserted.
        // The id returned is then of no use, but callers need not check each call: written() tells
        // them at the end.
        m_written = m_written && m_category.step();
        // The NULL key leaves the choice of id to SQLite. It has to be read back before the text
        // rows go in, because their inserts can change what sqlite3_last_insert_rowid() returns.
        const qint64 id = sqlite3_last_insert_rowid(m_db);
        for (int i = 0; i < langIds.size(); ++i)
            m_written = m_written && m_categoryText.bind(1, id).bind(2, langIds[i]).bind(3, names[i]).step();
        return id;
    }
    // Works as category() does, with the id that category() returned as the parent, so a
    // question's category must be written first.
    qint64 question(qint64 categoryId, const QVector<qint64> &langIds, const Texts &texts)
    {
        m_written = m_written && m_question.bind(1, categoryId).step();
        const qint64 id = sqlite3_last_insert_rowid(m_db);
        for (int i = 0; i < langIds.size(); ++i)
            m_written = m_written && m_questionText.bind(1, id).bind(2, langIds[i]).bind(3, texts[i]).step();
        return id;
    }
    // Writes three kinds of row: the answer for its id, the link that ties it to the question and
    // says whether it is right, and then one text row per language holding both the answer and its
    // explanation.
    void answer(qint64 questionId, bool right, const QVector<qint64> &langIds, const Texts &texts,
                const Texts &explanations)
    {
        m_written = m_written && m_answer.step();
        const qint64 id = sqlite3_last_insert_rowid(m_db);
        // The flag is stored as the word "true" or "false", not as a number. Both exports compare
        // with the bytes "true", so another spelling here would make right answers read as wrong.
        m_written = m_written && m_link.bind(1, questionId)
                                     .bind(2, id)
                                     .bind(3, right ? QByteArray("true") : QByteArray("false"))
                                     .step();
        for (int i = 0; i < langIds.size(); ++i)
            m_written = m_written && m_answerText.bind(1, id)
                                         .bind(2, langIds[i])
                                         .bind(3, texts[i])
                                         .bind(4, explanations[i])
                                         .step();
    }
    // Stays false once any insert has failed. The imports pass it on to commit().
    bool written() const { return m_written; }

private:
    sqlite3 *m_db;
    // Starts true, so an import that finds no question to write still counts as written.
    bool m_written = true;
    SqliteStatement m_category, m_categoryText, m_question, m_questionText, m_answer, m_link, m_answerText;
};

// Keeps the order of the languages, so ids[i] and languages[i] are the same language and texts
// made against one list can be bound with the other.
QVector<qint64> idsOf(const QVector<Language> &languages)
{
    QVector<qint64> ids;
    for (const Language &language : languages)
        ids.append(language.id);
    return ids;
}

// ---- Moodle XML ----

QString html(const QString &text)
{
    // The escaping has to come first, or the break tags put in for line ends would be escaped as
    // well. A text such as "a & b" comes out as "a &amp; b".
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// The multi-language spans of an element's texts, given in the bank's order of languages.
QString spans(const QStringList &texts, const QVector<Language> &languages)
{
    QString out;
    for (int i = 0; i < texts.size(); ++i) {
        // A language nobody wrote gets no span, and an item with only placeholders gives an empty
        // string. The index i still moves on, so the later texts keep their own language.
        if (texts[i].trimmed() == QLatin1String("SAMPLE TEXT"))
            continue;
        // plainTexts() searches for a span that starts with the lang attribute, so the attribute
        // order written here is part of what the import relies on.
        out += QStringLiteral("<span lang=\"") + languages[i].code +
               QStringLiteral("\" class=\"multilang\">") + html(texts[i]) + QStringLiteral("</span>");
    }
    return out;
}

// Writes an element that wraps a text child, the shape textOf() reads back. CDATA keeps the span
// tags as they are instead of escaping them a second time. The CDATA end mark can't occur inside,
// since html() has already turned each closing angle bracket of a bank text into a reference.
void writeText(QXmlStreamWriter &xml, const QString &element, const QString &htmlText)
{
    xml.writeStartElement(element);
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(htmlText);
    xml.writeEndElement();
    xml.writeEndElement();
}

// The bank's rows in the order the editor keeps them, one statement per level, walked side by side.
class BankWalk
{
public:
    // The three queries sort by the same leading keys: category, then question, then answer. So
    // the deeper cursors never have to go back, and one pass over each is enough. Callers must
    // take a category's questions until nextQuestion() returns false before they ask for the next
    // category; rows left unread would block the cursor for all that follow.
    explicit BankWalk(sqlite3 *db)
        : m_categories(db,
                       "SELECT category_id, category_text FROM category_lang ORDER BY category_id, lang_id"),
          m_questions(db, "SELECT q.category_id, q.question_id, ql.question_text FROM question q "
                          "JOIN question_lang ql ON ql.question_id = q.question_id "
                          "ORDER BY q.category_id, q.question_id, ql.lang_id"),
          m_answers(db,
                    "SELECT qa.question_id, qa.answer_id, qa.is_True, al.answer_text, al.explanation_text "
                    "FROM question q JOIN question_answer qa ON qa.question_id = q.question_id "
                    "JOIN answer_lang al ON al.answer_id = qa.answer_id "
                    "ORDER BY q.category_id, qa.question_id, qa.answer_id, al.lang_id")
    {
        // Each cursor is moved to its first row here and from then on stands on the next row not
        // yet used. Its flag tells whether there is such a row.
        m_categoryLeft = m_categories.next();
        m_questionLeft = m_questions.next();
        m_answerLeft = m_answers.next();
    }

    // One answer with its languages gathered: texts[i] and explanations[i] come from the same row.
    struct Answer
    {
        bool right = false;
        QStringList texts, explanations;
    };

    // The next category's texts; false after the last.
    bool nextCategory(qint64 &id, QStringList &texts)
    {
        texts.clear();
        if (!m_categoryLeft)
            return false;
        id = m_categories.integer(0);
        // Takes rows until the id changes. With rows for categories 1, 1 and 2, the first call
        // gathers two texts and leaves the cursor on the row of category 2, where the next call
        // starts.
        for (; m_categoryLeft && m_categories.integer(0) == id; m_categoryLeft = m_categories.next())
            texts.append(m_categories.text(1));
        return true;
    }
    // The category's next question with its answers; false after its last.
    bool nextQuestion(qint64 categoryId, QStringList &texts, QVector<Answer> &answers)
    {
        texts.clear();
        answers.clear();
        // A row of another category is left where it is for a later call. A category without
        // questions therefore gives false at once and costs no row.
        if (!m_questionLeft || m_questions.integer(0) != categoryId)
            return false;
        const qint64 id = m_questions.integer(1);
        for (; m_questionLeft && m_questions.integer(1) == id; m_questionLeft = m_questions.next())
            texts.append(m_questions.text(2));
        // Answers are matched by question id while their cursor stands on this question. A
        // question without answers leaves the cursor alone and the list empty.
        while (m_answerLeft && m_answers.integer(0) == id) {
            const qint64 answerId = m_answers.integer(1);
            Answer answer;
            answer.right = m_answers.bytes(2) == "true";
            // One row per language, gathered until the answer id changes, in the same way as the
            // texts above.
            for (; m_answerLeft && m_answers.integer(1) == answerId; m_answerLeft = m_answers.next()) {
                answer.texts.append(m_answers.text(3));
                answer.explanations.append(m_answers.text(4));
            }
            answers.append(answer);
        }
        return true;
    }

private:
    SqliteStatement m_categories, m_questions, m_answers;
    bool m_categoryLeft = false, m_questionLeft = false, m_answerLeft = false;
};

int rightAnswers(const QVector<BankWalk::Answer> &answers)
{
    int right = 0;
    for (const BankWalk::Answer &answer : answers)
        right += answer.right ? 1 : 0;
    return right;
}

// A right answer's share of 100 when several are right, as platforms write it ("33.33333").
QString shareOf(int right)
{
    // Five decimals first, then the idle ones are cut: 3 gives "33.33333", while 2 gives
    // "50.00000", then "50." and at last "50".
    QString share = QString::number(100.0 / right, 'f', 5);
    while (share.endsWith(QLatin1Char('0')))
        share.chop(1);
    // The point stops the loop above, so the zeros of "100" survive: "100.00000" is cut to "100."
    // and only then loses its point.
    if (share.endsWith(QLatin1Char('.')))
        share.chop(1);
    return share;
}

// Pulls the bank through BankWalk and writes each question as soon as it is gathered, so memory
// holds one question with its answers, whatever the size of the bank.
bool moodleXmlExport(const char *bankPath, const char *outPath)
{
    sqlite3 *db = openBank(bankPath);
    QFile file(QString::fromLocal8Bit(outPath));
    if (!db || !file.open(QIODevice::WriteOnly))
        return false;
    const QVector<Language> languages = languagesOf(db);
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    BankWalk walk(db);
    qint64 categoryId = 0;
    QStringList names, texts;
    QVector<BankWalk::Answer> answers;
    while (walk.nextCategory(categoryId, names)) {
        // A category is itself a question element, of type "category", placed before its
        // questions. What follows belongs to it until the next such element, which is how the
        // import reads it too.
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        xml.writeStartElement(QStringLiteral("category"));
        // Here the span tags are escaped as ordinary text rather than put in CDATA. An XML reader
        // gives back the same string either way. The import takes the "$course$/" prefix off
        // again.
        xml.writeTextElement(QStringLiteral("text"), QStringLiteral("$course$/") + spans(names, languages));
        xml.writeEndElement();
        xml.writeEndElement();
        while (walk.nextQuestion(categoryId, texts, answers)) {
            // Counted before anything is written, because both the single element and the share in
            // each fraction depend on it and come ahead of the answers' texts.
            const int right = rightAnswers(answers);
            xml.writeStartElement(QStringLiteral("question"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
            xml.writeStartElement(QStringLiteral("name"));
            // The name is the first language's text as the bank holds it, without spans; the
            // writer does the XML escaping. value(0) gives an empty name if there is no text.
            xml.writeTextElement(QStringLiteral("text"), texts.value(0));
            xml.writeEndElement();
            writeText(xml, QStringLiteral("questiontext"), spans(texts, languages));
            // True for exactly one right answer; none or several give "false".
            xml.writeTextElement(QStringLiteral("single"),
                                 right == 1 ? QStringLiteral("true") : QStringLiteral("false"));
            xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("1"));
            const QString share = shareOf(right);
            for (const BankWalk::Answer &answer : qAsConst(answers)) {
                xml.writeStartElement(QStringLiteral("answer"));
                // Right answers split 100 evenly: a lone one gets "100", each of two gets "50".
                // The import asks only whether the fraction is above 0.
                xml.writeAttribute(QStringLiteral("fraction"), answer.right ? share : QStringLiteral("0"));
                xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
                xml.writeStartElement(QStringLiteral("text"));
                xml.writeCDATA(spans(answer.texts, languages));
                xml.writeEndElement();
                writeText(xml, QStringLiteral("feedback"), spans(answer.explanations, languages));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    sqlite3_close(db);
    // The flush pushes out what QFile still buffers, so a write that fails only then, on a full
    // disk for instance, still makes the export fail.
    return !xml.hasError() && file.flush();
}

// The spans' texts by language, plain: the character references and line breaks the export writes
// decoded; the whole text where it has no span.
BankWriter::Texts plainTexts(const QString &html, const QVector<Language> &languages,
                             const QByteArray &missing)
{
    // Each language starts with the placeholder, so one without a span keeps it. The result has
    // one entry per language, as BankWriter needs.
    BankWriter::Texts texts(languages.size(), missing);
    const QLatin1String open("<span lang=\""), close("</span>");
    bool any = false;
    for (int at = html.indexOf(open); at >= 0; at = html.indexOf(open, at)) {
        // The code ends at the next quotation mark. The text starts after the tag's closing
        // bracket, wherever that is, so further attributes such as the class are stepped over.
        const int codeEnd = html.indexOf(QLatin1Char('"'), at + open.size());
        const int textStart = html.indexOf(QLatin1Char('>'), codeEnd) + 1;
        const int textEnd = html.indexOf(close, textStart);
        const QStringView code = QStringView(html).mid(at + open.size(), codeEnd - at - open.size());
        QString text = html.mid(textStart, textEnd - textStart);
        // The ampersand must be decoded last. A bank text that reads "&lt;" is exported as
        // "&amp;lt;"; decoding the ampersand first would turn it into a bare bracket instead of
        // the original four characters.
        text.replace(QLatin1String("<br>"), QLatin1String("\n"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        // A span whose code the bank doesn't have changes no text, yet it still counts as a span
        // for the test below. If a language occurs twice, the later span wins.
        for (int i = 0; i < languages.size(); ++i) {
            if (QStringView(languages[i].code) == code)
                texts[i] = text.trimmed().toUtf8();
        }
        any = true;
        at = textEnd + close.size();
    }
    // A text without spans goes to the first language, trimmed but not decoded, and replaces the
    // placeholder even when it is empty. This needs a bank with at least one language.
    if (!any)
        texts[0] = html.trimmed().toUtf8();
    return texts;
}

// The <text> inside the element the reader stands on, read to the element's end.
QString textOf(QXmlStreamReader &xml)
{
    // On return the reader stands on the element's end tag, so the caller's own
    // readNextStartElement() goes on with the next sibling. Without a text child the result is
    // empty; with several, the last one counts.
    QString text;
    while (xml.readNextStartElement()) {
        // By default readElementText() raises an error on a child element, so the HTML has to come
        // as CDATA or escaped, which is how the export writes it.
        if (xml.name() == QLatin1String("text"))
            text = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    return text;
}

// Runs in one transaction from BEGIN IMMEDIATE, which takes the write lock at once, to commit(),
// so the inserts don't each pay for a transaction of their own.
bool moodleXmlImport(const char *filePath, const char *bankPath)
{
    QFile file(QString::fromLocal8Bit(filePath));
    sqlite3 *db = openBank(bankPath);
    if (!db || !file.open(QIODevice::ReadOnly) ||
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    const QVector<Language> languages = languagesOf(db);
    const QVector<qint64> langIds = idsOf(languages);
    // Declared outside the block below, because the BankWriter it is taken from is gone by the
    // time commit() needs it.
    bool written = true;
    {
        // The block ends the writer's life, and that of its statements, before commit() gets the
        // connection.
        BankWriter bank(db);
        // Keyed by the whole category string, spans included. A file may come back to a category
        // it has left, and its questions then go under the id already there.
        QHash<QString, qint64> categories;
        QString categoryPath;
        qint64 categoryId = 0;
        QXmlStreamReader xml(&file);
        // Each turn that handles a question leaves the reader on that question's end tag, so the
        // next call finds the following one. The root's end tag, or a parse error, makes it return
        // false and ends the loop.
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("question"))
                continue; // into <quiz>
            // Must be read now: the attributes belong to the current start tag and are lost once
            // the reader moves to a child.
            const bool isCategory =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("category");
            BankWriter::Texts questionTexts;
            // Answers are kept back until the question element is finished, since their rows need
            // the id of a question row that isn't written yet.
            struct Read
            {
                bool right;
                BankWriter::Texts texts, explanations;
            };
            QVector<Read> answers;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("category")) {
                    // Set by a category element and kept across the questions that follow. Only
                    // the string is stored here; its spans are taken apart when the category is
                    // first needed.
                    categoryPath = textOf(xml).trimmed().remove(QLatin1String("$course$/"));
                } else if (xml.name() == QLatin1String("questiontext")) {
                    questionTexts = plainTexts(textOf(xml), languages, placeholderText);
                } else if (xml.name() == QLatin1String("answer")) {
                    Read answer;
                    answer.right = xml.attributes().value(QLatin1String("fraction")).toDouble() > 0;
                    // The answer's own text is a direct child and is read on the spot, while
                    // feedback wraps its text one level deeper and so goes through textOf().
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("text"))
                            answer.texts = plainTexts(xml.readElementText(), languages, placeholderText);
                        else if (xml.name() == QLatin1String("feedback"))
                            answer.explanations = plainTexts(textOf(xml), languages, placeholderExplanation);
                        else
                            xml.skipCurrentElement();
                    }
                    answers.append(answer);
                } else {
                    xml.skipCurrentElement();
                }
            }
            // A category element only changes the path. Its row is written with the first question
            // beneath it, so a category without questions leaves no row in the bank.
            if (isCategory)
                continue;
            // For a new path QHash inserts 0, and 0 serves as "not written yet", since the ids
            // SQLite hands out start at 1. The reference lets the new id go straight into the
            // hash.
            qint64 &known = categories[categoryPath];
            if (known == 0)
                known = bank.category(langIds, plainTexts(categoryPath, languages, placeholderText));
            categoryId = known;
            const qint64 questionId = bank.question(categoryId, langIds, questionTexts);
            for (const Read &answer : qAsConst(answers))
                bank.answer(questionId, answer.right, langIds, answer.texts, answer.explanations);
        }
        // A parse error, such as a file cut off in the middle, makes the import fail even if every
        // insert so far went well.
        written = bank.written() && !xml.hasError();
        if (xml.hasError())
            std::fprintf(stderr, "%s\n", qPrintable(xml.errorString()));
    }
    return commit(db, written);
}

// ---- GIFT ----

// A text as GIFT writes it: its control characters escaped, line breaks as "\n".
void appendEscaped(QByteArray &out, const QByteArray &text)
{
    // The reverse of unescaped(): "a=b" becomes "a\=b". The backslash is escaped too, or a text
    // with a backslash followed by n would come back as a line break. Carriage returns are
    // dropped, so a CR LF pair gives a single "\n".
    for (const char c : text) {
        if (c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\')
            out += '\\', out += c;
        else if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
}

// Writes one language only, the one with the lowest lang_id. Three cursors are walked side by side
// as in BankWalk, but with the language fixed each question and answer is a single row.
bool giftExport(const char *bankPath, const char *outPath)
{
    sqlite3 *db = openBank(bankPath);
    FILE *file = std::fopen(outPath, "wb");
    if (!db || !file)
        return false;
    const qint64 langId = languagesOf(db).value(0).id;
    SqliteStatement categories(db, "SELECT category_id, category_text FROM category_lang WHERE lang_id = ? "
                                   "ORDER BY category_id");
    // This sort and that of the answers below must agree on category and question, or the cursors
    // would stop matching.
    SqliteStatement questions(db, "SELECT q.category_id, q.question_id, ql.question_text FROM question q "
                                  "JOIN question_lang ql ON ql.question_id = q.question_id "
                                  "WHERE ql.lang_id = ? ORDER BY q.category_id, q.question_id");
    SqliteStatement answers(db, "SELECT qa.question_id, qa.is_True, al.answer_text, al.explanation_text "
                                "FROM question q JOIN question_answer qa ON qa.question_id = q.question_id "
                                "JOIN answer_lang al ON al.answer_id = qa.answer_id WHERE al.lang_id = ? "
                                "ORDER BY q.category_id, qa.question_id, qa.answer_id");
    categories.bind(1, langId);
    questions.bind(1, langId);
    answers.bind(1, langId);
    // Both inner cursors stand on their first row before the loop starts, and each inner loop
    // leaves its cursor on the first row that isn't its own.
    bool questionLeft = questions.next();
    bool answerLeft = answers.next();
    QByteArray out;
    // The sign is missing from the text on purpose: it depends on how many answers are right,
    // which is known only after the last one has been read.
    struct AnswerLine
    {
        bool right;
        QByteArray text; // escaped, with its feedback and line end
    };
    QVector<AnswerLine> answerLines;
    while (categories.next()) {
        const qint64 categoryId = categories.integer(0);
        // The name has to fit on its one line, so line breaks become spaces. It isn't escaped, and
        // the import takes it as it stands.
        out += "$CATEGORY: " + categories.bytes(1).replace('\n', ' ') + "\n\n";
        for (; questionLeft && questions.integer(0) == categoryId; questionLeft = questions.next()) {
            const qint64 questionId = questions.integer(1);
            // Decides the sign of the right answers: 1 right of 4 gives "=", 2 of 4 give "~%50%"
            // each, and a single answer that is right gives "~%100%".
            int right = 0;
            answerLines.clear();
            for (; answerLeft && answers.integer(0) == questionId; answerLeft = answers.next()) {
                AnswerLine line{answers.bytes(1) == "true", {}};
                right += line.right ? 1 : 0;
                appendEscaped(line.text, answers.bytes(2));
                const QByteArray explanation = answers.bytes(3);
                // An empty explanation leaves out the "#" altogether. One in the text itself has
                // been escaped, so the first bare "#" marks the feedback.
                if (!explanation.isEmpty())
                    line.text += " #", appendEscaped(line.text, explanation);
                line.text += '\n';
                answerLines.append(line);
            }
            // A lone right answer among wrong ones is "="; several right ones share the marks.
            const QByteArray rightSign = right == 1 && answerLines.size() > 1
                                             ? QByteArray("=")
                                             : "~%" + shareOf(right).toLatin1() + '%';
            // Braces inside the text are escaped, so the first bare one is the brace that opens
            // the answers; findUnescaped() depends on this.
            appendEscaped(out, questions.bytes(2));
            out += " {\n";
            for (const AnswerLine &line : qAsConst(answerLines))
                out += (line.right ? rightSign : QByteArray("~")) + line.text;
            // The empty line after the brace is what ends the question for the import.
            out += "}\n\n";
            // Output is gathered and written in pieces of a little over 65536 bytes. The test
            // comes after a whole question, so the buffer can exceed the limit by one question's
            // length.
            if (out.size() > (1 << 16)) {
                std::fwrite(out.constData(), 1, size_t(out.size()), file);
                out.clear();
            }
        }
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), file);
    sqlite3_close(db);
    return std::fclose(file) == 0;
}

// The index of the first c at or after from that no backslash escapes; -1 when there is none.
int findUnescaped(const QByteArray &text, char c, int from = 0)
{
    // A backslash takes the next character with it, whatever that is. In two backslashes followed
    // by a brace, the pair is skipped and the brace is found. A backslash at the very end just
    // ends the loop.
    for (int i = from; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == c)
            return i;
    }
    return -1;
}

QByteArray unescaped(const QByteArray &text)
{
    QByteArray plain;
    for (int i = 0; i < text.size(); ++i) {
        // A backslash before n gives a line break; before any other character it drops out and the
        // character stays. One at the very end has nothing to escape and is kept.
        if (text[i] == '\\' && i + 1 < text.size())
            plain += text[++i] == 'n' ? '\n' : text[i];
        else
            plain += text[i];
    }
    // The trim also removes the space that the export puts before "{" and "#", and the line end
    // after each answer.
    return plain.trimmed();
}

// Gathers lines into a block and, at each empty line, has finish() turn the block into rows. As in
// the XML import, one transaction spans the whole file, and the writer is gone before commit().
bool giftImport(const char *filePath, const char *bankPath)
{
    FILE *file = std::fopen(filePath, "rb");
    sqlite3 *db = openBank(bankPath);
    if (!db || !file || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    const QVector<qint64> langIds = idsOf(languagesOf(db));
    // A GIFT file carries one language, so the text goes to the bank's first and the rest get the
    // placeholder, which gives BankWriter its entry per language.
    const auto inFirstLanguage = [&langIds](const QByteArray &text, const QByteArray &others) {
        BankWriter::Texts texts(langIds.size(), others);
        texts[0] = text;
        return texts;
    };
    bool written = true;
    {
        BankWriter bank(db);
        QHash<QByteArray, qint64> categories;
        QByteArray category;
        QByteArray block;
        char buffer[1 << 16];
        // A question ends at an empty line outside its braces.
        const auto finish = [&] {
            // A block without an opening brace writes nothing. This is the usual case after a
            // category line, where the empty line finds the block empty.
            const int open = findUnescaped(block, '{');
            if (open < 0)
                return;
            const int close = findUnescaped(block, '}', open);
            // As in the XML import, 0 means the category has no row yet, so one is written only
            // when a question needs it.
            qint64 &categoryId = categories[category];
            if (categoryId == 0)
                categoryId = bank.category(langIds, inFirstLanguage(category, placeholderText));
            const qint64 questionId = bank.question(
                categoryId, langIds, inFirstLanguage(unescaped(block.left(open)), placeholderText));
            const QByteArray answers = block.mid(open + 1, close - open - 1);
            // Each turn takes one answer: at stands on its sign and end on the next bare sign or
            // past the last character.
            for (int at = 0; at < answers.size();) {
                while (at < answers.size() && answers[at] != '=' && answers[at] != '~')
                    ++at;
                if (at == answers.size())
                    break;
                int end = at + 1;
                // Steps over an escaped character in one go, so "\=" doesn't end the answer. After
                // a last lone backslash end can lie one past the size; mid() clips that and the
                // loop condition still holds.
                while (end < answers.size() && answers[end] != '=' && answers[end] != '~')
                    end += answers[end] == '\\' ? 2 : 1;
                QByteArray body = answers.mid(at + 1, end - at - 1);
                bool right = answers[at] == '=';
                // A weight overrides the sign: "~%50%Yes" is a right answer with the text "Yes",
                // although "~" alone means wrong. A weight of 0 or less is wrong.
                if (body.startsWith('%')) {
                    const int weightEnd = body.indexOf('%', 1);
                    right = body.mid(1, weightEnd - 1).toDouble() > 0;
                    body = body.mid(weightEnd + 1);
                }
                const int hash = findUnescaped(body, '#');
                // Without feedback the first language gets an empty explanation, not the
                // placeholder, which goes to the other languages only.
                bank.answer(questionId, right, langIds,
                            inFirstLanguage(unescaped(hash < 0 ? body : body.left(hash)), placeholderText),
                            inFirstLanguage(hash < 0 ? QByteArray() : unescaped(body.mid(hash + 1)),
                                            placeholderExplanation));
                at = end;
            }
        };
        while (std::fgets(buffer, sizeof buffer, file)) {
            // Trimmed first, so a line of blanks, or one holding just a carriage return, ends a
            // question as well.
            const QByteArray line = QByteArray(buffer).trimmed();
            if (line.isEmpty()) {
                finish();
                block.clear();
            } else if (line.startsWith("$CATEGORY:")) {
                // 10 is the length of "$CATEGORY:". The name applies to every block finished from
                // now on, so an empty line has to come before it; a question still open would be
                // filed under the new name.
                category = line.mid(10).trimmed();
            } else {
                if (!block.isEmpty())
                    block += '\n';
                block += line;
            }
        }
        // Takes the last question when the file ends without an empty line. After a file from the
        // export the block is already empty and this does nothing.
        finish();
        written = bank.written();
    }
    std::fclose(file);
    return commit(db, written);
}

} // namespace

// The exit status is 0 only when the command ran through and reported success, so a script can
// tell a failed run from a timed one.
int main(int argc, char *argv[])
{
    const QByteArray command = argc > 1 ? argv[1] : "";
    bool done = false;
    // Opens no file and no bank, so its time is the cost of starting and ending the process. The
    // other commands need exactly two arguments; with any other number they end up at the message
    // for an unknown command.
    if (command == "nothing")
        done = true;
    else if (command == "moodlexml-export" && argc == 4)
        done = moodleXmlExport(argv[2], argv[3]);
    else if (command == "moodlexml-import" && argc == 4)
        done = moodleXmlImport(argv[2], argv[3]);
    else if (command == "gift-export" && argc == 4)
        done = giftExport(argv[2], argv[3]);
    else if (command == "gift-import" && argc == 4)
        done = giftImport(argv[2], argv[3]);
    else
        std::fprintf(stderr, "bench_platformfloor: unknown command\n");
    return done ? 0 : 1;
}
