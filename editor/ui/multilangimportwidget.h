// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/model/languagetype.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;

// The dialog of the multi-language import: the file, how many of its language blocks to import, and per
// block the bank language its texts go into.
class MultiLangImportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MultiLangImportWidget(QWidget *parent = nullptr);

signals:
    void import(QString path, QList<qint64> langIds);
    void onWindowClose();

public slots:
    virtual void updateLang(QList<languageType> ll);
    void abort();
    void onImportBtn();
    void openImportWidget();

protected slots:
    void updateComboBox(QComboBox *cBox);
    void onSliderMoved();
    virtual void syncComboBoxes();
    void checkIfImportable();
    void onNewPath(QString q);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Rows are added or removed at the end until there are count.
    void setRowCount(int count);
    void showAndFocus();

    QPushButton *abortButton;
    QPushButton *importButton;
    QPushButton *fileButton;
    QSlider *slider;
    QLabel *countLabel;
    QLabel *fileLabel;
    QLabel *informationLabel;
    QScrollArea *scrollArea;
    QWidget *rowsWidget;
    QGridLayout *rowsLayout;
    QString chosenPath;
    QList<languageType> languages;
    QList<QComboBox *> boxes;
    QList<QLabel *> labels;
};
