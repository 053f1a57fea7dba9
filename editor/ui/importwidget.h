// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/languagetype.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// The dialog of the single-language import: the bank language that the file's texts go into, and the
// file, chosen through the main window's file dialog.
class ImportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImportWidget(QWidget *parent = nullptr);

signals:
    void getFile();
    void done(QString path, qint64 langId);
    void aborted();

public slots:
    void setPath(QString path);
    void openImportWidget();
    void updateLanguageType(QList<languageType> nLT);

protected slots:
    void onCloseBtn();
    void onConfirmBtn();
    void checkForValidation();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *cancelButton;
    QPushButton *importButton;
    QPushButton *fileButton;
    QLabel *languageLabel;
    QLabel *fileLabel;
    QComboBox *languageBox;
    QString chosenPath;
    QList<languageType> languages;
};
