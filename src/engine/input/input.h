#pragma once

#include "engine/input/input_event.h"

#include <optional>
#include <span>
#include <vector>

namespace zuv {

struct Touch {
    enum class Phase { began, moved, stationary, ended };

    std::int64_t finger = 0;
    Phase phase = Phase::began;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// The keys, the mouse and up to two touches. The first touch also counts as the mouse with its left button.
///
/// A press or release is true for exactly one frame and, asked from `on_step`, for exactly one step: the first one
/// after it. While the time scale is 0 presses are not saved up for the steps.
/// Places are pixels from the lower left corner of the screen.
class Input {
public:
    bool pressed(Key key) const;
    bool held(Key key) const;
    bool released(Key key) const;

    bool pressed(MouseButton button) const;
    bool held(MouseButton button) const;
    bool released(MouseButton button) const;
    Vec2 mouse_position() const { return mouse_position_; }
    /// Notches in this frame; positive away from the player.
    float wheel() const { return wheel_; }

    std::span<const Touch> touches() const { return touches_; }
    /// Whether the pointer is a finger, which hovers over nothing once it is lifted.
    bool pointer_is_touch() const { return pointer_is_touch_; }

    /// This frame's events in their order, for text fields.
    std::span<const InputEvent> events() const { return events_; }

    /// The window was closed, or the system asked the game to end.
    bool quit_requested() const { return quit_requested_; }

    /// Makes the left mouse button a finger, as on a phone.
    void set_mouse_as_touch(bool on) { mouse_as_touch_ = on; }

    /// Driven by the engine.
    void begin_frame(std::vector<InputEvent> events);
    void begin_step();
    void end_steps(bool paused);

private:
    struct Edges {
        std::vector<Key> pressed_keys;
        std::vector<Key> released_keys;
        unsigned pressed_buttons = 0;
        unsigned released_buttons = 0;
    };

    const Edges& edges() const { return in_step_ ? step_edges_ : frame_edges_; }
    bool must_wait(const InputEvent& event) const;
    void queue_as_touch(InputEvent event);
    void age_touches();
    void apply(const input_event::KeyChange& event);
    void apply(const input_event::MouseButtonChange& event);
    void apply(const input_event::TouchChange& event);
    void apply(const input_event::MouseMove& event);
    void apply(const input_event::Wheel& event) { wheel_ += event.notches; }
    void apply(const input_event::Quit&) { quit_requested_ = true; }
    void apply(const auto&) {}

    std::vector<InputEvent> events_;
    std::vector<InputEvent> waiting_;
    Edges frame_edges_;
    Edges step_edges_;
    Edges unstepped_edges_;
    bool in_step_ = false;

    std::vector<Key> held_keys_;
    unsigned held_buttons_ = 0;
    Vec2 mouse_position_{-1};
    float wheel_ = 0;
    std::vector<Touch> touches_;
    std::optional<std::int64_t> pointer_finger_;
    bool pointer_is_touch_ = false;
    bool quit_requested_ = false;

    bool mouse_as_touch_ = false;
    input_event::TouchChange mouse_finger_{-1, input_event::TouchChange::Kind::up, {}};
};

Input& input();

} // namespace zuv
