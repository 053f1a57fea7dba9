#include "common/widgets/dialogs.h"

#include <QDialog>
#include <QFileDialog>

namespace Dialogs {

namespace {

Answerer &answerer()
{
    static Answerer instance;
    return instance;
}

} // namespace

void setAnswerer(Answerer newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

void warning(QWidget *parent, const QString &title, const QString &text)
{
    if (answerer())
        answerer()({Kind::Warning, title, text});
    else
        QMessageBox::warning(parent, title, text);
}

void critical(QWidget *parent, const QString &title, const QString &text)
{
    if (answerer())
        answerer()({Kind::Critical, title, text});
    else
        QMessageBox::critical(parent, title, text);
}

void information(QWidget *parent, const QString &title, const QString &text)
{
    if (answerer())
        answerer()({Kind::Information, title, text});
    else
        QMessageBox::information(parent, title, text);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons)
{
    if (!answerer())
        return QMessageBox::question(parent, title, text, buttons);
    const auto answer = QMessageBox::StandardButton(answerer()({Kind::Question, title, text}).toInt());
    return buttons.testFlag(answer) ? answer : QMessageBox::Cancel;
}

QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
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

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     QFileDialog::Options options)
{
    if (answerer())
        return answerer()({Kind::SaveFile, caption, filter, nullptr, options}).toString();
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, options);
}

int exec(QDialog *dialog)
{
    if (answerer())
        return answerer()({Kind::Dialog, dialog->windowTitle(), QString(), dialog}).toInt();
    return dialog->exec();
}

} // namespace Dialogs
