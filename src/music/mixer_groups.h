#pragma once

#include "engine/audio/audio.h"

/// The game's volume controls, all directly inside the master, where the jingles play.
/// The balance between the layers of the music is set in their recipes.
namespace zuv::mixer_groups {

inline MixerGroup game() {
    return audio().mixer.group("game_vol");
}

inline MixerGroup background() {
    return audio().mixer.group("background_vol");
}

inline MixerGroup submenu() {
    return audio().mixer.group("submenu_vol");
}

inline MixerGroup details() {
    return audio().mixer.group("ui_details_volume");
}

} // namespace zuv::mixer_groups
