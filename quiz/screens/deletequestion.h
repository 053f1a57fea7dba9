#pragma once

#include "ui_deletequestion.h"

#include <QWidget>

class Controller;

// Lists every question by category with a check box, counts the checked ones and deletes them.
class DeleteQuestion : public QWidget
{
    Q_OBJECT
public:
    DeleteQuestion(Controller *controller, QWidget *parent = nullptr);

public slots:
    void deleteSlot();

private:
    Ui::DeleteQuestion ui;
    Controller *controller;
};
