#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "online/actions/promotion.h"

#include <functional>

/// What the two pop-ups of a level's players share: the list of the players who completed it, one row each, and the
/// level's targets above it.
namespace zuv::level_details {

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

/// Where the list stands: centred at `y`, `height` high; it grows 50 a row and by `constant`.
struct ListPlace {
    float y;
    int constant;
    float height;
};

/// The list of the completing players, one row each; `on_my_row` is given my own row, if I am among them.
ScrollView& add_player_list(Node& panel, const ListPlace& place, RowKind kind,
                            const std::function<void(const PlayerRow&)>& on_my_row = {});

/// The targets label, the taps target and the time target in the row at `y`, over the list's columns.
void add_targets(Node& panel, float y);

/// The picture of a reaction on a row: the emoji, or for none the add-a-reaction sign on my row and nothing elsewhere.
/// A number outside the reactions shows none. Mine opens the reactions pop-up.
Image& add_reaction(Node& row, int reaction, bool mine);

/// The promote button in the panel's top right corner, which checks for room of that kind once the panel stands.
void add_promote_button(Node& panel, GameServiceManager::PromotionCheck check);

} // namespace zuv::level_details
