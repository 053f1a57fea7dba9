#pragma once

#include "common/core/bankconnection.h"
#include "common/core/preparedstatements.h"
#include "common/core/rowreader.h"
#include "common/core/rowwriter.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class LocalQuizSettings;
class LockWaitWatch;
class TransactionGuard;

// The quiz application's only way into its bank (QuizBankAddress: "./databaseLumoraApp" or a server):
// one statement per operation on a connection of its own. Reads that find nothing give 0, an empty text
// or an empty list. On a server the quiz settings are this machine's own (LocalQuizSettings).
class DatabaseLumoraApp : public QObject
{
    Q_OBJECT
public:
    // The bank's file's full path, or its server address, for messages.
    static QString shownPath();

    explicit DatabaseLumoraApp(QObject *parent = nullptr);
    ~DatabaseLumoraApp() override;

    // Why the file cannot serve as the question bank (not a database, tables missing, unreadable), or an
    // empty text.
    QString bankProblem() const;
    // Why nothing can be written to the file (read-only file or folder), or an empty text. Writes
    // nothing.
    QString writeProblem();
    // Why the texts of the stored interface language cannot be shown, or an empty text.
    QString languageProblem() const;
    // What the file holds of somebody else's code (triggers, views), which is never run; empty when none.
    QString foreignCodeNote() const;

    // A read that fails outside a write (a damaged file, a lock held too long) gives 0, an empty text or
    // an empty list, as any read that finds nothing; SQLite's message of the first such failure is kept
    // until it is taken, and the handler is called when it is noted.
    void setReadFailureHandler(std::function<void()> handler) { m_readFailureHandler = std::move(handler); }
    QString takeReadFailure();
    // Called with true when a statement waits for another program's lock, again while it waits, and with
    // false once that statement is done: whoever shows the bank can show that it waits.
    void setLockWaitHandler(std::function<void(bool waiting)> handler);

    // The first gap in ascending ids: {} -> 1, {1,2,3} -> 4, {1,3} -> 2, {2,3} -> 1.
    static qint64 firstFreeId(const QList<qint64> &ascendingIds);

    // The writes between these two calls are one transaction. Once a statement fails the rest are
    // skipped and finishWrites() rolls everything back; it returns SQLite's message of the failure,
    // or an empty text when all was committed.
    void beginWrites();
    QString finishWrites();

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
    // The questions of each category in the order given, each category's in id order; one read of the
    // question table however many categories are asked for. Whether one can be asked (isAskable) is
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

    // A question with every text of it as UTF-8, by language id, as an export of the whole bank writes it.
    struct QuestionTexts
    {
        struct Answer
        {
            QByteArrayList texts;
            QByteArrayList explanations; // one per text
            bool right = false;
        };
        QByteArrayList categoryNames;
        QByteArrayList questionTexts;
        QList<Answer> answers; // the right ones first, each group in id order
    };
    // Hands every question to visit in id order, holding one at a time: four reads however large the bank
    // is. Returns SQLite's message of the first read that failed, or an empty text when all was read.
    QString forEachQuestion(const std::function<void(const QuestionTexts &)> &visit) const;

private:
    // Runs a statement prepared once per connection; the caller reads it, then it is finished.
    QSqlQuery &run(const QString &statement, const QVariantList &values = {}) const;
    // Inserts a row; within beginWrites() and finishWrites() without the driver's conversions.
    void insert(const QString &statement, const QVariantList &values);
    int readInt(const QString &statement, const QVariantList &values = {}) const;
    QString readText(const QString &statement, const QVariantList &values = {}) const;
    qint64 readId(const QString &statement, const QVariantList &values = {}) const;
    QList<qint64> readIds(const QString &statement, const QVariantList &values = {}) const;
    QStringList readTexts(const QString &statement, const QVariantList &values = {}) const;
    // Notes a failed read: within a write it fails the write, else it is kept for takeReadFailure().
    void checkRead(const QSqlQuery &query) const;
    void checkRead(const RowReader &rows) const;
    void noteReadFailure(const QSqlError &error) const;
    // Tells the lock wait handler that a statement waits for another program, and that it is done.
    void startLockWait() const;
    void endLockWait() const;
    void ensureQuizSettingsRow();
    QList<qint64> answerIds(qint64 questionId, bool isTrue) const;
    enum class IdTable
    {
        Category,
        Question,
        Answer
    };
    // firstFreeId of the table's ids. Inside a write transaction the ids are read once and then kept
    // up to date, so that adding many rows does not read every id for each row.
    qint64 newId(IdTable table);
    QStringList answerTexts(qint64 questionId, bool isTrue) const;

    // The language of the texts shown, for a statement: the bank's setting, or this machine's.
    QString currentLanguage() const;

    BankConnection::Scoped m_connection;
    std::unique_ptr<LocalQuizSettings> m_local; // on a server
    mutable PreparedStatements m_statements;
    std::unique_ptr<TransactionGuard> m_transaction;
    // The inserts of a transaction: many rows of a few statements.
    std::unique_ptr<RowWriter> m_inserts;
    mutable QString m_writeError;
    mutable QString m_readFailure;
    std::function<void()> m_readFailureHandler;
    std::function<void(bool)> m_lockWaitHandler;
    std::unique_ptr<LockWaitWatch> m_lockWaitWatch;
    mutable bool m_lockWaiting = false;
    struct FreeIds
    {
        QSet<qint64> taken;
        qint64 candidate = 1;
    };
    QMap<IdTable, FreeIds> m_freeIds; // only while a write transaction is open
};
