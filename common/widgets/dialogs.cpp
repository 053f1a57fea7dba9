// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/dialogs.h"

#include "common/core/programnotice.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>

namespace Dialogs {

namespace {

// Runs modal message boxes and dialogs, or hands them to a scripted answerer when one is set. Each
// call that opens something first counts itself as running, then either builds a Request and
// converts the QVariant that comes back, or shows the real Qt dialog. The answerer and the count
// are function-local statics that all callers share, so an answerer stays in force until
// setAnswerer replaces it.
Answerer &answerer()
{
    static Answerer instance;
    return instance;
}

// A count rather than a flag, because one dialog may open another: when the inner one ends, the
// outer one still counts as running.
int &runningDialogs()
{
    static int count = 0;
    return count;
}

// Counts a dialog for as long as it runs, answered by a script or by the user.
struct Running
{
    Running() { ++runningDialogs(); }
    ~Running() { --runningDialogs(); }
    // A copy would not raise the count but its destructor would lower it, so copying is ruled out.
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;
};

// A message box in the font of the window it belongs to, as the quiz's screens set a large one.
QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Without a named default the choice is left to QMessageBox.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.setAttribute(Qt::WA_WindowPropagation);
    if (parent)
        box.setFont(parent->font());
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

bool isRunning()
{
    return runningDialogs() > 0;
}

void setAnswerer(Answerer newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

void warning(QWidget *parent, const QString &title, const QString &text)
{
    // Declared before the answerer is asked, so isRunning() is true for a scripted answer too, and
    // lowered on every way out.
    const Running running;
    if (answerer())
        answerer()({Kind::Warning, title, text});
    else
        showMessage(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void critical(QWidget *parent, const QString &title, const QString &text)
{
    const Running running;
    if (answerer())
        answerer()({Kind::Critical, title, text});
    else
        showMessage(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

void information(QWidget *parent, const QString &title, const QString &text)
{
    const Running running;
    if (answerer())
        answerer()({Kind::Information, title, text});
    else
        showMessage(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

// Goes through information(), which does the counting, and reaches an answerer as
// Kind::Information.
void about(QWidget *parent)
{
    information(parent,
                QCoreApplication::translate("Dialogs", "About %1").arg(QCoreApplication::applicationName()),
                programNotice().trimmed());
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    const Running running;
    if (!answerer())
        return showMessage(parent, QMessageBox::Question, title, text, buttons, defaultButton);
    Request request{Kind::Question, title, text};
    request.defaultButton = defaultButton;
    // An answerer that returns an empty QVariant gives 0, which is none of the buttons, so the
    // result is Cancel even where only Yes and No were offered.
    const auto answer = QMessageBox::StandardButton(answerer()(request).toInt());
    return buttons.testFlag(answer) ? answer : QMessageBox::Cancel;
}

QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    const Running running;
    // The answerer is not told dir. An empty QVariant becomes an empty string, the same as a
    // cancelled dialog.
    if (answerer())
        return answerer()({Kind::OpenFile, caption, filter}).toString();
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    const Running running;
    if (answerer())
        return answerer()({Kind::OpenFiles, caption, filter}).toStringList();
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     QFileDialog::Options options)
{
    const Running running;
    // The nullptr fills the dialog field, which stands before the options in Request.
    if (answerer())
        return answerer()({Kind::SaveFile, caption, filter, nullptr, options}).toString();
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, options);
}

int exec(QDialog *dialog)
{
    const Running running;
    // The dialog is not executed here: the answerer gets the pointer to work on it directly. An
    // empty QVariant gives 0, which is QDialog::Rejected.
    if (answerer())
        return answerer()({Kind::Dialog, dialog->windowTitle(), QString(), dialog}).toInt();
    return dialog->exec();
}

} // namespace Dialogs
