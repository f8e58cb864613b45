/*
 * Opens pop-ups by a catalogue number, so that each can be seen without playing up to it. Two
 * tables hold the catalogue: one for questions and notifications, which differ only in their data,
 * and one for pop-ups that each need a call of their own. Opening and naming both search the first
 * table and then the second, so a number belongs in one of them only. A number found in neither
 * opens nothing and is named "nothing".
 */
#include "screens/debug/pop_up_tester.h"

#include "core/status/open_menu.h"
#include "popups/achievements/achievement_pop_up.h"
#include "popups/messages/notifications.h"
#include "popups/network/network_refresh.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_types.h"
#include "popups/questions/questions.h"
#include "state/remote/remote_variables.h"
#include "ui/popups/purchase_door.h"
#include "ui/texts/fill_text.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <algorithm>

namespace zuv {
namespace {

namespace T = Text_Data;

enum class Kind { question, notification };

/// A question or a message, with the texts that its callers give it.
struct Message {
    // The tester's own number, which need not match the type: number 9 is the question of type 11.
    int number;
    Kind kind;
    int type;
    // The texts are pointed at, not copied, so opening a message reads what they hold at that
    // moment.
    const std::string* title;
    const std::string* details;
    // Used by notifications only: it fills the details and is also passed on as a number.
    int integer = 0;
};

// The table stores addresses, so even a missing title needs a lasting string to point at.
const std::string no_title;

// The numbers have gaps, such as 2 and 10, so entries are found by number and never by position.
// The type must be one that the pop-up of that kind knows.
const Message messages[] = {
    {1, Kind::question, 1, &T::QUESTION_rate_game_details, &T::QUESTION_rate_game_details},
    {3, Kind::question, 3, &T::QUESTION_unlock_world_1, &T::QUESTION_unlock_world_2},
    {4, Kind::question, 4, &T::MENU_main_subtitle_[1], &T::QUESTION_play_user_generated_levels},
    {5, Kind::question, 5, &T::MENU_main_subtitle_[6], &T::QUESTION_create_your_own_level},
    {6, Kind::question, 6, &no_title, &T::QUESTION_unlock_solution_TAPS},
    {7, Kind::question, 7, &no_title, &T::QUESTION_create_tutorial},
    {8, Kind::question, 8, &no_title, &T::QUESTION_leave_tutorial},
    {9, Kind::question, 11, &T::QUESTION_report_level, &T::QUESTION_report_level_details},
    {11, Kind::notification, 1, &T::MENU_main_subtitle_[1], &T::NOTIFICATIONS_play_user_levels, 0},
    {12, Kind::notification, 2, &T::MENU_main_subtitle_[6], &T::NOTIFICATIONS_create_share_levels, 0},
    {13, Kind::notification, 3, &T::NOTIFICATIONS_complete_in_perfect_taps, &T::NOTIFICATIONS_complete_taps_for, 1},
    {14, Kind::notification, 4, &T::NOTIFICATIONS_world_complete, &T::NOTIFICATIONS_world_complete_double_points, 0},
    {15, Kind::notification, 6, &T::NOTIFICATIONS_you_have_new_likes, &T::NOTIFICATIONS_go_to_shop_to_convert, 100},
    {16, Kind::notification, 7, &T::NOTIFICATIONS_online_level_locked_01, &T::NOTIFICATIONS_online_level_locked_02, 3},
    {17, Kind::notification, 8, &no_title, &T::NOTIFICATIONS_level_report_success, 0},
    {18, Kind::notification, 9, &no_title, &T::SHOP_convert_likes_to_coins_2, 0},
    {26, Kind::question, 18, &T::QUESTION_review_ZUV, &T::QUESTION_review_ZUV},
};

/// The others, each opened in its own way. `at` is the overlay's place on the screen.
struct Other {
    int number;
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture; what they need comes through
    // `at` or from shared state.
    void (*open)(Vec2 at);
};

using POP_UP_generic::PurchaseType;

const Other others[] = {
    {19, "skip level offer",
     [](Vec2 at) {
         // The cost and the current menu are read when the pop-up is opened, not when the table is
         // built, so a later change to either is followed.
         POP_UP_generic::create_confirm_purchase_popup(static_cast<int>(PurchaseType::skip_level), 1, 0,
                                                       RemoteVariables::SKIP_LEVEL_COST, 0, at.x, at.y,
                                                       MENUS::current_menu_sub);
     }},
    {22, "network refresh", [](Vec2) { POP_UP_generic::create_network_refesh_popup(); }},
    {23, "achievement", [](Vec2) { POP_UP_generic::create_achievement_popup(true, 2, 1, 1); }},
    {25, "world offer",
     [](Vec2 at) {
         POP_UP_generic::create_confirm_purchase_popup(static_cast<int>(PurchaseType::world_for_level), 2, 0,
                                                       RemoteVariables::UNLOCK_WORLD_COSTS[2], 0, at.x, at.y,
                                                       MENUS::CURRENT_SUB::EMPTY);
     }},
};

// Taking the array by reference lets one search serve both tables, whatever their length. The
// result points into the table, or is null when no entry has the number, and callers must test for
// that.
template <typename Entry, std::size_t count>
const Entry* entry_of(const Entry (&table)[count], int number) {
    const auto* found = std::ranges::find(table, number, &Entry::number);
    return found == std::end(table) ? nullptr : found;
}

} // namespace

// Number 13, for example, is found among the messages as a notification of type 3, and its details
// are filled with 1 before it opens.
void open_test_pop_up(int number, const Node& overlay) {
    if (const Message* message = entry_of(messages, number)) {
        if (message->kind == Kind::question) {
            POP_UP_generic::questions(*message->title, *message->details, message->type, 1);
        } else {
            // The number stands in for what the callers fill in, such as the taps of "your target: {0}".
            POP_UP_generic::notifications(*message->title, fill_text(*message->details, message->integer),
                                          message->type, message->integer);
        }
    } else if (const Other* other = entry_of(others, number)) {
        // The overlay's position is worked out only for this table; the network and achievement
        // entries ignore it.
        other->open(POP_UP_generic::screen_position(overlay));
    }
}

// Messages are named by kind and type, the others by their own name: 9 gives "question 11" and 25
// gives "world offer".
std::string test_pop_up_name(int number) {
    if (const Message* message = entry_of(messages, number)) {
        return fmt::format("{} {}", message->kind == Kind::question ? "question" : "notification", message->type);
    }
    const Other* other = entry_of(others, number);
    return other ? other->name : "nothing";
}

} // namespace zuv
