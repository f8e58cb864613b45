#pragma once

#include "engine/scene/singleton.h"

#include <array>
#include <string>
#include <string_view>

namespace zuv {
class Text;

/// The development overlay of a scene that runs under `--testing`: four lines of the game's shared state rewritten
/// every frame, two free texts, two logs that only grow, and the tester's controls (the back key, completing the
/// level, and opening any pop-up of the catalogue by its number). Only the overlay's own controls call it.
class DEBUG_SCRIPT final : public SceneSingleton<DEBUG_SCRIPT> {
public:
    /// `debug_text_1` to `debug_text_4`.
    std::array<Ref<Text>, 4> debug_text;
    Ref<Text> debug_text_6;
    Ref<Text> debug_text_7;
    Ref<Text> additive_text_1;
    Ref<Text> additive_text_2;
    std::string additive1;
    std::string additive2;
    /// Which pop-up `do_this` opens: the numbers of `pop_up_tester.h`.
    int pop_up_number = 1;

    void on_frame() override;

    void update_text1(std::string_view this_text);
    void update_text2(std::string_view this_text);
    /// Each adds a line break and the text to its log, so the first addition starts with a line break.
    void update_additive1(std::string_view this_text);
    void update_additive2(std::string_view this_text);

    /// As if the back key had been pressed.
    void do_this_android_back();
    void do_this();
    void do_this_2();
};

/// The four lines that the overlay shows, as they stand now.
std::array<std::string, 4> debug_overlay_lines();

} // namespace zuv
