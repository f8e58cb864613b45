#pragma once

#include "drive/request.h"

/// The commands that open the catalogue's questions, tutorial cards and option pop-ups over what is open, with the
/// texts that their callers in the game pass, and that choose the language of what opens next.
namespace zuv::drive {

void ask_question(Request& request);
void show_tutorial_card(Request& request);
void open_instant_replay(Request& request);
void open_privacy_acceptance(Request& request);
void choose_language(Request& request);

} // namespace zuv::drive
