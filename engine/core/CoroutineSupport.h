#pragma once

// The coroutine types under one name for every standard library the game builds with: libc++ 13
// (the web toolchain) still keeps them in std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace ink::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace ink::coro
#else
#include <experimental/coroutine>
namespace ink::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace ink::coro
#endif
