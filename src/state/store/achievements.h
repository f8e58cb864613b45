#pragma once

#include <array>
#include <optional>

/// The sixty achievements: five tiers of twelve, each a counter of the game state against a fixed target. The
/// tables are refreshed from the counters at every check.
namespace zuv::ACHIEVEMENTS {

enum class Tier { easy = 0, medium = 1, hard = 2, expert = 3, godlike = 4 };
inline constexpr int tier_count = 5;
inline constexpr int per_tier = 12;

using Row = std::array<int, per_tier>;

/// Entry i holds achievement i + 1 of its tier.
inline Row achievements_easy_current_{};
inline Row achievements_easy_target_{};
inline Row achievements_medium_current_{};
inline Row achievements_medium_target_{};
inline Row achievements_hard_current_{};
inline Row achievements_hard_target_{};
inline Row achievements_expert_current_{};
inline Row achievements_expert_target_{};
inline Row achievements_godlike_current_{};
inline Row achievements_godlike_target_{};

/// Reached achievements, counted when the achievements menu is built; at most 59, since the last godlike one can
/// never be reached.
inline int NUM_COMPLETED_ACHIEVEMENTS = 0;

/// The tier's rows, for a tier of 0 to 4.
const Row& current_of(int tier);
const Row& target_of(int tier);
/// The save file's unlock flags of the tier.
std::array<int, per_tier>& unlocked_of(int tier);

/// Copies the sixty counters and targets into the rows.
void set_up_achievement_info();
/// Counts again, from the progress, the worlds whose every level has met its taps target, its time target, or both.
void recount_perfect_worlds();
/// How many achievements are reached, unlocked or not.
int count_reached();

struct Achievement {
    int tier = 0;
    int index = 0;
};
/// The first achievement that is reached and not yet unlocked, looking at every tier's first achievement before any
/// second one.
std::optional<Achievement> first_to_unlock();
/// Sets its unlock flag for good.
void unlock(Achievement achievement);
/// The bits that the tier pays.
int reward_of(int tier);

/// The play-time achievements, whose counters are seconds: easy 9, medium 8 and expert 9 (indices 8, 7, 8).
bool counts_play_time(int tier, int index);

} // namespace zuv::ACHIEVEMENTS
