#pragma once

#include <QSettings>

// The quiz's settings file of the user on this machine (management password, bank address, and the quiz
// settings when the bank is on a server).
QSettings quizSettingsFile();
