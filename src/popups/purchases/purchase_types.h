#pragma once

#include "core/status/open_menu.h"
#include "engine/math/vectors.h"
#include "state/store/currencies.h"

/// The kinds of purchase that the purchase pop-up offers, and what follows from a kind alone: its currency, the item
/// it names and where its celebration stands.
namespace zuv::POP_UP_generic {

enum class PurchaseType {
    world = 1,
    background_colour = 3,
    special_platform = 5,
    shop_navigation = 6, ///< no purchase: the way to the shop
    level_saved = 7,     ///< no purchase: the level-name pop-up's save
    canvas_size = 8,
    themed_world_notice = 9,
    solution = 10,
    category = 11,
    skip_level = 12,
    world_for_level = 13,
    promote_own_level = 14, ///< also the code by which both promotions are carried out
    promote_other_level = 15,
    title = 16,
    profile_colour = 17,
    camera_effect = 18,
    shape_effect = 19,
    instant_replay = 20,
};

/// The currency that an item is paid in: bits, unless its type lists it among those paid in likes or deltas.
Currency purchase_currency(int purchase_type, int index);

/// The item that the type buys when the offer comes from a menu page: a category or a world by its page. Any other
/// page keeps the index given.
int purchase_item(int purchase_type, int index, MENUS::CURRENT_SUB sub_menu);

/// A world's entry in the menus' world colours: the sixth core world keeps its colour after the themed ones.
int adjusted_world_num(int world_num);

/// A place of the screen in pixels from the lower left, on a canvas 1136 units high centred on the screen.
Vec2 congratulation_position(Vec2 on_screen, IVec2 screen);

} // namespace zuv::POP_UP_generic
