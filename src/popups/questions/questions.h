#pragma once

#include <string_view>

/// The one yes/no pop-up. Its type chooses the texts it shows, their layout and what yes does; no closes it by the
/// question's close rule, which counts the declined offers and goes on between levels.
namespace zuv::POP_UP_generic {

enum class QuestionType {
    rate_game = 1,
    unlock_world = 3,
    go_to_explore = 4,
    go_to_create = 5,
    free_taps_solution = 6,
    start_create_tutorial = 7,
    leave_tutorial = 8,
    buy_taps_solution = 9,
    buy_time_solution = 10,
    report_level = 11,
    delete_my_level = 12,
    quit_game = 13,
    level_acceptable = 14,
    moderator_delete = 15,
    community_chat = 16,
    touched = 17,
    desktop_store = 18,
    reset_game = 19,
    confirm_user_name = 20,
};

/// Asks question `this_type` with these texts; the type decides which of them it shows. `close_type` is kept for the
/// callers, which all pass 1. A type outside the table asks nothing.
void questions(std::string_view the_title, std::string_view details, int this_type, int close_type = 1);
void questions(std::string_view the_title, std::string_view details, QuestionType type);

/// The close actions that questions lead to: the free taps solution and the report's confirmation.
void fill_question_close_actions();

} // namespace zuv::POP_UP_generic
