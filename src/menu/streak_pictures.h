#pragma once

#include "engine/render/picture.h"

namespace zuv {

/// The longest streak of daily challenges that the daily wedge tells apart; longer ones look the same.
inline constexpr int longest_shown_streak = 6;

/// The daily wedge's ring of six arcs round its icon, one filled for each day of the streak in a row (0 to
/// `longest_shown_streak`); the arcs still to win are drawn thin.
const Picture& daily_streak_picture(int days_in_a_row);

} // namespace zuv
