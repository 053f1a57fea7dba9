// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/platforms/moodlexml.h"

#include "editor/platforms/multilang.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace MoodleXml {

namespace {

// Reads Moodle XML into bank categories and writes the bank out in all its languages at once.
// Reading streams: parse finds each question element, questionOf gathers it into plain structs,
// and it becomes a bank question before the next is read. A category is itself a question element
// that sets where the following ones go, so order in the file matters. Writing puts the languages
// of a text side by side in spans, which parse hands to MultiLang to take apart again.
QString tr(const char *text)
{
    return QCoreApplication::translate("MoodleXml", text);
}

struct Text
{
    QString text;
    // HTML is also what an element without a format attribute gets from formatOf.
    PlatformFile::TextFormat format = PlatformFile::TextFormat::Html;
};

struct ReadAnswer
{
    // Percent of the mark; above 0 means right.
    double fraction = 0;
    Text text;
    Text feedback;
};

// Holds what the file says, not yet turned into bank texts. A category element fills categoryPath
// and the other kinds leave it empty.
struct ReadQuestion
{
    QString type;
    int line = 0;
    QString name;
    Text questionText;
    QString categoryPath;
    QList<ReadAnswer> answers;
};

// The format of the texts inside the element the reader stands on: HTML unless it says otherwise, as
// the platforms' own "moodle_auto_format" takes HTML too.
PlatformFile::TextFormat formatOf(const QXmlStreamReader &xml)
{
    const auto format = xml.attributes().value(QLatin1String("format"));
    if (format == QLatin1String("plain_text"))
        return PlatformFile::TextFormat::Plain;
    return format == QLatin1String("markdown") ? PlatformFile::TextFormat::Markdown
                                               : PlatformFile::TextFormat::Html;
}

// The <text> inside the element the reader stands on, read to the element's end.
Text textOf(QXmlStreamReader &xml)
{
    Text text;
    // Read before moving on, because the attributes belong to the element the reader stands on
    // now.
    text.format = formatOf(xml);
    // Ends at the closing tag of the element it was called on, or at an error. Each child has to
    // be read or skipped whole, or its inner elements would be taken for children of this one.
    while (xml.readNextStartElement()) {
        // HTML has to come escaped or as CDATA: readElementText raises an error at a child
        // element, and parse then refuses the file.
        if (xml.name() == QLatin1String("text"))
            text.text = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    return text;
}

ReadQuestion questionOf(QXmlStreamReader &xml)
{
    ReadQuestion question;
    question.type = xml.attributes().value(QLatin1String("type")).toString();
    // Taken before the children are read, since the line number moves on with the reader.
    question.line = int(xml.lineNumber());
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            question.name = textOf(xml).text.trimmed();
        } else if (name == QLatin1String("questiontext")) {
            question.questionText = textOf(xml);
        } else if (name == QLatin1String("category")) {
            question.categoryPath = textOf(xml).text.trimmed();
        } else if (name == QLatin1String("answer")) {
            ReadAnswer answer;
            // A missing or unreadable fraction gives 0, so the answer counts as wrong.
            answer.fraction = xml.attributes().value(QLatin1String("fraction")).toDouble();
            answer.text.format = formatOf(xml);
            // Does not use textOf, because an answer holds its feedback beside its text and textOf
            // would skip it.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("text"))
                    answer.text.text = xml.readElementText();
                else if (xml.name() == QLatin1String("feedback"))
                    answer.feedback = textOf(xml);
                else
                    xml.skipCurrentElement();
            }
            question.answers.append(answer);
        } else {
            xml.skipCurrentElement();
        }
    }
    return question;
}

} // namespace

ImportedQuestions parse(QIODevice &file, const QString &fileName, const QList<languageType> &languages,
                        const languageType &receiving)
{
    ImportedQuestions result;
    PlatformFile::ImportedCategories categories;
    // Holds for the questions before the first category element.
    QString category = PlatformFile::categoryNameFor(fileName);
    int media = 0;
    // Each question becomes the bank's as soon as it is read, so that only the file's reader is held.
    QXmlStreamReader xml(&file);
    // Looks for question elements at any depth and does not check the root. Once the reader meets
    // an error atEnd is true, so the loop ends.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("question"))
            continue;
        const ReadQuestion each = questionOf(xml);
        // A question cut off by an error comes back partly filled and must not be added.
        if (xml.hasError())
            break;
        if (each.type == QLatin1String("category")) {
            // Changes the category for the questions after it and adds nothing itself, so a
            // category without questions leaves no trace here.
            category = PlatformFile::categoryNameOf(each.categoryPath);
            continue;
        }
        if (each.type != QLatin1String("multichoice") && each.type != QLatin1String("truefalse")) {
            result.leftOut.append(PlatformFile::leftOutAt(
                fileName, each.line, each.name, tr("a question of the kind \"%1\"").arg(each.type)));
            continue;
        }
        Question question(-1);
        // Set before the answers, since truthWords works from the question's texts.
        question.texts = MultiLang::bankTexts(each.questionText.text, each.questionText.format, languages,
                                              receiving, media);
        for (const ReadAnswer &read : each.answers) {
            Answer answer(0);
            if (each.type == QLatin1String("truefalse")) {
                // The words True and False in every language the question is in.
                answer.texts = MultiLang::truthWords(
                    question.texts,
                    read.text.text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0,
                    languages, receiving);
            } else {
                answer.texts =
                    MultiLang::bankTexts(read.text.text, read.text.format, languages, receiving, media);
            }
            answer.explanations =
                MultiLang::bankTexts(read.feedback.text, read.feedback.format, languages, receiving, media);
            // A penalty such as -50 is wrong like 0, while a part such as 33.33333 is right, so a
            // question can have several right answers.
            answer.setTrue(read.fraction > 0);
            question.addAnswer(answer);
        }
        categories.add(
            category,
            [&] {
                // Read as HTML because write puts the same language spans into category names.
                return MultiLang::bankTexts(category, PlatformFile::TextFormat::Html, languages, receiving,
                                            media);
            },
            question);
    }
    // The categories gathered so far are dropped by returning before finish, so a broken file
    // brings in nothing, and the list of left-out questions goes as well.
    if (xml.hasError()) {
        result.problem =
            PlatformFile::problemAt(fileName, int(xml.lineNumber()), xml.errorString() + QLatin1Char('.'));
        result.leftOut.clear();
        return result;
    }
    categories.finish(result, fileName, media);
    return result;
}

namespace {

// A language's code as files write it: lower case, Estonian "et".
QString fileCode(const QString &bankCode)
{
    // "EE" becomes "et" in any case; other codes are only lowered, "DE" to "de".
    return bankCode.compare(QLatin1String("EE"), Qt::CaseInsensitive) == 0 ? QStringLiteral("et")
                                                                           : bankCode.toLower();
}

QString html(const QString &text)
{
    // Escaping comes first, or the "<br>" would be escaped too: "a<b", a line break and "c" give
    // "a&lt;b<br>c".
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Whether the text is still the placeholder the bank holds for a language nobody wrote.
bool isPlaceholder(const QString &text)
{
    // Trimmed because the bank's placeholder has a space on each side. Case counts, so "Sample
    // Text" is an ordinary text.
    return text.trimmed() == QLatin1String("SAMPLE TEXT");
}

// The name a platform lists a question by: its first text someone wrote.
QString nameOf(const LanguageTexts &texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        if (!isPlaceholder(texts.text(i)))
            return texts.text(i);
    }
    // With nothing but placeholders the first one serves as the name, and an empty list gives an
    // empty name.
    return texts.isEmpty() ? QString() : texts.text(0);
}

// The element's texts as HTML: a multi-language span per language that has a text of its own (a
// platform would show the placeholder to learners; read back, such a language gets it again), or the
// element's one text as it is.
QString htmlOf(const LanguageTexts &texts, const QList<languageType> &languages)
{
    // Indexes of the texts to write. For "Haus", the placeholder and "Maja" these are 0 and 2,
    // which gives two spans.
    QList<int> written;
    for (int i = 0; i < texts.size(); ++i) {
        if (!isPlaceholder(texts.text(i)))
            written.append(i);
    }
    // Tests how many entries there are, not how many were written: a single entry goes out without
    // a span, even a placeholder.
    if (texts.size() == 1)
        return html(texts.text(0));
    // A text with one language left keeps its span, which says whose it is.
    if (written.isEmpty() && !texts.isEmpty())
        written.append(0);
    QString out;
    for (int i : qAsConst(written)) {
        const qint64 langId = texts.langId(i);
        const auto language = std::find_if(languages.begin(), languages.end(),
                                           [langId](const languageType &l) { return l.id == langId; });
        // A text whose language is not in the bank's list has no code for the span and is left
        // out.
        if (language == languages.end())
            continue;
        out += QStringLiteral("<span lang=\"%1\" class=\"multilang\">").arg(fileCode(language->countryCode)) +
               html(texts.text(i)) + QStringLiteral("</span>");
    }
    return out;
}

void writeText(QXmlStreamWriter &xml, const QString &element, const QString &htmlText)
{
    xml.writeStartElement(element);
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    // CDATA keeps the markup readable in the file. The writer splits a "]]>" in the text over two
    // sections, so it cannot end the section early.
    xml.writeCDATA(htmlText);
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

void write(const UserDataBase &bank, QStringList &leftOut, QIODevice &out)
{
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    for (const Category &category : bank.categories) {
        if (category.state == Deleted)
            continue;
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        xml.writeStartElement(QStringLiteral("category"));
        // Written as an ordinary text element, so the spans' angle brackets are escaped and come
        // back as the same text when read.
        xml.writeTextElement(QStringLiteral("text"),
                             QStringLiteral("$course$/") + htmlOf(category.texts, bank.languages));
        xml.writeEndElement();
        xml.writeEndElement();
        for (const Question &question : category.questions) {
            if (question.state == Deleted)
                continue;
            int right = 0;
            for (const Answer &answer : question.answers)
                right += answer.state != Deleted && answer.isTrue() ? 1 : 0;
            // Decided before the question element is opened, so leaving it out puts no empty
            // element into the file.
            if (right == 0) {
                leftOut.append(PlatformFile::leftOutLine(category, question, question.texts.langId(0),
                                                         tr("it has no right answer")));
                continue;
            }
            xml.writeStartElement(QStringLiteral("question"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
            xml.writeStartElement(QStringLiteral("name"));
            // The plain text without HTML, as the writer does the escaping here.
            xml.writeTextElement(QStringLiteral("text"), nameOf(question.texts));
            xml.writeEndElement();
            writeText(xml, QStringLiteral("questiontext"), htmlOf(question.texts, bank.languages));
            // "true" tells the platform that one answer can be chosen, "false" that several can.
            xml.writeTextElement(QStringLiteral("single"),
                                 right == 1 ? QStringLiteral("true") : QStringLiteral("false"));
            xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("1"));
            // One share for every right answer, worked out once from the count without deleted
            // ones.
            const QString share = PlatformFile::shareOf(right);
            for (const Answer &answer : question.answers) {
                if (answer.state == Deleted)
                    continue;
                xml.writeStartElement(QStringLiteral("answer"));
                // Attributes have to follow the start tag directly, before the text element is
                // opened. This is why the answer is not written with writeText, which sets only
                // the format.
                xml.writeAttribute(QStringLiteral("fraction"), answer.isTrue() ? share : QStringLiteral("0"));
                xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
                xml.writeStartElement(QStringLiteral("text"));
                xml.writeCDATA(htmlOf(answer.texts, bank.languages));
                xml.writeEndElement();
                writeText(xml, QStringLiteral("feedback"), htmlOf(answer.explanations, bank.languages));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

} // namespace MoodleXml
