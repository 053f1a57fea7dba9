// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_multilanguageedit.h"

#include <QWidget>

// One text in German, English and Estonian.
class MultiLanguageEdit : public QWidget
{
    Q_OBJECT
public:
    explicit MultiLanguageEdit(QWidget *parent = nullptr);

    QString getDEText() const { return ui.leDE->text(); }
    QString getENText() const { return ui.leEN->text(); }
    QString getEEText() const { return ui.leEE->text(); }
    // Blanks count as text: only an empty entry is missing.
    bool isIncomplete() const;
    void clear();
    // Names each field after what it holds and its language ("Question, German"), as the captions
    // beside the fields say only the language.
    void setSubject(const QString &subject);
    // Where a missing entry is filled in.
    void focusFirstEmptyField();

private:
    Ui::MultiLanguageEdit ui;
};
