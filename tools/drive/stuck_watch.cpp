#include "drive/stuck_watch.h"

#include "core/status/current_popup.h"
#include "engine/engine.h"
#include "engine/enum_name.h"
#include "engine/widgets/inspection.h"
#include "state/store/prompts.h"
#include "ui/tutorials/tutorials.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

namespace zuv::drive {

std::string describe_screen() {
    std::vector<std::string> scenes;
    for (const auto& scene : world().scenes()) {
        scenes.push_back(scene->name());
    }
    std::vector<std::string> controls;
    for (const auto& control : inspect_screen().controls) {
        controls.push_back(control.name);
    }
    // Lists scroll and carousels turn: where a control stands is not a change.
    std::ranges::sort(controls);
    std::string screen = fmt::format("scenes [{}], pop-up {}, controls [{}]", fmt::join(scenes, ", "),
                                     enum_name(POP_UP_generic::current_popup), fmt::join(controls, ", "));
    // A tutorial that has gone on to its next card has moved on, though the controls on screen stay the same.
    if (TUTORIALS::tutorial_active) {
        screen += fmt::format(", tutorial steps {} and {}", TUTORIALS::tutorial_create_index,
                              TUTORIALS::tutorial_taps_solution_index);
    }
    return screen;
}

std::optional<std::string> StuckWatch::look(std::int64_t frames_run) {
    std::string screen = describe_screen();
    if (screen != screen_) {
        screen_ = std::move(screen);
        since_ = frames_run;
        return std::nullopt;
    }
    if (frames_run - since_ < patience_frames) {
        return std::nullopt;
    }
    return fmt::format("the same screen for {} s of input: {}", (frames_run - since_) / 60, screen_);
}

} // namespace zuv::drive
