// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/cli/secretinput.h"

#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// Turns echo off for its lifetime when standard input is a terminal.
class EchoOff
{
public:
    EchoOff()
    {
#ifdef Q_OS_WIN
        input = GetStdHandle(STD_INPUT_HANDLE);
        // Fails when the input is not a console, so its result also tells whether there is a
        // terminal.
        terminal = GetConsoleMode(input, &saved);
        if (terminal)
            SetConsoleMode(input, saved & ~ENABLE_ECHO_INPUT);
#else
        terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
        if (terminal) {
            // A copy is changed, as the saved state must stay untouched for the destructor.
            termios silent = saved;
            silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            // TCSAFLUSH also discards what was typed before echo went off.
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
        }
#endif
    }
    ~EchoOff()
    {
        if (!terminal)
            return;
#ifdef Q_OS_WIN
        SetConsoleMode(input, saved);
#else
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
#endif
        // The Enter typed was not echoed, so the cursor still stands behind the prompt.
        std::fputs("\n", stderr);
    }
    // A copy would restore the terminal a second time, perhaps too early.
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

    bool isTerminal() const
    {
        return terminal;
    }

private:
    bool terminal = false;
#ifdef Q_OS_WIN
    HANDLE input;
    DWORD saved = 0;
#else
    termios saved{};
#endif
};

} // namespace

QString readSecretLine(const QString &prompt)
{
    // Comes before the prompt and lives until the return, so echo is off for the whole read.
    EchoOff echoOff;
    if (echoOff.isTerminal()) {
        std::fputs(prompt.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
    std::string line;
    std::getline(std::cin, line);
    // Input with Windows line ends keeps its carriage return after getline(), and it would become
    // part of the secret.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.c_str(), static_cast<int>(line.size()));
}
