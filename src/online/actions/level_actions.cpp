/*
 * Turns what the player does to a community level into events for the service. Apart from the
 * deletion, which is given an id, and the level count, which needs none, the functions read the
 * current level when they are called, so it has to be chosen first. The small helpers adapt the
 * callers' optional actions to the callbacks that send_community_event takes.
 */
#include "online/actions/level_actions.h"

#include "protocol/events.h"
#include "protocol/keys.h"
#include "state/store/currencies.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace zuv::GameServiceManager {
namespace {

namespace event = protocol::event;
namespace key = protocol::key;
using namespace SaveDataManager;

bool listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::int64_t as_flag(bool on) {
    return on ? 1 : 0;
}

/// A failure that the caller hears of, by the errors' JSON text.
std::function<void(const Reply&)> tell(FailAction on_fail) {
    // Without an action the result is an empty callback. Wrapping the empty function instead would
    // throw std::bad_function_call when a failure called it.
    if (!on_fail) {
        return {};
    }
    return [on_fail = std::move(on_fail)](const Reply& reply) { on_fail(reply.errors_text); };
}

// Drops the answer's data for callers that only want to know of the success. The wrapper always
// exists, so the empty action is tested when it runs.
ScriptAction then(Action action) {
    return [action = std::move(action)](const ScriptData&) {
        if (action) {
            action();
        }
    };
}

// The attribute's name is a parameter because the events differ: the level_ok event takes the id
// under level_id, the others here under upload_id.
Attributes current_level_only(std::string_view name = key::upload_id) {
    return {{std::string(name), current_level()}};
}

} // namespace

void OnRatePressed(int direction, Action functionToCallSuccess) {
    send_community_event(event::rate,
                         {{std::string(key::direction), direction}, {std::string(key::upload_id), current_level()}},
                         {"Rate response error"}, [success = std::move(functionToCallSuccess)](const ScriptData& data) {
                             // Runs before the caller's action, so that the action comes after the
                             // answer's increment has been dealt with.
                             keep_answered_increment(data);
                             if (success) {
                                 success();
                             }
                         });
}

void on_online_level_completed(Action on_success, FailAction on_fail) {
    send_community_event(event::times_played, current_level_only(), {"times played response error"},
                         then(std::move(on_success)), tell(std::move(on_fail)));
}

void update_online_level_data(Action on_success, FailAction on_fail) {
    const std::string& id = current_level();
    // The whole result is gathered before sending, so choosing another level while the answer is
    // on its way does not change what was sent. The same id names the level and is looked up in
    // both lists of unlocked solutions.
    const Attributes result = {
        {std::string(key::upload_id), id},
        {std::string(key::completed_time), as_flag(CURRENT_ONLINE_TIME_COMPLETED)},
        {std::string(key::completed_taps), as_flag(CURRENT_ONLINE_TAPS_COMPLETED)},
        {std::string(key::best_time), hundredths(CURRENT_ONLINE_LEVEL_BEST_TIME)},
        {std::string(key::best_taps), CURRENT_ONLINE_LEVEL_BEST_TAPS},
        {std::string(key::current_rating), CURRENT_ONLINE_LEVEL_HAVE_I_LIKED},
        {std::string(key::taps_unlocked), as_flag(listed(online_taps_solutions_unlocked, id))},
        {std::string(key::time_unlocked), as_flag(listed(online_time_solutions_unlocked, id))},
        {std::string(key::current_bits), GetCurrencyCollected()},
        {std::string(key::level_type), 2},
    };
    spdlog::info("UPLOAD CLOUD SAVE ONLINE SINGLE LEVEL >>>>>>>>>>");
    send_community_event(
        event::update_level_data, result, {"update level data response error"},
        [on_success = std::move(on_success)](const ScriptData& data) {
            // As with a like, the increment is handled first and the caller's action second.
            keep_answered_increment(data);
            if (on_success) {
                on_success();
            }
        },
        tell(std::move(on_fail)));
}

void on_online_level_started() {
    // A level already in the list sends nothing. This function does not add the level to the list
    // itself, so until other code does, each further start is sent again.
    if (listed(online_levels_played, current_level())) {
        return;
    }
    send_community_event(event::times_started, current_level_only(), {"times started response error"}, {});
}

void report_level() {
    send_community_event(event::report_level, current_level_only(), {}, {});
}

void set_level_reaction(int emoji_index) {
    send_community_event(
        event::set_reaction,
        {{std::string(key::reaction_level_id), current_level()}, {std::string(key::emoji_int), emoji_index}},
        {"set reaction response error : ", true},
        [](const ScriptData&) { spdlog::info("set reaction response worked"); });
}

void DELETE_LEVEL(const std::string& current_lv_id) {
    // The callback holds its own copy of the id, since the caller's string may be gone by the time
    // the answer arrives.
    send_community_event(event::delete_level, {{std::string(key::level_id), current_lv_id}},
                         {"DELETE FAILED <<<<<<<<<<<<<<<<<<<< ", true},
                         [current_lv_id](const ScriptData&) { spdlog::info("level deleted: {}", current_lv_id); });
}

void LEVEL_NOT_OFFENSIVE() {
    send_community_event(
        event::level_ok, current_level_only(key::level_id), {"MAKING OK FAILED <<<<<<<<<<<<<<<<<<<< ", true},
        [id = current_level()](const ScriptData&) { spdlog::info("level marked not offensive: {}", id); });
}

void get_online_level_numbers(std::function<void(int)> on_number) {
    send_community_event(event::level_count, {}, {}, [on_number = std::move(on_number)](const ScriptData& data) {
        const auto count = required(data.int32(key::num_levels_answer), event::level_count, key::num_levels_answer);
        // The test asks whether the number is present, so a count of 0 is still handed on. After a
        // failure or an answer without the number, on_number is not called at all, and a caller
        // must not wait for it.
        if (count && on_number) {
            on_number(*count);
        }
    });
}

} // namespace zuv::GameServiceManager
