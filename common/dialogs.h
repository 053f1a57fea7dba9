#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

// Every modal message box and file dialog of both programs opens through here, so that tests can answer
// them in advance instead of blocking on a modal window.
namespace Dialogs {

enum class Kind { Information, Warning, Question, OpenFile, OpenFiles, SaveFile };

struct Request
{
    Kind kind;
    QString title; // window title or dialog caption
    QString text;  // the message, or the file dialog's filter
};

// Answers a request instead of the user: a StandardButton for a question, a QString or QStringList for
// a file dialog; ignored for plain messages. An empty answerer restores the real dialogs.
using Answerer = std::function<QVariant(const Request &)>;
void setAnswerer(Answerer answerer);

void information(QWidget *parent, const QString &title, const QString &text);
void warning(QWidget *parent, const QString &title, const QString &text);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);
QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);

} // namespace Dialogs
