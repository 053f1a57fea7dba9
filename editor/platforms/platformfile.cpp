// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/platforms/platformfile.h"

#include "common/core/csvfile.h"
#include "common/core/textdecoding.h"
#include "editor/model/userdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace PlatformFile {

// Common ground for the platforms' imports and exports: reading a file as UTF-8, gathering its
// questions by category, turning HTML and Markdown into plain text, and wording messages. An
// import calls add for each question and finish once at the end, since finish moves the categories
// out while m_byName keeps its indexes into them. The text functions add to a media count that the
// caller carries along and hands to finish, which words it through mediaNote. A refusal is a
// non-empty problem text.
void ImportedCategories::add(const QString &name, const std::function<LanguageTexts()> &makeTexts,
                             const Question &question)
{
    auto known = m_byName.constFind(name);
    // makeTexts runs only for a name not met before, so repeated names cost no second set of
    // texts.
    if (known == m_byName.constEnd()) {
        Category category(-1);
        category.texts = makeTexts();
        // The size before the append is the new category's index, 0 for the first; known then
        // points at the new entry, so both paths share the lookup below.
        known = m_byName.insert(name, int(m_categories.size()));
        m_categories.append(category);
    }
    m_categories[known.value()].addQuestion(question);
}

void ImportedCategories::finish(ImportedQuestions &result, const QString &fileName, int media)
{
    // Added before the empty check, so a refused file still reports its media.
    result.leftOut += mediaNote(media);
    if (m_categories.isEmpty()) {
        result.problem = nothingToTake(fileName);
        return;
    }
    markAllNew(m_categories);
    result.categories = std::move(m_categories);
}

QByteArray read(const QString &path, QString &problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QCoreApplication::translate("PlatformFile", "%1 cannot be read: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return {};
    }
    // Checked before readAll, so a file that is too large is never loaded; an accepted size also
    // clears problem.
    if (problem = CsvFile::sizeProblem(path, file.size()); !problem.isEmpty())
        return {};
    TextDecoding::Utf8Text text = TextDecoding::toUtf8(file.readAll());
    // One damaged character refuses the whole file, with its line, counted from 1.
    if (text.damagedLine > 0) {
        problem = problemAt(
            path, text.damagedLine,
            QCoreApplication::translate("PlatformFile", "the file is UTF-8 with a damaged character there."));
        return {};
    }
    return std::move(text.utf8);
}

QString textIn(const LanguageTexts &texts, qint64 langId)
{
    const int index = texts.indexOf(langId);
    return index >= 0 ? texts.text(index) : QString();
}

QString leftOutLine(const Category &category, const Question &question, qint64 langId, const QString &why)
{
    return QStringLiteral("%1 / %2: %3")
        .arg(textIn(category.texts, langId), textIn(question.texts, langId), why);
}

QStringList linesOf(const QString &text)
{
    QString unified = text;
    // CR LF has to go first: with the lone CR first, "a\r\nb" would become three lines, the middle
    // one empty.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

QString categoryNameOf(const QString &path)
{
    // Only a lower-case name between dollar signs at the very start is cut: "$course$/A/B" gives
    // "A/B", and "$course$" alone gives an empty name.
    static const QRegularExpression top(QStringLiteral("^\\$[a-z]+\\$/?"));
    return QString(path).remove(top).trimmed();
}

QString leftOutAt(const QString &fileName, int line, const QString &name, const QString &why)
{
    return QStringLiteral("%1, line %2%3: %4")
        .arg(shownName(fileName))
        .arg(line)
        .arg(name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name), why);
}

QStringList mediaNote(int media)
{
    if (media == 0)
        return {};
    return {QCoreApplication::translate("PlatformFile", "%n picture(s) or other media in the texts", nullptr,
                                        media)};
}

QString nothingToTake(const QString &fileName)
{
    return problemAt(
        fileName, 1,
        QCoreApplication::translate("PlatformFile", "the file holds no question the bank can take."));
}

QString shareOf(int rightAnswers)
{
    // Five decimals always leave a point, so the trimming stops there: 1 gives "100", 3 gives
    // "33.33333", 8 gives "12.5". rightAnswers must be at least 1.
    return QString::number(100.0 / rightAnswers, 'f', 5)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString truthWord(const QString &countryCode, bool truth)
{
    if (countryCode.compare(QLatin1String("DE"), Qt::CaseInsensitive) == 0)
        return truth ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    // Estonian goes by the bank's EE and by the files' "et".
    if (countryCode.compare(QLatin1String("EE"), Qt::CaseInsensitive) == 0 ||
        countryCode.compare(QLatin1String("ET"), Qt::CaseInsensitive) == 0)
        return truth ? QStringLiteral("Tõene") : QStringLiteral("Väär");
    return truth ? QStringLiteral("True") : QStringLiteral("False");
}

// Repeated calls with a large atLeast gather text into bigger writes; a last call with 0 is needed
// to send the rest, which otherwise stays in pending.
void writeOnce(QIODevice &device, QString &pending, int atLeast)
{
    if (pending.size() <= atLeast)
        return;
    device.write(pending.toUtf8());
    pending.clear();
}

QString shownName(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

QString problemAt(const QString &fileName, int line, const QString &reason)
{
    return QCoreApplication::translate("PlatformFile", "%1, line %2: %3")
        .arg(shownName(fileName))
        .arg(line)
        .arg(reason);
}

QString categoryNameFor(const QString &fileName)
{
    // Only the last suffix is dropped: "biology.final.xml" gives "biology.final".
    return QFileInfo(fileName).completeBaseName();
}

QString plainText(const QString &html, int &media)
{
    // The pair of a paragraph's end and the next one's start comes before the lone end, so that
    // "<p>A</p> <p>B</p>" has one break between A and B and no stray space.
    static const QRegularExpression lineBreak(
        QStringLiteral("<br\\s*/?>|</p>\\s*<p[^>]*>|</p>|</div>\\s*<div[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    // Only opening tags match, so a video with its closing tag counts once.
    static const QRegularExpression mediaTag(QStringLiteral("<(img|video|audio|object|embed|iframe)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z]+);"));
    // Names are looked up with their case, as "auml" and "Auml" are different letters.
    static const QHash<QString, QChar> named{
        {QStringLiteral("amp"), u'&'},    {QStringLiteral("lt"), u'<'},     {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'},   {QStringLiteral("apos"), u'\''},  {QStringLiteral("nbsp"), u' '},
        {QStringLiteral("auml"), u'ä'},   {QStringLiteral("ouml"), u'ö'},   {QStringLiteral("uuml"), u'ü'},
        {QStringLiteral("Auml"), u'Ä'},   {QStringLiteral("Ouml"), u'Ö'},   {QStringLiteral("Uuml"), u'Ü'},
        {QStringLiteral("szlig"), u'ß'},  {QStringLiteral("otilde"), u'õ'}, {QStringLiteral("Otilde"), u'Õ'},
        {QStringLiteral("scaron"), u'š'}, {QStringLiteral("Scaron"), u'Š'}, {QStringLiteral("zcaron"), u'ž'},
        {QStringLiteral("Zcaron"), u'Ž'}, {QStringLiteral("euro"), u'€'},   {QStringLiteral("ndash"), u'–'},
        {QStringLiteral("mdash"), u'—'},  {QStringLiteral("bdquo"), u'„'},  {QStringLiteral("ldquo"), u'“'},
        {QStringLiteral("rdquo"), u'”'},  {QStringLiteral("lsquo"), u'‘'},  {QStringLiteral("rsquo"), u'’'},
    };
    // Most texts are plain already.
    if (!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('&')))
        return html.trimmed();
    QString text = html;
    // Counted while the tags are still there.
    media += int(text.count(mediaTag));
    text.replace(lineBreak, QStringLiteral("\n"));
    // Tags go before references are decoded; the other way round, "&lt;b&gt;" would turn into a
    // tag and vanish instead of staying as the text "<b>".
    text.remove(tag);
    QString plain;
    int done = 0;
    // One pass over text, with done marking the end of what is already copied. Decoded characters
    // are not scanned again, so "&amp;lt;" gives "&lt;" and not "<".
    for (QRegularExpressionMatchIterator it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        plain += QStringView(text).mid(done, match.capturedStart() - done);
        const QString name = match.captured(1);
        bool ok = false;
        char32_t code = 0;
        if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X")))
            code = name.mid(2).toUInt(&ok, 16);
        else if (name.startsWith(QLatin1Char('#')))
            code = name.mid(1).toUInt(&ok, 10);
        // Zero, surrogates and numbers beyond Unicode's range are no characters, so such a
        // reference stays as written, as does an unknown name. "&#228;" and "&#xE4;" both give ä.
        if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
            plain += QString::fromUcs4(&code, 1);
        else if (!ok && named.contains(name))
            plain += named.value(name);
        else
            plain += match.captured(0);
        done = match.capturedEnd();
    }
    plain += QStringView(text).mid(done);
    return plain.trimmed();
}

QString plainTextOf(const QString &text, TextFormat format, int &media)
{
    if (format == TextFormat::Plain)
        return text.trimmed();
    if (format == TextFormat::Html)
        return plainText(text, media);
    // Pictures are removed before links are replaced, because a picture contains a link's form:
    // "![a](b)" would otherwise leave "!a".
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\([^)]*\\)"));
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    // Marks around text, never a run of marks alone such as a blank "_____".
    static const QRegularExpression strong(QStringLiteral("(\\*\\*|__)(?=[^\\s*_])(.+?)(?<=[^\\s*_])\\1"));
    // The conditions around the marks leave "snake_case_name", "2*3*4" and escaped marks alone. It
    // runs after strong, so "***a***" first becomes "*a*" and then "a".
    static const QRegularExpression emphasis(
        QStringLiteral("(?<![\\w*\\\\])([*_])(?=[^\\s*_])(.+?)(?<=[^\\s\\\\*_])\\1(?![\\w*])"));
    static const QRegularExpression code(QStringLiteral("`([^`]*)`"));
    static const QRegularExpression lineMark(QStringLiteral("^ {0,3}(#{1,6}\\s+|>\\s?)"),
                                             QRegularExpression::MultilineOption);
    // Applied after the marks are handled, so "\*a\*" passes emphasis untouched and ends as "*a*".
    static const QRegularExpression escape(QStringLiteral("\\\\([\\\\`*_{}\\[\\]()#+\\-.!>])"));
    QString plain = text;
    media += int(plain.count(picture));
    plain.remove(picture)
        .replace(link, QStringLiteral("\\1"))
        .replace(strong, QStringLiteral("\\2"))
        .replace(emphasis, QStringLiteral("\\2"))
        .replace(code, QStringLiteral("\\1"))
        .remove(lineMark)
        .replace(escape, QStringLiteral("\\1"));
    // HTML inside the Markdown is handled last; its media add to the pictures already counted.
    return plainText(plain, media);
}

} // namespace PlatformFile
