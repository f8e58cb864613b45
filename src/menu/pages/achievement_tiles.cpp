#include "menu/pages/achievement_tiles.h"

#include "effects/colours/colours.h"
#include "engine/pending.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "menu/menu_drag.h"
#include "state/store/unlocks.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <array>

namespace zuv {
namespace {

constexpr int columns = 3;
constexpr int per_tier = 12;
constexpr float tile = 96;
constexpr float pitch_x = 134;
constexpr float pitch_y = 146;

const SaveDataManager::AchievementTier& unlocked(int tier) {
    using namespace SaveDataManager;
    const std::array<const AchievementTier*, 5> tiers{
        &achievements_easy_unlocked_int, &achievements_med_unlocked_int, &achievements_hard_unlocked_int,
        &achievements_expert_unlocked_int, &achievements_godlike_unlocked_int};
    return *tiers.at(static_cast<std::size_t>(tier));
}

const std::string& title(int tier, int index) {
    using namespace Text_Data;
    const std::array<const std::array<std::string, per_tier>*, 5> titles{
        &ACHIEVEMENTS_easy_title_, &ACHIEVEMENTS_medium_title_, &ACHIEVEMENTS_hard_title_, &ACHIEVEMENTS_expert_title_,
        &ACHIEVEMENTS_godlike_title_};
    return titles.at(static_cast<std::size_t>(tier))->at(static_cast<std::size_t>(index));
}

} // namespace

void Button_achievements::setup(int paddle_index, int button_index) {
    this_paddle_index_ = paddle_index;
    this_button_index_ = button_index;
    achievement_completed_ = unlocked(paddle_index).at(static_cast<std::size_t>(button_index)) == 1;
    face_->coloured(achievement_completed_ ? Colours::UI_achievements : Colours::default_button);
}

void Button_achievements::TaskOnClick() const {
    if (Menu_drag_to_rotate::swiping) {
        return;
    }
    PENDING(achievement_completed_ ? "show the completed achievement of this tile"
                                   : "show the achievement of this tile, still to be won");
}

void make_achievement_tiles(Node& page, int tier) {
    const int rows = per_tier / columns;
    for (int index = 0; index < per_tier; ++index) {
        const float x = (static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2) * pitch_x;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(index / columns)) * pitch_y + 30;
        Image& face = add_image(page, shapes::circle(), Colours::default_button).sized(tile, tile).at(x, y);
        auto& button = face.node().add<Button_achievements>(face);
        button.setup(tier, index);
        const Colour ink = button.achievement_completed() ? Colours::background : Colours::white;
        add_text(face.node(), fmt::format("{}", index + 1),
                 {.size = static_cast<float>(UI_layout::button_generic_number_WORLD_font_size) * 2.2F,
                  .colour = ink,
                  .weight = Weight::bold,
                  .character_spacing = UI_layout::main_font_kerning})
            .sized(tile, tile);
        add_text(face.node(), title(tier, index),
                 {.size = 17,
                  .colour = Colours::white,
                  .weight = Weight::regular,
                  .vertical_align = VerticalAlign::top,
                  .character_spacing = UI_layout::main_font_kerning,
                  .shrink_to = 12})
            .sized(pitch_x - 6, 40)
            .at(0, -tile / 2 - 22);
        make_button(face, fmt::format("achievement {}", index + 1)).does([&button] { button.TaskOnClick(); });
    }
}

} // namespace zuv
