/*
 * Lays out one tier's achievements as a grid of round tiles, coloured by whether they are unlocked
 * and opening a pop-up when pressed. make_achievement_tiles refreshes the shared achievement state
 * first, then gives each tile its own Button_achievements, which setup fills in. A press reads
 * what setup stored, so setup has to come before it.
 */
#include "menu/pages/achievement_tiles.h"

#include "effects/colours/colours.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "menu/menu_drag.h"
#include "popups/achievements/achievement_pop_up.h"
#include "state/store/achievements.h"
#include "ui/layout/ui_layout.h"

#include <fmt/format.h>

#include <array>

namespace zuv {
namespace {

constexpr int columns = 3;
constexpr int per_tier = ACHIEVEMENTS::per_tier;
constexpr float tile = 96;
constexpr float pitch_x = 134;
// The 146 between rows less the 96 of a tile leaves 50, room for the title's height of 40.
constexpr float pitch_y = 146;

} // namespace

void Button_achievements::setup(int paddle_index, int button_index) {
    this_paddle_index_ = paddle_index;
    this_button_index_ = button_index;
    achievement_completed_ = ACHIEVEMENTS::unlocked_of(paddle_index).at(static_cast<std::size_t>(button_index)) == 1;
    face_->coloured(achievement_completed_ ? Colours::UI_achievements : Colours::default_button);
}

void Button_achievements::TaskOnClick() const {
    if (Menu_drag_to_rotate::swiping) {
        return;
    }
    using POP_UP_generic::AchievementShown;
    // Goes by the flag that setup stored, so the pop-up agrees with the tile's colour even if the
    // achievement is reached meanwhile.
    POP_UP_generic::create_achievement_popup(
        false, static_cast<int>(achievement_completed_ ? AchievementShown::achieved : AchievementShown::not_yet),
        this_paddle_index_, this_button_index_);
}

void make_achievement_tiles(Node& page, int tier) {
    // The last godlike achievement's link reads how many are reached.
    ACHIEVEMENTS::set_up_achievement_info();
    ACHIEVEMENTS::NUM_COMPLETED_ACHIEVEMENTS = ACHIEVEMENTS::count_reached();
    // Whole division, so per_tier must be a multiple of columns: 12 tiles in 3 columns give 4
    // rows.
    const int rows = per_tier / columns;
    for (int index = 0; index < per_tier; ++index) {
        const float x = (static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2) * pitch_x;
        // With 4 rows the first stands at 1.5 * 146 + 30 = 249 and the last at -189. The whole
        // division index / columns keeps a row's tiles level.
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(index / columns)) * pitch_y + 30;
        Image& face = add_image(page, shapes::circle(), Colours::default_button).sized(tile, tile).at(x, y);
        auto& button = face.node().add<Button_achievements>(face);
        button.setup(tier, index);
        add_text(face.node(), fmt::format("{}", index + 1),
                 {.size = static_cast<float>(UI_layout::button_generic_number_WORLD_font_size) * 2.2F,
                  .colour = Colours::white,
                  .weight = Weight::bold,
                  .character_spacing = UI_layout::main_font_kerning})
            .sized(tile, tile);
        add_text(face.node(), POP_UP_generic::achievement_title(tier, index),
                 {.size = 17,
                  .colour = Colours::white,
                  .weight = Weight::regular,
                  .vertical_align = VerticalAlign::top,
                  .character_spacing = UI_layout::main_font_kerning,
                  .shrink_to = 12})
            .sized(pitch_x - 6, 40)
            .at(0, -tile / 2 - 22);
        // The handler refers to the component rather than copying it; the component sits on the
        // face's own node.
        make_button(face, fmt::format("achievement {}", index + 1)).does([&button] { button.TaskOnClick(); });
    }
}

} // namespace zuv
