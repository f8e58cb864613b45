/*
 * Draws a ring of equal arcs as a signed distance, thick for the first arcs and thin for the rest,
 * and makes the whole set of pictures on the first request, so that later callers share them by
 * reference.
 */
#include "menu/streak_pictures.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zuv {
namespace {

constexpr float radius = 0.41F;
constexpr float won_half_width = 0.035F;
constexpr float to_win_half_width = 0.012F;
/// Between neighbouring arcs, along the ring, as a share of the radius.
constexpr float gap = 0.09F;

Picture make_streak_picture(int days) {
    constexpr float two_pi = 2 * std::numbers::pi_v<float>;
    constexpr float arc = two_pi / longest_shown_streak;
    return Picture::from_distance({1, 1}, [days](Vec2 point) {
        const float from_centre = glm::length(point);
        // Clockwise from twelve o'clock, as the wheel counts its wedges.
        float angle = std::atan2(point.x, point.y);
        if (angle < 0) {
            angle += two_pi;
        }
        // Rounding can bring an angle just short of the full turn to the full turn itself, which
        // would give an arc past the last.
        const int index = std::min(static_cast<int>(angle / arc), longest_shown_streak - 1);
        const float half_width = index < days ? won_half_width : to_win_half_width;
        const float band = std::abs(from_centre - radius) - half_width;
        const float along = angle - (static_cast<float>(index) + 0.5F) * arc;
        // The angle beyond the arc's end becomes a length along the ring, and each end gives up
        // half the gap: half an arc is about 0.215 long, of which 0.018 goes.
        const float ends = (std::abs(along) - arc / 2) * radius + gap * radius / 2;
        return std::max(band, ends);
    });
}

} // namespace

const Picture& daily_streak_picture(int days_in_a_row) {
    static const auto pictures = [] {
        std::array<Picture, longest_shown_streak + 1> made;
        for (int days = 0; days <= longest_shown_streak; ++days) {
            made.at(static_cast<std::size_t>(days)) = make_streak_picture(days);
        }
        return made;
    }();
    return pictures.at(static_cast<std::size_t>(std::clamp(days_in_a_row, 0, longest_shown_streak)));
}

} // namespace zuv
