/*
 * Turns the number of a camera effect into the way the camera moves and the places it goes to.
 * Both public functions look the number up in one constant table, so they agree on what an unknown
 * number means. Places come from a fixed tour, chosen by the caller's count, or from a random box,
 * which draws on the shared generator.
 */
#include "core/camera/camera_effects.h"

#include "engine/math/random.h"

#include <array>
#include <span>
#include <variant>

namespace zuv {
namespace {

/// Whole numbers from `low` up to but without `high`.
struct RandomBox {
    glm::ivec3 low;
    glm::ivec3 high;
};

/// Places that are taken in turn.
using Tour = std::span<const Vec3>;

constexpr Vec3 plain_view[] = {{0, 0, 0}};
constexpr Vec3 cuts[] = {{50, 80, 20}, {-50, -20, 40}, {40, 100, 75}, {-60, 50, -10},
                         {20, -20, 0}, {-30, 50, 0},   {5, -50, -20}, {60, 10, 80}};
constexpr Vec3 from_below[] = {{-5, -40, 75}};
// Each place stands twice in a row, so the camera holds it for two turns: at a period of 16, that
// is 32 music steps.
constexpr Vec3 close_ups[] = {{15, -20, 80}, {15, -20, 80}, {-40, 20, 55}, {-40, 20, 55},
                              {5, 20, 80},   {5, 20, 80},   {-5, -40, 75}, {-5, -40, 75}};

struct Effect {
    CameraBehaviour behaviour;
    std::variant<Tour, RandomBox> positions;
};

constexpr int first_replay_camera = 8;

// The index is the effect's number, so order matters: 0 is the fallback, 5 is
// fixed_distance_effect, and the replay cameras start at first_replay_camera.
const std::array<Effect, 13> effects = {{
    {{}, plain_view},
    {{.period = 8, .tween = 30}, RandomBox{{-30, 0, 20}, {30, 0, 70}}},
    {{.period = 4}, RandomBox{{-40, 0, 10}, {40, 0, 75}}},
    {{.period = 2}, RandomBox{{-40, -40, 0}, {40, 40, 80}}},
    {{.period = 1, .tween = 5}, RandomBox{{-60, -60, 0}, {60, 60, 90}}},
    {{.period = 8, .tween = 1}, cuts},
    {{.period = 16, .tween = 150}, RandomBox{{-70, -10, 30}, {70, 10, 40}}},
    {{.period = 16, .tween = 150}, RandomBox{{-70, -30, 70}, {70, 30, 95}}},
    {{.period = 16, .tween = 1}, from_below},
    {{.period = 16, .tween = 1, .target = {0, 0, -4}}, close_ups},
    {{.figure_zoom = 30}, plain_view},
    {{.figure_zoom = 15}, plain_view},
    {{.period = 8, .tween = 30}, RandomBox{{-30, -30, 20}, {30, 30, 55}}},
}};

// Zero, negative numbers and anything from 13 up give entry 0.
const Effect& effect_numbered(int number) {
    return effects[number > 0 && number < std::ssize(effects) ? number : 0];
}

} // namespace

CameraBehaviour camera_behaviour(int effect, bool in_replay) {
    return in_replay || effect < first_replay_camera ? effect_numbered(effect).behaviour : CameraBehaviour{};
}

Vec3 camera_position(int effect, int taken) {
    const auto& positions = effect_numbered(effect).positions;
    if (const Tour* tour = std::get_if<Tour>(&positions)) {
        // Wraps round: after 9 earlier places, the eight cuts give 9 % 8 = 1, the second one.
        return (*tour)[taken % std::ssize(*tour)];
    }
    const auto& box = std::get<RandomBox>(positions);
    Vec3 position;
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        position[axis] = static_cast<float>(rng().range(box.low[axis], box.high[axis]));
    }
    return position;
}

} // namespace zuv
