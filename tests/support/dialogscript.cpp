#include "tests/support/dialogscript.h"

DialogScript::DialogScript()
{
    Dialogs::setAnswerer([this](const Dialogs::Request &request) {
        m_requests.append(request);
        return m_answers.isEmpty() ? QVariant() : m_answers.takeFirst();
    });
}

DialogScript::~DialogScript()
{
    Dialogs::setAnswerer({});
}
