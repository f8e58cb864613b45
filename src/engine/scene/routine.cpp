/*
 * Runs coroutines across frames. A task resumes its innermost coroutine until that awaits a Wait,
 * which records on the task the phase and time at which it is due; Scheduler::resume() then picks
 * up due tasks phase by phase. Stopping only expires a task, and drop_finished() frees it later.
 */
#include "engine/scene/routine.h"

#include "engine/scene/world.h"

namespace zuv {
namespace {

/// Lets a delay given as a float end on the frame that it names.
constexpr double tolerance_seconds = 1e-6;

/// Changes from each step to the next, or from each frame to the next.
double moment(Wait::Phase phase) {
    return phase == Wait::Phase::step ? game_time().seconds() : static_cast<double>(game_time().frame());
}

Routine call_after(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

} // namespace

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    task->innermost_ = Handle::from_promise(*this);
    task->phase_ = wait.phase;
    // The float 0.1 is about 0.1000000015 as a double, so without the tolerance a frame at exactly
    // 0.1 s would come too early.
    task->due_seconds_ = wait.seconds > 0 ? game_time().seconds() + wait.seconds - tolerance_seconds : 0;
    task->waiting_since_ = moment(wait.phase);
    return {};
}

Routine::promise_type::HandOver Routine::promise_type::await_transform(const Routine& inner) {
    // The inner routine shares the task, so its waits register there, and its caller is what
    // final_suspend() continues with.
    inner.handle_.promise() = {task, Handle::from_promise(*this)};
    return {{}, inner.handle_};
}

Task::Task(const Object& owner, Routine routine)
    : owner_(owner.life()), routine_(std::move(routine)), innermost_(routine_.handle_) {
    routine_.handle_.promise().task = this;
}

bool Task::due(Wait::Phase phase) const {
    return phase == phase_ && alive() && owner_.alive() && game_time().seconds() >= due_seconds_ &&
           (phase == Wait::Phase::frame_end || moment(phase) > waiting_since_);
}

void Task::resume() {
    innermost_.resume();
    // Only the outermost routine's end finishes the task, not that of an inner one.
    if (routine_.handle_.done()) {
        stop();
    }
}

Ref<Task> Scheduler::start(const Object& owner, Routine routine) {
    if (!owner.alive()) {
        return nullptr;
    }
    Task& task = *tasks_.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
    task.resume();
    return task;
}

void Scheduler::stop_all(const Object& owner) {
    for (const auto& task : tasks_) {
        if (task->owner_ == owner.life()) {
            task->stop();
        }
    }
}

void Scheduler::resume(Wait::Phase phase) {
    // By index, because a routine may start others.
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {
        // The reference is to the heap object, so it survives tasks_ growing during resume().
        if (Task& task = *tasks_[index]; task.due(phase)) {
            task.resume();
        }
    }
}

void Scheduler::drop_finished() {
    // Tasks are freed here and not in stop(), because a routine that stops itself is still running
    // in its own coroutine frame.
    std::erase_if(tasks_, [](const auto& task) { return !task->alive() || !task->owner_.alive(); });
}

Ref<Task> start_routine(const Object& owner, Routine routine) {
    return world().scheduler().start(owner, std::move(routine));
}

Ref<Task> after(const Object& owner, Wait wait, std::function<void()> action) {
    return start_routine(owner, call_after(wait, std::move(action)));
}

void stop_routine(Ref<Task> task) {
    if (task) {
        task->stop();
    }
}

void stop_routines(const Object& owner) {
    world().scheduler().stop_all(owner);
}

} // namespace zuv
