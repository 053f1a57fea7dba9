#include "common/widgets/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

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
