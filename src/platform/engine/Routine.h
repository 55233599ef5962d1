// Routine: a C++20 coroutine that runs over several frames, owned by a component.
//
//   Routine Blink() {
//       co_await Seconds{0.5f};      // game time: frozen while the time scale is 0
//       co_await RealSeconds{1.0f};  // unscaled time
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       co_await Other();            // runs another routine to its end
//   }
//
// Every wait, even Seconds{0}, resumes on a later frame, never in the frame it started.
// Routine frames are recycled through per-size free lists: once a routine of some size has ended,
// starting another of that size allocates nothing, so a steady frame may start routines.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace lanehop {

using RoutineId = std::uint64_t;

enum class WaitKind : std::uint8_t { None, NextFrame, GameTime, RealTime, Predicate, Child };

struct NextFrame {};
struct Seconds {
    float seconds = 0.0f;
};
struct RealSeconds {
    float seconds = 0.0f;
};
template <class F>
struct WaitUntil {
    F predicate;
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        int suspendFrame = 0;
        bool (*predicate)(void*) = nullptr;
        void* predicateState = nullptr;
        Handle child;  // routine this one waits for

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(Seconds s);
        Awaiter await_transform(RealSeconds s);
        template <class F>
        Awaiter await_transform(WaitUntil<F>& w) {
            // The wait keeps a pointer to the predicate of a temporary; GCC has destroyed such
            // temporaries twice across the suspension, so a predicate may capture only pointers,
            // references and plain values.
            static_assert(std::is_trivially_destructible_v<F>,
                          "a wait's predicate may capture only pointers, references and plain values");
            SetPredicate(&Call<F>, &w.predicate);
            return {};
        }
        template <class F>
        Awaiter await_transform(WaitUntil<F>&& w) {
            return await_transform(w);
        }
        Awaiter await_transform(Routine&& child);

    private:
        template <class F>
        static bool Call(void* p) {
            return (*static_cast<F*>(p))();
        }
        void SetPredicate(bool (*fn)(void*), void* state);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Advances the routine (and whatever it waits for) if its wait is over. Returns true when finished.
    static bool Step(Handle h);
    // Destroys a routine frame together with the chain of routines it waits for.
    static void DestroyChain(Handle h);

private:
    void Reset() {
        if (handle_) DestroyChain(handle_);
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace lanehop
