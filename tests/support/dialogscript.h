#pragma once

#include "common/widgets/dialogs.h"

#include <QList>
#include <QVariant>

// Answers the programs' dialogs during a test: takes prepared answers in order and records every request.
class DialogScript
{
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    void answerNext(const QVariant &answer) { m_answers.append(answer); }
    const QList<Dialogs::Request> &requests() const { return m_requests; }

private:
    QList<QVariant> m_answers;
    QList<Dialogs::Request> m_requests;
};
