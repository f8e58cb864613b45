#pragma once

#include <string_view>

/// The message pop-up: one panel for every short message of the game, chosen by its type. The opener gives the
/// title, the details and one number whose meaning depends on the type; the type decorates the panel (layouts in
/// notification_layouts.h) and says what closing it does. A tap beside the panel closes it once it is fully open.
namespace zuv::POP_UP_generic {

/// The message types, 1 to 41. The numbers are shared with every opener and never change.
enum class Message {
    plain = 0, ///< the two texts and nothing more, for the game's own notices outside the numbered types
    explore_intro = 1,
    create_intro = 2,
    perfect_target_goal = 3,
    world_complete = 4,
    unused_5 = 5,
    new_likes = 6,    ///< the number: how many
    world_locked = 7, ///< the number: the world
    report_sent = 8,
    likes_explained = 9,
    done = 10, ///< the number: 1 an explore-coloured tick, 0 a settings-coloured one
    error = 11,
    connection_error = 12,
    connection_error_2 = 13,
    cooldown = 14, ///< the number: 1 the upload's cooldown, 2 the promotion's
    community_level = 15,
    chosen_for_competition = 16,
    competition_countdown = 17, ///< the number: 0 the speedrun, 2 the endurance run
    deltas_explained = 18,
    competition_winners = 19,
    new_deltas = 20, ///< the number: how many
    competition_locked = 21,
    desktop_advert = 22,
    likes_tutorial = 23,
    copied_to_editor = 24,
    login_failed = 25, ///< the number: 1 while log-in is blocked
    entry_rejected = 26,
    user_name_taken = 27,
    logged_in_elsewhere = 28,
    unused_29 = 29,
    touch_chosen = 30, ///< the number: as `done`
    no_touches_left = 31,
    new_title_holder = 32,
    you_hold_the_title = 33,
    competition_intro = 34,
    name_must_differ = 35,
    screenshot_saved = 36,
    tips_and_rules = 37,
    upload_refused = 38,
    update_available = 39,
    contact_support = 40,
    restart = 41,
};

inline constexpr int message_type_count = 41;

/// Opens a message of `type`. A type outside 1 to 41 gets the plain panel with its two texts, as `plain` does.
void notifications(std::string_view the_title, std::string_view details, int type, int number = 0);
inline void notifications(std::string_view the_title, std::string_view details, Message type, int number = 0) {
    notifications(the_title, details, static_cast<int>(type), number);
}

/// What likes and deltas are for; one at a time.
void explain_likes();
void explain_deltas();

/// The close rule of the messages, and the close action that announces a sent report.
void fill_notification_close_rule();

} // namespace zuv::POP_UP_generic
