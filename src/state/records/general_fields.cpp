/*
 * Lists the members of the general record once, as pairs of a JSON key and a target in the store,
 * and hands out two views of that list. `rows` builds the table, where a row is a single field or
 * a numbered run over an array, marked by whether the older save system knew its key.
 * `fields_where` flattens the rows that pass a test, and `fields` and `legacy_fields` each keep
 * their result from the first call on. The lists hold addresses, not values, so reading and
 * writing through them works on the store as it is at that moment.
 */
#include "state/records/general_record.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"
#include "state/store/daily.h"
#include "state/store/editor_slots.h"
#include "state/store/prompts.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"

#include <fmt/format.h>

// The one table behind saving, loading and migrating the general record. Keys and order are the file format: a key
// stays as it is spelt, whatever it carries.

namespace zuv::GENERAL_DATA_CLASS {

namespace {

using namespace SaveDataManager;

/// Whether the older save system had a preference of the same key.
enum class Legacy { yes, no };

/// One field, or a run of fields whose keys count upwards.
struct Row {
    Fields fields;
    // Holds for the whole row, so a run in which only some keys are old has to be split:
    // `palette1` to `palette4` are one row with `no`, `palette5` onwards another with `yes`.
    Legacy legacy;

    // A key counts as old unless the row says otherwise, so a new member needs `Legacy::no`, or
    // `legacy_fields` would offer a key that the older system never had. Where the target is a
    // pointer, what it points to must outlive the lists.
    Row(std::string key, Field::Target target, Legacy known = Legacy::yes)
        : fields{{std::move(key), target}}, legacy(known) {}

    /// Carries the entries `first` to `last` of an array, numbered from `first + 1`.
    template <typename T, std::size_t size>
    Row(fmt::format_string<std::size_t> key, std::array<T, size>& array, std::size_t first = 0,
        std::size_t last = size - 1, Legacy known = Legacy::yes)
        : legacy(known) {
        // `last` is included, and defaults to the end of the array. The bounds are entry numbers
        // and the key is one higher: `world{}` from 1 starts with `world2` for entry 1 and leaves
        // entry 0 out of the record, while `canvas{}` from 1 to 2 gives `canvas2` and `canvas3`.
        for (std::size_t index = first; index <= last; ++index) {
            // `at` checks the index, so a row whose `last` lies beyond its array throws when the
            // table is built, rather than storing a pointer past the end. The element type must be
            // one that `Field::Target` can point to.
            fields.push_back({fmt::format(key, index + 1), &array.at(index)});
        }
    }
};

std::vector<Row> rows() {
    // A blank row keeps its key in place in the file without touching the store on loading.
    // `background{}` from 0 to 58 writes `background1` to `background59`, and `{:02}` pads to two
    // digits, so that the numbers 1 and 10 become `01` and `10`. Runs without an upper bound
    // follow the size of their array, so enlarging such an array adds keys to the format.
    return {
        {"ads_showing", BlankNumber()},
        {"ads_remaining", BlankNumber()},
        {"time_remaining_until_skip_ad", BlankNumber()},
        {"time_skip_ads_reset", BlankNumber()},
        {"daily_active", &DAILY_challenge_active},
        {"daily_complete", &DAILY_challenge_complete},
        {"daily_current_world", BlankNumber()},
        {"daily_current_level", BlankNumber()},
        {"daily_current_challenge_option", BlankNumber()},
        {"time_daily_reset", BlankText()},
        {"date_completed", &DAILY_last_time_completed, Legacy::no},
        {"last_daily_reset", &DAILY_last_time_reset, Legacy::no},

        {"world{}", worlds_unlocked_int, 1},
        {"trending", &worlds_online_unlocked_int[0]},
        {"best", &worlds_online_unlocked_int[1]},
        {"best_med", &worlds_online_unlocked_int[2]},
        {"best_hard", &worlds_online_unlocked_int[3]},
        {"best_ultimate", &worlds_online_unlocked_int[4]},
        {"top_creators", &worlds_online_unlocked_int[5]},
        {"top_auto", &worlds_online_unlocked_int[6]},
        {"top_harder", &worlds_online_unlocked_int[7]},
        {"world{}_comp", worlds_completed_int},
        {"palette{}", palette_unlocked_int, 0, 3, Legacy::no},
        {"palette{}", palette_unlocked_int, 4},
        {"canvas{}", canvas_unlocked_int, 0, 0, Legacy::no},
        {"canvas{}", canvas_unlocked_int, 1, 2},

        {"total_likes", &total_likes, Legacy::no},
        {"likes_at_last_collection", &likes_at_last_collection},
        {"total_uploads", &STATS_total_uploaded_levels, Legacy::no},
        {"likes_at_last_check", &STATS_likes_at_last_check},
        {"total_my_level_plays", &STATS_total_level_plays},
        {"my_levels_colour_index", &MY_LEVELS_COLOUR_INDEX},
        {"num_levels_uploaded_spam_check", &num_levels_uploaded_spam_check, Legacy::no},
        {"first_level_time_reset", &first_level_uploaded_time_reset, Legacy::no},
        {"promoted_level_time_reset", &first_promoted_time_reset, Legacy::no},

        {"tutorial_number_levels_until_explore_prompt", &TUTORIAL_number_levels_until_explore_prompt},
        {"tutorial_number_levels_until_create_prompt", &TUTORIAL_number_levels_until_create_prompt},
        {"tutorial_number_levels_until_perfects_prompt", &TUTORIAL_number_levels_until_perfects_prompt},
        {"num_secs_until_rate_prompt", &NUM_secs_until_rate_game_prompt},
        {"show_discord_pop_up", Flag{&SHOW_DISCORD_POPUP}},
        {"show_likes_tutorial_pop_up", Flag{&SHOW_LIKES_TUTORIAL_POPUP}},
        {"stats_time_played_total", &STATS_time_played_in_total},
        {"stats_level_on_best_page", &STATS_level_on_best_page},
        {"stats_level_on_new_page", &STATS_level_on_new_page},
        {"tutorial_create_complete", &TUTORIAL_create_completed},
        {"stats_num_player_fell_off_screen", &STATS_num_player_fell_off_screen},
        {"stats_num_ads_watched", &STATS_num_ads_watched},
        {"stats_num_solutions_unlocked", &STATS_num_solutions_unlocked},
        {"stats_num_solutions_popups_rejected", BlankNumber()},
        {"stats_num_explore_popups_rejected", &STATS_num_explore_popups_rejected},
        {"stats_num_create_popups_rejected", &STATS_num_create_popups_rejected},
        {"stats_num_friends_added", &STATS_num_friends_added},
        {"stats_num_levels_uploaded_shared", &STATS_num_uploaded_levels_shared},
        {"stats_num_rate_button_pressed", &STATS_num_rate_button_pressed},
        {"stats_num_online_levels_completed", &STATS_num_levels_online_completed},
        {"stats_num_backgrounds_unlocked", &STATS_num_backgrounds_unlocked},
        {"stats_num_specials_unlocked", &STATS_num_special_platforms_unlocked},
        {"stats_num_likes_given", &STATS_num_likes_given},
        {"stats_num_player_died", &STATS_num_player_died},
        {"stats_num_worlds_completed", &STATS_num_worlds_completed},
        {"stats_num_likes_converted", &STATS_num_likes_converted},
        {"stats_num_levels_100_likes", &STATS_num_levels_with_50_likes},
        {"stats_num_better_perfect_time", &STATS_num_better_perfect_time},
        {"stats_num_better_perfect_taps", &STATS_num_better_perfect_taps},
        {"stats_num_perfect_time", &STATS_num_perfect_time},
        {"stats_num_perfect_taps", &STATS_num_perfect_taps},
        {"stats_num_lvls_over_500_taps", &STATS_num_lvls_over_500_taps},
        {"stats_num_lvls_over_100_taps", &STATS_num_lvls_over_100_taps},
        {"stats_num_coins_total", &STATS_num_coins_collected_total},
        {"stats_num_jumps_total", &STATS_num_jumps_total},
        {"tutorial_num_levels_played", &STATS_num_levels_completed},
        {"tutorial_num_online_levels_completed", &STATS_num_online_levels_completed},
        {"stats_num_dailys_in_a_row", &STATS_num_dailys_in_a_row},
        {"stats_num_dailys_in_a_row_total", &STATS_num_dailys_in_a_row_TOTAL},
        {"STATS_num_other_lvls_promoted", &STATS_num_other_lvls_promoted},
        {"STATS_num_number_one_top_levels", &STATS_num_number_one_top_levels},
        {"STATS_num_ultimate_lvls_created", &STATS_num_ultimate_lvls_created},
        {"STATS_num_deltas_total", &STATS_num_deltas_total},
        {"STATS_num_ult_lvls_no_solution", &STATS_num_ult_lvls_no_solution},
        {"STATS_num_speedrun_wins", &STATS_num_speedrun_wins},
        {"STATS_num_endurance_wins", &STATS_num_endurance_wins},
        {"STATS_num_days_goo", &STATS_num_days_goo},
        {"STATS_num_ult_completed", &STATS_num_ult_completed},
        {"STATS_num_extreme_completed", &STATS_num_extreme_completed},
        {"STATS_num_lvls_500_likes", &STATS_num_lvls_500_likes},
        {"STATS_num_followers", &STATS_num_followers},
        {"tutorial_explore_entered_first_time", &TUTORIAL_explore_entered_first_time},
        {"tutorial_olympus_entered_first_time", &TUTORIAL_olympus_entered_first_time},
        {"tutorial_num_create_butt_pressed", &TUTORIAL_num_create_butt_pressed},
        {"tutorial_num_music_butt_pressed", &TUTORIAL_num_music_butt_pressed},
        {"tutorial_num_share_butt_pressed", &STATS_num_share_butt_pressed},
        {"tutorial_num_worlds_unlocked", &STATS_num_worlds_unlocked},
        {"tutorial_num_segments_drawn", &STATS_num_segments_drawn},
        {"tutorial_num_editor_play_butt_pressed", &TUTORIAL_num_editor_play_butt_pressed},
        {"tutorial_num_pencil_butt_pressed", &TUTORIAL_num_pencil_butt_pressed},
        {"tutorial_num_coin_pallette_butt_pressed", &TUTORIAL_num_coin_pallette_butt_pressed},
        {"tutorial_num_coin_segments_drawn", &TUTORIAL_num_coin_segments_drawn},
        {"tutorial_num_like_butt_pressed", &STATS_num_like_butt_pressed},
        {"tutorial_number_since_last_retry", &TUTORIAL_num_since_last_get_perfects_prompt},

        {"olympus_current_index", &OLYMPUS_CURRENT_INDEX},
        {"olympus_current_index_online", &OLYMPUS_CURRENT_INDEX_ONLINE},
        {"olympus_active", Flag{&OLYMPUS_ACTIVE}},
        {"olympus_show_winners_popup", Flag{&OLYMPUS_SHOW_WINNERS_POP_UP}},
        {"collected_speedrun_practice", Flag{&COLLECTED_SPEEDRUN_PRACTICE}},
        {"collected_endurance_practice", Flag{&COLLECTED_ENDURANCE_PRACTICE}},
        {"collected_collection", Flag{&COLLECTED_COLLECTION}},
        {"deltas_real", &DELTAS},
        {"speedrun_best_total", &SPEEDRUN_BEST_TOTAL_TIME},
        {"endurance_furthest_level", &ENDURANCE_FURTHEST_LEVEL},
        {"speedrun_best_{}", SPEEDRUN_BEST_LEVEL_TIMES},

        {"background{}", backgrounds_unlocked_int, 0, 58},
        {"profile_col_{:02}", profile_colour_unlocked_int},
        {"cam_effect_{:02}", cam_effects_unlocked_int},
        {"shp_effect_{:02}", shape_effects_unlocked_int},
        {"inst_replay_{:02}", instant_replay_effects_unlocked_int},
        {"ach_easy_{:02}", achievements_easy_unlocked_int},
        {"ach_med_{:02}", achievements_med_unlocked_int},
        {"ach_hard_{:02}", achievements_hard_unlocked_int},
        {"ach_expert_{:02}", achievements_expert_unlocked_int},
        {"ach_god_{:02}", achievements_godlike_unlocked_int},
        {"following_{:02}", following_creator_name_int},
        {"following_slot_{:02}", following_creator_slot_active_int},

        {editor_slots_key, std::span<std::string>(EDITOR_SAVED_LEVELS_CLOUD_reduced), Legacy::no},
    };
}

// Copies the fields of the wanted rows into one flat list and keeps the order of the table. The
// test sees a whole row, so a run goes in completely or not at all. Being a plain function
// pointer, `wanted` takes only lambdas that capture nothing.
Fields fields_where(bool (*wanted)(const Row&)) {
    Fields fields;
    for (const Row& row : rows()) {
        if (wanted(row)) {
            fields.insert(fields.end(), row.fields.begin(), row.fields.end());
        }
    }
    return fields;
}

} // namespace

const Fields& fields() {
    // Built on the first call and shared from then on. The addresses are taken once, and for the
    // editor slots the length too, so the store's variables must stay where they are; only their
    // values may change. A caller that needs more members has to extend a copy, as `all_fields`
    // does.
    static const Fields all = fields_where([](const Row&) { return true; });
    return all;
}

const Fields& legacy_fields() {
    // This needs a list of its own because `Field` has no place for the `Legacy` mark, which is
    // lost once the rows are flattened. Blank rows marked `yes` are in it too, with targets that
    // take no value.
    static const Fields known = fields_where([](const Row& row) { return row.legacy == Legacy::yes; });
    return known;
}

} // namespace zuv::GENERAL_DATA_CLASS
