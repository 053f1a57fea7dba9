// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The quiz's settings (interface language, number of questions, time per question, chosen categories)
// kept on this machine, in the quiz's settings file: on a bank that a room of learners shares on a
// server, each machine keeps its own instead of all writing one row. A setting not kept yet reads as the
// bank's row gave it (language) or as a missing row does (0, no category). The file is read once, when
// the quiz opens the bank, and written at each change.
class LocalQuizSettings
{
public:
    // The language the bank's settings name, for a machine that has chosen none yet.
    LocalQuizSettings(const QString &bankCountryCode, qint64 bankLangId);

    QString countryCode() const { return m_countryCode; }
    void setCountryCode(const QString &code);
    qint64 langId() const { return m_langId; }
    void setLangId(qint64 id);
    int numberOfQuestions() const { return m_numberOfQuestions; }
    void setNumberOfQuestions(int number);
    int timePerQuestion() const { return m_timePerQuestion; }
    void setTimePerQuestion(int seconds);
    QList<qint64> categoryIds() const { return m_categoryIds; }
    void setCategoryIds(const QList<qint64> &ids);
    // Why a change since the last call did not reach the settings file (a full disk), or an empty text.
    QString takeFailure();

private:
    void store(const QString &key, const QVariant &value);

    QString m_countryCode;
    qint64 m_langId;
    int m_numberOfQuestions;
    int m_timePerQuestion;
    QList<qint64> m_categoryIds;
    QString m_failure;
};
