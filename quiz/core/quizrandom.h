// SPDX-FileCopyrightText: 2026 the Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The quiz's one pseudo-random sequence. It is the C runtime's classic rand() (values 0 to 32767), kept
// here so that one seed gives the same questions and answer order on every platform.
namespace QuizRandom {

void seed(unsigned int value);
// Seeds with the current time in whole seconds: two quizzes built within one second draw alike.
void seedWithTime();
// The next value modulo n (n > 0). Up to 32,768 it is one value of the sequence; above, two make 30 bits,
// so that every value below n can come.
int draw(int n);
// Replaces the clock in seedWithTime(); std::nullopt gives the clock back.
void fixTimeSeed(std::optional<unsigned int> value);

} // namespace QuizRandom
