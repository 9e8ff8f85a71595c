#pragma once
/// The one door to the language's coroutine support: the standard header where the library has
/// it, the older experimental one under the phone build's library.

#if __has_include(<coroutine>)
#include <coroutine>
namespace Gearvolt {
template <class Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
using SuspendNever = std::suspend_never;
inline CoroutineHandle<> NoopCoroutine() noexcept { return std::noop_coroutine(); }
}  // namespace Gearvolt
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace Gearvolt {
template <class Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
using SuspendNever = std::experimental::suspend_never;
inline CoroutineHandle<> NoopCoroutine() noexcept { return std::experimental::noop_coroutine(); }
}  // namespace Gearvolt
#else
#error "no coroutine support in this standard library"
#endif
