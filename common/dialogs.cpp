/*
 * Shows message boxes and file dialogs, or hands each request to a replaceable answerer held for
 * the whole process. Every function tests that answerer first: if one is set, no window opens and
 * its QVariant is converted to the function's return type; if it is empty, the Qt dialog runs
 * modally.
 */
#include "dialogs.h"

#include <QFileDialog>

namespace Dialogs {

namespace {

Answerer &answerer()
{
    // Created on first use and shared by all the functions below; it starts empty, which selects
    // the real dialogs.
    static Answerer instance;
    return instance;
}

} // namespace

void setAnswerer(Answerer newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

void information(QWidget *parent, const QString &title, const QString &text)
{
    if (answerer())
        answerer()({Kind::Information, title, text});
    else
        QMessageBox::information(parent, title, text);
}

void warning(QWidget *parent, const QString &title, const QString &text)
{
    if (answerer())
        answerer()({Kind::Warning, title, text});
    else
        QMessageBox::warning(parent, title, text);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons)
{
    // The offered buttons are not passed on or compared with the answer, and a QVariant that does
    // not convert to int yields 0, QMessageBox::NoButton.
    if (answerer())
        return static_cast<QMessageBox::StandardButton>(answerer()({Kind::Question, title, text}).toInt());
    return QMessageBox::question(parent, title, text, buttons);
}

QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    // The filter travels in the request's text field; dir is used only by the real dialog.
    if (answerer())
        return answerer()({Kind::OpenFile, caption, filter}).toString();
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (answerer())
        return answerer()({Kind::OpenFiles, caption, filter}).toStringList();
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (answerer())
        return answerer()({Kind::SaveFile, caption, filter}).toString();
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

} // namespace Dialogs
