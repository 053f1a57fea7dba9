// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/category.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What an import from a learning platform's file yields: new categories with their questions, or why
// the file was refused whole (then there are none); and what it left out, a line each.
struct ImportedQuestions
{
    QList<Category> categories;
    QString problem;
    QStringList leftOut;
};

namespace PlatformFile {

// The categories an import fills as it reads, each found again by its name in the file.
class ImportedCategories
{
public:
    // Adds the question to the category of that name; a new category takes the texts makeTexts gives.
    void add(const QString &name, const std::function<LanguageTexts()> &makeTexts, const Question &question);
    // Ends the import in result: the categories marked new, the media note among the left-out lines; a
    // file that filled none is refused.
    void finish(ImportedQuestions &result, const QString &fileName, int media);

private:
    QList<Category> m_categories;
    QHash<QString, int> m_byName;
};

// The largest XML file an import reads; XML is read as a stream and is mostly markup.
constexpr qint64 largestXmlSize = qint64(1024) * 1024 * 1024;

// The file's text as UTF-8, decoded as every import decodes; empty with the reason in problem when it
// cannot be read, is too large, or holds damaged UTF-8 (named with its line).
QByteArray read(const QString &path, QString &problem);

// "file, line N: reason", as the imports name a place in a file.
QString problemAt(const QString &fileName, int line, const QString &reason);

// The category that takes the questions a file puts into none: named after the file, without its suffix.
QString categoryNameFor(const QString &fileName);

// The element's text in the language; empty when it has none there.
QString textIn(const LanguageTexts &texts, qint64 langId);

// How an export names a question it left out: "category / question: why".
QString leftOutLine(const Category &category, const Question &question, qint64 langId, const QString &why);

// True or False in the language of the country code (DE, EN, EE; English for any other).
QString truthWord(const QString &countryCode, bool truth);

// The lines of a text, whatever ends them (LF, CR LF, a lone CR).
QStringList linesOf(const QString &text);

// A category path as platforms write it, as the bank's category name: the part below the platform's own
// top ($course$/, $system$/, ...).
QString categoryNameOf(const QString &path);

// How an import names a question it left out: "file, line N (name): why".
QString leftOutAt(const QString &fileName, int line, const QString &name, const QString &why);

// What an import adds to its left-out lines for the media it met in texts; empty for none.
QStringList mediaNote(int media);

// Why a file that yields no question is refused.
QString nothingToTake(const QString &fileName);

// A right answer's share of 100 when several are right, as platforms write it ("33.33333").
QString shareOf(int rightAnswers);

// Writes what is pending to the device as UTF-8 and empties it, once it holds more than atLeast
// characters; a writer's way of going out a piece at a time.
void writeOnce(QIODevice &device, QString &pending, int atLeast);

// The file's name as messages show it.
QString shownName(const QString &fileName);

// How a platform's text is written.
enum class TextFormat
{
    Plain,
    Html, // also the platforms' own "auto" format, which takes HTML
    Markdown
};

// The plain text the bank holds of a text written as HTML: <br> and paragraph ends as line breaks, other
// tags dropped, character references decoded; each picture or other media element is counted in media.
QString plainText(const QString &html, int &media);

// The plain text the bank holds of a text in the format: HTML as above; Markdown without its marks
// (emphasis, headings, quotes, code marks, backslash escapes), a link as its text, a picture left out
// and counted in media, and HTML within it as above.
QString plainTextOf(const QString &text, TextFormat format, int &media);

} // namespace PlatformFile
