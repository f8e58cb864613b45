/*
 * Turns a reward code into its remotely set amount and draws it as a badge, and formats times for
 * the boards.
 */
#include "competitions/pages/competition_pages.h"
#include "state/play_time.h"
#include "state/remote/remote_variables.h"
#include "ui/layout/ui_layout.h"
#include "ui/widgets/amounts.h"

#include <fmt/format.h>

namespace zuv::Create_Buttons {

std::optional<int> reward_of(int code) {
    const auto& places = RemoteVariables::FOCUS_REWARD;
    // Places count from 1, so code 1 reads entry 0. They are tested first: code 20 reaches the
    // switch only while there are fewer than 20 places.
    if (code >= 1 && code <= static_cast<int>(places.size())) {
        return places.at(static_cast<std::size_t>(code - 1));
    }
    switch (code) {
    case 20:
        return RemoteVariables::FOCUS_REWARD_speedrun_training;
    case 21:
        return RemoteVariables::FOCUS_REWARD_endurance_training;
    case 22:
        return RemoteVariables::FOCUS_REWARD_collection;
    default:
        return std::nullopt;
    }
}

Text& deltas_object(Node& parent, float x_pos, float y_pos, int reward) {
    // An unknown code still makes a badge, with an empty amount, so callers always get a Text to
    // adjust.
    const std::optional<int> deltas = reward_of(reward);
    Text& badge = add_amount(parent, Currency::deltas, deltas ? fmt::format("{}", *deltas) : std::string());
    badge.style.size = static_cast<float>(UI_layout::coins_canvas_font_size);
    badge.scaled(0.55F).at(x_pos, y_pos);
    return badge;
}

std::string player_time(float time_float) {
    return play_time::text(time_float);
}

} // namespace zuv::Create_Buttons
