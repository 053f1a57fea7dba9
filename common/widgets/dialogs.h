#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

// Every modal message box and file dialog of both programs opens through here, so that tests can answer
// them in advance instead of blocking on a modal window.
namespace Dialogs {

enum class Kind
{
    Warning,
    OpenFiles,
    SaveFile
};

struct Request
{
    Kind kind;
    QString title; // window title or dialog caption
    QString text;  // the message, or the file dialog's filter
};

// Answers a request instead of the user: a QString or QStringList for a file dialog; ignored for
// messages. An empty answerer restores the real dialogs.
using Answerer = std::function<QVariant(const Request &)>;
void setAnswerer(Answerer answerer);

void warning(QWidget *parent, const QString &title, const QString &text);
QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);

} // namespace Dialogs
