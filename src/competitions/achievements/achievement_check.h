#pragma once

/// The moment an achievement is reached: the check that the automatic pop-ups run when the player comes back to a
/// sub-menu wheel, and again whenever an achievement, winners or new-deltas pop-up closes.
namespace zuv::ACHIEVEMENTS {

/// Unlocks the first achievement reached and not yet unlocked and announces it; false when none is, or when any
/// pop-up is open. It unlocks one at most: the next follows once its pop-up has closed.
bool check_achievements();
/// Unlocks that achievement, of tier `difficulty` (0 easy to 4 godlike), and opens its announcement.
void create_pop_up(int difficulty, int this_index);

} // namespace zuv::ACHIEVEMENTS
