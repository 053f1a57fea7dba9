// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/localquizsettings.h"

#include "quiz/core/quizsettingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <utility>

namespace {

// Keeps the quiz's choices in members that the constructor fills from the settings file, so
// reading a setting costs no file access. Each setter changes its member first and then hands the
// value to store, so a choice holds for this run even when the file refuses it. A refusal is
// remembered as text until takeFailure collects it.
const QString countryKey = QStringLiteral("quiz/countryCode");
const QString langKey = QStringLiteral("quiz/langId");
const QString numberKey = QStringLiteral("quiz/numberOfQuestions");
const QString timeKey = QStringLiteral("quiz/timePerQuestion");
const QString categoriesKey = QStringLiteral("quiz/categories");

} // namespace

void LocalQuizSettings::store(const QString &key, const QVariant &value)
{
    QSettings file = quizSettingsFile();
    file.setValue(key, value);
    // setValue only changes memory; sync attempts the write now, so that the status below tells
    // how it went.
    file.sync();
    // The first failure stays until it is taken; later ones do not replace it.
    if (file.status() == QSettings::AccessError && m_failure.isEmpty()) {
        m_failure = QCoreApplication::translate("LocalQuizSettings",
                                                "The settings file %1 cannot be written; the choice is used "
                                                "until the program ends.")
                        .arg(QDir::toNativeSeparators(file.fileName()));
    }
}

QString LocalQuizSettings::takeFailure()
{
    // Emptying the text as it is handed out lets store record the next failure.
    return std::exchange(m_failure, QString());
}

LocalQuizSettings::LocalQuizSettings(const QString &bankCountryCode, qint64 bankLangId)
{
    // Read once: every statement that shows a text names the language.
    const QSettings file = quizSettingsFile();
    m_countryCode = file.value(countryKey, bankCountryCode).toString();
    m_langId = file.value(langKey, bankLangId).toLongLong();
    m_numberOfQuestions = file.value(numberKey, 0).toInt();
    m_timePerQuestion = file.value(timeKey, 0).toInt();
    // A missing key gives an empty list, so no category is chosen.
    for (const QString &id : file.value(categoriesKey).toStringList())
        m_categoryIds.append(id.toLongLong());
}

void LocalQuizSettings::setCountryCode(const QString &code)
{
    m_countryCode = code;
    store(countryKey, code);
}

void LocalQuizSettings::setLangId(qint64 id)
{
    m_langId = id;
    store(langKey, id);
}

void LocalQuizSettings::setNumberOfQuestions(int number)
{
    m_numberOfQuestions = number;
    store(numberKey, number);
}

void LocalQuizSettings::setTimePerQuestion(int seconds)
{
    m_timePerQuestion = seconds;
    store(timeKey, seconds);
}

void LocalQuizSettings::setCategoryIds(const QList<qint64> &ids)
{
    m_categoryIds = ids;
    // Kept as decimal texts, which the constructor turns back into numbers: ids 3 and 12 become
    // "3" and "12".
    QStringList texts;
    for (qint64 id : ids)
        texts.append(QString::number(id));
    store(categoriesKey, texts);
}
