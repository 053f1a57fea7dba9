#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// A CSV file's text as the importers read it: lines, each split at ";" with empty fields kept. There is
// no quoting. The text ends at its first NUL character.
namespace CsvRows {

enum class Encoding
{
    Latin1,   // the editor's own files: one character per byte
    LocalText // files the quiz application wrote: decoded as the quiz application reads them
};

// Lines end at CR LF; a text without any CR LF has its lines end at LF, as a file saved by a tool that
// writes LF alone.
QList<QStringList> split(const QByteArray &bytes, Encoding encoding);

} // namespace CsvRows
