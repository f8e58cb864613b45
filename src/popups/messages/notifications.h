#pragma once

#include <string_view>

/// The messages: a title, a line or two and an ok button. Their close rule acts by the message's type.
namespace zuv::POP_UP_generic {

/// Message types that the close rule knows.
enum class Message {
    create_tutorial = 2,
    world_complete = 4,
    likes_info = 9,
    return_to_sub_menu = 11,
    likes_info_2 = 18,
    next_automatic_1 = 19,
    next_automatic_2 = 20,
    select_username = 27,
    closes_before_open_1 = 29,
    closes_before_open_2 = 30,
    never_closed = 40,
};

/// A message of that type: a title, a line or two, and an ok button that closes it by the type's rule.
void show_message(int type, std::string_view title, std::string_view details);

/// That a world is complete; closing it pays twice the world's reward and, in a level, opens the next one.
void show_world_complete();

/// The close rule of every message.
void fill_notification_close_rule();

} // namespace zuv::POP_UP_generic
