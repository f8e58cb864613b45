/*
 * Draws the round tiles of the creator lists and the start button of a competition. A creator tile
 * begins with a lookup by list type, which gives a record with its rank text, or nothing, and
 * nothing leads to an empty tile. The record then supplies the ring for the share of levels
 * played, the rank, the level count and the name with its badges. Looking up a followed creator
 * can also free that slot in the save data, so building a tile may change what is stored.
 */
#include "community/people/creator_entry.h"

#include "community/entries/level_entry.h"
#include "community/lists/people_lists.h"
#include "community/people/progress_rings.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/button_creators.h"
#include "online/actions/following.h"
#include "state/remote/remote_variables.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/played_levels.h"
#include "ui/layout/ui_layout.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

namespace zuv::BUTTONS {
namespace {

/// The tile's face, in the units of its grid cell.
constexpr float face_size = 90;
// Half the face is 45, so the level count at -46 sits on its lower rim and the name at -62 stands
// below it.
constexpr float levels_y = -46;
constexpr float name_y = -62;
/// Names are set smaller to fit between the neighbouring column's badges.
constexpr float name_width = 110;
// Applied on top of the box and font size: a name box of 110 covers 121 on the tile. Sums that mix
// the two measures have to convert by this factor.
constexpr float name_scale = 1.1F;
/// A followed creator's rank means little before this many plays of the creator's levels.
constexpr int plays_for_a_rank = 100;

/// What a creator tile shows of one record.
struct Shown {
    // Points into the list that was searched, so that list must not be replaced while this is in
    // use.
    const CreatorRecord* record;
    std::string rank;
};

// The rank is the place in the list, not the record's own ranking: index 0 shows 1. A list not
// loaded yet and an index outside it both give nothing.
std::optional<Shown> top_creator(int index) {
    const auto& list = Explore_Manager::TOP_CREATOR_;
    if (!list || index < 0 || index >= std::ssize(*list)) {
        return std::nullopt;
    }
    return Shown{&(*list)[static_cast<std::size_t>(index)], fmt::format("{}", index + 1)};
}

/// The followed creator in slot `index`, or nothing; a creator who has gone, or has no levels left, loses the slot.
/// Before the followed list has ever arrived nobody can be said to have gone.
std::optional<Shown> followed_creator(int index) {
    const auto& list = Explore_Manager::FOLLOWING_CREATOR_;
    if (!list) {
        return std::nullopt;
    }
    const std::string name = GameServiceManager::get_following_name(index);
    const CreatorRecord* found = nullptr;
    // The search runs to the end of the list, so the last of several records with the same name
    // counts. An empty slot name matches no record.
    for (const CreatorRecord& record : *list) {
        if (!name.empty() && record.player_name == name) {
            found = &record;
        }
    }
    // An empty slot comes this way too and is simply written empty again.
    if (!found || found->player_number_levels == 0) {
        spdlog::info("PLAYER HAS NO LEVELS!");
        // Freed as an unfollow frees it: a slot that kept the name would still count the creator as followed, so
        // following them again would do nothing, and the name would go on being asked for.
        SaveDataManager::set_following_creator_name(index, "");
        SaveDataManager::set_following_creator_slot_state(index, false);
        GameServiceManager::copy_following_data();
        return std::nullopt;
    }
    // A creator with 99 plays shows "--"; from 100 plays the ranking itself is shown.
    std::string rank = found->creator_total_level_plays < plays_for_a_rank ? std::string("--")
                                                                           : fmt::format("{}", found->creator_ranking);
    return Shown{found, std::move(rank)};
}

// The set holds views into the stored ids rather than copies, which works because it lives no
// longer than this call. Repeats among the played ids make no difference, but an id that stands
// twice in the creator's list counts twice, as it does in the total it is compared with.
int played_of(const std::vector<std::string>& ids) {
    const std::unordered_set<std::string_view> played(SaveDataManager::online_levels_played.begin(),
                                                      SaveDataManager::online_levels_played.end());
    return static_cast<int>(
        std::ranges::count_if(ids, [&played](const std::string& id) { return played.contains(id); }));
}

/// The creator's profile colour; a number outside the table keeps the wheel's own.
Colour profile_colour(int index) {
    if (index >= 0 && index < std::ssize(Colours::MY_LEVEL_COLOURS_)) {
        return Colours::get_button_colour(index);
    }
    return Colours::UI_explore;
}

// The text stays on one line and may shrink down to size 4 to fit its box. The width is meant
// before scaling.
Text& add_tile_text(Node& tile, std::string text, float y, float size, Colour colour, float scale,
                    float width = name_width) {
    return add_text(tile, std::move(text),
                    {.size = size,
                     .colour = colour,
                     .character_spacing = UI_layout::button_exp_all_font_kerning,
                     .wrap = false,
                     .shrink_to = 4})
        .sized(width, size * 1.4F)
        .scaled(scale)
        .at(0, y);
}

Image& add_ring(Node& tile, const Picture& picture, Colour colour) {
    return add_image(tile, picture, colour).decorative().sized(face_size, face_size);
}

} // namespace

// Turns the share of levels played into 0 to 6 lit sixths, rounding down between the bands. For
// example, 3 of 4 is 0.75, which misses 0.8333 but reaches 0.6666, so 4 sixths are lit. The first
// test also keeps a creator without levels from causing a division by zero.
int creator_ring_sixths(int played, int total) {
    if (total <= 0 || played <= 0) {
        return 0;
    }
    const float share = static_cast<float>(played) / static_cast<float>(total);
    // The highest band comes first because the loop returns at the first one reached; in rising
    // order, every share from a third up would give 2. The limits for thirds and sixths lie just
    // under the exact fractions, so 5 of 6, about 0.83333, still reaches its band.
    constexpr std::array bands{std::pair{0.99F, 6}, std::pair{0.8333F, 5}, std::pair{0.6666F, 4}, std::pair{0.5F, 3},
                               std::pair{0.3333F, 2}};
    for (const auto& [from, sixths] : bands) {
        if (share >= from) {
            return sixths;
        }
    }
    // A small start is still shown: 1 of 10 lights one sixth, while 1 of 2000 lights none.
    return share > 0.001F ? 1 : 0;
}

Colour creator_rank_colour(float difficulty) {
    using namespace RemoteVariables;
    Colour colour = Colours::white;
    // This loop has no early exit and the last band reached wins, so the thresholds have to rise
    // from first to last. A difficulty below the first one keeps white.
    const std::array bands{std::pair{ONLINE_LEVEL_MEDIUM_THRESHOLD, Colours::UI_explore_difficulty_3},
                           std::pair{ONLINE_LEVEL_HARD_THRESHOLD, Colours::UI_explore_difficulty_4},
                           std::pair{ONLINE_LEVEL_HARDER_THRESHOLD, Colours::UI_explore_difficulty_5},
                           std::pair{ONLINE_LEVEL_EXTREME_THRESHOLD, Colours::UI_explore_difficulty_6}};
    for (const auto& [from, band] : bands) {
        if (difficulty >= static_cast<float>(from)) {
            colour = band;
        }
    }
    return colour;
}

// The title is tested first, so its holder is white whatever the quality. After that the first
// threshold reached decides, so the second matters only if it is the lower of the two.
Colour creator_name_colour(std::string_view name, int quality) {
    if (SaveDataManager::holds_the_title(name)) {
        return Colours::white;
    }
    if (quality >= RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD) {
        return Colours::UI_explore_creator_quality_1;
    }
    if (quality >= RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD_2) {
        return Colours::UI_explore_creator_quality_2;
    }
    return Colours::UI_explore;
}

namespace {

using AddBadge = Image& (*)(Node&, float, float);

/// The badges `name` carries, in the order they stand after it.
std::vector<AddBadge> badges_of(std::string_view name) {
    // The order of this table is the order on the tile. Both the badge count and the drawing use
    // this function, so the room kept beside a name matches the badges added to it.
    const std::array<std::pair<bool, AddBadge>, 3> badges{
        std::pair{SaveDataManager::holds_the_title(name), &add_god_of_olympus_to_creator_name},
        std::pair{RemoteVariables::names_any(RemoteVariables::WINNER, name), &add_leaderboard_winner_to_creator_name},
        std::pair{RemoteVariables::names_any(RemoteVariables::DISCORD_WINNER, name),
                  &add_discord_winner_to_creator_name}};
    std::vector<AddBadge> shown;
    for (const auto& [carried, add] : badges) {
        if (carried) {
            shown.push_back(add);
        }
    }
    return shown;
}

} // namespace

int creator_name_badge_count(std::string_view name) {
    return static_cast<int>(badges_of(name).size());
}

void add_creator_name_badges(Node& parent, std::string_view name, float name_end, float y) {
    int n = 0;
    for (const AddBadge add : badges_of(name)) {
        // The first badge stands 10 past the end of the name, and each further one a pitch to the
        // right of the one before.
        add(parent, name_end + creator_name_badge_pitch * static_cast<float>(n) + 14 - 4, y);
        ++n;
    }
}

Node& create_creator_button(Node& button_parent, int type, int /*search_type*/, int index) {
    // A type that is neither of the two lists finds nothing and so gets the empty tile.
    const std::optional<Shown> shown = type == static_cast<int>(CreatorList::top)         ? top_creator(index)
                                       : type == static_cast<int>(CreatorList::following) ? followed_creator(index)
                                                                                          : std::nullopt;
    if (!shown) {
        // The level lists draw their empty tile larger; here the grid gives it the cell's size.
        Node& empty = empty_button(button_parent);
        empty.set_scale(1);
        return empty;
    }
    const CreatorRecord& creator = *shown->record;

    Image& face =
        add_image(button_parent, progress_rings::creator_circle(progress_rings::creator_parts), Colours::default_button)
            .sized(face_size, face_size)
            .named("creator entry");
    Node& tile = face.node();
    Image& ring = add_ring(tile, progress_rings::creator_circle(progress_rings::creator_parts), Colours::white);
    // Hidden until one of the two cases below applies. If neither does, the tile shows its face
    // alone.
    ring.node().set_active(false);
    // The total is the number of level ids received, not the level count printed on the tile. A
    // creator whose ids were not sent has a total of 0 and gets no ring from this step.
    if (const int sixths =
            creator_ring_sixths(played_of(creator.player_level_IDs), static_cast<int>(creator.player_level_IDs.size()));
        sixths > 0) {
        ring.picture = progress_rings::creator_circle(sixths);
        ring.colour = profile_colour(creator.colour);
        ring.node().set_active(true);
    }
    // Comes after the played share in order to override it: the player's own tile has the full
    // ring in its own colour, however many of the levels were played.
    if (check_if_my_level(creator.player_name)) {
        ring.picture = progress_rings::creator_circle(progress_rings::creator_parts);
        ring.colour = Colours::UI_my_level_colour;
        ring.node().set_active(true);
    }

    add_tile_text(tile, shown->rank, 0, static_cast<float>(UI_layout::button_generic_number_WORLD_font_size),
                  creator_rank_colour(creator.creator_difficulty), 1)
        .style.weight = Weight::bold;
    add_tile_text(tile, fmt::format("{}", creator.player_number_levels), levels_y,
                  static_cast<float>(UI_layout::button_exp_all_font_size), Colours::white, name_scale);
    // The name gives its badges their room and moves over by half of it, so that the name and its badges stand
    // centred under the tile, within the name's box and clear of the next column.
    const float badges_room =
        creator_name_badge_pitch * static_cast<float>(creator_name_badge_count(creator.player_name));
    // The room for the badges is measured on the tile and the box before scaling, hence the
    // division. If the badges took 22, the box would be 110 - 22 / 1.1 = 90, which covers 99 on
    // the tile, and 99 + 22 is the full 121 again.
    Text& name_text =
        add_tile_text(tile, creator.player_name, name_y, static_cast<float>(UI_layout::button_exp_all_font_size),
                      creator_name_colour(creator.player_name, creator.player_quality), name_scale,
                      name_width - badges_room / name_scale)
            .at(-badges_room / 2, name_y);
    // Needs the finished name, since the badges start where its drawn text ends. Half the scaled
    // width leads from the name's centre to that end: with 22 of badge room and a text 50 wide,
    // the end is at -11 + 27.5 = 16.5.
    add_creator_name_badges(tile, creator.player_name, -badges_room / 2 + name_text.width() * name_scale / 2, name_y);

    make_button(face, fmt::format("creator {}", index + 1));
    tile.add<button_creators>().set_up(index, creator.player_ID, creator.player_name, type, creator.colour);
    return tile;
}

// The type picks the shape and what the ring reports. An endurance run shows a ring for the
// furthest level reached, a speedrun the whole circle once a run is finished. Any other type gets
// the circle and no ring.
Node& create_focus_button(Node& button_parent, int type, int /*search_type*/, int /*index*/) {
    constexpr float focus_size = 90;
    const bool endurance = type == static_cast<int>(FocusRun::endurance);
    Image& face = add_image(button_parent,
                            endurance ? progress_rings::endurance_seg(progress_rings::endurance_parts)
                                      : progress_rings::creator_circle(progress_rings::creator_parts),
                            Colours::default_button)
                      .sized(focus_size, focus_size)
                      .scaled(1.6F)
                      .at(0, -100)
                      .named("competition start");
    Node& tile = face.node();
    // Starts with the same picture as the face, so the speedrun case only has to switch it on.
    Image& ring = add_image(tile, face.picture, Colours::UI_olympus).decorative().sized(focus_size, focus_size);
    ring.node().set_active(false);
    add_image(tile, icon("play_arrow"), Colours::white).decorative().sized(30, 30).at(1, 0);
    make_button(face, "start");
    if (endurance) {
        // A furthest level of 0 leaves the ring hidden; 3 would show the picture for 3.
        if (const int furthest = FOCUS_first_to_finish::get_furthest_level(); furthest > 0) {
            ring.picture = progress_rings::endurance_seg(furthest);
            ring.node().set_active(true);
        }
    } else if (type == static_cast<int>(FocusRun::speedrun)) {
        // A best total exists once a whole run has been finished.
        if (!FOCUS_speedrun::check_total_best_is_zero()) {
            ring.node().set_active(true);
        }
    }
    return tile;
}

} // namespace zuv::BUTTONS
