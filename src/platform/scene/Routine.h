#pragma once

#include "platform/scene/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Halvesk {

class RunningRoutine;

/// What a suspended routine waits for. Make one with the functions below.
struct Wait {
    enum class Kind { Frame, FrameEnd, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double due = 0;
    bool (*isMet)(void* condition) = nullptr;
    void* condition = nullptr;
};

/// Code that runs over several frames: a method that returns Routine and uses `co_await`. Start it with
/// Component::StartRoutine, or `co_await` it from another routine. Take parameters by value, and never write one
/// as a capturing lambda: references and captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* runner = nullptr;
        Frame caller; ///< The routine that awaits this one.
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Suspends a routine until its wait is over.
struct [[nodiscard]] Waiting {
    Wait wait;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

Waiting NextFrame();
/// After this frame has been drawn.
Waiting EndOfFrame();
/// Scaled time. Zero resumes in the next frame; infinity never does.
Waiting Seconds(float seconds);
/// Unscaled time, which also passes in a pause.
Waiting RealSeconds(float seconds);

/// Asks once a frame, and does not wait at all if the condition already holds.
template <class Condition>
class [[nodiscard]] Until {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}

    bool await_ready() { return IsMet(&condition); }
    void await_suspend(Routine::Frame frame) {
        Waiting{{.kind = Wait::Kind::Condition, .isMet = IsMet, .condition = &condition}}.await_suspend(frame);
    }
    void await_resume() const {}

private:
    static bool IsMet(void* condition) { return static_cast<bool>((*static_cast<Condition*>(condition))()); }

    Condition condition;
};

template <class Condition>
Until(Condition) -> Until<Condition>;

/// Names a started routine or a delayed call. An empty or finished handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool IsRunning() const;
    /// A routine that stops itself still finishes its current step.
    void Stop();

private:
    Ref<RunningRoutine> routine;
};

} // namespace Halvesk
