// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/questionwalk.h"

#include "common/core/rowreader.h"
#include "common/core/sqlfailure.h"

#include <QHash>

namespace {

// Walks the questions in id order and gathers each one's texts and answers from two further reads
// that advance in step, like a merge of sorted lists. Category names are the exception: they are
// read whole beforehand and looked up by id. The walk depends on the reads sharing the order by
// question id.
QByteArray utf8OrEmpty(const RowReader::Text &text)
{
    // A NULL text becomes an empty one and still takes its place in the list.
    return QByteArray(text.isNull() ? "" : text.data, text.size);
}

} // namespace

QString forEachQuestion(const QSqlDatabase &db, const std::function<void(const QuestionTexts &)> &visit)
{
    QHash<qint64, QByteArrayList> categoryNames;
    {
        RowReader categories(
            db, QStringLiteral(
                    "SELECT category_id, category_text FROM category_lang ORDER BY category_id, lang_id"));
        while (categories.next())
            categoryNames[categories.integer(0)].append(utf8OrEmpty(categories.text(1)));
        // next also ends the loop when the read fails, so the end alone does not prove that all
        // names came.
        if (categories.failed())
            return errorSentence(categories.lastError());
    }

    // Three reads in question id order, walked side by side; rows of questions that no longer exist
    // are passed over.
    RowReader questions(
        db, QStringLiteral("SELECT question_id, category_id FROM question ORDER BY question_id ASC"));
    RowReader texts(db, QStringLiteral("SELECT question_id, question_text FROM question_lang "
                                       "ORDER BY question_id, lang_id"));
    // The left join keeps answers without any text, and the order puts all language rows of an
    // answer next to each other.
    RowReader answers(db, QStringLiteral("SELECT qa.question_id, qa.answer_id, "
                                         "CASE qa.is_True WHEN 'true' THEN 1 WHEN 'false' THEN 2 ELSE 0 END, "
                                         "al.lang_id IS NULL, al.answer_text, al.explanation_text "
                                         "FROM question_answer qa LEFT JOIN answer_lang al ON al.answer_id = "
                                         "qa.answer_id ORDER BY qa.question_id, qa.answer_id, al.lang_id"));
    // Both reads stand one row ahead: a row of a later question stays current until the walk
    // reaches that question.
    bool textLeft = texts.next();
    bool answerLeft = answers.next();
    QuestionTexts question;
    while (questions.next()) {
        const qint64 questionId = questions.integer(0);
        question.categoryNames = categoryNames.value(questions.integer(1));
        question.questionTexts.clear();
        // With questions 3 and 7 and text rows for 3, 5 and 7, the turn of 7 first passes over row
        // 5, then takes its own.
        for (; textLeft && texts.integer(0) <= questionId; textLeft = texts.next()) {
            if (texts.integer(0) == questionId)
                question.questionTexts.append(utf8OrEmpty(texts.text(1)));
        }
        QList<QuestionTexts::Answer> right;
        QList<QuestionTexts::Answer> wrong;
        // Reset for each question, so that its first answer row opens a new entry.
        qint64 answerId = -1;
        QList<QuestionTexts::Answer> *group = nullptr;
        for (; answerLeft && answers.integer(0) <= questionId; answerLeft = answers.next()) {
            if (answers.integer(0) != questionId)
                continue;
            if (answers.integer(1) != answerId) {
                answerId = answers.integer(1);
                // A truth value that is neither text leaves the answer out.
                const qint64 truth = answers.integer(2);
                // Stays null for all language rows of an answer left out, so their texts are
                // skipped too.
                group = truth == 1 ? &right : truth == 2 ? &wrong : nullptr;
                if (group) {
                    group->append(QuestionTexts::Answer());
                    group->last().right = truth == 1;
                }
            }
            // No language: the answer has no text at all.
            if (group && answers.integer(3) == 0) {
                group->last().texts.append(utf8OrEmpty(answers.text(4)));
                group->last().explanations.append(utf8OrEmpty(answers.text(5)));
            }
        }
        question.answers = right + wrong;
        // The same object is refilled on the next turn, so visit must copy what it wants to keep.
        visit(question);
    }
    // A failure shows only here, after visit may have had some of the questions; a caller must not
    // take those for the whole bank.
    for (const RowReader *rows : {&questions, &texts, &answers}) {
        if (rows->failed())
            return errorSentence(rows->lastError());
    }
    return QString();
}
