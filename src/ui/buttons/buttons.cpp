/*
 * Makes standard buttons by looking up their codes in tables of heights, places and colours. A
 * face image is created first, then placed, coloured, turned into a button and given its content.
 * Placing has to come before the content, since labels take their box from the button's size. A
 * code without a row raises no error: the height falls back to 0, and the place or the colour
 * stays as the face was created.
 */
#include "ui/buttons/buttons.h"

#include "core/game/game_manager.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/text/icons.h"
#include "state/levels/worlds.h"
#include "ui/buttons/button_content.h"
#include "ui/layout/ui_layout.h"

namespace zuv::BUTTONS {
namespace {

// The rows of `sized_places` repeat this as 76, and the corner radius is written out as half of
// it, so all of them have to change together.
constexpr float button_height = 76;
/// Half the height, so that the ends are round.
constexpr float corner_radius = 38;

struct HeightRow {
    Height height;
    float y;
};

// Several codes share a value, such as the three for -40, yet each needs its own row because the
// lookup goes by code. In `below_large_top`, subtracting the footer mirrors it across the middle:
// were the footer at -400, the row would give 440.
constexpr HeightRow heights[] = {
    {Height::small_footer, UI_layout::button_smallback_footer_y},
    {Height::medium_footer, UI_layout::button_medback_footer_y},
    {Height::superlarge_footer, UI_layout::button_superlargeback_footer_y},
    {Height::large_footer, UI_layout::button_largeback_footer_y},
    {Height::pause_footer, UI_layout::button_pause_footer_y},
    {Height::y_20, 20},
    {Height::above_pause_footer, UI_layout::button_pause_footer_y - 35},
    {Height::y_minus_210, -210},
    {Height::below_large_top, 40 - UI_layout::button_largeback_footer_y},
    {Height::y_minus_110, -110},
    {Height::y_minus_40, -40},
    {Height::y_minus_200, -200},
    {Height::y_minus_40_b, -40},
    {Height::y_minus_140, -140},
    {Height::under_small_footer, UI_layout::button_smallback_footer_y - 100},
    {Height::y_minus_120, -120},
    {Height::y_165, 165},
    {Height::y_180, 180},
    {Height::y_120, 120},
    {Height::y_75, 75},
    {Height::y_30, 30},
    {Height::y_minus_15, -15},
    {Height::y_440, 440},
    {Height::y_minus_440, -440},
    {Height::y_320, 320},
    {Height::y_minus_60, -60},
    {Height::y_130, 130},
    {Height::y_minus_10, -10},
    {Height::y_minus_38, -38},
    {Height::y_250, 250},
    {Height::y_minus_85, -85},
    {Height::y_minus_290, -290},
    {Height::y_320_b, 320},
    {Height::y_minus_315, -315},
    {Height::y_minus_90, -90},
    {Height::y_minus_350, -350},
    {Height::y_100, 100},
    {Height::y_50, 50},
    {Height::y_minus_40_c, -40},
    {Height::y_minus_100, -100},
    {Height::y_215, 215},
    {Height::y_minus_130, -130},
    {Height::y_minus_20, -20},
    {Height::y_minus_140_b, -140},
};

/// A place across the parent by two anchors' x fractions and the x offsets of the two corners from them.
struct AnchoredRow {
    Width width;
    Across across;
    // Equal fractions give a fixed width; different ones make the button stretch with its parent.
    float anchor_left, anchor_right;
    float left, right;
};

// On a parent 640 wide, `half` at the left runs from 0 + 50 to 320 - 20, so 50 to 300, and at the
// right from 340 to 590. `edge_square` at the right runs from 640 - 151 to 640 - 75, which is 489
// to 565. `slot_1` to `slot_3` have the same values as left, right and centre, so those names pick
// the grid's first three rows as well.
constexpr AnchoredRow anchored_places[] = {
    {Width::half, Across::left, 0, 0.5F, 50, -20},
    {Width::half, Across::right, 0.5F, 1, 20, -50},
    {Width::square, Across::centre, 0.5F, 0.5F, -38, 38},
    {Width::wide, Across::centre, 0.5F, 0.5F, -220, 220},
    {Width::edge_square, Across::left, 0, 0, 75, 151},
    {Width::edge_square, Across::right, 1, 1, -151, -75},
    {Width::edge_square, Across::centre, 0.5F, 0.5F, -38, 38},
    {Width::edge_square, Across::slot_4, 1, 1, -225, -75},
    {Width::half_label, Across::left, 0, 0.5F, 50, -20},
    {Width::half_label, Across::right, 0.5F, 1, 20, -50},
    {Width::half_label, Across::centre, 0.5F, 0.5F, -80, 80},
    {Width::edge_square_2, Across::left, 0, 0, 75, 151},
    {Width::edge_square_2, Across::right, 1, 1, -151, -75},
    {Width::edge_square_2, Across::centre, 0.5F, 0.5F, -38, 38},
    {Width::corner_square, Across::left, 0, 0, 40, 116},
    {Width::corner_square, Across::right, 1, 1, -116, -40},
    {Width::long_400, Across::centre, 0.5F, 0.5F, -200, 200},
    {Width::long_300, Across::centre, 0.5F, 0.5F, -150, 150},
    {Width::short_180, Across::centre, 0.5F, 0.5F, -90, 90},
    {Width::grid, Across::slot_1, 0.5F, 0.5F, -200, 60},
    {Width::grid, Across::slot_2, 0.5F, 0.5F, -60, 200},
    {Width::grid, Across::slot_3, 0.5F, 0.5F, -230, 230},
    {Width::grid, Across::slot_4, 0.5F, 0.5F, -177, -7},
    {Width::grid, Across::slot_5, 0.5F, 0.5F, 7, 177},
    {Width::grid, Across::slot_6, 0.5F, 0.5F, -85, 85},
    {Width::grid, Across::slot_7, 0.5F, 0.5F, 100, 250},
    {Width::grid, Across::slot_8, 0.5F, 0.5F, -250, -100},
    {Width::grid, Across::slot_9, 0.5F, 0.5F, -290, 290},
};

/// A size and, unless the height is not used, a place beside the middle.
struct SizedRow {
    Width width;
    Across across;
    Vec2 size;
    // Without a value the button is only resized, and its height code has no effect.
    std::optional<float> x;
};

const SizedRow sized_places[] = {
    {Width::fixed_250, Across::centre, {250, 76}, std::nullopt},
    {Width::pair_180, Across::left, {180, 76}, -65},
    {Width::pair_180, Across::right, {180, 76}, 65},
    {Width::pair_180, Across::centre, {250, 76}, 0},
    {Width::pair_140, Across::left, {140, 76}, -76},
    {Width::pair_140, Across::right, {140, 76}, 76},
    {Width::pair_140, Across::centre, {320, 76}, 0},
};

// Tries the anchored rows, then the sized ones, and stops at the first match. A pair in neither
// table, such as `square` at the left, leaves the rect as it was created.
void place(Rect& rect, Width width, Across across, float y) {
    for (const AnchoredRow& row : anchored_places) {
        if (row.width == width && row.across == across) {
            rect.set_pivot({0.5F, 0.5F});
            // Both anchors sit at half the parent's height, so the button never stretches
            // vertically and `y` counts from the parent's middle.
            rect.set_anchors({row.anchor_left, 0.5F}, {row.anchor_right, 0.5F});
            // `y` is the centre, so half the height goes either way: -40 gives -78 to -2.
            rect.set_offsets({row.left, y - button_height / 2}, {row.right, y + button_height / 2});
            return;
        }
    }
    for (const SizedRow& row : sized_places) {
        if (row.width == width && row.across == across) {
            rect.set_size(row.size);
            if (row.x) {
                rect.node().set_position(*row.x, y);
            }
            return;
        }
    }
}

struct PaintRow {
    Paint paint;
    zuv::Colour face;
    zuv::Colour accent;
};

// `Paint::world` has no row because its colour depends on the game; `colouring` deals with it
// before it searches here. Where face and accent differ, as in `plain`, an outlined button has its
// ring in the first and its accented labels in the second.
const PaintRow paints[] = {
    {Paint::white, Colours::white, Colours::white},
    {Paint::bits, Colours::coin_colour, Colours::white},
    {Paint::green, Colours::menu_green, Colours::menu_green},
    {Paint::explore, Colours::UI_explore, Colours::UI_explore},
    {Paint::watch_ad, Colours::UI_watch_ad, Colours::white},
    {Paint::plain, Colours::default_button, Colours::white},
    {Paint::store, Colours::UI_store, Colours::UI_store},
    {Paint::create, Colours::UI_create, Colours::UI_create},
    {Paint::delete_level, Colours::delete_level, Colours::delete_level},
    {Paint::plain_explore, Colours::default_button, Colours::UI_explore},
    {Paint::purchased, Colours::UI_store_purchased, Colours::UI_store_purchased},
    {Paint::plain_dark, Colours::default_button, Colours::default_button},
    {Paint::darker, Colours::background_darker, Colours::background_darker},
    {Paint::steam, Colours::background, Colours::UI_steam},
    {Paint::pure_white, Colours::pure_white, Colours::pure_white},
    {Paint::difficulty_2, Colours::UI_explore_difficulty_2, Colours::UI_explore_difficulty_2},
    {Paint::difficulty_3, Colours::UI_explore_difficulty_3, Colours::UI_explore_difficulty_3},
    {Paint::difficulty_4, Colours::UI_explore_difficulty_4, Colours::UI_explore_difficulty_4},
    {Paint::difficulty_5, Colours::UI_explore_difficulty_5, Colours::UI_explore_difficulty_5},
    {Paint::difficulty_6, Colours::UI_explore_difficulty_6, Colours::UI_explore_difficulty_6},
    {Paint::settings, Colours::UI_settings, Colours::UI_settings},
    {Paint::olympus, Colours::UI_olympus, Colours::UI_olympus},
    {Paint::plain_dark_2, Colours::default_button, Colours::default_button},
    {Paint::verified, Colours::verified_green, Colours::verified_green},
};

/// The colour of the world being played: a built-in world's own, the explore colour for community levels, and
/// none in the editor's test play.
std::optional<zuv::Colour> world_colour() {
    switch (GameManager::GAME_MODE) {
    case GAMEMODE::OFFLINE: {
        // An index outside the table has no colour of its own: the explore colour stands in.
        const auto index = static_cast<std::size_t>(SaveDataManager::currentWorldIndex);
        // A negative index becomes a huge number in the cast, so this one comparison covers both
        // ends of the table.
        if (index < Colours::PLAY_menu_colour_.size()) {
            return zuv::Colour(Colours::PLAY_menu_colour_[index]);
        }
        return zuv::Colour(Colours::UI_explore);
    }
    case GAMEMODE::ONLINE:
        return zuv::Colour(Colours::UI_explore);
    case GAMEMODE::LEVEL_EDITOR:
        // With no colour the face keeps the default button colour, and `colouring` makes the
        // accent white.
        return std::nullopt;
    }
    // Reached when the mode matches none of the cases.
    return std::nullopt;
}

} // namespace

// The fallback of 0 puts the button across the parent's middle, from -38 to 38.
float centre_height(Height height) {
    for (const HeightRow& row : heights) {
        if (row.height == height) {
            return row.y;
        }
    }
    return 0;
}

// The world's colour is worked out at each call, so it follows the game mode; a button already
// made keeps the colour it got.
Colouring colouring(Paint paint) {
    if (paint == Paint::world) {
        const auto colour = world_colour();
        return {colour, colour.value_or(Colours::white)};
    }
    for (const PaintRow& row : paints) {
        if (row.paint == paint) {
            return {row.face, row.accent};
        }
    }
    // Taken by a number without a row, such as 14, which the codes leave out.
    return {std::nullopt, Colours::white};
}

// The caller gets the finished button back and adds the action. The button's children are then in
// place, so they can be looked up by position at once.
Button& make_dynamic_button(Node& parent, Width width, Content content, Paint paint, Across across, Height height,
                            Face face) {
    const bool wireframe = face == Face::wireframe;
    // The size of 200 x 76 and the default colour are what remains when the place or the paint has
    // no row.
    Image& image =
        add_image(parent, wireframe ? shapes::rounded_outline(corner_radius, 3) : shapes::rounded_box(corner_radius),
                  Colours::default_button)
            .sized(200, button_height);
    place(image.rect(), width, across, centre_height(height));
    const Colouring colours = colouring(paint);
    // An empty face is a valid answer, as for the world's colour in test play, and must not be
    // dereferenced.
    if (colours.face) {
        image.coloured(*colours.face);
    }
    Button& button = make_button(image, std::string(content_name(content)));
    // The first colour is empty on a filled button, which tells the content to keep its own
    // colours. The accent itself is passed in both cases, since some icons and labels take it on a
    // filled face too.
    add_content(button, content, wireframe ? std::optional(colours.accent) : std::nullopt, colours.accent);
    return button;
}

// With equal sides of 76 and a corner radius of 38 the box is a circle. Another size keeps the
// radius, so a larger button becomes a rounded square unless its picture is replaced.
Button& generic_button(int x_pos, int y_pos, Node& parent) {
    Image& image = add_image(parent, shapes::rounded_box(corner_radius), Colours::default_button)
                       .sized(button_height, button_height)
                       .at(static_cast<float>(x_pos), static_cast<float>(y_pos));
    return make_button(image, "button");
}

} // namespace zuv::BUTTONS
