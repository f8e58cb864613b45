#pragma once

#include <array>

/// What the wheels of the main menu share beyond where the player is (core/status/open_menu.h).
namespace zuv::Create_Main_Menu {

inline constexpr int number_segments = 8;
/// The angle of each title wedge, clockwise from twelve o'clock.
inline constexpr float wedge_angle = 360.0F / number_segments;
/// The paddles of the open sub-menu wheel.
inline int number_of_menus = 0;

/// The title wedges in wheel order; wedge i opens menu type i + 2. These are also the names of their controls.
inline constexpr std::array<const char*, number_segments> wedge_names{
    "play", "explore", "shop", "options", "achievements", "competitions", "create", "daily"};

/// One place back or on: the title wedge on the title wheel, the open sub-menu's paddle elsewhere. The latch is not
/// consulted: the arrows and the keyboard may step while a press is held back.
void rotate_menu_left();
void rotate_menu_right();

/// The effect of a press on title wedge `wedge`: whether it turns the wheel to that wedge or enters it.
enum class WedgePress { ignored, turns, enters };
WedgePress wedge_press(int wedge);
/// Whether a press on a sub-menu's back plate leads back to the title wheel: only with the camera at rest over the
/// sub-menu and nothing holding the menu, not even the end of a drag.
bool back_press();

} // namespace zuv::Create_Main_Menu

/// The wedge that a press or the desktop's action key acts on.
namespace zuv::wedge_buttons_controller {

/// Negative while entry is disarmed: from a step of the arrow keys until the wheel comes to rest.
inline int this_wedge_index = -1;
/// The wheels arm it with the wedge at rest; the arrow keys disarm it with -1 before they step.
void set_menu_index(int index);

} // namespace zuv::wedge_buttons_controller
