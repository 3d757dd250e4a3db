#pragma once
// The coroutine types the routines are built on, as engine::CoroutineHandle and
// engine::SuspendAlways: std's where the standard library has <coroutine>, else those of
// <experimental/coroutine> (an older libc++, as the browser build's compiler brings), which the
// compiler accepts for the same co_await.

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
template <typename Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
}  // namespace engine
#else
#include <experimental/coroutine>
namespace engine {
template <typename Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
}  // namespace engine
#endif
