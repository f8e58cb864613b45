/*
 * Holds the interface's palette as compile-time constants, each packed as 0xrrggbb and turned into
 * a `Colour` by `rgb`. Other code reads them directly by name, with no lookup and no set-up, so
 * they may be used in constant expressions. The one exception is the profile colour at the end, an
 * inline variable: the whole program shares a single object, so a change at run time is seen
 * wherever it is read afterwards. Several names carry equal values but are separate constants.
 */
#pragma once

#include "engine/math/colour.h"

/// The named colours of the interface. The namespace goes on in colour_tables.h and theme.h.
namespace zuv::Colours {

// Backgrounds, buttons and texts.
inline constexpr Colour background = rgb(0x212930);
inline constexpr Colour background_dark = rgb(0x1e252b);
inline constexpr Colour background_darker = rgb(0x1a2126);
// The same value as `default_button`, but written out twice: changing one leaves the other as it
// was.
inline constexpr Colour background_light = rgb(0x374959);
inline constexpr Colour background_light_shop = rgb(0x262e36);
inline constexpr Colour default_button = rgb(0x374959);
inline constexpr Colour default_button_light = rgb(0x5c7286);
inline constexpr Colour background_light_50 = rgb(0x2c3746);
inline constexpr Colour background_light_25 = rgb(0x26303c);
inline constexpr Colour light_01 = rgb(0x96b9c8);
inline constexpr Colour auto_button_colour = rgb(0x28333c);
inline constexpr Colour pure_white = rgb(0xffffff);
// Slightly grey, 222, 222, 219 out of 255. Code that needs full white, such as sparks and textured
// cells, takes `pure_white`.
inline constexpr Colour white = rgb(0xdededb);
inline constexpr Colour menu_green = rgb(0x3ddfc4);
inline constexpr Colour verified_green = rgb(0x3ddfc4);
inline constexpr Colour touched = rgb(0xdededb);
inline constexpr Colour delete_level = rgb(0xff285a);

// Coins.
inline constexpr Colour coin_colour = rgb(0xffdf47);
// The colour of the shared coin burst material, except in themes that burst in their own coin
// colour.
inline constexpr Colour coin_explosion_in_game = rgb(0xfff528);

// The menus.
inline constexpr Colour UI_play = rgb(0x44ffd4);
inline constexpr Colour UI_settings = rgb(0xf4735c);
inline constexpr Colour UI_store = rgb(0xff55e9);
inline constexpr Colour UI_store_purchased = rgb(0x36ff92);
// Also the colour of firework sparks after a community level.
inline constexpr Colour UI_explore = rgb(0x23d7fd);
inline constexpr Colour UI_achievements = rgb(0x9b88ee);
inline constexpr Colour UI_create = rgb(0xff285a);
inline constexpr Colour UI_god_of_olympus = rgb(0xe86bff);
inline constexpr Colour UI_olympus = rgb(0x4f5acb);
inline constexpr Colour UI_focus_winners = rgb(0xe86bff);
// About half of each channel of `UI_focus_winners`: 232, 107, 255 becomes 111, 52, 118.
inline constexpr Colour UI_focus_winners_dark = rgb(0x6f3476);
inline constexpr Colour UI_daily = rgb(0xffac57);
inline constexpr Colour UI_discord = rgb(0x5865f2);
inline constexpr Colour UI_steam = rgb(0x171a23);
inline constexpr Colour UI_watch_ad = rgb(0x3ddfff);

// Community levels.
inline constexpr Colour UI_explore_difficulty_0 = rgb(0x84e574);
inline constexpr Colour UI_explore_difficulty_1 = rgb(0xdededb);
// A second shade for difficulty 1, whose main colour is the same as that of difficulty 2.
inline constexpr Colour UI_explore_difficulty_1_a = rgb(0x5c7286);
inline constexpr Colour UI_explore_difficulty_2 = rgb(0xdededb);
inline constexpr Colour UI_explore_difficulty_3 = rgb(0xffa336);
inline constexpr Colour UI_explore_difficulty_4 = rgb(0xff4672);
inline constexpr Colour UI_explore_difficulty_5 = rgb(0xb537a2);
inline constexpr Colour UI_explore_difficulty_6 = rgb(0x5039ba);
inline constexpr Colour UI_explore_heart_1 = rgb(0x36e9ff);
inline constexpr Colour UI_explore_heart_2 = rgb(0x36ff92);
inline constexpr Colour UI_explore_heart_3 = rgb(0xe5ff36);
inline constexpr Colour UI_explore_heart_4 = rgb(0xff9a36);
inline constexpr Colour UI_explore_heart_5 = rgb(0xff3673);
inline constexpr Colour UI_explore_creator_quality_1 = rgb(0x9b88ee);
inline constexpr Colour UI_explore_creator_quality_2 = rgb(0xa588eb);
inline constexpr Colour UI_explore_better_than_perfect = rgb(0x36ff92);

/// The player's profile colour (`change_my_levels_colour`).
inline Colour UI_my_level_colour = rgb(0xc65bd4);

} // namespace zuv::Colours
