#include "quiz/core/localquizsettings.h"

#include "quiz/core/quizsettingsfile.h"

#include <QStringList>

namespace {

const QString countryKey = QStringLiteral("quiz/countryCode");
const QString langKey = QStringLiteral("quiz/langId");
const QString numberKey = QStringLiteral("quiz/numberOfQuestions");
const QString timeKey = QStringLiteral("quiz/timePerQuestion");
const QString categoriesKey = QStringLiteral("quiz/categories");

} // namespace

LocalQuizSettings::LocalQuizSettings(const QString &bankCountryCode, qint64 bankLangId)
    : m_bankCountryCode(bankCountryCode), m_bankLangId(bankLangId)
{}

QString LocalQuizSettings::countryCode() const
{
    return quizSettingsFile().value(countryKey, m_bankCountryCode).toString();
}

void LocalQuizSettings::setCountryCode(const QString &code)
{
    quizSettingsFile().setValue(countryKey, code);
}

qint64 LocalQuizSettings::langId() const
{
    return quizSettingsFile().value(langKey, m_bankLangId).toLongLong();
}

void LocalQuizSettings::setLangId(qint64 id)
{
    quizSettingsFile().setValue(langKey, id);
}

int LocalQuizSettings::numberOfQuestions() const
{
    return quizSettingsFile().value(numberKey, 0).toInt();
}

void LocalQuizSettings::setNumberOfQuestions(int number)
{
    quizSettingsFile().setValue(numberKey, number);
}

int LocalQuizSettings::timePerQuestion() const
{
    return quizSettingsFile().value(timeKey, 0).toInt();
}

void LocalQuizSettings::setTimePerQuestion(int seconds)
{
    quizSettingsFile().setValue(timeKey, seconds);
}

QList<qint64> LocalQuizSettings::categoryIds() const
{
    QList<qint64> ids;
    for (const QString &id : quizSettingsFile().value(categoriesKey).toStringList())
        ids.append(id.toLongLong());
    return ids;
}

void LocalQuizSettings::setCategoryIds(const QList<qint64> &ids)
{
    QStringList texts;
    for (qint64 id : ids)
        texts.append(QString::number(id));
    quizSettingsFile().setValue(categoriesKey, texts);
}
