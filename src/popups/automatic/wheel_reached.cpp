/*
 * Decides which automatic pop-up greets a player who arrives at a menu wheel. The entry point at
 * the end refreshes the account state and hands an ordered table of rules to the chain runner; a
 * rule answers true to end the chain and false to let the next one look. Rules read saved
 * statistics, tutorial progress, remote variables and the scene's scheduler memory. Those that
 * show a one-time message also record it, since an unchanged condition would bring the same pop-up
 * back at the next wheel.
 */
#include "competitions/achievements/achievement_check.h"
#include "competitions/state/practice_counters.h"
#include "core/status/open_menu.h"
#include "engine/net/service_client.h"
#include "engine/unconnected.h"
#include "popups/automatic/auto_popups.h"
#include "popups/automatic/opened_pop_ups.h"
#include "popups/automatic/scheduler_memory.h"
#include "popups/questions/questions.h"
#include "state/build_settings.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"
#include "state/store/offers.h"
#include "state/store/prompts.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/screens/transitions.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/info_banner.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <optional>

namespace zuv::AUTO_POPUP_MANAGER {
namespace {

using namespace SaveDataManager;
using POP_UP_generic::questions;
using POP_UP_generic::QuestionType;

/// The wheels that some rules belong to, by their title wedge.
enum class Wheel { explore = 1, competitions = 5, create = 6 };

// The index alone is not enough: a wheel counts only while the menu stands at zoom layer 2.
bool on_wheel(Wheel wheel) {
    return Rotate_main_menus::current_main_menu_index == static_cast<int>(wheel) &&
           Create_Main_Menu::current_menu_zoom_layer == 2;
}

// A remote text that has no value reads as empty, so callers have to treat empty as "not set".
std::string remote_text(const RemoteVariables::Text& text) {
    return text.value_or("");
}

// Asks once the total play time has passed the stored threshold; a time equal to it is still too
// early. The threshold is updated right after asking, because the old one would let the question
// through again at the next wheel.
bool check_to_show_rate_game_popup() {
    if (STATS_time_played_in_total <= NUM_secs_until_rate_game_prompt) {
        return false;
    }
    questions(Text_Data::QUESTION_rate_game_details, Text_Data::QUESTION_rate_game_details, QuestionType::rate_game);
    update_secs_until_rate_game_prompt();
    return true;
}

bool check_if_private_message() {
    const std::string& name = GameServiceManager::playerName;
    const auto& names = RemoteVariables::PRIVATE_MESSAGE_PLAYER_NAME;
    // The test for an empty player name matters: an unset remote name also reads as empty, so a
    // player without a name would otherwise match it.
    const bool addressed = remote_text(names[0]) == "ALL_THE_PLAYERS" ||
                           (!name.empty() && (name == remote_text(names[0]) || name == remote_text(names[1]) ||
                                              name == remote_text(names[2])));
    if (!addressed) {
        return false;
    }
    // The banner may be absent from the scene; an addressed player still ends the chain.
    if (INFO* banner = INFO::find()) {
        banner->private_message();
    }
    return true;
}

/// Offline, the banner says that progress is not saved and the chain waits for a moment with a connection.
bool check_if_not_GS_connection() {
    // Looked up once for both cases. Without a banner, being offline still ends the chain, while
    // being online leaves nothing to update.
    INFO* banner = INFO::find();
    if (!service_client().reachable()) {
        if (banner) {
            banner->cloud_save_inactive(static_cast<int>(INFO::CloudIssue::no_connection));
        }
        return true;
    }
    if (!banner) {
        return false;
    }
    // Hiding needs both the sign-in and an account with a password. With a password but no sign-in
    // neither branch runs, and the banner stays as it is. Online, this rule never ends the chain.
    if (GameServiceManager::DeviceAuthenticatedToOnlineServices && my_account_state == AccountState::has_password) {
        banner->hide_info();
    } else if (my_account_state != AccountState::has_password) {
        banner->cloud_save_inactive(static_cast<int>(INFO::CloudIssue::no_account));
    }
    return false;
}

// Shows the notice on the first arrival at this wheel and records the visit afterwards, so that
// later arrivals pass straight through.
bool check_to_show_explore_intro() {
    if (!on_wheel(Wheel::explore) || TUTORIAL_explore_entered_first_time != 0) {
        return false;
    }
    notify(Text_Data::MENU_main_subtitle_[1], Text_Data::NOTIFICATIONS_play_user_levels, 1);
    explore_entered_first_time();
    return true;
}

/// On the create wheel the chain always ends here, whether or not the intro has anything left to say.
bool check_to_show_create_intro() {
    if (!on_wheel(Wheel::create)) {
        return false;
    }
    // The counter steps through two stages: at 0 the notice shows, at 1 the tutorial is offered
    // unless it was completed already, and from 2 on the wheel stays silent.
    if (TUTORIAL_num_create_butt_pressed == 0) {
        notify(Text_Data::MENU_main_subtitle_[6], Text_Data::NOTIFICATIONS_create_share_levels, 2);
        num_create_button_pressed_add_one();
    } else if (TUTORIAL_num_create_butt_pressed == 1 && TUTORIAL_create_completed == 0) {
        questions("", Text_Data::QUESTION_create_tutorial, QuestionType::start_create_tutorial);
        num_create_button_pressed_add_one();
    }
    return true;
}

// Stands before the title-holder and winners rules in the table, so a first visit explains the
// competitions before any result is announced.
bool check_to_show_olympus_intro() {
    if (!on_wheel(Wheel::competitions) || TUTORIAL_olympus_entered_first_time != 0) {
        return false;
    }
    notify(Text_Data::MENU_main_subtitle_[11], Text_Data::NOTIFICATIONS_olympus_intro, 34);
    olympus_entered_first_time();
    return true;
}

/// Until the service has named a title holder, there is nobody to announce.
bool check_to_show_new_god_of_olympus() {
    const std::string holder = remote_text(RemoteVariables::GOD_OF_OLYMPUS);
    // The saved name is the holder announced last, so the same holder is not announced twice. A
    // player with fewer than 6 completed levels hears nothing, and the name is not saved either:
    // the announcement is still due once the sixth level is done.
    if (holder.empty() || holder == no_title_holder || holder == CURRENT_GOD_OF_OLYMPUS ||
        STATS_num_levels_completed < 6) {
        return false;
    }
    notify(Text_Data::FOCUS_new_god_of_olympus, "", 32);
    update_current_god_of_olympus(holder);
    return true;
}

bool check_to_show_olympus_winners() {
    // Runs before the wheel is checked, so a competition that ends while the player is elsewhere
    // is still noted, and its winners wait for the next arrival at the competitions wheel.
    // Clearing the active state keeps this step from repeating for the same competition.
    if (get_time_left_until_next_completed_comp() < 0 && OLYMPUS_ACTIVE) {
        change_olympus_show_winners_state(true);
        change_olympus_active_state(false);
    }
    if (!on_wheel(Wheel::competitions) || !OLYMPUS_SHOW_WINNERS_POP_UP) {
        return false;
    }
    // A player new to the competitions, or a service whose first one is still running, has nobody to announce.
    if (FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN.empty() && FOCUS_main::PREVIOUS_WINNERS_ENDURANCE.empty()) {
        change_olympus_show_winners_state(false);
        return false;
    }
    notify(Text_Data::FOCUS_winners, "", 19);
    change_olympus_show_winners_state(false);
    return true;
}

/// On the competition wheel the chain always ends here: it pays the first practice reward that is due, if any.
bool check_to_show_new_deltas_popup() {
    // Comes before the wheel test, so uncollected deltas are announced on whichever wheel the
    // player reaches. A practice reward that is due at the same time waits for a later arrival.
    if (CURRENT_UNCOLLECTED_DELTAS > 0) {
        notify(Text_Data::FOCUS_new_deltas, Text_Data::FOCUS_exchange_deltas_in_shop, 20, CURRENT_UNCOLLECTED_DELTAS);
        uncollected_deltas_announced();
        return true;
    }
    if (!on_wheel(Wheel::competitions)) {
        return false;
    }
    if (const std::optional<int> paid = practice_rewards::collect_due_reward()) {
        notify(Text_Data::FOCUS_new_deltas, Text_Data::FOCUS_exchange_deltas_in_shop, 20, *paid);
    }
    return true;
}

// The count goes into the notice; zero or a negative count lets the chain go on.
bool check_to_show_new_likes_popup() {
    const int likes = check_if_new_likes_since_last_check();
    if (likes <= 0) {
        return false;
    }
    notify(Text_Data::NOTIFICATIONS_you_have_new_likes, Text_Data::NOTIFICATIONS_go_to_shop_to_convert, 6, likes);
    return true;
}

// The achievement check's own answer decides whether the chain ends here.
bool check_to_show_achievements_popup() {
    return ACHIEVEMENTS::check_achievements();
}

// Needs both the saved flag and enough play time. Clearing the flag after the question makes it a
// one-time offer.
bool check_to_show_discord_popup() {
    if (!SHOW_DISCORD_POPUP || STATS_time_played_in_total <= NUM_secs_until_discord_prompt) {
        return false;
    }
    questions(Text_Data::QUESTION_discord_community, Text_Data::QUESTION_discord_community_details,
              QuestionType::community_chat);
    set_discord_popup_to_false();
    return true;
}

/// The version as a decimal number, or nothing for a text that is not one.
std::optional<float> version_number(std::string_view text) {
    float value = 0;
    // Parsing stops at the first character that does not fit, so the end must be compared as well:
    // "1.2" is accepted, while "1.2.3" stops at the second dot and yields nothing. An empty text
    // is an error too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool check_to_show_update_game() {
    // A reference into the scene's memory, so the assignment below lasts beyond this call. It is
    // set only once the notice has been shown: a remote version that becomes newer later in the
    // same scene can still trigger it.
    bool& update_at_start = scheduler().update_at_start;
    if (update_at_start) {
        return false;
    }
    const std::optional<float> ours = version_number(build_settings.version);
    if (!ours || RemoteVariables::CURRENT_GAME_VERSION <= *ours) {
        return false;
    }
    notify(Text_Data::SETUP_please_update, fmt::format("{}", RemoteVariables::CURRENT_GAME_VERSION), 39);
    update_at_start = true;
    return true;
}

bool check_if_steam_is_available() {
    if (STEAM_VERSION || STATS_time_played_in_total <= 2400 || show_steam_available != 1 ||
        RemoteVariables::STEAM_AVAILABLE != 1) {
        return false;
    }
    // The offer is recorded whatever the call returns; the result only decides whether the chain
    // stops.
    const bool shown = offer_desktop_edition();
    steam_offer_shown();
    return shown;
}

// The order is the priority, since a rule that answers true keeps the later ones waiting for
// another arrival. Being offline holds back everything from the fourth rule on. The create wheel
// never gets past the fifth rule, nor the competitions wheel past the ninth, so a rule meant for
// those wheels has to stand earlier. A further rule also needs the array's size raised, or the
// table does not compile.
constexpr std::array<Rule, 14> wheel_rules = {
    check_to_show_rate_game_popup,    check_if_private_message,         check_if_not_GS_connection,
    check_to_show_explore_intro,      check_to_show_create_intro,       check_to_show_olympus_intro,
    check_to_show_new_god_of_olympus, check_to_show_olympus_winners,    check_to_show_new_deltas_popup,
    check_to_show_new_likes_popup,    check_to_show_achievements_popup, check_to_show_discord_popup,
    check_to_show_update_game,        check_if_steam_is_available,
};

} // namespace

void auto_popup_return_to_sub_menu() {
    // The menus' own moves end at wheels on the way: the pop-ups wait until the player has arrived.
    if (Transition_Manager::auto_nav) {
        return;
    }
    current_auto_popup_type = Moment::wheel_reached;
    // Has to come before the chain: the connection rule reads the account state to choose between
    // hiding the banner and showing a warning.
    change_my_account_state();
    run_chain(Moment::wheel_reached, wheel_rules);
}

} // namespace zuv::AUTO_POPUP_MANAGER
