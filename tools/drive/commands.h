#pragma once

#include "engine/platform/scripted_player.h"

#include <string>
#include <string_view>

namespace zuv::drive {

/// Carries out one line of input and gives its answer, a line of JSON.
std::string answer(ScriptedPlayer& player, std::string_view line);

/// For --help.
std::string describe_commands();

} // namespace zuv::drive
