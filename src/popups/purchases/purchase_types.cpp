/*
 * Answers which currency an item is paid in, which item a menu page stands for, which colour entry
 * a world has and where a screen point falls on the canvas. The answers come from constant tables
 * and arithmetic alone, so the functions share no changing state and can be called in any order.
 * Both lookups take the purchase type as a plain number. A type or page without an entry is no
 * error: it falls back to bits or to the index passed in.
 */
#include "popups/purchases/purchase_types.h"

#include <algorithm>
#include <span>

namespace zuv::POP_UP_generic {
namespace {

using Page = MENUS::CURRENT_SUB;

/// The items of a type that are paid in likes or deltas; `all_deltas` for a type whose every item is.
struct CurrencyLists {
    PurchaseType type;
    std::span<const int> likes;
    std::span<const int> deltas;
    bool all_deltas = false;
};

constexpr int background_likes[] = {5, 16, 17, 23, 40, 42, 48, 57};
constexpr int background_deltas[] = {37, 39, 43, 52, 58};
constexpr int platform_likes[] = {7, 9};
constexpr int colour_likes[] = {1, 5, 7, 8, 18};
constexpr int colour_deltas[] = {6, 13, 14, 16};
constexpr int camera_likes[] = {5, 7};
constexpr int camera_deltas[] = {3};
constexpr int shape_likes[] = {2, 3, 4};
constexpr int shape_deltas[] = {1};
constexpr int replay_deltas[] = {8, 9, 10, 11, 12};

// The search stops at the first match, so a type needs a single row here. A type without a row is
// paid in bits whatever the index.
const CurrencyLists currency_lists[] = {
    {PurchaseType::background_colour, background_likes, background_deltas},
    {PurchaseType::special_platform, platform_likes, {}},
    {PurchaseType::title, {}, {}, true},
    {PurchaseType::profile_colour, colour_likes, colour_deltas},
    {PurchaseType::camera_effect, camera_likes, camera_deltas},
    {PurchaseType::shape_effect, shape_likes, shape_deltas},
    {PurchaseType::instant_replay, {}, replay_deltas},
};

struct PageItem {
    Page page;
    int item;
};

/// The categories' unlock flags, which are not in the order of their pages.
constexpr PageItem category_items[] = {
    {Page::EXPLORE_TRENDING, 0},    {Page::EXPLORE_TOP_EASY, 1},   {Page::EXPLORE_TOP_MED, 2},
    {Page::EXPLORE_TOP_HARD, 3},    {Page::EXPLORE_TOP_HARDER, 7}, {Page::EXPLORE_TOP_CREATORS, 5},
    {Page::EXPLORE_TOP_EXTREME, 4}, {Page::EXPLORE_TOP_AUTO, 6},
};

constexpr PageItem world_items[] = {
    {Page::WORLD_01, 0},         {Page::WORLD_02, 1},     {Page::WORLD_03, 2},
    {Page::WORLD_04, 3},         {Page::WORLD_05, 4},     {Page::WORLD_06, 5},
    {Page::WORLD_FANTASICAL, 6}, {Page::WORLD_TRICKY, 7}, {Page::WORLD_MADDENING, 8},
};

bool listed(std::span<const int> items, int index) {
    return std::ranges::find(items, index) != items.end();
}

} // namespace

Currency purchase_currency(int purchase_type, int index) {
    const auto type = static_cast<PurchaseType>(purchase_type);
    const auto lists = std::ranges::find(currency_lists, type, &CurrencyLists::type);
    if (lists == std::end(currency_lists)) {
        return Currency::bits;
    }
    // Deltas are asked before likes, so an index in both lists would cost deltas. For a background
    // colour, 37 gives deltas, 5 gives likes and 6, in neither list, gives bits.
    if (lists->all_deltas || listed(lists->deltas, index)) {
        return Currency::deltas;
    }
    return listed(lists->likes, index) ? Currency::likes : Currency::bits;
}

int purchase_item(int purchase_type, int index, MENUS::CURRENT_SUB sub_menu) {
    const auto type = static_cast<PurchaseType>(purchase_type);
    std::span<const PageItem> items;
    if (type == PurchaseType::category) {
        items = category_items;
    } else if (type == PurchaseType::world || type == PurchaseType::world_for_level) {
        items = world_items;
    }
    // For other types `items` is still empty, so the search fails at once and the index comes back
    // unchanged. A category opened from EXPLORE_TOP_HARDER gives 7, whatever index was passed.
    const auto found = std::ranges::find(items, sub_menu, &PageItem::page);
    return found == items.end() ? index : found->item;
}

int adjusted_world_num(int world_num) {
    // World 6 takes entry 9 and worlds 7 to 9 move down by one, so 6 to 9 are only reordered and
    // no two worlds share an entry.
    switch (world_num) {
    case 6:
        return 9;
    case 7:
        return 6;
    case 8:
        return 7;
    case 9:
        return 8;
    default:
        return world_num;
    }
}

Vec2 congratulation_position(Vec2 on_screen, IVec2 screen) {
    // Guards the division below; the result is then the canvas centre.
    if (screen.y <= 0) {
        return {0, 0};
    }
    // The height sets the scale for both axes. On a screen 1000 by 2272 a pixel is 0.5 units, so x
    // = 700 becomes 0.5 * (700 - 500) = 100.
    const float units_per_pixel = 1136.0F / static_cast<float>(screen.y);
    return {units_per_pixel * (on_screen.x - static_cast<float>(screen.x / 2)),
            units_per_pixel * (on_screen.y - static_cast<float>(screen.y / 2))};
}

} // namespace zuv::POP_UP_generic
