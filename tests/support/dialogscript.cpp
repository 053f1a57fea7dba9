// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/dialogscript.h"

#include <QDialog>
#include <QTest>

namespace {

// Keeps a queue of scripted answers and hands out one per dialog request. The public answer
// methods append steps through expect(); answer(), installed by the constructor, takes the first
// step off, checks its kind and runs it. Steps must therefore be queued before the code that opens
// the dialog runs. While no script lives, refuseUnscripted() is the answerer: it is installed at
// static initialisation and put back by the destructor.
QString describe(const Dialogs::Request &request)
{
    // Indexed by the integer value of the kind, so the order must follow Dialogs::Kind.
    static const char *const kinds[] = {
        "warning",          "critical message",  "information",      "question",
        "open-file dialog", "open-files dialog", "save-file dialog", "dialog"};
    return QStringLiteral("%1 \"%2\" %3")
        .arg(QLatin1String(kinds[int(request.kind)]), request.title, request.text);
}

QVariant refuseUnscripted(const Dialogs::Request &request)
{
    // qFail records the failure and returns, so the caller still needs a value to go on with.
    QTest::qFail(qPrintable(QStringLiteral("unscripted %1").arg(describe(request))), __FILE__, __LINE__);
    return QVariant(); // cancels a file dialog, a question and a dialog
}

// No test ever waits on a real dialog: without a script, any dialog fails the test.
const bool refusingUnscriptedDialogs = (Dialogs::setAnswerer(refuseUnscripted), true);

} // namespace

DialogScript::DialogScript()
{
    Dialogs::setAnswerer([this](const Dialogs::Request &request) { return answer(request); });
}

DialogScript::~DialogScript()
{
    // The installed lambda holds this, so it must be replaced before the object is gone.
    Dialogs::setAnswerer(refuseUnscripted);
    // A test that already failed may have stopped before its remaining dialogs, so leftovers are
    // reported only when nothing else failed.
    if (!m_steps.isEmpty() && !QTest::currentTestFailed()) {
        QTest::qFail(
            qPrintable(QStringLiteral("%1 scripted dialog answer(s) left unused").arg(m_steps.size())),
            __FILE__, __LINE__);
    }
}

void DialogScript::acknowledgeMessage(std::function<void()> meanwhile)
{
    expect({Dialogs::Kind::Warning, Dialogs::Kind::Critical, Dialogs::Kind::Information},
           [meanwhile](const Dialogs::Request &) {
               if (meanwhile)
                   meanwhile();
               return QVariant();
           });
}

void DialogScript::answerQuestion(QMessageBox::StandardButton button, std::function<void()> meanwhile)
{
    expect({Dialogs::Kind::Question}, [button, meanwhile](const Dialogs::Request &) {
        if (meanwhile)
            meanwhile();
        return QVariant(int(button));
    });
}

void DialogScript::answerOpenFile(const QString &fileName)
{
    expect({Dialogs::Kind::OpenFile}, [fileName](const Dialogs::Request &) { return QVariant(fileName); });
}

void DialogScript::answerOpenFiles(const QStringList &fileNames)
{
    expect({Dialogs::Kind::OpenFiles}, [fileNames](const Dialogs::Request &) { return QVariant(fileNames); });
}

void DialogScript::answerSaveFile(const QString &fileName)
{
    expect({Dialogs::Kind::SaveFile}, [fileName](const Dialogs::Request &) { return QVariant(fileName); });
}

void DialogScript::answerDialog(std::function<int(QDialog *)> act)
{
    expect({Dialogs::Kind::Dialog},
           [act](const Dialogs::Request &request) { return QVariant(act(request.dialog)); });
}

void DialogScript::expect(QList<Dialogs::Kind> kinds,
                          std::function<QVariant(const Dialogs::Request &)> answer)
{
    m_steps.append({std::move(kinds), std::move(answer)});
}

QVariant DialogScript::answer(const Dialogs::Request &request)
{
    // Recorded before the checks, so requests() also lists refused dialogs.
    m_requests.append(request);
    if (m_steps.isEmpty())
        return refuseUnscripted(request);
    // Taken off before it runs, so a dialog opened from within the answer gets the next step. A
    // step of the wrong kind is used up too.
    const Step step = m_steps.takeFirst();
    if (!step.kinds.contains(request.kind)) {
        QTest::qFail(
            qPrintable(QStringLiteral("the script expected another kind than %1").arg(describe(request))),
            __FILE__, __LINE__);
        return QVariant();
    }
    return step.answer(request);
}
