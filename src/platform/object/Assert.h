#pragma once
// Programming errors (reading through a none reference, a walk that would be
// disturbed) are reported and stop the program in every build, not only in debug.

#include <cstdio>
#include <cstdlib>

#define KALAMEH_ASSERT(cond, message)                                                   \
  do {                                                                                  \
    if (!(cond)) {                                                                      \
      std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__,    \
                   #cond, message);                                                     \
      std::abort();                                                                     \
    }                                                                                   \
  } while (false)
