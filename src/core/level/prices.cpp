/*
 * Finds the price of a cosmetic option by searching small tables of rows, each pairing one number
 * with the options that share it. Most tables hold prices directly; backgrounds hold a group
 * number that is then looked up in the costs the caller passes.
 */
#include "core/level/prices.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace zuv::GlobalSettings {
namespace {

constexpr int usual_price = 100;

/// Options that share a price, or a price group.
struct Row {
    // A group number in `background_groups`, a price in the other tables.
    int value;
    std::initializer_list<int> options;
};

const Row background_groups[] = {
    {2, {1, 7, 8, 9, 11, 12, 33}},
    {4, {2, 3, 4, 6, 10, 13, 15, 25, 26, 27, 29, 31, 32}},
    {5, {18, 19, 30}},
    {6, {14, 21, 28}},
    {7, {41}},
    {8, {20, 22, 24, 34, 38, 44, 45, 46, 47, 49}},
    {9, {51}},
    {10, {17}},
    {11, {5, 16, 42, 48}},
    {12, {23}},
    {13, {40, 57}},
    {15, {43}},
    {16, {37, 52}},
    {17, {39}},
    {20, {55, 56}},
};
const Row camera_effect_prices[] = {{20, {3}}, {50, {5}}, {1000, {1}}, {5000, {2}}};
const Row shape_effect_prices[] = {{20, {1}}, {50, {2, 3}}, {1000, {0}}, {10000, {5}}};
const Row profile_colour_prices[] = {
    {30, {6}},       {200, {13, 14}},    {500, {8}}, {1000, {1, 5, 7, 16, 18}}, {2000, {3, 9, 10, 11}},
    {10000, {2, 4}}, {200000, {12, 15}},
};
const Row instant_replay_prices[] = {{10, {8, 10, 12}}, {20, {9, 11}}, {10000, {13}}};

// The first row that lists the option wins, so an option belongs in one row only.
int look_up(std::span<const Row> rows, int option, int otherwise) {
    for (const Row& row : rows) {
        if (std::ranges::find(row.options, option) != row.options.end()) {
            return row.value;
        }
    }
    return otherwise;
}

} // namespace

int get_background_cost(int index, std::span<const int> group_costs) {
    const int groups = static_cast<int>(group_costs.size());
    // The table's size doubles as the "not found" answer, since it is never a valid group.
    // Background 41 is in group 7: eight costs give `group_costs[7]`, but seven fail 7 < 7 and
    // give 100, as an unlisted background does.
    const int group = look_up(background_groups, index, groups);
    return group < groups ? group_costs[static_cast<std::size_t>(group)] : usual_price;
}

int get_cam_effects_cost(int index) {
    return look_up(camera_effect_prices, index, usual_price);
}

int get_shape_effects_cost(int index) {
    return look_up(shape_effect_prices, index, usual_price);
}

int get_profile_colour_cost(int index) {
    return look_up(profile_colour_prices, index, usual_price);
}

int get_instant_replay_cost(int index) {
    return look_up(instant_replay_prices, index, usual_price);
}

} // namespace zuv::GlobalSettings
