#pragma once

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

// The most memory this process has held so far, in KiB; -1 where the system does not say.
inline long peakMemoryKiB()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#else
    return -1;
#endif
}
