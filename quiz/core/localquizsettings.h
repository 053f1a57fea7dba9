#pragma once

#include <QList>
#include <QString>

// The quiz's settings (interface language, number of questions, time per question, chosen categories)
// kept on this machine, in the quiz's settings file: on a bank that a room of learners shares on a
// server, each machine keeps its own instead of all writing one row. A setting not kept yet reads as the
// bank's row gave it (language) or as a missing row does (0, no category).
class LocalQuizSettings
{
public:
    // The language the bank's settings name, for a machine that has chosen none yet.
    LocalQuizSettings(const QString &bankCountryCode, qint64 bankLangId);

    QString countryCode() const;
    void setCountryCode(const QString &code);
    qint64 langId() const;
    void setLangId(qint64 id);
    int numberOfQuestions() const;
    void setNumberOfQuestions(int number);
    int timePerQuestion() const;
    void setTimePerQuestion(int seconds);
    QList<qint64> categoryIds() const;
    void setCategoryIds(const QList<qint64> &ids);

private:
    QString m_bankCountryCode;
    qint64 m_bankLangId;
};
