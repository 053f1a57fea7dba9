#pragma once

#include "editor/model/userdatabase.h"
#include "editor/model/workprogress.h"

#include <QList>
#include <QObject>
#include <QStringList>

// Reads question files into a separate bank of new elements and hands it over with gainedNewData: the
// editor's own single- and multi-language layout, and the file the quiz application exports.
class CSVManager : public QObject
{
    Q_OBJECT
public:
    explicit CSVManager(QObject *parent = nullptr);

    // Reading and parsing a file go through the runner; by default they run at once on the calling
    // thread.
    void setWorkRunner(WorkRunner runner) { m_runWork = std::move(runner); }

signals:
    void convertionError(QString message);
    void convertionWarning(QString message);
    void gainedNewData(UserDataBase data);
    // The quiz application's file needs three languages; nothing was imported.
    void tooFewLanguages(int given);

public slots:
    void openCSVFileAt(QString s, qint64 langId);
    void openCSVFileAt(QString s);
    void openCSVFileAt(QString s, QList<qint64> lang);
    void openAlternativeCSVFileAt(QString s, QList<qint64> lang);

private slots:
    void showErrors(QString s);

private:
    // Reads the file and hands its rows to parse, through the runner. Returns false when there was
    // nothing to import: no file at all, or one that cannot be opened or holds no more than
    // headerRows rows, which convertionError then says.
    bool import(const QString &path, bool quizAppFile, int headerRows,
                const std::function<void(const QList<QStringList> &rows)> &parse);

    WorkRunner m_runWork = runHere;
};
