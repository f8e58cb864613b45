#include "screens/ads/adverts.h"

#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/level/level.h"
#include "core/status/play_modes.h"
#include "engine/scene/component.h"
#include "engine/time/game_time.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_types.h"
#include "screens/analytics/analytics.h"
#include "screens/pause/skip_level_offer.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/offers.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"
#include "ui/popups/stack.h"
#include "ui/widgets/coin_counter.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <optional>
#include <string>

namespace zuv::ADVERTS_NEW {
namespace {

/// The level that a rewarded ad was asked for: a built-in level by its place, a community level by its id.
struct LevelAsked {
    GAMEMODE mode;
    int world;
    int level;
    std::string online_id;

    static LevelAsked now() {
        using namespace SaveDataManager;
        return {GameManager::GAME_MODE, currentWorldIndex, currentLvlIndex, CURRENT_ONLINE_LEVEL_UPLOAD_ID};
    }
    bool operator==(const LevelAsked&) const = default;
};

struct Asked {
    Reward reward;
    LevelAsked level;
};

std::optional<Asked> reward_asked;

class AdClock final : public Singleton<AdClock> {
public:
    void on_frame() override {
        // The difficulty run plays at a hundred times the speed; its time is no play between adverts.
        if (GlobalSettings::ADS_ACTIVE && !GlobalSettings::VERIFYING_LEVELS) {
            timer += game_time().delta();
        }
    }
};

void refresh_bits() {
    if (auto* counter = CoinCollectedUI::find()) {
        counter->refresh_coins();
    }
}

/// The solution's purchase at no price: the unlock, its twin, the count, the playback and the closing are the
/// purchase pop-up's own. The reward is paid only while the level asked for is open, which the purchase unlocks.
void unlock_solution(SolutionKind kind) {
    using POP_UP_generic::PurchaseType;
    // The offer left the history when its advert began; its place comes back for the purchase to close, as it
    // closes the offer when the solution is bought there.
    POP_UP_generic::open_pop_up(POP_UP_generic::POPUP_TYPE::CONFIRM_PURCHASE);
    POP_UP_generic::confirm_purchase(static_cast<int>(PurchaseType::solution), kind == SolutionKind::taps ? 1 : 2, 0,
                                     static_cast<int>(Currency::bits));
}

void pay(const Asked& asked) {
    switch (asked.reward) {
    case Reward::bits:
        SaveDataManager::AddCoins(RemoteVariables::NUMBER_COINS[0]);
        refresh_bits();
        // Only an ad watched to the end counts as watched.
        SaveDataManager::num_ads_watched_add_one();
        break;
    case Reward::taps_solution:
        unlock_solution(SolutionKind::taps);
        break;
    case Reward::time_solution:
        unlock_solution(SolutionKind::time);
        break;
    case Reward::skip_level:
        skip_the_level(0);
        SaveDataManager::reduce_number_ads_remaining();
        SaveDataManager::set_delay_until_next_skip_ads(RemoteVariables::SECS_BETWEEN_SKIP_ADS_REFRESH);
        break;
    case Reward::double_world_reward:
        SaveDataManager::AddCoins(2 * RemoteVariables::WORLD_COMPLETE_REWARD);
        refresh_bits();
        break;
    }
    constexpr AnalyticsManager::ANALYTIC_ID events[] = {AnalyticsManager::ANALYTIC_ID::ADS_reward_get_coins,
                                                        AnalyticsManager::ANALYTIC_ID::ADS_reward_show_taps_solution,
                                                        AnalyticsManager::ANALYTIC_ID::ADS_reward_show_time_solution,
                                                        AnalyticsManager::ANALYTIC_ID::ADS_reward_skip_level,
                                                        AnalyticsManager::ANALYTIC_ID::ADS_reward_double_world_coins};
    AnalyticsManager::Parameters parameters;
    if (asked.reward == Reward::skip_level) {
        parameters["level_number"] = fmt::format("{} - {:02}", asked.level.world + 1, asked.level.level + 1);
    }
    AnalyticsManager::SendEvent(events[static_cast<int>(asked.reward) - 1], parameters);
}

} // namespace

void run_clock() {
    AdClock::Instance();
}

void check_if_time_for_ads() {
    run_clock();
    if (GlobalSettings::VERIFYING_LEVELS) {
        return;
    }
    if (GameManager::GAME_MODE != GAMEMODE::OFFLINE && GameManager::GAME_MODE != GAMEMODE::ONLINE) {
        return;
    }
    const int completed = SaveDataManager::STATS_num_levels_completed;
    const auto seconds = static_cast<float>(RemoteVariables::SECS_BETWEEN_ADS);
    const bool half = RemoteVariables::LVLS_BEFORE_ADS_HALF < completed &&
                      completed < RemoteVariables::LVLS_BEFORE_ADS_FULL && timer > 2 * seconds;
    const bool full = completed >= RemoteVariables::LVLS_BEFORE_ADS_FULL && timer > seconds;
    if (half || full) {
        timer = 0;
        show_normal_ad();
    }
}

void show_normal_ad() {
    // Only an interstitial that is shown is reported; the placement logs one that is not ready.
    const bool ready = ADVERTS_Manager::is_ready();
    ADVERTS_Manager::play(ADVERTS_Manager::normal_ad_ID);
    if (ready) {
        AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::ADS_interstitial);
    }
}

void show_rewarded_ad(Reward type) {
    reward_asked = Asked{type, LevelAsked::now()};
    ADVERTS_Manager::play(ADVERTS_Manager::reward_ad_ID, on_reward_ad_closed);
}

void on_reward_ad_closed(ADVERTS_Manager::AdResult result) {
    using ADVERTS_Manager::AdResult;
    const std::optional<Asked> asked = std::exchange(reward_asked, std::nullopt);
    spdlog::info("reward ad closed : {} {}", static_cast<int>(result), asked ? static_cast<int>(asked->reward) : 0);
    switch (result) {
    case AdResult::failed:
        spdlog::error("The ad failed to be shown.");
        return;
    case AdResult::skipped:
        spdlog::info("The ad was skipped before reaching the end.");
        return;
    case AdResult::finished:
        break;
    }
    if (!asked) {
        return;
    }
    const bool for_a_level = asked->reward == Reward::taps_solution || asked->reward == Reward::time_solution ||
                             asked->reward == Reward::skip_level;
    if (for_a_level && !(asked->level == LevelAsked::now())) {
        spdlog::warn("a reward for a level that is no longer open goes nowhere");
        return;
    }
    pay(*asked);
    if (timer > 0) {
        timer = 0;
    }
}

void reset_ad_timer(float new_time) {
    timer = std::min(timer, new_time);
}

} // namespace zuv::ADVERTS_NEW
