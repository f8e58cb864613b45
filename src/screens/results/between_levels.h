#pragma once

/// The moment between two levels, once the mask is fully opaque: at most one automatic pop-up, and when none applies
/// the game goes on to the next level at once.
namespace zuv::AUTO_POPUP_MANAGER {

/// The moment whose chain showed something last; 9 is the one between levels.
inline int current_auto_popup_type = 0;
/// The unlock-world question has been asked once, which it is never again.
inline int previous_affordable_world = 0;

void auto_popup_between_levels();

} // namespace zuv::AUTO_POPUP_MANAGER
