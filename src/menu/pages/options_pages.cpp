#include "menu/pages/options_pages.h"

#include "effects/colours/colours.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/pages/options_buttons.h"
#include "state/build_settings.h"
#include "state/store/settings.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace zuv {
namespace {

constexpr int columns = 3;
/// Three narrow columns, like the level grids, leave room for the arrows at the sides of a phone's screen.
constexpr float tile = 124;
constexpr float pitch = 136;
constexpr float credit_pitch = 90;

/// The maker's mark that begins the line under the credits, the same in every language.
constexpr std::string_view notice_mark = "© 2026 Zuv, ";

void add_options_button(Node& grid, MENUS::CURRENT_SUB sub, int index, Vec2 place) {
    Image& face = add_image(grid, shapes::rounded_box(32), Colours::UI_settings).sized(tile, tile).at(place.x, place.y);
    Image& picture = add_image(face.node(), {}, Colours::white).decorative().sized(56, 56).at(0, 16);
    add_text(face.node(), options_caption(sub, index),
             {.size = 18,
              .colour = Colours::white,
              .weight = Weight::bold,
              .vertical_align = VerticalAlign::top,
              .character_spacing = UI_layout::main_font_kerning,
              .shrink_to = 12})
        .sized(tile - 12, 40)
        .at(0, -36);
    auto& controller = face.node().add<Button_Controller_Settings>(face, picture);
    controller.setup_object(sub, index);
    make_button(face, options_control_name(sub, index)).does([&controller] { controller.TaskOnClick(); });
}

} // namespace

void make_options_buttons(Node& page, MENUS::CURRENT_SUB sub, int count) {
    // The slots that this edition leaves empty take no place: the others close up, the last row centred.
    std::vector<int> shown;
    for (int index = 0; index < count; ++index) {
        if (options_slot_shown(sub, index)) {
            shown.push_back(index);
        }
    }
    const int total = static_cast<int>(shown.size());
    if (total == 0) {
        // A build that names none of the page's addresses has nothing for it yet.
        add_text(page, Text_Data::MENU_play_title_[10],
                 {.size = 30, .colour = Colours::UI_settings, .character_spacing = UI_layout::main_font_kerning})
            .sized(400, 60)
            .at(0, 20);
        return;
    }
    const int rows = (total + columns - 1) / columns;
    Node& grid = add_rect(page, {0, 0}).node();
    if (total == 1) {
        // The one button of its page stands alone, larger.
        grid.set_scale(1.2F);
    }
    for (int at = 0; at < total; ++at) {
        const int row = at / columns;
        const int in_row = std::min(columns, total - row * columns);
        const float x = (static_cast<float>(at % columns) - static_cast<float>(in_row - 1) / 2) * pitch;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * pitch + 20;
        add_options_button(grid, sub, shown[static_cast<std::size_t>(at)], {x, y});
    }
}

std::string version_line() {
    return fmt::format("version: {}{}", build_settings.version, SaveDataManager::STEAM_VERSION ? " steam" : "");
}

void make_version_line(Node& page) {
    add_text(page, version_line(),
             {.size = 20, .colour = Colours::background_light, .character_spacing = UI_layout::main_font_kerning})
        .sized(400, 30)
        .at(0, 260);
}

void make_credits(Node& page) {
    // Each credit is a heading over its names, set two to a row so that every line stays readable.
    const std::string& credits = Text_Data::SETUP_credits_details;
    std::vector<std::string_view> entries;
    for (std::size_t begin = 0; begin <= credits.size();) {
        const std::size_t end = std::min(credits.find("\n\n", begin), credits.size());
        entries.push_back(std::string_view(credits).substr(begin, end - begin));
        begin = end + 2;
    }
    const int rows = static_cast<int>((entries.size() + 1) / 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        const std::size_t heading_end = std::min(entry.find('\n'), entry.size());
        const float x = i % 2 == 0 ? -135.0F : 135.0F;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(i / 2)) * credit_pitch + 120;
        add_text(page, std::string(entry.substr(0, heading_end)),
                 {.size = 18,
                  .colour = Colours::UI_settings,
                  .weight = Weight::regular,
                  .character_spacing = UI_layout::main_font_kerning,
                  .wrap = false,
                  .shrink_to = 12})
            .sized(260, 26)
            .at(x, y + 22);
        add_text(page, std::string(entry.substr(std::min(heading_end + 1, entry.size()))),
                 {.size = 20,
                  .colour = Colours::white,
                  .weight = Weight::bold,
                  .character_spacing = UI_layout::main_font_kerning,
                  .shrink_to = 13})
            .sized(260, 56)
            .at(x, y - 12);
    }
    add_text(
        page, std::string(notice_mark) + Text_Data::SETUP_made_with_free_software,
        {.size = 17, .colour = Colours::light_01.with_alpha(0.6F), .character_spacing = UI_layout::main_font_kerning})
        .sized(400, 30)
        .at(0, -270);
}

} // namespace zuv
