/*
 * Opens questions, tutorial cards, the instant replay and the privacy acceptance, and switches the
 * language. A question or card is found by its number, and a number without a text throws before
 * anything opens. The openers then run 30 frames, while choosing a language runs none.
 */
#include "drive/question_commands.h"

#include "popups/instant_replay/instant_replay.h"
#include "popups/privacy/privacy_acceptance.h"
#include "popups/questions/questions.h"
#include "popups/questions/tutorial_card.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace zuv::drive {
namespace {

/// What the game's callers pass to each question; a player's level and name stand in for those of the service.
struct Asked {
    int type;
    std::string title;
    std::string details;
};

// Built anew on each call, so the texts are those of the language set at that moment. The rows own
// their strings, unlike a table of pointers, because some are put together here: type 14 reads
// "level OK?", "Ring Road" and "somebody" on three lines.
std::vector<Asked> asked_questions() {
    using namespace Text_Data;
    const std::string level = "Ring Road";
    return {
        {1, QUESTION_rate_game_details, QUESTION_rate_game_details},
        {3, QUESTION_unlock_world_1, QUESTION_unlock_world_2},
        {4, MENU_main_subtitle_[1], QUESTION_play_user_generated_levels},
        {5, MENU_main_subtitle_[6], QUESTION_create_your_own_level},
        {6, "", QUESTION_unlock_solution_TAPS},
        {7, "", QUESTION_create_tutorial},
        {8, "", QUESTION_leave_tutorial},
        {9, "", QUESTION_unlock_solution_TAPS},
        {10, "", QUESTION_unlock_solution_TIME},
        {11, QUESTION_report_level, QUESTION_report_level_details},
        {12, EXPLORE_delete, level},
        {13, "", SETUP_quit_android_game},
        {14, "", fmt::format("level OK? \n{} \nsomebody", level)},
        {15, EXPLORE_delete, level},
        {16, QUESTION_discord_community, QUESTION_discord_community_details},
        {17, level, QUESTION_select_for_touched},
        {18, QUESTION_review_ZUV, QUESTION_review_ZUV},
        {19, SETUP_confirm_reset_game, SETUP_reset_game_details},
        {20, "somebody", EDITOR_add_user_name_details},
    };
}

} // namespace

void ask_question(Request& request) {
    const int type = request.count();
    request.end();
    const auto questions = asked_questions();
    const auto found = std::ranges::find(questions, type, &Asked::type);
    // The types have a gap, so 2 ends here as well as numbers beyond the last row.
    if (found == questions.end()) {
        throw std::runtime_error(fmt::format("there is no question of type {}", type));
    }
    if (type == 3) {
        // Set before the question opens, and only for the question about unlocking a world.
        TUTORIALS::show_new_available_world = 1;
    }
    POP_UP_generic::questions(found->title, found->details, type, 1);
    request.player.frames(30);
}

void show_tutorial_card(Request& request) {
    const int stage = request.count();
    request.end();
    const auto& create = Text_Data::TUTORIALS_create_details_index_;
    const auto& solution = Text_Data::TUTORIALS_watch_taps_solution_;
    std::string details;
    // Stages below 20 index the creation texts directly, and those from 20 on index the solution
    // texts after 20 is taken off: stage 23 reads solution text 3. A stage below 20 but past the
    // end of the creation texts throws and does not fall through to the others. A negative stage
    // also throws, because its cast gives a huge index.
    if (stage < 20 && static_cast<std::size_t>(stage) < create.size()) {
        details = create[static_cast<std::size_t>(stage)];
    } else if (stage >= 20 && static_cast<std::size_t>(stage - 20) < solution.size()) {
        details = solution[static_cast<std::size_t>(stage - 20)];
    } else {
        throw std::runtime_error(fmt::format("there is no tutorial card for stage {}", stage));
    }
    POP_UP_generic::tutorial_pop_up("", details, stage);
    request.player.frames(30);
}

void open_instant_replay(Request& request) {
    request.end();
    POP_UP_generic::create_instant_replay_popup(false, false);
    request.player.frames(30);
}

void open_privacy_acceptance(Request& request) {
    request.end();
    POP_UP_generic::privacy_acceptance(pop_up_canvas());
    request.player.frames(30);
}

void choose_language(Request& request) {
    const int language = request.count();
    request.end();
    // Languages count from 1, so the size of the list is itself a valid choice, and the number is
    // passed on without taking 1 off. Zero is refused.
    if (language < 1 || language > static_cast<int>(Text_Data::LANGUAGES.size())) {
        throw std::runtime_error(fmt::format("there is no language {} in the list", language));
    }
    Text_Data::SET_UP_ALL_TEXT(language);
}

} // namespace zuv::drive
