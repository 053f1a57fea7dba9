// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/platforms/aiken.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Aiken {

namespace {

// Turns Aiken text into one imported category and writes the bank's questions back out as Aiken.
// Reading goes line by line: question text and choices collect in a Pending until an ANSWER line
// makes them a Question, and the first broken rule refuses the whole file. Writing tests a
// question fully before adding its lines, and reports the reason when it cannot go out. Both
// directions share the two line patterns, so the writer turns away a text that the reader would
// take for a choice or an ANSWER line.
const QRegularExpression &choicePattern()
{
    // Takes a capital, a mark and then white space: "B) 12 km" gives B and "12 km", while "b) 12
    // km" and "B)12 km" stay question text.
    static const QRegularExpression pattern(QStringLiteral("^([A-Z])[.)]\\s+(.*)$"));
    return pattern;
}

// One letter must end the line: "answer: b" matches, but "ANSWER: AB" does not and is then handled
// as question text.
const QRegularExpression &answerPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^ANSWER:\\s*([A-Z])$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("Aiken", text);
}

// A question as it is read: where it starts, its text, its choices by letter.
struct Pending
{
    int line = 0;
    QStringList text;
    QList<QPair<QChar, QString>> choices;

    bool isEmpty() const { return text.isEmpty() && choices.isEmpty(); }
};

} // namespace

ImportedQuestions parse(const QByteArray &utf8, const QString &fileName, qint64 langId)
{
    ImportedQuestions result;
    Category category(-1);
    category.texts = {LanguageText(langId, PlatformFile::categoryNameFor(fileName))};
    Pending pending;
    // Clearing the categories keeps a problem from coming together with questions; returning the
    // result lets parse refuse and leave in one statement.
    const auto refuse = [&](int line, const QString &reason) {
        result.problem = PlatformFile::problemAt(fileName, line, reason);
        result.categories.clear();
        return result;
    };

    const QStringList lines = PlatformFile::linesOf(QString::fromUtf8(utf8));
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const QString text = lines.at(i).trimmed();
        // Blank lines are skipped, not taken as separators: an ANSWER line is what ends a
        // question.
        if (text.isEmpty())
            continue;
        if (const QRegularExpressionMatch answer = answerPattern().match(text); answer.hasMatch()) {
            if (pending.choices.isEmpty())
                return refuse(line, tr("an ANSWER line without a question and its choices before it."));
            // Choice letters are capitals while the ANSWER pattern ignores case, so without
            // toUpper "ANSWER: b" would name none of them.
            const QChar letter = answer.captured(1).at(0).toUpper();
            Question question(-1);
            question.texts = {LanguageText(langId, pending.text.join(QLatin1Char('\n')))};
            bool named = false;
            for (const auto &[choiceLetter, choiceText] : qAsConst(pending.choices)) {
                Answer choice(0);
                choice.texts = {LanguageText(langId, choiceText)};
                choice.explanations = {LanguageText(langId, QString())};
                choice.setTrue(choiceLetter == letter);
                named = named || choiceLetter == letter;
                question.addAnswer(choice);
            }
            if (!named)
                return refuse(
                    line, tr("the ANSWER names %1, which is none of the question's choices.").arg(letter));
            category.addQuestion(question);
            pending = Pending();
            continue;
        }
        if (const QRegularExpressionMatch choice = choicePattern().match(text); choice.hasMatch()) {
            if (pending.text.isEmpty())
                return refuse(line, tr("a choice without a question before it."));
            const QChar letter = choice.captured(1).at(0);
            // Letters may skip or come out of order, but a repeated one would make two answers
            // right when ANSWER names it.
            for (const auto &known : qAsConst(pending.choices)) {
                if (known.first == letter)
                    return refuse(line, tr("the choice %1 is given twice.").arg(letter));
            }
            pending.choices.append({letter, choice.captured(2).trimmed()});
            continue;
        }
        // A plain line cannot continue the last choice. The problem points at the line where the
        // unfinished question began, not at this one.
        if (!pending.choices.isEmpty())
            return refuse(pending.line, tr("the question has no ANSWER line after its choices."));
        if (pending.text.isEmpty())
            pending.line = line;
        pending.text.append(text);
    }
    if (!pending.isEmpty()) {
        return refuse(pending.line, pending.choices.isEmpty()
                                        ? tr("the question has no choices and no ANSWER line.")
                                        : tr("the question has no ANSWER line after its choices."));
    }
    if (category.questions.isEmpty())
        return refuse(1, tr("the file holds no question in the Aiken format."));
    result.categories.append(category);
    // Runs after the append because it marks the elements held in the result, not the local
    // category.
    markImported(result.categories, langId);
    return result;
}

namespace {

// Why the question cannot go out in Aiken, or an empty text; its lines are then added.
QString writeQuestion(const Question &question, qint64 langId, QString &out)
{
    const QString text = PlatformFile::textIn(question.texts, langId);
    QStringList choices;
    int right = 0;
    QChar rightLetter;
    for (const Answer &answer : question.answers) {
        if (answer.state == Deleted)
            continue;
        const QString choice = PlatformFile::textIn(answer.texts, langId);
        if (choice.trimmed().isEmpty() || choice.contains(QLatin1Char('\n')) ||
            choice.contains(QLatin1Char('\r')))
            return tr("an answer has no text of one line in this language");
        if (answer.isTrue()) {
            ++right;
            // Taken before the choice is appended, so the size is still this answer's index: a
            // deleted answer, a wrong one and then the right one give 1, hence B.
            rightLetter = QChar(char16_t(u'A' + choices.size()));
        }
        choices.append(choice);
    }
    if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return tr("it has no text of one line in this language");
    // "A. Lincoln was born where?" would come back as choice A. The trimmed text is tested because
    // parse trims its lines too.
    if (choicePattern().match(text.trimmed()).hasMatch() || answerPattern().match(text.trimmed()).hasMatch())
        return tr("its text would read as a choice or an ANSWER line");
    // A 27th letter would fall outside A to Z, which choicePattern does not match.
    if (choices.size() > 26)
        return tr("it has more than 26 answers");
    if (right != 1)
        return tr("Aiken takes one right answer, it has %1").arg(right);
    // Nothing is added to out above this point, so a refused question leaves no half-written lines
    // behind.
    out += text.trimmed() + QLatin1Char('\n');
    for (int i = 0; i < choices.size(); ++i)
        out += QChar(char16_t(u'A' + i)) + QStringLiteral(". ") + choices.at(i).trimmed() + QLatin1Char('\n');
    out += QStringLiteral("ANSWER: ") + rightLetter + QStringLiteral("\n\n");
    return QString();
}

} // namespace

void write(const UserDataBase &bank, qint64 langId, QStringList &leftOut, QIODevice &device)
{
    QString out;
    for (const Category &category : bank.categories) {
        if (category.state == Deleted)
            continue;
        for (const Question &question : category.questions) {
            if (question.state == Deleted)
                continue;
            if (const QString why = writeQuestion(question, langId, out); !why.isEmpty())
                leftOut.append(PlatformFile::leftOutLine(category, question, langId, why));
            PlatformFile::writeOnce(device, out, 1 << 15);
        }
    }
    PlatformFile::writeOnce(device, out, 0);
}

} // namespace Aiken
