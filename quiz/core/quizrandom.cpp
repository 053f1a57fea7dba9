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

int draw(int n)
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fff) % n;
}

void fixTimeSeed(std::optional<unsigned int> value)
{
    fixedTimeSeed = value;
}

} // namespace QuizRandom
