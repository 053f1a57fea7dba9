#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One question of a quiz CSV file: its six lines, kept as UTF-8 in one block shared by every question of
// the file until the question is stored, so that a file of 100,000 questions costs about its own size.
// Every list holds the German, English and Estonian text.
class QuizCsvQuestion
{
public:
    static constexpr int answerCount = 4;
    static constexpr int lineCount = 2 + answerCount;

    // The six lines stand in text from start up to end, separated by LF.
    QuizCsvQuestion(const QByteArray &text, int start, int end);

    struct Texts
    {
        QStringList categoryNames;
        QStringList questionTexts;
        QList<QStringList> answerTexts;  // answerCount entries
        QList<QStringList> explanations; // answerCount entries; empty texts for a wrong answer
        QList<bool> rightAnswers;        // answerCount entries
    };
    // The fields of the six lines, split once.
    Texts texts() const;
    // The six lines as read, each ending in CR LF.
    QString text() const;

private:
    QByteArray fileText; // shared, not copied
    int start;
    int end;
};

// Reads quiz CSV files: six lines per question, fields separated by ";", empty fields dropped, each
// line 3 fields (or 6 for a right answer).
class QuizCsvReader
{
public:
    enum class Outcome
    {
        Accepted,
        NoFileChosen,
        CannotOpen,
        WrongFieldCount,
        IncompleteQuestion,
        DamagedText,
        TooLarge
    };

    struct Result
    {
        Outcome outcome = Outcome::NoFileChosen;
        QList<QuizCsvQuestion> questions; // of the files read whole, in file order
        QString fileName;                 // where reading stopped, unless accepted
        int lineNumber = 0;
        QString detail; // field count or the system's reason

        bool accepted() const { return outcome == Outcome::Accepted; }
        // Why the files were rejected, naming file and line; empty when accepted.
        QString describe() const;
    };

    static Result read(const QStringList &fileNames);
    static QStringList fields(const QString &line);
};
