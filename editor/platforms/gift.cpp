// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/platforms/gift.h"

#include "editor/platforms/multilang.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Gift {

namespace {

// Reads GIFT text into bank categories and writes one language of the bank as GIFT. Reading has
// three stages: blocksOf cuts the file into blocks and tracks braces and the category in force,
// parse takes each block apart and decides its kind, and choicesOf splits the answers between the
// braces. Escapes stay in the text through all of these, since the searches for control characters
// depend on them, and TextReader removes them last. Writing escapes each question, answer and
// explanation, and picks answer marks that parse will read back as multiple choice.
QString tr(const char *text)
{
    return QCoreApplication::translate("Gift", text);
}

// A question's lines as read: where it starts and its text, lines joined by '\n', comments left out.
struct Block
{
    int line = 0;
    QString text;
    QString category; // the $CATEGORY in force
};

// The index of the first c at or after from that no backslash escapes; -1 when there is none.
int findUnescaped(const QString &text, QChar c, int from = 0)
{
    // The character after a backslash is stepped over whatever it is. Of two backslashes before c
    // the second is therefore used up, and c is found.
    for (int i = from; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\'))
            ++i;
        else if (text.at(i) == c)
            return i;
    }
    return -1;
}

// Compares at each unescaped position through a view, without copying the rest of the text. In
// "a\->b" the "-" is stepped over, so a search for "->" gives -1.
int findUnescaped(const QString &text, const QString &what, int from = 0)
{
    for (int i = from; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\'))
            ++i;
        else if (QStringView(text).mid(i).startsWith(what))
            return i;
    }
    return -1;
}

// The text as written: "\~" and the other escapes as the character, "\n" as a line break.
QString unescaped(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    // One pass, so a character made by an escape is not read as an escape again: two backslashes
    // and an "n" give a backslash and an "n", not a line break.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and stays as it is.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            plain += c;
            continue;
        }
        const QChar next = text.at(++i);
        if (next == QLatin1Char('n'))
            plain += QLatin1Char('\n');
        else if (QStringLiteral("~=#{}:\\").contains(next))
            plain += next;
        else
            plain += c, plain += next;
    }
    return plain;
}

// What a text of the file becomes in the bank: unescaped, plain where it is written as HTML or Markdown,
// in each language its multi-language parts name, else in the language receiving.
struct TextReader
{
    const QList<languageType> &languages;
    const languageType &receiving;
    // Handed to each bankTexts call and at the end to categories.finish, so one reader has to
    // serve the whole file.
    int media = 0;

    LanguageTexts operator()(const QString &text, PlatformFile::TextFormat format)
    {
        // Trimming comes after unescaping, so line breaks written as "\n" at either end go too.
        return MultiLang::bankTexts(unescaped(text).trimmed(), format, languages, receiving, media);
    }
};

// The mark and the rightness are kept apart because a weight overrides the mark: "=%0%x" is marked
// but wrong, "~%50%x" is right without the mark. parse uses markedEqual to tell short-answer
// questions.
struct Choice
{
    bool right = false;
    QString text;
    QString feedback;
    bool matching = false;
    bool markedEqual = false;
};

// The answers between the braces: each starts at an unescaped "=" or "~", may carry a "%weight%", and
// its feedback follows an unescaped "#". "####" starts the question's general feedback, which the bank
// has no place for.
QList<Choice> choicesOf(const QString &answers)
{
    QList<Choice> choices;
    int i = 0;
    const auto startsAt = [&answers](int at) {
        return answers.at(at) == QLatin1Char('=') || answers.at(at) == QLatin1Char('~');
    };
    // Anything before the first mark is dropped. Without a mark the loop runs to the end and the
    // list stays empty.
    while (i < answers.size() && !startsAt(i)) {
        if (answers.at(i) == QLatin1Char('\\'))
            ++i;
        ++i;
    }
    while (i < answers.size()) {
        Choice choice;
        choice.markedEqual = answers.at(i) == QLatin1Char('=');
        int end = i + 1;
        while (end < answers.size() && !startsAt(end)) {
            // Steps over the escaped character as well, so "\=" does not start a new choice. After
            // a trailing backslash end may be one past the size; mid cuts that off and the outer
            // loop ends.
            if (answers.at(end) == QLatin1Char('\\'))
                ++end;
            ++end;
        }
        QString body = answers.mid(i + 1, end - i - 1);
        static const QRegularExpression weight(QStringLiteral("^\\s*%(-?\\d+(?:\\.\\d+)?)%"));
        // The mark gives the default and a weight replaces it: "~%50%Paris #ok" becomes 50
        // percent, text "Paris " and feedback "ok". A weight of zero or less makes the choice
        // wrong.
        double percent = choice.markedEqual ? 100 : 0;
        if (const QRegularExpressionMatch match = weight.match(body); match.hasMatch()) {
            percent = match.captured(1).toDouble();
            body = body.mid(match.capturedLength());
        }
        choice.right = percent > 0;
        // Has to come before the search for a single "#", which would otherwise take the first of
        // the four as the start of this choice's feedback.
        const int general = findUnescaped(body, QStringLiteral("####"));
        if (general >= 0)
            body.truncate(general);
        const int hash = findUnescaped(body, QLatin1Char('#'));
        choice.text = hash >= 0 ? body.left(hash) : body;
        choice.feedback = hash >= 0 ? body.mid(hash + 1) : QString();
        // Looks at the text alone, so an arrow inside feedback does not turn the question into a
        // matching one.
        choice.matching = findUnescaped(choice.text, QStringLiteral("->")) >= 0;
        choices.append(choice);
        i = end;
    }
    return choices;
}

// The blocks of the file; problem says where a brace is left open.
QList<Block> blocksOf(const QString &text, const QString &fileName, QString &problem)
{
    QList<Block> blocks;
    QString category;
    Block current;
    // Counts open braces across lines. While it is above 0, blank lines and $CATEGORY lines belong
    // to the question instead of ending it.
    int depth = 0;
    int openedAt = 0;
    const auto finish = [&] {
        // Called wherever a block may end, so it has to cope with an empty one: several blank
        // lines in a row add nothing.
        if (!current.text.trimmed().isEmpty())
            blocks.append(current);
        current = Block();
    };
    const QStringList lines = PlatformFile::linesOf(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QString trimmed = line.trimmed();
        if (depth == 0 && trimmed.isEmpty()) {
            finish();
            continue;
        }
        // Comment lines go even inside braces, and do not end the block around them.
        if (trimmed.startsWith(QLatin1String("//")))
            continue;
        if (depth == 0 && trimmed.startsWith(QLatin1String("$CATEGORY:"))) {
            finish();
            // "$CATEGORY:" is 10 characters long. The path stays in force for the blocks that
            // follow until another such line.
            category = trimmed.mid(10).trimmed();
            continue;
        }
        if (current.text.isEmpty()) {
            // Set with the block's first line, so messages name where the question starts; the
            // category is copied here because it may change before the next block.
            current.line = i + 1;
            current.category = category;
        } else {
            current.text += QLatin1Char('\n');
        }
        current.text += line;
        // Escaped braces are stepped over and a "}" with nothing open is ignored, so depth does
        // not go below 0.
        for (int k = 0; k < line.size(); ++k) {
            if (line.at(k) == QLatin1Char('\\')) {
                ++k;
            } else if (line.at(k) == QLatin1Char('{')) {
                // Remembers the outermost open brace, which is the line reported if the file ends
                // inside it.
                if (depth == 0)
                    openedAt = i + 1;
                ++depth;
            } else if (line.at(k) == QLatin1Char('}') && depth > 0) {
                --depth;
            }
        }
    }
    if (depth > 0)
        problem = PlatformFile::problemAt(fileName, openedAt, tr("a { that is never closed."));
    finish();
    return blocks;
}

} // namespace

ImportedQuestions parse(const QByteArray &utf8, const QString &fileName, const QList<languageType> &languages,
                        const languageType &receiving)
{
    ImportedQuestions result;
    const QList<Block> blocks = blocksOf(QString::fromUtf8(utf8), fileName, result.problem);
    // An open brace swallows the lines after it into one block, so the blocks are not used once
    // there is a problem.
    if (!result.problem.isEmpty())
        return result;
    PlatformFile::ImportedCategories categories;
    TextReader bankTexts{languages, receiving};
    const auto leaveOut = [&](const Block &block, const QString &name, const QString &why) {
        result.leftOut.append(PlatformFile::leftOutAt(fileName, block.line, name, why));
    };
    for (const Block &block : blocks) {
        QString text = block.text.trimmed();
        QString name;
        if (text.startsWith(QLatin1String("::"))) {
            // Starts at 2 to pass the opening "::". In "::Q1::Text" the end is 4, giving the name
            // "Q1" and the text from index 6. A name that is never closed stays part of the text.
            const int end = findUnescaped(text, QStringLiteral("::"), 2);
            if (end > 0) {
                name = unescaped(text.mid(2, end - 2)).trimmed();
                text = text.mid(end + 2).trimmed();
            }
        }
        // Without a mark a text is plain; [moodle], the platform's own format, takes HTML.
        PlatformFile::TextFormat textFormat = PlatformFile::TextFormat::Plain;
        // Tested after the name is removed, since the mark stands between name and text. It has to
        // be the first thing there and in lower case.
        static const QRegularExpression format(QStringLiteral("^\\[(html|moodle|plain|markdown)\\]"));
        if (const QRegularExpressionMatch match = format.match(text); match.hasMatch()) {
            textFormat = match.captured(1) == QLatin1String("markdown") ? PlatformFile::TextFormat::Markdown
                         : match.captured(1) == QLatin1String("plain")  ? PlatformFile::TextFormat::Plain
                                                                        : PlatformFile::TextFormat::Html;
            text = text.mid(match.capturedLength());
        }
        const int open = findUnescaped(text, QLatin1Char('{'));
        if (open < 0) {
            leaveOut(block, name, tr("a description, not a question"));
            continue;
        }
        int close = findUnescaped(text, QLatin1Char('}'), open);
        if (close < 0)
            close = int(text.size());
        const QString before = text.left(open).trimmed();
        const QString answers = text.mid(open + 1, close - open - 1).trimmed();
        const QString after = text.mid(close + 1).trimmed();
        QString questionText = before;
        // "He lives in {...} now." becomes "He lives in _____ now.", while a full stop after the
        // braces joins the blank without a space.
        if (!after.isEmpty()) {
            // A missing word: the blank stands where the answers stood.
            questionText += QStringLiteral(" _____");
            questionText += after.at(0).isLetterOrNumber() ? QStringLiteral(" ") + after : after;
        }
        Question question(-1);
        // Filled before the answers are read, because truthWords takes the question's texts.
        question.texts = bankTexts(questionText, textFormat);
        static const QRegularExpression truth(QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#.*)?$"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
        if (answers.isEmpty()) {
            leaveOut(block, name, tr("an essay question"));
            continue;
        }
        if (answers.startsWith(QLatin1Char('#'))) {
            leaveOut(block, name, tr("a numerical question"));
            continue;
        }
        // Comes before choicesOf, as these answers carry no "=" or "~". The pattern lets feedback
        // run over several lines.
        if (const QRegularExpressionMatch match = truth.match(answers); match.hasMatch()) {
            const bool isTrue = match.captured(1).at(0).toUpper() == QLatin1Char('T');
            // "{TRUE #shown for a wrong answer #shown for the right one}"
            QStringList feedback;
            QString rest = match.captured(2);
            // Splits at unescaped "#": "#a#b" gives "a" and "b". "####" ends the list, as what
            // follows is general feedback.
            for (int hash = findUnescaped(rest, QLatin1Char('#')); hash >= 0;) {
                if (QStringView(rest).mid(hash).startsWith(QLatin1String("####")))
                    break;
                const int next = findUnescaped(rest, QLatin1Char('#'), hash + 1);
                feedback << rest.mid(hash + 1, next < 0 ? -1 : next - hash - 1);
                hash = next;
            }
            // The two answers come out in the order True, False whichever is right. Feedback 0
            // goes to the wrong one and 1 to the right one; value gives an empty text where the
            // file has none.
            for (bool word : {true, false}) {
                Answer answer(0);
                answer.texts = MultiLang::truthWords(question.texts, word, languages, receiving);
                const bool right = word == isTrue;
                answer.explanations = bankTexts(feedback.value(right ? 1 : 0), textFormat);
                answer.setTrue(right);
                question.addAnswer(answer);
            }
        } else {
            const QList<Choice> choices = choicesOf(answers);
            if (std::any_of(choices.begin(), choices.end(), [](const Choice &c) { return c.matching; })) {
                leaveOut(block, name, tr("a matching question"));
                continue;
            }
            // True for an empty list as well, so braces without any mark are left out here instead
            // of making a question with no answers.
            if (std::all_of(choices.begin(), choices.end(), [](const Choice &c) { return c.markedEqual; })) {
                leaveOut(block, name, tr("a short-answer question"));
                continue;
            }
            for (const Choice &choice : choices) {
                Answer answer(0);
                answer.texts = bankTexts(choice.text, textFormat);
                answer.explanations = bankTexts(choice.feedback, textFormat);
                answer.setTrue(choice.right);
                question.addAnswer(answer);
            }
        }
        const QString categoryText = block.category.isEmpty() ? PlatformFile::categoryNameFor(fileName)
                                                              : PlatformFile::categoryNameOf(block.category);
        // The category's texts are passed as a function, which leaves it to add whether they are
        // built.
        categories.add(
            categoryText, [&] { return bankTexts(categoryText, PlatformFile::TextFormat::Plain); }, question);
    }
    categories.finish(result, fileName, bankTexts.media);
    return result;
}

namespace {

// A text as GIFT writes it: its control characters escaped, line breaks as "\n".
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Goes character by character, so the backslashes put in are not escaped themselves: "a=b"
        // becomes "a\=b". Writing a line break as "\n" also keeps an empty line in a text from
        // ending the question when it is read.
        if (QStringLiteral("~=#{}:\\").contains(c))
            out += QLatin1Char('\\'), out += c;
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c != QLatin1Char('\r'))
            out += c;
    }
    return out;
}

// "%33.33333%": a right answer's share when several are right.
QString share(int rightAnswers)
{
    return QStringLiteral("%") + PlatformFile::shareOf(rightAnswers) + QStringLiteral("%");
}

} // namespace

void write(const UserDataBase &bank, qint64 langId, QStringList &leftOut, QIODevice &device)
{
    QString out;
    for (const Category &category : bank.categories) {
        if (category.state == Deleted)
            continue;
        const QString categoryText = PlatformFile::textIn(category.texts, langId);
        // The category has to fit on one line, as blocksOf reads it from a single line, so its
        // line breaks become spaces.
        out += QStringLiteral("$CATEGORY: ") +
               QString(categoryText).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QStringLiteral("\n\n");
        for (const Question &question : category.questions) {
            if (question.state == Deleted)
                continue;
            const QString text = PlatformFile::textIn(question.texts, langId);
            // Counted before anything is written, since both leaving the question out and the mark
            // of each answer depend on it.
            int right = 0;
            for (const Answer &answer : question.answers)
                right += answer.state != Deleted && answer.isTrue() ? 1 : 0;
            const QString why = text.trimmed().isEmpty() ? tr("it has no text in this language")
                                : right == 0             ? tr("it has no right answer")
                                                         : QString();
            if (!why.isEmpty()) {
                leftOut.append(PlatformFile::leftOutLine(category, question, langId, why));
                continue;
            }
            // A text GIFT would read as a comment, a category or a format is marked plain.
            const bool marked = text.startsWith(QLatin1String("//")) || text.startsWith(QLatin1Char('$')) ||
                                text.startsWith(QLatin1Char('['));
            out += (marked ? QStringLiteral("[plain]") : QString()) + escaped(text) + QStringLiteral(" {\n");
            // A lone "=" answer, or only "=" answers, would read back as a short-answer question.
            const bool anyWrong =
                std::any_of(question.answers.begin(), question.answers.end(),
                            [](const Answer &a) { return a.state != Deleted && !a.isTrue(); });
            for (const Answer &answer : question.answers) {
                if (answer.state == Deleted)
                    continue;
                // "=" is used for one right answer beside a wrong one. Otherwise right answers get
                // "~" with a weight, which parse reads as right without markedEqual.
                out += answer.isTrue() ? (right == 1 && anyWrong ? QStringLiteral("=")
                                                                 : QStringLiteral("~") + share(right))
                                       : QStringLiteral("~");
                out += escaped(PlatformFile::textIn(answer.texts, langId));
                const QString explanation = PlatformFile::textIn(answer.explanations, langId);
                // The "#" that starts the feedback is written bare, while one inside the
                // explanation is escaped, so the reader splits at the right place.
                if (!explanation.isEmpty())
                    out += QStringLiteral(" #") + escaped(explanation);
                out += QLatin1Char('\n');
            }
            out += QStringLiteral("}\n\n");
            // The text collects in out over many questions; the call with 0 after the loops hands
            // over what is left.
            PlatformFile::writeOnce(device, out, 1 << 15);
        }
    }
    PlatformFile::writeOnce(device, out, 0);
}

} // namespace Gift
