#pragma once
// Timed routines as C++20 coroutines, owned by a component:
//   engine::Routine Spawn() {
//       while (ballsCount > 0) { ...; co_await engine::WaitForSeconds{spawnInterval}; }
//   }
//   StartRoutine(Spawn());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

struct RoutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, Condition, Child } kind = Kind::NextFrame;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> condition{};
    RoutineId child = 0;
};

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RoutineWait wait;
        std::exception_ptr exception;
        std::weak_ptr<const void> owner;  // set when started, for child routines
        class Component* ownerComponent = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child and resumes when it has finished.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle handle_;
};

// Resumes after `seconds` of game time (paused while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes after `seconds` of real time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition{};
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
