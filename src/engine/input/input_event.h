#pragma once

#include "engine/input/key.h"
#include "engine/math/vectors.h"

#include <string>
#include <variant>

namespace zuv {

enum class MouseButton { left, right, middle };

/// What a platform reports. Places are pixels from the lower left corner of the screen.
namespace input_event {

struct KeyChange {
    Key key;
    bool down;
    bool repeat = false;
};

struct MouseMove {
    Vec2 position;
};

struct MouseButtonChange {
    MouseButton button;
    bool down;
};

struct Wheel {
    float notches;
};

struct TouchChange {
    enum class Kind { down, move, up };
    std::int64_t finger;
    Kind kind;
    Vec2 position;
};

struct Typed {
    std::string text;
};

/// The text that an input method is still composing.
struct Composing {
    std::string text;
};

struct Quit {};

} // namespace input_event

using InputEvent =
    std::variant<input_event::KeyChange, input_event::MouseMove, input_event::MouseButtonChange, input_event::Wheel,
                 input_event::TouchChange, input_event::Typed, input_event::Composing, input_event::Quit>;

} // namespace zuv
