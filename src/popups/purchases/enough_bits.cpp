#include "core/game/game_manager.h"
#include "core/solutions/solution_manager.h"
#include "core/status/play_modes.h"
#include "editor/level_options.h"
#include "popups/messages/notifications.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_steps.h"
#include "popups/purchases/purchase_types.h"
#include "screens/analytics/analytics.h"
#include "screens/pause/pause_pop_up.h"
#include "screens/pause/skip_level_offer.h"
#include "screens/results/results_screen.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/stack.h"
#include "ui/screens/back_key.h"
#include "ui/texts/text_data.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/coin_counter.h"
#include "ui/widgets/small_widgets.h"
#include "ui/widgets/unlock_celebration.h"

#include <spdlog/spdlog.h>

#include <string>

namespace zuv::POP_UP_generic {
namespace {

using purchase_steps::balance;
using purchase_steps::Code;

bool does_nothing_when_short(Code code) {
    return code == Code::solution || code == Code::promote_own_level || code == Code::profile_colour ||
           code == Code::camera_effect || code == Code::shape_effect || code == Code::instant_replay;
}

/// A purchase that stays open when the bits are short: the balance comes into view, even over the results' own
/// dimmed badge, and pops, so that the press is seen to have been refused for the price.
void point_at_short_bits() {
    if (currency_alpha* counters = currency_alpha::find()) {
        counters->show_currency_coins();
    }
    if (auto* counter = CoinCollectedUI::find()) {
        counter->refresh_coins();
        counter->node().get_or_add<Change_scale>().pop_again();
    }
}

} // namespace

void CHECK_ENOUGH_COINS(int purchase_type, int purchase_index, int cost_in_coins, int current_currency) {
    spdlog::info("checking coins");
    spdlog::info("SaveDataManager.Instance.GetCurrencyCollected() = {}", SaveDataManager::GetCurrencyCollected());
    if (balance(current_currency) >= cost_in_coins) {
        confirm_purchase(purchase_type, purchase_index, cost_in_coins, current_currency);
        return;
    }
    switch (static_cast<Currency>(current_currency)) {
    case Currency::deltas:
        notifications("", Text_Data::FOCUS_delta_description, Message::deltas_explained);
        return;
    case Currency::likes:
        notifications("", Text_Data::SHOP_convert_likes_to_coins_2, Message::likes_explained);
        return;
    case Currency::bits:
        break;
    }
    if (does_nothing_when_short(static_cast<Code>(purchase_type))) {
        point_at_short_bits();
        return;
    }
    go_to_store_from_anywhere();
    // The desktop edition has no shop to send the player to: the offer stays open, and the balance shows why.
    if (SaveDataManager::STEAM_VERSION) {
        point_at_short_bits();
    }
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::UNLOCK_not_enough_coins);
}

} // namespace zuv::POP_UP_generic
