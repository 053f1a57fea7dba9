#pragma once

#include "editor/model/userdatabase.h"

#include <QList>
#include <QStringList>

// The importers' parsing of a file's rows into new categories, questions and answers.
namespace CsvParsing {

// The editor's own layout: a header line, then a line per question with a block of twelve fields per
// language; lang holds the language id of block 0, 1, ... (empty: block 0 with id -1). Blocks are
// matched by position: texts of later blocks join the elements of block 0.
QList<Category> multiLanguage(const QList<QStringList> &rows, QList<qint64> lang);

// The quiz application's layout: groups of six lines (category, question, right answer with its
// explanations, three wrong answers), the fields in the languages lang[0], lang[1], lang[2]. Every
// question gets a category of its own. lang must hold at least three ids.
QList<Category> quizApp(const QList<QStringList> &rows, const QList<qint64> &lang);

} // namespace CsvParsing
