#pragma once

#include "engine/scene/object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zuv {

class Task;

/// What a routine can wait for: `co_await next_step`.
struct Wait {
    enum class Phase { step, frame, frame_end };
    Phase phase = Phase::frame;
    double seconds = 0;
};

/// After the components of the next step.
constexpr Wait next_step{Wait::Phase::step};
/// After every `on_frame` of the next frame.
constexpr Wait next_frame{Wait::Phase::frame};
/// After every `on_late_frame` of this frame.
constexpr Wait frame_end{Wait::Phase::frame_end};
/// The first later frame by which that much game time has passed.
constexpr Wait delay(double seconds) {
    return {Wait::Phase::frame, seconds};
}

/// A coroutine that runs over several frames (`start_routine`). It can await a `Wait` or another routine.
/// Write it as a method or a function that takes its arguments by value: a lambda's captures would not last.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        /// Suspends and hands over to another coroutine.
        struct HandOver : std::suspend_always {
            std::coroutine_handle<> next;
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        HandOver final_suspend() const noexcept { return {{}, caller}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
        std::suspend_always await_transform(Wait wait);
        HandOver await_transform(const Routine& inner);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~Routine();

private:
    friend class Task;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A routine that has been started. A handle to it is empty once it has ended or was stopped.
class Task final : public Object {
public:
    Task(const Object& owner, Routine routine);

    /// It will not be resumed again. It may stop itself, and then runs on to its next wait.
    void stop() { expire(); }

private:
    friend class Scheduler;
    friend struct Routine::promise_type;

    bool due(Wait::Phase phase) const;
    void resume();

    Life owner_;
    Routine routine_;
    std::coroutine_handle<> innermost_;
    Wait::Phase phase_ = Wait::Phase::frame;
    double due_seconds_ = 0;
    double waiting_since_ = 0; ///< The frame or the step's time, by phase.
};

/// Resumes the world's routines, in the order in which they were started.
class Scheduler {
public:
    Ref<Task> start(const Object& owner, Routine routine);
    void stop_all(const Object& owner);
    void resume(Wait::Phase phase);
    void drop_finished();

private:
    std::vector<std::unique_ptr<Task>> tasks_;
};

/// Runs the routine at once, up to its first wait. It goes on, even on an inactive node, until its owner is destroyed.
Ref<Task> start_routine(const Object& owner, Routine routine);
/// Calls `action` once after a wait, unless the owner has gone by then: `after(*this, delay(0.5), [this] { ... })`.
Ref<Task> after(const Object& owner, Wait wait, std::function<void()> action);
/// Does nothing with an empty handle.
void stop_routine(Ref<Task> task);
void stop_routines(const Object& owner);

} // namespace zuv
