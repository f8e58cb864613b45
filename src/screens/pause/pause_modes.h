#pragma once

#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "state/store/settings.h"

/// The ways of playing that change what the pause pop-up and the texts over the level show.
namespace zuv::pause_modes {

/// Neither a daily challenge nor a competition run: the level's own targets and solutions apply.
inline bool plain_play() {
    return !DAILY_challenges::daily_challenge_gamemode && !FOCUS_main::FOCUS_sequential_active;
}

/// The speedrun's practice page: its level is timed against the practice record.
inline bool in_speedrun_practice() {
    return Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::competitions &&
           MENUS::current_menu_sub == MENUS::CURRENT_SUB::FOCUS_SPEEDRUN_PRACTICE;
}

inline bool in_competitions_menu() {
    return Create_Main_Menu::menu_type == Create_Main_Menu::MenuType::competitions;
}

inline bool desktop_edition() {
    return SaveDataManager::STEAM_VERSION;
}

} // namespace zuv::pause_modes
