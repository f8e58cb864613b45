#pragma once

#include <functional>
#include <string_view>

/// The message pop-ups that the menus open, given by the game, which knows the pop-ups.
namespace zuv::menu_messages {

/// Opens a message of that type (see the pop-ups' list of message types), with its title, details and number.
inline std::function<void(std::string_view the_title, std::string_view details, int type, int number)> notifications;
/// Names the level that is about to open, over the zooming menu.
inline std::function<void()> show_level_name;

} // namespace zuv::menu_messages
