#pragma once

#include "state/date_time.h"

/// The daily challenge and its streaks.
namespace zuv::SaveDataManager {

inline int DAILY_challenge_active = 0;
/// 0 not done, 1 done, 2 reward taken.
inline int DAILY_challenge_complete = 0;
inline StoredTime DAILY_last_time_completed;
inline StoredTime DAILY_last_time_reset;
/// The streak towards the next reward, and the whole streak.
inline int STATS_num_dailys_in_a_row = 0;
inline int STATS_num_dailys_in_a_row_TOTAL = 0;

/// Today's challenge, which is worked out again in every run.
inline int DAILY_TIER_LEVEL = 0;
inline int current_daily_world = -1;
inline int current_daily_level = -1;
inline int current_daily_challenge_option = -1;

void set_daily_world_and_level(int world, int level, int challenge_option);
void set_daily_active_status(int state);
/// State 1 also lengthens the streaks.
void daily_challenge_complete(int state);

/// These two also stamp today as the last completion.
void set_dailys_in_a_row();
void reset_dailys_in_a_row();
void reset_dailys_in_a_row_TOTAL();
void set_daily_last_completed_to_today();

int get_days_since_last_completed();
/// A result above 0 is given once: today then becomes the day of the last reset.
int get_days_since_last_reset();

} // namespace zuv::SaveDataManager
