#pragma once

#include "core/level/level.h"
#include "core/status/play_modes.h"

#include <optional>

/// Today's daily challenge: its level, chosen by the worlds unlocked and the day of the month, and its condition,
/// chosen by the month from the level's own options. The streaks and the day's state are in daily.h.
namespace zuv::DAILY_challenges {

/// The level's codes, as `set_daily_text` found them.
inline int bits_multiplier = 0;
inline int target_type = 0;
/// The level's own targets: taps, and time in hundredths.
inline int perfect_taps = 0;
inline int perfect_time = 0;

/// Today, as `select_level` read it: month and day less one.
inline int month = 0;
inline int day = 0;

/// The decoded factors. A code outside its table leaves them as they were.
inline float multiply_the_bits = 0;
inline float target = 0;
/// The time limit in hundredths, with its three hundredths of grace.
inline int time_target = 0;
/// The bits that complete a challenge for bits.
inline int target_coins = 0;

/// 1 to 3 by the worlds unlocked, also kept as the store's `DAILY_TIER_LEVEL`; -1 when the first world is locked,
/// and then the tier keeps its value.
int get_daily_tier_level();
/// Chooses today's level and option and hands them to the store.
void select_level();
/// Reads the challenge of today's level. False when the level cannot be read, and then nothing changed.
bool set_daily_text();
/// The challenge of a level under test play, as the editor's option `option` (0 to 2) states it.
void set_daily_text_editor(const Level& level, int option);

/// The coin cells that a challenge for bits counts, among the first rings.
int count_target_coins(const Level& level);

/// Decodes the factors and the time limit from the codes; what the description shows.
void decode_challenge();
/// The most taps allowed: the taps target times the factor, rounded up.
int taps_limit();
/// The bits to collect of a level with `coins` coins.
int bits_target(int coins);
/// Whether the attempt has gone past its limit, after `taps` taps and `timer` seconds.
bool limit_exceeded(int taps, float timer);

/// The day change: a new day opens a new challenge, and a day missed breaks both streaks.
void check_days_since_last_reset();
void reset_daily_challenge();
void check_days_since_last_daily_complete();
/// Seconds until the next local midnight. In the first seconds of a day it runs the day change.
int get_time_until_next_daily_challenge();

} // namespace zuv::DAILY_challenges
