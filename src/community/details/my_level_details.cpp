/*
 * Builds the details pop-up of one of my levels from the current level's statics: the panel, then
 * the player list, the header with counts, quality and targets, and last the buttons. The rows,
 * the targets and the promote button come from player_rows.cpp, shared with the leaderboard. The
 * header shows the values as they were at opening, whereas the delete and play handlers read the
 * statics again when pressed.
 */
#include "community/details/level_details.h"
#include "community/details/player_rows.h"
#include "community/entries/level_entry.h"
#include "community/follow/follow_pop_ups.h"
#include "community/play/play_level.h"
#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "online/actions/promotion.h"
#include "popups/messages/notifications.h"
#include "popups/questions/questions.h"
#include "state/store/current_online_level.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;
using namespace SaveDataManager;
namespace details = level_details;

constexpr float panel_height = 1040;
// A number box is 110 wide and so spans -185 to -75, clear of its icon, which is 30 wide and ends
// at -200.
constexpr float number_x = -130;
constexpr float icon_x = -215;
constexpr float icon_size = 30;
// Centred at 5 and 460 wide, the column ends at 235, where its right-aligned texts line up.
constexpr float right_column_x = 5;
constexpr float right_column_width = 460;

// Deletes nothing itself. In state 0 it asks the question that names the level; in any other state
// the player only gets the notice that the level was chosen, and no question opens.
void delete_level() {
    if (CURRENT_ONLINE_LEVEL_OLYMPUS_STATE == 0) {
        questions(Text_Data::EXPLORE_delete, CURRENT_ONLINE_LEVEL_NAME, QuestionType::delete_my_level);
    } else {
        notifications("!", Text_Data::FOCUS_level_selected_for_olympus, Message::chosen_for_competition);
    }
}

void add_buttons(Node& panel) {
    once_open(make_dynamic_button(panel, Width::corner_square, Content::dustbin, Paint::delete_level, Across::left,
                                  Height::y_440, Face::wireframe)
                  .named("delete")
                  .scaled(0.75F),
              delete_level);
    // Asks with the check for my own level, where the leaderboard asks with the one for another's.
    level_details::add_promote_button(panel, GameServiceManager::PromotionCheck::my_level);
    // The handler captures nothing and reads the upload id at the press, so it plays the level the
    // static names at that moment.
    once_open(
        make_dynamic_button(panel, Width::half, Content::play, Paint::watch_ad, Across::right, Height::y_minus_440)
            .named("play"),
        [] { Explore_Manager::play_online_level(CURRENT_ONLINE_LEVEL_UPLOAD_ID); });
    once_open(make_dynamic_button(panel, Width::half, Content::close, Paint::white, Across::left, Height::y_minus_440),
              close_pop_up);
}

/// A count beside its icon, in the left column of the header.
void add_count(Node& panel, float y, std::string_view sprite, int count, Colour colour) {
    add_image(panel, icon(sprite), colour).decorative().sized(icon_size, icon_size).at(icon_x, y);
    add_text(panel, std::to_string(count), styles::plain(UI_layout::fontsize_medium_canvas, colour, Align::left))
        .sized(110, 40)
        .at(number_x, y);
}

// Returns the text, though the callers here need nothing more from it. The y values match those of
// add_count, so each line stands level with a count on the left.
Text& add_right(Node& panel, float y, std::string text, int size, Colour colour) {
    return add_text(panel, std::move(text), styles::plain(size, colour, Align::right))
        .sized(right_column_width, 40)
        .at(right_column_x, y);
}

void add_header(Node& panel) {
    // The band is 230 high around 240, so it covers 355 down to 125: the three lines at 315, 275
    // and 235 and the targets at 165. The thin bar at 200 parts the two groups.
    add_image(panel, {}, Colours::background_light_25).decorative().sized(540, 230).at(0, 240);
    add_image(panel, {}, Colours::background).decorative().sized(540, 4).at(0, 200);

    TextStyle title = styles::title;
    title.size = UI_layout::fontsize_large_canvas;
    title.shrink_to = 20;
    add_text(panel, CURRENT_ONLINE_LEVEL_NAME, title).sized(250, 70).at(0, 440);
    add_text(panel, ONLINE_LEVEL_UPLOAD_DATE, styles::plain(28, Colours::default_button)).sized(400, 40).at(0, 390);

    add_count(panel, 315, "play_circle_outline", CURRENT_ONLINE_LEVEL_TIMES_STARTED, Colours::white);
    add_count(panel, 275, "play_circle_filled", CURRENT_ONLINE_LEVEL_TIMES_COMPLETED, Colours::white);
    add_count(panel, 235, "favorite", CURRENT_ONLINE_LEVEL_RATING, Colours::UI_explore);

    const int medium = UI_layout::fontsize_medium_canvas;
    add_right(panel, 315, fmt::format("{} {}%", Text_Data::EXPLORE_difficulty, CURRENT_ONLINE_LEVEL_DIFFICULTY), medium,
              Colours::white);
    // Quality is worked out here from likes and completions, while the difficulty above is shown
    // as stored.
    add_right(panel, 275,
              fmt::format("{} {}%", Text_Data::EXPLORE_quality,
                          details::quality(CURRENT_ONLINE_LEVEL_RATING, CURRENT_ONLINE_LEVEL_TIMES_COMPLETED)),
              medium, Colours::white);
    // The version is held in hundredths: 150 reads "ver. 1.50". At 0 neither the text nor the tick
    // is added, and the line stays empty on this side.
    if (ONLINE_LEVEL_VERIFIED_VERSION > 0) {
        add_right(panel, 235, fmt::format("ver. {:.2f}", ONLINE_LEVEL_VERIFIED_VERSION * 0.01), medium - 5,
                  Colours::verified_green);
        BUTTONS::add_verified_tick_to_level_name(panel, 120, 235).sized(24, 24);
    }
    details::add_targets(panel, 165);

    // An empty emoji means there is no reaction to sum up, so no text is added at all. The view is
    // copied into a string for the text.
    if (const std::string_view mode = reaction_emoji(REACTION_MODE); !mode.empty()) {
        add_text(panel, std::string(mode), styles::plain(40, Colours::pure_white))
            .sized(60, 60)
            .at(0, 272)
            .named("reaction mode");
    }
}

} // namespace

void my_level_details() {
    const PopUp pop_up = open_panel(POPUP_TYPE::MY_LEVELS, PanelTemplate::medium);
    Node& panel = pop_up.panel;
    panel.get<Image>()->sized(panel_size(PanelTemplate::medium).x, panel_height);
    register_panel(PanelSlot::my_level_details, panel);
    close_on_back_fade(pop_up);

    // No callback for my own row is passed, so no heart is added to it; the row kind marks the
    // likers by their names instead.
    details::add_player_list(panel, {.y = -85, .constant = 230, .height = 550}, details::RowKind::details);
    add_header(panel);
    add_buttons(panel);
}

} // namespace zuv::POP_UP_generic
