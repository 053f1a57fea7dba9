// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/widgets/dialogs.h"

#include <QList>
#include <QVariant>

#include <functional>

class QDialog;

// Answers the programs' dialogs during a test, in the order they are scripted, and records every
// request. A dialog that nobody scripted, or of another kind than the script says, fails the running
// test; so does an answer left unused when the script ends. Outside any script every dialog fails the
// test, so that no test waits on a real one.
class DialogScript
{
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    // The next dialog is a warning, critical or information box, closed with OK. meanwhile, when given,
    // runs while the box is open, as a user acting behind it would.
    void acknowledgeMessage(std::function<void()> meanwhile = {});
    // The next dialog is a question, answered with this button; meanwhile as above.
    void answerQuestion(QMessageBox::StandardButton button, std::function<void()> meanwhile = {});
    // The next dialog chooses a file to open; empty for a cancelled dialog.
    void answerOpenFile(const QString &fileName);
    // The next dialog chooses files to open; none for a cancelled dialog.
    void answerOpenFiles(const QStringList &fileNames);
    // The next dialog chooses a file to save; empty for a cancelled dialog.
    void answerSaveFile(const QString &fileName);
    // The next dialog is one of the program's own: act fills it in (or clicks its buttons) and returns
    // its QDialog::DialogCode.
    void answerDialog(std::function<int(QDialog *)> act);

    const QList<Dialogs::Request> &requests() const { return m_requests; }

private:
    struct Step
    {
        QList<Dialogs::Kind> kinds;
        std::function<QVariant(const Dialogs::Request &)> answer;
    };
    void expect(QList<Dialogs::Kind> kinds, std::function<QVariant(const Dialogs::Request &)> answer);
    QVariant answer(const Dialogs::Request &request);

    QList<Step> m_steps;
    QList<Dialogs::Request> m_requests;
};
