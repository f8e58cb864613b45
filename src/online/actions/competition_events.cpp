/*
 * Sends the competition's events to the service and writes the answers into the game's shared
 * state. Each function hands send_community_event its attributes and a callback, and balances,
 * prices and counters change in that callback, not when the request is made. The longest path
 * starts in get_current_olympus_index: answer_index checks and stores the answer field by field
 * and, for the competition wheel, goes on to the download and to collect_deltas_from_GS.
 */
#include "online/actions/competition_events.h"

#include "community/downloads/explore_manager.h"
#include "online/actions/community_event.h"
#include "online/wrapper/game_service.h"
#include "popups/messages/notifications.h"
#include "popups/purchases/purchase_execution.h"
#include "protocol/events.h"
#include "protocol/keys.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/currencies.h"
#include "ui/texts/text_data.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

namespace zuv::GameServiceManager {
namespace {

namespace event = protocol::event;
namespace key = protocol::key;
using POP_UP_generic::Message;

/// What each sale of the title adds to its price, in deltas.
constexpr int title_price_step = 50;

/// Splits a list whose texts alternate between two kinds into its pairs; a last text without a partner is left out.
template <typename Second>
std::pair<std::vector<std::string>, std::vector<Second>> pairs(const std::vector<std::string>& list,
                                                               Second (*second)(const std::string&)) {
    std::pair<std::vector<std::string>, std::vector<Second>> split;
    // Adding to i, rather than subtracting from size(), keeps an empty list from wrapping the
    // unsigned bound to a huge number. Five texts give pairs at i = 0 and i = 2; at i = 4 the test
    // 5 < 5 ends the loop.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        split.first.push_back(list[i]);
        split.second.push_back(second(list[i + 1]));
    }
    return split;
}

// Hands a text on unchanged, so that pairs can also split a list in which both kinds are texts.
std::string as_text(const std::string& text) {
    return text;
}

/// A text that is no whole decimal number counts as 0 days.
int as_days(const std::string& text) {
    int days = 0;
    // from_chars skips no spaces and may stop early, so the end is compared as well as the error:
    // "12" gives 12, while "12d", " 7", an empty text and a number too large for int give 0. A
    // minus sign is accepted, so "-3" gives -3.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
    return error == std::errc() && end == text.data() + text.size() ? days : 0;
}

// Reads the fields in a fixed order and stores them as it goes. A missing field ends the function:
// what was stored before it stays, and the later fields, the index and the wheel's follow-up steps
// are left out.
void answer_index(OlympusIndexAsk type, const ScriptData& data) {
    const auto info =
        required(data.record(key::focus_current_index_info), event::competition_index, key::focus_current_index_info);
    if (!info) {
        return;
    }
    // The index is checked early but stored only near the end, so it changes only after the times,
    // winners and gods have all been read.
    const auto index = required(info->int32(key::main_index), event::competition_index, key::main_index);
    if (!index) {
        return;
    }
    const auto next_update =
        required(info->int64(key::next_update_timecode), event::competition_index, key::next_update_timecode);
    if (!next_update) {
        return;
    }
    SaveDataManager::OLYMPUS_TIMECODE_NEXT_UPDATE = *next_update;
    const auto next_completed = required(info->int64(key::next_comp_complete_timecode), event::competition_index,
                                         key::next_comp_complete_timecode);
    if (!next_completed) {
        return;
    }
    SaveDataManager::OLYMPUS_TIMECODE_NEXT_COMP_COMPLETED = *next_completed;
    const auto winners = required(info->texts(key::previous_winners), event::competition_index, key::previous_winners);
    if (!winners) {
        return;
    }
    // The service lists them newest first; the game keeps the latest last, as the winners' notice and page read them.
    auto [speedrun, endurance] = pairs(*winners, as_text);
    // The split has to come before the reversal, because reversing the mixed list would swap the
    // two kinds. From S2, E2, S1, E1 the speedrun list becomes S2, S1 and then S1, S2; the
    // endurance list becomes E1, E2.
    std::ranges::reverse(speedrun);
    std::ranges::reverse(endurance);
    FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN = std::move(speedrun);
    FOCUS_main::PREVIOUS_WINNERS_ENDURANCE = std::move(endurance);
    const auto gods = required(info->texts(key::previous_gods), event::competition_index, key::previous_gods);
    if (!gods) {
        return;
    }
    // Names and days are filled together, so both lists have the same length and one index fits
    // both. Unlike the winners, they keep the service's order.
    auto [names, days] = pairs(*gods, as_days);
    FOCUS_main::PREVIOUS_GODS = std::move(names);
    FOCUS_main::PREVIOUS_GODS_DAYS = std::move(days);
    SaveDataManager::set_current_olympus_online_index(*index);
    // Every field has been stored by now, so the download and the collection start with the new
    // index in place.
    if (type == OlympusIndexAsk::competition_wheel) {
        Explore_Manager::download_focus_data(1);
        if (!MY_ACCOUNT::TEMP_PASSWORD.empty()) {
            collect_deltas_from_GS();
        }
    }
}

} // namespace

void on_touched_selected() {
    send_community_event(event::set_touched, {{std::string(key::level_id), current_level()}},
                         {"level selected for touched FAILED"}, [](const ScriptData&) {
                             POP_UP_generic::notifications("", "", Message::touch_chosen, 1);
                             // A touch is used up only when the service has accepted it; a failed
                             // request leaves the count as it was.
                             --RemoteVariables::GOD_OF_OLYMPUS_TOUCHES;
                         });
}

void on_goo_selected() {
    // The price paid is the one confirmed, even when an earlier grant has raised it since.
    const int cost = RemoteVariables::GOD_OF_OLYMPUS_COST;
    send_community_event(
        event::set_title_holder, {}, {"GOO SELECTED FAILED"},
        [cost](const ScriptData&) {
            // With a confirmed price of 200 and an earlier grant that has raised the price to 250,
            // this takes 200, and the price below goes from 250 to 300.
            POP_UP_generic::pay_service_purchase(cost, Currency::deltas);
            RemoteVariables::GOD_OF_OLYMPUS = playerName;
            // The cap is applied before the step is added, so the sum cannot overflow: 200 becomes
            // 250, and a price already at the largest int stays there.
            RemoteVariables::GOD_OF_OLYMPUS_COST =
                std::min(RemoteVariables::GOD_OF_OLYMPUS_COST, std::numeric_limits<int>::max() - title_price_step) +
                title_price_step;
            POP_UP_generic::notifications(Text_Data::FOCUS_congratulations, "", Message::you_hold_the_title, 1);
        },
        [](const Reply& reply) {
            // Unsent or unanswered (offline): the confirmation has closed already, and without a word the press would
            // seem lost. A refusal by the service itself is only logged.
            if (reply.status == 0) {
                POP_UP_generic::notifications(Text_Data::POPUPS_connection_error,
                                              Text_Data::POPUPS_connection_error_details_1, Message::connection_error,
                                              0);
            }
        });
}

void get_current_olympus_index(int type) {
    // Either login is enough, and the connection is checked only once one of them holds. Otherwise
    // nothing is sent and the stored competition values stay as they are.
    if (!(deviceLoggedIn || playerLoggedIn) || !CheckLocalConnection()) {
        return;
    }
    // The number is not checked against the enum. answer_index compares only with
    // competition_wheel, so any value but 2 just stores the answer.
    const auto ask = static_cast<OlympusIndexAsk>(type);
    send_community_event(event::competition_index, {}, {"error = ", true},
                         [ask](const ScriptData& data) { answer_index(ask, data); });
}

void collect_deltas_from_GS() {
    send_community_event(event::uncollected_deltas, {}, {"error = ", true}, [](const ScriptData& data) {
        const auto deltas =
            required(data.int32(key::uncollected_deltas), event::uncollected_deltas, key::uncollected_deltas);
        if (!deltas) {
            return;
        }
        spdlog::info("give player deltas = {}", *deltas);
        // An answer of 0 leaves both the balance and the last collected amount untouched.
        if (*deltas > 0) {
            SaveDataManager::add_deltas(*deltas);
            // Holds the latest collection and not a running total: 30 followed by 20 leaves 20
            // here, while the balance has grown by 50.
            SaveDataManager::CURRENT_UNCOLLECTED_DELTAS = *deltas;
        }
    });
}

// The number, name and time are put into the request at the call, so a later change of playerName
// does not alter it. The answer changes nothing in the game and is only logged.
void on_speedrun_completed_new_total(int speedrun_num, float completed_time) {
    send_community_event(event::update_speedrun,
                         {{std::string(key::speedrun_num), speedrun_num},
                          {std::string(key::speedrun_player_name), playerName},
                          {std::string(key::speedrun_player_time), hundredths(completed_time)}},
                         {"SPEEDRUN leaderboard error = ", true},
                         [](const ScriptData&) { spdlog::info("SPEEDRUN leaderboard upload worked"); });
}

void on_first_to_finish_completed(int first_to_finish_num, int furthest_level) {
    send_community_event(event::update_first_to_finish,
                         {{std::string(key::first_to_finish_number), first_to_finish_num},
                          {std::string(key::first_to_finish_player_name), playerName},
                          {std::string(key::furthest_level), furthest_level}},
                         {"FIRST TO FINISH leaderboard error = ", true},
                         [](const ScriptData&) { spdlog::info("FIRST TO FINISH leaderboard worked"); });
}

} // namespace zuv::GameServiceManager
