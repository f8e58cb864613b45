#pragma once

/// The details of one achievement: its name, what it asks and the player's progress, with the reward still to win
/// or the mark that it is won. Announcing one that has just been unlocked pays its reward as it opens, so that
/// closing the pop-up or quitting the game cannot lose or repeat it.
#include <string>

namespace zuv::POP_UP_generic {

enum class AchievementShown { not_yet = 1, achieved = 2 };

/// `paddle_index` is the tier, 0 easy to 4 godlike, and `button_index` the achievement, 0 to 11. Closing it runs
/// the automatic pop-ups of the stored moment again, so that the next achievement reached follows.
void create_achievement_popup(bool completed_now, int type, int paddle_index, int button_index);

/// An achievement's name and what it asks, in the language in use.
const std::string& achievement_title(int tier, int index);
const std::string& achievement_details(int tier, int index);

} // namespace zuv::POP_UP_generic
