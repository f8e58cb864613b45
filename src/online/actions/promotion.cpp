/*
 * Leads a promotion from the question of room to the payment. get_promoted_level_numbers_CHECK_
 * asks the service for the count, answer_count turns it into a refusal or a go-ahead, and
 * go_on_with_room then opens the list of levels, offers the purchase or sends the promotion. The
 * chosen check and the price travel inside the callback, so overlapping requests do not mix them
 * up.
 */
#include "online/actions/promotion.h"

#include "community/downloads/explore_manager.h"
#include "core/status/community_search.h"
#include "core/status/open_menu.h"
#include "engine/engine.h"
#include "online/actions/community_event.h"
#include "popups/messages/notifications.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/community.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sys/utsname.h>

namespace zuv::GameServiceManager {
namespace {

namespace event = protocol::event;
namespace key = protocol::key;
using POP_UP_generic::Message;
using POP_UP_generic::PurchaseType;

/// How many levels may be promoted at once.
constexpr int promotion_slots = 9;
/// The count's answer for a level that is promoted already.
constexpr int already_promoted = -1;
/// The upload id that asks only for the count, for no level in particular.
constexpr std::string_view no_level = "999";

// Gives the system's name and kernel release, in the form "Linux 6.1.0", or "unknown" when uname
// fails, so the promotion is sent either way.
std::string operating_system() {
    utsname system{};
    if (uname(&system) != 0) {
        return "unknown";
    }
    return fmt::format("{} {}", system.sysname, system.release);
}

// Picks the id that goes with the count request. Only a question about a particular level can be
// answered with already_promoted, so choosing from the list sends no_level instead.
std::string counted_level(PromotionCheck check) {
    switch (check) {
    case PromotionCheck::choose_my_level:
        return std::string(no_level);
    case PromotionCheck::my_level:
    case PromotionCheck::other_level:
    case PromotionCheck::promote_now:
        return current_level();
    }
    // Reached only by a value outside the enum, which the range check in
    // get_promoted_level_numbers_CHECK_ rules out.
    return {};
}

void offer_promotion(PurchaseType type, int cost) {
    const IVec2 screen = platform().screen_size();
    // The pop-up is centred on the screen. The cast before the division keeps the half pixel of an
    // odd size: a width of 1081 gives 540.5, not 540.
    POP_UP_generic::create_confirm_purchase_popup(static_cast<int>(type), type == PurchaseType::promote_other_level, 0,
                                                  cost, 0, static_cast<float>(screen.x) / 2,
                                                  static_cast<float>(screen.y) / 2, MENUS::current_menu_sub);
}

void go_on_with_room(PromotionCheck check, int cost_to_promote) {
    switch (check) {
    case PromotionCheck::choose_my_level:
        // The shared search fields are filled before the download starts, and they replace
        // whatever search was current.
        Explore_Manager::current_search_TERM = player_ID;
        Explore_Manager::current_search_type = 3;
        Explore_Manager::current_EXPLORE_search_type = 1;
        Explore_Manager::download_SEARCH_ALL_info(std::string(Text_Data::POPUPS_select_level_to_promote), 1);
        return;
    case PromotionCheck::my_level:
        // The two offers show the price held in RemoteVariables at this moment; cost_to_promote is
        // used by promote_now alone.
        offer_promotion(PurchaseType::promote_own_level, RemoteVariables::PROMOTED_LEVEL_COST_MY);
        return;
    case PromotionCheck::other_level:
        offer_promotion(PurchaseType::promote_other_level, RemoteVariables::PROMOTED_LEVEL_COST_OTHER);
        return;
    case PromotionCheck::promote_now:
        on_promoted_level_pressed(cost_to_promote);
        return;
    }
}

void answer_count(PromotionCheck check, int cost_to_promote, const ScriptData& data) {
    const auto count = required(data.int32(key::num_promoted_lvls), event::promoted_count, key::num_promoted_lvls);
    if (!count) {
        return;
    }
    // With 9 slots, counts from 0 to 8 leave room and go on. 9 or more is refused as full, -1 as
    // promoted already, and any lower number does nothing.
    if (*count >= 0 && *count < promotion_slots) {
        spdlog::info("ok to upload level - open levels to choose : levels occupied = {}", *count);
        go_on_with_room(check, cost_to_promote);
        return;
    }
    if (*count >= promotion_slots) {
        spdlog::info("TOO MANY LEVELS UPLOADED !!!!!");
        POP_UP_generic::notifications("!", Text_Data::NOTIFICATIONS_promote_too_many_promoted_levels, Message::error);
    } else if (*count == already_promoted) {
        spdlog::info("already promoted this level !!!!!");
        POP_UP_generic::notifications("!", Text_Data::NOTIFICATIONS_promote_level_already_promoted, Message::error);
    }
}

} // namespace

void get_promoted_level_numbers_CHECK_(int index, int cost_to_promote) {
    // Any other index would ask for a count that nothing follows.
    if (index < 1 || index > 4) {
        return;
    }
    const auto check = static_cast<PromotionCheck>(index);
    send_community_event(
        event::promoted_count, {{std::string(key::upload_id), counted_level(check)}}, {"ERROR >>> ", true},
        [check, cost_to_promote](const ScriptData& data) { answer_count(check, cost_to_promote, data); });
}

void on_promoted_level_pressed(int lvl_cost) {
    send_community_event(event::promote,
                         {{std::string(key::upload_id), current_level()},
                          {std::string(key::player_name), playerName},
                          {std::string(key::level_name), SaveDataManager::CURRENT_ONLINE_LEVEL_NAME},
                          {std::string(key::operating_system), operating_system()}},
                         {"PROMOTED response error = ", true}, [lvl_cost](const ScriptData&) {
                             POP_UP_generic::notifications("", "", Message::done, 1);
                             // Paid in the success callback with the price captured at the call,
                             // so a price that changes in the meantime does not alter what is
                             // taken.
                             POP_UP_generic::pay_service_purchase(lvl_cost, Currency::bits);
                             SaveDataManager::set_time_last_promoted();
                         });
}

} // namespace zuv::GameServiceManager
