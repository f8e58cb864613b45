/*
 * Draws what the purchase pop-up shows between its title and its button, and words the same offer
 * for the analytics. `show_item` looks the offer's type up in the `looks` table and hands the
 * panel, title and subtitle to one function, which adds nodes to the panel and rewrites or moves
 * the two texts it was given. Table reads by index mostly pass through bounds-checked helpers, so
 * an odd index gives an empty text or a fallback colour. `query_value` reads some of its wording
 * back from the subtitle, so it belongs after `show_item` on the same offer.
 */
#include "popups/purchases/purchase_looks.h"

#include "core/level/cell.h"
#include "core/solutions/solution_manager.h"
#include "effects/colours/colour_setters.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "popups/effects/effect_pictures.h"
#include "popups/purchases/purchase_types.h"
#include "popups/purchases/theme_cells.h"
#include "state/remote/remote_variables.h"
#include "state/store/current_online_level.h"
#include "state/store/settings.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/fill_text.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace zuv::POP_UP_generic {
namespace {

using namespace Text_Data;
using Page = MENUS::CURRENT_SUB;
using Type = PurchaseType;

// Gives the texts added here one weight, kerning and lower size limit, so that a look picks only
// size and colour. The cast is needed because braces refuse the narrowing from `int` to `float`.
constexpr TextStyle style(int size, Colour colour) {
    return {.size = static_cast<float>(size),
            .colour = colour,
            .weight = Weight::bold,
            .character_spacing = UI_layout::main_font_kerning,
            .shrink_to = 16};
}

// Adds a text to the panel and returns it for further changes. The default box is 400 by 100;
// looks with longer texts or tighter spacing pass their own.
Text& line(Node& panel, std::string text, int size, Colour colour, Vec2 at, Vec2 box = {400, 100}) {
    return add_text(panel, std::move(text), style(size, colour)).sized(box.x, box.y).at(at.x, at.y);
}

/// A text of a table, or nothing for an entry it lacks.
template <std::size_t N>
std::string entry(const std::array<std::string, N>& texts, int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge `size_t`.
    // Callers rely on this: they pass differences such as `index - 3` without checking them first.
    return index >= 0 && index < static_cast<int>(N) ? texts[static_cast<std::size_t>(index)] : std::string();
}

// The same bounds check for tables of other values. The fallback has the table's own element type,
// so both branches of the conditional agree and `auto` resolves to that type.
template <typename Table>
auto entry_or(const Table& table, int index, typename Table::value_type fallback) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : fallback;
}

// The world number goes through `adjusted_world_num` before the lookup, so the colour table is
// indexed by the adjusted number, not the raw one. A result outside the table gives opaque white.
Colour world_colour(int world) {
    return entry_or(Colours::PLAY_menu_colour_, adjusted_world_num(world), Colour32{255, 255, 255, 255});
}

/// The ability that a world brings, as its icon; the first world has none of its own.
constexpr std::array<const char*, 7> world_abilities{"",          "fast_forward", "whatshot", "cloud",
                                                     "swap_vert", "gps_fixed",    "blur_on"};

/// A cell kind's badge: a disc in its colour carrying its icon.
void ability_badge(Node& panel, const char* ability, Colour colour, Vec2 at, float scale) {
    // The icon is a child of the disc and takes on its scale: at scale 2 the disc measures 152
    // across and the icon 96, so their proportion holds at any scale.
    Image& disc = add_image(panel, shapes::circle(), colour).decorative().sized(76, 76).at(at.x, at.y).scaled(scale);
    add_image(disc.node(), icon(ability), Colours::background).decorative().sized(48, 48);
}

/// Turns its node clockwise, at 30 degrees a second of the menus' fixed frames.
class turning final : public Component {
public:
    // Half a degree a frame makes a full turn in 720 frames. The negative step is what turns it
    // clockwise.
    void on_frame() override {
        angle_ -= 0.5F;
        node().set_angle(angle_);
    }

private:
    float angle_ = 0;
};

// The looks, one a type.

void world_look(Node& panel, Text&, Text& subtitle, const Offer& offer) {
    // Worlds 0 to 6 get the badge, a large name and a coloured subtitle below it. Later worlds
    // have no badge: their name moves up, their own subtitle becomes an extra line, and the
    // subtitle widget carries the difficulty instead.
    const int world = offer.index;
    subtitle.set_text("");
    if (world <= 6) {
        // World 0 is skipped because its icon name is empty. Together with the test above, this
        // keeps the index within the seven entries of `world_abilities`.
        if (world >= 1) {
            ability_badge(panel, world_abilities[static_cast<std::size_t>(world)], world_colour(world), {0, 105}, 2);
        }
        line(panel, entry(MENU_play_title_, world), UI_layout::fontsize_largeR_canvas + 8, Colours::white, {0, -40},
             {360, 120});
        subtitle.set_text(entry(MENU_play_subtitle_, world));
        subtitle.coloured(world_colour(world)).font_size(UI_layout::fontsize_medium_large_canvas);
        subtitle.node().set_position(0, -120);
        return;
    }
    line(panel, entry(MENU_play_title_, world), UI_layout::unlock_world_word_font_size, Colours::white, {0, 50},
         {400, 120});
    line(panel, entry(MENU_play_subtitle_, world), UI_layout::unlock_world_details_font_size, world_colour(world),
         {0, -30});
    // The difficulty table starts at world 7, so world 9 reads its entry 2.
    subtitle.set_text(PLAY_difficulty + " = " + entry(PLAY_special_world_difficutly, world - 7));
}

// Shows a theme by painting the panel itself in its background colour and setting a small turning
// model of its cells on top. The title takes the theme's normal cell colour, so that it belongs to
// the same palette.
void background_look(Node& panel, Text& title, Text&, const Offer& offer) {
    // The clamped number serves only the colour tables, which are indexed without a further check
    // here. The comparisons and `cell_style` below use the offer's index as it came.
    const int theme = std::clamp(offer.index, 0, static_cast<int>(Colours::GAME_back_.size()) - 1);
    const auto& cells = Colours::GAME_platforms_back_[static_cast<std::size_t>(theme)];
    // The empty theme's cells take the colour of its background: its outlines, like its title, take the coins'.
    const auto cell = [&cells, theme](CELL_ID kind) {
        return Colour(cells[Colours::column(theme == 55 && kind != CELL_ID::COIN ? CELL_ID::COIN : kind)]);
    };
    // The panel must carry an `Image` of its own, as the result is dereferenced without a test.
    Image& face = *panel.get<Image>();
    face.coloured(Colours::GAME_back_[static_cast<std::size_t>(theme)]);
    // Theme 58 gets a component on the panel's face in addition to the flat colour set above.
    if (offer.index == 58) {
        face.node().add<background_colour_change_menu>();
    }
    title.coloured(cell(CELL_ID::NORMAL));

    // All cells of the model are children of this node, so turning it moves the ring, the centre
    // and the coin as one. Its scale of 1.2 applies to them too: a 200 wide ring shows as 240.
    Node& preview = add_rect(panel, {300, 300}).at(0, 15).scaled(1.2F).node();
    preview.add<turning>();
    const CellStyle style = cell_style(offer.index);
    // The symbols theme is tested first, so its icon wins whatever style `cell_style` returns.
    // Outlined and pixelated themes use a disc made for the style, at the ring's full size of 200;
    // the others use a plain circle of 110.
    if (offer.index == symbols_theme) {
        add_image(preview, icon("category"), cell(CELL_ID::NORMAL)).decorative().sized(120, 120);
    } else if (style == CellStyle::outlined || style == CellStyle::pixelated) {
        add_image(preview, disc(style), cell(CELL_ID::NORMAL)).decorative().sized(200, 200);
    } else {
        add_image(preview, shapes::circle(), cell(CELL_ID::NORMAL)).decorative().sized(110, 110);
    }
    constexpr CELL_ID ring[] = {CELL_ID::DEATH,    CELL_ID::JUMP,   CELL_ID::SPEED, CELL_ID::FLOAT,
                                CELL_ID::TELEPORT, CELL_ID::STICKY, CELL_ID::FADE};
    if (offer.index != symbols_theme) {
        // Seven segments at steps of 40 degrees run from 220 to 460, which is 100 after a full
        // turn. Of the nine places on the circle, those at 140 and 180 stay empty.
        float angle = 220;
        for (const CELL_ID kind : ring) {
            if (style == CellStyle::glowing) {
                // A wider, faint copy behind each cell is its glow.
                add_image(preview, ring_segment(), cell(kind).with_alpha(0.35F))
                    .decorative()
                    .sized(230, 230)
                    .turned(angle);
            }
            add_image(preview, ring_segment(style), cell(kind)).decorative().sized(200, 200).turned(angle);
            angle += 40;
        }
    }
    // The coin is added for every theme, the symbols one included. As a child of the preview it
    // circles with the ring.
    add_image(preview, shapes::circle(), cell(CELL_ID::COIN)).decorative().sized(26, 26).at(0, 81);
}

// Indexed by platform number. The first three entries are empty because badges begin at 3, and
// from 4 on the icons are those of `world_abilities` three places earlier: entry 4 is
// `fast_forward`, as is world 1.
constexpr std::array<const char*, 10> palette_icons{"",         "",      "",          "arrow_upward", "fast_forward",
                                                    "whatshot", "cloud", "swap_vert", "gps_fixed",    "blur_on"};

// Platforms 1 and 2 are shown by their number alone. From 3 on, a platform takes the name of the
// world three below it, so 5 shows the title of world 2. Index 0 asks for entry -3 and gets an
// empty subtitle, which is why `query_value` words that case itself.
void platform_look(Node& panel, Text&, Text& subtitle, const Offer& offer) {
    const int index = offer.index;
    if (index >= 3 && index < static_cast<int>(palette_icons.size())) {
        ability_badge(panel, palette_icons[static_cast<std::size_t>(index)],
                      entry_or(Colours::UI_editor_palette_, index, Colour32{255, 255, 255, 255}), {0, 40}, 2);
    }
    subtitle.font_size(UI_layout::fontsize_medium_large_canvas);
    subtitle.set_text(index == 1 || index == 2 ? fmt::format("{}", index) : entry(MENU_play_title_, index - 3));
}

// Index 2 is the large canvas; every other index is shown as the medium one. The subtitle set here
// is also what `query_value` reports as the size.
void canvas_look(Node& panel, Text&, Text& subtitle, const Offer& offer) {
    add_image(panel, icon(offer.index == 2 ? "crop_free" : "crop_square"), Colours::menu_green)
        .decorative()
        .sized(100, 100)
        .at(0, 35)
        .scaled(1.7F);
    subtitle.set_text(offer.index == 2 ? EDITOR_canvas_large : EDITOR_canvas_medium);
}

// A notice rather than an item: the title becomes the exclamation and the subtitle moves to the
// middle in a larger box to hold the whole message. Nothing is added to the panel.
void themed_world_look(Node&, Text& title, Text& subtitle, const Offer&) {
    title.set_text(POPUPS_warning_exclamation);
    title.font_size(UI_layout::fontsize_very_large_canvas);
    subtitle.set_text(POPUPS_unlock_worlds_1_6);
    subtitle.font_size(UI_layout::fontsize_medium_large_canvas);
    subtitle.node().set_position(0, 0);
    subtitle.sized(440, 200);
}

// Only the wording differs between the editions. Which solution is offered, by taps or by time,
// does not show here; `query_value` tells them apart by the index.
void solution_look(Node&, Text& title, Text& subtitle, const Offer&) {
    title.set_text(SOLUTIONS_stuck);
    subtitle.set_text(SaveDataManager::STEAM_VERSION ? SOLUTIONS_unlock_and_watch_solution_PREMIUM
                                                     : SOLUTIONS_unlock_and_watch_solution);
    subtitle.font_size(UI_layout::fontsize_medium_large_canvas);
    subtitle.node().set_position(0, 0);
    subtitle.sized(440, 240);
}

/// A category by its page: its name and where it stands, the second line and its colour, the reward of a first win
/// and what the subtitle says.
struct CategoryLook {
    Page page;
    int name;
    float name_y;
    int second_line; ///< -1 for none
    Colour second_colour;
    int reward_multiple; ///< 0 for no reward
    // A pointer, so that the remote value is read each time the pop-up opens and not once when the
    // table is built. Null is what marks a page without a reward.
    int* reward;
    int subtitle; ///< -1 for none
    float subtitle_y;
};

// Name, second line and subtitle are indices into the menu's own text tables, so reordering those
// tables changes what is shown here. Each page should have one row, since the search stops at the
// first match.
const CategoryLook category_looks[] = {
    {Page::EXPLORE_TRENDING, 1, 20, -1, Colours::white, 0, nullptr, 1, 19},
    {Page::EXPLORE_TOP_AUTO, 2, 80, 13, Colours::UI_explore_difficulty_1, 1,
     &RemoteVariables::FIRST_WIN_COIN_REWARD_ONLINE_EASY, 2, 19},
    {Page::EXPLORE_TOP_EASY, 2, 80, 9, Colours::UI_explore_difficulty_2, 3,
     &RemoteVariables::FIRST_WIN_COIN_REWARD_ONLINE_EASY, 2, 19},
    {Page::EXPLORE_TOP_MED, 3, 80, 10, Colours::UI_explore_difficulty_3, 3,
     &RemoteVariables::FIRST_WIN_COIN_REWARD_ONLINE_MEDIUM, 3, 19},
    {Page::EXPLORE_TOP_HARD, 4, 80, 11, Colours::UI_explore_difficulty_4, 3,
     &RemoteVariables::FIRST_WIN_COIN_REWARD_ONLINE_HARD, 4, 19},
    {Page::EXPLORE_TOP_HARDER, 4, 80, 14, Colours::UI_explore_difficulty_5, 3,
     &RemoteVariables::FIRST_WIN_COIN_REWARD_ONLINE_HARDER, 4, 19},
    {Page::EXPLORE_TOP_CREATORS, 10, 40, -1, Colours::white, 0, nullptr, 12, -20},
    {Page::EXPLORE_TOP_EXTREME, 9, 20, -1, Colours::white, 3, &RemoteVariables::FIRST_WIN_COIN_REWARD_ONLINE_EXTREME,
     -1, 19},
};

// The subtitle is emptied before the search, so a page without a row shows no leftover text from
// the panel's earlier state.
void category_look(Node& panel, Text&, Text& subtitle, const Offer& offer) {
    subtitle.set_text("");
    const auto look = std::ranges::find(category_looks, offer.sub_menu, &CategoryLook::page);
    if (look == std::end(category_looks)) {
        return;
    }
    // Each line stands in its own box between the title and the price, from the name downwards.
    line(panel, entry(MENU_explore_title_, look->name), UI_layout::unlock_world_word_font_size, Colours::white,
         {0, look->name_y + 40}, {440, 90});
    if (look->subtitle >= 0) {
        subtitle.set_text(entry(MENU_explore_subtitle_, look->subtitle));
        subtitle.coloured(Colours::UI_explore).font_size(UI_layout::unlock_world_word_font_size - 20);
        subtitle.node().set_position(0, look->subtitle_y + 20);
        subtitle.sized(440, 70);
    }
    if (look->second_line >= 0) {
        line(panel, entry(MENU_explore_subtitle_, look->second_line), 50, look->second_colour, {0, -40}, {440, 70});
    }
    if (look->reward) {
        // The multiple scales the remote value: if the easy reward were 5, `EXPLORE_TOP_AUTO`
        // would show +5 and `EXPLORE_TOP_EASY` +15. The amount moves down to -120 when a second
        // line occupies -40, and otherwise stands at -50.
        const int reward = look->reward_multiple * *look->reward;
        Text& amount = add_amount(panel, Currency::bits, fmt::format("+{}", reward))
                           .at(10, look->second_line >= 0 ? -120.0F : -50.0F)
                           .scaled(1.2F);
        amount.font_size(UI_layout::coins_canvas_font_size);
    }
}

void skip_look(Node&, Text& title, Text& subtitle, const Offer&) {
    title.set_text(QUESTION_skip_level);
    title.font_size(UI_layout::fontsize_medium_large_canvas);
    title.node().set_position(0, 60);
    title.sized(440, 100);
    subtitle.set_text("");
}

// Builds one sentence around the world's name: the title opens it, the name and its subtitle
// follow, and the line at the bottom ends it. Worlds above 6 leave the subtitle empty.
void world_for_level_look(Node& panel, Text& title, Text& subtitle, const Offer& offer) {
    const int world = offer.index;
    title.set_text(NOTIFICATIONS_online_level_locked_01);
    title.font_size(UI_layout::fontsize_medium_large_canvas);
    line(panel, entry(MENU_play_title_, world), UI_layout::fontsize_very_large_canvas, Colours::white, {0, 110},
         {440, 120});
    subtitle.set_text(world <= 6 ? entry(MENU_play_subtitle_, world) : std::string());
    subtitle.coloured(world_colour(world));
    subtitle.node().set_position(0, 30);
    line(panel, NOTIFICATIONS_online_level_locked_02, UI_layout::fontsize_medium_large_canvas, Colours::white,
         {0, -110}, {440, 120});
}

// Serves both promotion types. The title is blanked and the subtitle moves up to hold the level's
// name, with the creator below it and the length of the promotion at the bottom.
void promotion_look(Node& panel, Text& title, Text& subtitle, const Offer&) {
    using namespace SaveDataManager;
    title.set_text("");
    // The level's and the creator's names are the players' own: shown as they stand.
    subtitle.set_text(CURRENT_ONLINE_LEVEL_NAME);
    subtitle.font_size(UI_layout::fontsize_large_canvas);
    subtitle.node().set_position(0, 130);
    subtitle.sized(500, 100);
    // A quality equal to the threshold already counts as high and gives the creator's name its
    // special colour.
    const bool high_quality =
        CURRENT_ONLINE_CREATOR_QUALITY >= static_cast<float>(RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD);
    line(panel, CURRENT_ONLINE_LEVEL_PLAYER_NAME, UI_layout::fontsize_medium_large_canvas,
         high_quality ? Colours::UI_explore_creator_quality_1 : Colours::UI_explore, {0, 50});
    line(panel, fill_text(POPUPS_promote_for_3_days, RemoteVariables::PROMOTED_LEVEL_DAYS),
         UI_layout::fontsize_medium_canvas, Colours::white, {0, -110}, {440, 120});
}

void title_look(Node& panel, Text& title, Text& subtitle, const Offer&) {
    add_image(panel, icon("change_history"), Colours::white).decorative().sized(70, 70).at(0, 90).scaled(2);
    title.set_text(QUESTION_confirm);
    subtitle.set_text("");
    add_text(panel, SHOP_god_of_olympus, style(45, Colours::UI_olympus)).sized(400, 100).at(0, -60);
}

void profile_colour_look(Node& panel, Text&, Text& subtitle, const Offer& offer) {
    Image& colour = add_image(panel, shapes::circle(),
                              entry_or(Colours::MY_LEVEL_COLOURS_, offer.index, Colour32{255, 255, 255, 255}))
                        .decorative()
                        .sized(80, 80)
                        .at(0, 20)
                        .scaled(2.2F);
    // The number is a child of the disc, which is scaled by 2.2, so the inverse scale brings it
    // back to its true size. A change to one of the two factors needs the same change in the
    // other.
    add_text(colour.node(), "1", style(45, Colours::white)).sized(80, 80).scaled(1 / 2.2F);
    subtitle.set_text("");
}

/// The effects and the replay options: a picture of the effect and its name, in green.
void effect_look(Node& panel, Text& subtitle, std::string_view picture, Colour colour, std::string name) {
    add_image(panel, icon(picture), colour).decorative().sized(70, 70).at(0, 30).scaled(2.2F);
    subtitle.set_text(std::move(name));
    subtitle.coloured(colour);
}

void camera_effect_look(Node& panel, Text&, Text& subtitle, const Offer& offer) {
    effect_look(panel, subtitle, camera_effect_picture(offer.index), Colours::menu_green,
                entry(EDITOR_select_effects_cameras, offer.index));
}

void shape_effect_look(Node& panel, Text&, Text& subtitle, const Offer& offer) {
    effect_look(panel, subtitle, firework_picture(offer.index), Colours::menu_green,
                entry(EDITOR_select_effects_fireworks, offer.index));
}

// Replay options share the pictures and names of the camera effects and use the same index. Only
// 13, slow motion, departs from the green.
void replay_look(Node& panel, Text&, Text& subtitle, const Offer& offer) {
    const bool slow_motion = offer.index == 13;
    effect_look(panel, subtitle, camera_effect_picture(offer.index),
                slow_motion ? Colours::delete_level : Colours::menu_green,
                entry(EDITOR_select_effects_cameras, offer.index));
}

struct Look {
    Type type;
    void (*show)(Node& panel, Text& title, Text& subtitle, const Offer& offer);
};

// Pairs each type with its function; both promotion types share one. A new type needs a row here
// to get a look, and the first row found for a type is the one used.
constexpr Look looks[] = {
    {Type::world, world_look},
    {Type::background_colour, background_look},
    {Type::special_platform, platform_look},
    {Type::canvas_size, canvas_look},
    {Type::themed_world_notice, themed_world_look},
    {Type::solution, solution_look},
    {Type::category, category_look},
    {Type::skip_level, skip_look},
    {Type::world_for_level, world_for_level_look},
    {Type::promote_own_level, promotion_look},
    {Type::promote_other_level, promotion_look},
    {Type::title, title_look},
    {Type::profile_colour, profile_colour_look},
    {Type::camera_effect, camera_effect_look},
    {Type::shape_effect, shape_effect_look},
    {Type::instant_replay, replay_look},
};

} // namespace

// For a type without a row nothing is touched, so title and subtitle keep what the caller gave
// them.
void show_item(Node& panel, Text& title, Text& subtitle, const Offer& offer) {
    const auto look = std::ranges::find(looks, static_cast<Type>(offer.type), &Look::type);
    if (look != std::end(looks)) {
        look->show(panel, title, subtitle, offer);
    }
}

// Worlds are counted from 1 here, so index 2 gives "world 3", while background colours keep their
// raw index. Platforms and canvas sizes repeat the subtitle's text, so their wording follows what
// the player saw.
std::string query_value(const Offer& offer, const Text& subtitle) {
    const int index = offer.index;
    switch (static_cast<Type>(offer.type)) {
    case Type::world:
        return fmt::format("world {}", index + 1);
    case Type::background_colour:
        return fmt::format("background colour = {}", index);
    case Type::special_platform:
        return "special platform = " + (index == 0 ? std::string("empty") : subtitle.text());
    case Type::canvas_size:
        return "canvas size = " + subtitle.text();
    case Type::solution:
        // When both solutions are the same, one label covers them, so this test must come before
        // the index is looked at.
        if (Solution_Manager::same_solutions) {
            return "solutions = TAPS AND TIME SOLUTION";
        }
        return index == 2 ? "solutions = TIME SOLUTION" : "solutions = TAPS SOLUTION";
    case Type::category:
        return "online world = empty";
    default:
        return "empty";
    }
}

} // namespace zuv::POP_UP_generic
