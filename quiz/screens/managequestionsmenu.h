#pragma once

#include "ui_managequestionsmenu.h"

#include <QWidget>

class Controller;

// The question management menu behind the password gate.
class ManageQuestionsMenu : public QWidget
{
    Q_OBJECT
public:
    ManageQuestionsMenu(Controller *controller, QWidget *parent = nullptr);

public slots:
    void openExportFileDialog();

private:
    void exportQuestionsToFile();

    Ui::ManageQuestionsMenu ui;
    Controller *controller;
    QString exportFileName;
};
