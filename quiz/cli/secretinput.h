#pragma once

#include <QString>

// Reads one line from standard input. On a terminal the prompt goes to standard error and the typed
// characters are not echoed; from a pipe the line is read as it comes.
QString readSecretLine(const QString &prompt);
