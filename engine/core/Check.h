#pragma once

#include <cassert>

#include "engine/core/Log.h"

// Programmer errors (a broken invariant, a call out of contract) go through these macros: they
// assert in Debug builds, and in Release they log the failed condition and return from the
// function, so a wrong call never brings the game down. Bad data is not a programmer error: it is
// refused with a clear message where it is read.
#ifdef NDEBUG
#define INK_CHECK_OR(cond, retval)                                                        \
  do {                                                                                    \
    if (!(cond)) {                                                                        \
      ::ink::Log::Error("check failed: {} ({}:{})", #cond, __FILE__, __LINE__);           \
      return retval;                                                                      \
    }                                                                                     \
  } while (false)
#else
#define INK_CHECK_OR(cond, retval)                                                        \
  do {                                                                                    \
    if (!(cond)) {                                                                        \
      ::ink::Log::Error("check failed: {} ({}:{})", #cond, __FILE__, __LINE__);           \
      assert(false && #cond);                                                             \
      return retval;                                                                      \
    }                                                                                     \
  } while (false)
#endif

#define INK_CHECK(cond) INK_CHECK_OR(cond, )
