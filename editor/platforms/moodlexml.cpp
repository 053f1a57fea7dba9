#include "editor/platforms/moodlexml.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace MoodleXml {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MoodleXml", text);
}

struct Text
{
    QString text;
    bool html = true; // Moodle's exports write HTML unless a format says otherwise
};

struct ReadAnswer
{
    double fraction = 0;
    Text text;
    Text feedback;
};

struct ReadQuestion
{
    QString type;
    int line = 0;
    QString name;
    Text questionText;
    QString categoryPath;
    QList<ReadAnswer> answers;
};

bool isHtml(const QXmlStreamReader &xml)
{
    const QStringRef format = xml.attributes().value(QLatin1String("format"));
    return format.isEmpty() || format == QLatin1String("html");
}

// The <text> inside the element the reader stands on, read to the element's end.
Text textOf(QXmlStreamReader &xml)
{
    Text text;
    text.html = isHtml(xml);
    while (xml.readNextStartElement()) {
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
    question.line = int(xml.lineNumber());
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            question.name = textOf(xml).text.trimmed();
        } else if (name == QLatin1String("questiontext")) {
            question.questionText = textOf(xml);
        } else if (name == QLatin1String("category")) {
            question.categoryPath = textOf(xml).text.trimmed();
        } else if (name == QLatin1String("answer")) {
            ReadAnswer answer;
            answer.fraction = xml.attributes().value(QLatin1String("fraction")).toDouble();
            answer.text.html = isHtml(xml);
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

// Whether a file's language code names the bank's language: case aside, and Estonian is "et" in
// files and EE in the bank.
bool sameLanguage(const QString &fileCode, const QString &bankCode)
{
    if (fileCode.compare(bankCode, Qt::CaseInsensitive) == 0)
        return true;
    return fileCode.compare(QLatin1String("et"), Qt::CaseInsensitive) == 0 &&
           bankCode.compare(QLatin1String("EE"), Qt::CaseInsensitive) == 0;
}

// The parts of a text the multi-language filters show for each language, in the order they stand.
QList<QPair<QString, QString>> languageParts(const QString &text)
{
    static const QRegularExpression span(QStringLiteral("<span\\b([^>]*)>(.*?)</span>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression langAttribute(QStringLiteral("\\blang\\s*=\\s*[\"']([^\"']+)[\"']"));
    static const QRegularExpression mlang(QStringLiteral("\\{mlang\\s+([A-Za-z_-]+)\\}(.*?)\\{mlang\\}"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QList<QPair<QString, QString>> parts;
    // Most texts name no language; the expressions are spared them.
    if (text.contains(QLatin1String("multilang"))) {
        for (QRegularExpressionMatchIterator it = span.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString attributes = match.captured(1);
            const QRegularExpressionMatch lang = langAttribute.match(attributes);
            if (lang.hasMatch() && attributes.contains(QLatin1String("multilang")))
                parts.append({lang.captured(1), match.captured(2)});
        }
    }
    if (text.contains(QLatin1String("{mlang"))) {
        for (QRegularExpressionMatchIterator it = mlang.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            parts.append({match.captured(1), match.captured(2)});
        }
    }
    return parts;
}

// A text of the file as the bank's texts: one per bank language the filters name, else the whole text in
// the receiving language.
LanguageTexts bankTexts(const Text &text, const QList<languageType> &languages, const languageType &receiving,
                        int &media)
{
    const auto plain = [&text, &media](const QString &part) {
        return text.html ? PlatformFile::plainText(part, media) : part.trimmed();
    };
    LanguageTexts texts;
    for (const auto &[code, part] : languageParts(text.text)) {
        for (const languageType &language : languages) {
            if (language.state != Deleted && sameLanguage(code, language.countryCode) &&
                texts.indexOf(language.id) < 0)
                texts.append(LanguageText(language.id, plain(part)));
        }
    }
    if (texts.isEmpty())
        texts.append(LanguageText(receiving.id, plain(text.text)));
    return texts;
}

} // namespace

ImportedQuestions parse(QIODevice &file, const QString &fileName, const QList<languageType> &languages,
                        const languageType &receiving)
{
    ImportedQuestions result;
    QList<Category> categories;
    QHash<QString, int> byName;
    QString category = PlatformFile::categoryNameFor(fileName);
    int media = 0;
    // Each question becomes the bank's as soon as it is read, so that only the file's reader is held.
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("question"))
            continue;
        const ReadQuestion each = questionOf(xml);
        if (xml.hasError())
            break;
        if (each.type == QLatin1String("category")) {
            category = PlatformFile::categoryNameOf(each.categoryPath);
            continue;
        }
        if (each.type != QLatin1String("multichoice") && each.type != QLatin1String("truefalse")) {
            result.leftOut.append(PlatformFile::leftOutAt(
                fileName, each.line, each.name, tr("a question of the kind \"%1\"").arg(each.type)));
            continue;
        }
        Question question(-1);
        question.texts = bankTexts(each.questionText, languages, receiving, media);
        for (const ReadAnswer &read : each.answers) {
            Answer answer(0);
            if (each.type == QLatin1String("truefalse")) {
                // The words True and False in every language the question is in.
                const bool word =
                    read.text.text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
                for (int i = 0; i < question.texts.size(); ++i) {
                    const qint64 langId = question.texts.langId(i);
                    const auto language =
                        std::find_if(languages.begin(), languages.end(),
                                     [langId](const languageType &l) { return l.id == langId; });
                    answer.texts.append(LanguageText(
                        langId, PlatformFile::truthWord(language != languages.end() ? language->countryCode
                                                                                    : receiving.countryCode,
                                                        word)));
                }
            } else {
                answer.texts = bankTexts(read.text, languages, receiving, media);
            }
            answer.explanations = bankTexts(read.feedback, languages, receiving, media);
            answer.setTrue(read.fraction > 0);
            question.addAnswer(answer);
        }
        auto known = byName.constFind(category);
        if (known == byName.constEnd()) {
            Category made(-1);
            made.texts = bankTexts(Text{category, true}, languages, receiving, media);
            known = byName.insert(category, int(categories.size()));
            categories.append(made);
        }
        categories[known.value()].addQuestion(question);
    }
    if (xml.hasError()) {
        result.problem =
            PlatformFile::problemAt(fileName, int(xml.lineNumber()), xml.errorString() + QLatin1Char('.'));
        result.leftOut.clear();
        return result;
    }
    result.leftOut += PlatformFile::mediaNote(media);
    if (categories.isEmpty()) {
        result.problem = PlatformFile::nothingToTake(fileName);
        return result;
    }
    markAllNew(categories);
    result.categories = std::move(categories);
    return result;
}

namespace {

// A language's code as files write it: lower case, Estonian "et".
QString fileCode(const QString &bankCode)
{
    return bankCode.compare(QLatin1String("EE"), Qt::CaseInsensitive) == 0 ? QStringLiteral("et")
                                                                           : bankCode.toLower();
}

QString html(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Whether the text is still the placeholder the bank holds for a language nobody wrote.
bool isPlaceholder(const QString &text)
{
    return text.trimmed() == QLatin1String("SAMPLE TEXT");
}

// The element's texts as HTML: a multi-language span per language that has a text of its own (a
// platform would show the placeholder to learners; read back, such a language gets it again), or the
// element's one text as it is.
QString htmlOf(const LanguageTexts &texts, const QList<languageType> &languages)
{
    QList<int> written;
    for (int i = 0; i < texts.size(); ++i) {
        if (!isPlaceholder(texts.text(i)))
            written.append(i);
    }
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
            if (right == 0) {
                leftOut.append(PlatformFile::leftOutLine(category, question, question.texts.langId(0),
                                                         tr("it has no right answer")));
                continue;
            }
            xml.writeStartElement(QStringLiteral("question"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
            xml.writeStartElement(QStringLiteral("name"));
            xml.writeTextElement(QStringLiteral("text"),
                                 question.texts.isEmpty() ? QString() : question.texts.text(0));
            xml.writeEndElement();
            writeText(xml, QStringLiteral("questiontext"), htmlOf(question.texts, bank.languages));
            xml.writeTextElement(QStringLiteral("single"),
                                 right == 1 ? QStringLiteral("true") : QStringLiteral("false"));
            xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("1"));
            const QString share = PlatformFile::shareOf(right);
            for (const Answer &answer : question.answers) {
                if (answer.state == Deleted)
                    continue;
                xml.writeStartElement(QStringLiteral("answer"));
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
