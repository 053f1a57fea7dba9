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

private:
    Ui::MultiLanguageEdit ui;
};
