#pragma once

#include "drive/request.h"

/// The commands that act as the player, or the player's machine, would.
namespace zuv::drive {

void run_frames(Request& request);
void press_key(Request& request);
void hold_key(Request& request);
void release_key(Request& request);
void move_pointer(Request& request);
void click(Request& request);
void drag(Request& request);
void turn_wheel(Request& request);
void type_text(Request& request);
void press_control(Request& request);
void resize_screen(Request& request);
void skip_time(Request& request);

} // namespace zuv::drive
