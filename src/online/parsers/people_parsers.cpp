/*
 * Turns the stored sections about creators, players and competitions into their lists. Each public
 * function pairs a section with its target list and hands parse_section a reader for a single
 * record. A reader that meets a missing required field puts its name in `missing` and gives
 * nothing, which costs the whole section and not just that record. Other fields fall back to an
 * empty text, an empty list, zero or false, so their absence never fails a record.
 */
#include "online/parsers/parsers.h"
#include "online/parsers/section_parse.h"
#include "protocol/keys.h"
#include "state/store/community.h"
#include "state/store/competition_run.h"

#include <fmt/format.h>

namespace zuv::GameServiceManager {

namespace key = protocol::key;
using protocol::ONLINE_LEVEL_MODE;

namespace {

/// The completions by band, in the order of the service's keys (the hardest first).
bool read_completions(const ScriptData& data, BandCompletions& completed, std::string_view& missing) {
    // Key and member are matched by hand here. All the members are ints, so a swapped pair would
    // still compile and count completions under the wrong band.
    static constexpr RequiredInt<BandCompletions> fields[] = {
        {key::levels_completed[0], &BandCompletions::ultimate_completed},
        {key::levels_completed[1], &BandCompletions::harder_completed},
        {key::levels_completed[2], &BandCompletions::hard_completed},
        {key::levels_completed[3], &BandCompletions::medium_completed},
        {key::levels_completed[4], &BandCompletions::easy_completed},
        {key::levels_completed[5], &BandCompletions::auto_completed},
    };
    return read_required(data, fields, completed, missing);
}

// The checks run in a fixed order: `counts`, creator ranking, creator difficulty, `ranks`. The
// first one to fail decides which key the log names.
std::optional<CreatorRecord> read_creator(const ScriptData& data, std::string_view& missing) {
    static constexpr RequiredInt<CreatorRecord> counts[] = {
        {key::creator_quality, &CreatorRecord::player_quality},
        {key::num_levels_uploaded, &CreatorRecord::player_number_levels},
    };
    static constexpr RequiredInt<CreatorRecord> ranks[] = {
        {key::creator_total_level_plays, &CreatorRecord::creator_total_level_plays},
        {key::my_colour, &CreatorRecord::colour},
        {key::player_ranking, &CreatorRecord::player_ranking},
    };
    CreatorRecord creator;
    creator.player_name = data.text(key::display_name).value_or("");
    creator.player_ID = data.text(key::player_id).value_or("");
    if (!read_required(data, counts, creator, missing)) {
        return std::nullopt;
    }
    // No level ids are known then, whichever way the list is missing; an empty id would count as one.
    const std::optional<ScriptData> levels = data.record(key::level_ids);
    // A record without the ids' object and an object without a list of texts both end in an empty
    // list, and the creator is still read.
    creator.player_level_IDs =
        levels ? levels->texts(key::level_name).value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    const std::optional<int> ranking = data.int32(key::creator_ranking);
    const std::optional<int> difficulty = data.int32(key::creator_difficulty);
    if (!ranking || !difficulty) {
        // When both are missing, the ranking is the one named.
        missing = ranking ? key::creator_difficulty : key::creator_ranking;
        return std::nullopt;
    }
    creator.creator_ranking = *ranking;
    // The service's whole number is converted here, outside the tables, because read_required
    // stores its ints unconverted.
    creator.creator_difficulty = static_cast<float>(*difficulty);
    if (!read_required(data, ranks, creator, missing)) {
        return std::nullopt;
    }
    return creator;
}

std::optional<TopPlayerRecord> read_top_player(const ScriptData& data, std::string_view& missing) {
    static constexpr RequiredInt<TopPlayerRecord> ranking[] = {{key::player_ranking, &TopPlayerRecord::player_ranking}};
    TopPlayerRecord player;
    player.player_name = data.text(key::display_name).value_or("");
    player.player_ID = data.text(key::player_id).value_or("");
    // The order matters for the log: when the ranking is missing, `||` skips the completions, so
    // `missing` keeps the first failure.
    if (!read_required(data, ranking, player, missing) || !read_completions(data, player.completed, missing)) {
        return std::nullopt;
    }
    return player;
}

std::optional<MyPlayerRecord> read_my_player(const ScriptData& data, std::string_view& missing) {
    static constexpr RequiredInt<MyPlayerRecord> required[] = {
        {key::creator_quality, &MyPlayerRecord::creator_quality},
        {key::num_levels_uploaded, &MyPlayerRecord::creator_number_levels},
        {key::creator_ranking, &MyPlayerRecord::creator_ranking},
        {key::creator_score, &MyPlayerRecord::creator_score},
        {key::player_ranking, &MyPlayerRecord::player_ranking},
        {key::player_score, &MyPlayerRecord::player_score},
        {key::creator_total_level_plays, &MyPlayerRecord::creator_level_total_plays},
        {key::creator_total_likes, &MyPlayerRecord::creator_total_likes},
    };
    // These pairs stay apart from `required` because a player's record is complete without them;
    // the loop below gives 0 for an absent one.
    static constexpr std::pair<std::string_view, int MyPlayerRecord::*> optional[] = {
        {key::uncollected_deltas, &MyPlayerRecord::uncollected_deltas},
        {key::top_levels, &MyPlayerRecord::num_top_levels},
        {key::speedrun_wins, &MyPlayerRecord::num_speedrun_wins},
        {key::endurance_wins, &MyPlayerRecord::num_endurance_wins},
        {key::num_days_goo, &MyPlayerRecord::num_days_goo},
    };
    MyPlayerRecord me;
    if (!read_required(data, required, me, missing) || !read_completions(data, me.completed, missing)) {
        return std::nullopt;
    }
    // No followers are known then; an empty name would count as one.
    const std::optional<ScriptData> followers = data.record(key::followers);
    // `names` is empty when the followers' object is missing and also when it holds no list of
    // names. Either way the player is still read.
    if (auto names = followers ? followers->texts(key::follower_name) : std::nullopt) {
        me.followers = std::move(*names);
    } else {
        spdlog::info("follower data doesnt exist");
    }
    for (const auto& [field_key, member] : optional) {
        me.*member = data.int32(field_key).value_or(0);
    }
    // An answer without this flag counts as an account that is not blocked.
    me.blocked_acount = data.flag(key::blocked_account).value_or(false);
    return me;
}

// The row's part in the service's keys, counted from 1 and padded to two digits: row 0 gives "01"
// and row 9 gives "10". Without the padding the first nine rows would not be found.
std::string place(int row) {
    return fmt::format("{:02}", row + 1);
}

// Reads one competition's board. The number, and each row's time and furthest level, are required
// even where the row's winner has no name; level ids and names may be missing and are then empty.
std::optional<CompetitionRecord> read_competition(const ScriptData& data, std::string_view& missing) {
    CompetitionRecord board;
    const std::optional<int> number = data.int32(key::collection_number);
    if (!number) {
        missing = key::collection_number;
        return std::nullopt;
    }
    board.NUM = *number;
    for (int i = 0; i < CompetitionRecord::level_count; ++i) {
        // Unlike the rows, levels are numbered without padding: index 0 reads "level_ID_1".
        board.level_ID[i] = data.text(fmt::format("level_ID_{}", i + 1)).value_or("");
    }
    for (int i = 0; i < CompetitionRecord::row_count; ++i) {
        board.winner_name[i] = data.text("winner_" + place(i)).value_or("");
    }
    for (int i = 0; i < CompetitionRecord::row_count; ++i) {
        // Row 0 reads "winner_01_time".
        const std::optional<float> time = data.number("winner_" + place(i) + "_time");
        if (!time) {
            // A fixed text and not the row's key: `missing` is only a view, and a key built here
            // would be gone by the time parse_section logs it.
            missing = "a winner's time";
            return std::nullopt;
        }
        // A time that no run can take, below zero or past an hour on each level, is no time: the row shows none.
        const bool possible = *time >= 0 && *time <= FOCUS_speedrun::longest_total_time;
        // A time of -1 becomes 0, while one equal to the longest total is kept. NaN fails both
        // comparisons and would become 0 too.
        board.winner_time[i] = possible ? *time : 0;
    }
    for (int i = 0; i < CompetitionRecord::row_count; ++i) {
        const std::optional<int> furthest = data.int32("furthest_level_" + place(i));
        if (!furthest) {
            missing = "a winner's furthest level";
            return std::nullopt;
        }
        board.winner_furthest[i] = *furthest;
    }
    return board;
}

} // namespace

bool GetDataFromDataSet_CREATORS(ONLINE_LEVEL_MODE mode) {
    // Holds the lists' addresses, so that parse_section replaces the list itself.
    static constexpr std::pair<ONLINE_LEVEL_MODE, Explore_Manager::RecordList<CreatorRecord>*> creator_sections[] = {
        {ONLINE_LEVEL_MODE::TOP_CREATORS, &Explore_Manager::TOP_CREATOR_},
        {ONLINE_LEVEL_MODE::FOLLOWING, &Explore_Manager::FOLLOWING_CREATOR_},
        {ONLINE_LEVEL_MODE::CHECK_CREATOR_EXISTS, &Explore_Manager::CHECKED_CREATOR_},
    };
    for (const auto& [section, creators] : creator_sections) {
        if (section == mode) {
            return parse_section(mode, *creators, read_creator);
        }
    }
    // Reached only when the mode is not in the table; no list has been touched.
    spdlog::error("Section {} holds no creators", static_cast<int>(mode));
    return false;
}

bool GetDataFromDataSet_TOP_PLAYERS() {
    if (!parse_section(ONLINE_LEVEL_MODE::TOP_PLAYERS, Explore_Manager::TOP_PLAYER_, read_top_player)) {
        return false;
    }
    // parse_section gives true only after assigning the list, so the optional holds a value here.
    // After a failure the earlier number stays.
    SaveDataManager::CURRENT_ONLINE_TOP_PLAYERS = static_cast<int>(Explore_Manager::TOP_PLAYER_->size());
    return true;
}

bool GetDataFromDataSet_MY_PLAYER_INFO() {
    return parse_section(ONLINE_LEVEL_MODE::MY_PLAYER_INFO, Explore_Manager::MY_, read_my_player);
}

bool GetDataFromDataSet_FOCUS(ONLINE_LEVEL_MODE mode) {
    // Needed before the choice below, which would take any mode other than SPEEDRUN_DATA for the
    // first-to-finish board.
    if (mode != ONLINE_LEVEL_MODE::SPEEDRUN_DATA && mode != ONLINE_LEVEL_MODE::FIRST_TO_FINISH_DATA) {
        spdlog::error("Section {} holds no competition's board", static_cast<int>(mode));
        return false;
    }
    // A reference, since a copy would be filled and then dropped.
    auto& boards =
        mode == ONLINE_LEVEL_MODE::SPEEDRUN_DATA ? Explore_Manager::SPEEDRUN_ : Explore_Manager::FIRST_TO_FINISH_;
    return parse_section(mode, boards, read_competition);
}

} // namespace zuv::GameServiceManager
