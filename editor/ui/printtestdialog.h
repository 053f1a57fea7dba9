// SPDX-FileCopyrightText: 2027 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/print/testpaper.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
struct UserDataBase;

// File, "Print a Test…": what goes on a test on paper (categories, how many questions, the language,
// shuffled by a seed that is shown so the same test can be printed again, a title and a date line, and
// whether the answer key comes too), then a preview of its pages, printed from there on any printer or
// to PDF, or the pages saved as PDF files at once. The test is drawn from the bank as the lists show it,
// unsaved edits included.
class PrintTestDialog : public QDialog
{
    Q_OBJECT
public:
    PrintTestDialog(const UserDataBase &bank, qint64 langId, QWidget *parent = nullptr);

    TestChoice choice() const;
    bool withKey() const;
    // The preview of the pages; the printer's dialog is reached from it.
    void preview();
    // The test, and the key where it is wanted, as PDF files the user names; says what was written.
    void saveAsPdf();

private:
    void updateCount();

    const UserDataBase &m_bank;
    QListWidget *m_categories;
    QSpinBox *m_count;
    QComboBox *m_language;
    QCheckBox *m_shuffled;
    QSpinBox *m_seed;
    QLineEdit *m_title;
    QLineEdit *m_dateLine;
    QCheckBox *m_key;
    QLabel *m_outcome;
};
