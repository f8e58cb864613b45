#include "menu/play_pages.h"

#include "core/level/global_settings.h"
#include "core/status/open_menu.h"
#include "effects/colours/colour_tables.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/level_button.h"
#include "menu/locked_worlds.h"
#include "menu/pages/page_builder.h"
#include "state/remote/remote_variables.h"
#include "state/store/progress.h"
#include "state/store/unlocks.h"
#include "ui/layout/styles.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/small_widgets.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

namespace zuv::play_pages {
namespace {

constexpr int columns = 3;
constexpr float cell = 116;
constexpr float cell_gap = 18;
/// The grid stands on this line above the bottom of the page, over the page's name, the dots and the back plate.
constexpr float grid_bottom = 210;
constexpr float corner = 26;

/// The grid grows upward from the lower left: levels 1 to 3 make its bottom line.
Vec2 cell_place(int level) {
    const int column = level % columns;
    const int row = level / columns;
    const float pitch = cell + cell_gap;
    return {(static_cast<float>(column) - 1) * pitch, grid_bottom + cell / 2 + static_cast<float>(row) * pitch};
}

Node& from_bottom(Node& page) {
    return add_rect(page, {0, 0}).anchored({0.5F, 0}).node();
}

/// A completed level in its world's colour, with its number and the marks of the taps and the time targets, each
/// in the world's colour once met.
Image& add_completed_level(Node& grid, const IndividualSaveDataEntry& record, int slot, int level) {
    const Colour colour = Colours::PLAY_menu_colour_.at(static_cast<std::size_t>(slot));
    Image& entry = add_image(grid, shapes::rounded_box(corner), colour).sized(cell, cell);
    add_text(entry.node(), fmt::format("{}", level + 1),
             {.size = 46,
              .colour = Colours::white,
              .weight = Weight::bold,
              .character_spacing = UI_layout::main_font_kerning})
        .sized(cell, 60)
        .at(0, 10);
    Image& strip =
        add_image(entry.node(), shapes::rounded_box(11), Colours::background).decorative().sized(56, 22).at(0, -34);
    for (const auto& [done, x] : {std::pair{record.tapsComplete, -12.0F}, std::pair{record.timeComplete, 12.0F}}) {
        add_image(strip.node(), shapes::circle(), done ? colour : Colours::default_button)
            .decorative()
            .sized(12, 12)
            .at(x, 0);
    }
    return entry;
}

/// The next level to play: a play mark in place of its number.
Image& add_playable_level(Node& grid) {
    Image& entry = add_image(grid, shapes::rounded_outline(corner, 4), Colours::default_button_light).sized(cell, cell);
    add_image(entry.node(), icon("play_arrow"), Colours::white).decorative().sized(64, 64);
    return entry;
}

/// A level not open yet. A press on it points at the levels that are: they pop, as a short balance does.
void add_locked_level(Node& grid, Vec2 place, const std::shared_ptr<std::vector<Ref<Node>>>& open_levels) {
    Image& entry = add_image(grid, shapes::rounded_outline(corner, 3), Colours::white.with_alpha(0.12F))
                       .sized(cell, cell)
                       .at(place.x, place.y);
    make_button(entry, "empty button").plain().does([open_levels] {
        for (const Ref<Node>& level : *open_levels) {
            if (Node* open = level.get()) {
                open->get_or_add<Change_scale>().pop_again();
            }
        }
    });
}

void build_level_grid(Node& page, int slot) {
    const int levels = GlobalSettings::NUMBER_LEVELS_PER_PLAY_WORLD;
    const int rows = (levels + columns - 1) / columns;
    Node& grid = from_bottom(page);
    // Walking the levels in order, the first is playable, and so is each one after a completed level.
    int last_completed = -1;
    const auto open_levels = std::make_shared<std::vector<Ref<Node>>>();
    for (int level = 0; level < levels; ++level) {
        const IndividualSaveDataEntry& record = SaveDataManager::GetEntryFromWorldAndLevel(slot, level);
        const Vec2 place = cell_place(level);
        const bool playable =
            level == 0 || level < Create_Buttons::MINIMUM_LEVEL_UNLOCK_VALUE || level == last_completed + 1;
        if (!record.completed && !playable) {
            add_locked_level(grid, place, open_levels);
            continue;
        }
        Image& entry = record.completed ? add_completed_level(grid, record, slot, level) : add_playable_level(grid);
        entry.at(place.x, place.y);
        if (!record.completed) {
            open_levels->emplace_back(entry.node());
        }
        make_button(entry, fmt::format("level {}", level + 1));
        entry.node().add<Button_Controller_Play>().setup_built_in(slot, level);
        if (record.completed) {
            last_completed = level;
        }
    }
    const SaveDataManager::LevelCount progress = SaveDataManager::GetProgressInWorld(slot);
    const float top = grid_bottom + static_cast<float>(rows) * (cell + cell_gap);
    add_text(grid, fmt::format("{}/{}", progress.done, progress.total), styles::hint).sized(300, 44).at(0, top + 10);
}

} // namespace

int cost_of_world(int page) {
    return RemoteVariables::UNLOCK_WORLD_COSTS.at(static_cast<std::size_t>(page));
}

bool core_worlds_open() {
    for (const int slot : {1, 2, 3, 4, 5, 9}) {
        if (!world_open(slot)) {
            return false;
        }
    }
    return true;
}

bool offered(int page) {
    constexpr int first_themed_page = 7;
    // However the last core world was opened, the themed ones follow: the flag is set from what is unlocked.
    if (!Create_Main_Menu::core_play_worlds_open && core_worlds_open()) {
        Create_Main_Menu::core_play_worlds_open = true;
    }
    return page < first_themed_page || Create_Main_Menu::core_play_worlds_open;
}

int save_slot(int page) {
    constexpr int last_core_page = 6;
    constexpr int last_core_slot = 9;
    if (page < last_core_page) {
        return page;
    }
    return page == last_core_page ? last_core_slot : page - 1;
}

bool world_open(int slot) {
    return slot == 0 || SaveDataManager::worlds_unlocked_int.at(static_cast<std::size_t>(slot)) == 1;
}

void build_world_page(Node& page, int index) {
    const int slot = save_slot(index);
    if (world_open(slot)) {
        build_level_grid(page, slot);
    } else {
        locked_worlds::build_locked_panel(page, Create_Main_Menu::MenuType::play, index);
    }
    // The world's number in its own colour over the page; its name stands in white under the grid.
    const std::string& subtitle = Text_Data::MENU_play_subtitle_.at(static_cast<std::size_t>(index));
    add_text(add_rect(page, {0, 0}).anchored({0.5F, 1}, {0, -page_builder::page_title_below_top}).node(), subtitle,
             styles::title)
        .coloured(Colours::PLAY_menu_colour_.at(static_cast<std::size_t>(slot)))
        .sized(560, 70);
}

} // namespace zuv::play_pages
