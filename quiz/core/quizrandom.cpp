// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/core/quizrandom.h"

#include <ctime>

namespace QuizRandom {

namespace {
unsigned int state = 1;
std::optional<unsigned int> fixedTimeSeed;
} // namespace

void seed(unsigned int value)
{
    state = value;
}

void seedWithTime()
{
    seed(fixedTimeSeed.value_or(static_cast<unsigned int>(std::time(nullptr))));
}

namespace {

int next15Bits()
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fff);
}

} // namespace

int draw(int n)
{
    int value = next15Bits();
    // 15 bits reach only the first 32,768 of more candidates: a second draw adds 15 more.
    if (n > 0x8000)
        value = (value << 15) | next15Bits();
    return value % n;
}

void fixTimeSeed(std::optional<unsigned int> value)
{
    fixedTimeSeed = value;
}

} // namespace QuizRandom
