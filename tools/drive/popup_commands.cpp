/*
 * Opens the game's pop-ups on request, with sample arguments in place of those that play would
 * supply. The first word picks the kind, and the branch for that kind reads its own arguments and
 * calls the matching creator. Notifications go through a table that pairs a message type with its
 * texts and number. After a pop-up is opened the player runs frames, while a kind, stage or mode
 * that is not known throws before that point.
 */
#include "drive/popup_commands.h"

#include "core/status/test_play.h"
#include "drive/online_commands.h"
#include "popups/achievements/achievement_pop_up.h"
#include "popups/editor/backgrounds_popup.h"
#include "popups/editor/canvas_size_popup.h"
#include "popups/editor/effects_popup.h"
#include "popups/editor/slots_popup.h"
#include "popups/messages/notifications.h"
#include "popups/network/network_refresh.h"
#include "popups/text_entry/text_entry.h"
#include "popups/title_card/level_title_card.h"
#include "popups/upload/level_upload.h"
#include "state/remote/remote_variables.h"
#include "state/store/competition.h"
#include "ui/texts/fill_text.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace zuv::drive {
namespace {

using namespace Text_Data;

/// What the openers of each message type pass, for looking at it; a null text is empty.
struct Opener {
    int type;
    // Pointers and not copies, so a text is read when its pop-up opens and not when the table is
    // built at start-up.
    const std::string* title;
    const std::string* details;
    int number = 0;
};

// Named strings, because the table stores the address of a lasting std::string, which a literal
// cannot give.
const std::string bang = "!";
const std::string community_name = "Spiral of Sevens";
const std::string creator_name = "ringmaker";

std::string version_text() {
    return fmt::format("{}", RemoteVariables::CURRENT_GAME_VERSION);
}

// Rows are found by their type and not by their position, because the numbers have gaps: 5, 13 and
// 29 have no row. A row without a fourth value passes the number 0.
const Opener openers[] = {
    {1, &MENU_main_subtitle_[1], &NOTIFICATIONS_play_user_levels},
    {2, &MENU_main_subtitle_[6], &NOTIFICATIONS_create_share_levels},
    {3, &NOTIFICATIONS_complete_in_perfect_taps, &NOTIFICATIONS_complete_taps_for, 1},
    {4, &NOTIFICATIONS_world_complete, &NOTIFICATIONS_world_complete_double_points},
    {6, &NOTIFICATIONS_you_have_new_likes, &NOTIFICATIONS_go_to_shop_to_convert, 100},
    {7, &NOTIFICATIONS_online_level_locked_01, &NOTIFICATIONS_online_level_locked_02, 3},
    {8, nullptr, &NOTIFICATIONS_level_report_success},
    {9, nullptr, &SHOP_convert_likes_to_coins_2},
    {10, nullptr, &creator_name, 1},
    {11, &bang, &NOTIFICATIONS_promote_too_many_promoted_levels},
    {12, &POPUPS_connection_error, &POPUPS_connection_error_details_1},
    {14, &bang, &EDITOR_cooldown_activated, 1},
    {15, &community_name, &creator_name},
    {16, &bang, &FOCUS_level_selected_for_olympus},
    {17, nullptr, nullptr, 0},
    {18, nullptr, &FOCUS_delta_description},
    {19, &FOCUS_winners, nullptr},
    {20, &FOCUS_new_deltas, &FOCUS_exchange_deltas_in_shop, 4},
    {21, &NOTIFICATIONS_online_level_locked_01, &NOTIFICATIONS_online_level_locked_02},
    {22, &SHOP_steam_features_[0], &SHOP_steam_features_[1]},
    {23, nullptr, &NOTIFICATIONS_likes_tutorial},
    {24, nullptr, &EDITOR_level_copied_to_editor},
    {25, &bang, &SETUP_username_or_password_error, 0},
    {26, &bang, &SETUP_username_or_password_need_at_least_6_characters},
    {27, &bang, &EDITOR_add_different_user_name},
    {28, &bang, &SETUP_logged_in_on_another_device},
    {30, nullptr, nullptr, 1},
    {31, &FOCUS_no_touches_remaining, &FOCUS_you_get_one_touch_per_day},
    {32, &FOCUS_new_god_of_olympus, nullptr},
    {33, &FOCUS_congratulations, nullptr},
    {34, &MENU_main_subtitle_[11], &NOTIFICATIONS_olympus_intro},
    {35, &bang, &SETUP_username_must_be_different},
    {36, &NOTIFICATIONS_screenshot_saved_to, &NOTIFICATIONS_message_copied},
    {37, &SETUP_tips_rules, nullptr},
    {38, &bang, &SETUP_dont_upload_just_bits},
    {39, &SETUP_please_update, nullptr},
    {40, &bang, &SETUP_contact_support},
    {41, &bang, &SETUP_restart_your_game},
};

// Finds the row for the type, adjusts the few types whose texts or names are only known at the
// time of the call, and lets the request override the number last.
void open_notification(Request& request) {
    const int type = request.count();
    const Opener* opener = std::ranges::find(openers, type, &Opener::type);
    if (opener == std::end(openers)) {
        request.end();
        // A type without a row still opens, with empty texts and no number of its own. Type 5
        // takes this path.
        POP_UP_generic::notifications("", "", type);
        return;
    }
    const auto text = [](const std::string* field) { return field ? *field : std::string(); };
    // Type 39 has no details in its row, because its text is the game version, formatted at the
    // time of the call.
    std::string details = type == 39 ? version_text() : text(opener->details);
    if (type == 3) {
        // The details of this type have a number filled into their wording, and 12 serves as the
        // sample.
        details = fill_text(details, 12);
    }
    int number = opener->number;
    // An optional last argument replaces the openers' number.
    if (const std::string rest = request.rest(); !rest.empty()) {
        // "notification 6" passes the 100 from its row, and "notification 6 250" passes 250. Text
        // that does not start with a number makes std::stoi throw, so no pop-up opens.
        number = std::stoi(rest);
    }
    // The announcement of a new title holder needs one, and the service names none here.
    if (type == 32 && !SaveDataManager::title_holder_named()) {
        // Written only when no holder is named, so a real name is kept. The sample name stays set
        // after this call.
        RemoteVariables::GOD_OF_OLYMPUS = creator_name;
    }
    POP_UP_generic::notifications(text(opener->title), details, type, number);
}

} // namespace

void open_popup(Request& request) {
    const std::string kind = request.word();
    if (kind == "notification") {
        open_notification(request);
    } else if (kind == "refresh") {
        request.end();
        POP_UP_generic::create_network_refesh_popup();
    } else if (kind == "busy") {
        show_busy_indicator(request);
        // The busy command runs its own frames, so leaving here avoids running them a second time.
        return;
    } else if (kind == "offer") {
        const int type = request.count();
        request.end();
        POP_UP_generic::pro_steam_goo_pop_up(type);
    } else if (kind == "title-card") {
        request.end();
        POP_UP_generic::show_level_name();
    } else if (kind == "achievement") {
        const int tier = request.count();
        const int index = request.count();
        const std::string shown = request.word();
        request.end();
        // Checked once all four arguments are read and before anything is created, so a bad tier
        // or index leaves the screen as it was.
        if (tier > 4 || index > 11) {
            throw std::runtime_error("an achievement is a tier 0 to 4 and an index 0 to 11");
        }
        using POP_UP_generic::AchievementShown;
        // One word sets two values. "announced" means announced and achieved, "achieved" means
        // achieved without the announcement, and another word shows the achievement as not yet
        // reached.
        const bool announce = shown == "announced";
        const bool achieved = announce || shown == "achieved";
        POP_UP_generic::create_achievement_popup(
            announce, static_cast<int>(achieved ? AchievementShown::achieved : AchievementShown::not_yet), tier, index);
    } else if (kind == "text-entry") {
        const int type = request.count();
        request.end();
        if (type > 9) {
            throw std::runtime_error("the text entries are types 0 to 9");
        }
        POP_UP_generic::create_add_lv_name_popup(type, 0);
    } else if (kind == "display-name") {
        const std::string again = request.rest();
        // Only the exact word "taken" passes true; no argument or another text passes false.
        POP_UP_generic::create_add_user_popup(again == "taken");
    } else if (kind == "upload") {
        const std::string stage = request.word();
        const std::string name = request.rest();
        if (stage == "confirm") {
            // Without a name the editor's current level name is kept. A given name replaces it
            // before the pop-up is created, and it stays replaced afterwards.
            if (!name.empty()) {
                LevelEditorLevelGenerator::currentLevelName = name;
            }
            POP_UP_generic::create_confirm_level_upload();
        } else if (stage == "uploaded") {
            POP_UP_generic::OnUploadComplete();
        } else if (stage == "failed") {
            POP_UP_generic::OnUploadFailed();
        } else {
            throw std::runtime_error("an upload's pop-ups are confirm, uploaded and failed");
        }
    } else if (kind == "editor-slots") {
        const std::string mode = request.word();
        request.end();
        // Checked first because the call below only compares with "load": a misspelt mode would
        // otherwise be taken for saving.
        if (mode != "load" && mode != "save") {
            throw std::runtime_error("the editor's slots open to load or to save");
        }
        POP_UP_generic::create_load_popup(mode == "load", false, 0);
    } else if (kind == "editor-canvas") {
        request.end();
        POP_UP_generic::create_canvas_size_popup(0, false);
    } else if (kind == "editor-backgrounds") {
        request.end();
        POP_UP_generic::create_background_colour_popup(0, false, false);
    } else if (kind == "editor-effects") {
        request.end();
        POP_UP_generic::create_effects_popup(0, false, false);
    } else {
        throw std::runtime_error("the kinds are notification, refresh, offer, title-card, achievement, text-entry, "
                                 "display-name, upload, editor-slots, editor-canvas, editor-backgrounds and "
                                 "editor-effects");
    }
    request.player.frames();
}

} // namespace zuv::drive
