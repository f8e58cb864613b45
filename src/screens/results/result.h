#pragma once

/// What one completion changed in the records, as the results screen shows it and its reveal counts it up.
namespace zuv {

struct CompletionResult {
    /// Seconds, rounded to hundredths.
    float completed_time = 0;
    bool level_completed_before = false;
    bool level_completed_after = false;
    bool taps_completed_before = false;
    bool taps_completed_after = false;
    bool time_completed_before = false;
    bool time_completed_after = false;
    int taps_target = 0;
    float time_target = 0;
    /// The goals met on record.
    bool taps_fill = false;
    bool time_fill = false;
    int taps_record = 0;
    float time_record = 0;
};

/// Stores a completed built-in level: records, first-time rewards and the visit's statistics. Each win pays once.
CompletionResult store_built_in_result(int taps, float play_time, int coins_in_level);
/// The same for a community level, in the community list and, from a competition page, in the competition list.
CompletionResult store_community_result(int taps, float play_time, int coins_in_level);
/// The records of the level shown, without storing anything: for a playback of a level completed before.
CompletionResult built_in_records();
CompletionResult community_records();

/// A skipped level holds these as its records, and shows none.
inline constexpr int skipped_taps = 1000;
inline constexpr float skipped_time = 1000;
inline bool is_skipped_record(int taps, float time) {
    return taps == skipped_taps && time == skipped_time;
}

} // namespace zuv
