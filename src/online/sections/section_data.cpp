/*
 * Asks the service for a section's list and stores the answer for the parsers. RequestLevels
 * collects the attributes from the current search, follow and competition state, sends the
 * section's event and passes the reply to OnLevelResponseReceived. That function reports through
 * the LevelDownloadStatus shared with the requester and puts the records into `onlineLevelData`.
 * The mode's number indexes the event codes, the list keys and the stored lists alike, so all
 * three must follow the enum's order.
 */
#include "online/sections/section_data.h"

#include "community/lists/search_settings.h"
#include "online/dispatcher/network_prompt.h"
#include "online/sections/section_starters.h"
#include "protocol/keys.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/current_online_level.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>

namespace zuv::GameServiceManager {

namespace key = protocol::key;

namespace {

/// Every search asks within the same difficulty range, whatever its type.
constexpr std::int64_t search_difficulty_min = 10;
constexpr std::int64_t search_difficulty_max = 30;

// Relies on the explore sections having the lowest numbers in the enum; a section inserted among
// them shifts which ones count as progress.
bool explore_section(ONLINE_LEVEL_MODE mode) {
    return static_cast<int>(mode) < NUMBER_EXPLORE_SECTIONS;
}

Attributes search_attributes() {
    using namespace Explore_Manager;
    // One term in three attributes: the service reads the one that the search type needs.
    return {
        {std::string(key::search_type), std::int64_t{current_search_type}},
        {std::string(key::level_name), current_search_TERM},
        {std::string(key::creator_id), current_search_TERM},
        {std::string(key::creator_display_name), current_search_TERM},
        {std::string(key::difficulty_min), search_difficulty_min},
        {std::string(key::difficulty_max), search_difficulty_max},
        {std::string(key::sort_by_type), std::int64_t{current_search_sort_type}},
        {std::string(key::level_id), SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID},
        {std::string(key::num_levels), std::int64_t{current_search_num_levels}},
        {std::string(key::sort_direction), std::int64_t{current_sort_direction}},
    };
}

Attributes following_attributes() {
    Attributes attributes;
    // All thirty always go, empty slots too.
    for (int slot = 1; slot <= SaveDataManager::following_slots; ++slot) {
        // Key and array both count slots from 1, so element 0 is never sent.
        attributes.emplace_back(std::string(key::creator_name_prefix) + std::to_string(slot),
                                search_creator_name_[slot]);
    }
    return attributes;
}

} // namespace

Attributes section_attributes(ONLINE_LEVEL_MODE mode) {
    // One index serves speedruns, first-to-finish and collections; the mode only decides the key
    // it goes under.
    const std::int64_t competition = SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE;
    switch (mode) {
    case ONLINE_LEVEL_MODE::SEARCHED_levels:
        return {{std::string(key::level_name), Explore_Manager::current_search_name}};
    case ONLINE_LEVEL_MODE::REPORTED:
        return {{std::string(key::report_threshold), std::int64_t{0}}};
    case ONLINE_LEVEL_MODE::SEARCH_ALL:
        return search_attributes();
    case ONLINE_LEVEL_MODE::FOLLOWING:
        return following_attributes();
    case ONLINE_LEVEL_MODE::CHECK_CREATOR_EXISTS:
        return {{std::string(key::name_to_check), SaveDataManager::FOLLOW_CREATOR_NAME_CHECK}};
    case ONLINE_LEVEL_MODE::SPEEDRUN_DATA:
    case ONLINE_LEVEL_MODE::SPEEDRUN_LEVELS:
        return {{std::string(key::speedrun_num), competition}};
    case ONLINE_LEVEL_MODE::FIRST_TO_FINISH_DATA:
    case ONLINE_LEVEL_MODE::FIRST_TO_FINISH_LEVELS:
        return {{std::string(key::first_to_finish_num), competition}};
    case ONLINE_LEVEL_MODE::COLLECTION:
        return {{std::string(key::collection_num), competition}};
    default:
        return {};
    }
}

void RequestLevels(ONLINE_LEVEL_MODE mode, std::shared_ptr<LevelDownloadStatus> status, bool counts_progress) {
    send_event(client_node(), protocol::section_codes[static_cast<int>(mode)], section_attributes(mode),
               [mode, status = std::move(status), counts_progress](const Reply& reply) {
                   // The handler's own shared_ptr keeps the status alive until the reply, even if
                   // the requester has let go of it. It is dereferenced unchecked, so `status`
                   // must not be null.
                   OnLevelResponseReceived(reply, mode, *status, counts_progress);
               });
}

void OnLevelResponseReceived(const Reply& reply, ONLINE_LEVEL_MODE mode, LevelDownloadStatus& status,
                             bool counts_progress) {
    // Set whatever the outcome. Completed without success means failure, and `error` then holds
    // the reason.
    status.completed = true;
    const std::string_view list_key = protocol::section_keys[static_cast<int>(mode)];
    std::optional<std::vector<ScriptData>> list;
    if (reply.ok()) {
        list = reply.data.records(list_key);
    }
    if (!list) {
        // An answer that holds no list of records under the section's key is no answer of the section.
        status.error = reply.ok() ? fmt::format(R"({{"{}":"missing"}})", list_key) : reply.errors_text;
        // The section's earlier list, if it has one, stays in place.
        spdlog::error("Error Loading Player Data... {}", status.error);
        return;
    }
    status.success = true;
    // A failed section has already returned, so it never moves the percentage.
    if (counts_progress && explore_section(mode)) {
        ++CURRENT_EXPLORE_DATA_SECTIONS;
        NetworkPrompt::set_network_text(explore_progress_text(CURRENT_EXPLORE_DATA_SECTIONS));
    }
    onlineLevelData[static_cast<int>(mode)] = std::move(list);
}

// With 8 sections, 1 answered would be 12.5 and show "12%", and 3 answered would be 37.5 and show
// "38%".
std::string explore_progress_text(int answered) {
    // Halves go to the even neighbour.
    const float percent = static_cast<float>(answered) * 100.0F / static_cast<float>(NUMBER_EXPLORE_SECTIONS);
    return fmt::format("{}%", std::lrint(percent));
}

} // namespace zuv::GameServiceManager
