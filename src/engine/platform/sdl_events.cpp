/*
 * Drains SDL's queue into the game's input events, keeping their order. Mouse positions arrive in
 * window points and fingers as fractions of the window, both counted from the top, and leave as
 * pixels counted from the bottom. The loss of the window comes from X as an error instead of an
 * SDL event, so it is asked for separately and becomes a Quit too.
 */
#include "engine/platform/sdl_events.h"

#include "engine/platform/destroyed_window.h"

#include <SDL.h>

#include <optional>

namespace zuv {
namespace {

using namespace input_event;

std::optional<MouseButton> button_of(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::middle;
    default:
        // Other buttons, such as the side ones, give nothing, and the caller then drops the whole
        // event, position included.
        return std::nullopt;
    }
}

TouchChange touch_of(const SDL_TouchFingerEvent& finger, Vec2 screen_size) {
    using enum TouchChange::Kind;
    const TouchChange::Kind kind = finger.type == SDL_FINGERDOWN ? down : finger.type == SDL_FINGERUP ? up : move;
    // A finger at (0.25, 0.25) on a screen of 800 by 600 is at pixel (200, 450).
    return {finger.fingerId, kind, Vec2(finger.x, 1 - finger.y) * screen_size};
}

} // namespace

std::vector<InputEvent> take_sdl_events(IVec2 screen_size, float pixels_per_point) {
    const auto move_to = [&](int x, int y) {
        // A locked pointer stays in the centre, wherever the unseen one has wandered.
        if (SDL_GetRelativeMouseMode() == SDL_TRUE) {
            return MouseMove{Vec2(screen_size) / 2.0F};
        }
        // With 2 pixels per point on a screen 1200 pixels high, point (100, 50) becomes pixel
        // (200, 1100).
        return MouseMove{Vec2(0, screen_size.y) + Vec2(x, -y) * pixels_per_point};
    };

    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            events.emplace_back(KeyChange{Key{event.key.keysym.sym}, event.type == SDL_KEYDOWN, event.key.repeat != 0});
            break;
        case SDL_MOUSEMOTION:
            events.emplace_back(move_to(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = button_of(event.button.button)) {
                // The move goes first, so that the button changes where the pointer was at that
                // moment.
                events.emplace_back(move_to(event.button.x, event.button.y));
                events.emplace_back(MouseButtonChange{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            break;
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions of a notch that smooth wheels and touchpads
            // report.
            events.emplace_back(Wheel{event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad reports its fingers too, but it works the mouse.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
                events.emplace_back(touch_of(event.tfinger, screen_size));
            }
            break;
        case SDL_TEXTINPUT:
            events.emplace_back(Typed{event.text.text});
            break;
        case SDL_TEXTEDITING:
            events.emplace_back(Composing{event.edit.text});
            break;
        case SDL_QUIT: // SDL also turns SIGINT and SIGTERM into this.
            events.emplace_back(Quit{});
            break;
        default:
            break;
        }
    }
    // True only once, so the lost window adds a single Quit, after the input that came before it.
    if (take_window_destroyed()) {
        events.emplace_back(Quit{});
    }
    return events;
}

} // namespace zuv
