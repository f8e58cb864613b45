#include "effects/colours/cell_patterns.h"

#include <cmath>

namespace zuv {
namespace {

constexpr IVec2 texels{64, 24};
/// Each way within a texel, for smooth edges.
constexpr int samples = 4;

/// 0 in the middle of each of `count` repeats, and 1 at its ends.
float from_middle(float place, float count = 1) {
    return std::abs(2 * glm::fract(place * count) - 1);
}

/// A wedge is about ten pixels high in play, so the patterns are coarse. x runs along the ring and y outward.
bool is_inked(CELL_ID kind, Vec2 place) {
    const float across = from_middle(place.y);
    const bool on_rim = across > 0.7F;
    switch (kind) {
    case CELL_ID::DEATH: // Teeth.
        return place.y < 1 - from_middle(place.x, 3);
    case CELL_ID::JUMP: // Two rails.
        return across > 0.35F;
    case CELL_ID::SPEED: // Chevrons.
        return from_middle(place.x + across / 6, 2) > 0.45F;
    case CELL_ID::FLOAT: // A hollow frame.
        return on_rim || from_middle(place.x) > 0.88F;
    case CELL_ID::TELEPORT: // Bars.
        return from_middle(place.x, 4) > 0.5F;
    case CELL_ID::STICKY: // Holes.
        return std::hypot(from_middle(place.x, 3), across) > 0.6F;
    case CELL_ID::FADE: // Checks.
        return (glm::fract(place.x * 2) < 0.5F) != (place.y < 0.5F);
    default:
        return true;
    }
}

float ink_share(CELL_ID kind, IVec2 texel) {
    int inked = 0;
    for (int sample = 0; sample < samples * samples; ++sample) {
        const Vec2 within = (Vec2(sample % samples, sample / samples) + 0.5F) / static_cast<float>(samples);
        inked += is_inked(kind, (Vec2(texel) + within) / Vec2(texels)) ? 1 : 0;
    }
    return static_cast<float>(inked) / (samples * samples);
}

} // namespace

Bitmap cell_pattern(CELL_ID kind, Colour ink, Colour paper) {
    Bitmap pattern(texels);
    for (int y = 0; y < texels.y; ++y) {
        for (int x = 0; x < texels.x; ++x) {
            pattern.at(x, texels.y - 1 - y) = to_bytes(mix(paper, ink, ink_share(kind, {x, y})));
        }
    }
    return pattern;
}

} // namespace zuv
