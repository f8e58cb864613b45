/*
 * Declares the functions that the table of extras in notification_layouts.cpp points to.
 * decorate_message calls at most two of them for a message, one before the text rules are applied
 * and one after. Those that run after find the title and details already placed, so their own
 * changes to them stand.
 */
#pragma once

#include "popups/messages/notification_layouts.h"
#include "state/store/currencies.h"

/// What the odd message types show beyond the table of layouts, each added in its place in the frame.
namespace zuv::POP_UP_generic {

void add_world_complete_amount(const MessageFrame& frame);
void add_perfect_target_amount(const MessageFrame& frame);
// Its second parameter keeps it from fitting the table directly, so a lambda binds likes or
// deltas.
void add_new_amount(const MessageFrame& frame, Currency currency);
void add_world_locked_texts(const MessageFrame& frame);
void add_cooldown_countdown(const MessageFrame& frame);
void add_follow_button(const MessageFrame& frame);
void colour_quality_creator(const MessageFrame& frame);
void add_competition_countdown(const MessageFrame& frame);
void add_winners(const MessageFrame& frame);
void add_competition_locked_texts(const MessageFrame& frame);
void add_desktop_advert(const MessageFrame& frame);
void add_login_failed_texts(const MessageFrame& frame);
void add_quit_button(const MessageFrame& frame);
void add_title_holder_name(const MessageFrame& frame);
void add_you_hold_the_title_texts(const MessageFrame& frame);
void add_screenshot(const MessageFrame& frame);
void add_tips_and_rules(const MessageFrame& frame);

} // namespace zuv::POP_UP_generic
