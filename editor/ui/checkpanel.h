#pragma once

#include "editor/model/userdatabase.h"

#include <QWidget>

class JumpList;
class QLabel;

// The bank's problems (BankCheck), each a row that shows its element in the three lists, and how far each
// language is translated.
class CheckPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CheckPanel(QWidget *parent = nullptr);

    // Checks this bank now; null shows nothing.
    void check(const UserDataBase *bank);
    // Says that the bank changed since the check shown.
    void markOutOfDate();

signals:
    void jumpTo(int category, int question, int answer);

private:
    QLabel *coverage;
    QLabel *summary;
    JumpList *problems;
};
