#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/actions/promotion.h"

#include <cstddef>
#include <vector>

/// What the two pop-ups of a level's players share: the list of the players who completed it, one row each, and the
/// level's targets above it.
namespace zuv::level_details {

/// The places of the completing players in the current level's lists. The empty name stands for no list at all and
/// is not a player.
std::vector<std::size_t> listed_players();

/// The smallest taps and time of the listed players, each at most a million.
struct Bests {
    int taps = 1000000;
    int time = 1000000;
};
Bests bests_of_players();

enum class RowKind {
    /// My own level: a liker's name carries the heart-eyes in place of its number.
    details,
    /// Someone's level being played: my row drops its number to make room for my heart.
    leaderboard,
};

struct PlayerRow {
    Node& row;
    Text& name;
    /// The row is mine.
    bool mine;
};

/// The row of the player at `index` of the lists, shown as number `position` from 1, under the list's container.
PlayerRow add_player_row(Node& container, std::size_t index, std::size_t position, const Bests& bests, RowKind kind);

/// The list of `players` completing players centred at `y`, `height` high; it grows 50 a row and by `constant`.
ScrollView& add_player_list(Node& panel, std::size_t players, float y, int constant, float height);

/// The targets label, the taps target and the time target in the row at `y`, over the list's columns.
void add_targets(Node& panel, float y);

/// The picture of a reaction on a row: the emoji, or for none the add-a-reaction sign on my row and nothing elsewhere.
/// A number outside the reactions shows none. Mine opens the reactions pop-up.
Image& add_reaction(Node& row, int reaction, bool mine);

/// The promote button in the panel's top right corner, which checks for room of that kind once the panel stands.
void add_promote_button(Node& panel, GameServiceManager::PromotionCheck check);

} // namespace zuv::level_details
