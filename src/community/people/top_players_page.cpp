#include "community/lists/people_lists.h"
#include "community/people/creator_entry.h"
#include "community/people/page_scale.h"
#include "community/people/people_pages.h"
#include "effects/colours/colours.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/layout/ui_layout.h"

#include <fmt/format.h>

namespace zuv::Create_Buttons {
namespace {

constexpr float row_pitch = 20;
/// The name's box starts here, and ends clear of the first count, which is set right aligned in a wider box.
constexpr float name_left = -145;
constexpr float name_width = 118;

/// One count of finished levels per difficulty band, the hardest first.
struct Column {
    int BandCompletions::*count;
    float x;
    Colour colour;
};
constexpr Column columns[] = {
    {&BandCompletions::ultimate_completed, -7, Colours::UI_explore_difficulty_6},
    {&BandCompletions::harder_completed, 26, Colours::UI_explore_difficulty_5},
    {&BandCompletions::hard_completed, 59, Colours::UI_explore_difficulty_4},
    {&BandCompletions::medium_completed, 92, Colours::UI_explore_difficulty_3},
    {&BandCompletions::easy_completed, 125, Colours::UI_explore_difficulty_2},
};

void add_row(Node& table, const TopPlayerRecord& player, int rank, float y) {
    const auto size = static_cast<float>(UI_layout::button_generic_name_world_font_size);
    // The name gives up room for its badges, so that they too end clear of the first count.
    const float width = name_width - BUTTONS::creator_name_badge_pitch *
                                         static_cast<float>(BUTTONS::creator_name_badge_count(player.player_name));
    Text& name = add_text(table, fmt::format("{}. {}", rank, player.player_name),
                          {.size = rank == 1 ? size + 2 : size,
                           .colour = Colours::white,
                           .align = Align::left,
                           .character_spacing = UI_layout::main_font_kerning,
                           .wrap = false,
                           .shrink_to = 6})
                     .sized(width, 20)
                     .at(name_left + width / 2, y);
    BUTTONS::add_creator_name_badges(table, player.player_name, name_left + name.width(), y);
    for (const Column& column : columns) {
        add_text(table, fmt::format("{}", player.completed.*column.count),
                 {.size = size,
                  .colour = column.colour,
                  .align = Align::right,
                  .character_spacing = UI_layout::main_font_kerning,
                  .wrap = false,
                  .shrink_to = 6})
            .sized(32, 20)
            .at(column.x, y);
    }
}

} // namespace

void make_top_players_info(Node& this_parent) {
    const auto& list = Explore_Manager::TOP_PLAYER_;
    const int records = list ? static_cast<int>(list->size()) : 0;
    const float width = list_width * page_scale;
    const float height = list_height * page_scale;
    Rect& window = add_rect(this_parent, {width, height}).named("top players");
    window.clips = true;
    auto& view = window.node().add<ScrollView>(Axis::vertical);
    const float content_height =
        static_cast<float>(scroller_constant_explore) + row_pitch * static_cast<float>(records);
    Rect& table = add_rect(window.node(), {350, content_height}).named("table").scaled(page_scale).pivoted({0.5F, 0});
    view.set_content(table);
    // The best player stands in the bottom row, where the table opens.
    view.set_position(0);
    for (const float edge : {height / 2, -height / 2}) {
        add_image(this_parent, {}, Colours::background_light_50).decorative().sized(width, 2 * page_scale).at(0, edge);
    }
    // Rows are placed from the table's middle, up from its bottom.
    const auto first_y = static_cast<float>(static_cast<int>(-content_height / 2 + 30));
    for (int index = 0; index < records; ++index) {
        add_row(table.node(), (*list)[static_cast<std::size_t>(index)], index + 1,
                first_y + row_pitch * static_cast<float>(index) + content_height / 2);
    }
}

} // namespace zuv::Create_Buttons
