#pragma once

#include "editor/model/userdatabase.h"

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

signals:
    void convertionError(QString message);
    void convertionWarning(QString message);
    void gainedNewData(UserDataBase data);
    // The quiz application's file needs three languages; nothing was imported.
    void tooFewLanguages(int given);

public slots:
    void openCSVFileAt(QString s, int langId);
    void openCSVFileAt(QString s);
    void openCSVFileAt(QString s, QList<int> lang);
    void openAlternativeCSVFileAt(QString s, QList<int> lang);

private slots:
    UserDataBase extractMultiLangMode(QList<int> lang);
    void showErrors(QString s);

private:
    // Replaces the rows with the file's; false when there was nothing to read.
    bool readFile(const QString &path, bool quizAppFile);

    QList<QStringList> rows;
};
