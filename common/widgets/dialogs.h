// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDialog;
class QWidget;

// Every modal message box and dialog of both programs opens through here, so that tests can answer
// them in advance instead of blocking on a modal window.
namespace Dialogs {

enum class Kind
{
    Warning,
    Critical,
    Information,
    Question,
    OpenFile,
    OpenFiles,
    SaveFile,
    Dialog
};

struct Request
{
    Kind kind;
    QString title;             // window title or dialog caption
    QString text;              // the message, or the file dialog's filter
    QDialog *dialog = nullptr; // Kind::Dialog: the program's own dialog, to be filled in and closed
    QFileDialog::Options fileOptions = {};                             // file dialogs
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; // a question's, where it names one
};

// Answers a request instead of the user: a QString (OpenFile, SaveFile) or QStringList (OpenFiles), a
// QMessageBox::StandardButton for a question, a QDialog::DialogCode for a dialog; ignored for messages.
// An empty answerer restores the real dialogs.
using Answerer = std::function<QVariant(const Request &)>;
void setAnswerer(Answerer answerer);

// Whether one of the dialogs below runs now. The window behind a modal dialog must not act then: the
// dialog will return into it, and an accessibility action (a screen reader, voice control) can still
// press its buttons.
bool isRunning();

void warning(QWidget *parent, const QString &title, const QString &text);
void critical(QWidget *parent, const QString &title, const QString &text);
void information(QWidget *parent, const QString &title, const QString &text);
// The program's name, release, copyright and licence.
void about(QWidget *parent);
// An answer that is none of the buttons counts as QMessageBox::Cancel. A question whose "Yes" destroys
// something names the harmless button as the default, which Return presses.
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// Each returns what was chosen; nothing when the dialog was cancelled.
QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     QFileDialog::Options options = {});
// Runs one of the program's own dialogs modally; returns its QDialog::DialogCode.
int exec(QDialog *dialog);

} // namespace Dialogs
