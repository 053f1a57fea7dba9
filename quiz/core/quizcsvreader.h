#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One question of a quiz CSV file: every list holds the German, English and Estonian text.
struct QuizCsvQuestion
{
    static constexpr int answerCount = 4;

    QStringList categoryNames;
    QStringList questionTexts;
    QList<QStringList> answerTexts;  // answerCount entries
    QList<QStringList> explanations; // answerCount entries; empty texts for a wrong answer

    bool isAnswerTrue(int answer) const { return !explanations.at(answer).value(0).isEmpty(); }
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

    // Files are read whole: a larger one is refused by name instead of failing halfway.
    static constexpr qint64 largestFile = 256 * 1024 * 1024;

    struct Result
    {
        Outcome outcome = Outcome::NoFileChosen;
        QStringList lines;     // accepted lines of all files, as read
        int questionCount = 0; // after the last file that held whole questions
        QString fileName;      // where reading stopped, unless accepted
        int lineNumber = 0;
        QString detail; // field count or the system's reason

        bool accepted() const { return outcome == Outcome::Accepted; }
        // Why the files were rejected, naming file and line; empty when accepted.
        QString describe() const;
    };

    static Result read(const QStringList &fileNames);
    static QList<QuizCsvQuestion> split(const QStringList &lines);
    static QStringList fields(const QString &line);
};
