#pragma once

#include <QString>

class QMainWindow;

// While it lives: a wait cursor and a message in the window's status bar, painted at once, for work
// that keeps the window from answering (opening or saving a large bank).
class BusyIndicator
{
public:
    BusyIndicator(QMainWindow *window, const QString &message);
    ~BusyIndicator();
    BusyIndicator(const BusyIndicator &) = delete;
    BusyIndicator &operator=(const BusyIndicator &) = delete;

private:
    QMainWindow *window;
};
