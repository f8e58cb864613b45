// The pause pop-up's buttons for a community level: report it, see who has completed it, copy it to the editor, and
// the title holder's blessing.

#include "community/downloads/explore_manager.h"
#include "community/lists/search_settings.h"
#include "core/status/play_modes.h"
#include "editor/level_options.h"
#include "popups/messages/notifications.h"
#include "popups/questions/questions.h"
#include "screens/pause/pause_pop_up.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/current_online_level.h"
#include "state/store/editor_copy.h"
#include "ui/buttons/buttons.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

namespace zuv {
namespace {

using namespace BUTTONS;
using POP_UP_generic::Message;

} // namespace

// The buttons are chosen once, when the pop-up is built, from the flags read here. Two places are
// shared by cases that exclude each other: report needs `!holder` and bless needs `holder`, both
// on the left; the leaderboard needs `!mine` and the copy needs `mine`, both on the right. Someone
// else's level outside a run, for a player without the title, gets report and leaderboard; the
// holder's own level during a run gets bless alone. A new button has to keep these conditions
// apart or it will cover another.
void PausePopUp::build_community_buttons(Node& panel) {
    const bool mine = Explore_Manager::my_level;
    const bool in_run = FOCUS_main::FOCUS_sequential_active;
    const bool holder = SaveDataManager::player_holds_the_title();
    // Each acts only once the panel is fully open.
    const auto make = [this, &panel](std::string name, Content content, Paint paint, Across across, float scale,
                                     std::function<void()> action) {
        // `panel` is captured by reference because `make` is used only during this call. The click
        // handler outlives it, so it owns its action and holds no reference to a local.
        make_dynamic_button(panel, Width::corner_square, content, paint, across, Height::y_320_b, Face::wireframe)
            .named(std::move(name))
            .scaled(scale)
            .does([this, action = std::move(action)] {
                if (check_background_alpha()) {
                    action();
                }
            });
    };
    if (!mine && !in_run && !holder) {
        make("report", Content::report, Paint::plain, Across::left, 0.7F, [this] { report_pressed(); });
    }
    if (!mine) {
        // `in_run` is copied into the handler, since the local is gone by the time the button is
        // pressed.
        make("leaderboard", Content::leaderboard, Paint::plain, Across::right, 0.8F, [in_run] {
            // During a run the button only names the level and its maker, and no scores are
            // downloaded.
            if (in_run) {
                POP_UP_generic::notifications(SaveDataManager::CURRENT_ONLINE_LEVEL_NAME,
                                              SaveDataManager::CURRENT_ONLINE_LEVEL_PLAYER_NAME,
                                              Message::community_level);
            } else {
                // The leaderboard type is shared state, so it is set before the download is
                // started.
                Explore_Manager::level_leaderboard_type = 1;
                Explore_Manager::download_SEARCH_level_scores(POP_UP_generic::EXPLORE_SEARCH_TITLE);
            }
        });
    }
    if (mine && !in_run) {
        make("copy to editor", Content::copy, Paint::white, Across::right, 0.8F, [this] { copy_to_editor(); });
    }
    if (holder) {
        make("bless", Content::blessings, Paint::white, Across::left, 0.8F, [] {
            // The count is read at the press and not at the build, so a change since the pop-up
            // was made is respected. With 1 left the question opens; with 0 the player gets the
            // notice instead.
            if (RemoteVariables::GOD_OF_OLYMPUS_TOUCHES > 0) {
                POP_UP_generic::questions(SaveDataManager::CURRENT_ONLINE_LEVEL_NAME,
                                          Text_Data::QUESTION_select_for_touched,
                                          POP_UP_generic::QuestionType::touched);
            } else {
                POP_UP_generic::notifications(Text_Data::FOCUS_no_touches_remaining,
                                              Text_Data::FOCUS_you_get_one_touch_per_day, Message::no_touches_left);
            }
        });
    }
}

void PausePopUp::report_pressed() {
    POP_UP_generic::questions(Text_Data::QUESTION_report_level, Text_Data::QUESTION_report_level_details,
                              POP_UP_generic::QuestionType::report_level);
    // Logged as soon as the question is opened, without waiting for the player's answer.
    spdlog::info("level reported 1");
}

// The `&&` fixes the order: the editor's step runs only after the download has returned true. A
// failure of either step leads to the same message.
void PausePopUp::copy_to_editor() {
    // Only a copy that worked is announced; a level text that cannot be read leaves the editor as it was.
    if (download_online_to_editor::download_level(SaveDataManager::CURRENT_ONLINE_LEVEL_KEY) &&
        LevelEditorLevelGenerator::download_to_editor()) {
        POP_UP_generic::notifications("", Text_Data::EDITOR_level_copied_to_editor, Message::copied_to_editor);
    } else {
        POP_UP_generic::notifications("!", Text_Data::SETUP_downloading_failed, Message::plain);
    }
}

} // namespace zuv
