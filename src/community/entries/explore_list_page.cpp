#include "community/entries/explore_list_page.h"

#include "community/entries/level_entry.h"
#include "community/lists/search_settings.h"
#include "effects/colours/colours.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"

#include <array>

namespace zuv::BUTTONS {
namespace {

using Page = MENUS::CURRENT_SUB;

struct PageGrid {
    Page page;
    int entries;
    /// A community list that is in and holds no level says so, in place of a grid of empty tiles.
    bool says_when_empty = false;
};

constexpr std::array list_pages{
    PageGrid{Page::EXPLORE_NEW, 12, true},      PageGrid{Page::EXPLORE_TRENDING, 12, true},
    PageGrid{Page::EXPLORE_TOP_EASY, 12, true}, PageGrid{Page::EXPLORE_TOP_MED, 12, true},
    PageGrid{Page::EXPLORE_TOP_HARD, 12, true}, PageGrid{Page::EXPLORE_TOP_HARDER, 12, true},
    PageGrid{Page::EXPLORE_NEW_PRO, 12, true},  PageGrid{Page::EXPLORE_TOP_EXTREME, 12, true},
    PageGrid{Page::EXPLORE_TOP_AUTO, 12, true}, PageGrid{Page::EXPLORE_PROMOTED, 9},
    PageGrid{Page::FOCUS_SPEEDRUN_PRACTICE, 6}, PageGrid{Page::FOCUS_FIRST_TO_FINISH_PRACTICE, 9},
    PageGrid{Page::FOCUS_COLLECTIONS, 9},       PageGrid{Page::FOCUS_TOUCH_OF_GOD, 12},
};

constexpr int columns = 3;
/// A tile with its texts below, on the canvas.
constexpr float pitch_x = 200;
constexpr float pitch_y = 185;
/// The promoted page spaces its three rows wider.
constexpr float promoted_pitch_y = 235;
/// The tile's face stands above the middle of its place: its texts hang below it.
constexpr float face_above = -20;

const PageGrid* grid_of(Page sub) {
    const auto* found = std::ranges::find(list_pages, sub, &PageGrid::page);
    return found == list_pages.end() ? nullptr : &*found;
}

} // namespace

int entries_per_page(Page sub) {
    const PageGrid* grid = grid_of(sub);
    return grid == nullptr ? 0 : grid->entries;
}

bool fill_explore_list(Node& content, Page sub) {
    const int entries = entries_per_page(sub);
    if (entries == 0) {
        return false;
    }
    // Until the lists are in, the page stays empty; their arrival builds it again.
    if (Explore_Manager::load_explore_buttons != 1) {
        return true;
    }
    if (grid_of(sub)->says_when_empty && holds_no_level(sub)) {
        add_text(content, Text_Data::EXPLORE_no_levels_uploaded,
                 {.size = 26,
                  .colour = Colours::light_01.with_alpha(0.6F),
                  .character_spacing = UI_layout::main_font_kerning})
            .named("no levels")
            .sized(440, 80)
            .at(0, face_above);
        return true;
    }
    const int rows = (entries + columns - 1) / columns;
    const float row_pitch = sub == Page::EXPLORE_PROMOTED ? promoted_pitch_y : pitch_y;
    Node& grid = add_rect(content, {0, 0}).named("level entries").node();
    for (int index = 0; index < entries; ++index) {
        Node& tile = create_explore_level_button(grid, index, sub);
        const int column = index % columns;
        const int row = index / columns;
        tile.set_position(static_cast<float>(column - 1) * pitch_x,
                          (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * row_pitch + face_above);
    }
    return true;
}

} // namespace zuv::BUTTONS
