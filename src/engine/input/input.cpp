/*
 * Turns the platform's events into the state of keys, buttons, touches and pointer. `begin_frame`
 * queues the events and applies them in order until one has to wait for a later frame. Each change
 * is noted twice, for the frame and for the next step, since frames and steps do not come in equal
 * numbers. The main finger also acts as the left mouse button, so code that asks for the mouse
 * works with touch.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace zuv {
namespace {

using namespace input_event;

constexpr std::size_t max_touches = 2;

// Gives each button its own bit, so one number holds the state of them all.
unsigned bit(MouseButton button) {
    return 1U << static_cast<unsigned>(button);
}

bool has(const std::vector<Key>& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace

bool Input::pressed(Key key) const {
    return has(edges().pressed_keys, key);
}

bool Input::held(Key key) const {
    return has(held_keys_, key);
}

bool Input::released(Key key) const {
    return has(edges().released_keys, key);
}

bool Input::pressed(MouseButton button) const {
    return (edges().pressed_buttons & bit(button)) != 0;
}

bool Input::held(MouseButton button) const {
    return (held_buttons_ & bit(button)) != 0;
}

bool Input::released(MouseButton button) const {
    return (edges().released_buttons & bit(button)) != 0;
}

void Input::begin_frame(std::vector<InputEvent> events) {
    for (InputEvent& event : events) {
        if (mouse_as_touch_) {
            queue_as_touch(std::move(event));
        } else {
            waiting_.push_back(std::move(event));
        }
    }

    // Cleared before the events are applied, because `must_wait` looks at what this frame has seen
    // so far. `unstepped_edges_` stays, as no step may have come since.
    frame_edges_ = {};
    wheel_ = 0;
    events_.clear();
    age_touches();

    auto next = waiting_.begin();
    // Everything behind a waiting event waits too, which keeps the order. A key that goes down, up
    // and down again within one frame takes three frames to play out.
    for (; next != waiting_.end() && !must_wait(*next); ++next) {
        std::visit([this](const auto& event) { apply(event); }, *next);
        events_.push_back(std::move(*next));
    }
    waiting_.erase(waiting_.begin(), next);
}

void Input::begin_step() {
    in_step_ = true;
    // Taking the edges empties the store, so of two steps in a frame only the first sees a press.
    // Without a step they gather until one comes.
    step_edges_ = std::exchange(unstepped_edges_, {});
}

void Input::end_steps(bool paused) {
    in_step_ = false;
    // Otherwise a key pressed during a pause would act in the first step after it.
    if (paused) {
        unstepped_edges_ = {};
    }
}

// Lets the left button play a finger: pressing it is a touch, and moves become the finger's until
// it is let go. Moves after that, and other buttons, are queued as they are.
void Input::queue_as_touch(InputEvent event) {
    const auto* button = std::get_if<MouseButtonChange>(&event);
    if (const auto* move = std::get_if<MouseMove>(&event)) {
        // Noted even while the finger is up, because a button change takes its position from here.
        mouse_finger_.position = move->position;
        if (mouse_finger_.kind != TouchChange::Kind::up) {
            mouse_finger_.kind = TouchChange::Kind::move;
            event = mouse_finger_;
        }
    } else if (button && button->button == MouseButton::left) {
        mouse_finger_.kind = button->down ? TouchChange::Kind::down : TouchChange::Kind::up;
        event = mouse_finger_;
    }
    waiting_.push_back(std::move(event));
}

// A frame sees each key change at most once, and the pointer where it was when its button changed. So a click that is
// quicker than a frame is still a press and then a release.
bool Input::must_wait(const InputEvent& event) const {
    if (const auto* change = std::get_if<KeyChange>(&event)) {
        // A repeat may pass, since `apply` ignores a press of a key that is already held.
        return !change->repeat && (pressed(change->key) || released(change->key));
    }
    if (const auto* change = std::get_if<TouchChange>(&event)) {
        const auto touch = std::ranges::find(touches_, change->finger, &Touch::finger);
        // Plain moves do not wait; several in one frame add up in `delta`.
        return touch != touches_.end() && (touch->phase == Touch::Phase::began || touch->phase == Touch::Phase::ended);
    }
    const bool of_mouse = std::holds_alternative<MouseMove>(event) || std::holds_alternative<MouseButtonChange>(event);
    return of_mouse && (frame_edges_.pressed_buttons | frame_edges_.released_buttons) != 0;
}

void Input::age_touches() {
    // An ended touch stays for the rest of its frame, so that it can be seen to end, and goes here
    // at the start of the next.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::ended; });
    for (Touch& touch : touches_) {
        touch.phase = Touch::Phase::stationary;
        touch.delta = {};
    }
}

void Input::apply(const KeyChange& event) {
    // Repeats, and releases of keys that are not held, leave no edge.
    if (event.down == held(event.key)) {
        return;
    }
    if (event.down) {
        held_keys_.push_back(event.key);
    } else {
        std::erase(held_keys_, event.key);
    }
    for (Edges* seen : {&frame_edges_, &unstepped_edges_}) {
        (event.down ? seen->pressed_keys : seen->released_keys).push_back(event.key);
    }
}

void Input::apply(const MouseButtonChange& event) {
    if (event.down == held(event.button)) {
        return;
    }
    // Flipping is enough, as the check above has made sure that the state differs.
    held_buttons_ ^= bit(event.button);
    for (Edges* seen : {&frame_edges_, &unstepped_edges_}) {
        (event.down ? seen->pressed_buttons : seen->released_buttons) |= bit(event.button);
    }
}

void Input::apply(const MouseMove& event) {
    mouse_position_ = event.position;
    pointer_is_touch_ = mouse_as_touch_;
}

void Input::apply(const TouchChange& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch != touches_.end()) {
        touch->phase = event.kind == TouchChange::Kind::up ? Touch::Phase::ended : Touch::Phase::moved;
        // Moves from 10 to 14 and on to 20 within one frame give 4 + 6 = 10.
        touch->delta += event.position - std::exchange(touch->position, event.position);
    } else if (event.kind == TouchChange::Kind::down && touches_.size() < max_touches) {
        // Only a finger that comes down alone becomes the pointer. When it lifts, a second one
        // still on the screen does not take over.
        if (touches_.empty()) {
            pointer_finger_ = event.finger;
        }
        touches_.push_back({event.finger, Touch::Phase::began, event.position});
    }

    if (pointer_finger_ == event.finger) {
        mouse_position_ = event.position;
        pointer_is_touch_ = true;
        // Moves report the button as down again, which changes nothing while it is held. The
        // position is set first, so the click lands where the finger is.
        apply(MouseButtonChange{MouseButton::left, event.kind != TouchChange::Kind::up});
        if (event.kind == TouchChange::Kind::up) {
            pointer_finger_.reset();
        }
    }
}

} // namespace zuv
