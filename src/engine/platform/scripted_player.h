#pragma once

#include "engine/platform/headless_platform.h"

#include <string_view>

namespace zuv {

/// Works the keys and the pointer of a headless platform as a player would, and runs the frames that this takes.
/// Places are pixels from the lower left corner of the screen.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(HeadlessPlatform& machine) : machine_(machine) {}

    HeadlessPlatform& machine() const { return machine_; }

    /// Ends early if the game quits.
    void frames(int count = 1);

    // One frame each.
    void key_down(Key key);
    void key_up(Key key);
    void move_to(Vec2 point);
    void button_down(Vec2 point, MouseButton button = MouseButton::left);
    void button_up(MouseButton button = MouseButton::left);
    void turn_wheel(float notches);
    void type(std::string text);

    // A frame down and a frame up.
    void key(Key key);
    void click(Vec2 point);
    /// Clicks the control of that name. False, and nothing happens, if no pointer could reach it now.
    [[nodiscard]] bool press(std::string_view name);

    /// Presses, moves evenly for that many frames, and lets go.
    void drag(Vec2 from, Vec2 to, int moving_frames);

private:
    void send(InputEvent event);

    HeadlessPlatform& machine_;
};

} // namespace zuv
