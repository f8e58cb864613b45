/*
 * Applies a theme in two independent steps: one picks the camera's overlay and post-processing,
 * the other repaints the shared materials and dresses the player's figure. The materials are built
 * once, at first use, and recoloured in place, so whatever already holds one takes on the new
 * theme without being told. Cells ask `block_material` for what to draw with, and the `textured`
 * flag set by the last repaint decides whether they get the plain or the patterned set. Restoring
 * the defaults repaints the cells and clears that flag.
 */
#include "effects/colours/theme.h"

#include "core/level/level_array.h"
#include "core/player/player_figure.h"
#include "effects/colours/cell_patterns.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"

#include <algorithm>
#include <vector>

namespace zuv::Colours {
namespace {

// An overlay index like the others in `finishes`, but the one for which
// `check_if_blend_mode_active` answers false.
constexpr int no_overlay = 5;
/// On a background brighter than this a white figure would be lost.
constexpr float very_bright = 235;

/// How the camera finishes the picture of some themes.
struct Finish {
    std::vector<int> themes;
    // Also what a theme listed in no row gets, for example theme 1 or 8.
    int overlay = 1;
    /// 0 for no post-processing.
    int profile = 0;
};

// The first row that holds a theme wins, so a theme belongs in one row only. Theme 9 gets overlay
// 7 without post-processing, theme 54 gets overlay 5 with profile 2.
const Finish finishes[] = {
    {{0, 18, 19, 28, 37, 38, 39, 40, 44, 45, 46, 47, 48, 49, 55, 56, 57, 58}, no_overlay},
    {{2, 3, 4, 5, 6, 7, 10, 13, 14, 15, 16, 21, 24, 25, 26, 27, 29, 31, 32}, 6},
    {{9}, 7},
    {{33}, 2},
    {{35, 36, 41, 42}, 8},
    {{43}, 9},
    {{51}, no_overlay, 1},
    {{52}, no_overlay, 4},
    {{53}, no_overlay, 3},
    {{54}, no_overlay, 2},
};

/// Those whose coins are not yellow, and so do not burst in yellow.
constexpr std::array own_burst_themes = {37, 40, 54, 55, 56};

/// By `column`.
using CellMaterials = std::array<std::shared_ptr<Material>, cell_kind_count>;

bool textured = false;

bool holds(const auto& themes, int theme) {
    return std::ranges::find(themes, theme) != themes.end();
}

// Keeps table lookups in range: -1 and `background_count` both become 0.
int known_or_first(int theme) {
    return theme >= 0 && theme < background_count ? theme : 0;
}

const CellMaterials& block_mats_colour() {
    static const CellMaterials materials = [] {
        CellMaterials made;
        // The transform does not check the room in `made`, so the default table may have no more
        // than `cell_kind_count` entries.
        std::ranges::transform(GAME_platforms_default, made.begin(),
                               [](Colour colour) { return make_material(colour); });
        return made;
    }();
    return materials;
}

// Drawn from the colours of `textured_theme` alone, on the first request, and untouched by
// `paint_cells`.
const CellMaterials& block_mats_image() {
    static const CellMaterials materials = [] {
        const Colour paper = mix(GAME_back_[textured_theme], pure_white, 0.6F);
        CellMaterials made;
        for (std::size_t kind = 0; kind < made.size(); ++kind) {
            const Bitmap pattern =
                cell_pattern(static_cast<CELL_ID>(kind), GAME_platforms_back_[textured_theme][kind], paper);
            made[kind] = make_material(pure_white, Blend::opaque, Picture::from_bitmap(pattern));
        }
        return made;
    }();
    return materials;
}

// Writes through the shared pointers instead of replacing them, which is what lets existing
// holders see the change.
void paint_cells(const CellColours& colours) {
    for (std::size_t kind = 0; kind < colours.size(); ++kind) {
        block_mats_colour()[kind]->colour = colours[kind];
    }
}

void dress_figure(const PlayerFigure& figure, int theme) {
    // A background of exactly 235 does not count as too bright. In other themes the figure's
    // colour is left alone.
    if (brightness(GAME_back_[theme]) > very_bright || theme == textured_theme) {
        figure.change_player_colour(GAME_platforms_back_[theme][column(CELL_ID::NORMAL)]);
    }
    // Set for every theme, so that leaving the pixelated one also takes the retro look off.
    figure.change_player_graphic(theme == pixelated_theme ? PlayerFigure::Look::retro : PlayerFigure::Look::normal);
}

} // namespace

// Unlike the repainting, this does not turn an unknown index into 0: `back_num` keeps it as given,
// and the finish falls back to overlay 1 without post-processing.
void change_overlay_index(int background_index) {
    const Finish* listed =
        std::ranges::find_if(finishes, [=](const Finish& finish) { return holds(finish.themes, background_index); });
    const Finish finish = listed == std::end(finishes) ? Finish{} : *listed;
    back_num = background_index;
    camera_overlay_index = finish.overlay;
    post_processing_state = finish.profile > 0;
    // Stays within 1 to 4 even when post-processing is off: profile 0 gives state false and
    // profile 1.
    post_processing_profile = std::max(finish.profile, 1);
}

bool check_if_blend_mode_active() {
    return camera_overlay_index != no_overlay;
}

void update_special_platform_colours(int background_number) {
    const int theme = known_or_first(background_number);
    const CellColours& cells = GAME_platforms_back_[theme];
    paint_cells(cells);
    textured = theme == textured_theme;
    coin_burst_material()->colour =
        holds(own_burst_themes, theme) ? Colour(cells[column(CELL_ID::COIN)]) : coin_explosion_in_game;
    // Scenes without a figure still get their cells and coin bursts recoloured.
    if (const PlayerFigure* figure = PlayerFigure::find()) {
        dress_figure(*figure, theme);
    }
}

// The coin burst material, the figure and the camera's finish are not touched here.
void restore_default_colours() {
    paint_cells(GAME_platforms_default);
    textured = false;
    update_my_level_colours();
}

const std::shared_ptr<Material>& block_material(CELL_ID kind) {
    return textured ? block_mats_image()[column(kind)] : plain_material(kind);
}

const std::shared_ptr<Material>& plain_material(CELL_ID kind) {
    return block_mats_colour()[column(kind)];
}

const std::shared_ptr<Material>& coin_burst_material() {
    static const auto material = make_material(coin_explosion_in_game);
    return material;
}

// A new material on each call, so changing it does not affect the shared ones.
std::shared_ptr<Material> celebration_circle_material(int theme) {
    return make_material(WORLD_button_colour_[known_or_first(theme)]);
}

} // namespace zuv::Colours
