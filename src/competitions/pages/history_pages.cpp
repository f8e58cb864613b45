/*
 * Builds the two history pages of the competition wheel, past winners and past title holders, from
 * lists kept in the shared competition state. Both take the same path: the page is set up in its
 * own units, a clipped scrolling table is sized from the number of entries, headings go on the
 * page above it, and the rows go into the scrolled content. Headings and rows share the column
 * helpers, so they line up. The winners are placed from the bottom of the content and the title
 * holders from its top.
 */
#include "community/people/page_scale.h"
#include "competitions/pages/competition_pages.h"
#include "competitions/pages/page_units.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "state/store/account.h"
#include "state/store/competition_run.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zuv::Create_Buttons {
namespace {

constexpr float view_width = 300;
// Wider than the window by 25 on either side. The columns end at 130 from the middle, inside the
// window's 150, so the clipping does not cut them.
constexpr float content_width = 350;
constexpr float row_pitch = 20;
constexpr float row_font_size = 14;
/// The names stand this far either side of the middle, the first starting there and the second ending there.
constexpr float column_edge = 130;
// The left column runs from -130 to -20 and the right from 20 to 130, which leaves exactly the 40
// units that the competition number takes in the middle.
constexpr float column_width = 110;
/// A title holder's name has the row to itself, up to the days.
constexpr float holder_width = 210;
/// The tables stand below the page's centre, their headings clear of the menu's name.
constexpr float history_shift = -60;

/// The scrolled table of one history page, its top at the top of the window, and the separators above and below it.
struct Table {
    // Refers to a node inside the page's own tree, so it must not be used once the page is gone.
    Node& rows;
    float height;
};

// The content gets 41 units for every two entries, rounded up, plus a fixed allowance: 9 entries
// give 5 * 41 = 205 and the allowance. Two rows take 40, so a change of the row pitch must be
// matched here. With no entries the allowance alone remains.
Table add_table(Node& page, float y, float view_height, int entries) {
    const float height =
        std::ceil(static_cast<float>(entries) * 0.5F) * 41 + static_cast<float>(scroller_constant_explore);
    Rect& window = add_rect(page, {view_width, view_height}).at(0, y).named("history");
    window.clips = true;
    auto& view = window.node().add<ScrollView>(Axis::vertical);
    Rect& content = add_rect(window.node(), {content_width, height}).named("rows").pivoted({0.5F, 1});
    view.set_content(content);
    view.set_position(1);
    // For the winners, 40 and 380 put the lines at 230 and -150; for the title holders, 30 and 360
    // put them at 210 and -150. The headings at 250 and 230 thus stand 20 above the upper line.
    for (const float edge : {y + view_height / 2, y - view_height / 2}) {
        add_image(page, {}, Colours::UI_focus_winners_dark).decorative().sized(view_width, 2).at(0, edge);
    }
    return {content.node(), height};
}

// Names vary in length and rows are only 20 apart, so the text must not wrap into the next row;
// its size may go down to 60 per cent instead, 8.4 for a row of 14.
TextStyle column_style(float size, Colour colour, Align align) {
    return {.size = size,
            .colour = colour,
            .align = align,
            .character_spacing = UI_layout::main_font_kerning,
            .wrap = false,
            .shrink_to = size * 0.6F};
}

// Takes just the size and colour from the style; the rest comes from the column style. The
// position is the middle of the box, so half the width is added to keep the left edge at -130: a
// width of 110 gives -75, and 210 gives -25.
Text& add_left(Node& parent, std::string text, float y, const TextStyle& style, float width = column_width) {
    return add_text(parent, std::move(text), column_style(style.size, style.colour, Align::left))
        .sized(width, 24)
        .at(-column_edge + width / 2, y);
}

Text& add_right(Node& parent, std::string text, float y, const TextStyle& style) {
    return add_text(parent, std::move(text), column_style(style.size, style.colour, Align::right))
        .sized(column_width, 24)
        .at(column_edge - column_width / 2, y);
}

// The empty name is ruled out first, otherwise a missing winner would count as the player while
// the player's own name is empty.
Colour winner_colour(std::string_view name) {
    const bool me = !name.empty() && name == GameServiceManager::playerName;
    return me ? Colours::menu_green : Colours::UI_focus_winners;
}

/// Past competition `index`, counted from the first, with its two winners; an unknown winner stands empty.
void previous_winner_text(Node& rows, int index, float canvas_height) {
    const auto at = static_cast<std::size_t>(index);
    const auto& speedrun = FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN;
    const auto& endurance = FOCUS_main::PREVIOUS_WINNERS_ENDURANCE;
    // The two lists may differ in length, so each is checked on its own.
    const std::string fastest = at < speedrun.size() ? speedrun[at] : std::string();
    const std::string furthest = at < endurance.size() ? endurance[at] : std::string();
    // The first competition stands lowest, the latest at the top.
    const float y = -canvas_height + 50 + row_pitch * static_cast<float>(index);
    // Row 0 lies 50 above the bottom of the content and row 2 lies 90 above it, so the height
    // passed in must be the one the table was built with.
    add_left(rows, fastest, y, {.size = row_font_size, .colour = winner_colour(fastest)});
    add_text(rows, fmt::format("{}", index + 1), column_style(16, Colours::UI_olympus, Align::centre))
        .sized(40, 24)
        .at(0, y);
    add_right(rows, furthest, y, {.size = row_font_size, .colour = winner_colour(furthest)});
}

/// Past title holder `index`, the latest first, with the days of the reign.
void previous_goo_text(Node& rows, int index, float /*canvas_height*/) {
    // The index must be below the number of title holders, as the name is read without a check;
    // the days may be fewer, and then that cell stays blank. Rows count down from the top, -50 for
    // the first and -90 for the third, so the height is not needed.
    const auto at = static_cast<std::size_t>(index);
    const auto& days = FOCUS_main::PREVIOUS_GODS_DAYS;
    const float y = -50 - row_pitch * static_cast<float>(index);
    const TextStyle style{.size = row_font_size, .colour = index == 0 ? Colours::white : Colours::UI_olympus};
    add_left(rows, fmt::format("{}. {}", index + 1, FOCUS_main::PREVIOUS_GODS[at]), y, style, holder_width);
    add_right(rows, at < days.size() ? fmt::format("{}", days[at]) : std::string(), y, style);
}

} // namespace

void make_previous_winners(Node& this_parent) {
    Node& page = page_in_units(this_parent, history_shift);
    // The longer list decides the number of rows: with 4 speedrun and 3 endurance winners there
    // are 4, and the last has an empty right side.
    const int competitions = static_cast<int>(
        std::max(FOCUS_main::PREVIOUS_WINNERS_SPEEDRUN.size(), FOCUS_main::PREVIOUS_WINNERS_ENDURANCE.size()));
    const Table table = add_table(page, 40, 380, competitions);
    const TextStyle heading{.size = static_cast<float>(UI_layout::button_generic_name_world_font_size + 1),
                            .colour = Colours::white};
    add_left(page, Text_Data::MENU_focus_title_.at(0), 250, heading);
    add_right(page, Text_Data::MENU_focus_title_.at(2), 250, heading);
    add_text(page, Text_Data::MENU_main_subtitle_.at(11),
             column_style(heading.size, Colours::UI_olympus, Align::centre))
        .sized(80, 24)
        .at(0, 250);
    for (int index = 0; index < competitions; ++index) {
        previous_winner_text(table.rows, index, table.height);
    }
}

void make_previous_goo(Node& this_parent) {
    Node& page = page_in_units(this_parent, history_shift);
    const int holders = static_cast<int>(FOCUS_main::PREVIOUS_GODS.size());
    const Table table = add_table(page, 30, 360, holders);
    add_image(page, icon("bolt"), Colours::white).decorative().sized(44, 44).at(0, 252);
    const TextStyle heading{.size = static_cast<float>(UI_layout::button_generic_name_world_font_size + 1),
                            .colour = Colours::white};
    add_left(page, Text_Data::FOCUS_god, 230, heading);
    add_right(page, Text_Data::FOCUS_total_days, 230, heading);
    // The count comes from the list of names itself, which keeps the unchecked read in the row
    // within bounds.
    for (int index = 0; index < holders; ++index) {
        previous_goo_text(table.rows, index, table.height);
    }
}

} // namespace zuv::Create_Buttons
