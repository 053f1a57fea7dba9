// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core/rowreader.h"
#include "quiz/core/freeids.h"
#include "quiz/core/quizstatements.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class LocalQuizSettings;

// The quiz application's reads and writes of its bank (QuizBankAddress: "./databaseLumoraApp" or a
// server), one statement per operation, run by QuizStatements. Reads that find nothing give 0, an empty
// text or an empty list. On a server the quiz settings are this machine's own (LocalQuizSettings).
class DatabaseLumoraApp : public QObject
{
    Q_OBJECT
public:
    explicit DatabaseLumoraApp(QObject *parent = nullptr);
    ~DatabaseLumoraApp() override;

    // The connection and how statements run on it: read failures, lock waits, the checks of the bank.
    QuizStatements &statements() { return m_statements; }
    const QuizStatements &statements() const { return m_statements; }

    // The writes between these two calls are one transaction. Once a statement fails the rest are
    // skipped and finishWrites() rolls everything back; it returns SQLite's message of the failure,
    // or an empty text when all was committed.
    void beginWrites();
    QString finishWrites();
    // Ends the transaction, rolling back every write since beginWrites().
    void abandonWrites();

    QString getCurrentCountryCode() const;
    void setCurrentCountryCode(const QString &countryCode);
    qint64 getCurrentLangId() const;
    void setCurrentLangId(qint64 langId);
    int getNumberOfQuestions() const;
    void setNumberOfQuestions(int number);
    int getTimePerQuestion() const;
    void setTimePerQuestion(int seconds);
    QList<qint64> getCurrentCategoryIds() const;
    void setCurrentCategoryIds(const QList<qint64> &categoryIds);

    QList<qint64> getAllCategoryIds() const;
    // Every category's id and name in the current language, in id order, read with one query.
    QList<QPair<qint64, QString>> getCategoryNames() const;
    QString getCategoryNameAt(qint64 categoryId) const;
    QStringList getCategoryNamesAt(qint64 categoryId) const;
    qint64 getCategoryIdForQuestionId(qint64 questionId) const;
    QString getCategoryNameForQuestionId(qint64 questionId) const;
    qint64 addCategory();
    // Texts are given as UTF-8, as files hold them.
    void setCategoryText(qint64 langId, qint64 categoryId, const QByteArray &text);
    void deleteCategory(qint64 categoryId);

    QList<qint64> getAllQuestionIds() const;
    // The questions of each category in the order given, each category's in id order, each question
    // once (a category given twice counts where it stands first); one read of the question table however
    // many categories are asked for. Whether one can be asked (isAskable) is
    // left to whoever draws from them: checking every question would cost a large bank a lookup each.
    QList<qint64> getQuestionIdsToCategoryIds(const QList<qint64> &categoryIds) const;
    struct QuestionEntry
    {
        qint64 questionId;
        qint64 categoryId;
        QString text; // in the current language
    };
    // Every question in id order, read a piece at a time with one query, so that a bank of any size is
    // shown without stopping the window.
    class QuestionEntries
    {
    public:
        // Up to count further entries; an empty list at the end.
        QList<QuestionEntry> next(int count);
        int total() const { return totalCount; }

    private:
        friend class DatabaseLumoraApp;
        const DatabaseLumoraApp *database = nullptr;
        std::unique_ptr<RowReader> rows; // gone once all is read, so that no read stays open on the file
        int totalCount = 0;
    };
    QuestionEntries getQuestionEntries() const;
    bool categoryHasQuestions(qint64 categoryId) const;
    // Whether any of the categories has a question that can be asked; stops reading at the first one.
    bool anyQuestionIn(const QList<qint64> &categoryIds) const;
    // Whether the question still exists and has answers, so that it can be asked.
    bool isAskable(qint64 questionId) const;
    QString getQuestionTextAt(qint64 questionId) const;
    QStringList getQuestionTextsAt(qint64 questionId) const;
    qint64 addQuestion(qint64 categoryId);
    void setQuestionText(qint64 langId, qint64 questionId, const QByteArray &text);
    void deleteQuestion(qint64 questionId);

    QList<qint64> getAllAnswerIds() const;
    qint64 addAnswer();
    // A null explanation is stored as an empty text.
    void setAnswerText(qint64 langId, qint64 answerId, const QByteArray &answerText,
                       const QByteArray &explanationText);
    void setQuestionAnswer(qint64 answerId, qint64 questionId, bool isTrue);
    QList<qint64> getTrueAnswerIdsToQuestionId(qint64 questionId) const;
    QList<qint64> getFalseAnswerIdsToQuestionId(qint64 questionId) const;
    QStringList getTrueAnswerTextsToQuestionId(qint64 questionId) const;
    QStringList getFalseAnswerTextsToQuestionId(qint64 questionId) const;
    QStringList getAnswerTextsAt(qint64 answerId) const;
    QString getExplanationTextToAnswerId(qint64 answerId) const;
    QStringList getExplanationTextsToAnswerId(qint64 answerId) const;
    void deleteAnswer(qint64 answerId);

private:
    void ensureQuizSettingsRow();
    QList<qint64> answerIds(qint64 questionId, bool isTrue) const;
    QStringList answerTexts(qint64 questionId, bool isTrue) const;
    qint64 newId(FreeIds::Table table);
    // The language of the texts shown, for a statement: the bank's setting, or this machine's.
    QString currentLanguage() const;

    QuizStatements m_statements;
    std::unique_ptr<LocalQuizSettings> m_local; // on a server
    FreeIds m_freeIds;
};
